#include "features/acl/ethernet_mask_information_form.h"

#include <QComboBox>
#include <QLineEdit>

#include "binding/request2edits.h"
#include "catalogue/pages/acl.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;

TEthernetMaskInformationForm::TEthernetMaskInformationForm(const PageHost& host)
    : TAclMaskPage(host, {640, 520}, kEthernetMaskTable, {"BT_Get", "AddBtn", "BT_Delete"})
{
    using namespace EthernetMaskVar;
    IDEdit = AddEdit(Id, QStringLiteral("Ethernet Mask ID"), "IDEdit", QStringLiteral("%i{n1x200}"));
    UseVLanComBo = AddCombo(UseVlan, QStringLiteral("Use VLAN"), "UseVLanComBo");
    MacMaskStateComBo = AddCombo(MacMaskState, QStringLiteral("MAC Address Mask State"), "MacMaskStateComBo");
    MacAddMaskSourceEdit =
        AddEdit(SourceMac, QStringLiteral("MAC Address Mask Source"), "MacAddMaskSourceEdit", QStringLiteral("%s"));
    MacMaskDstEdit =
        AddEdit(DestinationMac, QStringLiteral("MAC Address Mask Destination"), "MacMaskDstEdit", QStringLiteral("%s"));
    Use8021pComBo = AddCombo(Use8021p, QStringLiteral("Use 8021p"), "Use8021pComBo");
    UseEthTypeCombo = AddCombo(UseEthernetType, QStringLiteral("Use Ethernet Type"), "UseEthTypeCombo");
    RowStatusComBo = AddCombo(RowStatus, QStringLiteral("Row Status"), "RowStatusComBo");
    ShowOnly(AddCombo(Owner, QStringLiteral("Owner"), "cbxOwner"));
    ShowOnly(AddEdit(UnusedRules, QStringLiteral("Unused Rule Entries"), "EntiesEdit", QStringLiteral("%i")));
    SetRoles({.id = IDEdit, .rowStatus = RowStatusComBo, .rowStatusObject = RowStatus});

    SelectItem(UseVLanComBo, QStringLiteral("enabled"));
    SelectItem(Use8021pComBo, QStringLiteral("disabled"));
    SelectItem(MacMaskStateComBo, QStringLiteral("other"));
    SelectItem(UseEthTypeCombo, QStringLiteral("disabled"));
    SelectItem(RowStatusComBo, QStringLiteral("createAndGo"));
    EnterReady();
}

bool TEthernetMaskInformationForm::CheckMacMask(QLineEdit* edit)
{
    return edit->text().isEmpty() || CheckedMacIndex(edit->text()) ||
           Refuse(edit, QStringLiteral("Invalid MAC Address"));
}

bool TEthernetMaskInformationForm::CheckAdd()
{
    if (!RefuseDuplicateId(QStringLiteral("There is already a record with the same Ethernet Mask ID. Please modified it.")))
        return false;
    if (!RefuseUnlessCreateAndGo(QStringLiteral("Row Status must be createAndGo."))) return false;
    if (!RefuseEmptyId(QStringLiteral("Mask ID must be set"))) return false;
    if (Binding()->Busy()) return Refuse(nullptr, QStringLiteral("Get data not complet"));
    const QString state = TextOf(MacMaskStateComBo);
    if (state == QLatin1String("dst-mac-addr")) return CheckMacMask(MacMaskDstEdit);
    if (state == QLatin1String("src-mac-addr")) return CheckMacMask(MacAddMaskSourceEdit);
    if (state == QLatin1String("dst-src-mac-addr"))
        return CheckMacMask(MacMaskDstEdit) && CheckMacMask(MacAddMaskSourceEdit);
    return true;
}

std::set<int> TEthernetMaskInformationForm::AddExclusions() const
{
    using namespace EthernetMaskVar;
    std::set<int> excluded;
    if (UseVLanComBo->currentIndex() < 0) excluded.insert(UseVlan);
    if (Use8021pComBo->currentIndex() < 0) excluded.insert(Use8021p);
    const QString state = TextOf(MacMaskStateComBo);
    if (MacMaskStateComBo->currentIndex() < 0) excluded.insert({MacMaskState, SourceMac, DestinationMac});
    else if (state == QLatin1String("other")) excluded.insert({SourceMac, DestinationMac});
    else if (state == QLatin1String("dst-mac-addr")) excluded.insert(SourceMac);
    else if (state == QLatin1String("src-mac-addr")) excluded.insert(DestinationMac);
    if (MacMaskDstEdit->text().isEmpty()) excluded.insert(DestinationMac);
    if (MacAddMaskSourceEdit->text().isEmpty()) excluded.insert(SourceMac);
    if (UseEthTypeCombo->currentIndex() < 0) excluded.insert(UseEthernetType);
    return excluded;
}
