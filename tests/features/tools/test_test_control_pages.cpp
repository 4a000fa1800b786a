// The ping and traceroute control pages against ksw-sim, through their buttons: what each
// dialog sends (read back from ksw-sim's log), the checks that send nothing, Delete and its
// refusals, and the tests running on the switch as the results page shows them.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "catalogue/menu_catalogue.h"
#include "features/tools/ping_ctrl_table_form.h"
#include "features/tools/trace_route_control_form.h"
#include "own_page_fixture.h"
#include "pages/config_form.h"
#include "pages/generic_page.h"

using namespace owntest;

namespace {

const QString kPingCtl = QStringLiteral("1.3.6.1.2.1.80.1.2.1.");
const QString kTraceCtl = QStringLiteral("1.3.6.1.2.1.81.1.2.1.");
const QString kPing1 = QStringLiteral(".5.97.100.109.105.110.5.112.105.110.103.49");         // admin, ping1
const QString kNewTest = QStringLiteral(".1.55.2.116.49");                                   // 7, t1

enum class Kind { Ping, TraceRoute };

std::unique_ptr<TTestControlForm> OpenPage(OwnPageFixture& f, Kind kind)
{
    if (kind == Kind::Ping) return f.Open<TPingctrlTableForm>(QStringLiteral("Ping Control Table: "));
    return f.Open<TTraceRouteControlForm>(QStringLiteral("Trace Router Control: "));
}

QString DialogOf(Kind kind)
{
    return kind == Kind::Ping ? QStringLiteral("TPingcrtlEditForm") : QStringLiteral("TTraceRouteEditorForm");
}

void Tick(QDialog* dialog, const char* checkBox)
{
    Find<QCheckBox>(dialog, QString::fromLatin1(checkBox))->setChecked(true);
}

// What editing a test came to: the sets ksw-sim received, and whether the dialog stayed open.
struct EditOutcome {
    bool opened = false;
    bool stayedOpen = false;
    QStringList sent;
};

}  // namespace

class TestTestControlPages : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { f_.Stop(); }

    void addWithOnlyTheIndexSendsCreateAndGoAlone_data();
    void addWithOnlyTheIndexSendsCreateAndGoAlone();
    void editSendsTheTickedFieldsOnly_data();
    void editSendsTheTickedFieldsOnly();
    void targetAddressChecks_data();
    void targetAddressChecks();
    void numbersAreCheckedAsNumbers_data();
    void numbersAreCheckedAsNumbers();
    void deleteWritesDestroyAndShowsARefusal_data();
    void deleteWritesDestroyAndShowsARefusal();
    void rowButtonsFollowTheSelection();
    void testsRunAsTheResultsPageShows_data();
    void testsRunAsTheResultsPageShows();
    void closingDuringAWalkWaitsForIt_data();
    void closingDuringAWalkWaitsForIt();

private:
    // Opens the page on a fresh ksw-sim and edits its first test: `fill` sets the dialog up,
    // then "Set Checked" is pressed.
    EditOutcome EditFirstTest(Kind kind, const std::function<void(QDialog*)>& fill);

    OwnPageFixture f_;
};

EditOutcome TestTestControlPages::EditFirstTest(Kind kind, const std::function<void(QDialog*)>& fill)
{
    EditOutcome outcome;
    if (!f_.Start({"--clock-rate", "0"})) return outcome;
    auto page = OpenPage(f_, kind);
    if (!page) return outcome;
    page->findChild<QxListView*>("ListView1")->SelectRow(0);
    const int mark = f_.Sim().LogMark();
    outcome.opened = InDialog(page.get(), "EditButton", DialogOf(kind), [&](QDialog* dialog) {
        fill(dialog);
        Click(dialog, "SetButton");
        outcome.stayedOpen = dialog->isVisible();
    });
    outcome.sent = f_.Sim().Received("SET", mark);
    return outcome;
}

void TestTestControlPages::addWithOnlyTheIndexSendsCreateAndGoAlone_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("rowStatus");
    QTest::newRow("ping") << Kind::Ping << kPingCtl + "23";
    QTest::newRow("traceroute") << Kind::TraceRoute << kTraceCtl + "27";
}

