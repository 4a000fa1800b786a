#pragma once
// "IPv6 Static Route Table": the switch's IPv6 static routes and the dialog
// TIpv6StaticRouteEditForm that adds one, or a default route ("Add Default": destination ::/0).
// Addresses are typed as 32 hexadecimal digits. The page reads and writes synchronously.

#include <QDialog>

#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QxListView;
class QxSNMPRequest2Edits;
class TIpv6StaticRouteForm;

class TIpv6StaticRouteEditForm : public TPageDialog {
    Q_OBJECT
public:
    enum class Mode { Add, AddDefault };

    TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* page, QxSNMPRequest2Edits* binding);

    // Sets the fields up for the mode and shows the dialog modally.
    void Run(Mode mode, const QString& caption);

    QLineEdit* edtDst;
    QLineEdit* edtPrefix;
    QLineEdit* edtInterface;
    QLineEdit* edtNextHop;
    QLineEdit* edtMetric;
    QLineEdit* edtProtocol;
    QComboBox* cbxStatus;

public slots:
    void btnSetClick();

private:
    bool InputsValid();
    bool Refuse(QLineEdit* field, const QString& message);

    TIpv6StaticRouteForm* page_;
    QxSNMPRequest2Edits* binding_;
    Mode mode_ = Mode::Add;
};

class TIpv6StaticRouteForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TIpv6StaticRouteForm(const PageHost& host);

public slots:
    void btnGetClick();
    void btnAddClick();
    void btnAddDefaultClick();
    void btnDeleteClick();

protected:
    void FirstRead() override;

private:
    void RunDialog(TIpv6StaticRouteEditForm::Mode mode, const QString& caption);

    QxListView* ListView1;
    QPushButton* btnDelete;
    QxSNMPRequest2Edits* binding_;
    TIpv6StaticRouteEditForm* dialog_;
};
