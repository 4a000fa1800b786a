#pragma once
// The fields of an IP rule that belong to one protocol (ICMP type, IGMP code, TCP and UDP ports,
// TCP flag bits, a protocol ID under its user mask): a rule of one protocol writes its own and
// leaves the others out. The IP rule pages of forwarded traffic and of the CPU filter share it.

#include <QString>
#include <set>

// The positions of the protocol fields in a page's list.
struct ProtocolFieldPositions {
    int type;
    int code;
    int sourcePort;
    int destinationPort;
    int flagBits;
    int protocolId;
    int userMask;
};

// The fields a rule of `protocol` ("none", "icmp", "igmp", "tcp", "udp", "protocolId") does not
// use; nothing for any other text. ICMP keeps the type, IGMP the code.
std::set<int> UnusedProtocolFields(const QString& protocol, const ProtocolFieldPositions& at);
