#pragma once
// Daylight saving time on the generic editor grid: the status (disable, repeating, annual), the
// offset, and the start and end dates of each mode, edited part by part (month, week, weekday,
// hour and minute of a repeating date; day, month, hour and minute of an annual one). Only the
// chosen mode's dates are shown, read and written, and the status is written before them.

#include "pages/kit/feature_page.h"

class TEditsPanel;
class TSNMPEditorPanel;

class TSummerTimeForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSummerTimeForm(const PageHost& host);

    TSNMPEditorPanel* Editor() const { return editor_; }

    void RefreshClick();
    void SetCheckedClick();
    // Shows the dates of the status chosen and unticks the others.
    void StatusRule();

protected:
    void FirstRead() override;

private:
    // The rows of the chosen mode's dates (none for disable).
    std::vector<int> ModeRows() const;
    // Leaves every row out of reads and writes but these.
    void IncludeOnly(const std::vector<int>& rows);
    bool InputsPass();
    bool DatePasses(int row);

    QxSNMPRequest2Edits* summer_;
    TSNMPEditorPanel* editor_;
    TEditsPanel* grid_;
};
