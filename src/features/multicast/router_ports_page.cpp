#include "features/multicast/router_ports_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/multicast.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/list_page_state.h"
#include "platform/message_box.h"

namespace cat = ksw::catalogue;

namespace {

QLabel* AddStaticText(QGridLayout* grid, int column, const QString& caption, const char* name)
{
    auto* text = new QLabel;
    text->setObjectName(QString::fromLatin1(name));
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    grid->addWidget(new QLabel(caption), 0, column);
    grid->addWidget(text, 0, column + 1);
    return text;
}

}  // namespace

TRouterPortsPage::TRouterPortsPage(const PageHost& host, const RouterPortsTable& table, const QString& vidLabel,
                                   MessageArea area)
    : TFeaturePage(host, {560, 480})
{
    TablePageLayout layout(this, area);
    list_ = layout.AddListView("ListView1");
    QGridLayout* grid = layout.AddDetails();
    texts_ << AddStaticText(grid, 0, vidLabel, "stVlanID");
    if (table.vlanName >= 0) texts_ << AddStaticText(grid, 2, QStringLiteral("VLAN Name"), "stVlanName");
    panels_ = AddPortTabs(layout.AddTabs("PageControl1"), {QStringLiteral("Static Ports"), QStringLiteral("Dynamic Ports"),
                                                           QStringLiteral("Forbidden Ports")});

    OnClick(layout.AddButton("btnGet", QStringLiteral("Refresh")), [this] { btnGetClick(); });
    btnSet_ = layout.AddButton("btnSet", QStringLiteral("Set"));
    OnClick(btnSet_, [this] { btnSetClick(); });
    OnClick(layout.AddButton("btnStop", QStringLiteral("Stop")), [this] { btnStopClick(); });
    OnClick(layout.AddButton("btnClose", QStringLiteral("Close")), [this] { close(); });

    binding_ = AddBinding(table.table, VarListKind::Table, 1);
    layout.SetStatusTarget(binding_);
    // Every read or write that ends makes the ports editable again (the binding disables its
    // controls after a read until a row is chosen).
    binding_->Completion = [panels = panels_](QxSNMPRequest2Controls*, const QxSNMPError&) {
        for (TStackingPortUitForm* panel : panels) panel->EnableAll();
    };
    complete_.Track(binding_);
    new ListPageState(this, list_, [this] { ListView1Click(); });
    binding_->SetListView(list_);
    binding_->BindControl(table.vid, texts_[0]);
    if (table.vlanName >= 0) binding_->BindControl(table.vlanName, texts_[1]);
    BindPorts(binding_, table.staticPorts, panels_[0]);
    BindPorts(binding_, table.dynamicPorts, panels_[1]);
    BindPorts(binding_, table.forbiddenPorts, panels_[2]);
    btnSet_->setEnabled(false);
}

void TRouterPortsPage::FirstRead()
{
    complete_.StartRead(binding_);
}

void TRouterPortsPage::ClearEditors()
{
    ClearPanels(panels_);
    for (QLabel* text : texts_) text->clear();
    btnSet_->setEnabled(false);
}

void TRouterPortsPage::ListView1Click()
{
    if (list_->SelectedRow() < 0) {
        ClearEditors();
        return;
    }
    btnSet_->setEnabled(true);
}

void TRouterPortsPage::btnGetClick()
{
    if (binding_->Busy()) return;
    complete_.StartRead(binding_);
    ClearEditors();
}

void TRouterPortsPage::btnSetClick()
{
    if (list_->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {binding_})) return;
    WriteAndReread(binding_);
    ClearEditors();
}

void TRouterPortsPage::btnStopClick()
{
    StopBindings({binding_});
}

TIGMPRouterPortsForm::TIGMPRouterPortsForm(const PageHost& host)
    : TRouterPortsPage(host,
                       {cat::kIGMPRouterPortsTable, cat::igmp_router_ports::kVid, cat::igmp_router_ports::kVlanName,
                        cat::igmp_router_ports::kStatic, cat::igmp_router_ports::kDynamic,
                        cat::igmp_router_ports::kForbidden},
                       QStringLiteral("VLAN ID"), MessageArea::Memo)
{
    setWindowTitle(QStringLiteral("IGMP Router ports"));
}

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(const PageHost& host)
    : TRouterPortsPage(host,
                       {cat::kMLDRouterPortsTable, cat::mld_router_ports::kVid, -1, cat::mld_router_ports::kStatic,
                        cat::mld_router_ports::kDynamic, cat::mld_router_ports::kForbidden},
                       QStringLiteral("VID"), MessageArea::StatusBar)
{
    setWindowTitle(QStringLiteral("MLD Snooping Router Ports Form"));
}

bool TMLD_SnoopingRouterPortsForm::CanClose()
{
    if (Complete().Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}
