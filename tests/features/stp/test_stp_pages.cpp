// The spanning-tree pages against ksw-sim, driven through their buttons: what each write sends
// (ksw-sim's log), what is refused before anything is sent, what a refused write leaves (a
// re-read), and when the progress windows appear.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "binding/listview.h"
#include "binding/request2controls.h"
#include "features/stp/mstp_port_state_form.h"
#include "features/stp/spanning_tree_algorithm_form.h"
#include "features/stp/stp_info_form.h"
#include "pages/kit/progress_form.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/errors.h"
#include "snmp/session.h"
#include "snmp_tools.h"

namespace {

const QString kGroup = QStringLiteral("1.3.6.1.4.1.58126.12.15.1");
const QString kAlgorithm = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.1.2.1.0");
const QString kMstpPort = QStringLiteral("1.3.6.1.4.1.58126.12.15.2.4.1");

QString Stp(int column)
{
    return QStringLiteral("%1.%2.0").arg(kGroup).arg(column);
}

// "OID=INTEGER:value" joined as ksw-sim's log writes one request's varbinds.
QString Integers(const QList<std::pair<QString, int>>& varbinds)
{
    QStringList parts;
    for (const auto& [oid, value] : varbinds) parts << QStringLiteral("%1=INTEGER:%2").arg(oid).arg(value);
    return parts.join(u' ');
}

// The bridge settings in the order the page sends them; hello < 0 leaves the hello time out.
QString Settings(int version, int maxAge, int hello, int forwardDelay, int hops = 20, int txHold = 6)
{
    QList<std::pair<QString, int>> varbinds = {{Stp(2), version}, {Stp(3), maxAge}};
    if (hello >= 0) varbinds.append({Stp(4), hello});
    varbinds += {{Stp(5), forwardDelay}, {Stp(6), hops}, {Stp(7), txHold}, {Stp(8), 3}};
    return Integers(varbinds);
}

QString MapMessage(int errorStatus)
{
    return MapSnmpError(errorStatus).message;
}

// The PDU types ksw-sim received after the mark, in order.
QStringList RequestTypes(const SimAgent& sim, int mark)
{
    static const QRegularExpression recv(QStringLiteral(R"( recv (?:\S+ )+?(GET|GETNEXT|GETBULK|SET) reqid=)"));
    QStringList types;
    for (const QString& line : sim.LogLines(mark))
        if (const auto match = recv.match(line); match.hasMatch()) types << match.captured(1);
    return types;
}

bool SnmpSet(const SimAgent& sim, const QStringList& varbinds)
{
    const QString peer = QStringLiteral("udp:127.0.0.1:%1").arg(sim.Port());
    return runSnmpTool(QStringLiteral("snmpset"), snmpArgs(v2c(QStringLiteral("wrilato")), peer) + varbinds).ok();
}

template <typename T = QWidget>
T* Find(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no widget %s", name);
    return found;
}

// Calls `shown` once for every window of type W that appears while it lives.
template <typename W>
class WindowWatch {
public:
    explicit WindowWatch(std::function<void(W*)> shown)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, shown] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* w = qobject_cast<W*>(window);
                if (!w || !w->isVisible() || seen_.contains(w)) continue;
                seen_ << w;
                shown(w);
            }
            seen_.removeAll(nullptr);
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
    QList<QPointer<W>> seen_;
};

struct ProgressSeen {
    QString title;
    QString prompt;
};

// Records the progress windows and lets them run their ticks at once.
class ProgressWatch : public WindowWatch<TProgressWindow> {
public:
    ProgressWatch()
        : WindowWatch<TProgressWindow>([this](TProgressWindow* window) {
              seen << ProgressSeen{window->windowTitle(), Find<QLabel>(window, "LB_Prompt")->text()};
              Find<QTimer>(window, "ProgressTimer")->setInterval(1);
          })
    {
    }
    QList<ProgressSeen> seen;
};

}  // namespace

class TestStpPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void timerRules_data();
    void timerRules();
    void helloTimeShowsTheAgents_data();
    void helloTimeShowsTheAgents();
    void versionChangeProgress_data();
    void versionChangeProgress();

    void algorithm_data();
    void algorithm();

    void portEditSends_data();
    void portEditSends();
    void portPageWaitsForItsRead();

private:
    bool StartSim(SimAgent& sim, const QStringList& options = {});
    PageHost Host(const QString& stpShown = QStringLiteral("rstp"));
    std::unique_ptr<TSTP_Info> OpenStpInfo(const QString& stpShown = QStringLiteral("rstp"));
    static QString Panel(const QWidget* page) { return Find<QLabel>(page, "StatusBar1Panel0")->text(); }

    QTemporaryDir sessionDir_;
    QWidget owner_;
    QStringList messages_;
    bool answer_ = true;
};

void TestStpPages::initTestCase()
{
    CreateSession(sessionDir_.path());
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        messages_ << box.text;
        return answer_;
    });
}

void TestStpPages::init()
{
    messages_.clear();
    answer_ = true;
}

void TestStpPages::cleanupTestCase()
{
    SetMessageBoxHook({});
}

bool TestStpPages::StartSim(SimAgent& sim, const QStringList& options)
{
    if (!sim.Start(options)) return false;
    DefaultProfile() = sim.Profile(1);
    return true;
}

PageHost TestStpPages::Host(const QString& stpShown)
{
    PageHost host;
    host.owner = &owner_;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [stpShown] { return stpShown; };
    return host;
}

std::unique_ptr<TSTP_Info> TestStpPages::OpenStpInfo(const QString& stpShown)
{
    auto page = std::make_unique<TSTP_Info>(Host(stpShown));
    page->show();
    // The button has the focus, as after a click: no field's exit check runs on the texts set below.
    Find<QPushButton>(page.get(), "BT_Set")->setFocus();
    if (!QTest::qWaitFor([&] { return Panel(page.get()).startsWith(QLatin1String("Get:")); }, 10000)) return nullptr;
    return page;
}

// ---- STP Control ---------------------------------------------------------------------------------

void TestStpPages::timerRules_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("maxAge");
    QTest::addColumn<QString>("forwardDelay");
    QTest::addColumn<QString>("hello");  // ignored for mstp, whose hello time is empty
    QTest::addColumn<QString>("hops");
    QTest::addColumn<QString>("shown");  // the status panel; "Ok!" and catalogue texts are looked for in it
    QTest::addColumn<QStringList>("sets");

    const QString ok = MapMessage(0);
    QTest::newRow("max age at 2 x (forward delay - 100)") << "rstp" << "1800" << "1000" << "200" << "20" << ok
                                                          << QStringList{Settings(1, 1800, 200, 1000)};
    QTest::newRow("max age one above") << "rstp" << "1801" << "1000" << "200" << "20" << "Data Error !"
                                       << QStringList{};
    QTest::newRow("max age under 2 x (hello + 100)") << "stp" << "599" << "1000" << "200" << "20" << "Data Error !"
                                                     << QStringList{};
    QTest::newRow("stp with its own hello time") << "stp" << "2000" << "1500" << "150" << "20" << ok
                                                 << QStringList{Settings(0, 2000, 150, 1500)};
    QTest::newRow("mstp sends no hello time") << "mstp" << "2000" << "1500" << "" << "30" << ok
                                              << QStringList{Settings(2, 2000, -1, 1500, 30)};
    QTest::newRow("mstp max age above") << "mstp" << "2801" << "1500" << "" << "20" << "Data Error !" << QStringList{};
    QTest::newRow("forward delay empty") << "rstp" << "2000" << "" << "200" << "20" << "Don't Leave Empty Fileds !"
                                         << QStringList{};
    QTest::newRow("max hops empty") << "mstp" << "2000" << "1500" << "" << "" << "Don't Leave Empty Fileds !"
                                    << QStringList{};
    QTest::newRow("hello time empty") << "rstp" << "2000" << "1500" << "" << "20" << "Don't Leave Empty Fileds !"
                                      << QStringList{};
    QTest::newRow("max hops above 65535") << "rstp" << "2000" << "1500" << "200" << "70000"
                                          << "Priority value is wrong!" << QStringList{};
    QTest::newRow("max age not a number") << "rstp" << "12abc" << "1500" << "200" << "20" << "Data Error !"
                                          << QStringList{};
    // The page's relations hold; the switch's range does not (max age from 600).
    QTest::newRow("refused by the switch") << "stp" << "500" << "1000" << "100" << "20" << MapMessage(10)
                                           << QStringList{Settings(0, 500, 100, 1000)};
}

