#pragma once
// What the access-profile pages share, under the mask-page and rule-page bases
// (acl_mask_page.h, acl_rule_page.h): one synchronous binding on one table, its rows in
// ListView1, its status lines and the errors of the buttons in the first panel of StatusBar1,
// and the two states around the selected row:
//   - ready: no row selected, the page ready to add one (after creation, Refresh, every Add,
//     Edit or Delete whether it succeeded or not, and a click that leaves no row selected);
//   - row selected: the bound controls show the row, for Edit and Delete.
// A write leaves out the objects the page names, then reads the table when the agent took it,
// and the page is ready again; the access codes come back however the write ends.
//
// The page lays out its controls in the field grid with AddEdit/AddCombo (bound as they are
// made, in the order they appear), adds its buttons to the button column, and says what the two
// states show in ShowReady and ShowRowSelected.

#include <QSize>
#include <QString>
#include <set>
#include <span>
#include <vector>

#include "pages/kit/feature_page.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class QxListView;

class TAclPage : public TFeaturePage {
    Q_OBJECT
public:
    QxSNMPRequest2Edits* Binding() const { return binding_; }

protected:
    TAclPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, int indexCount);

    // ---- Building --------------------------------------------------------------------------
    // An edit bound to `object` with its input format, in the next cell of the field grid with
    // its caption (and its check box, on rule pages).
    QLineEdit* AddEdit(int object, const QString& caption, const char* name, const QString& format,
                       QCheckBox* check = nullptr);
    // A drop-down list of the object's options, with no item chosen until the page chooses one.
    QComboBox* AddCombo(int object, const QString& caption, const char* name, QCheckBox* check = nullptr);
    // A control that only shows what the agent holds: disabled in both states.
    void ShowOnly(QWidget* control);
    QPushButton* NewButton(const char* name, const QString& caption);
    // Below the field grid, above the list (the port panel of the rule pages).
    void AddBelowFields(QWidget* widget);

    // ---- States ----------------------------------------------------------------------------
    // No row selected; the inputs reset.
    void EnterReady();
    virtual void ShowReady() = 0;
    virtual void ShowRowSelected() = 0;
    int SelectedRow() const;
    // ListView1's OnClick: the state follows the selection.
    void ListView1Click();

    // ---- Reading and writing ---------------------------------------------------------------
    void FirstRead() override { Read(); }
    // Reads the table into ListView1; a failure is the status line.
    void Read();
    // Refresh: read, then ready.
    void Refresh();

    enum class AfterRefusal { KeepTable, ReadTable };
    // One SET of the row (the index edits give its instance) without the `excluded` objects;
    // a read follows when the agent took it, or in any case with ReadTable (the refusal stays
    // the status line). The page is ready afterwards; nothing is sent, and the inputs stay,
    // while the binding still reads. True when the agent took the write.
    bool WriteRow(const std::set<int>& excluded, AfterRefusal afterRefusal = AfterRefusal::KeepTable);
    // Every object from `first` on except `kept`.
    std::set<int> ObjectsFrom(int first, const std::set<int>& kept) const;

    // ---- Checks ----------------------------------------------------------------------------
    // A check that failed: the message box, the focus on the control when it can take it, false.
    bool Refuse(QWidget* control, const QString& message);
    // A row whose caption, and sub-items in order, equal these texts.
    bool HasRow(const QStringList& indexTexts) const;
    // The text an edit holds or a drop-down list shows ("" without an item).
    static QString TextOf(const QWidget* control);
    static void SelectItem(QComboBox* combo, const QString& label);
    // Every edit the page made, in order.
    const std::vector<QLineEdit*>& Edits() const { return edits_; }

    QxListView* ListView1;
    QStatusBar* StatusBar1;

private:
    QWidget* AddToGrid(const QString& caption, QWidget* control, QCheckBox* check);

    QxSNMPRequest2Edits* binding_;
    QGridLayout* fields_;
    QVBoxLayout* below_;
    QVBoxLayout* buttons_;
    QLabel* statusPanel_;
    std::vector<QLineEdit*> edits_;
    std::vector<QWidget*> showOnly_;
    int fieldCount_ = 0;
};
