#pragma once
// The rule-page base: a page of access rules, each identified by its profile ID and access ID
// (objects 0 and 1), with one check box per writable field (only checked fields are written)
// and the port boxes of a port panel, which are always written.
//
// What the base does:
//   - Refresh (GetButton): read, ready, then the replace-DSCP list's change.
//   - Add (AddButton): the exit check of the focused field; the page's CheckRule; then CheckAdd
//     (by default: no row with both IDs, else the layout's duplicate message; "Permit option
//     must be checked."; "Row State must be checked and set to createAndGo."); one SET leaving
//     out the unchecked fields, the page's ExtraExclusions and what the priority rule says.
//   - Edit (EditButton, a row selected): the focused field and CheckRule; with the row status
//     list on destroy and its box checked, "Row Status" = 6 alone; otherwise as Add writes, and
//     what EditKeeps() names whatever its box shows.
//   - Delete (DeleteButton, a row selected, no check or question): the row status list on
//     destroy and the SET carries the objects DeleteKeeps() names ("Row Status" alone unless
//     the page says otherwise).
//   - Check All / Clear Checks: every field box (pages that check fewer override them).
//   - ready: Add enabled, Edit and Delete disabled, the ID edits enabled; every edit emptied,
//     every field box and port box unchecked, ResetExtras. Row selected: the reverse, the bound
//     controls (the ID edits among them) showing the row; then the enable-priority and
//     replace-DSCP changes and RowSelectedExtras.
//   - StaticText1 shows the number of rows.
//
// The priority rule (pages with enable-priority and priority fields): a priority is never sent
// while the enable-priority value in effect is "disabled" (the list when its box is checked,
// else the selected row's; with no row selected, only a checked list not on "disabled" lets it go).
// The enable-priority list's change: "enabled" enables the priority box and edit, anything
// else disables them (per NoPriorityItem, a list with no item may change nothing); the box is
// unchecked either way. The replace-DSCP list's change: "disabled" empties and disables the DSCP
// value edit and its box and unchecks both boxes; "enabled" enables them.
//
// A page: derives with its RuleLayout, lays out its ID edits (AddIdEdit) and fields
// (AddEditField/AddComboField, in list order), sets its initial items, calls EnterReady() and
// RunComboChanges() (AddActionFields does all of that for the fields from the priority to the
// DSCP rewrite), and implements CheckRule from RefuseEmptyIds, RefuseEmptyChecked,
// RefuseCheckedFields, RefuseBadEthernetFields, RefuseWithoutPort and its own checks.

#include <functional>
#include <map>

#include "features/acl/acl_page.h"

class TStackingPortUitForm;

class TAclRulePage : public TAclPage {
    Q_OBJECT
public:
    enum class NoPriorityItem { ActsAsDisabled, ChangesNothing };
    enum class CaptionOn { Label, CheckBox };

