#pragma once
// The server groups: a group has a name and eight slots, each a server's address and protocol.
// The page creates and deletes groups; servers join and leave them on the server control page.

#include <array>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QxListView;

class TServerGroupForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TServerGroupForm(const PageHost& host);

    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    // A click in the list: a row selected, or beside the rows (which resets the inputs).
    void ListView2Click();

protected:
    void FirstRead() override;

private:
    void ResetInputs();
    void ShowReady();

    QxSNMPRequest2Edits* table_;
    QLineEdit* nameEdit_;
    std::array<QLineEdit*, 8> addressEdits_{};
    std::array<QComboBox*, 8> protocolCombos_{};
    QComboBox* rowCombo_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QxListView* listView_;
    QPlainTextEdit* memo_;
};
