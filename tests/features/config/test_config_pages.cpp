// The configuration-file, DHCP/BOOTP relay and IPv6 static route pages against ksw-sim, through
// their buttons: what each write sends (read back from ksw-sim's log), the checks that send
// nothing, refusals shown, and the activation's progress window shown only after success.

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "features/config/boot_ctrl_table_form.h"
#include "features/config/ipv6_static_route_form.h"
#include "features/config/multiple_config_control_form.h"
#include "own_page_fixture.h"

using namespace owntest;

namespace {

// Tests the configuration-activation, DHCP/BOOTP relay and IPv6 static route pages through
// OwnPageFixture, which starts the simulator with each test's options, opens a page and exposes
// the simulator's SNMP log, the page's message memo and any message boxes shown. Each test takes a
// log mark before pressing a button and compares the SETs received after that mark with the exact
// varbinds expected, so reads made while the page opened never count. The dialog-check tests
// require that nothing was sent and that exactly one refusal box appeared. The OID constants and
// Hex16 build the expected instances, and WatchForProgress records a progress window without
// blocking the dialog flow.
const QString kConfigAction = QStringLiteral("1.3.6.1.4.1.58126.12.1.2.8.4.1.2");
// Column written with 3 when a relay server is added and 2 when it is deleted, indexed by the
// interface name part and then the four address arcs.
const QString kRelayState = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.8.7.1.3");
// Ends with a dot, so the column number (5 for metric, 8 for status) is appended directly,
// followed by the instance.
const QString kRoute = QStringLiteral("1.3.6.1.4.1.58126.12.26.3.1.1.");
// Interface name part of relay and route instances; the server address or next-hop arcs follow it.
const QString kSystem = QStringLiteral(".6.83.121.115.116.101.109");  // "System"

// A progress window seen on the screen: what it showed. Its ticks are made quick.
struct SeenProgress {
    // Set by the first tick that finds a window; later ticks then return at once, so the recorded
    // values always describe that first window.
    bool shown = false;
    QString caption;
    QString prompt;
    int steps = 0;
};

// Polls every 5 ms for a shown progress window and records its caption, LB_Prompt text and step
// count once, then sets the window's ProgressTimer to 1 ms so the run finishes quickly. The timer
// is parented to scope and dies with the page, and the lambda holds its own copy of the shared
// pointer, so the caller reads the same record that the timer fills.
std::shared_ptr<SeenProgress> WatchForProgress(QObject* scope)
{
    auto seen = std::make_shared<SeenProgress>();
    auto* timer = new QTimer(scope);
    QObject::connect(timer, &QTimer::timeout, [seen] {
        TProgressWindow* progress = ShownProgress();
        if (!progress || seen->shown) return;
        seen->shown = true;
        seen->caption = progress->windowTitle();
        seen->prompt = progress->findChild<QLabel*>("LB_Prompt")->text();
        seen->steps = progress->StepCount();
        progress->findChild<QTimer*>("ProgressTimer")->setInterval(1);
    });
    // Started before the button is pressed, so a window opened by the write is caught while it is
    // still on screen.
    timer->start(5);
    return seen;
}

// Turns 32 hex digits into sixteen decimal arcs, two digits per arc, each with a leading dot:
// "fe80..." gives ".254.128.0...". Digit case does not change the result, and pairs past the end
// of a shorter string parse as 0.
QString Hex16(const QString& hex)
{
    QString arcs;
    for (int i = 0; i < 32; i += 2) arcs += QLatin1Char('.') + QString::number(hex.mid(i, 2).toInt(nullptr, 16));
    return arcs;
}

}  // namespace

class TestConfigPages : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and data row, so every row starts a fresh simulator with its
    // own options.
    void cleanup() { f_.Stop(); }

    void activationWaitsOnlyAfterSuccess_data();
    void activationWaitsOnlyAfterSuccess();
    void fourthServerAcceptedFifthRefused();
    void relayPageStaysOpenWhileReading();
    void relayDialogChecks_data();
    void relayDialogChecks();
    void relayDeleteWritesInvalidAndRefusalsAreShown_data();
    void relayDeleteWritesInvalidAndRefusalsAreShown();
    void routeAdds_data();
    void routeAdds();
    void routeDialogChecks_data();
    void routeDialogChecks();
    void routeDelete();

private:
    OwnPageFixture f_;
};

// Only a successful "active" (value 1) should show the progress window; "apply" sends 3 and
// "config-as-bootup-cfg" sends 5, and a refused "active" shows no window.
void TestConfigPages::activationWaitsOnlyAfterSuccess_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("progress");
    QTest::newRow("active") << "active" << 1 << false << true;
    QTest::newRow("active, refused") << "active" << 1 << true << false;
    QTest::newRow("apply") << "apply" << 3 << false << false;
    QTest::newRow("config as boot-up") << "config-as-bootup-cfg" << 5 << false << false;
}

