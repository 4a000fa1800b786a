// The system log pages against ksw-sim: the log host dialog's checks in order and the fields it
// leaves out, the address rule (223.x passes, multicast and reserved do not), Delete with only
// the row status and its errors in the memo, and the log-save interval written only with its
// method.

#include "feature_page_fixture.h"
#include "list_clicks.h"
#include "features/system/log_save_control_form.h"
#include "features/system/system_log_host_form.h"
#include "page_fixture.h"

using namespace featuretest;

namespace {

const QString kServers = "1.3.6.1.4.1.58126.12.12.2.1";
const QString kLogSave = "1.3.6.1.4.1.58126.12.12.3";

struct HostInputs {
    int index = -1;  // combo item
    QString port;
    QString address;
    int rowStatus = 3;  // combo item; 3 createAndGo
};

// Opens the dialog with `button`, fills what `fill` fills and presses Set; the dialog's texts
// and whether it closed come back through the boxes and the result.
bool RunDialog(TSystemLogHostForm* page, const char* button, const std::function<void(TLogHostEditForm*)>& fill)
{
    bool closed = false;
    pagetest::WhenDialogOpens("TLogHostEditForm", [&](QDialog* dialog) {
        auto* form = qobject_cast<TLogHostEditForm*>(dialog);
        fill(form);
        Click(form, "SetButton");
        closed = !form->isVisible();
    });
    Click(page, button);
    return closed;
}

QString Server(int column, int index, const QString& value)
{
    return QString("%1.%2.%3=%4").arg(kServers).arg(column).arg(index).arg(value);
}

}  // namespace

class TestSystemLog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addChecksInOrder_data();
    void addChecksInOrder();
    void editLeavesTheZeroAddressOut();
    void deleteErrorsGoToTheMemo();
    void editShowsTheRowAfterACancelledDialog();
    void logSaveIntervalOnlyWithItsMethod_data();
    void logSaveIntervalOnlyWithItsMethod();

private:
    SimFixture fixture_;
};

void TestSystemLog::initTestCase()
{
    QVERIFY2(fixture_.Start(), qPrintable(fixture_.sim.Error()));
}

void TestSystemLog::addChecksInOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("rowStatus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");  // "port address"; empty: nothing sent

    const QString portRange = "The range of UDP Port for syslog is 514 or 6000-65535.";
    const QString invalid = "IP Address in not valid.";
    QTest::newRow("port 514") << 1 << "514" << "10.1.1.2" << 3 << "" << "514 10.1.1.2";
    QTest::newRow("port 6000") << 1 << "6000" << "10.1.1.2" << 3 << "" << "6000 10.1.1.2";
    QTest::newRow("no port: left out") << 1 << "" << "10.1.1.2" << 3 << "" << "- 10.1.1.2";
    QTest::newRow("port 515") << 1 << "515" << "10.1.1.2" << 3 << portRange << "";
    QTest::newRow("port 5999") << 1 << "5999" << "10.1.1.2" << 3 << portRange << "";
    QTest::newRow("class C 223.1.1.1") << 1 << "514" << "223.1.1.1" << 3 << "" << "514 223.1.1.1";
    QTest::newRow("all zero") << 1 << "514" << "0.0.0.0" << 3 << "" << "514 0.0.0.0";
    QTest::newRow("multicast 224.0.0.1") << 1 << "514" << "224.0.0.1" << 3 << invalid << "";
    QTest::newRow("multicast 239.255.255.255") << 1 << "514" << "239.255.255.255" << 3 << invalid << "";
    QTest::newRow("reserved 248.1.1.1") << 1 << "514" << "248.1.1.1" << 3 << invalid << "";
    QTest::newRow("broadcast") << 1 << "514" << "255.255.255.255" << 3 << invalid << "";
    QTest::newRow("loopback") << 1 << "514" << "127.0.0.1" << 3 << invalid << "";
    QTest::newRow("three parts") << 1 << "514" << "10.1.1" << 3 << invalid << "";
    QTest::newRow("no address") << 1 << "514" << "" << 3 << "IP Address should be set." << "";
    QTest::newRow("no index before a bad port") << -1 << "515" << "10.1.1.2" << 3 << "Index is needed." << "";
    QTest::newRow("server 1's address") << 1 << "514" << "10.90.90.50" << 3 << "IP Address must be different." << "";
    QTest::newRow("server 1's address, written 010") << 1 << "514" << "010.90.90.50" << 3
                                                     << "IP Address must be different." << "";
    QTest::newRow("a part of 00") << 1 << "514" << "10.00.1.2" << 3 << "" << "514 10.0.1.2";
    QTest::newRow("row status as the dialog opens") << 1 << "514" << "10.1.1.2" << -1 << "State should be createAndGo."
                                                    << "";
    // The dialog offers indexes 1 to 4; one in use is refused by the switch.
    QTest::newRow("index 1 in use") << 0 << "514" << "10.1.1.2" << 3 << "" << "refused";
}

