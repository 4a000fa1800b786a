#include "features/tools/test_control_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/editconstraint.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "features/form_widgets.h"
#include "pages/binding_scopes.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kCreateAndGo = "createAndGo";
constexpr const char* kDestroy = "destroy";

void Select(QComboBox* combo, const char* text)
{
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The page

TTestControlForm::TTestControlForm(const PageHost& host, const TestControlLayout& layout)
    : TFeaturePage(host, {560, 380}), rowStatusVar_(layout.rowStatusVar)
{
    setWindowTitle(QString::fromLatin1(layout.formCaption));

    ListPageFace face(this,
                      {{"GetButton", "Refresh"}, {"AddButton", "Add"}, {"EditButton", "Edit"},
                       {"DeleteButton", "Delete"}, {"CloseButton", "Close"}},
                      ListPageFace::WithCounter);
    ListView1 = face.List;
    EditButton = face.Button("EditButton");
    DeleteButton = face.Button("DeleteButton");

    binding_ = AddBinding(layout.table, VarListKind::TableU, 2);
    binding_->SetStatusTarget(face.Memo);
    dialog_ = new TTestControlEditForm(this, layout);
    dialog_->Bind(binding_);
    binding_->SetListView(ListView1);
    SetRowButtonsEnabled(false);

    new ListPageState(this, ListView1, [this] { SetRowButtonsEnabled(ListView1->SelectedRow() >= 0); });
    connect(face.Button("GetButton"), &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(face.Button("AddButton"), &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(EditButton, &QPushButton::clicked, this, Guarded([this] { EditButtonClick(); }));
    connect(DeleteButton, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    connect(face.Button("CloseButton"), &QPushButton::clicked, this, &QDialog::close);
}

void TTestControlForm::FirstRead()
{
    binding_->Get();
}

// Edit and Delete act on the selected row: without one there is nothing to act on (an edit
// would write to a row that was deleted or read before).
void TTestControlForm::SetRowButtonsEnabled(bool enabled)
{
    EditButton->setEnabled(enabled);
    DeleteButton->setEnabled(enabled);
}

void TTestControlForm::GetButtonClick()
{
    if (binding_->Busy()) return;
    SetRowButtonsEnabled(false);
    binding_->Request().Enabled = true;
    GuardedStatus(binding_, [this] { binding_->Get(); });
}

void TTestControlForm::AddButtonClick()
{
    ListView1->ClearSelection();
    SetRowButtonsEnabled(false);
    ShowDialog(true);
}

void TTestControlForm::EditButtonClick()
{
    if (ListView1->SelectedRow() < 0) return;
    ShowDialog(false);
}

void TTestControlForm::ShowDialog(bool adding)
{
    const QPointer<TTestControlForm> self(this);
    dialog_->Run(adding ? TTestControlEditForm::Mode::Add : TTestControlEditForm::Mode::Edit,
                 windowTitle() + (adding ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)")));
    if (!self) return;
    ListView1->ClearSelection();
    SetRowButtonsEnabled(false);
}

void TTestControlForm::DeleteButtonClick()
{
    if (ListView1->SelectedRow() < 0) {
        ShowMessage(this, QStringLiteral("Choose the item first."));
        return;
    }
    if (binding_->Busy()) {
        ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
        return;
    }
    QxSNMPVarList& vars = binding_->Vars();
    const int rowStatus = rowStatusVar_;
    bool written = false;
    {
        ScopedBindingMode synchronous(binding_, QxSNMPRequest2Controls::ModeSync);
        ScopedAccessCodes saved(binding_);
        for (int i = vars.IndexCount; i < vars.GetCount(); ++i)
            if (i != rowStatus) vars.Get(i).Access |= AccessExcluded;
        GuardedStatus(binding_, [&] {
            CollectBindingValues(*binding_);
            vars.Get(rowStatus).Value = QString::fromLatin1(kDestroy);
            binding_->Set(false, false);
            written = true;
        }, QxSNMPRequest2Controls::OperationSet);
    }
    // A refused delete is the last line, not hidden by a read that shows the same rows.
    if (written) GetButtonClick();
    ListView1->ClearSelection();
    SetRowButtonsEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// The dialog

TTestControlEditForm::TTestControlEditForm(TTestControlForm* page, const TestControlLayout& layout)
    : TPageDialog(page), page_(page), layout_(layout)
{
    setObjectName(QString::fromLatin1(layout.dialogName));
    setWindowTitle(QString::fromLatin1(layout.dialogCaption));
    setModal(true);

    auto* grid = new QGridLayout;
    int row = 0;
    // A row: the check box (with its caption, or beside a label), the label, the control.
    auto addRow = [&](QCheckBox* check, const char* label, QWidget* control) {
        grid->addWidget(check, row, 0);
        if (label) grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, 1);
        grid->addWidget(control, row, 2);
        ++row;
    };
    auto newCheck = [this](const char* name, const char* caption = "") {
        return Named(new QCheckBox(QString::fromLatin1(caption), this), name);
    };

    IndexEdit = Named(new QLineEdit(this), "IndexEdit");
    IndexCBox = newCheck("IndexCBox");
    addRow(IndexCBox, "Owner Index", IndexEdit);
    NameEdit = Named(new QLineEdit(this), "NameEdit");
    TestNameCheckBox = newCheck("TestNameCheckBox");
    addRow(TestNameCheckBox, "Test Name", NameEdit);

    auto* addressType = Named(new QComboBox(this), "AddressTypeComboBox");
    auto* addressTypeCheck = newCheck("AddressTypeCheckBox", "Address Type");
    addressType->setEnabled(false);
    addressTypeCheck->setEnabled(false);
    addRow(addressTypeCheck, nullptr, addressType);
    addressType->setVisible(layout.showAddressType);
    addressTypeCheck->setVisible(layout.showAddressType);

    IpEdit = Named(new QLineEdit(this), "IpEdit");
    IPCBox = newCheck("IPCBox");
    addRow(IPCBox, "Target Address", IpEdit);
    for (const TestNumberField& number : layout.numbers) {
        auto* edit = Named(new QLineEdit(this), number.editName);
        auto* check = newCheck(number.checkName, number.caption);
        addRow(check, nullptr, edit);
        numbers_.push_back({number.var, edit, check});
    }
    AdminComboBox = Named(new QComboBox(this), "AdminComboBox");
    AdminCheckBox = newCheck("AdminCheckBox", "Admin Status");
    addRow(AdminCheckBox, nullptr, AdminComboBox);
    if (layout.descrVar >= 0) {
        DecpEdit = Named(new QLineEdit(this), "DecpEdit");
        DescriptionCBX = newCheck("DescriptionCBX");
        addRow(DescriptionCBX, "Description", DecpEdit);
    }
    StatusComboBox = Named(new QComboBox(this), "StatusComboBox");
    StatusCBox = newCheck("StatusCBox");
    StatusLabel = new QLabel(QStringLiteral("Row Status"), this);
    grid->addWidget(StatusCBox, row, 0);
    grid->addWidget(StatusLabel, row, 1);
    grid->addWidget(StatusComboBox, row, 2);

    auto* buttons = new QHBoxLayout;
    QPushButton* setButton = NamedButton(this, "SetButton", "Set Checked");
    QPushButton* checkAll = NamedButton(this, "CheckAllButton", "CheckAll");
    QPushButton* clear = NamedButton(this, "ClearButton", "Clear Checked");
    QPushButton* close = NamedButton(this, "CloseButton", "Close");
    for (QPushButton* b : {setButton, checkAll, clear, close}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(buttons);

    connect(setButton, &QPushButton::clicked, this, Guarded([this] { SetButtonClick(); }));
    connect(checkAll, &QPushButton::clicked, this, Guarded([this] { CheckAllButtonClick(); }));
    connect(clear, &QPushButton::clicked, this, Guarded([this] { ClearButtonClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TTestControlEditForm::Bind(QxSNMPRequest2Edits* binding)
{
    binding_ = binding;
    binding->SetConstraintOwner(this);
    binding->BindEdits(0, QStringLiteral("%i{n1x32l2}"), {IndexEdit});
    binding->BindEdits(1, QStringLiteral("%s{l32}"), {NameEdit});
    binding->BindEdits(layout_.targetVar, QStringLiteral("%s{l16}"), {IpEdit});
    for (size_t i = 0; i < numbers_.size(); ++i)
        binding->BindEdits(numbers_[i].var, QString::fromLatin1(layout_.numbers[i].format),
                           {static_cast<QLineEdit*>(numbers_[i].control)});
    binding->BindComboBox(layout_.adminVar, AdminComboBox);
    if (DecpEdit) binding->BindEdits(layout_.descrVar, QStringLiteral("%s{l16}"), {DecpEdit});
    binding->BindComboBox(layout_.rowStatusVar, StatusComboBox);
}

std::vector<TTestControlEditForm::Field> TTestControlEditForm::SettingFields() const
{
    std::vector<Field> fields = {{layout_.targetVar, IpEdit, IPCBox}};
    fields.insert(fields.end(), numbers_.begin(), numbers_.end());
    fields.push_back({layout_.adminVar, AdminComboBox, AdminCheckBox});
    if (DecpEdit) fields.push_back({layout_.descrVar, DecpEdit, DescriptionCBX});
    return fields;
}

void TTestControlEditForm::Run(Mode mode, const QString& caption)
{
    mode_ = mode;
    setWindowTitle(caption);
    Activate();
    exec();
}

void TTestControlEditForm::Activate()
{
    const bool adding = mode_ == Mode::Add;
    for (QCheckBox* fixed : {IndexCBox, TestNameCheckBox}) {
        fixed->setChecked(true);
        fixed->setEnabled(false);
        fixed->setVisible(adding);
    }
    IndexEdit->setEnabled(adding);
    NameEdit->setEnabled(adding);
    for (const Field& field : SettingFields()) {
        field.check->setChecked(false);
        field.control->setEnabled(true);
    }
    if (adding) {
        for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
        Select(StatusComboBox, kCreateAndGo);
    }
    // A new row goes out with createAndGo; an existing row's status is never written here (a
    // destroy is the page's Delete), so in edit mode it is not offered at all.
    StatusCBox->setChecked(adding);
    StatusCBox->setEnabled(false);
    StatusComboBox->setEnabled(false);
    for (QWidget* status : std::initializer_list<QWidget*>{StatusCBox, StatusComboBox, StatusLabel})
        status->setVisible(adding);
}

void TTestControlEditForm::CheckAllButtonClick()
{
    for (const Field& field : SettingFields()) field.check->setChecked(true);
}

void TTestControlEditForm::ClearButtonClick()
{
    for (const Field& field : SettingFields()) field.check->setChecked(false);
}

void TTestControlEditForm::Refuse(QWidget* field, const QString& message)
{
    ShowMessage(this, message);
    if (field->isEnabled()) field->setFocus();
}

bool TTestControlEditForm::TargetValid(QLineEdit* edit)
{
    const QString text = edit->text();
    if (text.isEmpty()) {
        Refuse(edit, QStringLiteral("Target Address can't be empty"));
        return false;
    }
    // The switch's own refusals go by the text, before any check of its form: "127.1" is told
    // why it is refused.
    if (text == QLatin1String("0.0.0.0") || text == QLatin1String("255.255.255.255")) {
        Refuse(edit, QStringLiteral("you can't input this IP address"));
        return false;
    }
    if (text.startsWith(QLatin1String("127"))) {
        Refuse(edit, QStringLiteral("you can't input IP address like 127.*.*.*"));
        return false;
    }
    const std::optional<QByteArray> octets = CheckedIpv4(text);
    if (!octets || ClassOfIpv4(*octets) != Ipv4Class::Unicast) {
        Refuse(edit, QStringLiteral("Please input a valid IP"));
        return false;
    }
    return true;
}

bool TTestControlEditForm::InputsValid()
{
    if (IPCBox->isChecked() && !TargetValid(IpEdit)) return false;
    if (TestNameCheckBox->isChecked() && NameEdit->text().isEmpty()) {
        Refuse(NameEdit, QStringLiteral("The Test Name can't be empty"));
        return false;
    }
    if (IndexCBox->isChecked() && IndexEdit->text().isEmpty()) {
        Refuse(IndexEdit, QStringLiteral("The Owner Index can't be empty"));
        return false;
    }
    for (const Field& field : SettingFields()) {
        if (!field.check->isChecked() || field.control == IpEdit) continue;
        auto* edit = qobject_cast<QLineEdit*>(field.control);
        const QString text = edit ? edit->text() : static_cast<QComboBox*>(field.control)->currentText();
        if (text.isEmpty()) {
            Refuse(field.control, QStringLiteral("Some Checked fields are empty"));
            return false;
        }
    }
    // Numbers are checked by their formats (a whole number within the field's range), also
    // where the text did not come from typing.
    for (const Field& field : numbers_)
        if (field.check->isChecked() && !binding_->Constraint().CheckExitNow(static_cast<QLineEdit*>(field.control)))
            return false;
    if (IndexCBox->isChecked() && IndexEdit->isEnabled() && !binding_->Constraint().CheckExitNow(IndexEdit)) return false;
    return true;
}

void TTestControlEditForm::SetButtonClick()
{
    if (!ReadyToWrite(binding_)) return;
    if (!CheckFocusedField({binding_})) return;
    if (!InputsValid()) return;

    const bool adding = mode_ == Mode::Add;
    std::vector<int> unticked;
    for (const Field& field : SettingFields())
        if (!field.check->isChecked()) unticked.push_back(field.var);
    if (adding) {
        Select(StatusComboBox, kCreateAndGo);
    } else {
        // An existing test keeps its row status; with no setting ticked there is nothing to send.
        if (unticked.size() == SettingFields().size()) {
            ShowMessage(this, QStringLiteral("No field is checked: nothing was set"));
            return;
        }
        unticked.push_back(layout_.rowStatusVar);
    }

    const QPointer<TTestControlEditForm> self(this);
    {
        ScopedBindingMode synchronous(binding_, QxSNMPRequest2Controls::ModeSync);
        ScopedExcludedObjects skip(binding_, unticked);
        GuardedStatus(binding_, [this] { binding_->Set(false, true); }, QxSNMPRequest2Controls::OperationSet);
    }
    if (!self) return;
    page_->GetButtonClick();
    accept();
}
