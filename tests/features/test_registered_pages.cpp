// Every hand-built page the menu can open, against ksw-sim: it opens from its factory, its first
// read ends with "Ok!" in its message area, Enter in its fields presses none of its buttons, and
// it closes again without a message box; with an agent address nothing can be sent to, its
// first read fails at once and it still closes. A page joins the menu by a row in
// features/registered_pages.cpp and gets its row here.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <vector>

#include "features/registered_pages.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace {

struct SmokeRow {
    const char* formClass;
    const char* messageArea;  // objectName of the memo, status bar or label the first read reports in
};

// One row per registered page.
const std::vector<SmokeRow> kSmokeRows = {
    {"TSpanningTreeAlgorithmForm", "StatusBar1"},
    {"TSTP_Info", "StatusBar1"},
    {"TMSTPPortStateForm", "memMsg"},
    // Monitors and information pages.
    {"TEquipmentBasicInfoForm", "Memo1"},
    {"Tdot3ControlForm", "Memo1"},
    {"Tdot3PauseForm", "Memo1"},
    {"TProbeBasicInformationForm", "StatusBar1"},
    {"TDiagnosticsInformationForm", "Memo1"},
    {"TMacStatisticTableForm", "Memo1"},
    // VLAN
    {"TPBridgeConfigForm", "Memo1"},
    {"TGARPForm", "Memo1"},
    {"TPortCapabilities8021dForm", "Memo1"},
    {"TVLanGeneralInfoForm", "Memo1"},
    {"TVLanPortInfomationForm", "Memo1"},
    {"TVlanStaticForm", "Memo1"},
    {"TVLanCurrentTableForm", "Memo1"},
    // Security management
    {"TGuestVlanForm", "StatusBar1"},
    {"TPingctrlTableForm", "Memo1"},
    {"TTraceRouteControlForm", "Memo1"},
    {"TMultipleConfigControlForm", "Memo1"},
    {"TBOOTCtrlTableForm", "Memo1"},
    {"TIpv6StaticRouteForm", "Memo1"},
    {"TEthernetMaskInformationForm", "StatusBar1"},
    {"TEthernetInformationRuleForm", "StatusBar1"},
    {"TIPMaskInformationForm", "StatusBar1"},
    {"TIPRuleForm", "StatusBar1"},
    {"TLoginMethodListForm", "StatusBar1"},
    {"TEnableMethodForm", "StatusBar1"},
    {"TServerGroupForm", "Memo1"},
    {"TServerInformationForm", "StatusBar1"},
    {"TAAASrvCtrlForm", "stbResult"},
    {"TSystemLogHostForm", "Memo1"},
    {"TLogSaveControlForm", "StatusBar1"},
    {"TSummerTimeForm", "Memo1"},
    {"TTimeRangeForm", "StatusBar1"},
    // Layer 2 Management
    {"TLayer2ControlForm", "Memo1"},
    {"TPortTrunkForm", "StatusBar1"},
    {"TAggregatorPortTableForm", "Memo1"},
    {"TPortMirrorForm", "StatusBar1"},
    {"TTrafficSegmentationForm", "StatusBar1"},
    // Multicast snooping and filtering; static and forwarding tables.
    {"TIGMPMulticastVlanForm", "Memo1"},
    {"TIGMPRouterPortsForm", "Memo1"},
    {"TMLD_SnoopingRouterPortsForm", "StatusBar1"},
    {"TIGMP_SnoopingGroupTableForm", "StatusBar1"},
    {"TMLD_SnoopingGroupTableForm", "StatusBar1"},
    {"TMLD_SnoopingGroupForm", "StatusBar1"},
    {"TMulticastFilterInformationForm", "Memo1"},
    {"TUnicastFilterInformationForm", "Memo1"},
    {"TMulticastForwardingInformationForm", "Memo1"},
    {"TForwardUnregisteredInformationForm", "Memo1"},
    {"TTpGroupDestinationForwardedForm", "Memo1"},
    // Access Control Information: IPv6 and packet-content profiles and rules.
    {"TIPv6MaskInfoForm", "StatusBar1"},
    {"TIpv6RuleForm", "StatusBar1"},
    {"TPktContentMaskForm", "StatusBar1"},
    {"TPktContentRuleForm", "StatusBar1"},
    // CPU Filter: the rules of its profiles.
    {"TCPUFilterEthernetRuleForm", "StatusBar1"},
    {"TCPUFilterIPRuleForm", "StatusBar1"},
    {"TCPUFilterPktCntRuleForm", "StatusBar1"},
    {"TCPUFilterIPV6RuleForm", "StatusBar1"},
    // IP-MAC-port binding, port security, DHCP permits; safeguard, SSL and MAC-based access.
    {"TIPMACBindingForm", "StatusBar1"},
    {"TIpMacBindBlockedForm", "Memo1"},
    {"TIBPACLEtherMaskForm", "StatusBar1"},
    {"TIBPIPMaskForm", "StatusBar1"},
    {"TIBPEtherRuleForm", "StatusBar1"},
    {"TIBPIPRuleForm", "StatusBar1"},
    {"TPrtSecDelCtrlForm", "StatusBar1"},
    {"TFilterDHCPPermitForm", "StatusBar1"},
    {"TSafeguardCtrlForm", "stbStatus"},
    {"TSSLManagementForm", "StatusBar1"},
    {"TMBAControlForm", "StatusBar1"},
};

