#include "features/acl/ip_mask_information_form.h"

#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;

namespace {

// This page words one refusal of an address differently: a zero written with several digits
// in a part that a dot follows ("10.00.0.1").
QString Ipv4Refusal(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool zeros = part.size() > 1 && part.count(QLatin1Char('0')) == part.size();
        if (zeros && i + 1 < parts.size()) return QStringLiteral("Please input a valid ip");
        if (zeros || part.size() > 3 || !CheckedNumberIn(part, 0, 255)) break;
    }
    return QStringLiteral("Please input a valid IP");
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> labels)
{
    for (const char* label : labels)
        if (text == QLatin1String(label)) return true;
    return false;
}

}  // namespace

TIPMaskInformationForm::TIPMaskInformationForm(const PageHost& host)
    : TAclMaskPage(host, {700, 600}, kIpMaskTable, {"BT_Get", "BT_Add", "BT_Delete"})
{
    using namespace IpMaskVar;
    IPIDEdit = AddEdit(Id, QStringLiteral("IP Mask ID"), "IPIDEdit", QStringLiteral("%i{n1x200}"));
    VlanComboBox = AddCombo(UseVlan, QStringLiteral("Use VLAN"), "VlanComboBox");
    IpAddMaskStateComboBox =
        AddCombo(AddressMaskState, QStringLiteral("IP Address Mask State"), "IpAddMaskStateComboBox");
    IpAddMaskSrcEdit =
        AddEdit(SourceIpMask, QStringLiteral("IP Address Mask Source"), "IpAddMaskSrcEdit", QStringLiteral("%s"));
    IpAddMaskDstEdit = AddEdit(DestinationIpMask, QStringLiteral("IP Address Mask Destination"), "IpAddMaskDstEdit",
                               QStringLiteral("%s"));
    UseDSCPComBo = AddCombo(UseDscp, QStringLiteral("Use DSCP"), "UseDSCPComBo");
    UseProTypeComBo = AddCombo(ProtocolType, QStringLiteral("Use Protocol Type"), "UseProTypeComBo");
    IcmpComboBox = AddCombo(IcmpOption, QStringLiteral("ICMP Option"), "IcmpComboBox");
    IgmpComboBox = AddCombo(IgmpOption, QStringLiteral("IGMP Option"), "IgmpComboBox");
    TCPOptionComBo = AddCombo(TcpOption, QStringLiteral("TCP Option"), "TCPOptionComBo");
    UDPOptionComBo = AddCombo(UdpOption, QStringLiteral("UDP Option"), "UDPOptionComBo");
    TCPUDPSrcMaskEdit = AddEdit(SourcePortMask, QStringLiteral("TCP or UDP Srouce Port Mask"), "TCPUDPSrcMaskEdit",
                                QStringLiteral("%s"));
    TCPUDPDstPortMaskEdit = AddEdit(DestinationPortMask, QStringLiteral("TCP or UDP Destination Port Mask"),
                                    "TCPUDPDstPortMaskEdit", QStringLiteral("%s"));
    TCPFlagBitOptionComBo = AddCombo(TcpFlagBit, QStringLiteral("TCP Flag Bit Option"), "TCPFlagBitOptionComBo");
    TCPFlagBitMaskEdit =
        AddEdit(TcpFlagBitMask, QStringLiteral("TCP Flag Bit Mask [0-63]"), "TCPFlagBitMaskEdit", QStringLiteral("%i"));
    ProOptionComBo = AddCombo(ProtocolIdOption, QStringLiteral("Protocol ID Option"), "ProOptionComBo");
    ProtoIDEdit = AddEdit(ProtocolId, QStringLiteral("Proto ID Mask [0-255]"), "ProtoIDEdit", QStringLiteral("%i"));
    ProIDMaskEdit = AddEdit(ProtocolIdMask, QStringLiteral("User Mask"), "ProIDMaskEdit", QStringLiteral("%s"));
    RowStatusComBo = AddCombo(RowStatus, QStringLiteral("Row Status"), "RowStatusComBo");
    OwnerComboBox = AddCombo(Owner, QStringLiteral("Owner"), "OwnerComboBox");
    ShowOnly(OwnerComboBox);
    ShowOnly(AddEdit(SourceMacMask, QStringLiteral("Source MAC Address Mask"), "SrcMacAddrMaskEdit",
                     QStringLiteral("%s")));
    ShowOnly(AddEdit(UnusedRules, QStringLiteral("Unused Rule Entries"), "EntriesEdit", QStringLiteral("%i")));
    SetRoles({.id = IPIDEdit, .rowStatus = RowStatusComBo, .rowStatusObject = RowStatus});

    SelectItem(VlanComboBox, QStringLiteral("enabled"));
    SelectItem(IpAddMaskStateComboBox, QStringLiteral("other"));
    SelectItem(UseDSCPComBo, QStringLiteral("disabled"));
    SelectItem(UseProTypeComBo, QStringLiteral("none"));
    SelectItem(IcmpComboBox, QStringLiteral("none"));
    SelectItem(IgmpComboBox, QStringLiteral("disable"));
    SelectItem(TCPOptionComBo, QStringLiteral("other"));
    SelectItem(UDPOptionComBo, QStringLiteral("other"));
    SelectItem(TCPFlagBitOptionComBo, QStringLiteral("disable"));
    SelectItem(ProOptionComBo, QStringLiteral("disable"));
    SelectItem(RowStatusComBo, QStringLiteral("createAndGo"));
    EnterReady();
}

