#pragma once
// A binding that takes only the rows the agent has. An SNMPv2c agent answers a counter it has
// no row for with noSuchInstance (or noSuchObject) in place of a value, and a walk shows a table
// that has run out beside a longer one as "(NOTDONE)": a row in which no counter carries a
// value is therefore no row. It is neither counted (RowCount) nor shown, and a single-instance
// read that gets none leaves RowCount at 0. Rows without counter columns are taken as they come.

#include "binding/request2edits.h"

class AgentRowsBinding : public QxSNMPRequest2Edits {
    Q_OBJECT
public:
    explicit AgentRowsBinding(QWidget* owner);

protected:
    void RowReceived() override;

private:
    bool RowHasAgentValues() const;
};