void TestStpPages::timerRules()
{
    QFETCH(QString, version);
    QFETCH(QString, maxAge);
    QFETCH(QString, forwardDelay);
    QFETCH(QString, hello);
    QFETCH(QString, hops);
    QFETCH(QString, shown);
    QFETCH(QStringList, sets);
    SimAgent sim;
    QVERIFY2(StartSim(sim), qPrintable(sim.Error()));
    auto page = OpenStpInfo();
    QVERIFY(page);
    QCOMPARE(Find<QLineEdit>(page.get(), "ET_AgingTime")->text(), QStringLiteral("2000"));

    Find<QComboBox>(page.get(), "Combo_STPVersion")->setCurrentText(version);
    Find<QLineEdit>(page.get(), "ET_AgingTime")->setText(maxAge);
    Find<QLineEdit>(page.get(), "ET_ForwardDelay")->setText(forwardDelay);
    Find<QLineEdit>(page.get(), "ET_Priority")->setText(hops);
    if (version != QLatin1String("mstp")) Find<QLineEdit>(page.get(), "ET_HelloTime")->setText(hello);
    const int mark = sim.LogMark();
    Find<QPushButton>(page.get(), "BT_Set")->click();

    QVERIFY2(Panel(page.get()).contains(shown), qPrintable(Panel(page.get())));
    QCOMPARE(sim.Received(QStringLiteral("SET"), mark), sets);
    QCOMPARE(messages_, QStringList{});

    // What the switch holds afterwards: the values written, or the old ones.
    Find<QPushButton>(page.get(), "BT_Get")->click();
    const bool taken = shown == MapMessage(0);
    QCOMPARE(Find<QLineEdit>(page.get(), "ET_AgingTime")->text(), taken ? maxAge : QStringLiteral("2000"));
    QCOMPARE(Find<QLineEdit>(page.get(), "ET_ForwardDelay")->text(), taken ? forwardDelay : QStringLiteral("1500"));
    QCOMPARE(Find<QComboBox>(page.get(), "Combo_STPVersion")->currentText(),
             taken ? version : QStringLiteral("rstp"));
}

void TestStpPages::helloTimeShowsTheAgents_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the agent's hello time") << QStringList{} << "150";
    QTest::newRow("nothing read") << QStringList{"--fault", kGroup + "=genErr"} << "200";
}