void TIPMaskInformationForm::ResetExtras()
{
    SelectItem(OwnerComboBox, QStringLiteral("acl"));
}

bool TIPMaskInformationForm::CheckAddressMask(QLineEdit* edit)
{
    const QString text = edit->text();
    return text.isEmpty() || CheckedIpv4(text) || Refuse(edit, Ipv4Refusal(text));
}

bool TIPMaskInformationForm::CheckHexMask(QLineEdit* edit, int digits)
{
    return edit->text().isEmpty() || CheckedHex(edit->text(), digits) || Refuse(edit, QStringLiteral("Invalid Mask!"));
}

bool TIPMaskInformationForm::CheckNumber(QLineEdit* edit, int maximum)
{
    return edit->text().isEmpty() || CheckedNumberIn(edit->text(), 0, maximum) ||
           Refuse(edit, QStringLiteral("Please input a valid value"));
}

bool TIPMaskInformationForm::CheckAdd()
{
    if (!RefuseEmptyId(QStringLiteral("IP Mask ID must be set."))) return false;
    const QString state = TextOf(IpAddMaskStateComboBox);
    if (IsOneOf(state, {"src-ip-addr", "dst-src-ip-addr"}) && !CheckAddressMask(IpAddMaskSrcEdit)) return false;
    if (IsOneOf(state, {"dst-ip-addr", "dst-src-ip-addr"}) && !CheckAddressMask(IpAddMaskDstEdit)) return false;

    const QString protocol = TextOf(UseProTypeComBo);
    const QString tcp = TextOf(TCPOptionComBo);
    const QString udp = TextOf(UDPOptionComBo);
    if (protocol == QLatin1String("protocolId")) {
        if (TextOf(ProOptionComBo) == QLatin1String("enable") && !CheckHexMask(ProIDMaskEdit, 8)) return false;
        if (!CheckNumber(ProtoIDEdit, 255)) return false;
    }
    if (IsOneOf(protocol, {"tcp", "udp"})) {
        const auto either = [&](std::initializer_list<const char*> options) {
            return IsOneOf(tcp, options) || IsOneOf(udp, options);
        };
        if (either({"dst-addr", "dst-src-addr"}) && !CheckHexMask(TCPUDPDstPortMaskEdit, 4)) return false;
        if (either({"src-addr", "dst-src-addr"}) && !CheckHexMask(TCPUDPSrcMaskEdit, 4)) return false;
    }
    if (protocol == QLatin1String("tcp") && TextOf(TCPFlagBitOptionComBo) == QLatin1String("enable") &&
        !CheckNumber(TCPFlagBitMaskEdit, 63))
        return false;

    return RefuseDuplicateId(QStringLiteral("There is already a record with the same IP Mask ID. Please modified it.")) &&
           RefuseUnlessCreateAndGo(QStringLiteral("Row Status must be createAndGo."));
}

