// DHCP/BOOTP relay as the switch keeps it: at most four servers per interface. Adding a fifth
// server to an interface (state valid on a new row) is refused with inconsistentValue.

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kValid = 3;
constexpr size_t kServersPerInterface = 4;

}  // namespace

void declareRelayRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid entry = oidOf(oids::kRelayCtrlEntry);
    sim.behaviour().onSet("relay-servers", concat(entry, {oids::kRelayCtrlState}),
                          [s, entry](const Oid& instance, const Value& value, const PendingValues&) {
                              const TableDef* table = s->store().table(entry);
                              const Oid row = tailAfter(instance, entry.size() + 1);
                              if (!table || value.integer != kValid || table->rows.count(row)) return ErrorStatus::NoError;
                              const auto index = decodeIndex(table->index, row);
                              if (!index) return ErrorStatus::NoError;
                              size_t servers = 0;
                              for (const Oid& existing : table->rows) {
                                  const auto other = decodeIndex(table->index, existing);
                                  if (other && (*other)[0] == (*index)[0]) ++servers;
                              }
                              return servers >= kServersPerInterface ? ErrorStatus::InconsistentValue
                                                                     : ErrorStatus::NoError;
                          });
}

}  // namespace ksw::sim
