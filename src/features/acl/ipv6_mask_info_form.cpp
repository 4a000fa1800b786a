#include "features/acl/ipv6_mask_info_form.h"

#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl_ipv6_packet_content.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::Ipv6MaskVar;

namespace {

constexpr int kMaskDigits = 32;

bool IsOneOf(const QString& text, const char* first, const char* second)
{
    return text == QLatin1String(first) || text == QLatin1String(second);
}

}  // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(const PageHost& host)
    : TAclMaskPage(host, {600, 480}, kIpv6MaskTable, {"GetButton", "AddButton", "DeleteButton"})
{
    edtMaskID = AddEdit(Id, QStringLiteral("IPv6 Mask ID"), "edtMaskID", QStringLiteral("%i{n1x200}"));
    QComboBox* maskClass = AddCombo(MaskClass, QStringLiteral("Mask Class"), "cbxMaskClass");
    QComboBox* flowLabel = AddCombo(MaskFlowLabel, QStringLiteral("Mask Flow Label"), "cbxMaskFlowlabel");
    cbxMaskState = AddCombo(AddressMaskState, QStringLiteral("Address Mask State"), "cbxMaskState");
    edtSrcMask = AddEdit(SourceMask, QStringLiteral("Source Mask"), "edtSrcMask", QStringLiteral("%s{l32}"));
    edtDstMask = AddEdit(DestinationMask, QStringLiteral("Destination Mask"), "edtDstMask", QStringLiteral("%s{l32}"));
    QComboBox* status = AddCombo(RowStatus, QStringLiteral("RowStatus"), "cbxStatus");
    QComboBox* owner = AddCombo(Owner, QStringLiteral("Owner"), "cbxOwner");
    ShowOnly(owner);
    ShowOnly(AddEdit(UnusedRules, QStringLiteral("Unused Rule Entries"), "EntiesEdit", QStringLiteral("%i")));
    SetRoles({.id = edtMaskID, .rowStatus = status, .rowStatusObject = RowStatus});

    SelectItem(maskClass, QStringLiteral("disable"));
    SelectItem(flowLabel, QStringLiteral("disable"));
    SelectItem(cbxMaskState, QStringLiteral("other"));
    SelectItem(status, QStringLiteral("createAndGo"));
    SelectItem(owner, QStringLiteral("acl"));
    EnterReady();
}

bool TIPv6MaskInfoForm::CheckMask(QLineEdit* edit)
{
    return edit->text().isEmpty() || CheckedHex(edit->text(), kMaskDigits) ||
           Refuse(edit, QStringLiteral("Invalid Ipv6 Address value"));
}

bool TIPv6MaskInfoForm::CheckAdd()
{
    if (!RefuseEmptyId(QStringLiteral("IPv6 Mask ID must be set.")) ||
        !RefuseDuplicateId(QStringLiteral("There is already a record with the same IPv6 Mask ID. Please modify it.")) ||
        !RefuseUnlessCreateAndGo(QStringLiteral("Row Status must be createAndGo.")))
        return false;
    const QString state = TextOf(cbxMaskState);
    if (IsOneOf(state, "src-ipv6-addr", "dst-src-ipv6-addr") && !CheckMask(edtSrcMask)) return false;
    return !IsOneOf(state, "dst-ipv6-addr", "dst-src-ipv6-addr") || CheckMask(edtDstMask);
}

// A mask the state uses but the user left empty stays out, as on the other mask pages: an empty
// value is no address mask.
std::set<int> TIPv6MaskInfoForm::AddExclusions() const
{
    std::set<int> excluded;
    const QString state = TextOf(cbxMaskState);
    if (state == QLatin1String("other")) excluded.insert({AddressMaskState, SourceMask, DestinationMask});
    else if (state == QLatin1String("dst-ipv6-addr")) excluded.insert(SourceMask);
    else if (state == QLatin1String("src-ipv6-addr")) excluded.insert(DestinationMask);
    if (edtSrcMask->text().isEmpty()) excluded.insert(SourceMask);
    if (edtDstMask->text().isEmpty()) excluded.insert(DestinationMask);
    return excluded;
}
