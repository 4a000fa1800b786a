#include "features/acl/cpu_filter_ip_rule_form.h"

#include "catalogue/pages/cpu_filter.h"
#include "features/acl/protocol_fields.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::CpuIpRuleVar;

TCPUFilterIPRuleForm::TCPUFilterIPRuleForm(const PageHost& host)
    : TCpuFilterRulePage(host, {760, 660}, kCpuIpRuleTable,
                         {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .vlan = Vlan,
                          .permitOnEveryEdit = true})
{
    AddEditField(Vlan, QStringLiteral("VLAN"), "cbxVlan", "VlanRuleEdit", QStringLiteral("%s{l32}"));
    AddEditField(SourceIp, QStringLiteral("Rule Source IP Address"), "cbxSource", "SourceIPEdit",
                 QStringLiteral("%s{I}"));
    AddEditField(DestinationIp, QStringLiteral("Rule Destination IP Address"), "cbxDestination", "DestIPEdit",
                 QStringLiteral("%s{I}"));
    AddEditField(Dscp, QStringLiteral("DSCP"), "cbxDSCP", "DSCPEdit", QStringLiteral("%i{n0x63}"));
    AddComboField(Protocol, QStringLiteral("Protocol"), "cbxProtocol", "ProtocolComboBox");
    AddEditField(Type, QStringLiteral("Type"), "cbxType", "TypeEdit", QStringLiteral("%i{n0x255}"));
    AddEditField(Code, QStringLiteral("Code"), "cbxCode", "CodeEdit", QStringLiteral("%i{n0x255}"));
    AddEditField(SourcePort, QStringLiteral("Rule Source Port"), "cbxSourcePort", "SourcePortEdit",
                 QStringLiteral("%i{n0x65535}"));
    AddEditField(DestinationPort, QStringLiteral("Rule Destination Port"), "cbxDestPort", "DestPortEdit",
                 QStringLiteral("%i{n0x65535}"));
    AddEditField(FlagBits, QStringLiteral("Flag Bit"), "cbxFlagBit", "FlagBitEdit", QStringLiteral("%i{n0x63}"));
    AddEditField(ProtocolId, QStringLiteral("Protocol ID"), "cbxProtocolID", "ProtocolIDEdit",
                 QStringLiteral("%i{n0x255}"));
    AddEditField(UserMask, QStringLiteral("User Mask"), "cbxUserMask", "UserMaskEdit", QStringLiteral("%h{l8}"));
    AddPermitAndRowStatus();
}

bool TCPUFilterIPRuleForm::CheckRule()
{
    if (!RefuseMissingIds() ||
        !RefuseEmptyChecked({Vlan, SourceIp, DestinationIp, Dscp, Protocol, ProtocolId, FlagBits, DestinationPort,
                             SourcePort, Type, Code, UserMask, Permit, RowStatus},
                            kSomeCheckFieldIsEmpty))
        return false;
    // Fewer digits would be sent as fewer octets than the mask has.
    if (Checked(UserMask) && !CheckedHex(FieldText(UserMask), 8))
        return Refuse(ControlOf(UserMask), QStringLiteral("Invalid User Mask"));
    return RefuseWithoutPort();
}

std::set<int> TCPUFilterIPRuleForm::ExtraExclusions() const
{
    if (!Checked(Protocol)) return {};
    return UnusedProtocolFields(FieldText(Protocol), {.type = Type, .code = Code, .sourcePort = SourcePort,
                                                      .destinationPort = DestinationPort, .flagBits = FlagBits,
                                                      .protocolId = ProtocolId, .userMask = UserMask});
}
