/*
 * Builds the SSL Management page on an asynchronous binding. The status combo and cache timeout
 * edit are bound directly, while this code fills the four suite combos from the Cipher Suites
 * octet and folds them back into it. The Completion callback runs ShowSuites after every operation
 * that succeeds. Both a read and the refresh after Set therefore update the choices. Set refuses
 * while any choice is blank, then writes the collected values with the octet built from the
 * suites.
 */
#include "features/security/ssl_management_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "binding/request2edits.h"
#include "catalogue/pages/security.h"
#include "features/form_widgets.h"
#include "features/multicast/table_page_layout.h"
#include "pages/binding_scopes.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

// Names in combo order: suite 0 is the first combo and the most significant bit of the nibble.
const char* const kSuiteNames[] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA",
                                   "RSA-EXPORT-with-RC4-40-MD5"};
const QString kEnabled = QStringLiteral("enabled");

int SuiteBit(int suite)
{
    // Suite 0 gives 0x8, suite 1 gives 0x4, suite 2 gives 0x2, suite 3 gives 0x1.
    return 0x8 >> suite;
}

}  // namespace

TSSLManagementForm::TSSLManagementForm(const PageHost& host) : TFeaturePage(host, {420, 260})
{
    setWindowTitle(QStringLiteral("SSL Management Table"));
    cbxSSLVersion = NamedComboBox(this, "cbxSSLVersion");
    edtCacheTimeOut = NamedEdit(this, "edtCacheTimeOut");
    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("SSL Status"), cbxSSLVersion);
    for (int suite = 0; suite < 4; ++suite) {
        suites_[suite] = NamedComboBox(this, QStringLiteral("cbxciphersuites%1").arg(suite + 1).toLatin1().constData());
        suites_[suite]->addItems({QStringLiteral("disabled"), kEnabled});
        // Blank until a read supplies an octet, so Set refuses before the first good read.
        suites_[suite]->setCurrentIndex(-1);
        AddCaptioned(fields, suite + 1, 0, QString::fromLatin1(kSuiteNames[suite]), suites_[suite]);
    }
    AddCaptioned(fields, 5, 0, QStringLiteral("Cache Time Out [60-86400]"), edtCacheTimeOut);

    QPushButton* btnGet = NamedButton(this, "btnGet", QStringLiteral("Refresh"));
    btnSet = NamedButton(this, "btnSet", QStringLiteral("Set"));
    QStatusBar* StatusBar1 = NamedStatusBar(this, "StatusBar1");
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addStretch();
    page->addLayout(ButtonRow({btnGet, btnSet}));
    page->addWidget(StatusBar1);

    binding_ = AddBinding(kSslManagement.data(), VarListKind::ScalarGroup, 0);
    binding_->BindComboBox(SslVar::Status, cbxSSLVersion);
    binding_->BindEdits(SslVar::CacheTimeout, QStringLiteral("%i{n60x86400l5}"), {edtCacheTimeOut});
    binding_->SetStatusTarget(StatusBar1);
    // Failed operations leave the suite choices as they were.
    binding_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError& error) {
        if (error.Code == 0) RunAndReport([this] { ShowSuites(); });
    };

    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
}

std::optional<int> TSSLManagementForm::SuitesOf(const QString& octetText)
{
    // Only the first character is parsed: "A0" gives 10, and "G0" gives nothing because toInt
    // fails.
    if (octetText.size() != 2) return std::nullopt;
    bool ok = false;
    const int nibble = QString(octetText[0]).toInt(&ok, 16);
    return ok ? std::optional(nibble) : std::nullopt;
}

// A read still on its way would overwrite what the user has chosen since.
void TSSLManagementForm::btnGetClick()
{
    if (!binding_->Busy()) ReadAgain(binding_);
}

void TSSLManagementForm::ShowSuites()
{
    const std::optional<int> nibble = SuitesOf(binding_->Vars().Get(SslVar::CipherSuites).Value);
    // An unreadable octet leaves the choices untouched.
    if (!nibble) return;
    // Example: nibble 0xA (1010) enables suites 0 and 2 and disables suites 1 and 3.
    for (int suite = 0; suite < 4; ++suite) suites_[suite]->setCurrentIndex((*nibble & SuiteBit(suite)) ? 1 : 0);
}

void TSSLManagementForm::btnSetClick()
{
    const bool anyEmpty = cbxSSLVersion->currentIndex() < 0 || edtCacheTimeOut->text().isEmpty() ||
                          std::any_of(std::begin(suites_), std::end(suites_),
                                      [](const QComboBox* combo) { return combo->currentIndex() < 0; });
    if (anyEmpty) {
        ShowMessage(this, QStringLiteral("Some items are empty."));
        btnSet->setFocus();
        return;
    }
    // Example: suites 0 and 3 enabled give 0x8 | 0x1 = 9, written as "90"; nibble 10 is written as
    // "A0".
    int nibble = 0;
    for (int suite = 0; suite < 4; ++suite)
        if (suites_[suite]->currentText() == kEnabled) nibble |= SuiteBit(suite);

    GuardedStatus(binding_, [&] {
        // A read or write still under way stops the write here, with GuardedStatus reporting it.
        binding_->RaiseIfBusy();
        binding_->Request().Enabled = true;
        CollectBindingValues(*binding_);
        // One octet: the suites in its high nibble, the low nibble 0.
        binding_->Vars().Get(SslVar::CipherSuites).Value = QString::number(nibble, 16).toUpper() + u'0';
        // The refresh after the write goes through Completion, so the combos show what the switch
        // now holds.
        binding_->Set(/*refresh=*/true, /*collect=*/false);
    }, QxSNMPRequest2Controls::OperationSet);
}
