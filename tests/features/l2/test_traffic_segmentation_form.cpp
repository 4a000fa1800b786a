// The traffic segmentation page against ksw-sim: Set writes the clicked port's forward list
// and nothing else, and while a read runs Refresh and Set wait for it, until Stop ends it.

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include "features/l2/traffic_segmentation_form.h"
#include "l2_page_fixture.h"

namespace {

const QString kForwardPorts = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.14.1.1.2");
constexpr int kPorts = 16;

QString StatusOf(const QWidget* page)
{
    return Child<QStatusBar>(page, "StatusBar1")->currentMessage();
}

}  // namespace

class TestTrafficSegmentationForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void setWritesTheClickedPortsList();
    void refreshWaitsForTheReadUntilStopped();

private:
    std::unique_ptr<L2PageFixture> fx_;
};

void TestTrafficSegmentationForm::init()
{
    fx_.reset();  // its message-box hook goes before the next one comes
    fx_ = std::make_unique<L2PageFixture>();
}

void TestTrafficSegmentationForm::setWritesTheClickedPortsList()
{
    QVERIFY2(fx_->Start(), qPrintable(fx_->Error()));
    auto page = fx_->Open<TTrafficSegmentationForm>();
    auto* list = Child<QxListView>(page.get(), "LV_TrafficForward");
    auto* ports = Child<TStackingPortUitForm>(page.get(), "ForwardPortsPanel");
    QTRY_VERIFY2(StatusOf(page.get()).contains("Ok!"), qPrintable(StatusOf(page.get())));
    QCOMPARE(list->RowCount(), kPorts);
    QCOMPARE(Child<QLabel>(page.get(), "StaticText1")->text(), QString::number(kPorts));
    QVERIFY(!Child<QPushButton>(page.get(), "BT_Set")->isEnabled());

    ClickRow(list, 2);
    QCOMPARE(Child<QLineEdit>(page.get(), "Combo_Port")->text(), QString("3"));
    QCOMPARE(Ticked(ports).size(), kPorts);  // every port forwards everywhere at first
    const int mark = fx_->Sim().LogMark();
    Tick(ports, {1, 2, 3});
    Click(page.get(), "BT_Set");
    // The panel is cleared at once; the write and the read after it finish on their own.
    QCOMPARE(Ticked(ports), QList<int>{});
    QVERIFY(!Child<QPushButton>(page.get(), "BT_Set")->isEnabled());
    QTRY_COMPARE(list->RowTexts(2), (QStringList{"3", "E0000000"}));
    QTRY_COMPARE(list->RowCount(), kPorts);
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{kForwardPorts + ".3=HEX:e0000000"});
    QCOMPARE(fx_->TakeMessages(), QStringList{});
}

void TestTrafficSegmentationForm::refreshWaitsForTheReadUntilStopped()
{
    // Every answer comes late: the walk of sixteen rows takes a while.
    QVERIFY2(fx_->Start({"--delay", "100"}), qPrintable(fx_->Error()));
    DefaultProfile().BulkMaxRepetitions = 0;  // one row per exchange: the walk is still running after the first
    auto page = fx_->Open<TTrafficSegmentationForm>();
    auto* list = Child<QxListView>(page.get(), "LV_TrafficForward");
    QTRY_VERIFY(list->RowCount() >= 1);
    ClickRow(list, 0);
    Click(page.get(), "BT_Get");
    Click(page.get(), "BT_Set");
    QCOMPARE(fx_->TakeMessages(), (QStringList{"Refresh not complete", "Refresh not complete"}));

    // Stop gives the page back at once: Refresh reads again from the start.
    Click(page.get(), "StopBtn");
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "BT_Get");
    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(page.get(), "StaticText1")->text(), QString::number(kPorts), 10000);
    QTRY_VERIFY(StatusOf(page.get()).contains("Ok!"));
    QVERIFY(fx_->Sim().Received("GETNEXT", mark).size() >= kPorts);
}

QTEST_MAIN(TestTrafficSegmentationForm)
#include "test_traffic_segmentation_form.moc"
