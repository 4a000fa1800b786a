// The IPv6 and packet-content access profiles and their rules (1.3.6.1.4.1.58126.12.9.2.4, .2.8,
// .3.4 and .3.7), beside the Ethernet and IP ones of mib_acl.cpp: IPv6 masks and addresses of 16
// octets, flow labels of 4, packet-content chunk masks and values of 4 with chunk numbers 0 to
// 31, packet-content profiles 1 to 6 with access IDs 1 to 128. A packet-content rule shows its
// profile's chunk numbers. The switch starts with IPv6 profile 3 and packet-content profile 4,
// each with a rule.

#include "acl_values.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

// This is the value of column 4 of IPv6 profile 3 below.
constexpr int64_t kSourceAddresses = 3;  // the IPv6 mask state src-ipv6-addr

// The packet-content profile's chunk columns: state, number and mask of chunk k (0 to 3).
constexpr uint32_t chunkState(uint32_t k) { return 2 + 3 * k; }
// Chunk k takes three adjacent columns. For example, k = 3 gives columns 11, 12 and 13, so the
// four chunks fill columns 2 to 13, below Owner (15) and Unused Rule Entries (16).
constexpr uint32_t chunkNumber(uint32_t k) { return 3 + 3 * k; }
constexpr uint32_t chunkMask(uint32_t k) { return 4 + 3 * k; }
// The rule's: the profile's chunk number and the octets to match.
constexpr uint32_t ruleChunkNumber(uint32_t k) { return 3 + 2 * k; }
// A rule's chunk k takes two columns. For example, k = 3 gives 9 and 10, so the chunks fill
// columns 3 to 10, below Enable Priority (11).
constexpr uint32_t ruleChunkValue(uint32_t k) { return 4 + 2 * k; }
constexpr uint32_t kChunks = 4;
// The name arrays are indexed by k in step with the column functions above. The rule's
// chunk-number columns reuse kChunkNumbers.
constexpr const char* kChunkStates[kChunks] = {"Chunk1 State", "Chunk2 State", "Chunk3 State", "Chunk4 State"};
constexpr const char* kChunkNumbers[kChunks] = {"Chunk1 Value", "Chunk2 Value", "Chunk3 Value", "Chunk4 Value"};
constexpr const char* kChunkMasks[kChunks] = {"Chunk1 Offset", "Chunk2 Offset", "Chunk3 Offset", "Chunk4 Offset"};
constexpr const char* kRuleChunks[kChunks] = {"Chunk1", "Chunk2", "Chunk3", "Chunk4"};

}  // namespace