std::set<int> TIPMaskInformationForm::AddExclusions() const
{
    using namespace IpMaskVar;
    std::set<int> excluded;
    const QString state = TextOf(IpAddMaskStateComboBox);
    if (state == QLatin1String("other")) excluded.insert({AddressMaskState, SourceIpMask, DestinationIpMask});
    else if (state == QLatin1String("dst-ip-addr")) excluded.insert(SourceIpMask);
    else if (state == QLatin1String("src-ip-addr")) excluded.insert(DestinationIpMask);

    if (TextOf(IcmpComboBox) == QLatin1String("none")) excluded.insert(IcmpOption);

    // The port masks serve TCP and UDP alike: one option that uses a mask keeps it.
    const QString tcp = TextOf(TCPOptionComBo);
    const QString udp = TextOf(UDPOptionComBo);
    if (tcp == QLatin1String("other")) excluded.insert({TcpOption, SourcePortMask, DestinationPortMask});
    if (udp == QLatin1String("other")) excluded.insert({UdpOption, SourcePortMask, DestinationPortMask});
    for (const QString& option : {tcp, udp}) {
        if (IsOneOf(option, {"dst-addr", "dst-src-addr"})) excluded.erase(DestinationPortMask);
        if (IsOneOf(option, {"src-addr", "dst-src-addr"})) excluded.erase(SourcePortMask);
    }

    if (TextOf(TCPFlagBitOptionComBo) == QLatin1String("disable")) excluded.insert(TcpFlagBitMask);
    if (TextOf(ProOptionComBo) == QLatin1String("disable")) excluded.insert({ProtocolId, ProtocolIdMask});

    const QString protocol = TextOf(UseProTypeComBo);
    const auto range = [&](int first, int last) {
        for (int i = first; i <= last; ++i) excluded.insert(i);
    };
    if (protocol == QLatin1String("none")) {
        range(ProtocolType, ProtocolIdMask);
    } else if (protocol == QLatin1String("icmp")) {
        range(IgmpOption, ProtocolIdMask);
    } else if (protocol == QLatin1String("igmp")) {
        excluded.insert(IcmpOption);
        range(TcpOption, ProtocolIdMask);
    } else if (protocol == QLatin1String("tcp")) {
        excluded.insert({IcmpOption, IgmpOption, UdpOption, ProtocolIdOption, ProtocolId, ProtocolIdMask});
    } else if (protocol == QLatin1String("udp")) {
        excluded.insert({IcmpOption, IgmpOption, TcpOption, TcpFlagBit, TcpFlagBitMask, ProtocolIdOption, ProtocolId,
                         ProtocolIdMask});
    } else if (protocol == QLatin1String("protocolId")) {
        range(IcmpOption, TcpFlagBitMask);
    }

    const std::pair<const QLineEdit*, int> emptyLeavesOut[] = {
        {TCPFlagBitMaskEdit, TcpFlagBitMask}, {IpAddMaskSrcEdit, SourceIpMask},
        {IpAddMaskDstEdit, DestinationIpMask}, {TCPUDPSrcMaskEdit, SourcePortMask},
        {TCPUDPDstPortMaskEdit, DestinationPortMask}, {ProtoIDEdit, ProtocolId},
        {ProIDMaskEdit, ProtocolIdMask},
    };
    for (const auto& [edit, object] : emptyLeavesOut)
        if (edit->text().isEmpty()) excluded.insert(object);
    return excluded;
}
