#pragma once
// Security Management > SSL > SSL Management: SSL on or off, its session cache timeout and the
// four cipher suites, which the switch keeps as the high four bits of one octet (the first suite
// the most significant) and the page shows as four enabled/disabled choices. Reads and writes
// run asynchronously; after each one that succeeds the choices follow the octet.

#include <optional>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TSSLManagementForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSSLManagementForm(const PageHost& host);

    // The high nibble of a "Cipher Suites" text of one octet ("A0"); nothing for any other text.
    static std::optional<int> SuitesOf(const QString& octetText);

protected:
    void FirstRead() override { btnGetClick(); }

private:
    void btnGetClick();
    void btnSetClick();
    void ShowSuites();

    QxSNMPRequest2Edits* binding_;
    QComboBox* cbxSSLVersion;
    QLineEdit* edtCacheTimeOut;
    QComboBox* suites_[4];  // cbxciphersuites1 to 4: bits 0x8 to 0x1 of the nibble
    QPushButton* btnSet;
};
