#include "features/system/time_range_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/system.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kName = 0;
constexpr int kWeekdaysVar = 1;
constexpr int kStart = 2;
constexpr int kEnd = 3;
constexpr int kStatus = 4;
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;
constexpr int kLongestName = 32;

}  // namespace

bool IsTimeRangeWeekdays(const QString& text)
{
    static const QStringList days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const QStringList given = text.split(QLatin1Char(','));
    return !text.isEmpty() && std::all_of(given.begin(), given.end(), [](const QString& day) { return days.contains(day); }) &&
           QSet<QString>(given.begin(), given.end()).size() == given.size();
}

bool IsTimeOfDay(const QString& text)
{
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    return time.match(text).hasMatch();
}

TTimeRangeForm::TTimeRangeForm(const PageHost& host) : TFeaturePage(host, {560, 440})
{
    setWindowTitle(QStringLiteral("Time Range Form"));
    table_ = AddBinding(kTimeRangeTable.data(), VarListKind::TableU, 1);
    complete_.Track(table_);

    nameEdit_ = NamedEdit(this, "edtName");
    statusCombo_ = NamedComboBox(this, "cbxStatus");
    weekdaysEdit_ = NamedEdit(this, "edtweekdays");
    startEdit_ = NamedEdit(this, "edtStart");
    endEdit_ = NamedEdit(this, "edtEnd");
    table_->BindEdits(kName, QStringLiteral("%s"), {nameEdit_});
    table_->BindEdits(kWeekdaysVar, QStringLiteral("%s"), {weekdaysEdit_});
    table_->BindEdits(kStart, QStringLiteral("%s"), {startEdit_});
    table_->BindEdits(kEnd, QStringLiteral("%s"), {endEdit_});
    table_->BindComboBox(kStatus, statusCombo_);

    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("Name"), nameEdit_);
    AddCaptioned(fields, 0, 2, QStringLiteral("Status"), statusCombo_);
    AddCaptioned(fields, 1, 0, QStringLiteral("Weekdays (Example Mon,Thu)"), weekdaysEdit_);
    auto* daily = new QGroupBox(QStringLiteral("Daily"), this);
    auto* times = new QGridLayout(daily);
    AddCaptioned(times, 0, 0, QStringLiteral("Start Time"), startEdit_);
    times->addWidget(new QLabel(QStringLiteral("(Time hh:mm:ss )")), 0, 2);
    AddCaptioned(times, 1, 0, QStringLiteral("End Time"), endEdit_);
    times->addWidget(new QLabel(QStringLiteral("(Time hh:mm:ss )")), 1, 2);

    auto* getButton = NamedButton(this, "btnGet", QStringLiteral("Refresh"));
    editButton_ = NamedButton(this, "btnSet", QStringLiteral("Edit"));
    addButton_ = NamedButton(this, "btnAdd", QStringLiteral("Add"));
    deleteButton_ = NamedButton(this, "btnDelete", QStringLiteral("Delete"));
    auto* closeButton = NamedButton(this, "btnClose", QStringLiteral("Close"));
    auto* stopButton = NamedButton(this, "btnStop", QStringLiteral("Stop"));
    QHBoxLayout* buttons = ButtonRow({getButton, editButton_, addButton_, deleteButton_, stopButton, closeButton});

    listView_ = NamedListView(this, "ListView1");
    table_->SetListView(listView_, true);
    statusBar_ = NamedStatusBar(this, "StatusBar1");
    table_->SetStatusTarget(statusBar_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(daily);
    page->addLayout(buttons);
    page->addWidget(listView_, 1);
    page->addWidget(statusBar_);

    connect(getButton, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(editButton_, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(addButton_, &QPushButton::clicked, this, Guarded([this] { btnAddClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(stopButton, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    new ListPageState(this, listView_, [this] { ListView1Click(); });

    editButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    ClearEditors();
}

void TTimeRangeForm::FirstRead()
{
    complete_.StartRead(table_);
}

bool TTimeRangeForm::CanClose()
{
    if (complete_.Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}

void TTimeRangeForm::ClearEditors()
{
    statusCombo_->setEnabled(true);
    statusCombo_->setCurrentIndex(-1);
    for (QLineEdit* edit : {startEdit_, endEdit_, nameEdit_, weekdaysEdit_}) edit->clear();
    nameEdit_->setEnabled(true);
}

void TTimeRangeForm::ListView1Click()
{
    const bool selected = listView_->SelectedRow() >= 0;
    editButton_->setEnabled(selected);
    deleteButton_->setEnabled(selected);
    addButton_->setEnabled(!selected);
    if (selected) {
        nameEdit_->setEnabled(false);
        statusCombo_->setEnabled(false);
    } else {
        ClearEditors();
    }
}

void TTimeRangeForm::ShowReady()
{
    editButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    addButton_->setEnabled(true);
    ClearEditors();
}

void TTimeRangeForm::btnGetClick()
{
    if (!complete_.Complete() || table_->Busy()) return;
    complete_.StartRead(table_);
    ClearEditors();
}

void TTimeRangeForm::btnStopClick()
{
    StopBindings({table_});
}

bool TTimeRangeForm::InputsPass()
{
    if (!CheckFocusedField({table_})) return false;
    const QString name = nameEdit_->text();
    if (!IsValidName(name, kLongestName)) {
        RefuseInput(this, QStringLiteral("Please input a name of 1 to 32 characters"), nameEdit_);
        return false;
    }
    const struct {
        QLineEdit* edit;
        const char* missing;
        const char* invalid;
        bool (*valid)(const QString&);
    } checks[] = {
        {weekdaysEdit_, "Please input the weekdays", "Please input the weekdays as Mon,Tue,Wed,Thu,Fri,Sat,Sun",
         IsTimeRangeWeekdays},
        {startEdit_, "Please select the daily start time", "Please input the daily start time as hh:mm:ss", IsTimeOfDay},
        {endEdit_, "Please select the daily end time", "Please input the daily end time as hh:mm:ss", IsTimeOfDay},
    };
    for (const auto& check : checks) {
        const QString text = check.edit->text();
        if (text.isEmpty() || !check.valid(text)) {
            RefuseInput(this, QString::fromLatin1(text.isEmpty() ? check.missing : check.invalid), check.edit);
            return false;
        }
    }
    return true;
}

// Enabled first: after Stop the request would otherwise send nothing while the page went on as
// if it had written.
void TTimeRangeForm::Write(const std::vector<int>& excluded)
{
    complete_.Clear();
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, excluded}}, .reread = table_, .nothingChosen = {}});
    complete_.Set();  // the writes and the read ran to their end
}

void TTimeRangeForm::btnAddClick()
{
    if (!complete_.ReadyToWrite(this, {table_})) return;
    statusCombo_->setCurrentIndex(kCreateAndGoItem);
    if (!InputsPass()) return;
    Write();
}

void TTimeRangeForm::btnSetClick()
{
    if (!complete_.ReadyToWrite(this, {table_}) || listView_->SelectedRow() < 0) return;
    if (!InputsPass()) return;
    Write();
    ShowReady();
}

void TTimeRangeForm::btnDeleteClick()
{
    if (!complete_.ReadyToWrite(this, {table_}) || listView_->SelectedRow() < 0) return;
    statusCombo_->setCurrentIndex(kDestroyItem);
    // The status alone: a row another manager left with empty or malformed times can go too.
    Write({kWeekdaysVar, kStart, kEnd});
    ShowReady();
}
