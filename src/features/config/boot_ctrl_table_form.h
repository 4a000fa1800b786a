#pragma once
// "DHCP Control Table": the DHCP/BOOTP relay servers of each interface (at most four), with the
// dialog TNewBootpCtrlForm that adds one. A server is added by writing its state valid and
// removed by writing invalid; its interface name and address form the row's instance.

#include <QDialog>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QxListView;
class QxSNMPRequest2Edits;
class TBOOTCtrlTableForm;

class TNewBootpCtrlForm : public TPageDialog {
    Q_OBJECT
public:
    TNewBootpCtrlForm(TBOOTCtrlTableForm* page, QxSNMPRequest2Edits* binding);

    // Empties and enables the fields, then shows the dialog modally.
    void Run(const QString& caption);

    QLineEdit* Edit1;  // interface name
    QLineEdit* Edit2;  // server address

public slots:
    void DeleteBtnClick();  // "Set"

private:
    bool InputsValid();

    TBOOTCtrlTableForm* page_;
    QxSNMPRequest2Edits* binding_;
};

class TBOOTCtrlTableForm : public TFeaturePage {
    Q_OBJECT
public:
    static constexpr int kServersPerInterface = 4;

    explicit TBOOTCtrlTableForm(const PageHost& host);

    QxListView* List() const { return ListView1; }
    QComboBox* StateBox() const { return ComboBox1; }
    DataCompleteFlag& Complete() { return complete_; }
    // Reads the table again (after a write, or "Refresh").
    void Reread();

public slots:
    void RefreshBtnClick();
    void DeleteBtnClick();
    void AddBtnClick();
    void btnStopClick();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    QxListView* ListView1;
    QComboBox* ComboBox1;
    QPushButton* DeleteBtn;
    QxSNMPRequest2Edits* binding_;
    TNewBootpCtrlForm* dialog_;
    DataCompleteFlag complete_;
};