void TestSystemLog::addChecksInOrder()
{
    QFETCH(int, index);
    QFETCH(QString, port);
    QFETCH(QString, address);
    QFETCH(int, rowStatus);
    QFETCH(QString, message);
    QFETCH(QString, written);
    auto page = fixture_.Open<TSystemLogHostForm>("Memo1");
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), "System Log Host: 127.0.0.1");
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    const QStringList rowsBefore = Column(view, 0);
    int mark = fixture_.sim.LogMark();
    QString caption;
    const bool closed = RunDialog(page.get(), "AddButton", [&](TLogHostEditForm* form) {
        caption = form->windowTitle();
        QCOMPARE(form->cbxIndex->count(), 4);
        form->cbxIndex->setCurrentIndex(index);
        form->PortEdit->setText(port);
        form->IPAddrEdit->setText(address);
        if (rowStatus >= 0) form->RowComboBox->setCurrentIndex(rowStatus);
    });
    QCOMPARE(caption, "Log Host Add: 127.0.0.1");
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(closed, message.isEmpty());
    const QStringList sets = fixture_.sim.Received("SET", mark);
    if (written.isEmpty()) {
        QCOMPARE(sets, QStringList{});
        return;
    }
    const int at = index + 1;
    if (written == "refused") {
        QCOMPARE(sets.size(), 1);
        QVERIFY2(TextOf(Find<QWidget>(page.get(), "Memo1")).section('\n', -1).startsWith("Set: "), "no refusal shown");
        QCOMPARE(Column(view, 0), rowsBefore);
        return;
    }
    QStringList expected = {Server(2, at, "IPADDRESS:" + written.section(' ', 1)), Server(3, at, "INTEGER:0"),
                            Server(4, at, "INTEGER:1")};
    if (written.section(' ', 0, 0) != "-") expected << Server(5, at, "INTEGER:" + written.section(' ', 0, 0));
    expected << Server(6, at, "INTEGER:2") << Server(7, at, "INTEGER:4");
    QCOMPARE(sets, QStringList{expected.join(' ')});
    QCOMPARE(view->RowCount(), rowsBefore.size() + 1);

    // Delete: only the row status, at the selected index.
    QVERIFY(SelectRow(view, "swSysLogServerIndex-2"));
    mark = fixture_.sim.LogMark();
    Click(page.get(), "DeleteButton");
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{Server(7, at, "INTEGER:6")});
    QCOMPARE(Column(view, 0), rowsBefore);
}

// Editing keeps the index and the row status; an address of 0.0.0.0 is not sent.
void TestSystemLog::editLeavesTheZeroAddressOut()
{
    auto page = fixture_.Open<TSystemLogHostForm>("Memo1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    for (const QString& address : {QString("10.90.90.50"), QString("0.0.0.0")}) {
        QVERIFY(SelectRow(view, "swSysLogServerIndex-1"));
        const int mark = fixture_.sim.LogMark();
        QVERIFY(RunDialog(page.get(), "EditButton", [&](TLogHostEditForm* form) {
            QVERIFY(!form->cbxIndex->isEnabled() && !form->RowComboBox->isEnabled());
            QCOMPARE(form->IPAddrEdit->text(), "10.90.90.50");
            form->IPAddrEdit->setText(address);
            form->FacComboBox->setCurrentText("local5");
        }));
        QStringList expected;
        if (address != "0.0.0.0") expected << Server(2, 1, "IPADDRESS:" + address);
        expected << Server(3, 1, "INTEGER:5") << Server(4, 1, "INTEGER:1") << Server(5, 1, "INTEGER:514")
                 << Server(6, 1, "INTEGER:3");
        QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{expected.join(' ')});
    }
    QCOMPARE(messages.texts, QStringList{});
    QCOMPARE(Column(view, 1), QStringList{"10.90.90.50"});
}

void TestSystemLog::deleteErrorsGoToTheMemo()
{
    SimAgent refusing;
    QVERIFY2(refusing.Start({"--fault", kServers + ".7=wrongValue"}), qPrintable(refusing.Error()));
    DefaultProfile() = refusing.Profile(1);
    auto page = fixture_.Open<TSystemLogHostForm>("Memo1");
    DefaultProfile() = fixture_.sim.Profile(1);
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    QVERIFY(!Find<QPushButton>(page.get(), "DeleteButton")->isEnabled());
    page->DeleteButtonClick();  // as a shortcut would
    QCOMPARE(messages.texts, QStringList{"Choose the item first."});
    QVERIFY(SelectRow(view, "swSysLogServerIndex-1"));
    const int mark = refusing.LogMark();
    Click(page.get(), "DeleteButton");
    QCOMPARE(refusing.Received("SET", mark), QStringList{Server(7, 1, "INTEGER:6")});
    const QString memo = TextOf(Find<QWidget>(page.get(), "Memo1"));
    QVERIFY2(memo.section('\n', -1).startsWith("Set: ") && !memo.section('\n', -1).contains("Ok!"), qPrintable(memo));
    QCOMPARE(Column(view, 0), QStringList{"swSysLogServerIndex-1"});
}

