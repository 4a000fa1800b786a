// Registered pages while one of their synchronous exchanges runs, driven through real events
// against a slow ksw-sim: a page closed during a walk or during a write sequence's re-read goes
// once the exchange has returned, and frees nothing the exchange still uses (the sanitizer build
// reports it if it does); a button clicked during a walk starts nothing until the walk has
// returned (ksw-sim's log shows what was sent). A page joins by a row.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "binding/listview.h"
#include "features/registered_pages.h"
#include "platform/exchange_scope.h"
#include "platform/message_box.h"
#include "message_area.h"
#include "sim_agent.h"
#include "snmp/session.h"
#include "snmp_tools.h"

namespace {

const QString kAcl = QStringLiteral("1.3.6.1.4.1.58126.12.9");
const QString kTrunkEntry = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.9.3.1");
const QStringList kSlow = {QStringLiteral("--delay"), QStringLiteral("10")};


// Runs `act` once, from inside the page's synchronous exchange: a timer that fires while the
// exchange processes window messages, once `ready` holds too.
class DuringExchange : public QObject {
public:
    DuringExchange(QWidget* page, std::function<bool()> ready, std::function<void()> act)
        : page_(page), ready_(std::move(ready)), act_(std::move(act))
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!page_ || !ExchangeRunning(page_) || (ready_ && !ready_())) return;
            timer_.stop();
            done = true;
            act_();
        });
        timer_.start();
    }
    bool done = false;

private:
    QPointer<QWidget> page_;
    std::function<bool()> ready_;
    std::function<void()> act_;
    QTimer timer_;
};

// Steps through real events: "row:LIST=ID" clicks the row whose first cell is ID,
// "type:EDIT=TEXT" types into a field, "click:BUTTON" clicks a button.
bool Run(QWidget* page, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString verb = step.section(u':', 0, 0);
        const QString rest = step.section(u':', 1);
        const QString name = rest.section(u'=', 0, 0);
        const QString value = rest.section(u'=', 1);
        if (verb == QLatin1String("row")) {
            auto* list = page->findChild<QxListView*>(name);
            if (!list) return false;
            int row = 0;
            while (row < list->RowCount() && list->Cell(row, 0) != value) ++row;
            if (row == list->RowCount()) return false;
            const QRect cell = list->visualRect(list->model()->index(row, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            if (list->SelectedRow() != row) return false;
        } else if (verb == QLatin1String("type")) {
            auto* edit = page->findChild<QLineEdit*>(name);
            if (!edit || !edit->isEnabled()) return false;
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, value);
        } else if (verb == QLatin1String("click")) {
            auto* button = page->findChild<QPushButton*>(name);
            if (!button || !button->isEnabled()) return false;
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

class TestPageExchanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closedDuringAnExchange_data();
    void closedDuringAnExchange();
    void buttonDuringAWalkWaitsForIt_data();
    void buttonDuringAWalkWaitsForIt();
    void mirrorSetDuringTheTrunkWalkSeesEveryGroup();

private:
    // A fresh slow switch and the registered page made against it, not shown yet.
    std::unique_ptr<QDialog> Make(const QString& formClass, const QStringList& simOptions);
    bool WaitForOk(QDialog* page, const QString& messageArea);

    QTemporaryDir sessionDir_;
    std::unique_ptr<SimAgent> sim_;
    QWidget owner_;
    QStringList messages_;
};

void TestPageExchanges::initTestCase()
{
    CreateSession(sessionDir_.path());
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        messages_ << box.text;
        return true;
    });
}

void TestPageExchanges::cleanupTestCase()
{
    SetMessageBoxHook({});
}

std::unique_ptr<QDialog> TestPageExchanges::Make(const QString& formClass, const QStringList& simOptions)
{
    sim_ = std::make_unique<SimAgent>();
    if (!sim_->Start(simOptions)) qFatal("ksw-sim: %s", qPrintable(sim_->Error()));
    DefaultProfile() = sim_->Profile(1);
    messages_.clear();
    const PageFactory create = FindRegisteredPage(formClass.toStdString());
    if (!create) qFatal("no registered page %s", qPrintable(formClass));
    PageHost host;
    host.owner = &owner_;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    return create(host);
}

