#pragma once
// A read-only page of access profiles or rules that the switch keeps for a feature of its own
// (the IP-MAC binding's): the rows in ListView1, a Refresh button, and the fields of the row
// selected, which only show it. Nothing is ever written.
//   - ready (after creation, Refresh, and a click that leaves no row selected): the edits empty,
//     the drop-down lists without an item, the port boxes cleared;
//   - row selected: the fields show the row.
// The drop-down lists and port boxes stay disabled and the edits read-only in both states; a
// failed read is the status line in the first panel of StatusBar1.

#include "features/acl/acl_page.h"

class TStackingPortUitForm;

class TAclViewPage : public TAclPage {
    Q_OBJECT
protected:
    TAclViewPage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, int indexCount,
                 const char* refreshName);

    QLineEdit* AddShownEdit(int object, const QString& caption, const char* name, const QString& format);
    QComboBox* AddShownCombo(int object, const QString& caption, const char* name);
    // The port list of the row in unit 1's boxes, below the fields.
    void AddShownPorts(int object);

    void ShowReady() override;
    void ShowRowSelected() override {}

private:
    std::vector<QComboBox*> combos_;
    TStackingPortUitForm* ports_ = nullptr;
};
