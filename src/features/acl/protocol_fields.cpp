/*
 * Maps a rule's protocol text to the positions in `at` that the rule leaves out, one branch per
 * known protocol.
 */
#include "features/acl/protocol_fields.h"

std::set<int> UnusedProtocolFields(const QString& protocol, const ProtocolFieldPositions& at)
{
    if (protocol == QLatin1String("none"))
        return {at.type, at.code, at.sourcePort, at.destinationPort, at.flagBits, at.protocolId, at.userMask};
    if (protocol == QLatin1String("icmp"))
        return {at.code, at.sourcePort, at.destinationPort, at.flagBits, at.protocolId, at.userMask};
    if (protocol == QLatin1String("igmp"))
        return {at.type, at.sourcePort, at.destinationPort, at.flagBits, at.protocolId, at.userMask};
    // Example: "tcp" leaves out type, code, protocol ID and user mask, keeping both ports and the
    // flag bits; UDP also drops the flag bits.
    if (protocol == QLatin1String("tcp")) return {at.type, at.code, at.protocolId, at.userMask};
    if (protocol == QLatin1String("udp")) return {at.type, at.code, at.flagBits, at.protocolId, at.userMask};
    if (protocol == QLatin1String("protocolId"))
        return {at.type, at.code, at.sourcePort, at.destinationPort, at.flagBits};
    return {};
}
