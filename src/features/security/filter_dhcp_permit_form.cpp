#include "features/security/filter_dhcp_permit_form.h"

#include <QCheckBox>
#include <QPushButton>

#include "binding/guarded.h"
#include "catalogue/model.h"
#include "catalogue/pages/security.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/refuse_input.h"

using namespace ksw::catalogue;

TFilterDHCPPermitForm::TFilterDHCPPermitForm(const PageHost& host)
    : TIpMacTablePage(host, {560, 480}, kDhcpPermitTable, 2,
                      {.ip = DhcpPermitVar::ServerIp, .mac = DhcpPermitVar::ClientMac, .status = DhcpPermitVar::Status,
                       .ports = DhcpPermitVar::Ports},
                      IndexEdits::IpAndMac)
{
    setWindowTitle(QStringLiteral("DHCP Permit Table Form"));
    QPushButton* btnGet = AddButton("btnGet", QStringLiteral("Refresh"));
    QPushButton* btnAdd = AddButton("btnAdd", QStringLiteral("Add"));
    btnDelete = AddButton("btnDelete", QStringLiteral("Delete"));
    QPushButton* btnClose = AddButton("btnClose", QStringLiteral("Close"));
    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, Guarded([this] { btnAddClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    EnterReady(PortBoxes::Clear);
}

// Only the ports the panel shows count; a box beyond them is no port of the switch.
bool TFilterDHCPPermitForm::CheckAdd()
{
    const QList<QCheckBox*> shown = Ports()->CheckBoxes().mid(0, PortCountOfModel(QStringLiteral("KSW-7116")));
    const bool anyPort = std::any_of(shown.begin(), shown.end(), [](const QCheckBox* box) { return box->isChecked(); });
    if (!anyPort) {
        RefuseInput(this, QStringLiteral("Please select a certain portlist to configure!"));
        return false;
    }
    return CheckAddress();
}
