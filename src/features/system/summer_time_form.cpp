#include "features/system/summer_time_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "binding/request2edits.h"
#include "catalogue/pages/system.h"
#include "pages/binding_scopes.h"
#include "pages/ctrl_btn_panel.h"
#include "pages/edits_panel.h"
#include "pages/page_guard.h"
#include "pages/snmp_editor_panel.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"
#include "values/strict_int.h"

using namespace ksw::catalogue;

namespace {

constexpr int kStatus = 0;
constexpr int kOffset = 1;
constexpr int kRepeatStart = 2;
constexpr int kRepeatEnd = 3;
constexpr int kAnnualStart = 4;
constexpr int kAnnualEnd = 5;
constexpr int kRowCount = 6;

const QString kRepeating = QStringLiteral("repeating");
const QString kAnnual = QStringLiteral("annual");
const QString kDisable = QStringLiteral("disable");
const char* const kTimeError = "Time error.";

// A repeating date: week of the month (octet 0), weekday (1 and 2), month (3), hour, minute.
std::vector<TEditsPanel::BytePart> RepeatingParts(int row)
{
    const QString n = QString::number(row);
    return {
        {.offset = 3, .partType = VarType::UInt8, .options = &kMonths, .name = "cbxMonth" + n},
        {.offset = 0, .partType = VarType::UInt8, .options = &kWeeksOfMonth, .name = "cbxWeek" + n},
        {.offset = 1, .partType = VarType::UInt16, .options = &kWeekdays, .name = "cbxWeekday" + n},
        {.offset = 4, .partType = VarType::UInt8, .hint = "Hour", .narrower = 4, .shift = 4, .after = ":", .name = "edtHour" + n},
        {.offset = 5, .partType = VarType::UInt8, .hint = "Minute", .narrower = 4, .shift = 4, .name = "edtMinute" + n},
    };
}
enum RepeatingPart { RepeatMonth, RepeatWeek, RepeatWeekday, RepeatHour, RepeatMinute };

// An annual date: day (octet 0), month, hour, minute.
std::vector<TEditsPanel::BytePart> AnnualParts(int row)
{
    const QString n = QString::number(row);
    return {
        {.offset = 0, .partType = VarType::UInt8, .hint = "Day", .narrower = 4, .name = "edtDay" + n},
        {.offset = 1, .partType = VarType::UInt8, .options = &kMonths, .narrower = 4, .name = "cbxMonth" + n},
        {.offset = 2, .partType = VarType::UInt8, .hint = "Hour", .narrower = 4, .shift = 4, .after = ":", .name = "edtHour" + n},
        {.offset = 3, .partType = VarType::UInt8, .hint = "Minute", .narrower = 4, .shift = 4, .name = "edtMinute" + n},
    };
}
enum AnnualPart { AnnualDay, AnnualMonth, AnnualHour, AnnualMinute };

int DaysIn(int month)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[static_cast<size_t>(month - 1)] : 0;
}

QString TextOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return qobject_cast<const QComboBox*>(control)->currentText();
}

bool Chosen(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control)->currentIndex() >= 0;
}

// A month combo's month, 1 to 12 (its items are the months in order).
int MonthOf(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control)->currentIndex() + 1;
}

}  // namespace

TSummerTimeForm::TSummerTimeForm(const PageHost& host) : TFeaturePage(host, {480, 260})
{
    setWindowTitle(QStringLiteral("Summer Time"));
    summer_ = AddBinding(kSummerTime.data(), VarListKind::ScalarGroup, 0);
    summer_->Mode = QxSNMPRequest2Controls::ModeSync;
    editor_ = new TSNMPEditorPanel(this, summer_);
    grid_ = editor_->EditsPanel();
    editor_->SetEditWidth(Scaled(240));
    editor_->SetVarFormat(kOffset, QStringLiteral("%i{n30x120l3}"));
    for (int row : {kRepeatStart, kRepeatEnd}) grid_->SetByteEditors(row, RepeatingParts(row));
    for (int row : {kAnnualStart, kAnnualEnd}) grid_->SetByteEditors(row, AnnualParts(row));

    editor_->ReplaceRefreshHandler([this] { RefreshClick(); });
    editor_->ReplaceSetCheckedHandler([this] { SetCheckedClick(); });
    connect(grid_->ComboBox(kStatus), &QComboBox::currentIndexChanged, this, Guarded([this] { StatusRule(); }));

    grid_->SetRowText(kStatus, kRepeating);
    StatusRule();
    editor_->AttachToForm(this);
    resize(editor_->PageSize());
}

void TSummerTimeForm::FirstRead()
{
    RefreshClick();
}

std::vector<int> TSummerTimeForm::ModeRows() const
{
    const QString status = grid_->ComboBox(kStatus)->currentText();
    if (status == kRepeating) return {kRepeatStart, kRepeatEnd};
    if (status == kAnnual) return {kAnnualStart, kAnnualEnd};
    return {};
}

