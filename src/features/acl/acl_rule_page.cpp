#include "features/acl/acl_rule_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/model.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/row_count.h"

namespace {

constexpr int kPortBoxes = 32;  // per unit sheet; the port list is bound to the first sheet's
const QString kShownModel = QStringLiteral("KSW-7116");

bool IsEnabledText(const QString& text)
{
    return text == QLatin1String("enabled");
}

}  // namespace

TAclRulePage::TAclRulePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table,
                           const RuleLayout& layout)
    : TAclPage(host, designSize, table, 2), layout_(layout)
{
    // The panel always shows the 16 ports of the larger model, whatever the device.
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("StackingPortPanel"));
    auto* boxLayout = new QVBoxLayout(box);
    portPanel_ = new TStackingPortUitForm(this);
    portPanel_->setParent(box);
    boxLayout->addWidget(portPanel_);
    for (int sheet = 1; sheet <= std::max(layout.unitSheets, 1); ++sheet)
        portPanel_->AddUnitSheet(QStringLiteral("Unit%1").arg(sheet), (sheet - 1) * kPortBoxes + 1, kPortBoxes,
                                 layout.portColumns);
    portPanel_->ShowUnit(QStringLiteral("1"), kShownModel, PortCountOfModel(kShownModel), layout.portColumns);
    Binding()->BindBitList(layout.ports, StackingPortBitList(kPortBoxes), portPanel_->CheckBoxes().mid(0, kPortBoxes));
    AddBelowFields(box);

    GetButton = NewButton("GetButton", QStringLiteral("Refresh"));
    EditButton = NewButton("EditButton", QStringLiteral("Edit"));
    AddButton = NewButton("AddButton", QStringLiteral("Add"));
    DeleteButton = NewButton("DeleteButton", QStringLiteral("Delete"));
    QPushButton* checkAll = NewButton(layout.checkAllName, QStringLiteral("Check All"));
    QPushButton* clearChecks = NewButton(layout.clearChecksName, QStringLiteral("Clear Checks"));
    StaticText1 = new QLabel(QStringLiteral("0"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    AddBelowFields(StaticText1);

    connect(GetButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(EditButton, &QPushButton::clicked, this, Guarded([this] { EditButtonClick(); }));
    connect(AddButton, &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(DeleteButton, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    connect(checkAll, &QPushButton::clicked, this, Guarded([this] { CheckAllClick(); }));
    connect(clearChecks, &QPushButton::clicked, this, Guarded([this] { ClearChecksClick(); }));
    FollowRowCount(StaticText1, ListView1);
}

// ---- Building --------------------------------------------------------------------------------

QCheckBox* TAclRulePage::NewCheck(const char* name, const QString& text)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

QLineEdit* TAclRulePage::AddIdEdit(int object, const QString& caption, const char* name, const QString& format)
{
    QLineEdit* edit = AddEdit(object, caption, name, format);
    idEdits_.push_back(edit);
    return edit;
}

QLineEdit* TAclRulePage::AddEditField(int object, const QString& caption, const char* checkName, const char* editName,
                                      const QString& format, CaptionOn captionOn)
{
    const bool onCheck = captionOn == CaptionOn::CheckBox;
    QCheckBox* check = NewCheck(checkName, onCheck ? caption : QString());
    QLineEdit* edit = AddEdit(object, onCheck ? QString() : caption, editName, format, check);
    fields_[object] = {check, edit};
    return edit;
}

QComboBox* TAclRulePage::AddComboField(int object, const QString& caption, const char* checkName, const char* comboName,
                                       CaptionOn captionOn)
{
    const bool onCheck = captionOn == CaptionOn::CheckBox;
    QCheckBox* check = NewCheck(checkName, onCheck ? caption : QString());
    QComboBox* combo = AddCombo(object, onCheck ? QString() : caption, comboName, check);
    fields_[object] = {check, combo};
    if (object == layout_.enablePriority)
        connect(combo, &QComboBox::currentIndexChanged, this, Guarded([this] { EnablePriorityChange(); }));
    if (object == layout_.enableReplaceDscp)
        connect(combo, &QComboBox::currentIndexChanged, this, Guarded([this] { EnableReplaceDscpChange(); }));
    return combo;
}

void TAclRulePage::RunComboChanges()
{
    EnablePriorityChange();
    EnableReplaceDscpChange();
}

void TAclRulePage::AddActionFields(const ActionFields& fields)
{
    QComboBox* enablePriority = AddComboField(layout_.enablePriority, fields.enablePriorityCaption,
                                              "cbxEnablePriority", fields.enablePriorityName);
    AddEditField(layout_.priority, fields.priorityCaption, "cbxPriority", "PriorityEdit", fields.priorityFormat);
    QComboBox* permit = AddComboField(layout_.permit, QStringLiteral("Permit"), "cbxPermit", "PermitComboBox");
    QComboBox* row = AddComboField(layout_.rowStatus, fields.rowStatusCaption, "cbxRow", "RowComboBox");
    AddEditField(fields.rxRate, fields.rxRateCaption, "cbxRxRate", "RxRateEdit", QStringLiteral("%i{n0x156249}"));
    QComboBox* replace = AddComboField(layout_.enableReplaceDscp, QStringLiteral(" Enable Replace DSCP"),
                                       "cbxEnableReplaceDSCP", "EnableReplaceDSCPComboBox", CaptionOn::CheckBox);
    AddEditField(layout_.replaceDscp, QStringLiteral(" Replace DSCP Value"), "cbxEnableDSCPValue", "DSCPEdit",
                 QStringLiteral("%i{n0x63}"), CaptionOn::CheckBox);

    SelectItem(enablePriority, QStringLiteral("disabled"));
    SelectItem(permit, QStringLiteral("permit"));
    SelectItem(row, QStringLiteral("createAndGo"));
    SelectItem(replace, QStringLiteral("disabled"));
    EnterReady();
    RunComboChanges();
}

// ---- Fields ----------------------------------------------------------------------------------

QCheckBox* TAclRulePage::CheckOf(int object) const
{
    const auto it = fields_.find(object);
    return it == fields_.end() ? nullptr : it->second.check;
}

QWidget* TAclRulePage::ControlOf(int object) const
{
    const auto it = fields_.find(object);
    return it == fields_.end() ? nullptr : it->second.control;
}

QComboBox* TAclRulePage::ComboOf(int object) const
{
    return qobject_cast<QComboBox*>(ControlOf(object));
}

bool TAclRulePage::Checked(int object) const
{
    const QCheckBox* check = CheckOf(object);
    return check && check->isChecked();
}

QString TAclRulePage::FieldText(int object) const
{
    return TextOf(ControlOf(object));
}

void TAclRulePage::SetChecked(std::initializer_list<int> objects, bool checked)
{
    for (int object : objects)
        if (QCheckBox* check = CheckOf(object)) check->setChecked(checked);
}

void TAclRulePage::CheckReplaceDscpPair()
{
    if (FieldText(layout_.enableReplaceDscp) != QLatin1String("enabled")) return;
    for (int object : {layout_.enableReplaceDscp, layout_.replaceDscp}) {
        CheckOf(object)->setEnabled(true);
        CheckOf(object)->setChecked(true);
    }
}

// ---- Checks and writes -------------------------------------------------------------------------

bool TAclRulePage::RefuseEmptyIds(const QString& profileMessage, const QString& accessMessage)
{
    for (const auto& [edit, message] : {std::pair{idEdits_[0], profileMessage}, std::pair{idEdits_[1], accessMessage}})
        if (edit->text().isEmpty()) return Refuse(edit, message);
    return true;
}

bool TAclRulePage::RefuseEmptyChecked(std::initializer_list<int> objects, const QString& message)
{
    return RefuseCheckedFields({objects.begin(), objects.size()}, message, {});
}

bool TAclRulePage::RefuseCheckedFields(std::span<const int> objects, const QString& emptyMessage,
                                       const ProblemOf& problemOf)
{
    for (int object : objects) {
        if (!Checked(object)) continue;
        const QString text = FieldText(object);
        if (text.isEmpty()) return Refuse(ControlOf(object), emptyMessage);
        const QString problem = problemOf ? problemOf(object, text) : QString();
        if (!problem.isEmpty()) return Refuse(ControlOf(object), problem);
    }
    return true;
}

QString TAclRulePage::RxRateProblem(const QString& text)
{
    return CheckedNumberIn(text, 0, 156249) ? QString() : QStringLiteral("Rx Rate should between 0-156249");
}

bool TAclRulePage::RefuseBadEthernetFields(int sourceMac, int destinationMac, int ethernetType)
{
    for (int mac : {sourceMac, destinationMac})
        if (Checked(mac) && !CheckedMacIndex(FieldText(mac)))
            return Refuse(ControlOf(mac), QStringLiteral("Invalid MAC Address"));
    return !Checked(ethernetType) || CheckedHex(FieldText(ethernetType), 4) ||
           Refuse(ControlOf(ethernetType), QStringLiteral("Invalid Ethernet Type"));
}

bool TAclRulePage::RefuseWithoutPort()
{
    const QList<QCheckBox*> boxes = portPanel_->CheckBoxes().mid(0, kPortBoxes);
    for (const QCheckBox* box : boxes)
        if (box->isChecked()) return true;
    return Refuse(boxes.value(0), QStringLiteral("You must choose at least 1 port!"));
}

bool TAclRulePage::CheckAdd()
{
    return RefuseDuplicateRule() && RefuseUncheckedPermit() && RefuseUnlessCreateAndGo();
}

bool TAclRulePage::RefuseDuplicateRule()
{
    return !HasRow({idEdits_[0]->text(), idEdits_[1]->text()}) || Refuse(idEdits_[0], layout_.duplicateMessage);
}

bool TAclRulePage::RefuseUncheckedPermit()
{
    return Checked(layout_.permit) ||
           Refuse(ControlOf(layout_.permit), QStringLiteral("Permit option must be checked."));
}

bool TAclRulePage::RefuseUnlessCreateAndGo()
{
    return (FieldText(layout_.rowStatus) == QLatin1String("createAndGo") && Checked(layout_.rowStatus)) ||
           Refuse(ControlOf(layout_.rowStatus), QStringLiteral("Row State must be checked and set to createAndGo."));
}

std::set<int> TAclRulePage::RuleExclusions() const
{
    std::set<int> excluded = ExtraExclusions();
    for (const auto& [object, field] : fields_)
        if (!field.check->isChecked()) excluded.insert(object);

    const int enable = layout_.enablePriority;
    if (enable < 0) return excluded;
    const QString chosen = FieldText(enable);
    const int row = SelectedRow();
    if (row >= 0) {
        const QString shown = ListView1->Cell(row, Binding()->ColumnsOfVars()[static_cast<size_t>(enable)]);
        if (shown.isEmpty()) return excluded;
        const QString inEffect = Checked(enable) ? chosen : shown;
        if (inEffect == QLatin1String("disabled")) excluded.insert(layout_.priority);
    } else if (!Checked(enable) || chosen == QLatin1String("disabled")) {
        excluded.insert(layout_.priority);
    }
    return excluded;
}

// ---- Handlers --------------------------------------------------------------------------------

void TAclRulePage::GetButtonClick()
{
    Refresh();
    EnableReplaceDscpChange();
}

void TAclRulePage::AddButtonClick()
{
    if (!CheckFocusedField({Binding()})) return;
    if (!CheckRule() || !CheckAdd()) return;
    WriteRow(RuleExclusions());
}

void TAclRulePage::EditButtonClick()
{
    if (!CheckFocusedField({Binding()})) return;
    if (!CheckRule()) return;
    if (FieldText(layout_.rowStatus) == QLatin1String("destroy") && Checked(layout_.rowStatus)) {
        WriteRow(ObjectsFrom(2, {layout_.rowStatus}));
        return;
    }
    std::set<int> excluded = RuleExclusions();
    for (int object : EditKeeps()) excluded.erase(object);
    WriteRow(excluded);
}

void TAclRulePage::DeleteButtonClick()
{
    SelectItem(ComboOf(layout_.rowStatus), QStringLiteral("destroy"));
    WriteRow(ObjectsFrom(2, DeleteKeeps()));
}

void TAclRulePage::CheckAllClick()
{
    SetAllChecks(true);
}

void TAclRulePage::ClearChecksClick()
{
    SetAllChecks(false);
}

void TAclRulePage::SetAllChecks(bool checked)
{
    for (const auto& [object, field] : fields_) field.check->setChecked(checked);
}

void TAclRulePage::ListView1Change()
{
    StaticText1->setText(QString::number(ListView1->RowCount()));
}

void TAclRulePage::EnablePriorityChange()
{
    QComboBox* enable = ComboOf(layout_.enablePriority);
    QCheckBox* check = CheckOf(layout_.priority);
    QWidget* edit = ControlOf(layout_.priority);
    if (!enable || !check || !edit) return;
    if (enable->currentIndex() < 0 && layout_.noPriorityItem == NoPriorityItem::ChangesNothing) return;
    const bool on = IsEnabledText(TextOf(enable));
    check->setEnabled(on);
    edit->setEnabled(on);
    check->setChecked(false);
}

void TAclRulePage::EnableReplaceDscpChange()
{
    const QComboBox* replace = ComboOf(layout_.enableReplaceDscp);
    QCheckBox* replaceCheck = CheckOf(layout_.enableReplaceDscp);
    auto* value = qobject_cast<QLineEdit*>(ControlOf(layout_.replaceDscp));
    QCheckBox* valueCheck = CheckOf(layout_.replaceDscp);
    if (!replace || !replaceCheck || !value || !valueCheck) return;
    const QString text = TextOf(replace);
    if (text == QLatin1String("disabled")) {
        value->clear();
        value->setEnabled(false);
        QPalette greyed = value->palette();
        greyed.setColor(QPalette::Base, palette().color(QPalette::Button));
        value->setPalette(greyed);
        valueCheck->setChecked(false);
        valueCheck->setEnabled(false);
        replaceCheck->setChecked(false);
    } else if (IsEnabledText(text)) {
        value->setEnabled(true);
        value->setPalette(QPalette());
        valueCheck->setEnabled(true);
        replaceCheck->setEnabled(true);
    }
}

void TAclRulePage::ShowReady()
{
    AddButton->setEnabled(true);
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    for (QLineEdit* id : idEdits_) id->setEnabled(true);
    for (QLineEdit* edit : Edits()) edit->clear();
    SetAllChecks(false);
    portPanel_->Clear();
    ListView1Change();
    ResetExtras();
}

void TAclRulePage::ShowRowSelected()
{
    AddButton->setEnabled(false);
    EditButton->setEnabled(true);
    DeleteButton->setEnabled(true);
    for (QLineEdit* id : idEdits_) id->setEnabled(false);
    RunComboChanges();
    RowSelectedExtras();
}
