#pragma once
// The pages of tables whose rows are an IP address and a MAC address with a port list (IP-MAC
// bindings, DHCP server permits). One synchronous binding on the table, its rows in ListView1,
// the status line in StatusBar1, and two states:
//   - ready (after Refresh, every write the agent took, and a click that leaves no row
//     selected): Edit and Delete disabled, the index edits enabled and emptied, the port boxes
//     cleared. A refused write leaves the page ready too, but with the port boxes as they were.
//   - row selected: Edit and Delete enabled, the index edits disabled; the bound controls show
//     the row.
// Every button does nothing while the binding still reads or writes. Add checks the address
// ("Please input a valid IP", "Invalid MAC address") before anything is sent, and writes the row
// with createAndGo; Delete writes destroy without the port list; a write the agent took is
// followed by Refresh.
//
// A page: derives with its table, object positions and index edits, adds its buttons in order
// (AddButton) and connects them to the handlers here.

#include <memory>
#include <span>
#include <vector>

#include "pages/kit/feature_page.h"

class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;
class TablePageLayout;
class TStackingPortUitForm;

class TIpMacTablePage : public TFeaturePage {
    Q_OBJECT
public:
    ~TIpMacTablePage() override;

protected:
    struct Objects {
        int ip;
        int mac;
        int status;
        int ports;
    };
    enum class IndexEdits { Ip, IpAndMac };

    TIpMacTablePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table, int indexCount,
                    const Objects& objects, IndexEdits indexEdits);

    // The next button of the column, in order.
    QPushButton* AddButton(const char* name, const QString& caption);

    void FirstRead() override { btnGetClick(); }

    // ---- Handlers --------------------------------------------------------------------------
    void btnGetClick();
    void btnAddClick();
    void btnDeleteClick();
    void ListView1Click();

    // ---- Pieces of the handlers --------------------------------------------------------------
    // Add's checks, in the page's order.
    virtual bool CheckAdd() { return CheckAddress(); }
    // The IP address, then the MAC address; a failure says why and gives the edit the focus.
    bool CheckAddress();
    // One SET of the row without `excluded`: the status `status` ("createAndGo", "destroy"), or
    // the selected row's when it is empty. A refusal is the status line and leaves the page ready
    // with the port boxes kept; a write the agent took is followed by Refresh. True when taken.
    bool WriteRow(const QString& status, const std::vector<int>& excluded);
    // Ready; the port boxes cleared or as they are.
    enum class PortBoxes { Clear, Keep };
    void EnterReady(PortBoxes portBoxes);
    bool Busy() const;

    QxSNMPRequest2Edits* Binding() const { return binding_; }
    TStackingPortUitForm* Ports() const { return ports_; }

    QLineEdit* edtIpAddr;
    QLineEdit* edtMacAddr;
    QxListView* ListView1;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnEdit = nullptr;  // pages without Edit leave it null
    QPushButton* btnDelete = nullptr;

private:
    std::unique_ptr<TablePageLayout> layout_;
    QxSNMPRequest2Edits* binding_;
    TStackingPortUitForm* ports_;
    Objects objects_;
    IndexEdits indexEdits_;
};
