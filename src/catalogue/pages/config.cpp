// Basic Configuration > Agent Management > Multiple Config Management > Multiple Config Control;
// Layer 2 Management > DHCP Management > DHCP Control Table; Layer 3 Management > IPv6
// Management > IPv6 Static Route Table.

#include "catalogue/pages/config.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

namespace {

const QxOptionList kConfigControlId{{1, "cfgId-1"}, {2, "cfgId-2"}};
const QxOptionList kConfigAction{
    {1, "active"}, {2, "delete"}, {3, "apply"}, {4, "none"}, {5, "config-as-bootup-cfg"},
};
const QxOptionList kOtherInvalidValid123{{1, "other"}, {2, "invalid"}, {3, "valid"}};

}  // namespace

const QxSNMPVarDesc kMultipleConfigControl[] = {
    {"1.3.6.1.4.1.58126.12.1.2.8.4.1.1", "Config Control ID", VarType::Integer, AccessIndex, &kConfigControlId},
    {"1.3.6.1.4.1.58126.12.1.2.8.4.1.2", "Config Action", VarType::Integer, AccessReadWrite, &kConfigAction},
    {},
};

const QxSNMPVarDesc kDhcpRelayControlTable[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.8.7.1.1", "DHCP Relay Control Interface Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.8.7.1.2", "DHCP Relay Control Server", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.8.7.1.3", "DHCP Relay Control State", VarType::Integer, AccessReadWrite,
     &kOtherInvalidValid123},
    {},
};

const QxSNMPVarDesc kIpv6StaticRouteTable[] = {
    {"1.3.6.1.4.1.58126.12.26.3.1.1.1", "Destination", VarType::Ipv6Address, AccessIndex},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.2", "Prefix Length", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.3", "Interface Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.4", "Next Hop", VarType::Ipv6Address, AccessRead},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.5", "Metric", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.7", "Protocol", VarType::DisplayString, AccessRead},
    {"1.3.6.1.4.1.58126.12.26.3.1.1.8", "Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

}  // namespace ksw::catalogue