void TSummerTimeForm::StatusRule()
{
    const std::vector<int> shown = ModeRows();
    for (int row = kRepeatStart; row <= kAnnualEnd; ++row) {
        const bool show = std::find(shown.begin(), shown.end(), row) != shown.end();
        grid_->SetRowHidden(row, !show);
        if (!show) grid_->Untick(row);
    }
}

void TSummerTimeForm::IncludeOnly(const std::vector<int>& rows)
{
    QxSNMPVarList& vars = summer_->Vars();
    for (int row = 0; row < kRowCount; ++row) {
        const bool included = std::find(rows.begin(), rows.end(), row) != rows.end();
        if (included)
            vars.Get(row).Access &= ~AccessExcluded;
        else
            vars.Get(row).Access |= AccessExcluded;
    }
}

// The status alone first: the dates to read, and to show, follow from it.
void TSummerTimeForm::RefreshClick()
{
    const auto read = [this] {
        GuardedStatus(summer_, [this] {
            summer_->Request().Enabled = true;
            summer_->Get();
        });
    };
    IncludeOnly({kStatus});
    read();
    StatusRule();
    std::vector<int> rows = ModeRows();
    rows.insert(rows.end(), {kStatus, kOffset});
    IncludeOnly(rows);
    read();
}

bool TSummerTimeForm::DatePasses(int row)
{
    const std::vector<QWidget*> parts = grid_->PartControls(row);
    const auto number = [&](size_t part, int lowest, int highest) {
        return CheckedNumberIn(TextOf(parts[part]), lowest, highest).has_value();
    };
    if (row == kRepeatStart || row == kRepeatEnd)
        return Chosen(parts[RepeatMonth]) && Chosen(parts[RepeatWeek]) && Chosen(parts[RepeatWeekday]) &&
               number(RepeatHour, 0, 23) && number(RepeatMinute, 0, 59);
    // Days count from 1: the switch refuses day 0, and it would do so after the status went.
    return Chosen(parts[AnnualMonth]) && number(AnnualDay, 1, DaysIn(MonthOf(parts[AnnualMonth]))) &&
           number(AnnualHour, 0, 23) && number(AnnualMinute, 0, 59);
}

bool TSummerTimeForm::InputsPass()
{
    const QString status = grid_->ComboBox(kStatus)->currentText();
    const bool statusTicked = grid_->CheckBox(kStatus)->isChecked();
    if (statusTicked && status.isEmpty()) {
        ShowMessage(this, QStringLiteral("Please choose Summer Time Status."));
        return false;
    }
    const QString offset = qobject_cast<QLineEdit*>(grid_->ValueControl(kOffset))->text();
    if (grid_->CheckBox(kOffset)->isChecked() && !offset.isEmpty() &&
        !(offset == "30" || offset == "60" || offset == "90" || offset == "120")) {
        ShowMessage(this, QStringLiteral("Summer Time Offset must chosed from {30, 60, 90, 120}."));
        return false;
    }
    if (status == kDisable) return true;
    if (status.isEmpty()) return false;
    const std::vector<int> dates = ModeRows();
    for (int row : dates)
        if (grid_->CheckBox(row)->isChecked() && !DatePasses(row)) {
            ShowMessage(this, QString::fromLatin1(kTimeError));
            return false;
        }
    const size_t monthPart = status == kRepeating ? size_t{RepeatMonth} : size_t{AnnualMonth};
    const auto month = [&](int row) { return MonthOf(grid_->PartControls(row)[monthPart]); };
    if (grid_->CheckBox(dates[0])->isChecked() && grid_->CheckBox(dates[1])->isChecked() &&
        month(dates[0]) == month(dates[1])) {
        ShowMessage(this, QStringLiteral("From month and To month should not be the same."));
        return false;
    }
    return true;
}

// Two writes, each only when it carries a ticked row: the status, then the offset and the
// chosen mode's dates, which the switch takes in the light of the status.
void TSummerTimeForm::SetCheckedClick()
{
    if (!InputsPass()) return;
    std::vector<int> second = ModeRows();
    second.push_back(kOffset);
    const auto ticked = [this](int row) { return grid_->CheckBox(row)->isChecked(); };
    // A blank row of the second write would otherwise be refused after the status went.
    for (int row : second)
        if (ticked(row) && grid_->IsRowEmpty(row)) return ShowMessage(this, QStringLiteral("Some items are empty!"));

    ScopedAccessCodes restored(summer_);
    QAbstractButton* button = editor_->CtrlBtnPanel()->btnSetChecked;
    if (ticked(kStatus)) {
        IncludeOnly({kStatus});
        if (!editor_->SetCheckedRows(button)) return;
    }
    if (std::any_of(second.begin(), second.end(), ticked)) {
        IncludeOnly(second);
        editor_->SetCheckedRows(button);
    }
}