void TestStpPages::helloTimeShowsTheAgents()
{
    QFETCH(QStringList, options);
    QFETCH(QString, shown);
    SimAgent sim;
    QVERIFY2(StartSim(sim, options), qPrintable(sim.Error()));
    QVERIFY(options.contains("--fault") || SnmpSet(sim, {Stp(4), "i", "150"}));
    auto page = OpenStpInfo();
    QVERIFY(page);
    auto* hello = Find<QLineEdit>(page.get(), "ET_HelloTime");
    auto* version = Find<QComboBox>(page.get(), "Combo_STPVersion");
    QCOMPARE(hello->text(), shown);
    QVERIFY(hello->isEnabled());

    version->setCurrentText(QStringLiteral("mstp"));
    QCOMPARE(hello->text(), QString());
    QVERIFY(!hello->isEnabled());
    version->setCurrentText(QStringLiteral("stp"));
    QCOMPARE(hello->text(), shown);
    QVERIFY(hello->isEnabled());
    if (shown == QLatin1String("200")) return;

    // Untouched, the agent's hello time goes back as it was.
    version->setCurrentText(QStringLiteral("rstp"));
    const int mark = sim.LogMark();
    Find<QPushButton>(page.get(), "BT_Set")->click();
    QCOMPARE(sim.Received(QStringLiteral("SET"), mark), QStringList{Settings(1, 2000, 150, 1500)});

    // A hello time written is the one the switch now holds.
    hello->setText(QStringLiteral("170"));
    Find<QPushButton>(page.get(), "BT_Set")->click();
    version->setCurrentText(QStringLiteral("mstp"));
    version->setCurrentText(QStringLiteral("rstp"));
    QCOMPARE(hello->text(), QStringLiteral("170"));
}

void TestStpPages::versionChangeProgress_data()
{
    QTest::addColumn<bool>("stpOn");
    QTest::addColumn<QString>("mainWindowShows");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("afterFirstSet");   // progress windows seen
    QTest::addColumn<int>("afterSecondSet");  // the same Set once more

    QTest::newRow("rstp to mstp, spanning tree on") << true << "rstp" << "mstp" << QStringList{} << 1 << 1;
    QTest::newRow("rstp to stp, spanning tree on") << true << "rstp" << "stp" << QStringList{} << 1 << 1;
    QTest::newRow("version unchanged") << true << "rstp" << "rstp" << QStringList{} << 0 << 0;
    QTest::newRow("spanning tree off") << false << "rstp" << "mstp" << QStringList{} << 0 << 0;
    QTest::newRow("write refused") << true << "rstp" << "mstp"
                                   << QStringList{"--fault", Stp(2) + "=notWritable"} << 0 << 0;
    // The main window's version is stale; the page goes by what it read.
    QTest::newRow("main window shows mstp") << true << "mstp" << "mstp" << QStringList{} << 1 << 1;
}

void TestStpPages::versionChangeProgress()
{
    QFETCH(bool, stpOn);
    QFETCH(QString, mainWindowShows);
    QFETCH(QString, target);
    QFETCH(QStringList, options);
    QFETCH(int, afterFirstSet);
    QFETCH(int, afterSecondSet);
    SimAgent sim;
    QVERIFY2(StartSim(sim, options), qPrintable(sim.Error()));
    if (stpOn) QVERIFY(SnmpSet(sim, {kAlgorithm, "i", "3"}));
    auto page = OpenStpInfo(mainWindowShows);
    QVERIFY(page);

    ProgressWatch progress;
    Find<QComboBox>(page.get(), "Combo_STPVersion")->setCurrentText(target);
    Find<QPushButton>(page.get(), "BT_Set")->click();
    QCOMPARE(progress.seen.size(), afterFirstSet);
    for (const ProgressSeen& window : progress.seen) {
        QCOMPARE(window.title, QStringLiteral("Set STP Progress"));
        QCOMPARE(window.prompt, QStringLiteral("Change STP Version is doing..."));
    }
    Find<QPushButton>(page.get(), "BT_Set")->click();
    QCOMPARE(progress.seen.size(), afterSecondSet);
}

// ---- Spanning Tree Algorithm -----------------------------------------------------------------------

void TestStpPages::algorithm_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("answer");  // to the confirmation
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("shown");  // the combo after the re-read

    const QString on = Integers({{kAlgorithm, 3}});
    QTest::newRow("disabled") << "disabled" << true << QStringList{} << false << false
                              << QStringList{Integers({{kAlgorithm, 2}})} << "disabled";
    QTest::newRow("enabled, OK") << "enabled" << true << QStringList{} << true << true << QStringList{on} << "enabled";
    QTest::newRow("enabled, Cancel") << "enabled" << false << QStringList{} << true << false << QStringList{}
                                     << "disabled";
    QTest::newRow("enabled, refused") << "enabled" << true << QStringList{"--fault", kAlgorithm + "=notWritable"}
                                      << true << true << QStringList{on} << "disabled";
}

