#include "catalogue/pages/stp.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {
namespace {

const QxOptionList kStpVersionOptions{{0, "stp"}, {1, "rstp"}, {2, "mstp"}};
const QxOptionList kTrueFalseAuto123{{1, "true"}, {2, "false"}, {3, "auto"}};
const QxOptionList kTrueFalseAuto012{{0, "true"}, {1, "false"}, {2, "auto"}};

constexpr QxSNMPVarDesc kSettingsRows[] = {
    {"1.3.6.1.4.1.58126.12.15.1.2", "STP Version", VarType::Integer, AccessReadWrite, &kStpVersionOptions},
    {"1.3.6.1.4.1.58126.12.15.1.3", "Max Age[600-4000]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.4", "Hello Time[100-200]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.5", "Forward Delay[400-3000]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.6", "Max Hops[1-20]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.7", "TX Hold Count[1-10]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.8", "Forwarding BPDU", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {},
};

constexpr QxSNMPVarDesc kSummaryRows[] = {
    {"1.3.6.1.4.1.58126.12.15.1.2", "STP Version", VarType::Integer, AccessReadWrite, &kStpVersionOptions},
    {"1.3.6.1.4.1.58126.12.15.1.3", "STP Max Age", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.5", "STP Forward Delay", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.6", "STP Max Hops", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.7", "STP TX Hold Count", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.1.8", "STP Forward BPDU", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {},
};

constexpr QxSNMPVarDesc kVersionRows[] = {
    {"1.3.6.1.4.1.58126.12.15.1.2", "STP Version", VarType::Integer, AccessReadWrite, &kStpVersionOptions},
    {},
};

constexpr QxSNMPVarDesc kAlgorithmRows[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.1", "Spanning Tree Algorithm", VarType::Integer, AccessReadWrite,
     &kDisabledEnabled23},
    {},
};

constexpr QxSNMPVarDesc kMstpPortRows[] = {
    {"1.3.6.1.4.1.58126.12.15.2.4.1.1", "MSTP Port", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.3", "MSTP Port Oper HelloTime", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.2", "MSTP Port Admin HelloTime", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.4", "MSTP STP Port Enable", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.5", "MSTP Port External Path Cost", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.6", "MSTP Port Migration", VarType::Integer, AccessReadWrite, &kTrueFalse12},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.7", "MSTP Port Admin Edge Port", VarType::Integer, AccessReadWrite,
     &kTrueFalseAuto123},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.8", "MSTP Port Oper Edge Port", VarType::Integer, AccessRead, &kTrueFalseAuto123},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.9", "MSTP Port Admin P2P", VarType::Integer, AccessReadWrite, &kTrueFalseAuto012},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.10", "MSTP Port Oper P2P", VarType::Integer, AccessRead, &kTrueFalseAuto012},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.12", "MSTP Port BPDU Filtering", VarType::Integer, AccessReadWrite,
     &kOtherDisabledEnabled123},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.13", "MSTP Port Restricted Role", VarType::Integer, AccessReadWrite, &kTrueFalse12},
    {"1.3.6.1.4.1.58126.12.15.2.4.1.14", "MSTP Port Restricted TCN", VarType::Integer, AccessReadWrite, &kTrueFalse12},
    {},
};

}  // namespace

constinit const std::span<const QxSNMPVarDesc> kStpSettings = kSettingsRows;
constinit const std::span<const QxSNMPVarDesc> kStpSummary = kSummaryRows;
constinit const std::span<const QxSNMPVarDesc> kStpVersion = kVersionRows;
constinit const std::span<const QxSNMPVarDesc> kStpAlgorithm = kAlgorithmRows;
constinit const std::span<const QxSNMPVarDesc> kMstpPortTable = kMstpPortRows;

}  // namespace ksw::catalogue