QString TextOf(const QWidget* area)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(area)) return memo->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(area)) return text->toPlainText();
    if (const auto* label = qobject_cast<const QLabel*>(area)) return label->text();
    if (const auto* bar = qobject_cast<const QStatusBar*>(area)) {
        QString all = bar->currentMessage();
        for (const QLabel* panel : bar->findChildren<QLabel*>()) all += u'\n' + panel->text();
        return all;
    }
    return {};
}

}  // namespace

class TestRegisteredPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageHasARow();
    void opensReadsAndCloses_data();
    void opensReadsAndCloses();
    void closesAfterAFirstReadThatCannotStart_data();
    void closesAfterAFirstReadThatCannotStart();
    void cleanupTestCase();

private:
    QTemporaryDir sessionDir_;
    SimAgent sim_;
    QStringList messages_;
};

void TestRegisteredPages::initTestCase()
{
    CreateSession(sessionDir_.path());
    QVERIFY2(sim_.Start(), qPrintable(sim_.Error()));
    DefaultProfile() = sim_.Profile(1);
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        messages_ << box.text;
        return true;
    });
}

void TestRegisteredPages::cleanupTestCase()
{
    SetMessageBoxHook({});
}

void TestRegisteredPages::everyPageHasARow()
{
    QStringList rows;
    for (const SmokeRow& row : kSmokeRows) rows << QString::fromLatin1(row.formClass);
    QStringList registered;
    for (const RegisteredPage& page : RegisteredPages()) registered << QString::fromLatin1(page.formClass);
    rows.sort();
    registered.sort();
    QCOMPARE(rows, registered);
}

void TestRegisteredPages::opensReadsAndCloses_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("messageArea");
    for (const SmokeRow& row : kSmokeRows)
        QTest::newRow(row.formClass) << QString::fromLatin1(row.formClass) << QString::fromLatin1(row.messageArea);
    if (kSmokeRows.empty()) QTest::newRow("none yet") << QString() << QString();
}

void TestRegisteredPages::opensReadsAndCloses()
{
    QFETCH(QString, formClass);
    QFETCH(QString, messageArea);
    if (formClass.isEmpty()) QSKIP("no hand-built page is registered yet");

    const PageFactory create = FindRegisteredPage(formClass.toStdString());
    QVERIFY(create);
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    messages_.clear();

    std::unique_ptr<QDialog> page = create(host);
    page->setWindowTitle(formClass + QStringLiteral(": 127.0.0.1"));
    page->show();
    auto* area = page->findChild<QWidget*>(messageArea);
    QVERIFY2(area, qPrintable(messageArea));
    QTRY_VERIFY2_WITH_TIMEOUT(TextOf(area).contains(QLatin1String("Ok!")), qPrintable(TextOf(area)), 15000);
    QVERIFY2(!TextOf(area).contains(QLatin1String("Get data not complete")), qPrintable(TextOf(area)));

    // Enter in a field presses no button: nothing is read, written or asked.
    const int mark = sim_.LogMark();
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled()) continue;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }
    QTest::qWait(100);
    QStringList asked;
    for (const char* type : {"GET", "GETNEXT", "GETBULK", "SET"}) asked << sim_.Received(QString::fromLatin1(type), mark);
    QCOMPARE(asked, QStringList{});
    QCOMPARE(messages_, QStringList{});
    QVERIFY(page->isVisible());

    QPointer<QDialog> guard(page.get());
    page->close();
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 10000);
    QCOMPARE(messages_, QStringList{});
}

void TestRegisteredPages::closesAfterAFirstReadThatCannotStart_data()
{
    opensReadsAndCloses_data();
}

void TestRegisteredPages::closesAfterAFirstReadThatCannotStart()
{
    QFETCH(QString, formClass);
    QFETCH(QString, messageArea);
    if (formClass.isEmpty()) QSKIP("no hand-built page is registered yet");

    // The broadcast address: the socket refuses to send there, so every request fails as it starts.
    const QxSNMPProfile reachable = DefaultProfile();
    DefaultProfile().Device.Address = QStringLiteral("255.255.255.255");
    const auto restore = qScopeGuard([&] { DefaultProfile() = reachable; });
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    host.agentAddress = QStringLiteral("255.255.255.255");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    messages_.clear();
    std::unique_ptr<QDialog> page = FindRegisteredPage(formClass.toStdString())(host);
    page->show();
    auto* area = page->findChild<QWidget*>(messageArea);
    QVERIFY2(area, qPrintable(messageArea));
    // The failure is shown (on the status line, or in a message box for pages that say it so).
    QTRY_VERIFY_WITH_TIMEOUT(!TextOf(area).trimmed().isEmpty() || !messages_.isEmpty(), 15000);
    const int shown = static_cast<int>(messages_.size());

    page->close();
    QTRY_VERIFY2_WITH_TIMEOUT(!page->isVisible(), qPrintable(TextOf(area) + u'\n' + messages_.join(u'\n')), 10000);
    QCOMPARE(messages_.mid(shown), QStringList{});  // no "Get data not complete"
}

QTEST_MAIN(TestRegisteredPages)
#include "test_registered_pages.moc"
