// The enterprise tables of the management services that behave beyond keeping what a set
// writes: the configuration control rows (one per stored configuration, their action reading
// back none), the DHCP/BOOTP relay servers per interface (added by valid, removed by invalid)
// and the IPv6 static routes (metric 1 to 65535). Their rules are in rules_config.cpp and
// rules_relay.cpp.

#include <arpa/inet.h>

#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kActionNone = 4;
constexpr int kInterfaceNameLength = 12;

std::string ipv6(const char* text)
{
    unsigned char bytes[16] = {};
    inet_pton(AF_INET6, text, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

void declareServices(SwitchSim& sim)
{
    ObjectStore& store = sim.store();

    const TableDecl configControl = {
        "1.3.6.1.4.1.58126.12.1.2.8.4.1", "Config Control Entry", {IndexPart::integer(1, 2)},
        {
            {1, "Config Control ID", syntax::enumeration({1, 2}), Access::NotAccessible},
            {2, "Config Action", syntax::enumeration({1, 2, 3, 4, 5}), Access::ReadWrite, Value::Integer(kActionNone)},
        },
    };
    TableDef& configs = store.declare(configControl);
    store.addRow(configs, {1});
    store.addRow(configs, {2});

    const std::vector<IndexPart> relayIndex = {IndexPart::octets(1, kInterfaceNameLength), IndexPart::ipAddress()};
    const TableDecl relay = {
        oids::kRelayCtrlEntry, "DHCP Relay Control Entry", relayIndex,
        {
            {1, "DHCP Relay Control Interface Name", syntax::displayString(kInterfaceNameLength), Access::NotAccessible},
            {2, "DHCP Relay Control Server", syntax::ipAddress(), Access::NotAccessible},
            {oids::kRelayCtrlState, "DHCP Relay Control State", syntax::enableStatus(), Access::ReadCreate},
        },
    };
    store.addRow(store.declare(relay),
                 encodeIndex(relayIndex, {Value::Octets("System"), Value::IpAddress(std::string("\x0a\x5a\x5a\x64", 4))}));

    const std::vector<IndexPart> routeIndex = {IndexPart::fixedOctets(16), IndexPart::integer(0, 128),
                                               IndexPart::octets(1, kInterfaceNameLength), IndexPart::fixedOctets(16)};
    constexpr size_t kNextHopPosition = 3;
    const TableDecl routes = {
        oids::kIpv6StaticRouteEntry, "IPv6 Static Route Entry", routeIndex,
        {
            {1, "Destination", syntax::octets({16, 16}), Access::NotAccessible},
            {2, "Prefix Length", syntax::integer({0, 128}), Access::NotAccessible},
            {3, "Interface Name", syntax::displayString(kInterfaceNameLength), Access::NotAccessible},
            {4, "Next Hop", syntax::octets({16, 16}), Access::ReadOnly, {},
             [routeIndex](const Oid& suffix) {
                 const auto values = decodeIndex(routeIndex, suffix);
                 return values ? (*values)[kNextHopPosition] : Value::Octets(std::string(16, '\0'));
             }},
            {5, "Metric", syntax::integer({1, 65535}), Access::ReadCreate, Value::Integer(1)},
            {7, "Protocol", syntax::displayString(16), Access::ReadOnly, Value::Octets("static")},
            {8, "Status", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    store.addRow(store.declare(routes),
                 encodeIndex(routeIndex, {Value::Octets(ipv6("2001:db8:1::")), Value::Integer(48),
                                          Value::Octets("System"), Value::Octets(ipv6("2001:db8::1"))}));
}

}  // namespace ksw::sim
