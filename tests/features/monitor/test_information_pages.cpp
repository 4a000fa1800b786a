// The probe and equipment pages against ksw-sim: what they show comes from the agent (a changed
// answer shows changed, nothing is a fixed text), the probe's capability bits decoded to the
// RMON groups' names, and the probe's "Set" writes "Reset Control" alone, or nothing changes.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "features/monitor/equipment_basic_info_form.h"
#include "features/monitor/probe_basic_information_form.h"
#include "monitor_fixture.h"

using namespace monitortest;

namespace {

const QString kCapabilities = QStringLiteral("1.3.6.1.2.1.16.19.1.0");
const QString kResetControl = QStringLiteral("1.3.6.1.2.1.16.19.5.0");
const QString kEquipmentCapacity = QStringLiteral("1.3.6.1.4.1.58126.12.11.1.1.0");
const QString kInPause3 = QStringLiteral("1.3.6.1.2.1.10.7.10.1.3.3");
const QString kSixGroups = QStringLiteral("etherStats,historyControl,etherHistory,alarm,event,probeConfig");

QString StatusOf(const QStatusBar* bar)
{
    return bar->currentMessage();
}

}  // namespace

class TestInformationPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void capabilityNames_data();
    void capabilityNames();
    void probeShowsTheAgent_data();
    void probeShowsTheAgent();
    void probeResetWritesOnlyResetControl_data();
    void probeResetWritesOnlyResetControl();
    void equipmentShowsTheAgent_data();
    void equipmentShowsTheAgent();

private:
    QTemporaryDir sessionDir_;
};

void TestInformationPages::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestInformationPages::capabilityNames_data()
{
    QTest::addColumn<QByteArray>("bits");
    QTest::addColumn<QString>("names");
    QTest::newRow("none") << QByteArray() << "";
    QTest::newRow("no bit set") << QByteArray(4, '\0') << "";
    QTest::newRow("first bit") << QByteArray("\x80") << "etherStats";
    QTest::newRow("the switch's six") << QByteArray("\xf0\x40\x00\x40", 4) << kSixGroups;
    QTest::newRow("last named and one beyond") << QByteArray("\x00\x00\x00\x60", 4) << "probeConfig,bit26";
    QTest::newRow("every bit of two octets") << QByteArray("\xff\xff")
                                             << "etherStats,historyControl,etherHistory,alarm,hosts,hostTopN,matrix,"
                                                "filter,capture,event,tokenRingMLStats,tokenRingPStats,"
                                                "tokenRingPHistory,ringStation,ringStationOrder,ringStationConfig";
}

void TestInformationPages::capabilityNames()
{
    QFETCH(QByteArray, bits);
    QFETCH(QString, names);
    QCOMPARE(ProbeCapabilityNames(bits), names);
}

void TestInformationPages::probeShowsTheAgent_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("capabilities");
    QTest::newRow("as the switch is") << QStringList{} << kSixGroups;
    QTest::newRow("the agent sends one octet") << QStringList{"--fault", kCapabilities + "=short:1"}
                                               << "etherStats,historyControl,etherHistory,alarm";
    QTest::newRow("the agent sends none") << QStringList{"--fault", kCapabilities + "=empty"} << "";
}

void TestInformationPages::probeShowsTheAgent()
{
    QFETCH(QStringList, options);
    QFETCH(QString, capabilities);
    OwnSwitch own(options);
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    OpenPage<TProbeBasicInformationForm> page;
    auto* status = page.Find<QStatusBar>("StatusBar1");
    QTRY_VERIFY_WITH_TIMEOUT(StatusOf(status).contains(QStringLiteral("Ok!")), 10000);
    QCOMPARE(page.Find<QLabel>("stCap")->text(), capabilities);
    QCOMPARE(page.Find<QLabel>("stSoftware")->text(), QStringLiteral("1.00.010"));
    QCOMPARE(page.Find<QComboBox>("cbxReset")->currentText(), QStringLiteral("running"));
}

void TestInformationPages::probeResetWritesOnlyResetControl_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("applied");
    QTest::newRow("written") << QStringList{} << true;
    QTest::newRow("refused by the switch") << QStringList{"--fault", kResetControl + "=notWritable"} << false;
}

