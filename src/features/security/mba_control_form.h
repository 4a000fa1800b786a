#pragma once
// Security Management > MAC-based Access Control > MAC-based Access Global Control: the
// feature's state, authentication method and password, and the VLAN that authenticated hosts
// join with its member ports. Set writes the VLAN (its name only when the user changed it) and
// then the settings; the password goes only when the user typed a new one, since a switch may
// read it back masked or not at all. Delete asks the switch to delete the VLAN name and reads
// everything again.

#include <QString>

#include "pages/kit/feature_page.h"

class QLineEdit;

class TMBAControlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TMBAControlForm(const PageHost& host);

protected:
    void FirstRead() override;

private:
    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();
    // Reads the bindings in this order; a busy one drops the rest. A refusal is a status line
    // and the next read still runs.
    void ReadInTurn(const std::vector<QxSNMPRequest2Edits*>& bindings);
    // One write; a refusal is a status line. True when the switch took it.
    bool Write(QxSNMPRequest2Edits* binding, const std::vector<int>& excluded);

    QxSNMPRequest2Edits* settings_;
    QxSNMPRequest2Edits* vlan_;
    QxSNMPRequest2Edits* delete_;
    QxSNMPRequest2Edits* nameAsRead_;  // the VLAN name as last read; no control shows it
    QLineEdit* edtPassWord;
    QLineEdit* edtName;
    QString passwordAsRead_;  // what the switch showed for the password (maybe masked or empty)
};
