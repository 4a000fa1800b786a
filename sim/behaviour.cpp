#include "behaviour.h"

#include <algorithm>

#include "switch_sim.h"

namespace ksw::sim {

namespace {

// One line per rule: page work adds its rules here and its feature file to declareBehaviour().
constexpr RuleInfo kRules[] = {
    {"vlan-membership",
     "no port of a static VLAN is both egress and forbidden, and untagged ports written lie within the egress ports "
     "(else inconsistentValue); a port leaving the egress ports leaves the untagged ports too"},
    {"static-addresses",
     "a static unicast address is a unicast MAC and a static multicast one a group MAC (else noCreation), on a static "
     "VLAN that exists (else inconsistentName)"},
    {"vlan-current",
     "the current VLAN table holds the active static VLANs with their lists; a VLAN leaving it counts in "
     "dot1qVlanNumDeletes"},
    {"vlan-pvid",
     "a port's PVID names an existing static VLAN (else inconsistentValue); destroying a VLAN moves its ports' "
     "PVID to VLAN 1"},
    {"guest-vlan-delete", "Guest VLAN Delete State \"start\" clears the guest VLAN's name and ports and reads back "
     "\"none\""},
    {"port-counter-clear", "Port Counter Clear Control \"start\" zeroes that port's counters and reads back \"other\""},
    {"link-settle", "a port whose ifAdminStatus goes from down to up keeps its link down for 3 simulated seconds"},
    {"stp-timers", "the bridge timers keep 2 x (Forward Delay - 100) >= Max Age >= 2 x (Hello Time + 100) "
                   "(else inconsistentValue)"},
    {"stp-settle",
     "an MSTP port's oper hello time, edge and P2P follow its admin values 2 simulated seconds later; switching "
     "spanning tree on or changing its version is a topology change, and the ports forward after 2 forward delays"},
    {"pause-frames",
     "every simulated second each port counts one dot3 PAUSE frame per 4096 frames received and per 4096 sent while "
     "its dot3PauseAdminMode is enabledXmitAndRcv, and one unknown MAC-control opcode per 2^20 frames received"},
    {"probe-reset",
     "probeResetControl warmBoot or coldBoot zeroes every counter (ports, EtherLike-MIB, 802.1X hosts) and reads back "
     "\"running\""},
    {"ping-test",
     "admin status enabled on an active ping control row runs the test on the clock; its result row appears then, "
     "reads completed at the end and goes with the control row"},
    {"traceroute-test",
     "admin status enabled on an active traceroute control row runs the test on the clock; its result row appears "
     "then and its hop rows hop by hop, it reads completed at the end, and they go with the control row"},
    {"test-control",
     "a ping or traceroute target fits its address type (else inconsistentValue); a control row without a target "
     "reads notReady after createAndWait and refuses createAndGo and active; it cannot leave active while its test "
     "runs (inconsistentValue)"},
    {"config-activate",
     "a configuration action is carried out and reads back none; \"active\" silences the switch for 4 simulated "
     "seconds, then the configuration is in use"},
    {"relay-servers", "at most four DHCP/BOOTP relay servers per interface (a fifth: inconsistentValue)"},
    {"acl-rule-profile", "an access rule is created only within an existing profile of its kind (else inconsistentValue)"},
    {"acl-profile-id", "a profile ID names one access profile, whatever its kind, among the forwarded traffic's or the CPU filter's (else inconsistentValue)"},
    {"acl-profile-rules", "destroying an access profile removes its rules"},
    {"acl-rule-fields",
     "an Ethernet or IP access rule writes only the fields its profile compares, and its priority or replacement "
     "DSCP only while it enables them (else inconsistentValue)"},
    {"aaa-server-groups",
     "server control adds a server to a group's eight slots or removes it (unknown group or server, or a non-member, "
     "inconsistentValue; a full group resourceUnavailable); a built-in group takes servers of its protocol only "
     "(else inconsistentValue); a destroyed group or server leaves no membership"},
    {"aaa-method-groups",
     "a login or enable method of type server-group names a group that exists, and a group a method list names "
     "cannot be destroyed (else inconsistentValue)"},
    {"time-range-values",
     "a time range's weekdays are Mon to Sun each once, comma-separated, its times hh:mm:ss (else wrongValue); "
     "a range without all three reads notReady after createAndWait, and createAndGo or active is inconsistentValue"},
    {"time-range-references",
     "an access rule's time range names a time range that exists, and a range an access rule names cannot be "
     "destroyed (else inconsistentValue)"},
    {"summer-time-dates",
     "summer time dates are checked field by field: week 1-4 or 255, weekday 1-7, month 1-12, day within the month "
     "(February 28), hour 0-23, minute 0-59 (else wrongValue)"},
    {"trunk-created-disabled", "a trunk group made with createAndGo reads disable until it is enabled"},
    {"trunk-members",
     "a trunk group has 2 to 8 member ports, its master port among them, and shares no port with another group "
     "(else inconsistentValue)"},
    {"mirror-target",
     "the mirror target port is neither a source port nor a member of an enabled trunk, whichever is set first "
     "(else inconsistentValue)"},
    {"service-port",
     "the web and telnet TCP ports exist only while their service is enabled, and not for 500 simulated ms after "
     "its state changes"},
    {"clean-all-counters",
     "Clean All Statistic Counters \"active\" zeroes every port's counters and reads back \"normal\""},
    {"multicast-vlans",
     "at most 5 IGMP multicast VLANs (a sixth is resourceUnavailable); a profile ID list is numbers 0 to 255 "
     "separated by commas (else wrongValue)"},
    {"static-forbidden",
     "no port is both static and forbidden in the router-port, forward-all, forward-unregistered and static "
     "multicast tables (else inconsistentValue)"},
    {"vlan-rows",
     "a static VLAN created or destroyed, or loaded from the state file, has its rows in the router-port, "
     "forward-all and forward-unregistered tables"},
    {"ip-mac-binding-acl",
     "the binding profiles and rules follow the active IP-MAC bindings (an Ethernet rule denying IPv4 and an IP "
     "rule permitting the bound host, on the binding's ports); at most 128 bindings (else resourceUnavailable)"},
    {"ip-mac-blocked-delete", "writing 2 to a blocked host's \"Blocked Status\" removes it from the blocked table"},
    {"port-security-delete",
     "the port-security delete takes a static VLAN's name (else inconsistentValue), a port of the switch and a "
     "unicast MAC address (else wrongValue); \"start\" removes that address learnt on that port and reads back "
     "\"none\""},
    {"safeguard-thresholds",
     "the safeguard rising threshold stays above the falling threshold at every set (else inconsistentValue)"},
    {"mba-vlan-delete",
     "MAC-based access's VLAN Name Delete State \"start\" clears its VLAN name and member ports and reads back "
     "\"none\""},
};

}  // namespace

std::span<const RuleInfo> knownRules()
{
    return kRules;
}

bool isKnownRule(std::string_view name)
{
    return std::any_of(std::begin(kRules), std::end(kRules), [&](const RuleInfo& r) { return name == r.name; });
}

std::optional<Value> PendingValues::after(const Oid& instance) const
{
    if (auto it = written_.find(instance); it != written_.end()) return it->second;
    return store_.read(instance);
}

std::vector<Oid> PendingValues::writtenUnder(const Oid& prefix) const
{
    std::vector<Oid> instances;
    for (auto it = written_.lower_bound(prefix); it != written_.end() && startsWith(it->first, prefix); ++it)
        instances.push_back(it->first);
    return instances;
}

void Behaviour::onSet(std::string_view rule, const Oid& prefix, SetRule check)
{
    if (enabled(rule)) setRules_.push_back({prefix, std::move(check)});
}

void Behaviour::afterSet(std::string_view rule, const Oid& prefix, AfterSet action)
{
    if (enabled(rule)) actions_.push_back({prefix, std::move(action)});
}

void Behaviour::afterLoad(std::string_view rule, AfterLoad action)
{
    if (enabled(rule)) loadActions_.push_back(std::move(action));
}

void Behaviour::loaded() const
{
    for (const AfterLoad& action : loadActions_) action();
}

void Behaviour::servedWhile(std::string_view rule, const Oid& prefix, Presence present)
{
    if (enabled(rule)) presences_.push_back({prefix, std::move(present)});
}

bool Behaviour::serves(const Oid& instance) const
{
    for (const auto& presence : presences_)
        if (startsWith(instance, presence.prefix) && !presence.function(instance)) return false;
    return true;
}

std::pair<ErrorStatus, int> Behaviour::check(const std::vector<std::pair<Oid, Value>>& varbinds,
                                             const ObjectStore& store) const
{
    if (setRules_.empty()) return {ErrorStatus::NoError, 0};
    const std::map<Oid, Value> written(varbinds.begin(), varbinds.end());
    const PendingValues pending(store, written);
    for (size_t i = 0; i < varbinds.size(); ++i)
        for (const auto& rule : setRules_) {
            if (!startsWith(varbinds[i].first, rule.prefix)) continue;
            const ErrorStatus status = rule.function(varbinds[i].first, varbinds[i].second, pending);
            if (status != ErrorStatus::NoError) return {status, static_cast<int>(i) + 1};
        }
    return {ErrorStatus::NoError, 0};
}

bool Behaviour::applied(const std::vector<AppliedVarbind>& varbinds) const
{
    bool any = false;
    for (const AppliedVarbind& varbind : varbinds)
        for (const auto& action : actions_)
            if (startsWith(varbind.instance, action.prefix)) {
                action.function(varbind);
                any = true;
            }
    return any;
}

void declareBehaviour(SwitchSim& sim)
{
    declareVlanRules(sim);
    declarePortRules(sim);
    declareStpRules(sim);
    declareMonitorRules(sim);
    declareDismanRules(sim);
    declareConfigRules(sim);
    declareRelayRules(sim);
    declareAclRules(sim);
    declareAaaRules(sim);
    declareSystemRules(sim);
    declareTrunkRules(sim);
    declareMirrorRules(sim);
    declareLayer2Rules(sim);
    declareMulticastRules(sim);
    declareSecurityRules(sim);
}

}  // namespace ksw::sim