void TestTestControlPages::addWithOnlyTheIndexSendsCreateAndGoAlone()
{
    QFETCH(Kind, kind);
    QFETCH(QString, rowStatus);
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = OpenPage(f_, kind);
    QVERIFY(page);
    const int rowsBefore = page->findChild<QxListView*>("ListView1")->RowCount();
    const int mark = f_.Sim().LogMark();

    QVERIFY(InDialog(page.get(), "AddButton", DialogOf(kind), [&](QDialog* dialog) {
        // Index, name and row status are ticked for a new test and cannot be unticked.
        for (const char* fixed : {"IndexCBox", "TestNameCheckBox", "StatusCBox"}) {
            QVERIFY(Find<QCheckBox>(dialog, fixed)->isChecked());
            QVERIFY(!Find<QCheckBox>(dialog, fixed)->isEnabled());
        }
        QCOMPARE(Find<QComboBox>(dialog, "StatusComboBox")->currentText(), QStringLiteral("createAndGo"));
        SetText(dialog, "IndexEdit", "7");
        SetText(dialog, "NameEdit", "t1");
        Click(dialog, "SetButton");
        QVERIFY(!dialog->isVisible());
    }));
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{rowStatus + kNewTest + "=INTEGER:4"});
    QVERIFY(f_.WaitIdle(page.get()));
    // A test without a target cannot be active (RFC 4560): the switch refuses the row, the page
    // says so in its memo and the list stays as it was.
    QCOMPARE(page->findChild<QxListView*>("ListView1")->RowCount(), rowsBefore);
    QVERIFY2(f_.Memo(page.get()).contains(QLatin1String("Inconsistent Value")), qPrintable(f_.Memo(page.get())));
    QCOMPARE(f_.Boxes(), QStringList{});
}

void TestTestControlPages::editSendsTheTickedFieldsOnly_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("sent");  // empty: nothing goes out and the dialog stays open
    QTest::addColumn<QString>("message");
    const QString row = kPing1;
    const QString nothing = QStringLiteral("No field is checked: nothing was set");
    // ping1 ran at power-on and keeps its admin status enabled (RFC 4560).
    QTest::newRow("admin status alone") << Kind::Ping << QStringList{"AdminCheckBox"}
                                        << QStringList{kPingCtl + "8" + row + "=INTEGER:1"} << QString();
    QTest::newRow("time out and probe count")
        << Kind::Ping << QStringList{"ProbeCheckBox", "TimeoutCheckBox"}
        << QStringList{kPingCtl + "6" + row + "=GAUGE32:3 " + kPingCtl + "7" + row + "=GAUGE32:3"} << QString();
    QTest::newRow("empty description ticked") << Kind::Ping << QStringList{"DescriptionCBX"} << QStringList{}
                                              << QStringLiteral("Some Checked fields are empty");
    QTest::newRow("nothing ticked") << Kind::Ping << QStringList{} << QStringList{} << nothing;
    QTest::newRow("traceroute: port alone")
        << Kind::TraceRoute << QStringList{"PortCheckBox"}
        << QStringList{kTraceCtl + "9.5.97.100.109.105.110.6.116.114.97.99.101.49=GAUGE32:33434"} << QString();
    QTest::newRow("traceroute: nothing ticked") << Kind::TraceRoute << QStringList{} << QStringList{} << nothing;
}

void TestTestControlPages::editSendsTheTickedFieldsOnly()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, sent);
    QFETCH(QString, message);
    const EditOutcome outcome = EditFirstTest(kind, [&](QDialog* dialog) {
        // An existing test's row status is neither shown nor sent.
        QVERIFY(Find<QComboBox>(dialog, "StatusComboBox")->isHidden());
        QVERIFY(Find<QCheckBox>(dialog, "StatusCBox")->isHidden());
        QVERIFY(!Find<QLineEdit>(dialog, "IndexEdit")->isEnabled());
        for (const QString& box : ticked) Find<QCheckBox>(dialog, box)->setChecked(true);
    });
    QVERIFY2(outcome.opened, qPrintable(f_.Sim().Error()));
    QCOMPARE(outcome.sent, sent);
    QCOMPARE(outcome.stayedOpen, sent.isEmpty());
    QCOMPARE(f_.Boxes(), message.isEmpty() ? QStringList{} : QStringList{message});
}

