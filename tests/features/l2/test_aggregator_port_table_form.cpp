// The LACP port page against ksw-sim: Edit writes the five administrative objects of the row
// clicked, its two state bit maps from the tick boxes, and refuses a partner system ID that is
// not twelve hex digits before anything is sent.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "features/l2/aggregator_port_table_form.h"
#include "l2_page_fixture.h"

namespace {

const QString kEntry = QStringLiteral("1.3.6.1.4.1.58126.12.4.1.2.1.1");

QString Column(int column, int port)
{
    return QStringLiteral("%1.%2.%3").arg(kEntry).arg(column).arg(port);
}

QString Memo(const QWidget* page)
{
    return Child<QPlainTextEdit>(page, "Memo1")->toPlainText();
}

}  // namespace

class TestAggregatorPortTableForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void editWritesTheRow_data();
    void editWritesTheRow();

private:
    std::unique_ptr<L2PageFixture> fx_;
};

void TestAggregatorPortTableForm::init()
{
    fx_.reset();  // its message-box hook goes before the next one comes
    fx_ = std::make_unique<L2PageFixture>();
    QVERIFY2(fx_->Start(), qPrintable(fx_->Error()));
}

void TestAggregatorPortTableForm::editWritesTheRow_data()
{
    QTest::addColumn<QString>("partnerId");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("twelve hex digits") << "001122aaBBcc" << QStringList{};
    QTest::newRow("eleven hex digits") << "00112233445" << QStringList{"Invalid MAC address"};
    QTest::newRow("octets with separators") << "00-11-22-33-44-55" << QStringList{"Invalid MAC address"};
    QTest::newRow("not hex") << "00112233445G" << QStringList{"Invalid MAC address"};
}

void TestAggregatorPortTableForm::editWritesTheRow()
{
    QFETCH(QString, partnerId);
    QFETCH(QStringList, messages);
    auto page = fx_->Open<TAggregatorPortTableForm>();
    auto* list = Child<QxListView>(page.get(), "ListView1");
    QTRY_VERIFY2(Memo(page.get()).contains("Ok!"), qPrintable(Memo(page.get())));
    QCOMPARE(list->RowCount(), 16);
    QVERIFY(!Child<QPushButton>(page.get(), "btnEdit")->isEnabled());

    ClickRow(list, 1);  // port 2
    QVERIFY(Child<QPushButton>(page.get(), "btnEdit")->isEnabled());
    // The actor's state as the switch holds it: lacpActivity and aggregation.
    QVERIFY(Child<QCheckBox>(page.get(), "CheckBox1")->isChecked());
    QVERIFY(!Child<QCheckBox>(page.get(), "CheckBox2")->isChecked());
    QVERIFY(Child<QCheckBox>(page.get(), "CheckBox3")->isChecked());
    Child<QLineEdit>(page.get(), "edtActorKey")->setText("7");
    Child<QLineEdit>(page.get(), "edtPartnerID")->setText(partnerId);
    Child<QLineEdit>(page.get(), "edtPartnerKey")->setText("65535");
    Child<QCheckBox>(page.get(), "CheckBox2")->setChecked(true);   // actor lacpTimeout
    Child<QCheckBox>(page.get(), "CheckBox24")->setChecked(true);  // partner expired
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "btnEdit");

    QCOMPARE(fx_->TakeMessages(), messages);
    if (!messages.isEmpty()) {
        QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{});
        return;
    }
    // The bit maps go back as the one octet of their eight bits, as the switch holds them.
    QCOMPARE(fx_->Sim().Received("SET", mark),
             QStringList{QStringLiteral("%1=INTEGER:7 %2=HEX:001122aabbcc %3=INTEGER:65535 %4=HEX:e0 "
                                        "%5=HEX:01")
                             .arg(Column(4, 2), Column(8, 2), Column(10, 2), Column(20, 2), Column(22, 2))});
    // Read again: the switch shows what was written.
    QTRY_COMPARE(list->RowCount(), 16);
    QTRY_COMPARE(list->Cell(1, 3), QString("7"));
    QCOMPARE(list->Cell(1, 7), QString("001122AABBCC"));
}

QTEST_MAIN(TestAggregatorPortTableForm)
#include "test_aggregator_port_table_form.moc"
