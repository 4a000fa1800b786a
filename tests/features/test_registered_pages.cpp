// Every hand-built page the menu can open, against ksw-sim: it opens from its factory, fits the
// smallest screen and lies on it (even beside a main window at the screen's corner), its first
// read ends with "Ok!" in its message area, Enter in its fields presses none of its buttons, and
// it closes again without a message box; with an agent address nothing can be sent to, its
// first read fails at once and it still closes. A page joins the menu by a row in
// features/registered_pages.cpp and gets its row here; a dialog it opens gets a row too, and
// Enter in that dialog's fields writes nothing either.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "binding/listview.h"
#include "binding/request2controls.h"
#include "features/registered_pages.h"
#include "pages/kit/feature_page.h"
#include "platform/message_box.h"
#include "message_area.h"
#include "sim_agent.h"
#include "small_screen.h"
#include "window_checks.h"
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

// The windows a page opens from one of its buttons and that take input: the edit dialogs.
struct DialogRow {
    const char* formClass;
    const char* list;  // the list a row is chosen in first (by a click), or nullptr
    const char* button;
    const char* dialog;  // objectName
};

const std::vector<DialogRow> kDialogRows = {
    {"TMSTPPortStateForm", "lvMSTPPortState", "btnEdit", "TMSTPPortStateEditForm"},
    {"TMultipleConfigControlForm", "ListView1", "btnEdit", "TMultiConfigControlEditForm"},
    {"TIpv6StaticRouteForm", nullptr, "btnAdd", "TIpv6StaticRouteEditForm"},
    {"TIpv6StaticRouteForm", nullptr, "btnAddDefault", "TIpv6StaticRouteEditForm"},
    {"TBOOTCtrlTableForm", nullptr, "AddBtn", "TNewBootpCtrlForm"},
    {"TPingctrlTableForm", nullptr, "AddButton", "TPingcrtlEditForm"},
    {"TPingctrlTableForm", "ListView1", "EditButton", "TPingcrtlEditForm"},
    {"TTraceRouteControlForm", nullptr, "AddButton", "TTraceRouteEditorForm"},
    {"TTraceRouteControlForm", "ListView1", "EditButton", "TTraceRouteEditorForm"},
    {"TSystemLogHostForm", nullptr, "AddButton", "TLogHostEditForm"},
    {"TSystemLogHostForm", "ListView1", "EditButton", "TLogHostEditForm"},
};

// A page's own control: its dialogs are its children too and may reuse a name.
template <typename Widget>
Widget* OwnChild(QWidget* page, const QString& name)
{
    for (Widget* child : page->findChildren<Widget*>(name))
        if (child->window() == page) return child;
    return nullptr;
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
    void enterInDialogsWritesNothing_data();
    void enterInDialogsWritesNothing();
    void cleanupTestCase();

private:
    // The main window stand-in: near the screen's bottom right corner, so that a page centred
    // on it would reach past the screen's edges.
    void PlaceOwner(QWidget& owner) const;
    std::unique_ptr<QDialog> OpenPage(const QString& formClass, QWidget& owner);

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

void TestRegisteredPages::PlaceOwner(QWidget& owner) const
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    owner.setGeometry(available.right() - 300, available.bottom() - 200, 800, 600);
}

