#pragma once
// The descriptor tables of the monitor and information pages: the two EtherLike-MIB monitors
// (a table listed once, and a row of counters polled at an interval), the per-host 802.1X
// counter tables, and the RMON probe and equipment identity scalars. Pages address the
// descriptors by position.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

// Tdot3ControlForm: the interfaces with "Function Supported" (table, one index), and the
// counter read at the selected interface (single instance).
extern const std::span<const QxSNMPVarDesc> kDot3ControlTable;
extern const std::span<const QxSNMPVarDesc> kDot3ControlPoll;

// Tdot3PauseForm: the interfaces with their pause modes (table, one index), and the two pause
// counters read at the selected interface (single instance).
extern const std::span<const QxSNMPVarDesc> kDot3PauseTable;
extern const std::span<const QxSNMPVarDesc> kDot3PausePoll;
extern const QxOptionList kPauseAdminMode;

// TDiagnosticsInformationForm and TMacStatisticTableForm: one row per host, indexed by its MAC
// address and port (tables, two index columns).
extern const std::span<const QxSNMPVarDesc> kDiagnosticsInformation;
extern const std::span<const QxSNMPVarDesc> kMacStatisticTable;

// TProbeBasicInformationForm and TEquipmentBasicInfoForm (scalar groups).
extern const std::span<const QxSNMPVarDesc> kProbeBasicInformation;
extern const QxOptionList kProbeResetControl;
extern const std::span<const QxSNMPVarDesc> kEquipmentBasicInfo;
extern const QxOptionList kEquipmentTopology;

}  // namespace ksw::catalogue
