#pragma once
// Deterministic faults for tests of the module's error handling: dropped requests (a share,
// drawn from the seed in request order), delayed answers, tooBig above a number of varbinds,
// and per OID prefix genErr, noSuchName, an exception value in place of the value (v2c, v3), a
// value of the wrong SMI type, a short or empty octet string, or an error status to a set.
// Agents that misbehave on purpose: a column whose walk wraps to its first row, an instance
// that a get-next answers with itself, and SNMPv3 requests answered by notInTimeWindow reports
// without end.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "value.h"

namespace ksw::sim {

enum class FaultKind : uint8_t {
    GenErr,      // error status to gets, get-nexts and sets
    NoSuchName,  // the same
    NoSuchObject,  // exception values in the answer (v2c, v3; SNMPv1 gets noSuchName)
    NoSuchInstance,
    EndOfMibView,  // with the name the request asked for, as at the end of the agent's MIB
    WrongType,
    ShortString,
    Empty,             // an octet string without octets, whatever the object's type
    SetTooBig,         // error statuses to a set only; gets are answered normally
    SetNotWritable,
    SetWrongValue,
    SetAuthorizationError,
};

// An exception value takes the place of the value in the answer.
bool isExceptionFault(FaultKind kind);
// The error status a set under this fault is refused with, or 0 when it is not refused.
int setErrorOf(FaultKind kind);

struct PrefixFault {
    Oid prefix;
    FaultKind kind = FaultKind::GenErr;
    int shortLength = -1;  // ShortString: octets kept; -1 keeps half
};

// How GETBULK requests are answered, for tests of a manager's fallback to get-next.
enum class BulkFault : uint8_t {
    None,    // as the agent library answers them
    Refuse,  // genErr
    Drop,    // no answer at all
    Stuck,   // every binding named as asked, so the walk never advances
    TooBig,  // tooBig when max-repetitions times the bindings asked exceeds bulkTooBigAbove
};

struct FaultSettings {
    int dropPercent = 0;
    int delayMs = 0;
    // Of the requests that arrive while another is held back (in flight), every Nth is dropped.
    int dropParallelEvery = 0;  // 0: never
    int tooBigAbove = 0;  // 0: never
    std::vector<PrefixFault> prefixes;
    BulkFault bulk = BulkFault::None;
    int bulkTooBigAbove = 0;
    // A get-next past the last instance under one of these answers its first instance again.
    std::vector<Oid> wraps;
    // A get-next of one of these instances answers that instance again.
    std::vector<Oid> repeats;
    // Every authenticated SNMPv3 request is answered with an authenticated notInTimeWindow
    // report and the agent's boots move on, so that a manager's re-sends never fit either.
    bool timeWindowReports = false;
};

// "notInTimeWindow", the only report --report knows.
bool parseReportFault(std::string_view text, FaultSettings& settings, std::string* error);

// "refuse", "drop", "stuck" or "too-big:N" (N varbinds, 1 or more).
bool parseBulkFault(std::string_view text, FaultSettings& settings, std::string* error);

// "OID=KIND": genErr, noSuchName, noSuchObject, noSuchInstance, endOfMibView, wrongType,
// short, short:N, empty, tooBig, notWritable, wrongValue or authorizationError.
std::optional<PrefixFault> parsePrefixFault(std::string_view text, std::string* error);
std::string prefixFaultText(const PrefixFault& fault);

class Faults {
public:
    Faults(FaultSettings settings, uint64_t seed);

    // One draw per request received, in order: the same seed drops the same requests.
    bool dropNext();
    // Called for each request that arrives while another is held back.
    bool dropParallel();
    bool tooBig(int varbinds) const { return settings_.tooBigAbove > 0 && varbinds > settings_.tooBigAbove; }
    int delayMs() const { return settings_.delayMs; }
    const FaultSettings& settings() const { return settings_; }
    // The fault of the longest prefix of the instance, or null.
    const PrefixFault* faultFor(const Oid& instance) const;
    // A get-next or get-bulk may meet a --wrap or --repeat fault.
    bool walkFaults() const { return !settings_.wraps.empty() || !settings_.repeats.empty(); }
    // The --wrap prefix that holds the instance, or null.
    const Oid* wrapFor(const Oid& instance) const;
    bool repeats(const Oid& instance) const;
    // WrongType: an octet string becomes INTEGER 0, anything else the octet string "wrong type".
    // ShortString: an octet string keeps shortLength octets (half when unset); other types stay.
    // Empty: an octet string without octets.
    static Value distorted(const PrefixFault& fault, const Value& value);

private:
    FaultSettings settings_;
    std::mt19937_64 random_;
    int parallelSeen_ = 0;
};

}  // namespace ksw::sim