    struct RuleLayout {
        int ports;        // the port list's position
        int permit;
        int rowStatus;
        int enablePriority = -1;  // -1: the page has no priority fields
        int priority = -1;
        int enableReplaceDscp = -1;  // -1: no DSCP rewrite fields
        int replaceDscp = -1;
        QString duplicateMessage;  // Add of a row that exists
        int portColumns = 12;      // boxes a row on the port panel's sheet
        int unitSheets = 1;        // "Unit1" ... of 32 boxes each; unit 1 shown as a KSW-7116
        const char* checkAllName = "AddCheckButton";
        const char* clearChecksName = "CleanCheButton";
        NoPriorityItem noPriorityItem = NoPriorityItem::ActsAsDisabled;
    };

protected:
    TAclRulePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, const RuleLayout& layout);

    // ---- Building --------------------------------------------------------------------------
    QLineEdit* AddIdEdit(int object, const QString& caption, const char* name, const QString& format);
    QLineEdit* AddEditField(int object, const QString& caption, const char* checkName, const char* editName,
                            const QString& format, CaptionOn captionOn = CaptionOn::Label);
    QComboBox* AddComboField(int object, const QString& caption, const char* checkName, const char* comboName,
                             CaptionOn captionOn = CaptionOn::Label);
    // The enable-priority and replace-DSCP changes, as after creation.
    void RunComboChanges();

    // What a rule with a priority and a DSCP rewrite does, after what it matches: "Enable
    // Priority", "Priority", "Permit", "Row Status", "Rx Rate" and the replace-DSCP pair, in that
    // order (the layout's positions; captions as a page words them), with the initial items
    // disabled, permit, createAndGo and disabled; then the page is ready.
    struct ActionFields {
        int rxRate;
        QString enablePriorityCaption = QStringLiteral("Enable Priority");
        const char* enablePriorityName = "PriorityComboBox";
        QString priorityCaption = QStringLiteral("Priority");
        QString priorityFormat = QStringLiteral("%i{n0x7}");
        QString rowStatusCaption = QStringLiteral("Row Status");
        QString rxRateCaption = QStringLiteral("Rx Rate");
    };
    void AddActionFields(const ActionFields& fields);

    // ---- Fields ----------------------------------------------------------------------------
    QCheckBox* CheckOf(int object) const;
    QWidget* ControlOf(int object) const;
    QComboBox* ComboOf(int object) const;
    bool Checked(int object) const;
    QString FieldText(int object) const;
    void SetChecked(std::initializer_list<int> objects, bool checked);
    // Check All's part for the replace-DSCP pair: while a rewrite is enabled, both boxes are
    // enabled and checked.
    void CheckReplaceDscpPair();

    // ---- Checks and writes -----------------------------------------------------------------
    virtual bool CheckRule() = 0;
    // The tests of an Add after CheckRule: RefuseDuplicateRule, RefuseUncheckedPermit,
    // RefuseUnlessCreateAndGo, in that order.
    virtual bool CheckAdd();
    // Objects the page leaves out of Add and Edit beyond the unchecked fields (the IP rule
    // page's protocol fields).
    virtual std::set<int> ExtraExclusions() const { return {}; }
    // What Delete sends besides the index.
    virtual std::set<int> DeleteKeeps() const { return {layout_.rowStatus}; }
    // What an Edit writes whatever its box shows (the port list aside, which always goes).
    virtual std::set<int> EditKeeps() const { return {}; }
    virtual void ResetExtras() {}
    virtual void RowSelectedExtras() {}

    bool RefuseEmptyIds(const QString& profileMessage, const QString& accessMessage);
    // Each checked field among `objects`, in that order, holds something.
    bool RefuseEmptyChecked(std::initializer_list<int> objects, const QString& message);
    // Each checked field among `objects`, in that order: it holds something (else
    // `emptyMessage`), and right after, ProblemOf its text is "" (else that message).
    using ProblemOf = std::function<QString(int object, const QString& text)>;
    bool RefuseCheckedFields(std::span<const int> objects, const QString& emptyMessage, const ProblemOf& problemOf);
    // The ingress rate's check, shared by the pages that have one.
    static QString RxRateProblem(const QString& text);
    // A checked source MAC, then a checked destination MAC ("Invalid MAC Address"), then a
    // checked Ethernet type of 4 hexadecimal digits ("Invalid Ethernet Type").
    bool RefuseBadEthernetFields(int sourceMac, int destinationMac, int ethernetType);
    bool RefuseWithoutPort();
    // A row with both IDs typed: the layout's duplicate message.
    bool RefuseDuplicateRule();
    bool RefuseUncheckedPermit();
    // The row status list on createAndGo and its box checked.
    bool RefuseUnlessCreateAndGo();
    // Unchecked fields, ExtraExclusions and the priority rule.
    std::set<int> RuleExclusions() const;

    // ---- Handlers --------------------------------------------------------------------------
    void GetButtonClick();
    virtual void AddButtonClick();
    virtual void EditButtonClick();
    void DeleteButtonClick();
    virtual void CheckAllClick();
    virtual void ClearChecksClick();
    void ListView1Change();
    void EnablePriorityChange();
    void EnableReplaceDscpChange();

    void ShowReady() override;
    void ShowRowSelected() override;

    QPushButton* GetButton;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QLabel* StaticText1;

private:
    struct Field {
        QCheckBox* check;
        QWidget* control;
    };

    QCheckBox* NewCheck(const char* name, const QString& text);
    void SetAllChecks(bool checked);

    RuleLayout layout_;
    TStackingPortUitForm* portPanel_;
    std::map<int, Field> fields_;  // by object
    std::vector<QLineEdit*> idEdits_;
};
