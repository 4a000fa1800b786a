// The layer-2 control page opened from the main window's menu: the RMON entries follow an RMON
// State the page has written, once the page closes.

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "main_window_fixture.h"
#include "platform/message_box.h"

class TestLayer2ControlClosing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rmonEntriesFollowTheWrite_data();
    void rmonEntriesFollowTheWrite();

private:
    MainWindowFixture fixture_;
    TMainForm* form_ = nullptr;
    QStringList messages_;
};

void TestLayer2ControlClosing::initTestCase()
{
    QVERIFY2(fixture_.Start({"--clock-rate", "0"}), qPrintable(fixture_.Error()));
    form_ = fixture_.Open();
    QVERIFY(form_);
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        messages_ << box.text;
        return true;
    });
}

void TestLayer2ControlClosing::cleanupTestCase()
{
    SetMessageBoxHook({});
    fixture_.Close();
}

void TestLayer2ControlClosing::rmonEntriesFollowTheWrite_data()
{
    QTest::addColumn<QString>("rmonState");
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("enabled again") << "enabled";
}

void TestLayer2ControlClosing::rmonEntriesFollowTheWrite()
{
    QFETCH(QString, rmonState);
    QAction* entry = form_->findChild<QAction*>("layer_2_management.layer2_device_control");
    QVERIFY(entry && entry->isEnabled());
    QString title;
    const bool opened = RunModal([&] { entry->trigger(); }, [&](QWidget* page) {
        title = page->windowTitle();
        auto* memo = page->findChild<QPlainTextEdit*>("Memo1");
        QTRY_VERIFY(memo->toPlainText().contains("Ok!"));
        auto* rmon = page->findChild<QComboBox*>("RmonComBo");
        rmon->setCurrentIndex(rmon->findText(rmonState));
        page->findChild<QCheckBox*>("CheckBox3")->setChecked(true);
        page->findChild<QPushButton*>("SetButton")->click();
        // The main window has not looked yet.
        QCOMPARE(form_->findChild<QAction*>("rmon.statistics")->isEnabled(), rmonState == "disabled");
    });
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Layer2 Device Control: 127.0.0.1"));
    QCOMPARE(messages_, QStringList{});
    QCOMPARE(form_->findChild<QLabel*>("ST_RmonState")->text(), rmonState);
    for (const char* id : {"rmon.statistics", "rmon.history", "rmon.alarm_event"})
        QVERIFY2(form_->findChild<QAction*>(id)->isEnabled() == (rmonState == "enabled"), id);
}

QTEST_MAIN(TestLayer2ControlClosing)
#include "test_layer2_control_closing.moc"
