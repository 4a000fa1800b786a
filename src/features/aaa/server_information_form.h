#pragma once
// The AAA servers, each known by its address and protocol, with its port, key, time-out and
// retry count. The key is shown masked and written only when the user typed one: a switch that
// hides its keys would otherwise get back what it showed in their place.

#include <vector>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;

class TServerInformationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TServerInformationForm(const PageHost& host);

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1Change();

protected:
    void FirstRead() override;

private:
    void Write(std::vector<int> excluded);
    // Port, key, time-out and retry count whose fields are empty.
    std::vector<int> EmptySettings() const;
    void ShowReady();

    QxSNMPRequest2Edits* table_;
    QLineEdit* addressEdit_;
    QComboBox* protocolCombo_;
    QLineEdit* portEdit_;
    QLineEdit* keyEdit_;
    QLineEdit* timeoutEdit_;
    QLineEdit* retryEdit_;
    QComboBox* rowCombo_;
    QPushButton* editButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QxListView* listView_;
    QStatusBar* statusBar_;
    bool keyTyped_ = false;
};