void TestConfigPages::activationWaitsOnlyAfterSuccess()
{
    QFETCH(QString, action);
    QFETCH(int, value);
    QFETCH(bool, refused);
    QFETCH(bool, progress);
    QStringList options{"--clock-rate", "10"};
    // Makes the simulator answer the write to kConfigAction with wrongValue.
    if (refused) options << "--fault" << kConfigAction + "=wrongValue";
    QVERIFY2(f_.Start(options), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TMultipleConfigControlForm>(QStringLiteral("Multiple Config Control: "));
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    // Two rows are expected, and editing stays disabled until a row is selected.
    QCOMPARE(list->RowCount(), 2);
    QVERIFY(!page->findChild<QPushButton*>("btnEdit")->isEnabled());
    // Row 1 holds cfgId-2, so the write must go to instance .2 of kConfigAction.
    list->SelectRow(1);
    const int mark = f_.Sim().LogMark();
    // The memo length before the click lets the check below read only the text written by this
    // write.
    const qsizetype memoBefore = f_.Memo(page.get()).size();
    const auto seen = WatchForProgress(page.get());

    QVERIFY(InDialog(page.get(), "btnEdit", "TMultiConfigControlEditForm", [&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Multiple Config Control Edit:127.0.0.1"));
        QVERIFY(!Find<QComboBox>(dialog, "cbxCtrlID")->isEnabled());
        QCOMPARE(Find<QComboBox>(dialog, "cbxCtrlID")->currentText(), QStringLiteral("cfgId-2"));
        Find<QComboBox>(dialog, "cbxCfgAction")->setCurrentText(action);
        Click(dialog, "btnSet");
        QVERIFY(!dialog->isVisible());
    }));
    // Exactly one SET is expected, whether or not the simulator refuses it.
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{kConfigAction + ".2=INTEGER:" + QString::number(value)});
    QCOMPARE(seen->shown, progress);
    if (progress) {
        QCOMPARE(seen->caption, QStringLiteral("Set Config"));
        QCOMPARE(seen->prompt, QStringLiteral("Active Config is doing..."));
        QCOMPARE(seen->steps, 15);
    }
    // "Set: " is written in both cases but "Set: Ok!" only on success, so a refusal is reported in
    // the memo and not as a message box.
    const QString written = f_.Memo(page.get()).mid(memoBefore);
    QCOMPARE(written.contains(QLatin1String("Set: Ok!")), !refused);
    QVERIFY(written.contains(QLatin1String("Set: ")));
    QCOMPARE(f_.Boxes(), QStringList{});
}

void TestConfigPages::fourthServerAcceptedFifthRefused()
{
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TBOOTCtrlTableForm>(QStringLiteral("DHCP Control Table: "));
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    QCOMPARE(list->RowCount(), 1);  // System, 10.90.90.100
    // Adds one server to System through the dialog, whose DeleteBtn is the button that submits. A
    // refused entry keeps the dialog open and sends nothing.
    auto add = [&](const QString& server, bool accepted) {
        const int mark = f_.Sim().LogMark();
        QVERIFY(InDialog(page.get(), "AddBtn", "TNewBootpCtrlForm", [&](QDialog* dialog) {
            QVERIFY(dialog->windowTitle() == QStringLiteral("New DHCP Control: 127.0.0.1"));
            SetText(dialog, "Edit1", "System");
            SetText(dialog, "Edit2", server);
            Click(dialog, "DeleteBtn");
            QCOMPARE(dialog->isVisible(), !accepted);
        }));
        const QString index = kSystem + "." + server;
        QCOMPARE(f_.Sim().Received("SET", mark),
                 accepted ? QStringList{kRelayState + index + "=INTEGER:3"} : QStringList{});
        // Lets the page finish its re-read before the next add, so the row count and the next log
        // mark are settled.
        QVERIFY(f_.WaitIdle(page.get()));
    };
    add("10.0.0.1", true);
    add("10.0.0.2", true);
    add("10.0.0.3", true);  // the fourth server of System
    // One existing row plus three added ones.
    QCOMPARE(list->RowCount(), 4);
    QCOMPARE(f_.Boxes(), QStringList{});
    add("10.0.0.4", false);
    // The count comes first: a fifth server is refused as such, whatever its address.
    add("", false);
    const QString atMost = QStringLiteral("One interface can support four bootp servers at most.");
    // One box per refused add, and none about the empty address.
    QCOMPARE(f_.Boxes(), (QStringList{atMost, atMost}));
    QCOMPARE(list->RowCount(), 4);
}