void TestTestControlPages::targetAddressChecks_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");  // empty: accepted and sent
    QTest::newRow("empty") << "" << "Target Address can't be empty";
    QTest::newRow("loopback") << "127.0.0.1" << "you can't input IP address like 127.*.*.*";
    // The switch's refusals come before the check of the address's form.
    QTest::newRow("loopback, short form") << "127.1" << "you can't input IP address like 127.*.*.*";
    QTest::newRow("any") << "0.0.0.0" << "you can't input this IP address";
    QTest::newRow("broadcast") << "255.255.255.255" << "you can't input this IP address";
    QTest::newRow("multicast") << "224.1.1.1" << "Please input a valid IP";
    QTest::newRow("class E") << "248.1.1.1" << "Please input a valid IP";
    QTest::newRow("two dots") << "10.1.1" << "Please input a valid IP";
    QTest::newRow("a part above 255") << "10.1.1.256" << "Please input a valid IP";
    QTest::newRow("a name") << "router" << "Please input a valid IP";
    // Unicast addresses a stricter text rule would refuse: an octet holding "00", and the top of class C.
    QTest::newRow("an octet of 100") << "192.168.1.100" << "";
    QTest::newRow("class C 223") << "223.1.2.3" << "";
}

void TestTestControlPages::targetAddressChecks()
{
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    const EditOutcome outcome = EditFirstTest(Kind::Ping, [&](QDialog* dialog) {
        SetText(dialog, "IpEdit", target);
        Tick(dialog, "IPCBox");
    });
    QVERIFY2(outcome.opened, qPrintable(f_.Sim().Error()));
    const QStringList sent = refusal.isEmpty()
                                 ? QStringList{kPingCtl + "4" + kPing1 + "=STRING:\"" + target + "\""}
                                 : QStringList{};
    QCOMPARE(outcome.sent, sent);
    QCOMPARE(outcome.stayedOpen, !refusal.isEmpty());
    QCOMPARE(f_.Boxes(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
}

void TestTestControlPages::numbersAreCheckedAsNumbers_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");  // empty: refused with a message
    QTest::newRow("ping time out: a number") << Kind::Ping << "TimeoutCheckBox" << "TimeoutEdit" << "5"
                                             << kPingCtl + "6" + kPing1 + "=GAUGE32:5";
    QTest::newRow("ping time out: text") << Kind::Ping << "TimeoutCheckBox" << "TimeoutEdit" << "3s" << "";
    QTest::newRow("ping time out: above 60") << Kind::Ping << "TimeoutCheckBox" << "TimeoutEdit" << "61" << "";
    QTest::newRow("ping time out: empty") << Kind::Ping << "TimeoutCheckBox" << "TimeoutEdit" << "" << "";
    QTest::newRow("traceroute port: below its range")
        << Kind::TraceRoute << "PortCheckBox" << "PortEdit" << "29999" << "";
    QTest::newRow("traceroute hops: 61") << Kind::TraceRoute << "MaxTimeCheckBox" << "MaxTimeEdit" << "61" << "";
}

void TestTestControlPages::numbersAreCheckedAsNumbers()
{
    QFETCH(Kind, kind);
    QFETCH(QString, checkBox);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    const EditOutcome outcome = EditFirstTest(kind, [&](QDialog* dialog) {
        Find<QLineEdit>(dialog, edit)->setText(text);
        Find<QCheckBox>(dialog, checkBox)->setChecked(true);
    });
    QVERIFY2(outcome.opened, qPrintable(f_.Sim().Error()));
    QCOMPARE(outcome.sent, sent.isEmpty() ? QStringList{} : QStringList{sent});
    QCOMPARE(outcome.stayedOpen, sent.isEmpty());
    QCOMPARE(f_.Boxes().size(), sent.isEmpty() ? 1 : 0);
}

void TestTestControlPages::deleteWritesDestroyAndShowsARefusal_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("rowStatus");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("refused");
    const QString trace1 = QStringLiteral(".5.97.100.109.105.110.6.116.114.97.99.101.49");
    QTest::newRow("ping") << Kind::Ping << kPingCtl + "23" << kPing1 << false;
    QTest::newRow("ping, refused") << Kind::Ping << kPingCtl + "23" << kPing1 << true;
    QTest::newRow("traceroute") << Kind::TraceRoute << kTraceCtl + "27" << trace1 << false;
    QTest::newRow("traceroute, refused") << Kind::TraceRoute << kTraceCtl + "27" << trace1 << true;
}