void declareAclIpv6AndPacketContent(SwitchSim& sim)
{
    using namespace acl;
    ObjectStore& store = sim.store();
    const Family& ipv6 = kFamilies[kIpv6Family];
    const Family& content = kFamilies[kPacketContentFamily];
    // Masks and addresses must be exactly 16 octets.
    const Syntax address = syntax::octets({16, 16});
    const Syntax ports = syntax::portList(4, sim.model().ports);
    const Syntax permit = syntax::enumeration({1, 2, 3});
    const Syntax owner = syntax::enumeration({1, 2, 3, 4, 5, 6, 7});
    const Value disabled = Value::Integer(kDisabled);

    TableDef& ipv6Masks = store.declare(TableDecl{
        ipv6.profileEntry, "IPv6 Profile", profileIndex(ipv6),
        {
            {1, "Profile ID", profileId(ipv6), Access::NotAccessible},
            {2, "Mask Class", onOff(), Access::ReadCreate, disabled},
            {3, "Flow Label", onOff(), Access::ReadCreate, disabled},
            {4, "IP Address Mask State", maskStates(), Access::ReadCreate, Value::Integer(kOther)},
            {5, "IPv6 Mask Source IPv6 Mask", address, Access::ReadCreate},
            {6, "IPv6 Mask Destination IPv6 Mask", address, Access::ReadCreate},
            {ipv6.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {8, "Owner", owner, Access::ReadOnly, Value::Integer(kOwnerAcl)},
            {9, "Unused Rule Entries", syntax::integer(), Access::ReadOnly, {}, unusedRuleEntries(&sim, ipv6)},
        }});

    TableDef& ipv6Rules = store.declare(TableDecl{
        ipv6.ruleEntry, "IPv6 Rule", ruleIndex(ipv6),
        {
            {1, "Profile ID", profileId(ipv6), Access::NotAccessible},
            {2, "Access ID", accessId(ipv6), Access::NotAccessible},
            {3, "Class", syntax::integer({0, 255}), Access::ReadCreate},
            {4, "Flow Label", syntax::octets({4, 4}), Access::ReadCreate},
            {5, "Source IPv6 Address", address, Access::ReadCreate},
            {6, "Destination IPv6 Address", address, Access::ReadCreate},
            {7, "Enable Priority", onOff(), Access::ReadCreate, disabled},
            {8, "Rule Priority", rowPriority(), Access::ReadCreate},
            {10, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {11, "Port", ports, Access::ReadCreate},
            {ipv6.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {14, "RX Rate", rxRate(), Access::ReadCreate},
            {15, "Enable Replace DSCP", onOff(), Access::ReadCreate, disabled},
            {16, "Replace DSCP", dscp(), Access::ReadCreate},
        }});

    // Both column lists start with their index columns. The chunk columns are appended in the
    // loop, and the rest after it.
    std::vector<ColumnDecl> contentMaskColumns = {{1, "Profile ID", profileId(content), Access::NotAccessible}};
    std::vector<ColumnDecl> contentRuleColumns = {{1, "Profile ID", profileId(content), Access::NotAccessible},
                                                  {2, "Access ID", accessId(content), Access::NotAccessible}};
    for (uint32_t k = 0; k < kChunks; ++k) {
        contentMaskColumns.push_back({chunkState(k), kChunkStates[k], onOff(), Access::ReadCreate, disabled});
        contentMaskColumns.push_back({chunkNumber(k), kChunkNumbers[k], syntax::integer({0, 31}), Access::ReadCreate});
        contentMaskColumns.push_back({chunkMask(k), kChunkMasks[k], syntax::octets({4, 4}), Access::ReadCreate});
        // A rule's chunk number is read-only and comes from fromProfile reading the profile's
        // chunkNumber(k) column. It therefore always shows the profile's setting and is never
        // stored in the rule row.
        contentRuleColumns.push_back({ruleChunkNumber(k), kChunkNumbers[k], syntax::integer({0, 31}), Access::ReadOnly,
                                      {}, fromProfile(&sim, content, chunkNumber(k))});
        contentRuleColumns.push_back({ruleChunkValue(k), kRuleChunks[k], syntax::octets({4, 4}), Access::ReadCreate});
    }
    contentMaskColumns.insert(contentMaskColumns.end(),
                              {{content.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
                               {15, "Owner", owner, Access::ReadOnly, Value::Integer(kOwnerAcl)},
                               {16, "Unused Rule Entries", syntax::integer(), Access::ReadOnly, {},
                                unusedRuleEntries(&sim, content)}});
    contentRuleColumns.insert(contentRuleColumns.end(),
                              {{11, "Enable Priority", onOff(), Access::ReadCreate, disabled},
                               {12, "Priority", rowPriority(), Access::ReadCreate},
                               {14, "Enable Replace DSCP", onOff(), Access::ReadCreate, disabled},
                               {15, "Replace DSCP Value", dscp(), Access::ReadCreate},
                               {16, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
                               {17, "Rule Port", ports, Access::ReadCreate},
                               {content.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
                               {20, "Rx Rate", rxRate(), Access::ReadCreate}});
    // The tables are declared only once both column lists are complete.
    TableDef& contentMasks =
        store.declare(TableDecl{content.profileEntry, "Packet Content Profile", profileIndex(content), contentMaskColumns});
    TableDef& contentRules =
        store.declare(TableDecl{content.ruleEntry, "Packet Content Rule", ruleIndex(content), contentRuleColumns});

    // IPv6 profile 3 matches source prefixes of 64 bits and the traffic class; its rule 3.1 drops
    // 2001:db8:0:1::/64 on every port.
    store.addRow(ipv6Masks, {3}, {{2, Value::Integer(kEnabled)}, {4, Value::Integer(kSourceAddresses)},
                                  {5, Value::Octets(std::string(8, '\xff') + std::string(8, '\0'))}});
    // The profile's mask of eight ff octets and eight zero octets keeps the first 64 bits. This
    // address therefore stands for 2001:db8:0:1::/64. The port list spans every port of the model.
    store.addRow(ipv6Rules, {3, 1}, {{5, Value::Octets(octets({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}))},
                                     {10, Value::Integer(kDeny)},
                                     {11, Value::Octets(portListOf(1, sim.model().ports))}});
    // Packet-content profile 4 compares the first two octets of chunk 3; its rule 4.1 drops
    // frames with 88 CC there on ports 1 to 4.
    store.addRow(contentMasks, {4}, {{chunkState(0), Value::Integer(kEnabled)}, {chunkNumber(0), Value::Integer(3)},
                                     {chunkMask(0), Value::Octets(octets({0xff, 0xff, 0, 0}))}});
    // Only the chunk value is set here. The rule's chunk-number column 3 reads 3 through the
    // profile, and mask ff ff 00 00 makes only 88 CC count. Deny is column 16, and ports 1 to 4
    // are in column 17.
    store.addRow(contentRules, {4, 1}, {{ruleChunkValue(0), Value::Octets(octets({0x88, 0xcc, 0, 0}))},
                                        {16, Value::Integer(kDeny)},
                                        {17, Value::Octets(portListOf(1, 4))}});
}

}  // namespace ksw::sim