// The page stays open while its table is being read, and closes once the read has ended.
void TestConfigPages::relayPageStaysOpenWhileReading()
{
    // A 1000 ms reply delay keeps the table read pending when Close is first pressed.
    QVERIFY2(f_.Start({"--clock-rate", "0", "--delay", "1000"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TBOOTCtrlTableForm>(QStringLiteral("DHCP Control Table: "));
    QVERIFY(page);
    Click(page.get(), "RefreshBtn");
    // Confirms that a read is really in progress before trying to close.
    QVERIFY(std::ranges::any_of(page->findChildren<QxSNMPRequest2Controls*>(),
                                [](const QxSNMPRequest2Controls* b) { return b->Busy(); }));
    Click(page.get(), "CloseBtn");
    QVERIFY(page->isVisible());
    QCOMPARE(f_.Boxes(), QStringList{"Get data not complete"});
    QVERIFY(f_.WaitIdle(page.get()));
    Click(page.get(), "CloseBtn");
    QVERIFY(!page->isVisible());
    // A close after the read has ended shows no further box.
    QCOMPARE(f_.Boxes(), QStringList{"Get data not complete"});
}

void TestConfigPages::relayDialogChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("refusal");
    const QString badName = QStringLiteral("Please input a valid interface name");
    const QString badIp = QStringLiteral("Please input a valid IP");
    QTest::newRow("no name") << "" << "10.0.0.1" << badName;
    QTest::newRow("name of 13") << "interface-abc" << "10.0.0.1" << badName;
    QTest::newRow("no server") << "System" << "" << badIp;
    QTest::newRow("three parts") << "System" << "10.0.1" << badIp;
    QTest::newRow("multicast") << "System" << "224.0.0.1" << badIp;
    QTest::newRow("any") << "System" << "0.0.0.0" << badIp;
    QTest::newRow("a part of 00") << "System" << "10.00.0.1" << badIp;
}

void TestConfigPages::relayDialogChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, server);
    QFETCH(QString, refusal);
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TBOOTCtrlTableForm>(QStringLiteral("DHCP Control Table: "));
    QVERIFY(page);
    const int mark = f_.Sim().LogMark();
    QVERIFY(InDialog(page.get(), "AddBtn", "TNewBootpCtrlForm", [&](QDialog* dialog) {
        SetText(dialog, "Edit1", name);
        SetText(dialog, "Edit2", server);
        Click(dialog, "DeleteBtn");
        // A refused entry leaves the dialog open.
        QVERIFY(dialog->isVisible());
    }));
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{});
    QCOMPARE(f_.Boxes(), QStringList{refusal});
}

void TestConfigPages::relayDeleteWritesInvalidAndRefusalsAreShown_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("applied") << false;
    QTest::newRow("refused") << true;
}

void TestConfigPages::relayDeleteWritesInvalidAndRefusalsAreShown()
{
    QFETCH(bool, refused);
    QStringList options{"--clock-rate", "0"};
    // Every write to kRelayState is refused, so both the add and the delete below fail.
    if (refused) options << "--fault" << kRelayState + "=wrongValue";
    QVERIFY2(f_.Start(options), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TBOOTCtrlTableForm>(QStringLiteral("DHCP Control Table: "));
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");

    // Adding: state valid, and a refusal in the message area rather than nowhere.
    int mark = f_.Sim().LogMark();
    qsizetype memoBefore = f_.Memo(page.get()).size();
    QVERIFY(InDialog(page.get(), "AddBtn", "TNewBootpCtrlForm", [&](QDialog* dialog) {
        SetText(dialog, "Edit1", "vlan2");
        SetText(dialog, "Edit2", "10.9.9.9");
        Click(dialog, "DeleteBtn");
    }));
    const QString vlan2 = QStringLiteral(".5.118.108.97.110.50.10.9.9.9");
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{kRelayState + vlan2 + "=INTEGER:3"});
    QVERIFY(f_.WaitIdle(page.get()));
    QCOMPARE(f_.Memo(page.get()).mid(memoBefore).contains(QLatin1String("Set: Ok!")), !refused);
    // A refused add leaves only the original System row.
    QCOMPARE(list->RowCount(), refused ? 1 : 2);

    // Deleting System's server: state invalid.
    mark = f_.Sim().LogMark();
    memoBefore = f_.Memo(page.get()).size();
    // Selects the System row wherever it sits in the list.
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == "System") list->SelectRow(row);
    QVERIFY(page->findChild<QPushButton*>("DeleteBtn")->isEnabled());
    Click(page.get(), "DeleteBtn");
    // Deleting writes 2 to the same column that adding set to 3.
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{kRelayState + kSystem + ".10.90.90.100=INTEGER:2"});
    QVERIFY(f_.WaitIdle(page.get()));
    QCOMPARE(f_.Memo(page.get()).mid(memoBefore).contains(QLatin1String("Set: Ok!")), !refused);
    // Re-reads the table so the row count reflects what the simulator kept.
    Click(page.get(), "RefreshBtn");
    QVERIFY(f_.WaitIdle(page.get()));
    QCOMPARE(list->RowCount(), 1);
    // When applied, only vlan2 remains; when refused, neither change took effect and only System
    // remains.
    QCOMPARE(list->Cell(0, 0), refused ? QStringLiteral("System") : QStringLiteral("vlan2"));
    QCOMPARE(f_.Boxes(), QStringList{});
}

