#include "features/acl/ip_mac_binding_acl_pages.h"

#include "catalogue/pages/security.h"

using namespace ksw::catalogue;

namespace {

const QString kProfileIdFormat = QStringLiteral("%i{n1x14l2}");
const QString kMaskIdFormat = QStringLiteral("%i{n1x14}");
const QString kAccessIdFormat = QStringLiteral("%i{n1x128}");

}  // namespace

TIBPACLEtherMaskForm::TIBPACLEtherMaskForm(const PageHost& host)
    : TAclViewPage(host, {420, 360}, kIpMacBindingEthernetMaskTable, 1, "BT_Get")
{
    setWindowTitle(QStringLiteral("IP-MAC Binding Ethernet Mask"));
    using namespace IpMacBindingEthernetMaskVar;
    AddShownEdit(ProfileId, QStringLiteral("Profile ID"), "edtID", kProfileIdFormat);
    AddShownCombo(EthernetType, QStringLiteral("Use Ethernet Type"), "cbxEtherType");
    EnterReady();
}

TIBPIPMaskForm::TIBPIPMaskForm(const PageHost& host)
    : TAclViewPage(host, {520, 360}, kIpMacBindingIpMaskTable, 1, "BT_Get")
{
    setWindowTitle(QStringLiteral("IP-MAC Binding IP Mask"));
    using namespace IpMacBindingIpMaskVar;
    AddShownEdit(ProfileId, QStringLiteral("Profile ID"), "edtID", kProfileIdFormat);
    AddShownEdit(SourceMacMask, QStringLiteral("Source MAC Address Mask"), "edtSrcMacMask", QStringLiteral("%s"));
    AddShownEdit(SourceIpMask, QStringLiteral("Source IP Address Mask"), "edtSrcIPMask", QStringLiteral("%s"));
    EnterReady();
}

TIBPEtherRuleForm::TIBPEtherRuleForm(const PageHost& host)
    : TAclViewPage(host, {560, 480}, kIpMacBindingEthernetRuleTable, 2, "btnRefresh")
{
    setWindowTitle(QStringLiteral("IP-MAC Binding Ethernet Rule"));
    using namespace IpMacBindingEthernetRuleVar;
    AddShownEdit(ProfileId, QStringLiteral("Mask ID"), "edtMaskID", kMaskIdFormat);
    AddShownEdit(AccessId, QStringLiteral("Access ID"), "edtAccessID", kAccessIdFormat);
    AddShownEdit(RuleType, QStringLiteral("Rule Type"), "edtRuleType", QStringLiteral("%s"));
    AddShownCombo(Permit, QStringLiteral("Permit"), "cbxPermit");
    AddShownPorts(Ports);
    EnterReady();
}

TIBPIPRuleForm::TIBPIPRuleForm(const PageHost& host)
    : TAclViewPage(host, {560, 500}, kIpMacBindingIpRuleTable, 2, "btnRefresh")
{
    setWindowTitle(QStringLiteral("IP-MAC Binding IP Rule"));
    using namespace IpMacBindingIpRuleVar;
    AddShownEdit(ProfileId, QStringLiteral("Mask ID"), "edtMaskID", kMaskIdFormat);
    AddShownEdit(AccessId, QStringLiteral("Access ID"), "edtAccessID", kAccessIdFormat);
    AddShownEdit(SourceMac, QStringLiteral("Source MAC Address"), "edtSrcMac", QStringLiteral("%s"));
    AddShownEdit(SourceIp, QStringLiteral("Source IP Address"), "edtSrcIP", QStringLiteral("%s"));
    AddShownCombo(Permit, QStringLiteral("Permit"), "cbxPermit");
    AddShownPorts(Ports);
    EnterReady();
}
