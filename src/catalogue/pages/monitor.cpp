// Basic Configuration > EtherLike-MIB > dot3 Control Table and dot3 Pause Table; Security
// Management > 802.1X > MAC-based Authentication > Diagnostics Information and PAE Over Land
// Frames Statistic Table; RMON > Probe Config > Probe Basic Information; Basic Configuration >
// Equipment Management > Basic Information.

#include "catalogue/pages/monitor.h"

#include "catalogue/menu_parts.h"

namespace ksw::catalogue {

const QxOptionList kPauseAdminMode{{1, "disabled"}, {4, "enabledXmitAndRcv"}};
const QxOptionList kProbeResetControl{{1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}};
const QxOptionList kEquipmentTopology{
    {1, "stand-alone"}, {2, "duplex-chain"}, {3, "duplex-ring"}, {4, "star"}, {5, "unstable"},
};

namespace {

const QxOptionList kPauseOperMode{{1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}};

constexpr QxSNMPVarDesc kDot3ControlTableRows[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", VarType::BitString, AccessRead},
    {},
};
constexpr QxSNMPVarDesc kDot3ControlPollRows[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", VarType::Counter, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kDot3PauseTableRows[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", VarType::Integer, AccessReadWrite, &kPauseAdminMode},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", VarType::Integer, AccessRead, &kPauseOperMode},
    {},
};
constexpr QxSNMPVarDesc kDot3PausePollRows[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", VarType::Counter, AccessRead},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", VarType::Counter, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kDiagnosticsInformationRows[] = {
    {"1.3.6.1.4.1.58126.12.3.6.1.1.1", "MAC Address", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.1.1.2", "Port Number", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.1", "Enters Connecting", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.2", "Eap Logoffs While Connecting", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.3", "Enters Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.4", "Auth Success While Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.5", "Auth Timeouts While Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.6", "Auth Fail While Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.7", "Auth Reauths WhileAuthenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.8", "Auth Eap Starts While Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.9", "Auth Eap Logoff While Authenticating", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.10", "Auth Reauths While Authenticated", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.11", "Auth Eap Starts While Authenticated", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.12", "Auth Eap Logoff While Authenticated", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.13", "Backend Responses", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.14", "Backend Access Challenges", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.15", "Backend Other Requests To Supplicant", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.17", "Backend Auth Successes", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.3.1.18", "Backend Auth Fails", VarType::Counter, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kMacStatisticTableRows[] = {
    {"1.3.6.1.4.1.58126.12.3.6.1.1.1", "PAE MAC Address", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.1.1.2", "PAE Port Number", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.1", "Eapol Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.2", "Eapol Frames TX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.3", "Eapol Start Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.4", "Eapol Log off Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.5", "Eapol Response ID Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.6", "Eapol Response Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.7", "Eapol Requset ID Frames TX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.8", "Eapol Requset Frames TX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.9", "Invalid Eapol Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.10", "Eap Length Error Frames RX", VarType::Counter, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.11", "Last Eapol Frame Version", VarType::Gauge, AccessRead},
    {"1.3.6.1.4.1.58126.12.3.6.2.1.12", "Last Eapol Frame Source", VarType::MacAddress, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kProbeBasicInformationRows[] = {
    {"1.3.6.1.2.1.16.19.1", "Capabilities", VarType::OctetString, AccessRead},
    {"1.3.6.1.2.1.16.19.2", "Software revision", VarType::DisplayString, AccessRead},
    {"1.3.6.1.2.1.16.19.5", "Reset Control", VarType::Integer, AccessReadWrite, &kProbeResetControl},
    {},
};

constexpr QxSNMPVarDesc kEquipmentBasicInfoRows[] = {
    {"1.3.6.1.4.1.58126.12.11.1.1", "Equipment Capacity", VarType::DisplayString, AccessRead},
    {"1.3.6.1.4.1.58126.12.11.1.9.5", "Topology", VarType::Integer, AccessRead, &kEquipmentTopology},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kDot3ControlTable = kDot3ControlTableRows;
const std::span<const QxSNMPVarDesc> kDot3ControlPoll = kDot3ControlPollRows;
const std::span<const QxSNMPVarDesc> kDot3PauseTable = kDot3PauseTableRows;
const std::span<const QxSNMPVarDesc> kDot3PausePoll = kDot3PausePollRows;
const std::span<const QxSNMPVarDesc> kDiagnosticsInformation = kDiagnosticsInformationRows;
const std::span<const QxSNMPVarDesc> kMacStatisticTable = kMacStatisticTableRows;
const std::span<const QxSNMPVarDesc> kProbeBasicInformation = kProbeBasicInformationRows;
const std::span<const QxSNMPVarDesc> kEquipmentBasicInfo = kEquipmentBasicInfoRows;

}  // namespace ksw::catalogue
