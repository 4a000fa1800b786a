#include "features/multicast/igmp_multicast_vlan_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/multicast.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/table_page_layout.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "platform/message_box.h"

using namespace ksw::catalogue::multicast_vlan;

namespace {

const QStringList kPortTypes = {QStringLiteral("Source Ports"), QStringLiteral("Member Ports"),
                                QStringLiteral("Tag Member Ports")};
constexpr int kPortLists[] = {kSourcePorts, kMemberPorts, kTagMemberPorts};
const QString kCreateAndGo = QStringLiteral("createAndGo");
const QString kDestroy = QStringLiteral("destroy");
const QString kIpv4 = QStringLiteral("ipv4");
constexpr int kLargestProfileId = 255;

// "1,3,200": numbers 0 to 255 separated by single commas.
bool IsProfileIdList(const QString& text)
{
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items)
        if (item.startsWith(QLatin1Char('-')) || !CheckedNumberIn(item, 0, kLargestProfileId)) return false;
    return true;
}

QLineEdit* AddField(QGridLayout* grid, int row, int column, const QString& label, const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

QComboBox* AddCombo(QGridLayout* grid, int row, int column, const QString& label, const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(combo, row, column + 1);
    return combo;
}

}  // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(const PageHost& host) : TFeaturePage(host, {680, 560})
{
    setWindowTitle(QStringLiteral("IGMP Multicast VLAN Table"));
    TablePageLayout layout(this, MessageArea::Memo);
    list_ = layout.AddListView("LV_IGMPMulticastVlanEntry");

    QGridLayout* grid = layout.AddDetails();
    vlanIdEdit_ = AddField(grid, 0, 0, QStringLiteral("Multicast VLAN ID(2-4094)"), "VlanIDEdit");
    vlanNameEdit_ = AddField(grid, 0, 2, QStringLiteral("Multicast VLAN Name"), "VlanNameEdit");
    stateBox_ = AddCombo(grid, 1, 0, QStringLiteral("Multicast VLAN State"), "CBoxState");
    replaceIpEdit_ = AddField(grid, 1, 2, QStringLiteral("Replace Source IP"), "RepalceIPEdit");
    statusBox_ = AddCombo(grid, 2, 0, QStringLiteral("Row Status"), "CBoxStatus");
    typeBox_ = AddCombo(grid, 2, 2, QStringLiteral("Replace Source Address Type"), "CBoxType");
    profileIdListEdit_ = AddField(grid, 3, 0, QStringLiteral("Profile ID Lsit"), "ProfileIDListEdit");
    portTypeBox_ = AddCombo(grid, 3, 2, QStringLiteral("Ports Type"), "ComboPortType");
    portTypeBox_->addItems(kPortTypes);
    portTypeBox_->setCurrentIndex(-1);
    // Present on the form, bound to nothing.
    replacePriorityBox_ = new QComboBox(this);
    replacePriorityBox_->setObjectName(QStringLiteral("CBoxRaplacePriority"));
    replacePriorityBox_->hide();
    auto* note = new QLabel(QStringLiteral("It only need input VID and VLAN name when creating a new entry. "
                                           "Note:The max supported entry number is 5."));
    note->setWordWrap(true);
    layout.AddContent(note);

    portTabs_ = layout.AddTabs("PageControl1");
    panels_ = AddPortTabs(portTabs_, kPortTypes);

    OnClick(layout.AddButton("btnGet", QStringLiteral("Refresh")), [this] { btnGetClick(); });
    btnSet_ = layout.AddButton("btnSet", QStringLiteral("Set"));
    OnClick(btnSet_, [this] { btnSetClick(); });
    btnAdd_ = layout.AddButton("btnAdd", QStringLiteral("Add"));
    OnClick(btnAdd_, [this] { btnAddClick(); });
    btnDelete_ = layout.AddButton("btnDelete", QStringLiteral("Delete"));
    OnClick(btnDelete_, [this] { btnDeleteClick(); });
    OnClick(layout.AddButton("btnClose", QStringLiteral("Close")), [this] { close(); });

    table_ = AddBinding(ksw::catalogue::kIGMPMulticastVlanTable, VarListKind::TableU, 1);
    layout.SetStatusTarget(table_);
    complete_.Track(table_);
    // The page decides which editors are enabled; the row's values fill them.
    new ListPageState(this, list_, [this] { LV_IGMPMulticastVlanEntryClick(); });
    table_->SetListView(list_, false);
    table_->BindEdits(kId, QStringLiteral("%i{n2x4094l4}"), {vlanIdEdit_});
    table_->BindEdits(kName, QStringLiteral("%s{l32}"), {vlanNameEdit_});
    for (int i = 0; i < 3; ++i) BindPorts(table_, kPortLists[i], panels_[i]);
    table_->BindComboBox(kState, stateBox_);
    table_->BindComboBox(kReplaceType, typeBox_);
    table_->BindEdits(kReplaceAddress, QStringLiteral("%s"), {replaceIpEdit_});
    // A text: "1,3" is two profiles, which an integer field would turn into 13.
    table_->BindEdits(kProfileIdList, QStringLiteral("%n,{n0x255}"), {profileIdListEdit_});
    table_->BindComboBox(kRowStatus, statusBox_);

    connect(portTypeBox_, &QComboBox::currentIndexChanged, this, Guarded([this](int) { ComboPortTypeChange(); }));
    connect(portTabs_, &QTabWidget::currentChanged, this, Guarded([this](int) { ApplyPortType(); }));
    ShowRowButtons(false);
    statusBox_->setCurrentText(kCreateAndGo);
}

void TIGMPMulticastVlanForm::FirstRead()
{
    complete_.StartRead(table_);
}

