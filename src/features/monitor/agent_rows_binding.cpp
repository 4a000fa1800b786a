#include "features/monitor/agent_rows_binding.h"

#include "values/editchecks.h"

namespace {

bool IsCounterType(uint32_t type)
{
    return type == VarType::Counter || type == VarType::Gauge || type == VarType::Counter64;
}

}  // namespace

AgentRowsBinding::AgentRowsBinding(QWidget* owner) : QxSNMPRequest2Edits(owner)
{
    // A row the agent does not have is no row here, not a failed read.
    Request().MissingInstanceIsNoRow = true;
}

void AgentRowsBinding::RowReceived()
{
    if (!RowHasAgentValues()) {
        --RowCount;  // counted by the base before it hands the row over
        return;
    }
    QxSNMPRequest2Edits::RowReceived();
}

bool AgentRowsBinding::RowHasAgentValues() const
{
    bool anyCounter = false;
    for (int i = 0; i < Vars().GetCount(); ++i) {
        const QxSNMPVar& v = Vars().Get(i);
        if (!Vars().IsRequested(i) || !IsCounterType(v.Type)) continue;
        if (!IsValueMarker(v.Value)) return true;
        anyCounter = true;
    }
    return !anyCounter;
}
