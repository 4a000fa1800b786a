#include "features/acl/ipv6_rule_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl_ipv6_packet_content.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::Ipv6RuleVar;

namespace {

constexpr int kFlowLabelDigits = 8;  // the flow label's 4 octets
constexpr int kAddressDigits = 32;

// The checks of the fields, in the order they are made.
constexpr int kCheckOrder[] = {Class, FlowLabel, SourceAddress, DestinationAddress, EnablePriority,
                               Priority, Permit, RxRate, RowStatus};
// What Check All and Clear Checks touch besides the replace-DSCP pair.
constexpr std::initializer_list<int> kCheckAll = {Class,          FlowLabel, SourceAddress, DestinationAddress,
                                                  EnablePriority, Permit,    RowStatus};

}  // namespace

TIpv6RuleForm::TIpv6RuleForm(const PageHost& host)
    : TAclRulePage(host, {760, 640}, kIpv6RuleTable,
                   {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .enablePriority = EnablePriority,
                    .priority = Priority, .enableReplaceDscp = EnableReplaceDscp, .replaceDscp = ReplaceDscp,
                    .duplicateMessage = QStringLiteral(
                        "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them."),
                    .portColumns = 12, .unitSheets = 11, .checkAllName = "CheckButton",
                    .clearChecksName = "UncheckButton"})
{
    AddIdEdit(ProfileId, QStringLiteral("IPv6 Rule ID"), "edtRuleID", QStringLiteral("%i{n1x200}"));
    AddIdEdit(AccessId, QStringLiteral("IPv6 Rule Access ID"), "edtRuleAccessID", QStringLiteral("%i{n1x200}"));
    AddEditField(Class, QStringLiteral("IPv6 Rule Class (0-255)"), "cbxRuleClass", "edtRuleClass",
                 QStringLiteral("%i{n0x255}"));
    AddEditField(FlowLabel, QStringLiteral("IPv6 Rule Flowlabel"), "cbxRuleFlowlabel", "edtRuleFlowlabel",
                 QStringLiteral("%h{l8f}"));
    AddEditField(SourceAddress, QStringLiteral("Rule Source IPv6 Address"), "cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr",
                 QStringLiteral("%h{l32f}"));
    AddEditField(DestinationAddress, QStringLiteral("Rule Destination IPv6 Address"), "cbxRuleDstIpv6addr",
                 "edtRuleDstIpv6addr", QStringLiteral("%h{l32f}"));
    AddActionFields({.rxRate = RxRate});
}

bool TIpv6RuleForm::CheckRule()
{
    if (!RefuseEmptyIds(QStringLiteral("Rule ID must be set."), QStringLiteral("Rule Access ID must be set.")))
        return false;
    const auto problemOf = [](int object, const QString& text) -> QString {
        if (object == FlowLabel && !CheckedHex(text, kFlowLabelDigits)) return QStringLiteral("Invalid data!");
        if ((object == SourceAddress || object == DestinationAddress) && !CheckedHex(text, kAddressDigits))
            return QStringLiteral("Invalid Ipv6 Address value");
        return object == RxRate ? RxRateProblem(text) : QString();
    };
    return RefuseCheckedFields(kCheckOrder, QStringLiteral("Some checked field is empty"), problemOf) &&
           RefuseEmptyChecked({EnableReplaceDscp, ReplaceDscp}, QStringLiteral("Some check field is empty")) &&
           RefuseWithoutPort();
}

void TIpv6RuleForm::EditButtonClick()
{
    const QString status = FieldText(RowStatus);
    if (status == QLatin1String("createAndGo")) {
        AddButtonClick();  // the selected rule itself is then a duplicate
        return;
    }
    if (status != QLatin1String("destroy")) {
        TAclRulePage::EditButtonClick();
        return;
    }
    if (CheckFocusedField({Binding()}) && CheckRule()) DeleteButtonClick();
}

// Check All leaves the priority and the rate alone; so does Clear Checks.
void TIpv6RuleForm::CheckAllClick()
{
    SetChecked(kCheckAll, true);
    CheckReplaceDscpPair();
}

void TIpv6RuleForm::ClearChecksClick()
{
    SetChecked(kCheckAll, false);
    SetChecked({EnableReplaceDscp, ReplaceDscp}, false);
}

void TIpv6RuleForm::ResetExtras()
{
    SelectItem(ComboOf(EnableReplaceDscp), QStringLiteral("disabled"));
}
