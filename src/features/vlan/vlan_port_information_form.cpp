#include "features/vlan/vlan_port_information_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/vlan/page_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {
const char* const kRefreshNotComplete = "Refresh Not Complete";
}

TVLanPortInfomationForm::TVLanPortInfomationForm(const PageHost& host) : TFeaturePage(host, {600, 460})
{
    setWindowTitle(QStringLiteral("VLAN Port Information Form"));
    list_ = Named(new QxListView(this), "LV_dot1qPortVlanEntry");
    pvid_ = Named(new QLineEdit(this), "PortVLanID");
    auto* frameTypes = Named(new QComboBox(this), "AcceptableFrameTypes");
    auto* ingress = Named(new QComboBox(this), "IngressFiltering");
    auto* gvrp = Named(new QComboBox(this), "GvrpStatus");
    combos_ = {frameTypes, ingress, gvrp};

    auto* editors = new QGridLayout;
    const QList<QPair<const char*, QWidget*>> rows = {
        {"Port VLAN ID", pvid_}, {"Acceptable Frame Types", frameTypes}, {"Ingress Filtering", ingress}, {"GVRP Status", gvrp}};
    for (int row = 0; row < rows.size(); ++row) {
        editors->addWidget(new QLabel(QLatin1String(rows[row].first), this), row, 0);
        editors->addWidget(rows[row].second, row, 1);
    }
    QPushButton* refresh = NamedButton(this, "RefreshBtn", "Refresh");
    QPushButton* set = NamedButton(this, "SetBtn", "Set");
    QPushButton* close = NamedButton(this, "btnClose", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, set, close}, list_, "ST_Count");
    frame.content->addWidget(list_, 1);
    frame.content->addLayout(editors);

    table_ = AddBinding(kPortVlanTable.data(), VarListKind::Table, 1);
    table_->SetListView(list_);  // the editors open for a selected port
    table_->BindEdits(kPortVlanPvid, QStringLiteral("%i{}"), {pvid_});
    table_->BindComboBox(kPortVlanAcceptableFrameTypes, frameTypes);
    table_->BindComboBox(kPortVlanIngressFiltering, ingress);
    table_->BindComboBox(kPortVlanGvrpStatus, gvrp);
    table_->SetStatusTarget(frame.memo);
    // A read leaves no port selected: the editors show none.
    table_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { ClearEditors(); };

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshBtnClick(); }));
    connect(set, &QPushButton::clicked, this, Guarded([this] { SetBtnClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TVLanPortInfomationForm::FirstRead()
{
    table_->Get();
}

bool TVLanPortInfomationForm::RefusedWhileBusy()
{
    if (!table_->Busy()) return false;
    ShowMessage(this, QLatin1String(kRefreshNotComplete));
    return true;
}

void TVLanPortInfomationForm::RefreshBtnClick()
{
    if (RefusedWhileBusy()) return;
    table_->Request().Enabled = true;
    GuardedStatus(table_, [this] { table_->Get(); });
}

void TVLanPortInfomationForm::SetBtnClick()
{
    const int row = list_->SelectedRow();
    if (row < 0) return;
    if (RefusedWhileBusy()) return;
    if (!CheckFocusedField({table_})) return;
    const QString port = list_->Cell(row, 0);
    table_->Request().Enabled = true;
    // The read follows the write (and a refusal too, so that the editors show what the switch
    // kept); the port is selected again in its rows, not in the ones it replaced.
    RunWriteSequence({.steps = {{table_, {}}}, .reread = table_, .nothingChosen = {}});
    SelectPort(port);
}

void TVLanPortInfomationForm::ClearEditors()
{
    pvid_->clear();
    for (QComboBox* combo : combos_) combo->setCurrentIndex(-1);
}

void TVLanPortInfomationForm::SelectPort(const QString& port)
{
    for (int row = 0; row < list_->RowCount(); ++row)
        if (list_->Cell(row, 0) == port) {
            list_->SelectRow(row);
            return;
        }
}
