// The port mirror page against ksw-sim: Set writes the four settings, a target port among the
// sources, in an enabled trunk or outside the unit is refused before anything is sent, and the
// check against trunks is never skipped because their read failed.

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

#include "features/l2/port_mirror_form.h"
#include "l2_page_fixture.h"

namespace {

const QString kMirror = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.10");
const QString kTrunkEntry = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.9.3.1");

QString Mirror(int object)
{
    return QStringLiteral("%1.%2.0").arg(kMirror).arg(object);
}

QStringList Trunk(int group, int master, const QString& members, int state)
{
    const auto cell = [&](int column) { return QStringLiteral("%1.%2.%3").arg(kTrunkEntry).arg(column).arg(group); };
    return {cell(3), "i", QString::number(master), cell(4), "x", members, cell(7), "i", QString::number(state)};
}

struct MirrorPage {
    TPortMirrorForm* page;
    void Fill(const QString& target, const QList<int>& ingress, const QList<int>& egress, const QString& state) const
    {
        Child<QLineEdit>(page, "PortEdit")->setText(target);
        Tick(Child<TStackingPortUitForm>(page, "IngressPortsPanel"), ingress);
        Tick(Child<TStackingPortUitForm>(page, "EgressPortsPanel"), egress);
        auto* status = Child<QComboBox>(page, "State_Combox");
        status->setCurrentIndex(status->findText(state));
    }
    QString Status() const { return Child<QStatusBar>(page, "StatusBar1")->currentMessage(); }
};

}  // namespace

class TestPortMirrorForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void setWritesTheSettings();
    void targetRefusedBeforeSending_data();
    void targetRefusedBeforeSending();
    void unreadTrunksRefuseTheWrite();

private:
    std::unique_ptr<L2PageFixture> fx_;
};

void TestPortMirrorForm::init()
{
    fx_.reset();  // its message-box hook goes before the next one comes
    fx_ = std::make_unique<L2PageFixture>();
}

void TestPortMirrorForm::setWritesTheSettings()
{
    QVERIFY2(fx_->Start(), qPrintable(fx_->Error()));
    // Ports 5 and 6 form a disabled group: mirroring to one of them is allowed.
    QVERIFY(fx_->SetOnSwitch(Trunk(1, 5, "0C000000", 4)));
    auto page = fx_->Open<TPortMirrorForm>();
    const MirrorPage mirror{page.get()};
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString("0"));  // no target yet
    const int mark = fx_->Sim().LogMark();
    mirror.Fill("5", {1, 2}, {3}, "enabled");
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark),
             QStringList{QStringLiteral("%1=INTEGER:5 %2=HEX:c0000000 %3=HEX:20000000 %4=INTEGER:3")
                             .arg(Mirror(1), Mirror(2), Mirror(3), Mirror(4))});
    QVERIFY2(mirror.Status().contains("Ok!"), qPrintable(mirror.Status()));
    Click(page.get(), "BT_Refresh");
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString("5"));
    QCOMPARE(Ticked(Child<TStackingPortUitForm>(page.get(), "IngressPortsPanel")), (QList<int>{1, 2}));

    // A target typed and never sent goes when Refresh shows the switch's own, unchanged.
    QTest::keyClicks(Child<QLineEdit>(page.get(), "PortEdit"), "1");
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString("51"));
    Click(page.get(), "BT_Refresh");
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString("5"));
}

void TestPortMirrorForm::targetRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<int>>("ingress");
    QTest::addColumn<QList<int>>("egress");
    QTest::addColumn<QStringList>("messages");
    // Ports 3 and 4 form an enabled group in every row.
    const QStringList memberPort{"Target port can not be member port!"};
    QTest::newRow("among ingress sources") << "2" << QList<int>{1, 2} << QList<int>{} << memberPort;
    QTest::newRow("among egress sources") << "7" << QList<int>{1} << QList<int>{7} << memberPort;
    QTest::newRow("in an enabled trunk") << "4" << QList<int>{1} << QList<int>{} << QStringList{"Target port can not be Trunk port!"};
    QTest::newRow("port 0") << "0" << QList<int>{1} << QList<int>{}
                            << QStringList{"set valid master port", "Set valid target port"};
    QTest::newRow("beyond the unit") << "17" << QList<int>{1} << QList<int>{} << QStringList{"Set valid target port"};
    QTest::newRow("twenty digits") << "18446744073709551617" << QList<int>{1} << QList<int>{}
                                   << QStringList{"Set valid target port"};
}

void TestPortMirrorForm::targetRefusedBeforeSending()
{
    QFETCH(QString, target);
    QFETCH(QList<int>, ingress);
    QFETCH(QList<int>, egress);
    QFETCH(QStringList, messages);
    // The switch's own rule is off: only the page stands between the user and the write.
    QVERIFY2(fx_->Start({"--rule", "mirror-target=off"}), qPrintable(fx_->Error()));
    QVERIFY(fx_->SetOnSwitch(Trunk(1, 3, "30000000", 4)));
    QVERIFY(fx_->SetOnSwitch(Trunk(1, 3, "30000000", 1)));
    auto page = fx_->Open<TPortMirrorForm>();
    const int mark = fx_->Sim().LogMark();
    MirrorPage{page.get()}.Fill(target, ingress, egress, "enabled");
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), messages);
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{});
}

void TestPortMirrorForm::unreadTrunksRefuseTheWrite()
{
    // The trunk groups cannot be read (the switch fails on their active ports); the settings can.
    QVERIFY2(fx_->Start({"--fault", kTrunkEntry + ".8=genErr"}), qPrintable(fx_->Error()));
    QVERIFY(fx_->SetOnSwitch(Trunk(1, 9, "00C00000", 4)));
    auto page = fx_->Open<TPortMirrorForm>();
    const MirrorPage mirror{page.get()};
    const int mark = fx_->Sim().LogMark();
    mirror.Fill("9", {1}, {}, "enabled");
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{});
    QVERIFY2(mirror.Status().startsWith("Set: ") && !mirror.Status().contains("Ok!"), qPrintable(mirror.Status()));
}

QTEST_MAIN(TestPortMirrorForm)
#include "test_port_mirror_form.moc"
