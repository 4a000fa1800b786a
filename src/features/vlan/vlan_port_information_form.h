#pragma once
// VLAN > 802.1Q > 802.1Q Bridge > Port Information: each port's PVID, acceptable frame types,
// ingress filtering and GVRP settings. The editors open for the selected port; Set writes its
// settings, reads the table again and selects the same port in the rows read. Refresh and Set
// refuse while a read runs ("Refresh Not Complete"); Set without a selected port does nothing.

#include <QList>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QxListView;

class TVLanPortInfomationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(const PageHost& host);

private slots:
    void RefreshBtnClick();
    void SetBtnClick();

protected:
    void FirstRead() override;

private:
    bool RefusedWhileBusy();
    void SelectPort(const QString& port);
    void ClearEditors();

    QxSNMPRequest2Edits* table_ = nullptr;

    QxListView* list_ = nullptr;
    QLineEdit* pvid_ = nullptr;
    QList<QComboBox*> combos_;
};