void TestConfigPages::routeAdds_data()
{
    QTest::addColumn<bool>("defaultRoute");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QStringList>("sent");
    const QString nextHop = QStringLiteral("fe800000000000000000000000000001");
    const QString destination = QStringLiteral("20010db8000200000000000000000000");
    // The default route's instance: 16 zero arcs for the destination, prefix 0, System, then the
    // next-hop arcs.
    const QString defaultInstance = Hex16(QString(32, '0')) + ".0" + kSystem + Hex16(nextHop);
    const QString routeInstance = Hex16(destination) + ".64" + kSystem + Hex16(nextHop);
    QTest::newRow("default, no metric: the switch's own")
        << true << "" << defaultInstance << QStringList{kRoute + "8" + defaultInstance + "=INTEGER:4"};
    QTest::newRow("default, metric 7")
        << true << "7" << defaultInstance
        << QStringList{kRoute + "5" + defaultInstance + "=INTEGER:7 " + kRoute + "8" + defaultInstance + "=INTEGER:4"};
    // 65535 is the highest metric the dialog accepts.
    QTest::newRow("route, metric 65535")
        << false << "65535" << routeInstance
        << QStringList{kRoute + "5" + routeInstance + "=INTEGER:65535 " + kRoute + "8" + routeInstance + "=INTEGER:4"};
}

void TestConfigPages::routeAdds()
{
    QFETCH(bool, defaultRoute);
    QFETCH(QString, metric);
    QFETCH(QString, instance);
    QFETCH(QStringList, sent);
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TIpv6StaticRouteForm>(QStringLiteral("IPV6 Static Route: "));
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    // StaticText1 shows the row count: 1 before the add and 2 after it.
    QCOMPARE(page->findChild<QLabel*>("StaticText1")->text(), QStringLiteral("1"));
    const int mark = f_.Sim().LogMark();

    QVERIFY(InDialog(page.get(), defaultRoute ? "btnAddDefault" : "btnAdd", "TIpv6StaticRouteEditForm",
                     [&](QDialog* dialog) {
                         auto* destination = Find<QLineEdit>(dialog, "edtDst");
                         auto* prefix = Find<QLineEdit>(dialog, "edtPrefix");
                         // The default-route dialog disables destination and prefix and fills them
                         // with 32 zeros and 0.
                         QCOMPARE(destination->isEnabled(), !defaultRoute);
                         QCOMPARE(prefix->isEnabled(), !defaultRoute);
                         QCOMPARE(Find<QComboBox>(dialog, "cbxStatus")->currentText(), QStringLiteral("createAndGo"));
                         if (defaultRoute) {
                             QCOMPARE(destination->text(), QString(32, '0'));
                             QCOMPARE(prefix->text(), QStringLiteral("0"));
                         } else {
                             // Typed in upper case while the expected instance is built from lower
                             // case, so the sent index must not depend on case.
                             destination->setText("20010DB8000200000000000000000000");
                             prefix->setText("64");
                         }
                         SetText(dialog, "edtInterface", "System");
                         SetText(dialog, "edtNextHop", "fe800000000000000000000000000001");
                         SetText(dialog, "edtMetric", metric);
                         Click(dialog, "btnSet");
                         QVERIFY(!dialog->isVisible());
                     }));
    QCOMPARE(f_.Sim().Received("SET", mark), sent);
    QCOMPARE(list->RowCount(), 2);
    QCOMPARE(page->findChild<QLabel*>("StaticText1")->text(), QStringLiteral("2"));
    QCOMPARE(f_.Boxes(), QStringList{});
    // The memo is printed if the check fails.
    QVERIFY2(f_.Memo(page.get()).contains(QLatin1String("Set: Ok!")), qPrintable(f_.Memo(page.get())));
}

