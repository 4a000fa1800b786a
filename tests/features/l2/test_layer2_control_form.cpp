// The layer-2 control page against ksw-sim: only the ticked settings are sent, each list in one
// write; a ticked setting left empty stops the whole write; the web and telnet ports follow
// their service, and a service's port is read again once the switch has started its server.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "features/l2/layer2_control_form.h"
#include "l2_page_fixture.h"

namespace {

const QString kP = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2");
const QString kAuthTraps = QStringLiteral("1.3.6.1.2.1.11.30.0");
const QString kRmonState = kP + ".1.2.4.0";
const QString kManagementVlan = kP + ".1.2.16.0";
const QString kPortSecurityTrapLog = kP + ".7.3.0";
const QString kIgmpSnooping = kP + ".1.2.2.0";
const QString kWebState = kP + ".1.2.17.1.0";
const QString kWebPort = kP + ".1.2.17.2.0";
const QString kTelnetState = kP + ".1.2.14.1.0";
const QString kTelnetPort = kP + ".1.2.14.2.0";

// A control given a value: a drop-down list by the label chosen, an edit field by its text.
struct Entry {
    QString control;
    QString value;
};

void Enter(QWidget* page, const Entry& entry)
{
    if (auto* combo = page->findChild<QComboBox*>(entry.control)) {
        combo->setCurrentIndex(combo->findText(entry.value));
        return;
    }
    Child<QLineEdit>(page, entry.control.toLatin1().constData())->setText(entry.value);
}

bool Mentions(const QStringList& sets, const QString& oid)
{
    for (const QString& set : sets)
        if (set.contains(oid + "=")) return true;
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Entry>)

class TestLayer2ControlForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void onlyTickedSettingsAreSent_data();
    void onlyTickedSettingsAreSent();
    void emptyTickedFieldStopsTheWrite();
    void disabledServiceLeavesItsPortAlone();
    void serviceStateWriteRereadsItsPort_data();
    void serviceStateWriteRereadsItsPort();

private:
    std::unique_ptr<L2PageFixture> fx_;
};

void TestLayer2ControlForm::init()
{
    fx_.reset();  // its message-box hook goes before the next one comes
    fx_ = std::make_unique<L2PageFixture>();
    QVERIFY2(fx_->Start(), qPrintable(fx_->Error()));
}

void TestLayer2ControlForm::onlyTickedSettingsAreSent_data()
{
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("authentication trap only")
        << QStringList{"cbxAuthTrap"} << QList<Entry>{{"ComboAuthTrap", "enabled"}}
        << QStringList{kAuthTraps + "=INTEGER:1"};
    // One write in the list's order, whatever the order on the screen.
    QTest::newRow("two of the main list")
        << QStringList{"CheckBox11", "CheckBox3"} << QList<Entry>{{"edtMVlanID", "20"}, {"RmonComBo", "disabled"}}
        << QStringList{kRmonState + "=INTEGER:2 " + kManagementVlan + "=INTEGER:20"};
    // "enable" is 2 and "disable" 3 on this object alone.
    QTest::newRow("port security trap log enable")
        << QStringList{"CheckBox16"} << QList<Entry>{{"TrapLogComBo", "enable"}}
        << QStringList{kPortSecurityTrapLog + "=INTEGER:2"};
    QTest::newRow("main list, then the trap")
        << QStringList{"cbxAuthTrap", "CheckBox1"}
        << QList<Entry>{{"ComboAuthTrap", "disabled"}, {"IGMPComBo", "enabled"}}
        << QStringList{kIgmpSnooping + "=INTEGER:3", kAuthTraps + "=INTEGER:2"};
    QTest::newRow("nothing ticked") << QStringList{} << QList<Entry>{{"IGMPComBo", "enabled"}} << QStringList{};
}

void TestLayer2ControlForm::onlyTickedSettingsAreSent()
{
    QFETCH(QStringList, ticks);
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, sets);
    auto page = fx_->Open<TLayer2ControlForm>();
    for (const Entry& entry : entries) Enter(page.get(), entry);
    for (const QString& tick : ticks) Child<QCheckBox>(page.get(), tick.toLatin1().constData())->setChecked(true);
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "SetButton");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark), sets);
    QVERIFY(!Child<QPlainTextEdit>(page.get(), "Memo1")->toPlainText().contains("Set: Get data"));
}

