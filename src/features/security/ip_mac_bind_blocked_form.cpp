#include "features/security/ip_mac_bind_blocked_form.h"

#include <QPushButton>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/security.h"
#include "features/multicast/table_page_layout.h"
#include "pages/binding_scopes.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {
// What the switch takes as "release this host" (the row-status list calls 2 notInService).
const QString kRelease = QStringLiteral("notInService");
}  // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(const PageHost& host) : TFeaturePage(host, {520, 360})
{
    setWindowTitle(QStringLiteral("IP-MAC Binding Blocked Table"));
    ListPageFace face(this, {{"btnGet", "Refresh"}, {"btnDelete", "Delete"}, {"btnClose", "Close"}},
                      ListPageFace::WithoutCounter);
    ListView1 = face.List;
    btnDelete = face.Button("btnDelete");
    binding_ = AddBinding(kIpMacBlockedTable.data(), VarListKind::TableU, 2);
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetListView(ListView1, true);
    binding_->SetStatusTarget(face.Memo);
    btnDelete->setEnabled(false);

    connect(face.Button("btnGet"), &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(face.Button("btnClose"), &QPushButton::clicked, this, &QDialog::close);
    new ListPageState(this, ListView1, [this] { ListView1Click(); });
}

void TIpMacBindBlockedForm::btnGetClick()
{
    if (binding_->Busy()) return;
    btnDelete->setEnabled(false);
    ReadAgain(binding_);
}

void TIpMacBindBlockedForm::ListView1Click()
{
    btnDelete->setEnabled(ListView1->SelectedRow() >= 0);
}

// The row's instance is its VLAN ID and the six octets of its MAC address; the table is read
// again once the switch has taken the write, as a read of its own, so that a failure there
// reads as the read's and not as the release's. A refused write leaves the row selected, so
// Delete stays available for it.
void TIpMacBindBlockedForm::btnDeleteClick()
{
    if (binding_->Busy() || ListView1->SelectedRow() < 0) return;
    btnDelete->setEnabled(false);
    bool released = false;
    GuardedStatus(binding_, [&] {
        binding_->Request().Enabled = true;
        CollectBindingValues(*binding_);
        binding_->Vars().Get(IpMacBlockedVar::Status).Value = kRelease;
        binding_->Set(/*refresh=*/false, /*collect=*/false);
        released = true;
    }, QxSNMPRequest2Controls::OperationSet);
    if (released)
        ReadAgain(binding_);
    else
        btnDelete->setEnabled(ListView1->SelectedRow() >= 0);
}
