#include "features/acl/ethernet_information_rule_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::EthernetRuleVar;

TEthernetInformationRuleForm::TEthernetInformationRuleForm(const PageHost& host)
    : TAclRulePage(host, {760, 660}, kEthernetRuleTable,
                   {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .enablePriority = EnablePriority,
                    .priority = Priority, .enableReplaceDscp = EnableReplaceDscp, .replaceDscp = ReplaceDscp,
                    .duplicateMessage = QStringLiteral(
                        "Has already a record with the same Mask ID and Access ID. Please change eithor of them."),
                    .portColumns = 12})
{
    AddIdEdit(ProfileId, QStringLiteral("Mask ID"), "MaskIDEdit", QStringLiteral("%i{n1x200}"));
    AddIdEdit(AccessId, QStringLiteral("Access ID"), "AccessEdit", QStringLiteral("%i{n1x200}"));
    AddEditField(Vlan, QStringLiteral("VLAN Rule"), "cbxVlan", "VlanRuleEdit", QStringLiteral("%s{l32}"));
    AddEditField(SourceMac, QStringLiteral("Source MAC Address Rule"), "cbxSource", "SourceMACEdit",
                 QStringLiteral("%s{l12}"));
    AddEditField(DestinationMac, QStringLiteral("Destination MAC Address Rule"), "cbxDestination", "DestMACEdit",
                 QStringLiteral("%s{l12}"));
    AddEditField(Ieee8021p, QStringLiteral("802.1P Rule"), "cbxIEEE802dot1P", "IEEE8021pEdit",
                 QStringLiteral("%i{n0x7}"));
    AddEditField(EthernetType, QStringLiteral("Ethernet Type Rule"), "cbxEtherType", "EthTypeEdit",
                 QStringLiteral("%s{l4}"));
    AddActionFields({.rxRate = RxRate, .enablePriorityCaption = QStringLiteral("Enable Priority Rule"),
                     .enablePriorityName = "EnablePriorityComboBox", .priorityCaption = QStringLiteral("Priority Rule"),
                     .rowStatusCaption = QStringLiteral("Row Status Rule"), .rxRateCaption = QStringLiteral("RX Rate")});
}

bool TEthernetInformationRuleForm::CheckRule()
{
    if (!RefuseEmptyIds(QStringLiteral("Mask ID must be set."), QStringLiteral("Access ID must be set."))) return false;
    const QString empty = QStringLiteral("Some check field is empty");
    if (!RefuseEmptyChecked(
            {Vlan, SourceMac, DestinationMac, Ieee8021p, EthernetType, EnablePriority, Priority, Permit, RxRate, RowStatus},
            empty))
        return false;
    if (!RefuseBadEthernetFields(SourceMac, DestinationMac, EthernetType)) return false;
    if (Checked(Priority) && !CheckedNumberIn(FieldText(Priority), 0, 7))
        return Refuse(ControlOf(Priority), QStringLiteral("Priority value should between 0-7"));
    if (Checked(RxRate) && !CheckedNumberIn(FieldText(RxRate), 0, 156249))
        return Refuse(ControlOf(RxRate), QStringLiteral("Rx Rate should between 0-156249"));
    return RefuseEmptyChecked({EnableReplaceDscp, ReplaceDscp}, empty) && RefuseWithoutPort();
}

// The priority box is checked even while it is disabled; the DSCP pair only while a rewrite is
// enabled.
void TEthernetInformationRuleForm::CheckAllClick()
{
    SetChecked({Vlan, SourceMac, DestinationMac, Ieee8021p, EthernetType, EnablePriority, Priority, Permit, RowStatus,
                RxRate},
               true);
    CheckReplaceDscpPair();
}

void TEthernetInformationRuleForm::ResetExtras()
{
    SelectItem(ComboOf(EnableReplaceDscp), QStringLiteral("disabled"));
}
