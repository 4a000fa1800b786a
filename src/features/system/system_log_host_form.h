#pragma once
// The remote system log servers (up to four), and the dialog that adds one or edits one. The
// dialog lives as long as the page and is bound to the page's table: selecting a row fills it.

#include <QDialog>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QxListView;

class TLogHostEditForm : public TPageDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    TLogHostEditForm(QWidget* page, QxSNMPRequest2Edits* table, const QString& agentAddress);

    void SetMode(Mode mode) { mode_ = mode; }
    void SetButtonClick();

    QComboBox* cbxIndex;
    QComboBox* FacComboBox;
    QComboBox* SevComboBox;
    QLineEdit* PortEdit;
    QLineEdit* IPAddrEdit;
    QComboBox* StateComboBox;
    QComboBox* RowComboBox;

protected:
    void showEvent(QShowEvent* event) override;  // FormActivate

private:
    // The checks of the chosen mode, in order; false after a refusal (its message shown).
    bool AddChecksPass();
    bool EditChecksPass();
    bool AddressUsedByAnotherRow(const QString& address, int ownRow) const;
    bool Refused(const char* message, QWidget* focus);

    QxSNMPRequest2Edits* table_;
    QString agentAddress_;
    Mode mode_ = Mode::Add;
};

class TSystemLogHostForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSystemLogHostForm(const PageHost& host);

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1SelectItem();

    TLogHostEditForm* EditForm() const { return editForm_; }

protected:
    void FirstRead() override;
    void showEvent(QShowEvent* event) override;  // FormActivate

private:
    void ShowRowButtons(bool enabled);

    QxSNMPRequest2Edits* table_;
    DataCompleteFlag complete_;
    TLogHostEditForm* editForm_;
    QPushButton* editButton_;
    QPushButton* deleteButton_;
    QxListView* listView_;
    QPlainTextEdit* memo_;
};

// The address of a log host: four decimal parts of 0 to 255. 0.0.0.0 passes; loopback (127),
// multicast (224 to 239) and reserved addresses (240 to 255) do not.
bool IsLogHostAddress(const QString& text);
// An empty port (left to the switch), 514, or 6000 to 65535.
bool IsLogHostPort(const QString& text);
