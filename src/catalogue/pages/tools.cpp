// Basic Configuration > Agent Management: the ping and traceroute control tables (two
// SnmpAdminString indexes, owner and test name).

#include "catalogue/pages/tools.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxSNMPVarDesc kPingControlTable[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.2.1.80.1.2.1.17", "Descr", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", VarType::Integer, AccessReadWrite, &kActiveCreateAndGoDestroy146},
    {},
};

const QxSNMPVarDesc kTraceRouteControlTable[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.7", "Time Out", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max Time-to-live", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", VarType::Integer, AccessReadWrite, &kActiveCreateAndGoDestroy146},
    {},
};

}  // namespace ksw::catalogue