void TestStpPages::algorithm()
{
    QFETCH(QString, choice);
    QFETCH(bool, answer);
    QFETCH(QStringList, options);
    QFETCH(bool, asked);
    QFETCH(bool, progressShown);
    QFETCH(QStringList, sets);
    QFETCH(QString, shown);
    SimAgent sim;
    QVERIFY2(StartSim(sim, options), qPrintable(sim.Error()));
    // Switching off is only a change when it is on.
    if (choice == QLatin1String("disabled")) QVERIFY(SnmpSet(sim, {kAlgorithm, "i", "3"}));
    TSpanningTreeAlgorithmForm page(Host());
    page.show();
    auto* combo = Find<QComboBox>(&page, "ComboBox1");
    const QString before = choice == QLatin1String("disabled") ? QStringLiteral("enabled") : QStringLiteral("disabled");
    QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), before, 5000);
    QTRY_VERIFY(Panel(&page).contains(MapMessage(0)));

    answer_ = answer;
    ProgressWatch progress;
    const int mark = sim.LogMark();
    combo->setCurrentText(choice);
    Find<QPushButton>(&page, "SetButton")->click();

    QCOMPARE(messages_, asked ? QStringList{"To enable STP may take a long time. Do you want to go on?"} : QStringList{});
    QCOMPARE(progress.seen.size(), progressShown ? 1 : 0);
    if (progressShown) {
        QCOMPARE(progress.seen[0].title, QStringLiteral("Enable STP Progress"));
        QCOMPARE(progress.seen[0].prompt, QStringLiteral("Enable STP is doing..."));
    }
    // Every choice ends with a read of what the switch holds.
    QTRY_COMPARE_WITH_TIMEOUT(RequestTypes(sim, mark).count(QStringLiteral("GET")), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), shown, 5000);
    QCOMPARE(sim.Received(QStringLiteral("SET"), mark), sets);
    // A refusal stays in sight after the read.
    if (options.contains("--fault")) QTRY_VERIFY2(Panel(&page).contains(MapMessage(17)), qPrintable(Panel(&page)));
}

// ---- MSTP port states ------------------------------------------------------------------------------

void TestStpPages::portEditSends_data()
{
    QTest::addColumn<QString>("version");  // 0 stp, 1 rstp, 2 mstp
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("lastLine");  // the memo's last line contains it

    // Port 3 with admin hello time 150 and admin edge true.
    auto at = [](int column) { return QStringLiteral("%1.%2.3").arg(kMstpPort).arg(column); };
    const QString hello = Integers({{at(2), 150}});
    const QString others = Integers({{at(4), 1}, {at(5), 0}, {at(6), 2}, {at(7), 1}, {at(9), 2}, {at(12), 2},
                                     {at(13), 2}, {at(14), 2}});
    const QString ok = MapMessage(0);
    QTest::newRow("stp: never the hello time") << "0" << QStringList{} << QStringList{others} << ok;
    QTest::newRow("rstp: never the hello time") << "1" << QStringList{} << QStringList{others} << ok;
    QTest::newRow("mstp: the hello time, then the rest") << "2" << QStringList{} << QStringList{hello, others} << ok;
    QTest::newRow("mstp: hello time refused, nothing more")
        << "2" << QStringList{"--fault", at(2) + "=wrongValue"} << QStringList{hello} << MapMessage(10);
}

