// Security Management > AAC: the method lists, server groups and servers of the hand-built pages.

#include "catalogue/pages/aaa.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxOptionList kLoginMethods{
    {1, "TACACS"}, {2, "XTACACS"}, {3, "TACACS-plus"}, {4, "RADIUS"},
    {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"},
};
const QxOptionList kEnableMethods{
    {1, "TACACS"}, {2, "XTACACS"}, {3, "TACACS-plus"}, {4, "RADIUS"},
    {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"},
};
const QxOptionList kServerProtocols{{1, "TACACS"}, {2, "XTACACS"}, {3, "TACACS-plus"}, {4, "RADIUS"}};
const QxOptionList kServerGroupSlotProtocols{
    {1, "TACACS"}, {2, "XTACACS"}, {3, "TACACS-plus"}, {4, "RADIUS"}, {5, "none"}, {6, "other"},
};
const QxOptionList kServerControlOperations{{1, "add"}, {2, "delete"}};

namespace {

constexpr QxSNMPVarDesc kLoginMethodListRows[] = {
    {"1.3.6.1.4.1.58126.12.5.3.1.1", "AAC Login Method List Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.3.1.2", "Method1 Type", VarType::Integer, AccessReadWrite, &kLoginMethods},
    {"1.3.6.1.4.1.58126.12.5.3.1.3", "Method1 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.3.1.4", "Method2 Type", VarType::Integer, AccessReadWrite, &kLoginMethods},
    {"1.3.6.1.4.1.58126.12.5.3.1.5", "Method2 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.3.1.6", "Method3 Type", VarType::Integer, AccessReadWrite, &kLoginMethods},
    {"1.3.6.1.4.1.58126.12.5.3.1.7", "Method3 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.3.1.8", "Method4 Type", VarType::Integer, AccessReadWrite, &kLoginMethods},
    {"1.3.6.1.4.1.58126.12.5.3.1.9", "Method4 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.3.1.10", "MethodList Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kEnableMethodListRows[] = {
    {"1.3.6.1.4.1.58126.12.5.4.1.1", "Enable MethodList Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.4.1.2", "Enable Method1 Type", VarType::Integer, AccessReadWrite, &kEnableMethods},
    {"1.3.6.1.4.1.58126.12.5.4.1.3", "Enable Method1 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.4.1.4", "Enable Method2 Type", VarType::Integer, AccessReadWrite, &kEnableMethods},
    {"1.3.6.1.4.1.58126.12.5.4.1.5", "Enable Method2 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.4.1.6", "Enable Method3Type", VarType::Integer, AccessReadWrite, &kEnableMethods},
    {"1.3.6.1.4.1.58126.12.5.4.1.7", "Enable Method3 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.4.1.8", "Enable Method4 Type", VarType::Integer, AccessReadWrite, &kEnableMethods},
    {"1.3.6.1.4.1.58126.12.5.4.1.9", "Enable Method4 Server Group", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.4.1.10", "Enable Method List Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

// The members are read-only here: servers join and leave a group through the control table.
constexpr QxSNMPVarDesc kServerGroupRows[] = {
    {"1.3.6.1.4.1.58126.12.5.9.1.1", "AAC Server Group Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.9.1.2", "AAC Server Group IP Address1", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.3", "AAC Server Group Auth Protocol1", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.4", "AAC Server Group IP Address2", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.5", "AAC Server Group Auth Protocol2", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.6", "AAC Server Group IP Address3", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.7", "AAC Server Group Auth Protocol3", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.8", "AAC Server Group IP Address4", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.9", "AAC Server Group Auth Protocol4", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.10", "AAC Server Group IP Address5", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.11", "AAC Server Group Auth Protocol5", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.12", "AAC Server Group IPAddr6", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.13", "AAC Server Group AuthProtocol6", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.14", "AAC Server Group IP Address7", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.15", "AAC Server Group Auth Protocol7", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.16", "AAC Server Group IP Address8", VarType::IpAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.5.9.1.17", "AAC Server Group Auth Protocol8", VarType::Integer, AccessRead, &kServerGroupSlotProtocols},
    {"1.3.6.1.4.1.58126.12.5.9.1.18", "AAC Server Group Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kServerRows[] = {
    {"1.3.6.1.4.1.58126.12.5.10.1.1", "Server IP", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.10.1.2", "Server Auth Protocol", VarType::Integer, AccessIndex, &kServerProtocols},
    {"1.3.6.1.4.1.58126.12.5.10.1.3", "Server Auth Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.10.1.4", "Server Auth Key", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.10.1.5", "Server Timeout", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.10.1.6", "Server Retry Count", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.5.10.1.7", "Server Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kServerControlRows[] = {
    {"1.3.6.1.4.1.58126.12.5.12.1.1", "AAC Control Server Group Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.12.1.2", "AAC Control Server IP Address", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.5.12.1.3", "AAC Control Server Auth Protocol", VarType::Integer, AccessIndex, &kServerProtocols},
    {"1.3.6.1.4.1.58126.12.5.12.1.4", "AAC Control Server Row State", VarType::Integer, AccessReadWrite, &kServerControlOperations},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kLoginMethodListTable = kLoginMethodListRows;
const std::span<const QxSNMPVarDesc> kEnableMethodListTable = kEnableMethodListRows;
const std::span<const QxSNMPVarDesc> kServerGroupTable = kServerGroupRows;
const std::span<const QxSNMPVarDesc> kServerTable = kServerRows;
const std::span<const QxSNMPVarDesc> kServerControlTable = kServerControlRows;

}  // namespace ksw::catalogue
