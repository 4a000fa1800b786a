#pragma once
// The pages of remote tests the switch runs itself (ping, traceroute): a list of the control
// table's rows and one dialog that adds a test or changes some settings of one. The dialog
// writes only the fields whose check boxes are ticked, so a single setting of a running test
// can change without touching the others. One implementation; each page gives its table and
// the numeric fields of its dialog (TPingctrlTableForm, TTraceRouteControlForm).

#include <QDialog>
#include <QString>
#include <vector>

#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QxListView;
class QxSNMPRequest2Edits;

// One numeric field of the dialog: its edit, format and check box.
struct TestNumberField {
    int var;                 // position in the control table
    const char* editName;    // objectName of the edit
    const char* format;      // its edit constraint
    const char* checkName;   // objectName of its check box
    const char* caption;     // the check box's caption
};

// What tells the ping and traceroute pages apart.
struct TestControlLayout {
    const QxSNMPVarDesc* table;
    const char* formCaption;     // the page's caption before the opener sets its own
    const char* dialogName;      // the dialog's objectName
    const char* dialogCaption;
    std::vector<TestNumberField> numbers;
    int targetVar;
    int adminVar;
    int descrVar;  // -1: the page has no description
    int rowStatusVar;
    // The address-type combo and check box, bound to nothing: shown disabled, or hidden.
    bool showAddressType;
};

class TTestControlEditForm;

class TTestControlForm : public TFeaturePage {
    Q_OBJECT
public:
    TTestControlForm(const PageHost& host, const TestControlLayout& layout);

    QxSNMPRequest2Edits* Binding() const { return binding_; }
    TTestControlEditForm* Dialog() const { return dialog_; }

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    void FirstRead() override;

private:
    void ShowDialog(bool adding);
    void SetRowButtonsEnabled(bool enabled);

    QxListView* ListView1;
    QPushButton* EditButton;
    QPushButton* DeleteButton;

    const int rowStatusVar_;
    QxSNMPRequest2Edits* binding_;
    TTestControlEditForm* dialog_;
};

// The add and edit dialog, kept for the page's lifetime; its controls are bound to the page's
// binding, so selecting a row fills them.
class TTestControlEditForm : public TPageDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    TTestControlEditForm(TTestControlForm* page, const TestControlLayout& layout);

    // Binds the controls to the page's binding.
    void Bind(QxSNMPRequest2Edits* binding);
    // Sets the controls up for adding or editing and shows the dialog modally.
    void Run(Mode mode, const QString& caption);

public slots:
    void SetButtonClick();
    void CheckAllButtonClick();
    void ClearButtonClick();

private:
    struct Field {
        int var;
        QWidget* control;   // QLineEdit or QComboBox
        QCheckBox* check;
    };

    void Activate();
    bool InputsValid();
    bool TargetValid(QLineEdit* edit);
    // The fields "CheckAll" and "Clear Checked" tick: the writable ones but the row status.
    std::vector<Field> SettingFields() const;
    void Refuse(QWidget* field, const QString& message);

    TTestControlForm* page_;
    TestControlLayout layout_;
    Mode mode_ = Mode::Add;
    QxSNMPRequest2Edits* binding_ = nullptr;

    QLineEdit* IndexEdit;
    QCheckBox* IndexCBox;
    QLineEdit* NameEdit;
    QCheckBox* TestNameCheckBox;
    QLineEdit* IpEdit;
    QCheckBox* IPCBox;
    QComboBox* AdminComboBox;
    QCheckBox* AdminCheckBox;
    QLineEdit* DecpEdit = nullptr;
    QCheckBox* DescriptionCBX = nullptr;
    QLabel* StatusLabel;
    QComboBox* StatusComboBox;
    QCheckBox* StatusCBox;
    std::vector<Field> numbers_;
};