bool TIGMPMulticastVlanForm::CanClose()
{
    if (complete_.Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}

std::optional<int> TIGMPMulticastVlanForm::ChosenPortList() const
{
    const qsizetype type = kPortTypes.indexOf(portTypeBox_->currentText());
    if (type < 0) return std::nullopt;
    return kPortLists[type];
}

void TIGMPMulticastVlanForm::ApplyPortType()
{
    const std::optional<int> chosen = ChosenPortList();
    if (!chosen) return;
    for (int i = 0; i < 3; ++i) {
        if (kPortLists[i] == *chosen) panels_[i]->EnableAll();
        else panels_[i]->DisableAll();
    }
}

std::vector<int> TIGMPMulticastVlanForm::PortListsNotChosen() const
{
    const std::optional<int> chosen = ChosenPortList();
    std::vector<int> others;
    if (!chosen) return others;
    for (int list : kPortLists)
        if (list != *chosen) others.push_back(list);
    return others;
}

void TIGMPMulticastVlanForm::ComboPortTypeChange()
{
    const qsizetype type = kPortTypes.indexOf(portTypeBox_->currentText());
    if (type >= 0) portTabs_->setCurrentIndex(static_cast<int>(type));
    ApplyPortType();
}

void TIGMPMulticastVlanForm::ShowRowButtons(bool rowSelected)
{
    btnSet_->setEnabled(rowSelected);
    btnDelete_->setEnabled(rowSelected);
    btnAdd_->setEnabled(!rowSelected);
}

void TIGMPMulticastVlanForm::ClearEditors()
{
    ClearPanels(panels_);
    vlanIdEdit_->setEnabled(true);
    for (QLineEdit* edit : {vlanIdEdit_, vlanNameEdit_, replaceIpEdit_, profileIdListEdit_}) edit->clear();
    for (QComboBox* combo : {typeBox_, replacePriorityBox_, stateBox_}) combo->setCurrentIndex(-1);
    statusBox_->setCurrentText(kCreateAndGo);
}

void TIGMPMulticastVlanForm::LV_IGMPMulticastVlanEntryClick()
{
    const bool rowSelected = list_->SelectedRow() >= 0;
    if (!rowSelected) ClearEditors();
    vlanIdEdit_->setEnabled(!rowSelected);
    ShowRowButtons(rowSelected);
}

bool TIGMPMulticastVlanForm::ReplaceAddressAndProfilesValid()
{
    const QString address = replaceIpEdit_->text();
    if (!address.isEmpty() && typeBox_->currentText() == kIpv4 && !CheckedIpv4(address)) {
        ShowMessage(this, QStringLiteral("Please input a valid IP"));
        ShowMessage(this, QStringLiteral("IP Address in not valid."));
        replaceIpEdit_->setFocus();
        return false;
    }
    const QString profiles = profileIdListEdit_->text();
    if (!profiles.isEmpty() && !IsProfileIdList(profiles)) {
        ShowMessage(this, QStringLiteral("Profile ID List must be numbers from 0 to 255 separated by commas."));
        profileIdListEdit_->setFocus();
        return false;
    }
    return true;
}

void TIGMPMulticastVlanForm::btnGetClick()
{
    if (!complete_.Complete() || table_->Busy()) return;
    complete_.StartRead(table_);
    ClearEditors();
    ShowRowButtons(false);
}

void TIGMPMulticastVlanForm::btnAddClick()
{
    if (!complete_.ReadyToWrite(this, {table_})) return;
    if (!CheckFocusedField({table_})) return;
    if (vlanIdEdit_->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Multicast VLAN ID need to input."));
        vlanIdEdit_->setFocus();
        return;
    }
    if (!ReplaceAddressAndProfilesValid()) return;
    if (statusBox_->currentText() != kCreateAndGo) {
        ShowMessage(this, QStringLiteral("Row Status must be createAndGo."));
        statusBox_->setFocus();
        return;
    }
    // A new row gets its VID, name and profiles; its ports and settings come with a later Set.
    std::vector<int> excluded = {kSourcePorts, kMemberPorts, kTagMemberPorts, kState, kReplaceType, kReplaceAddress};
    if (vlanNameEdit_->text().isEmpty()) excluded.push_back(kName);
    if (profileIdListEdit_->text().isEmpty()) excluded.push_back(kProfileIdList);
    WriteAndReread(table_, excluded);
    ClearEditors();
    ShowRowButtons(false);
}

void TIGMPMulticastVlanForm::btnSetClick()
{
    if (list_->SelectedRow() < 0) {
        ClearEditors();
        return;
    }
    if (!complete_.ReadyToWrite(this, {table_})) return;
    if (!CheckFocusedField({table_})) return;
    vlanIdEdit_->setEnabled(false);
    if (!ReplaceAddressAndProfilesValid()) return;
    std::vector<int> excluded = PortListsNotChosen();
    if (vlanNameEdit_->text().isEmpty()) excluded.push_back(kName);
    if (replaceIpEdit_->text().isEmpty()) excluded.push_back(kReplaceAddress);
    if (profileIdListEdit_->text().isEmpty()) excluded.push_back(kProfileIdList);
    ApplyPortType();
    WriteAndReread(table_, excluded);
    ClearEditors();
    ShowRowButtons(false);
}

void TIGMPMulticastVlanForm::btnDeleteClick()
{
    if (list_->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {table_})) return;
    statusBox_->setCurrentText(kDestroy);
    WriteAndReread(table_, {kName, kSourcePorts, kMemberPorts, kTagMemberPorts, kState, kReplaceType, kReplaceAddress,
                            kProfileIdList});
    ClearEditors();
    ShowRowButtons(false);
}
