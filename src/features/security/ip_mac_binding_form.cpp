#include "features/security/ip_mac_binding_form.h"

#include <QPushButton>

#include "binding/guarded.h"
#include "catalogue/pages/security.h"

using namespace ksw::catalogue;

TIPMACBindingForm::TIPMACBindingForm(const PageHost& host)
    : TIpMacTablePage(host, {560, 480}, kIpMacBindingTable, 1,
                      {.ip = IpMacBindingVar::Ip, .mac = IpMacBindingVar::Mac, .status = IpMacBindingVar::Status,
                       .ports = IpMacBindingVar::Ports},
                      IndexEdits::Ip)
{
    setWindowTitle(QStringLiteral("IP-MAC Binding Form"));
    QPushButton* btnGet = AddButton("btnGet", QStringLiteral("Refresh"));
    btnEdit = AddButton("btnEdit", QStringLiteral("Edit"));
    QPushButton* btnAdd = AddButton("btnAdd", QStringLiteral("Add"));
    btnDelete = AddButton("btnDelete", QStringLiteral("Delete"));
    QPushButton* btnClose = AddButton("btnClose", QStringLiteral("Close"));
    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { btnEditClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, Guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    EnterReady(PortBoxes::Clear);
}

// The row keeps its status: it is collected from the selected row.
void TIPMACBindingForm::btnEditClick()
{
    if (Busy() || !CheckAddress()) return;
    WriteRow(QString(), {});
}
