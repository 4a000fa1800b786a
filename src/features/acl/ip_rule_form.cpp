#include "features/acl/ip_rule_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl.h"
#include "features/acl/protocol_fields.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::IpRuleVar;

namespace {

// The checks of the fields, in the order they are made.
constexpr int kCheckOrder[] = {Vlan,     SourceIp,       DestinationIp,     Dscp,        Protocol, Type,   Code,
                               SourcePort, DestinationPort, FlagBits,        ProtocolId,  UserMask, EnablePriority,
                               Priority, EnableReplaceDscp, ReplaceDscp,     Permit,      RxRate,   RowStatus};

}  // namespace

TIPRuleForm::TIPRuleForm(const PageHost& host)
    : TAclRulePage(host, {820, 700}, kIpRuleTable,
                   {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .enablePriority = EnablePriority,
                    .priority = Priority, .enableReplaceDscp = EnableReplaceDscp, .replaceDscp = ReplaceDscp,
                    .duplicateMessage = QStringLiteral(
                        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."),
                    .portColumns = 16, .checkAllName = "CheckButton", .clearChecksName = "UncheckButton",
                    .noPriorityItem = NoPriorityItem::ChangesNothing})
{
    AddIdEdit(ProfileId, QStringLiteral("IP Rule ID"), "IPRuleEdit", QStringLiteral("%i{n1x200}"));
    AddIdEdit(AccessId, QStringLiteral("IP Rule Access ID"), "AccessIDEdit", QStringLiteral("%i{n1x200}"));
    AddEditField(Vlan, QStringLiteral("Rule VLAN"), "cbxVlan", "VLANEdit", QStringLiteral("%s{l32}"),
                 CaptionOn::CheckBox);
    AddEditField(SourceIp, QStringLiteral("Source IP Address"), "cbxSourceIP", "SourceIPEdit", QStringLiteral("%s{l16}"));
    AddEditField(DestinationIp, QStringLiteral("Destination IP Address"), "cbxDestIP", "DestIPEdit",
                 QStringLiteral("%s{l16}"));
    AddEditField(Dscp, QStringLiteral("DSCP"), "cbxDscp", "DSCPEdit", QStringLiteral("%i{n0x63l2}"));
    QComboBox* protocol = AddComboField(Protocol, QStringLiteral("Rule Protocol"), "cbxProtocol", "ProtocolComboBox");
    AddEditField(Type, QStringLiteral("Type"), "cbxType", "TypeEdit", QStringLiteral("%i{n0x255}"), CaptionOn::CheckBox);
    AddEditField(Code, QStringLiteral("Code"), "cbxCode", "CodeEdit", QStringLiteral("%i{n0x255}"), CaptionOn::CheckBox);
    AddEditField(SourcePort, QStringLiteral("Source Port"), "cbxSourcePort", "SourcePortEdit",
                 QStringLiteral("%i{n0x65535l5}"));
    AddEditField(DestinationPort, QStringLiteral("Destination Port"), "cbxDestPort", "DestPortEdit",
                 QStringLiteral("%i{n0x65535l5}"));
    AddEditField(FlagBits, QStringLiteral("Flag Bits"), "cbxFBs", "FlagEdit", QStringLiteral("%i{n0x63l2}"));
    AddEditField(ProtocolId, QStringLiteral("Protocol ID"), "cbxProtocolID", "ProtocolIDEdit",
                 QStringLiteral("%i{n0x255l3}"));
    AddEditField(UserMask, QStringLiteral("User Mask"), "cbxUserMask", "UserMaskEdit", QStringLiteral("%s"));
    QComboBox* enablePriority =
        AddComboField(EnablePriority, QStringLiteral("Enable Priority"), "cbxEnablePriority", "PriorityComboBox");
    AddEditField(Priority, QStringLiteral("Priority"), "cbxPriority", "PriorityEdit", QStringLiteral("%i{n0x7l1}"));
    AddComboField(EnableReplaceDscp, QStringLiteral("Enable Replace DSCP"), "cbxEnableReplaceDscp",
                  "EnableReplComboBox");
    AddEditField(ReplaceDscp, QStringLiteral("Replace DSCP"), "cbxValue", "DSCPValueEdit", QStringLiteral("%i{n0x63l2}"));
    QComboBox* permit = AddComboField(Permit, QStringLiteral("Permit"), "cbxPermit", "PermitComboBox");
    QComboBox* row = AddComboField(RowStatus, QStringLiteral("Row Status"), "cbxRow", "RowComboBox");
    AddEditField(RxRate, QStringLiteral("RX Rate"), "cbxRxRate", "RxRateEdit", QStringLiteral("%i{n0x156249}"));
    ShowOnly(AddEdit(SourceMac, QStringLiteral("Source MAC Address"), "SrcMacAddressEdit", QStringLiteral("%s")));

    SelectItem(protocol, QStringLiteral("none"));
    SelectItem(enablePriority, QStringLiteral("disabled"));
    SelectItem(permit, QStringLiteral("permit"));
    SelectItem(row, QStringLiteral("createAndGo"));
    EnterReady();
    RunComboChanges();
}

bool TIPRuleForm::CheckRule()
{
    if (!RefuseEmptyIds(QStringLiteral("IP Rule ID must be set."), QStringLiteral("IP Rule Access ID must be set.")))
        return false;
    const auto problemOf = [](int object, const QString& text) -> QString {
        if ((object == SourceIp || object == DestinationIp) && !CheckedIpv4(text))
            return QStringLiteral("Please input a valid IP");
        if (object == UserMask && !CheckedHex(text, 8)) return QStringLiteral("Invalid User Mask");
        return object == RxRate ? RxRateProblem(text) : QString();
    };
    return RefuseCheckedFields(kCheckOrder, QStringLiteral("Some checked field is empty"), problemOf) &&
           RefuseWithoutPort();
}

// The fields a checked protocol does not use stay out.
std::set<int> TIPRuleForm::ExtraExclusions() const
{
    if (!Checked(Protocol)) return {};
    return UnusedProtocolFields(FieldText(Protocol), {.type = Type, .code = Code, .sourcePort = SourcePort,
                                                      .destinationPort = DestinationPort, .flagBits = FlagBits,
                                                      .protocolId = ProtocolId, .userMask = UserMask});
}

// Every field box; the priority box only while a priority may be set.
void TIPRuleForm::CheckAllClick()
{
    for (int object : kCheckOrder)
        if (object != Priority || CheckOf(Priority)->isEnabled()) CheckOf(object)->setChecked(true);
}

void TIPRuleForm::EnableProtocolFields()
{
    for (int object : {Protocol, Type, Code}) {
        CheckOf(object)->setEnabled(true);
        ControlOf(object)->setEnabled(true);
    }
}

void TIPRuleForm::ResetExtras()
{
    EnableProtocolFields();
}

void TIPRuleForm::RowSelectedExtras()
{
    SetChecked({Protocol, Type, Code}, false);
    EnableProtocolFields();
}
