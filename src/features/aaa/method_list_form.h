#pragma once
// The login and enable method list pages: one implementation, two sets of names. A list has a
// name and up to four methods tried in order; a method after local (local-enable) or none is
// never tried, which the page asks about before it writes.

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;

struct MethodListNames {
    const char* designCaption;
    std::span<const QxSNMPVarDesc> table;
    const char* nameEdit;
    std::array<const char*, 4> typeCombos;
    std::array<const char*, 4> groupEdits;
    const char* nameMissing;  // the message when the name is empty
    const char* nameTaken;    // ... and when a list of that name exists
};

class TMethodListForm : public TFeaturePage {
    Q_OBJECT
public:
    TMethodListForm(const PageHost& host, const MethodListNames& names);

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    // A row selected or unselected (ListView1Click and ListView1Change).
    void ListView1Change();
    // The user chose a type for method `method` (0 to 3).
    void TypeComboChange(int method);

protected:
    void FirstRead() override;

private:
    // Each method's combo item, or -1 when its type is empty or "other".
    using MethodSlots = std::array<int, 4>;

    MethodSlots ReadSlots() const;
    // The objects left out of a write of the methods shown; none when the user chose to go on
    // editing or a server-group method names no group.
    std::optional<std::vector<int>> MethodExclusions();
    void Write(const std::vector<int>& excluded);
    void ApplyTypeRules();
    void ApplyTypeRule(int method);
    void ResetInputs();
    void ShowReady(bool rowSelected);
    bool HasListNamed(const QString& name) const;

    MethodListNames names_;
    QxSNMPRequest2Edits* table_;
    QLineEdit* nameEdit_;
    std::array<QComboBox*, 4> typeCombos_{};
    std::array<QLineEdit*, 4> groupEdits_{};
    // The type each method showed when its rule was last applied: a change by the user empties
    // its server group, a row filled by a selection keeps it.
    std::array<int, 4> typeShown_{-1, -1, -1, -1};
    QComboBox* rowCombo_;
    QPushButton* getButton_;
    QPushButton* editButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QxListView* listView_;
    QStatusBar* statusBar_;
};

class TLoginMethodListForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(const PageHost& host);
};

class TEnableMethodForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TEnableMethodForm(const PageHost& host);
};