// "Set" sends "Reset Control" and nothing else; the switch restarts its counters. A refusal is
// the status bar's message, and the agent and its counters stay as they were.
void TestInformationPages::probeResetWritesOnlyResetControl()
{
    QFETCH(QStringList, options);
    QFETCH(bool, applied);
    OwnSwitch own(options + QStringList{"--clock-rate", "0", "--clock-start", "3600"});
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    const SimAgent& sim = own.sim;
    const QString before = DirectGet(sim, {kInPause3}).value(kInPause3);
    QVERIFY(before != QStringLiteral("0"));

    OpenPage<TProbeBasicInformationForm> page;
    auto* status = page.Find<QStatusBar>("StatusBar1");
    QTRY_VERIFY_WITH_TIMEOUT(StatusOf(status).contains(QStringLiteral("Ok!")), 10000);
    page.Find<QComboBox>("cbxReset")->setCurrentText(QStringLiteral("warmBoot"));
    const int mark = sim.LogMark();
    page.Find<QPushButton>("btnSet")->click();
    QCOMPARE(sim.Received(QStringLiteral("SET"), mark), QStringList{kResetControl + "=INTEGER:2"});
    QVERIFY2(StatusOf(status).startsWith(QStringLiteral("Set: ")), qPrintable(StatusOf(status)));
    QCOMPARE(StatusOf(status).contains(QStringLiteral("Ok!")), applied);

    const auto after = DirectGet(sim, {kInPause3, kResetControl});
    QCOMPARE(after.value(kInPause3), applied ? QStringLiteral("0") : before);
    QCOMPARE(after.value(kResetControl), QStringLiteral("1"));  // running again, or still
    page.Find<QPushButton>("btnGet")->click();
    QCOMPARE(page.Find<QComboBox>("cbxReset")->currentText(), QStringLiteral("running"));
}

void TestInformationPages::equipmentShowsTheAgent_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("capacity");  // empty: the read fails
    QTest::newRow("as the switch is") << QStringList{} << "Fan, Redundant Power";
    QTest::newRow("the agent says less") << QStringList{"--fault", kEquipmentCapacity + "=short:3"} << "Fan";
    QTest::newRow("read refused (genErr)") << QStringList{"--fault", kEquipmentCapacity + "=genErr"} << "";
}

// The capacity is the agent's text, the topology its label in a combo box that cannot be
// changed, and nothing can be written; "Refresh" reads again, and a failed read is in the memo.
void TestInformationPages::equipmentShowsTheAgent()
{
    QFETCH(QStringList, options);
    QFETCH(QString, capacity);
    OwnSwitch own(options);
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    const SimAgent& sim = own.sim;
    OpenPage<TEquipmentBasicInfoForm> page;
    auto* memo = page.Find<QPlainTextEdit>("Memo1");
    QTRY_VERIFY_WITH_TIMEOUT(LastLine(memo).startsWith(QStringLiteral("Get: ")), 10000);
    QCOMPARE(LastLine(memo).contains(QStringLiteral("Ok!")), !capacity.isEmpty());
    QCOMPARE(page.Find<QLineEdit>("Edit1")->text(), capacity);
    QVERIFY(page.Find<QLineEdit>("Edit1")->isReadOnly());
    auto* topology = page.Find<QComboBox>("cbxTopology");
    QCOMPARE(topology->currentText(), capacity.isEmpty() ? QString() : QStringLiteral("stand-alone"));
    QVERIFY(!topology->isEnabled());
    QVERIFY(page.Find<QPushButton>("bbtnSet")->isHidden());

    const int mark = sim.LogMark();
    const int lines = memo->blockCount();
    page.Find<QPushButton>("BitBtn1")->click();
    QCOMPARE(sim.Received(QStringLiteral("GET"), mark).size(), qsizetype{1});
    QCOMPARE(memo->blockCount(), lines + 1);
    QCOMPARE(sim.Received(QStringLiteral("SET")), QStringList{});
}

QTEST_MAIN(TestInformationPages)
#include "test_information_pages.moc"
