/*
 * Builds the packet-content mask page on TAclMaskPage: a profile ID, four chunks each made of a
 * state box, a number and a mask, a row status, and an owner and unused-entry count that are only
 * shown. chunks_ keeps each chunk's three widgets in chunk order. CheckAdd walks them through
 * CheckChunk before an add, and AddExclusions reads the same states to leave the number and mask
 * of every disabled chunk out of the write.
 */
#include "features/acl/pkt_content_mask_form.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>

#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::PacketContentMaskVar;

namespace {

constexpr int kMaskDigits = 8;  // the 4 octets of a chunk

const char* const kStateNames[] = {"cbxChunk1State", "cbxChunk2State", "cbxChunk3State", "cbxChunk4State"};
const char* const kNumberNames[] = {"edtChunk1Value", "edtChunk2Value", "edtChunk3Value", "edtChunk4Value"};
const char* const kMaskNames[] = {"edtChunk1Offset", "edtChunk2Offset", "edtChunk3Offset", "edtChunk4Offset"};

}  // namespace

// Any item other than "enabled", "disabled" included, counts as off.
bool TPktContentMaskForm::Chunk::Enabled() const
{
    return TextOf(state) == QLatin1String("enabled");
}

TPktContentMaskForm::TPktContentMaskForm(const PageHost& host)
    : TAclMaskPage(host, {620, 520}, kPacketContentMaskTable, {"GetButton", "AddButton", "DeleteButton"})
{
    QLineEdit* id = AddEdit(Id, QStringLiteral("Profile ID"), "edtProfileID", QStringLiteral("%i{n1x6}"));
    for (int k = 0; k < kChunks; ++k) {
        const QString chunk = QStringLiteral("Chunk%1").arg(k + 1);
        // Chunk k is bound to the objects State(k), Number(k) and Mask(k); its widget names and
        // labels use the same k.
        chunks_[static_cast<size_t>(k)] = {
            AddCombo(State(k), chunk + QStringLiteral(" State"), kStateNames[k]),
            AddEdit(Number(k), QStringLiteral("Offset ") + chunk, kNumberNames[k], QStringLiteral("%i{n0x31l2}")),
            AddEdit(Mask(k), chunk + QStringLiteral(" Value"), kMaskNames[k], QStringLiteral("%s{l8}")),
        };
    }
    QComboBox* status = AddCombo(RowStatus, QStringLiteral("Row Status"), "cbxStatus");
    QComboBox* owner = AddCombo(Owner, QStringLiteral("Owner"), "cbxOwner");
    ShowOnly(owner);
    ShowOnly(AddEdit(UnusedRules, QStringLiteral("Unused Rule Entries"), "EntiesEdit", QStringLiteral("%i")));
    SetRoles({.id = id, .rowStatus = status, .rowStatusObject = RowStatus});

    // A fresh page starts with every chunk disabled, so CheckAdd refuses until at least one is
    // switched on.
    for (const Chunk& chunk : chunks_) SelectItem(chunk.state, QStringLiteral("disabled"));
    SelectItem(owner, QStringLiteral("acl"));
    SelectItem(status, QStringLiteral("createAndGo"));
    EnterReady();
}

// An enabled chunk needs its number and a mask of exactly 8 hexadecimal digits: a shorter one
// would be sent short.
bool TPktContentMaskForm::CheckChunk(int k)
{
    const Chunk& chunk = chunks_[static_cast<size_t>(k)];
    if (!chunk.Enabled()) return true;
    const QString name = QStringLiteral("Chunk%1").arg(k + 1);
    // The messages call the number "Value" and the mask "Offset", as the widget object names do,
    // not as the labels do.
    if (chunk.number->text().isEmpty())
        return Refuse(chunk.number, QStringLiteral("Please specify %1 Value!").arg(name));
    if (chunk.mask->text().isEmpty()) return Refuse(chunk.mask, QStringLiteral("Please specify %1 Offset!").arg(name));
    // The mask must pass CheckedHex with 8 digits; otherwise the refusal points at the mask field.
    return CheckedHex(chunk.mask->text(), kMaskDigits) ||
           Refuse(chunk.mask, QStringLiteral("%1 Offset error!").arg(name));
}

bool TPktContentMaskForm::CheckAdd()
{
    if (!RefuseEmptyId(QStringLiteral("Profile ID must be set."))) return false;
    for (int k = 0; k < kChunks; ++k)
        if (!CheckChunk(k)) return false;
    // Reached only when every enabled chunk passed; with all four disabled, each CheckChunk passes
    // and this catches the profile that compares nothing.
    if (std::none_of(chunks_.begin(), chunks_.end(), [](const Chunk& chunk) { return chunk.Enabled(); }))
        return Refuse(nullptr, QStringLiteral("Please specify at least one Chunk!"));
    return RefuseUnlessCreateAndGo(QStringLiteral("Row Status must be createAndGo."));
}

// A chunk not in use sends its state alone.
std::set<int> TPktContentMaskForm::AddExclusions() const
{
    // Example: chunks 2 and 4 enabled, 1 and 3 disabled, gives {Number(0), Mask(0), Number(2),
    // Mask(2)}.
    std::set<int> excluded;
    for (int k = 0; k < kChunks; ++k)
        if (!chunks_[static_cast<size_t>(k)].Enabled()) excluded.insert({Number(k), Mask(k)});
    return excluded;
}
