#pragma once
// What the two EtherLike-MIB monitors share. The page lists the interfaces of its table; a
// click on a row reads that row's counters, and the interval chosen under "Interval Time" reads
// them again until the user picks "none", clicks beside the rows, refreshes the table, or a read
// fails or finds no row. ListView2 shows the latest raw value of each counter as read, and a
// counter that wraps simply shows its new value; the chart under it draws the same reads as
// rates per second (the row's history since it was picked, a failed read as a gap).
//
//   class TFooForm : public TCounterMonitorForm {
//       TFooForm(const PageHost& host)
//           : TCounterMonitorForm(host, kFooTable, kFooPoll, {"Name shown"}, {560, 420}) { ... }
//   };

#include <QStringList>
#include <span>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class AgentRowsBinding;
class QComboBox;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QxCounterChart;
class QxListView;

class TCounterMonitorForm : public TFeaturePage {
    Q_OBJECT
public:
    // The interval choices of cbxInterval, in milliseconds (0: "none").
    static constexpr int kIntervalsMs[] = {0, 2000, 5000, 10000, 30000, 60000};

    // table: the interfaces (one index column, read asynchronously); poll: the counters read at
    // the selected interface, one per name in valueNames.
    TCounterMonitorForm(const PageHost& host, std::span<const QxSNMPVarDesc> table,
                        std::span<const QxSNMPVarDesc> poll, const QStringList& valueNames, QSize designSize);

public slots:
    void done(int result) override;

protected:
    void FirstRead() override;

    // The page's own controls in the reset of the display, and when the table read has ended.
    virtual void ResetOwnControls() {}
    virtual void TableReadEnded() {}
    // Called when a row is picked, and again once its counters are read while the table is
    // complete (Tdot3PauseForm enables "Set").
    virtual void RowPicked() {}

    // Row 1 of the grid beside the table is the page's own (the check boxes, the admin mode);
    // its buttons go into the button column under "Refresh".
    QGridLayout* OwnArea() const { return ownArea_; }
    void AddButton(QPushButton* button);

    // Starts the asynchronous read of the table, the data-complete flag clear until it ends.
    void StartTableRead();
    void ResetDisplay();

    QxSNMPRequest2Edits* monitor_ = nullptr;
    DataCompleteFlag complete_;
    QxListView* ListView1;
    QPlainTextEdit* Memo1;

private:
    void ListView1Click();
    void cbxIntervalChange(int item);
    void Timer1Timer();
    void btnGetClick();
    void ReadPolledRow();
    void CopyResult();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::span<const QxSNMPVarDesc> pollTable_;
    AgentRowsBinding* poll_ = nullptr;
    QTreeWidget* ListView2;
    QxCounterChart* chart_;
    QPushButton* btnGet;
    QPushButton* btnClose;
    QComboBox* cbxInterval;
    QTimer* Timer1;
    QGridLayout* ownArea_;
    QGridLayout* buttons_;
    int nextButtonRow_ = 1;  // under "Refresh", above "Interval Time"
};
