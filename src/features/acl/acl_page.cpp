#include "features/acl/acl_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "features/form_widgets.h"
#include "pages/binding_scopes.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

constexpr int kFieldGroups = 2;   // fields side by side
constexpr int kCellsPerField = 3;  // check box, caption, control

}  // namespace

TAclPage::TAclPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, int indexCount)
    : TFeaturePage(host, designSize)
{
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* fieldArea = new QVBoxLayout;
    fields_ = new QGridLayout;
    for (int group = 0; group < kFieldGroups; ++group) fields_->setColumnStretch(group * kCellsPerField + 2, 1);
    fieldArea->addLayout(fields_);
    fieldArea->addStretch();
    top->addLayout(fieldArea, 1);
    buttons_ = new QVBoxLayout;
    buttons_->addStretch();
    top->addLayout(buttons_);
    page->addLayout(top);
    below_ = new QVBoxLayout;
    page->addLayout(below_);

    ListView1 = new QxListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    page->addWidget(ListView1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    statusPanel_ = FirstStatusPanel(StatusBar1);
    page->addWidget(StatusBar1);

    binding_ = AddBinding(table.data(), VarListKind::TableU, indexCount);
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetListView(ListView1, true);
    binding_->SetStatusTarget(statusPanel_);
    new ListPageState(this, ListView1, [this] { ListView1Click(); });
}

QWidget* TAclPage::AddToGrid(const QString& caption, QWidget* control, QCheckBox* check)
{
    const int row = fieldCount_ / kFieldGroups;
    const int column = (fieldCount_ % kFieldGroups) * kCellsPerField;
    ++fieldCount_;
    if (check) fields_->addWidget(check, row, column);
    if (!caption.isEmpty()) fields_->addWidget(new QLabel(caption, this), row, column + 1);
    fields_->addWidget(control, row, column + 2);
    return control;
}

QLineEdit* TAclPage::AddEdit(int object, const QString& caption, const char* name, const QString& format,
                             QCheckBox* check)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    binding_->BindEdits(object, format, {edit});
    edits_.push_back(edit);
    AddToGrid(caption, edit, check);
    return edit;
}

QComboBox* TAclPage::AddCombo(int object, const QString& caption, const char* name, QCheckBox* check)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    binding_->BindComboBox(object, combo);
    combo->setCurrentIndex(-1);
    AddToGrid(caption, combo, check);
    return combo;
}

void TAclPage::ShowOnly(QWidget* control)
{
    control->setEnabled(false);
    showOnly_.push_back(control);
}

QPushButton* TAclPage::NewButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
}

void TAclPage::AddBelowFields(QWidget* widget)
{
    below_->addWidget(widget);
}

void TAclPage::EnterReady()
{
    ListView1->ClearSelection();
    ShowReady();
}

int TAclPage::SelectedRow() const
{
    return ListView1->SelectedRow();
}

void TAclPage::ListView1Click()
{
    if (SelectedRow() < 0) {
        EnterReady();
        return;
    }
    // Selecting a row enables every bound control; what only shows the agent's values stays off.
    for (QWidget* control : showOnly_) control->setEnabled(false);
    ShowRowSelected();
}

void TAclPage::Read()
{
    GuardedStatus(binding_, [this] {
        binding_->Request().Enabled = true;
        binding_->Get();
    });
}

void TAclPage::Refresh()
{
    Read();
    EnterReady();
}

bool TAclPage::WriteRow(const std::set<int>& excluded, AfterRefusal afterRefusal)
{
    if (!ReadyToWrite(binding_)) return false;
    const bool readAnyway = afterRefusal == AfterRefusal::ReadTable;
    binding_->Request().Enabled = true;
    const bool taken = RunWriteSequence({.steps = {{binding_, {excluded.begin(), excluded.end()}}},
                                         .reread = readAnyway ? binding_ : nullptr,
                                         .nothingChosen = QStringLiteral("Nothing to write")});
    if (taken && !readAnyway) Read();
    EnterReady();
    return taken;
}

std::set<int> TAclPage::ObjectsFrom(int first, const std::set<int>& kept) const
{
    std::set<int> objects;
    for (int i = first; i < binding_->Vars().GetCount(); ++i)
        if (!kept.count(i)) objects.insert(i);
    return objects;
}

bool TAclPage::Refuse(QWidget* control, const QString& message)
{
    ShowMessage(this, message);
    if (control && control->isEnabled()) control->setFocus();
    return false;
}

bool TAclPage::HasRow(const QStringList& indexTexts) const
{
    for (int row = 0; row < ListView1->RowCount(); ++row) {
        bool same = true;
        for (int column = 0; column < indexTexts.size() && same; ++column)
            same = ListView1->Cell(row, column) == indexTexts[column];
        if (same) return true;
    }
    return false;
}

QString TAclPage::TextOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    return {};
}

void TAclPage::SelectItem(QComboBox* combo, const QString& label)
{
    combo->setCurrentIndex(combo->findText(label));
}