bool TestPageExchanges::WaitForOk(QDialog* page, const QString& messageArea)
{
    auto* area = page->findChild<QWidget*>(messageArea);
    return area && QTest::qWaitFor([&] { return MessageAreaText(area).contains(QLatin1String("Ok!")); }, 15000);
}

void TestPageExchanges::closedDuringAnExchange_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("messageArea");
    QTest::addColumn<QStringList>("simOptions");
    QTest::addColumn<QStringList>("before");   // steps once the first read is done
    QTest::addColumn<QStringList>("trigger");  // steps that start the exchange; none: the first read
    QTest::addColumn<QString>("closeButton");  // none: the close box

    QTest::newRow("VLAN current table, first read, close box")
        << "TVLanCurrentTableForm" << "Memo1" << kSlow << QStringList{} << QStringList{} << "";
    QTest::newRow("VLAN current table, Refresh, Close")
        << "TVLanCurrentTableForm" << "Memo1" << kSlow << QStringList{} << QStringList{"click:RefreshBtn"}
        << "btnClose";
    QTest::newRow("VLAN port information, refused Set, re-read")
        << "TVLanPortInfomationForm" << "Memo1" << kSlow
        << QStringList{"row:LV_dot1qPortVlanEntry=3", "type:PortVLanID=99"} << QStringList{"click:SetBtn"} << "";
    QTest::newRow("IP mask, refused Add, re-read")
        << "TIPMaskInformationForm" << "StatusBar1" << kSlow << QStringList{"type:IPIDEdit=1"}
        << QStringList{"click:BT_Add"} << "";
    QTest::newRow("IPv6 mask, refused Delete, re-read")
        << "TIPv6MaskInfoForm" << "StatusBar1" << kSlow + QStringList{"--fault", kAcl + ".2.4.1.7=notWritable"}
        << QStringList{"row:ListView1=3"} << QStringList{"click:DeleteButton"} << "";
    QTest::newRow("packet-content mask, refused Delete, re-read")
        << "TPktContentMaskForm" << "StatusBar1" << kSlow + QStringList{"--fault", kAcl + ".2.8.1.14=notWritable"}
        << QStringList{"row:ListView1=4"} << QStringList{"click:DeleteButton"} << "";
}

void TestPageExchanges::closedDuringAnExchange()
{
    QFETCH(QString, formClass);
    QFETCH(QString, messageArea);
    QFETCH(QStringList, simOptions);
    QFETCH(QStringList, before);
    QFETCH(QStringList, trigger);
    QFETCH(QString, closeButton);

    std::unique_ptr<QDialog> page = Make(formClass, simOptions);
    QDialog* shown = page.get();
    const auto close = [shown, closeButton] {
        if (closeButton.isEmpty())
            shown->close();
        else
            QTest::mouseClick(shown->findChild<QPushButton*>(closeButton), Qt::LeftButton);
    };
    std::unique_ptr<DuringExchange> closing;
    if (trigger.isEmpty()) closing = std::make_unique<DuringExchange>(shown, nullptr, close);
    page->show();
    if (!trigger.isEmpty()) {
        QVERIFY(WaitForOk(shown, messageArea));
        QVERIFY(Run(shown, before));
        closing = std::make_unique<DuringExchange>(shown, nullptr, close);
        QVERIFY(Run(shown, trigger));
    }
    QTRY_VERIFY_WITH_TIMEOUT(closing->done, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 15000);
    QCOMPARE(messages_, QStringList{});
    page.reset();
}

void TestPageExchanges::buttonDuringAWalkWaitsForIt_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("messageArea");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("walkButton");
    QTest::addColumn<QString>("button");
    QTest::newRow("VLAN current table, Refresh") << "TVLanCurrentTableForm" << "Memo1" << "LV_dot1qVlanCurrentEntry"
                                                 << "RefreshBtn" << "RefreshBtn";
}