// Add and Edit share the dialog's controls. Whatever a dialog closed without Set left there (an
// index and an address in Add, an address in Edit), the next Edit shows and writes the row that
// was opened, at its own index.
void TestSystemLog::editShowsTheRowAfterACancelledDialog()
{
    auto page = fixture_.Open<TSystemLogHostForm>("Memo1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    const auto cancel = [&](const char* button, int index) {
        pagetest::WhenDialogOpens("TLogHostEditForm", [&](QDialog* dialog) {
            auto* form = qobject_cast<TLogHostEditForm*>(dialog);
            if (index >= 0) form->cbxIndex->setCurrentIndex(index);
            form->IPAddrEdit->setText("10.9.9.9");
            Click(form, "CloseButton");
        });
        Click(page.get(), button);
    };
    const auto editRowOne = [&](const std::function<void()>& open) {
        const int mark = fixture_.sim.LogMark();
        QString shown;
        pagetest::WhenDialogOpens("TLogHostEditForm", [&](QDialog* dialog) {
            auto* form = qobject_cast<TLogHostEditForm*>(dialog);
            shown = QString::number(form->cbxIndex->currentIndex()) + " " + form->IPAddrEdit->text();
            Click(form, "SetButton");
        });
        open();
        QCOMPARE(shown, "0 10.90.90.50");  // index 1, its address
        const QStringList sets = fixture_.sim.Received("SET", mark);
        QCOMPARE(sets.size(), 1);
        QVERIFY2(sets[0].startsWith(Server(2, 1, "IPADDRESS:10.90.90.50")), qPrintable(sets[0]));
    };

    listclicks::ClickRow(view, 0);
    cancel("AddButton", 1);
    QCOMPARE(view->SelectedRow(), -1);
    QVERIFY(!Find<QPushButton>(page.get(), "EditButton")->isEnabled());
    editRowOne([&] {
        // A double click: the first click's press and release, then the second's.
        const QPoint cell = view->visualRect(view->model()->index(0, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
    });

    listclicks::ClickRow(view, 0);
    cancel("EditButton", -1);
    editRowOne([&] { Click(page.get(), "EditButton"); });
    QCOMPARE(messages.texts, QStringList{});
}

void TestSystemLog::logSaveIntervalOnlyWithItsMethod_data()
{
    QTest::addColumn<int>("method");  // combo item, -1 none
    QTest::addColumn<bool>("intervalEnabled");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("set");
    QTest::newRow("time-interval") << 0 << true << "" << kLogSave + ".1.0=INTEGER:1 " + kLogSave + ".2.0=INTEGER:45";
    QTest::newRow("on-demand") << 1 << false << "" << kLogSave + ".1.0=INTEGER:2";
    QTest::newRow("log-trigger") << 2 << false << "" << kLogSave + ".1.0=INTEGER:3";
    QTest::newRow("no method") << -1 << false << "You should choose Log Save Method." << "";
}

void TestSystemLog::logSaveIntervalOnlyWithItsMethod()
{
    QFETCH(int, method);
    QFETCH(bool, intervalEnabled);
    QFETCH(QString, message);
    QFETCH(QString, set);
    auto page = fixture_.Open<TLogSaveControlForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* combo = Find<QComboBox>(page.get(), "cbxLogSaveMethod");
    auto* interval = Find<QLineEdit>(page.get(), "EdLogSavetimeInterval");
    QCOMPARE(combo->currentText(), "time-interval");  // as the switch holds it
    combo->setCurrentIndex(method);
    QCOMPARE(interval->isEnabled(), intervalEnabled);
    interval->setText("45");
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnSet");
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(fixture_.sim.Received("SET", mark), set.isEmpty() ? QStringList{} : QStringList{set});
    if (set.isEmpty()) return;
    QCOMPARE(combo->currentIndex(), method);  // read back
    QCOMPARE(interval->isEnabled(), intervalEnabled);
    // The switch's own state again for the next row.
    combo->setCurrentIndex(0);
    interval->setText("30");
    Click(page.get(), "btnSet");
}

QTEST_MAIN(TestSystemLog)
#include "test_system_log.moc"
