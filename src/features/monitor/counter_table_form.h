#pragma once
// What the two 802.1X per-host counter pages share: one table read synchronously into
// ListView1, again on "Refresh". A read that fails says so in Memo1 (the list is then empty
// because of the failure, not because the switch has no hosts), and a host whose counters the
// agent answers without a value (noSuchInstance) is no row.

#include <span>

#include "pages/kit/feature_page.h"

class AgentRowsBinding;
class QPlainTextEdit;
class QPushButton;
class QxListView;

class TCounterTableForm : public TFeaturePage {
    Q_OBJECT
public:
    TCounterTableForm(const PageHost& host, std::span<const QxSNMPVarDesc> table, const QString& formCaption);

protected:
    void FirstRead() override;

private:
    void Button1Click();

    AgentRowsBinding* table_;
    QxListView* ListView1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
};
