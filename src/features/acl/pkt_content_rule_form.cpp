/*
 * Builds the packet-content rule page on TAclRulePage: a profile ID and an access ID, for each
 * chunk a shown-only number and a checkable value, then the shared action fields. CheckRule
 * validates in kCheckOrder, where problemOf adds the 8-digit hex test for chunk values and the
 * rate test for RxRate. CheckAllClick ticks the same list, and ResetExtras puts the DSCP rewrite
 * back to disabled.
 */
#include "features/acl/pkt_content_rule_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalogue/pages/acl_ipv6_packet_content.h"
#include "pages/kit/input_checks.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::PacketContentRuleVar;

namespace {

constexpr int kChunkDigits = 8;  // a chunk's 4 octets

// The checks of the fields, in the order they are made.
constexpr int kCheckOrder[] = {Value(0), Value(1), Value(2), Value(3), EnablePriority, Priority, Permit, RxRate, RowStatus};

const char* const kNumberNames[] = {"edtChunk1Value", "edtChunk2Value", "edtChunk3Value", "edtChunk4Value"};
const char* const kValueChecks[] = {"cbxChunk1Offset", "cbxChunk2Offset", "cbxChunk3Offset", "cbxChunk4Offset"};
const char* const kValueNames[] = {"edtChunk1Offset", "edtChunk2Offset", "edtChunk3Offset", "edtChunk4Offset"};

// Accepts a position from Value(0) to the last chunk's value that lies an even number of places
// past Value(0): Value(0)+2 passes, Value(0)+1 does not.
bool IsChunk(int object)
{
    return object >= Value(0) && object <= Value(kChunks - 1) && (object - Value(0)) % 2 == 0;
}

}  // namespace

TPktContentRuleForm::TPktContentRuleForm(const PageHost& host)
    : TAclRulePage(host, {760, 660}, kPacketContentRuleTable,
                   {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .enablePriority = EnablePriority,
                    .priority = Priority, .enableReplaceDscp = EnableReplaceDscp, .replaceDscp = ReplaceDscp,
                    .duplicateMessage = QStringLiteral(
                        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."),
                    .portColumns = 12, .checkAllName = "CheckButton", .clearChecksName = "UncheckButton"})
{
    AddIdEdit(ProfileId, QStringLiteral("Profile ID"), "edtProfile", QStringLiteral("%i{n1x6}"));
    AddIdEdit(AccessId, QStringLiteral("Access ID"), "edtAccess", QStringLiteral("%i{n1x128}"));
    for (int k = 0; k < kChunks; ++k) {
        ShowOnly(AddEdit(Number(k), QStringLiteral("Offset Chunk%1").arg(k + 1), kNumberNames[k], QStringLiteral("%i")));
        // Each value has a check box of its own from kValueChecks, which CheckRule and
        // CheckAllClick work with.
        AddEditField(Value(k), QStringLiteral("Chunk%1 Value").arg(k + 1), kValueChecks[k], kValueNames[k],
                     QStringLiteral("%s{l8}"));
    }
    AddActionFields({.rxRate = RxRate, .priorityFormat = QStringLiteral("%i{n0x7l1}")});
}

bool TPktContentRuleForm::CheckRule()
{
    if (!RefuseEmptyIds(QStringLiteral("IP Rule ID must be set."), QStringLiteral("IP Rule Access ID must be set.")))
        return false;
    // An empty string means no problem; a chunk value must be exactly 8 hex digits, RxRate goes to
    // RxRateProblem, and any other field only needs text.
    const auto problemOf = [](int object, const QString& text) -> QString {
        if (IsChunk(object) && !CheckedHex(text, kChunkDigits)) return QStringLiteral("Invalid Offset");
        return object == RxRate ? RxRateProblem(text) : QString();
    };
    // The three tests run in this order and && stops at the first refusal: checked fields, then
    // the DSCP pair, then at least one port.
    return RefuseCheckedFields(kCheckOrder, QStringLiteral("Some checked field is empty"), problemOf) &&
           RefuseEmptyChecked({EnableReplaceDscp, ReplaceDscp}, QStringLiteral("Some check field is empty")) &&
           RefuseWithoutPort();
}

// The priority box only while a priority may be set.
void TPktContentRuleForm::CheckAllClick()
{
    for (int object : kCheckOrder)
        if (object != Priority || CheckOf(Priority)->isEnabled()) CheckOf(object)->setChecked(true);
    // The DSCP pair is not in kCheckOrder, so it is handled here after the loop.
    CheckReplaceDscpPair();
}

void TPktContentRuleForm::ResetExtras()
{
    SelectItem(ComboOf(EnableReplaceDscp), QStringLiteral("disabled"));
}
