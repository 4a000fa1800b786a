#include "features/security/ip_mac_table_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "features/form_widgets.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/table_page_layout.h"
#include "pages/binding_scopes.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/page_guard.h"

namespace {
constexpr int kPortColumns = 12;
}  // namespace

TIpMacTablePage::TIpMacTablePage(const PageHost& host, QSize designSize, std::span<const QxSNMPVarDesc> table,
                                 int indexCount, const Objects& objects, IndexEdits indexEdits)
    : TFeaturePage(host, designSize),
      layout_(std::make_unique<TablePageLayout>(this, MessageArea::StatusBar)),
      objects_(objects),
      indexEdits_(indexEdits)
{
    StatusBar1 = findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    QGridLayout* fields = layout_->AddDetails();
    edtIpAddr = NamedEdit(this, "edtIpAddr");
    edtMacAddr = NamedEdit(this, "edtMacAddr");
    AddCaptioned(fields, 0, 0, QStringLiteral("IP Address"), edtIpAddr);
    AddCaptioned(fields, 1, 0, QStringLiteral("MAC Address"), edtMacAddr);
    auto* portBox = new QGroupBox(this);
    portBox->setObjectName(QStringLiteral("StackingPortPanel"));
    ports_ = AddUnitOnePanel(portBox, kPortColumns);
    layout_->AddContent(portBox);
    ListView1 = layout_->AddListView("ListView1");

    binding_ = AddBinding(table.data(), VarListKind::TableU, indexCount);
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetListView(ListView1, true);
    layout_->SetStatusTarget(binding_);
    binding_->BindEdits(objects.ip, QStringLiteral("%s{l16}"), {edtIpAddr});
    binding_->BindEdits(objects.mac, QStringLiteral("%s{l12}"), {edtMacAddr});
    BindPorts(binding_, objects.ports, ports_);
    // The row's index: the IP address, and the MAC address too where it is part of the index.
    auto* state = new ListPageState(this, ListView1, [this] { ListView1Click(); });
    if (indexEdits_ == IndexEdits::Ip)
        state->LockInRowSelected({edtIpAddr});
    else
        state->LockInRowSelected({edtIpAddr, edtMacAddr});
}

TIpMacTablePage::~TIpMacTablePage() = default;

QPushButton* TIpMacTablePage::AddButton(const char* name, const QString& caption)
{
    return layout_->AddButton(name, caption);
}

bool TIpMacTablePage::Busy() const
{
    return binding_->Busy();
}

void TIpMacTablePage::btnGetClick()
{
    if (Busy()) return;
    ReadAgain(binding_);
    EnterReady(PortBoxes::Clear);
}

void TIpMacTablePage::btnAddClick()
{
    if (Busy() || !CheckAdd()) return;
    WriteRow(QStringLiteral("createAndGo"), {});
}

void TIpMacTablePage::btnDeleteClick()
{
    if (Busy()) return;
    WriteRow(QStringLiteral("destroy"), {objects_.ports});
}

void TIpMacTablePage::ListView1Click()
{
    if (ListView1->SelectedRow() < 0) {
        EnterReady(PortBoxes::Clear);
        return;
    }
    if (btnEdit) btnEdit->setEnabled(true);
    if (btnDelete) btnDelete->setEnabled(true);
}

bool TIpMacTablePage::CheckAddress()
{
    if (!CheckedIpv4(edtIpAddr->text())) {
        RefuseInput(this, QStringLiteral("Please input a valid IP"), edtIpAddr);
        return false;
    }
    if (!CheckedMacIndex(edtMacAddr->text())) {
        RefuseInput(this, QStringLiteral("Invalid MAC address"), edtMacAddr);
        return false;
    }
    return true;
}

bool TIpMacTablePage::WriteRow(const QString& status, const std::vector<int>& excluded)
{
    binding_->Request().Enabled = true;
    try {
        ScopedExcludedObjects skip(binding_, excluded);
        CollectBindingValues(*binding_);
        if (!status.isEmpty()) binding_->Vars().Get(objects_.status).Value = status;
        binding_->Set(/*refresh=*/false, /*collect=*/false);
    } catch (const AppException& error) {
        RunAndReport([&] { binding_->ShowStatus(error.message(), QxSNMPRequest2Controls::OperationSet); });
        EnterReady(PortBoxes::Keep);
        return false;
    }
    btnGetClick();
    return true;
}

void TIpMacTablePage::EnterReady(PortBoxes portBoxes)
{
    ListView1->ClearSelection();
    if (btnEdit) btnEdit->setEnabled(false);
    if (btnDelete) btnDelete->setEnabled(false);
    for (QLineEdit* edit : {edtIpAddr, edtMacAddr}) {
        edit->setEnabled(true);
        edit->clear();
    }
    if (portBoxes == PortBoxes::Clear) ports_->Clear();
}
