#pragma once
// Adding a server to a server group, or removing it: one write of the operation at the group's
// name, the server's address and its protocol. The page reads the control table once, into a
// list it never shows, and reads nothing after a write.

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QStatusBar;
class QxListView;

class TAAASrvCtrlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TAAASrvCtrlForm(const PageHost& host);

    void btnSetClick();

protected:
    void FirstRead() override;

private:
    QxSNMPRequest2Edits* table_;
    QLineEdit* groupEdit_;
    QLineEdit* addressEdit_;
    QComboBox* protocolCombo_;
    QComboBox* operationCombo_;
    QxListView* hiddenList_;
    QStatusBar* statusBar_;
};
