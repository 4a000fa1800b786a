#pragma once
// The simulated switch: its model, clock, ports and the object store holding its MIB.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "behaviour.h"
#include "counter_preset.h"
#include "object_store.h"
#include "port_sim.h"
#include "sim_clock.h"
#include "switch_model.h"

namespace ksw::sim {

// How the MAC-based access password reads back: as written, as "********" once one is set, or
// always empty (--mba-password).
enum class PasswordReadBack { Verbatim, Masked, Empty };

struct SimSettings {
    const ModelInfo* model = findModel("KSW-7116");
    uint64_t seed = 1;
    int fdbEntries = 50;
    double clockRate = 1.0;  // simulated seconds per real second
    uint64_t clockStartMs = 0;
    std::set<std::string> disabledRules;  // names from knownRules()
    std::vector<CounterPreset> counterPresets;
    // Ping and traceroute targets that never answer (--unreachable), as address and prefix
    // length; every other IPv4 target answers.
    std::vector<std::pair<uint32_t, int>> unreachableNets = {{0xc0000200u, 24}};  // 192.0.2.0/24
    PasswordReadBack mbaPassword = PasswordReadBack::Masked;
};

class SwitchSim {
public:
    explicit SwitchSim(const SimSettings& settings);
    SwitchSim(const SwitchSim&) = delete;
    SwitchSim& operator=(const SwitchSim&) = delete;

    const ModelInfo& model() const { return model_; }
    const SimSettings& settings() const { return settings_; }
    ObjectStore& store() { return store_; }
    const ObjectStore& store() const { return store_; }
    const PortSim& ports() const { return ports_; }
    PortSim& ports() { return ports_; }
    const Behaviour& behaviour() const { return behaviour_; }
    Behaviour& behaviour() { return behaviour_; }
    // The simulated time; while a timer runs, the time it was due at, so that a timer which sets
    // the next one keeps in step however late the request that runs them arrives.
    uint64_t nowMs() const { return runningTimerDueMs_ ? *runningTimerDueMs_ : clock_.nowMs(); }

    // Runs `action` once the simulated clock reaches dueMs, before the request that sees that
    // time; a timer of the same key is replaced. Timers due together run in the order set.
    void at(uint64_t dueMs, std::string key, std::function<void()> action);
    void cancel(const std::string& key);

    // A switch busy with a long operation (loading a configuration) answers nothing until the
    // simulated clock reaches untilMs; requests meanwhile are dropped.
    void silenceUntil(uint64_t untilMs) { silentUntilMs_ = std::max(silentUntilMs_, untilMs); }
    bool silent() const { return nowMs() < silentUntilMs_; }

    // Runs the timers that are due and brings the traffic counters up to the present; called
    // before every request.
    void tick();

    std::string bridgeMac() const;      // 6 octets
    std::string portMac(int port) const;
    // The snmpEngineID the MIB shows: the maker's enterprise number in RFC 3411's format
    // (80 00 E3 0E), 03 (a MAC address follows), then the bridge address.
    std::string engineId() const;

private:
    struct Timer {
        uint64_t dueMs;
        uint64_t order;
        std::string key;
        std::function<void()> action;
    };

    PortMode portMode(int port, int medium) const;
    int64_t readInteger(const Oid& instance, int64_t fallback) const;

    SimSettings settings_;
    const ModelInfo& model_;
    SimClock clock_;
    PortSim ports_;
    ObjectStore store_;
    Behaviour behaviour_;
    std::vector<Timer> timers_;
    uint64_t timersSet_ = 0;
    uint64_t silentUntilMs_ = 0;
    std::optional<uint64_t> runningTimerDueMs_;
};

// The object catalogue, one function per MIB group (mib_*.cpp).
void declareSystemGroup(SwitchSim& sim);
void declareInterfaces(SwitchSim& sim);
void declareBridge(SwitchSim& sim);
void declarePortAccessEntity(SwitchSim& sim);
void declareEnterprise(SwitchSim& sim);
void declareSpanningTree(SwitchSim& sim);
void declareSnmpEngine(SwitchSim& sim);
void declareMonitoring(SwitchSim& sim);
void declareDisman(SwitchSim& sim);
void declareServices(SwitchSim& sim);
void declareAcl(SwitchSim& sim);
void declareAclIpv6AndPacketContent(SwitchSim& sim);
void declareCpuFilter(SwitchSim& sim);  // the CPU filter's profiles and rules
void declareSecurity(SwitchSim& sim);  // IP-MAC binding, port security, DHCP permits, safeguard, SSL, MBA
void declareAaa(SwitchSim& sim);          // method lists, server groups, servers
void declareLogAndTime(SwitchSim& sim);   // log servers and saving, time ranges, summer time
void declareLayer2(SwitchSim& sim);
void declareForwarding(SwitchSim& sim);  // after declareBridge
void declareMulticast(SwitchSim& sim);   // after declareForwarding, whose learnt groups it fills
// Last: every object of the module's generic pages not declared above (catalogue_import.cpp).
void declareCatalogue(SwitchSim& sim);

// Port lists: bit k (port k + 1) in octet k / 8 under 0x80 >> (k % 8).
std::string portListOf(int firstPort, int lastPort, int octets = 4);
bool portListHas(const std::string& list, int port);
// The ports of a list, in ascending order.
std::vector<int> portsOfList(const std::string& list);

}  // namespace ksw::sim
