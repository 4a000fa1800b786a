#pragma once
// Named time ranges, used by access rules: the weekdays and the daily start and end time. The
// table is read asynchronously; Add, Edit and Delete wait until a read has ended ("Get data not
// complete"), and Stop ends a running read.

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;

class TTimeRangeForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TTimeRangeForm(const PageHost& host);

    void btnGetClick();
    void btnSetClick();  // "Edit"
    void btnAddClick();
    void btnDeleteClick();
    void btnStopClick();
    void ListView1Click();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    // The name, weekdays and times as the switch takes them; false after a refusal.
    bool InputsPass();
    void Write(const std::vector<int>& excluded = {});
    void ClearEditors();
    // After Edit and Delete: no row selected, a new range may be typed.
    void ShowReady();

    QxSNMPRequest2Edits* table_;
    DataCompleteFlag complete_;
    QLineEdit* nameEdit_;
    QComboBox* statusCombo_;
    QLineEdit* weekdaysEdit_;
    QLineEdit* startEdit_;
    QLineEdit* endEdit_;
    QPushButton* editButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QxListView* listView_;
    QStatusBar* statusBar_;
};

// "Mon,Thu": Mon, Tue, Wed, Thu, Fri, Sat and Sun, each at most once, joined by commas.
bool IsTimeRangeWeekdays(const QString& text);
// "hh:mm:ss" on the 24-hour clock.
bool IsTimeOfDay(const QString& text);
