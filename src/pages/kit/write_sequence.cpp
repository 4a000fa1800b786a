#include "write_sequence.h"

#include <QPointer>

#include "binding/request2edits.h"
#include "excluded_objects.h"
#include "pages/binding_scopes.h"
#include "pages/page_guard.h"
#include "snmp/errors.h"

namespace {

// A table's index columns only address the row: they are no object of the write.
bool CarriesObjects(QxSNMPRequest2Controls& binding)
{
    const QxSNMPVarList& vars = binding.Vars();
    const int firstObject = vars.IsTable() ? vars.IndexCount : 0;
    for (int i = firstObject; i < vars.GetCount(); ++i)
        if (vars.IsWritten(i)) return true;
    return false;
}

}  // namespace

bool RunWriteSequence(const WriteSequence& sequence)
{
    for (const WriteStep& step : sequence.steps)
        if (!ReadyToWrite(step.binding)) return false;

    bool sent = false;
    // Each write, and the read after them, processes window messages: a binding is held so
    // that its end is seen (the page defers its close, so this is the second line of defence).
    QPointer<QxSNMPRequest2Controls> refused;
    bool wasRefused = false;
    QString refusal;
    for (const WriteStep& step : sequence.steps) {
        const QPointer<QxSNMPRequest2Edits> binding(step.binding);
        if (!binding) return false;
        ScopedBindingMode sync(binding, QxSNMPRequest2Controls::ModeSync);
        ScopedExcludedObjects skip(binding, step.excluded);
        if (!CarriesObjects(*binding)) continue;
        sent = true;
        try {
            binding->Set(false);
        } catch (const AppException& error) {
            refused = binding.data();
            wasRefused = true;
            refusal = error.message();
            break;
        }
    }
    if (!sent) {
        if (!sequence.steps.empty())
            sequence.steps.front().binding->ShowStatus(sequence.nothingChosen, QxSNMPRequest2Controls::OperationSet);
        return false;
    }
    // The writes before a refusal did change the device, so the read runs either way; it runs
    // before the refusal is shown so that its own line cannot hide it.
    if (const QPointer<QxSNMPRequest2Controls> reread = sequence.reread) {
        ScopedBindingMode sync(reread, QxSNMPRequest2Controls::ModeSync);
        GuardedStatus(reread, [&reread] {
            if (reread) reread->Get();
        });
    }
    if (refused) refused->ShowStatus(refusal, QxSNMPRequest2Controls::OperationSet);
    return !wasRefused;
}
