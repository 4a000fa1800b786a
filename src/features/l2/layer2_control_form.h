#pragma once
// The switch-wide layer-2 settings on one page: each setting has a tick box, and "Set Checked"
// writes the ticked ones only. The web and telnet ports can be edited only while their service
// is enabled; after the service's state has been written, the page reads its port again once the
// switch has had time to start or stop the server.

#include <array>
#include <vector>

#include "catalogue/pages/l2.h"
#include "pages/kit/feature_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TLayer2ControlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TLayer2ControlForm(const PageHost& host);

    void GetButtonClick();
    void SetButtonClick();
    void CheckButtonClick();
    void ClearButtonClick();
    void WebStateComBoChange();
    void TelStateComBoChange();

public slots:
    void done(int result) override;

protected:
    void FirstRead() override;

private:
    // A service whose TCP port exists only while it runs: web or telnet.
    struct ServicePort {
        QComboBox* state = nullptr;
        QLineEdit* port = nullptr;
        QCheckBox* tick = nullptr;
        QxSNMPRequest2Edits* binding = nullptr;
        QTimer* settle = nullptr;
    };

    void BuildRows();
    void ApplyServiceRule(const ServicePort& service);
    void ReadAll();
    bool AnyBusy() const;
    // True, after its message, when a ticked setting has nothing to send.
    bool TickedFieldEmpty();
    void WritePort(const ServicePort& service, bool stateWritten);
    // How long the switch is given to start or stop a server before its port is read again.
    int ServiceSettleMs() const;
    void SettleEnded(const ServicePort& service);

    QxSNMPRequest2Edits* main_;
    QxSNMPRequest2Edits* webPort_;
    QxSNMPRequest2Edits* telnetPort_;
    QxSNMPRequest2Edits* authTrap_;
    // The tick box of each object of the main list, by position.
    std::array<QCheckBox*, ksw::catalogue::layer2::kVlanTrunkState + 1> mainTicks_{};
    // Every visible tick box with the control it sends, in the order of the empty-field check.
    std::vector<std::pair<QCheckBox*, QWidget*>> checkOrder_;
    ServicePort web_;
    ServicePort telnet_;
    QCheckBox* cbxAuthTrap = nullptr;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* SetButton;
    QPushButton* CheckButton;
    QPushButton* ClearButton;
    QPushButton* CloseButton;
};