std::unique_ptr<QDialog> TestRegisteredPages::OpenPage(const QString& formClass, QWidget& owner)
{
    const PageFactory create = FindRegisteredPage(formClass.toStdString());
    if (!create) return nullptr;
    PageHost host;
    host.owner = &owner;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    std::unique_ptr<QDialog> page = create(host);
    page->setWindowTitle(formClass + QStringLiteral(": 127.0.0.1"));
    page->show();
    return page;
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

    QWidget owner;
    PlaceOwner(owner);
    messages_.clear();

    std::unique_ptr<QDialog> page = OpenPage(formClass, owner);
    QVERIFY(page);
    auto* area = page->findChild<QWidget*>(messageArea);
    QVERIFY2(area, qPrintable(messageArea));
    QTRY_VERIFY2_WITH_TIMEOUT(MessageAreaText(area).contains(QLatin1String("Ok!")), qPrintable(MessageAreaText(area)), 15000);
    QVERIFY2(!MessageAreaText(area).contains(QLatin1String("Get data not complete")), qPrintable(MessageAreaText(area)));
    QVERIFY2(LiesOnItsScreen(page.get()), qPrintable(FrameText(page.get())));

    // Every dialog the page keeps for its buttons has its row below.
    for (QDialog* dialog : page->findChildren<QDialog*>()) {
        const bool listed = std::any_of(kDialogRows.begin(), kDialogRows.end(), [&](const DialogRow& row) {
            return formClass == QLatin1String(row.formClass) && dialog->objectName() == QLatin1String(row.dialog);
        });
        QVERIFY2(listed, qPrintable(dialog->objectName() + QStringLiteral(" has no row in kDialogRows")));
    }

    // Enter in a field presses no button: nothing is read, written or asked. A page whose
    // status line says "Ok!" may still wait for another binding's answer (or its retry on a
    // loaded machine): that read ends first.
    if (auto* feature = qobject_cast<TFeaturePage*>(page.get())) {
        const auto idle = [feature] {
            const auto bindings = feature->Bindings();
            return std::none_of(bindings.begin(), bindings.end(), [](auto* b) { return b && b->Busy(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 15000);
    }
    const int mark = sim_.SettledMark();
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
    QTRY_VERIFY_WITH_TIMEOUT(!MessageAreaText(area).trimmed().isEmpty() || !messages_.isEmpty(), 15000);
    const int shown = static_cast<int>(messages_.size());

    page->close();
    QTRY_VERIFY2_WITH_TIMEOUT(!page->isVisible(), qPrintable(MessageAreaText(area) + u'\n' + messages_.join(u'\n')), 10000);
    QCOMPARE(messages_.mid(shown), QStringList{});  // no "Get data not complete"
}

void TestRegisteredPages::enterInDialogsWritesNothing_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    for (const DialogRow& row : kDialogRows)
        QTest::addRow("%s %s", row.formClass, row.button)
            << QString::fromLatin1(row.formClass) << QString::fromLatin1(row.list) << QString::fromLatin1(row.button)
            << QString::fromLatin1(row.dialog);
}

void TestRegisteredPages::enterInDialogsWritesNothing()
{
    QFETCH(QString, formClass);
    QFETCH(QString, list);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QWidget owner;
    PlaceOwner(owner);
    messages_.clear();
    std::unique_ptr<QDialog> page = OpenPage(formClass, owner);
    QVERIFY(page);
    QPushButton* opener = OwnChild<QPushButton>(page.get(), button);
    QVERIFY2(opener, qPrintable(button));
    if (!list.isEmpty()) {
        auto* rows = OwnChild<QxListView>(page.get(), list);
        QVERIFY2(rows, qPrintable(list));
        QTRY_VERIFY_WITH_TIMEOUT(rows->model()->rowCount() > 0, 15000);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
    }
    QTRY_VERIFY_WITH_TIMEOUT(opener->isEnabled(), 15000);
    QTest::qWait(200);  // the first read's last answers

    bool opened = false;
    bool stayedOpen = false;
    bool onScreen = false;
    int fields = 0;
    int mark = 0;
    QStringList sent;
    // Runs inside the dialog's own event loop.
    QTimer::singleShot(0, page.get(), [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QDialog*>(QApplication::activeModalWidget()), 5000);
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown->objectName() != dialog) return;
        opened = true;
        onScreen = LiesOnItsScreen(shown);
        fields = int(FieldsOf(shown).size());
        mark = sim_.LogMark();
        PressEnterInEveryField(shown);
        QTest::qWait(100);
        sent = sim_.Received(QStringLiteral("SET"), mark);
        stayedOpen = shown->isVisible();
        if (stayedOpen) QTest::keyClick(shown, Qt::Key_Escape);
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY2(opened, qPrintable(dialog + QStringLiteral(" did not open")));
    QVERIFY(fields > 0);
    QCOMPARE(sent, QStringList{});
    QCOMPARE(messages_, QStringList{});
    QVERIFY(stayedOpen);
    QVERIFY(onScreen);

    QPointer<QDialog> guard(page.get());
    page->close();
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 10000);
}

KSW_TEST_MAIN_ON_SMALL_SCREEN(TestRegisteredPages)
#include "test_registered_pages.moc"