void TestLayer2ControlForm::emptyTickedFieldStopsTheWrite()
{
    auto page = fx_->Open<TLayer2ControlForm>();
    Child<QCheckBox>(page.get(), "CheckBox1")->setChecked(true);
    Child<QCheckBox>(page.get(), "cbxAuthTrap")->setChecked(true);
    Child<QCheckBox>(page.get(), "CheckBox11")->setChecked(true);
    Child<QLineEdit>(page.get(), "edtMVlanID")->clear();
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "SetButton");

    QCOMPARE(fx_->TakeMessages(), QStringList{"Some Checked fields are empty."});
    // Management VLAN 0 is never sent, nor the settings ticked beside it.
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{});
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(page.get(), "edtMVlanID"));
}

void TestLayer2ControlForm::disabledServiceLeavesItsPortAlone()
{
    auto page = fx_->Open<TLayer2ControlForm>();
    auto* webPort = Child<QLineEdit>(page.get(), "WebPortEdit");
    QCOMPARE(webPort->text(), QString("80"));
    Enter(page.get(), {"WebStateComBo", "disabled"});
    QCOMPARE(webPort->text(), QString());
    QVERIFY(!webPort->isEnabled());

    Click(page.get(), "CheckButton");
    QVERIFY(!Child<QCheckBox>(page.get(), "CheckBox7")->isChecked());
    QVERIFY(Child<QCheckBox>(page.get(), "CheckBox9")->isChecked());
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "SetButton");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    const QStringList sent = fx_->Sim().Received("SET", mark);
    QVERIFY2(Mentions(sent, kWebState) && Mentions(sent, kAuthTraps) && Mentions(sent, kTelnetPort),
             qPrintable(sent.join('\n')));
    QVERIFY(!Mentions(sent, kWebPort));
    QCOMPARE(fx_->Sim().Received("GET", mark).filter(kWebPort), QStringList{});  // the server is off
    QCOMPARE(Child<QComboBox>(page.get(), "WebStateComBo")->currentText(), QString("disabled"));
    QVERIFY(!webPort->isEnabled());
}

void TestLayer2ControlForm::serviceStateWriteRereadsItsPort_data()
{
    QTest::addColumn<QString>("stateOid");
    QTest::addColumn<QString>("disabledValue");
    QTest::addColumn<QString>("stateCombo");
    QTest::addColumn<QString>("stateTick");
    QTest::addColumn<QString>("portEdit");
    QTest::addColumn<QString>("portOid");
    QTest::addColumn<QString>("port");
    QTest::newRow("web") << kWebState << "2" << "WebStateComBo" << "CheckBox6" << "WebPortEdit" << kWebPort << "80";
    QTest::newRow("telnet") << kTelnetState << "2" << "TelStateComBo" << "CheckBox8" << "TelPortEdit" << kTelnetPort
                            << "23";
}

void TestLayer2ControlForm::serviceStateWriteRereadsItsPort()
{
    QFETCH(QString, stateOid);
    QFETCH(QString, disabledValue);
    QFETCH(QString, stateCombo);
    QFETCH(QString, stateTick);
    QFETCH(QString, portEdit);
    QFETCH(QString, portOid);
    QFETCH(QString, port);
    QVERIFY(fx_->SetOnSwitch({stateOid, "i", disabledValue}));
    auto page = fx_->Open<TLayer2ControlForm>();
    auto* field = Child<QLineEdit>(page.get(), portEdit.toLatin1().constData());
    QVERIFY(!field->isEnabled());

    Enter(page.get(), {stateCombo, "enabled"});
    Child<QCheckBox>(page.get(), stateTick.toLatin1().constData())->setChecked(true);
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "SetButton");
    // The server is starting: its port is read, then the field waits, empty and locked.
    QCOMPARE(fx_->Sim().Received("SET", mark).size(), 1);
    QCOMPARE(fx_->Sim().Received("GET", mark).filter(portOid).size(), 1);
    QVERIFY(field->isEnabled());
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), QString());

    QTRY_COMPARE_WITH_TIMEOUT(field->text(), port, 5000);
    QVERIFY(!field->isReadOnly());
    QCOMPARE(fx_->Sim().Received("GET", mark).filter(portOid).size(), 2);
    QCOMPARE(fx_->TakeMessages(), QStringList{});
}

QTEST_MAIN(TestLayer2ControlForm)
#include "test_layer2_control_form.moc"
