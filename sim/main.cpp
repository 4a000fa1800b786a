// ksw-sim: a simulated KSW-7116 switch. See docs/ksw-sim.md and `ksw-sim --help`.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "agent.h"
#include "faults.h"
#include "options.h"
#include "request_log.h"
#include "state_file.h"
#include "switch_sim.h"

namespace {

// The self-pipe that turns a signal into data. The handler writes to end 1, and end 0 is handed to
// the agent's run loop. Both ends stay -1 until installStopHandlers creates them.
int g_stopPipe[2] = {-1, -1};

// This runs in signal context, so it only does one write, which is async-signal-safe. The result
// is ignored: on a full non-blocking pipe the write fails, but a stop byte is already waiting.
void requestStop(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_stopPipe[1], &byte, 1);
}

bool installStopHandlers()
{
    // The pipe is created before any handler is installed, so the handler never writes to -1.
    // O_NONBLOCK keeps the handler from blocking on a full pipe, and O_CLOEXEC keeps both ends out
    // of exec'd children.
    if (pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    // Value-initialised, so sa_flags is 0.
    struct sigaction action{};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // SIGINT and SIGTERM share the handler. A failure to install either one counts as a failure.
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace ksw::sim;
    // argv[0] is skipped, so the parser sees only the arguments.
    const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Help is checked before the options, so it prints and exits 0 without any option error being
    // reported.
    if (parsed.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "ksw-sim: %s\nTry 'ksw-sim --help'.\n", parsed.error.c_str());
        // Exit codes: 2 for a bad command line, 1 for a setup failure after parsing, 0 for help
        // and a normal stop.
        return 2;
    }
    const SimOptions& options = *parsed.options;

    SimSettings settings;
    settings.model = findModel(options.model);
    settings.seed = options.seed;
    settings.fdbEntries = options.fdbEntries;
    settings.clockRate = options.clockRate;
    // Seconds become milliseconds, e.g. 90 becomes 90000.
    settings.clockStartMs = options.clockStartSeconds * 1000;
    settings.disabledRules = options.disabledRules;
    settings.counterPresets = options.counterPresets;
    if (options.unreachableNets) settings.unreachableNets = *options.unreachableNets;
    // Any value other than "verbatim" or "empty" selects Masked.
    settings.mbaPassword = options.mbaPassword == "verbatim" ? PasswordReadBack::Verbatim
                           : options.mbaPassword == "empty"  ? PasswordReadBack::Empty
                                                             : PasswordReadBack::Masked;
    SwitchSim sim(settings);

    if (!options.stateFile.empty()) {
        // The state is loaded after the simulator is built, so its values land in a store that
        // already holds the declared tables. It is checked against the model's name.
        if (const auto error = loadState(options.stateFile, sim.store(), sim.model().name)) {
            if (error->line > 0)
                std::fprintf(stderr, "ksw-sim: cannot load the state file %s: line %d: %s\n", options.stateFile.c_str(),
                             error->line, error->message.c_str());
            else
                std::fprintf(stderr, "ksw-sim: cannot load the state file %s: %s\n", options.stateFile.c_str(),
                             error->message.c_str());
            return 1;
        }
        // The behaviour is told of the load only when it succeeded.
        sim.behaviour().loaded();
    }

    RequestLog log;
    std::string why;
    if (!options.logFile.empty() && !log.open(options.logFile, &why)) {
        std::fprintf(stderr, "ksw-sim: cannot open the log file %s: %s\n", options.logFile.c_str(), why.c_str());
        return 1;
    }
    if (!installStopHandlers()) {
        std::perror("ksw-sim: signal handlers");
        return 1;
    }

    // This uses the same seed as the simulator.
    Faults faults(options.faults, options.seed);
    Agent agent(sim, options, log, faults);
    if (!agent.start(&why)) {
        std::fprintf(stderr, "ksw-sim: %s\n", why.c_str());
        return 1;
    }
    // The flush makes the line visible at once to a process reading stdout through a pipe.
    std::printf("ksw-sim listening on %s\n", agent.listeningOn().c_str());
    std::fflush(stdout);
    if (log.isOpen()) log.write("start " + sim.model().name + " listening on " + agent.listeningOn());

    // The run loop gets the pipe's read end. Shutdown, the "stop" log entry and the log close
    // follow once it returns.
    agent.run(g_stopPipe[0]);

    agent.shutdown();
    if (log.isOpen()) log.write("stop");
    log.close();
    return 0;
}