void TestTestControlPages::deleteWritesDestroyAndShowsARefusal()
{
    QFETCH(Kind, kind);
    QFETCH(QString, rowStatus);
    QFETCH(QString, row);
    QFETCH(bool, refused);
    QStringList options{"--clock-rate", "0"};
    if (refused) options << "--fault" << rowStatus + "=wrongValue";
    QVERIFY2(f_.Start(options), qPrintable(f_.Sim().Error()));
    auto page = OpenPage(f_, kind);
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    const int rows = list->RowCount();
    list->SelectRow(0);
    const int mark = f_.Sim().LogMark();
    const qsizetype memoBefore = f_.Memo(page.get()).size();

    Click(page.get(), "DeleteButton");
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{rowStatus + row + "=INTEGER:6"});
    const QString written = f_.Memo(page.get()).mid(memoBefore);
    QCOMPARE(written.contains(QLatin1String("Set: Ok!")), !refused);
    QCOMPARE(written.contains(QLatin1String("Set: ")), true);
    QVERIFY(!page->findChild<QPushButton*>("DeleteButton")->isEnabled());

    // What the switch holds: one row fewer, or every row still there.
    Click(page.get(), "GetButton");
    QVERIFY(f_.WaitIdle(page.get()));
    QTRY_COMPARE(list->RowCount(), refused ? rows : rows - 1);
    QCOMPARE(f_.Boxes(), QStringList{});
}

void TestTestControlPages::rowButtonsFollowTheSelection()
{
    QVERIFY2(f_.Start({"--clock-rate", "0"}), qPrintable(f_.Sim().Error()));
    auto page = OpenPage(f_, Kind::Ping);
    QVERIFY(page);
    auto* list = page->findChild<QxListView*>("ListView1");
    auto* edit = page->findChild<QPushButton*>("EditButton");
    auto* remove = page->findChild<QPushButton*>("DeleteButton");
    QCOMPARE(page->findChild<QLabel*>("StaticText1")->text(), QString::number(list->RowCount()));
    QVERIFY(!edit->isEnabled() && !remove->isEnabled());
    list->SelectRow(0);
    QVERIFY(edit->isEnabled() && remove->isEnabled());
    list->ClearSelection();
    QVERIFY(!edit->isEnabled() && !remove->isEnabled());
    list->SelectRow(0);
    Click(page.get(), "GetButton");
    QVERIFY(!edit->isEnabled() && !remove->isEnabled());
    QVERIFY(f_.WaitIdle(page.get()));

    // Without a row, Delete says so and sends nothing.
    const int mark = f_.Sim().LogMark();
    static_cast<TTestControlForm*>(page.get())->DeleteButtonClick();
    QCOMPARE(f_.Boxes(), QStringList{"Choose the item first."});
    QCOMPARE(f_.Sim().Received("SET", mark), QStringList{});
}

void TestTestControlPages::testsRunAsTheResultsPageShows_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("responses");
    QTest::newRow("reachable") << "10.1.1.1" << "3";
    QTest::newRow("unreachable") << "192.0.2.1" << "0";
}

