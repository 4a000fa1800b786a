#include "features/acl/cpu_filter_rule_page.h"

#include <QComboBox>
#include <QPushButton>

#include "binding/guarded.h"

const QString TCpuFilterRulePage::kSomeCheckFieldIsEmpty = QStringLiteral("Some check field is empty");

TCpuFilterRulePage::TCpuFilterRulePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table,
                                       const CpuRule& rule)
    : TAclRulePage(host, designSize, table,
                   {.ports = rule.ports, .permit = rule.permit, .rowStatus = rule.rowStatus,
                    .duplicateMessage = QStringLiteral(
                        "Has already a record with the same Profile ID and Access ID. Please change eithor of them."),
                    .portColumns = 12}),
      rule_(rule)
{
    QPushButton* close = NewButton("Button1", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, Guarded([this] { this->close(); }));
    AddIdEdit(0, QStringLiteral("Profile ID"), "ProfileIDEdit", QStringLiteral("%i{n1x200}"));
    AddIdEdit(1, QStringLiteral("Access ID"), "AccessEdit", QStringLiteral("%i{n1x200}"));
}

void TCpuFilterRulePage::AddPermitAndRowStatus()
{
    QComboBox* permit = AddComboField(rule_.permit, QStringLiteral("Permit"), "cbxPermit", "PermitComboBox");
    QComboBox* row = AddComboField(rule_.rowStatus, QStringLiteral("Row Status"), "cbxRow", "RowComboBox");
    SelectItem(permit, QStringLiteral("permit"));
    SelectItem(row, QStringLiteral("createAndGo"));
    EnterReady();
}

bool TCpuFilterRulePage::RefuseMissingIds()
{
    return RefuseEmptyIds(QStringLiteral("Profile ID must be set."), QStringLiteral("Access ID must be set."));
}

bool TCpuFilterRulePage::CheckAdd()
{
    if (!RefuseDuplicateRule()) return false;
    if (rule_.vlan >= 0 && !Checked(rule_.vlan))
        return Refuse(ControlOf(rule_.vlan), QStringLiteral("VLAN option must be checked and input a specific VLAN."));
    return RefuseUncheckedPermit() && RefuseUnlessCreateAndGo();
}

std::set<int> TCpuFilterRulePage::EditKeeps() const
{
    if (rule_.permitOnEveryEdit) return {rule_.permit};
    return {};
}

// The port list goes with the row, as the row shows it.
std::set<int> TCpuFilterRulePage::DeleteKeeps() const
{
    return {rule_.rowStatus, rule_.ports};
}
