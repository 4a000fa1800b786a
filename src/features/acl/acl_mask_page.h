#pragma once
// The mask-page base: a page of access profiles (masks), which are only ever created and
// destroyed, never changed in place. A profile row is created by one SET that carries only the
// fields in use; the page says which fields those are and which checks come first.
//
// What the base does:
//   - Refresh: read the table, then ready.
//   - Add (Refresh and Delete aside, the only write): the exit check of the focused field, then
//     the page's CheckAdd (its checks in its own order, built from RefuseEmptyId,
//     RefuseDuplicateId and RefuseUnlessCreateAndGo and its own), then one SET leaving out
//     AddExclusions(); read; ready. After a refused Add the table is read again only where the
//     page asks (AfterRefusedAdd).
//   - Delete: with the selected row's ID in the ID edit, the row status list is set to destroy
//     and the SET carries "Row Status" = 6 alone. No question is asked.
//   - ready: Add enabled, Delete disabled, the ID edit enabled, every edit emptied (then
//     ResetExtras); row selected: Add disabled, Delete enabled, the ID edit disabled.
//
// A page: derives, lays out its fields (AddEdit/AddCombo, the ID edit first), names the three
// roles with SetRoles, sets its initial items, calls EnterReady(), and implements CheckAdd and
// AddExclusions.
//
//   class TFooMaskForm : public TAclMaskPage {
//       TFooMaskForm(const PageHost& host)
//           : TAclMaskPage(host, {600, 520}, kFooMaskTable, {"GetButton", "AddButton", "DeleteButton"}) {
//           auto* id = AddEdit(FooVar::Id, "Foo Mask ID", "edtMaskID", "%i{n1x200}");
//           ... SetRoles({.id = id, .rowStatus = status, .rowStatusObject = FooVar::RowStatus});
//           SelectItem(status, "createAndGo"); EnterReady();
//       }
//       bool CheckAdd() override { return RefuseEmptyId("...") && RefuseDuplicateId("...") && ...; }
//       std::set<int> AddExclusions() const override { ... }
//   };

#include "features/acl/acl_page.h"

class TAclMaskPage : public TAclPage {
    Q_OBJECT
public:
    // The buttons' object names (the pages name them differently).
    struct ButtonNames {
        const char* refresh;
        const char* add;
        const char* remove;
    };

protected:
    struct Roles {
        QLineEdit* id = nullptr;            // the profile ID, object 0
        QComboBox* rowStatus = nullptr;     // the row status list
        int rowStatusObject = -1;
    };

    TAclMaskPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, const ButtonNames& names);
    void SetRoles(const Roles& roles) { roles_ = roles; }

    // The page's checks before an Add, in its order; false stops the Add (the failing check has
    // said why).
    virtual bool CheckAdd() = 0;
    // The objects an Add leaves out.
    virtual std::set<int> AddExclusions() const = 0;
    virtual AfterRefusal AfterRefusedAdd() const { return AfterRefusal::KeepTable; }
    virtual AfterRefusal AfterRefusedDelete() const { return AfterRefusal::KeepTable; }
    // Reset beyond emptying the edits (ready).
    virtual void ResetExtras() {}

    bool RefuseEmptyId(const QString& message);
    // A row with the ID typed already exists.
    bool RefuseDuplicateId(const QString& message);
    bool RefuseUnlessCreateAndGo(const QString& message);

    void ShowReady() override;
    void ShowRowSelected() override;

    QPushButton* refreshButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;

private:
    void AddClick();
    void DeleteClick();

    Roles roles_;
};