void TestConfigPages::routeDialogChecks_data()
{
    // Order matches the names array used by routeDialogChecks.
    QTest::addColumn<QStringList>("fields");  // destination, prefix, next hop, metric
    QTest::addColumn<QString>("refusal");
    const QString hop = QStringLiteral("fe800000000000000000000000000001");
    const QString dst = QStringLiteral("20010db8000200000000000000000000");
    const QString invalid = QStringLiteral("Please input a valid IPv6 address");
    QTest::newRow("no destination") << QStringList{"", "64", hop, ""} << "Please Set Destination Address";
    QTest::newRow("destination with colons") << QStringList{"2001:db8:2::", "64", hop, ""} << invalid;
    QTest::newRow("destination of 31 digits") << QStringList{dst.left(31), "64", hop, ""} << invalid;
    // One digit too many is refused with a length message rather than the invalid-address one.
    QTest::newRow("destination of 33 digits, focused")
        << QStringList{dst + "0", "64", hop, ""} << " Please enter a string whose length is less than 32!";
    QTest::newRow("no prefix") << QStringList{dst, "", hop, ""} << "Please Set Prefix length";
    QTest::newRow("prefix 129") << QStringList{dst, "129", hop, ""} << "Prefix should between 0-128";
    QTest::newRow("no next hop") << QStringList{dst, "64", "", ""} << "Please Set Next Hop Address";
    QTest::newRow("next hop with a g") << QStringList{dst, "64", "g" + hop.mid(1), ""} << invalid;
    // A next hop equal to the destination is refused as a duplicate.
    QTest::newRow("next hop is the destination")
        << QStringList{dst, "64", dst, ""} << "Duplicate IP address, Please input a valid Next Hop";
    // Both ends of the 1-65535 metric range are checked, just outside it.
    QTest::newRow("metric 0") << QStringList{dst, "64", hop, "0"} << "Metric should between 1-65535";
    QTest::newRow("metric 65536") << QStringList{dst, "64", hop, "65536"} << "Metric should between 1-65535";
}

void TestConfigPages::routeDialogChecks()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, refusal);
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TIpv6StaticRouteForm>(QStringLiteral("IPV6 Static Route: "));
    QVERIFY(page);
    const int mark = f_.Sim().LogMark();
    QVERIFY(InDialog(page.get(), "btnAdd", "TIpv6StaticRouteEditForm", [&](QDialog* dialog) {
        const char* names[] = {"edtDst", "edtPrefix", "edtNextHop", "edtMetric"};
        // Fills the four fields in the order of the data row.
        for (int i = 0; i < 4; ++i) SetText(dialog, names[i], fields[i]);
        SetText(dialog, "edtInterface", "System");
        // Where the focus is when the dialog opens: that field's own rule is checked first.
        Find<QLineEdit>(dialog, "edtDst")->setFocus();
        Click(dialog, "btnSet");
        // A refusal keeps the dialog open.
        QVERIFY(dialog->isVisible());
    }));
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{});
    QCOMPARE(f_.Boxes(), QStringList{refusal});
}

void TestConfigPages::routeDelete()
{
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = f_.Open<TIpv6StaticRouteForm>(QStringLiteral("IPV6 Static Route: "));
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    auto* remove = page->findChild<QPushButton*>("btnDelete");
    // Delete stays disabled until a row is selected.
    QVERIFY(!remove->isEnabled());
    list->SelectRow(0);
    QVERIFY(remove->isEnabled());
    const int mark = f_.Sim().LogMark();
    Click(page.get(), "btnDelete");
    // Instance of the existing row: destination 2001:db8:1::/48 on System with its next hop.
    const QString instance = Hex16("20010db8000100000000000000000000") + ".48" + kSystem +
                             Hex16("20010db8000000000000000000000001");
    // The row's metric beside destroy, which the switch takes and drops with the route.
    QCOMPARE(f_.Sim().Received("SET", mark),
             QStringList{kRoute + "5" + instance + "=INTEGER:1 " + kRoute + "8" + instance + "=INTEGER:6"});
    // The row is removed from the list, the count label drops to 0, and with no selection left
    // Delete is disabled again.
    QCOMPARE(list->RowCount(), 0);
    QCOMPARE(page->findChild<QLabel*>("StaticText1")->text(), QStringLiteral("0"));
    QVERIFY(!remove->isEnabled());
    QCOMPARE(f_.Boxes(), QStringList{});
}

// Creates the application and runs each private slot, with its data rows, in turn; the moc include
// is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestConfigPages)
#include "test_config_pages.moc"