// Whatever the button starts, ksw-sim hears nothing of it while the walk runs: it is pressed
// once the walk has returned.
void TestPageExchanges::buttonDuringAWalkWaitsForIt()
{
    QFETCH(QString, formClass);
    QFETCH(QString, messageArea);
    QFETCH(QString, list);
    QFETCH(QString, walkButton);
    QFETCH(QString, button);

    std::unique_ptr<QDialog> page = Make(formClass, kSlow);
    page->show();
    QVERIFY(WaitForOk(page.get(), messageArea));
    auto* rows = page->findChild<QxListView*>(list);
    QVERIFY(rows);
    QStringList sentDuringClick;
    bool walkEndedBeforeClick = true;
    DuringExchange click(
        page.get(), [rows] { return rows->RowCount() >= 1; },
        [&] {
            const int before = sim_->LogMark();
            QTest::mouseClick(page->findChild<QPushButton*>(button), Qt::LeftButton);
            sentDuringClick = sim_->LogLines(before);
            walkEndedBeforeClick = false;
        });
    const int mark = sim_->LogMark();
    QVERIFY(Run(page.get(), {"click:" + walkButton}));
    QVERIFY(click.done);
    QVERIFY(!walkEndedBeforeClick);
    QCOMPARE(sentDuringClick, QStringList{});
    // The button was pressed afterwards: the walk's requests again, after the first walk's.
    const int firstWalk = sim_->LogMark() - mark;
    QTRY_VERIFY_WITH_TIMEOUT(sim_->LogMark() - mark >= 2 * firstWalk, 15000);
    QCOMPARE(messages_, QStringList{});
}

// The target must not lie in an enabled trunk group, and group 2 (enabled, ports 3 and 4) comes
// after group 1 in the walk: a Set clicked while only group 1 has been read is checked against
// both groups once the walk has returned, and refused without anything written.
void TestPageExchanges::mirrorSetDuringTheTrunkWalkSeesEveryGroup()
{
    std::unique_ptr<QDialog> page = Make(QStringLiteral("TPortMirrorForm"), kSlow + QStringList{"--rule", "mirror-target=off"});
    const auto cell = [](int column, int group) { return QStringLiteral("%1.%2.%3").arg(kTrunkEntry).arg(column).arg(group); };
    const QString peer = QStringLiteral("udp:127.0.0.1:%1").arg(sim_->Port());
    QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) +
                                       QStringList{cell(3, 1), "i", "5", cell(4, 1), "x", "0C000000", cell(7, 1), "i", "4"})
                .ok());
    for (const char* state : {"4", "1"})
        QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) +
                                           QStringList{cell(3, 2), "i", "3", cell(4, 2), "x", "30000000", cell(7, 2), "i",
                                                       QString::fromLatin1(state)})
                    .ok());
    // The switch's own target: Refresh shows what the switch holds, replacing a typed one.
    QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) +
                                       QStringList{QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.10.1.0"), "i", "4"})
                .ok());
    page->show();
    QVERIFY(WaitForOk(page.get(), QStringLiteral("StatusBar1")));
    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("ET_TargetPort"))->text(), QStringLiteral("4"));
    auto* trunks = page->findChild<QxListView*>(QStringLiteral("LV_PortTrunk"));
    DuringExchange set(
        page.get(), [trunks] { return trunks->RowCount() == 1; },
        [&] { QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("BT_Set")), Qt::LeftButton); });
    const int mark = sim_->LogMark();
    QVERIFY(Run(page.get(), {"click:BT_Refresh"}));
    QVERIFY(set.done);
    QTRY_COMPARE_WITH_TIMEOUT(messages_, QStringList{QStringLiteral("Target port can not be Trunk port!")}, 15000);
    QCOMPARE(sim_->Received(QStringLiteral("SET"), mark), QStringList{});
    QCOMPARE(trunks->RowCount(), 2);
}

QTEST_MAIN(TestPageExchanges)
#include "test_page_exchanges.moc"
