#pragma once
// VLAN > 802.1P > GARP: the GARP join, leave and leave-all timers, shown read-only from the first
// port's row (the list of ports stays hidden). Refresh reads again once the last read has ended.

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QLineEdit;
class QxListView;

class TGARPForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TGARPForm(const PageHost& host);

private slots:
    void BT_GetClick();

protected:
    void FirstRead() override;

private:
    void ShowTimers();

    QxSNMPRequest2Edits* table_ = nullptr;
    // This page's own: another page's read must not hold this one back or let it run early.
    DataCompleteFlag complete_;
    QxListView* list_ = nullptr;
    QList<QLineEdit*> timers_;
};