void TestStpPages::portEditSends()
{
    QFETCH(QString, version);
    QFETCH(QStringList, options);
    QFETCH(QStringList, sets);
    QFETCH(QString, lastLine);
    SimAgent sim;
    QVERIFY2(StartSim(sim, options), qPrintable(sim.Error()));
    QVERIFY(SnmpSet(sim, {Stp(2), "i", version}));
    TMSTPPortStateForm page(Host());
    page.show();
    auto* list = Find<QxListView>(&page, "lvMSTPPortState");
    auto* memo = Find<QPlainTextEdit>(&page, "memMsg");
    auto* edit = Find<QPushButton>(&page, "btnEdit");
    QTRY_COMPARE_WITH_TIMEOUT(list->RowCount(), 16, 5000);
    QTRY_VERIFY(memo->toPlainText().contains(MapMessage(0)));
    QVERIFY(!edit->isEnabled());

    // Twice: the second edit sends the same, so the first gave every object back its access.
    for (int round = 0; round < 2; ++round) {
        list->SelectRow(2);
        QVERIFY(edit->isEnabled());
        QString caption;
        WindowWatch<TMSTPPortStateEditForm> dialog([&](TMSTPPortStateEditForm* form) {
            caption = form->windowTitle();
            QVERIFY(!form->edtPortIndex->isEnabled() && !form->edtOperHelloTime->isEnabled());
            QCOMPARE(form->edtPortIndex->text(), QStringLiteral("3"));
            form->edtAdminHelloTime->setText(QStringLiteral("150"));
            form->cbxAdminEdgePort->setCurrentText(QStringLiteral("true"));
            const int mark = sim.LogMark();
            Find<QPushButton>(form, "btnEdit")->click();
            QVERIFY(!form->isVisible());
            // The writes go one after the other, then the table is read once.
            QCOMPARE(sim.Received(QStringLiteral("SET"), mark), sets);
            const QStringList types = RequestTypes(sim, mark);
            QCOMPARE(types.mid(0, sets.size()), QStringList(sets.size(), QStringLiteral("SET")));
            const QString reread = types.value(sets.size());
            QVERIFY2(reread == QLatin1String("GETNEXT") || reread == QLatin1String("GETBULK"), qPrintable(reread));
        });
        edit->click();
        QCOMPARE(caption, QStringLiteral("Port State Information(Edit): 127.0.0.1"));
        QVERIFY(!edit->isEnabled());
        QVERIFY2(memo->toPlainText().split(u'\n').last().contains(lastLine), qPrintable(memo->toPlainText()));
        QCOMPARE(list->RowCount(), 16);
    }
    QCOMPARE(messages_, QStringList{});
}

void TestStpPages::portPageWaitsForItsRead()
{
    // Each answer 150 ms late: the walk of 16 rows takes a few seconds.
    SimAgent sim;
    QVERIFY2(StartSim(sim, {"--delay", "150"}), qPrintable(sim.Error()));
    QPointer<TMSTPPortStateForm> page = new TMSTPPortStateForm(Host());
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
    auto* list = Find<QxListView>(page.data(), "lvMSTPPortState");
    QTRY_VERIFY_WITH_TIMEOUT(list->RowCount() >= 1, 5000);

    bool dialogShown = false;
    WindowWatch<TMSTPPortStateEditForm> dialog([&](TMSTPPortStateEditForm* form) {
        dialogShown = true;
        form->reject();
    });
    list->SelectRow(0);
    Find<QPushButton>(page.data(), "btnEdit")->click();
    page->close();
    const QString notComplete = QString::fromLatin1(kGetDataNotComplete);
    QCOMPARE(messages_, (QStringList{notComplete, notComplete}));
    QVERIFY(!dialogShown);
    QVERIFY(page && page->isVisible());

    // "Stop" ends the walk after the row in flight, which reports; then the page closes.
    auto* memo = Find<QPlainTextEdit>(page.data(), "memMsg");
    Find<QPushButton>(page.data(), "btnStop")->click();
    QTRY_VERIFY_WITH_TIMEOUT(memo->toPlainText().contains(MapMessage(0)), 5000);
    QVERIFY(list->RowCount() < 16);
    page->close();
    QTRY_VERIFY(!page);
    QCOMPARE(messages_.size(), 2);
}

QTEST_MAIN(TestStpPages)
#include "test_stp_pages.moc"
