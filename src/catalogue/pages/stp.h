#pragma once
// The spanning-tree pages' tables: the bridge's STP settings (once with the hello time, once
// without it, as MSTP keeps hello times per port), the version alone, the on/off object, and
// the MSTP port table. Each span holds the whole table, its terminating record included, as
// QxSNMPVarList and the catalogue take it.

#include <span>

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// The bridge settings as "STP Control" edits them.
extern const std::span<const QxSNMPVarDesc> kStpSettings;
namespace stp_settings {
constexpr int kVersion = 0;
constexpr int kMaxAge = 1;
constexpr int kHelloTime = 2;
constexpr int kForwardDelay = 3;
constexpr int kMaxHops = 4;
constexpr int kTxHoldCount = 5;
constexpr int kForwardBpdu = 6;
}  // namespace stp_settings

// The same settings without the hello time: what an MSTP bridge is written.
extern const std::span<const QxSNMPVarDesc> kStpSummary;
namespace stp_summary {
constexpr int kVersion = 0;
constexpr int kMaxAge = 1;
constexpr int kForwardDelay = 2;
constexpr int kMaxHops = 3;
constexpr int kTxHoldCount = 4;
constexpr int kForwardBpdu = 5;
}  // namespace stp_summary

// "STP Version" alone (stp, rstp, mstp).
extern const std::span<const QxSNMPVarDesc> kStpVersion;
// "Spanning Tree Algorithm": spanning tree on (enabled) or off (disabled).
extern const std::span<const QxSNMPVarDesc> kStpAlgorithm;

// One row per port of the MSTP port table.
extern const std::span<const QxSNMPVarDesc> kMstpPortTable;
namespace mstp_port {
constexpr int kPort = 0;
constexpr int kOperHelloTime = 1;
constexpr int kAdminHelloTime = 2;
constexpr int kPortEnable = 3;
constexpr int kExternalPathCost = 4;
constexpr int kMigration = 5;
constexpr int kAdminEdge = 6;
constexpr int kOperEdge = 7;
constexpr int kAdminP2P = 8;
constexpr int kOperP2P = 9;
constexpr int kBpduFiltering = 10;
constexpr int kRestrictedRole = 11;
constexpr int kRestrictedTcn = 12;
}  // namespace mstp_port

}  // namespace ksw::catalogue