void TestTestControlPages::testsRunAsTheResultsPageShows()
{
    QFETCH(QString, target);
    QFETCH(QString, responses);
    // Ten simulated seconds a second: three probes take about a second, or a few unanswered.
    QVERIFY2(f_.Start({"--clock-rate", "10"}), qPrintable(f_.Sim().Error()));
    auto page = OpenPage(f_, Kind::Ping);
    QVERIFY(page);
    QVERIFY(InDialog(page.get(), "AddButton", DialogOf(Kind::Ping), [&](QDialog* dialog) {
        SetText(dialog, "IndexEdit", "7");
        SetText(dialog, "NameEdit", "t1");
        SetText(dialog, "IpEdit", target);
        SetText(dialog, "probeEdit", "3");
        Find<QComboBox>(dialog, "AdminComboBox")->setCurrentText("enabled");
        for (const char* box : {"IPCBox", "ProbeCheckBox", "AdminCheckBox"}) Tick(dialog, box);
        Click(dialog, "SetButton");
    }));

    const ksw::catalogue::MenuItem* results = nullptr;
    for (const auto& item : ksw::catalogue::MainMenu())
        if (std::string_view(item.id) == "basic_configuration.agent_management.ping_management.ping_results_table")
            results = &item;
    QVERIFY(results);
    std::unique_ptr<TConfigForm> resultsPage = CreateGenericPage(*results, QStringLiteral("127.0.0.1"), nullptr);
    resultsPage->show();
    auto* list = resultsPage->findChild<QxListView*>("ListView1");
    // Owner, name, status, type, address, min, max, average, responses, sent...
    auto rowOfTest = [&]() -> QStringList {
        for (int row = 0; row < list->RowCount(); ++row)
            if (list->Cell(row, 0) == "7" && list->Cell(row, 1) == "t1") return list->RowTexts(row);
        return {};
    };
    QElapsedTimer waited;
    waited.start();
    QStringList shown;
    QStringList seenSent;
    while (waited.elapsed() < 20000) {
        Click(resultsPage.get(), "btnRefresh");
        QVERIFY(f_.WaitIdle(resultsPage.get()));
        shown = rowOfTest();
        if (shown.size() > 9 && !seenSent.contains(shown[9])) seenSent << shown[9];
        // Over: no longer enabled (RFC 4560 completed(3), which the page's options do not name).
        if (shown.size() > 9 && shown[2] != "enabled" && shown[9] == "3") break;
        QTest::qWait(100);
    }
    QVERIFY2(shown.size() > 9, qPrintable(shown.join(" | ")));
    // The address the target stands for, as an IPv4 InetAddress (RFC 4560); the page shows the
    // octets of its display-string column as they come.
    QCOMPARE(shown[3], QStringLiteral("ipv4"));
    QCOMPARE(shown[9], QStringLiteral("3"));
    QCOMPARE(shown[8], responses);
    // The probes went out one after another, not all at once.
    QVERIFY2(seenSent.size() > 1, qPrintable(seenSent.join(",")));
}

void TestTestControlPages::closingDuringAWalkWaitsForIt_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("ping") << Kind::Ping;
    QTest::newRow("traceroute") << Kind::TraceRoute;
}

void TestTestControlPages::closingDuringAWalkWaitsForIt()
{
    QFETCH(Kind, kind);
    QVERIFY2(f_.Start({"--clock-rate", "0", "--delay", "200"}), qPrintable(f_.Sim().Error()));
    PageHost host;
    std::unique_ptr<TTestControlForm> page;
    if (kind == Kind::Ping) page = std::make_unique<TPingctrlTableForm>(host);
    else page = std::make_unique<TTraceRouteControlForm>(host);
    page->show();
    QxSNMPRequest2Edits* binding = page->Binding();
    QTRY_VERIFY(binding->Busy());
    QVERIFY(page->close());
    // The page went only once its read had ended: no answer can reach a freed control.
    QVERIFY(!page->isVisible());
    QVERIFY(page->Bindings().empty() || !page->Bindings().front());
    page.reset();
    QTest::qWait(500);
    QCOMPARE(f_.Boxes(), QStringList{});
}

QTEST_MAIN(TestTestControlPages)
#include "test_test_control_pages.moc"
