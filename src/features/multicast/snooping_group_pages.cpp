#include "features/multicast/snooping_group_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/multicast.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/table_page_layout.h"
#include "pages/kit/list_page_state.h"
#include "platform/dpi_scale.h"

namespace cat = ksw::catalogue;

TSnoopedGroupsPage::TSnoopedGroupsPage(const PageHost& host, const SnoopedGroupsTable& table)
    : TFeaturePage(host, {600, 500})
{
    TablePageLayout layout(this, MessageArea::StatusBar);
    list_ = layout.AddListView("ListView1");
    QGridLayout* grid = layout.AddDetails();
    int at = 0;
    for (const GroupDetail& detail : table.details) {
        QWidget* field = nullptr;
        if (detail.format) {
            auto* edit = new QLineEdit;
            edit->setReadOnly(true);
            field = edit;
        } else {
            auto* text = new QLabel;
            text->setFrameShape(QFrame::Panel);
            text->setFrameShadow(QFrame::Sunken);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            field = text;
        }
        field->setObjectName(QString::fromLatin1(detail.name));
        grid->addWidget(new QLabel(QString::fromLatin1(detail.label)), at / 2, (at % 2) * 2);
        grid->addWidget(field, at / 2, (at % 2) * 2 + 1);
        details_ << field;
        ++at;
    }
    if (table.ports.size() == 1 && !table.ports.front().tab) {
        auto* box = new QGroupBox;
        box->setObjectName(QStringLiteral("ScrollBox1"));
        box->setMinimumHeight(Scaled(130));
        layout.AddContent(box);
        panels_ << AddPortPanel(box);
    } else {
        QStringList tabs;
        for (const GroupPorts& ports : table.ports) tabs << QString::fromLatin1(ports.tab);
        panels_ = AddPortTabs(layout.AddTabs("PageControl1"), tabs);
    }
    // The port maps are shown, never edited.
    for (TStackingPortUitForm* panel : panels_) panel->setEnabled(false);

    OnClick(layout.AddButton("btnGet", QStringLiteral("Refresh")), [this] { btnGetClick(); });
    OnClick(layout.AddButton("btnClose", QStringLiteral("Close")), [this] { close(); });

    binding_ = AddBinding(table.table, table.kind, table.indexCount);
    layout.SetStatusTarget(binding_);
    new ListPageState(this, list_, [this] { ListView1Click(); });
    binding_->SetListView(list_, false);
    for (int i = 0; i < details_.size(); ++i) {
        const GroupDetail& detail = table.details[static_cast<size_t>(i)];
        if (detail.format)
            binding_->BindEdits(detail.var, QString::fromLatin1(detail.format), {qobject_cast<QLineEdit*>(details_[i])});
        else
            binding_->BindControl(detail.var, details_[i]);
    }
    for (int i = 0; i < panels_.size(); ++i) BindPorts(binding_, table.ports[static_cast<size_t>(i)].var, panels_[i]);
}

void TSnoopedGroupsPage::FirstRead()
{
    binding_->Get();
}

void TSnoopedGroupsPage::ClearEditors()
{
    ClearPanels(panels_);
    for (QWidget* field : details_) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->clear();
        if (auto* text = qobject_cast<QLabel*>(field)) text->clear();
    }
}

void TSnoopedGroupsPage::ListView1Click()
{
    if (list_->SelectedRow() < 0) ClearEditors();
}

void TSnoopedGroupsPage::btnGetClick()
{
    ReadAgain(binding_);
    ClearEditors();
}

TIGMP_SnoopingGroupTableForm::TIGMP_SnoopingGroupTableForm(const PageHost& host)
    : TSnoopedGroupsPage(host, {cat::kIGMPSnoopingGroupTable, VarListKind::Table, 3,
                                {{cat::igmp_group::kVid, "VID", "stVID"},
                                 {cat::igmp_group::kGroup, "Group Address", "stGroupAddress"},
                                 {cat::igmp_group::kSource, "Source Address", "stSourceAddress"},
                                 {cat::igmp_group::kUpTime, "Up Time", "stUpTime"},
                                 {cat::igmp_group::kExpiryTime, "Expiry Time", "stExpiryTime"}},
                                {{cat::igmp_group::kIncludePorts, "Include Ports"},
                                 {cat::igmp_group::kExcludePorts, "Exclude Ports"}}})
{
    setWindowTitle(QStringLiteral("IGMP Snooping Group Table"));
}

TMLD_SnoopingGroupTableForm::TMLD_SnoopingGroupTableForm(const PageHost& host)
    : TSnoopedGroupsPage(host, {cat::kMLDSnoopingGroupTable, VarListKind::Table, 3,
                                {{cat::mld_group::kVid, "VID", "stVID"},
                                 {cat::mld_group::kGroup, "Group Address", "stGroupAddress"},
                                 {cat::mld_group::kSource, "Source Address", "stSourceAddress"}},
                                {{cat::mld_group::kIncludePorts, "Static Ports"},
                                 {cat::mld_group::kExcludePorts, "Dynamic Ports"}}})
{
    setWindowTitle(QStringLiteral("MLD Snooping Group Table"));
}

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(const PageHost& host)
    : TSnoopedGroupsPage(host, {cat::kMLDSnoopingGroupInfoTable, VarListKind::TableU, 2,
                                {{cat::mld_group_info::kVid, "VID", "stVID"},
                                 {cat::mld_group_info::kAddress, "IP Address", "edtIPAddress", "%s{l32}"},
                                 {cat::mld_group_info::kMac, "MAC Address", "edtMAC", "%s"},
                                 {cat::mld_group_info::kReportCount, "Count", "edtCount", "%i"}},
                                {{cat::mld_group_info::kPorts, nullptr}}})
{
    setWindowTitle(QStringLiteral("MLD Snooping Group  Information"));
}
