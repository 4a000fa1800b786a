// Every registered page with a list and a button that writes the selected row, driven as a
// person drives it: the row chosen with the arrow keys, the button clicked, the question answered.
// ksw-sim's log is the oracle (it refuses every SET, so the rows stay): the write addresses the
// instance of the row on the screen (the last one, the k-th the page's walk read), after the
// first read and after a Refresh; a Refresh or a click beside the rows leaves nothing selected,
// and the button then sends nothing.

#include <QtTest>

#include <QAbstractButton>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "features/registered_pages.h"
#include "list_clicks.h"
#include "page_fixture.h"
#include "platform/message_box.h"
#include "snmp/bulk_lookahead.h"
#include "message_area.h"
#include "sim_agent.h"
#include "snmp_tools.h"
#include "snmp/session.h"

namespace {

struct SelectionRow {
    const char* formClass;
    const char* messageArea;  // where the first read says "Ok!"
    const char* list;         // objectName of the list
    const char* button;       // objectName of the button that writes the selected row
    // The dialog the button opens and the button in it that writes ("Dialog/Button"); empty when
    // the button writes at once (a Yes/No question is answered Yes).
    const char* dialog;
    // Rows made on the switch before the page opens, as snmpset's arguments, where the switch
    // starts with too few rows or with only rows the page will not write.
    const char* seed = "";
};

const char* const kTrunkGroups =
    "1.3.6.1.4.1.58126.11.101.2.2.9.3.1.3.1 i 1 1.3.6.1.4.1.58126.11.101.2.2.9.3.1.4.1 x C0000000 "
    "1.3.6.1.4.1.58126.11.101.2.2.9.3.1.6.1 i 2 1.3.6.1.4.1.58126.11.101.2.2.9.3.1.7.1 i 4 "
    "1.3.6.1.4.1.58126.11.101.2.2.9.3.1.3.2 i 3 1.3.6.1.4.1.58126.11.101.2.2.9.3.1.4.2 x 30000000 "
    "1.3.6.1.4.1.58126.11.101.2.2.9.3.1.6.2 i 2 1.3.6.1.4.1.58126.11.101.2.2.9.3.1.7.2 i 4";
// A group besides "default", which the page does not delete.
const char* const kServerGroup = "1.3.6.1.4.1.58126.12.5.9.1.18.8.103.114.112.49.50.51.52.53 i 4";
// Method lists besides "default", which the pages do not delete.
const char* const kLoginList = "1.3.6.1.4.1.58126.12.5.3.1.10.8.108.105.115.116.49.50.51.52 i 4";
const char* const kEnableList = "1.3.6.1.4.1.58126.12.5.4.1.10.8.108.105.115.116.49.50.51.52 i 4";

const std::vector<SelectionRow> kRows = {
    {"TMSTPPortStateForm", "memMsg", "lvMSTPPortState", "btnEdit", "TMSTPPortStateEditForm/btnEdit"},
    {"TVlanStaticForm", "Memo1", "LV_dot1qVlanStaticEntry", "DeleteBtn", ""},
    {"TPingctrlTableForm", "Memo1", "ListView1", "DeleteButton", ""},
    {"TTraceRouteControlForm", "Memo1", "ListView1", "DeleteButton", ""},
    {"TMultipleConfigControlForm", "Memo1", "ListView1", "btnEdit", "TMultiConfigControlEditForm/btnSet"},
    {"TBOOTCtrlTableForm", "Memo1", "ListView1", "DeleteBtn", ""},
    {"TIpv6StaticRouteForm", "Memo1", "ListView1", "btnDelete", ""},
    {"TEthernetMaskInformationForm", "StatusBar1", "ListView1", "BT_Delete", ""},
    {"TEthernetInformationRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TIPMaskInformationForm", "StatusBar1", "ListView1", "BT_Delete", ""},
    {"TIPRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TLoginMethodListForm", "StatusBar1", "ListView1", "DeleteButton", "", kLoginList},
    {"TEnableMethodForm", "StatusBar1", "ListView1", "DeleteButton", "", kEnableList},
    {"TServerGroupForm", "Memo1", "ListView2", "DeleteButton", "", kServerGroup},
    {"TServerInformationForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TSystemLogHostForm", "Memo1", "ListView1", "DeleteButton", ""},
    {"TTimeRangeForm", "StatusBar1", "ListView1", "btnDelete", ""},
    {"TPortTrunkForm", "StatusBar1", "LV_PortTrunk", "BT_Delete", "", kTrunkGroups},
    {"TAggregatorPortTableForm", "Memo1", "ListView1", "btnEdit", ""},
    {"TTrafficSegmentationForm", "StatusBar1", "LV_TrafficForward", "BT_Set", ""},
    {"TIGMPMulticastVlanForm", "Memo1", "LV_IGMPMulticastVlanEntry", "btnDelete", ""},
    {"TIGMPRouterPortsForm", "Memo1", "ListView1", "btnSet", ""},
    {"TMLD_SnoopingRouterPortsForm", "StatusBar1", "ListView1", "btnSet", ""},
    {"TMulticastFilterInformationForm", "Memo1", "LV_dot1qStaticMulticastEntry", "DeleteBtn", ""},
    {"TUnicastFilterInformationForm", "Memo1", "LV_dot1qStaticUnicastEntry", "DeleteBtn", ""},
    {"TIPv6MaskInfoForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TIpv6RuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TPktContentMaskForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TPktContentRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TCPUFilterEthernetRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TCPUFilterIPRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TCPUFilterPktCntRuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TCPUFilterIPV6RuleForm", "StatusBar1", "ListView1", "DeleteButton", ""},
    {"TIPMACBindingForm", "StatusBar1", "ListView1", "btnDelete", ""},
    {"TIpMacBindBlockedForm", "Memo1", "ListView1", "btnDelete", ""},
    {"TFilterDHCPPermitForm", "StatusBar1", "ListView1", "btnDelete", ""},
};



// The table entry the list's binding reads: its columns' common OID without the column.
QString EntryOf(const QxSNMPRequest2Edits* binding)
{
    std::map<QString, int> counts;
    for (const QxSNMPVar& var : binding->Vars().Items) {
        const qsizetype dot = var.Oid.lastIndexOf(u'.');
        if (dot > 0) ++counts[var.Oid.left(dot)];
    }
    QString entry;
    int most = 0;
    for (const auto& [prefix, count] : counts)
        if (count > most) {
            most = count;
            entry = prefix;
        }
    return entry;
}

// The OIDs of the varbinds of log lines ("OID=TYPE:VALUE ...").
QStringList OidsOf(const QString& varbinds)
{
    static const QRegularExpression oid(QStringLiteral(R"((?:^| )(\d+(?:\.\d+)+)=)"));
    QStringList oids;
    for (auto it = oid.globalMatch(varbinds); it.hasNext();) oids << it.next().captured(1);
    return oids;
}

// The instance of an OID under the entry (after its column), or empty.
QString InstanceUnder(const QString& entry, const QString& oid)
{
    if (!oid.startsWith(entry + u'.')) return {};
    const QString rest = oid.mid(entry.size() + 1);
    const qsizetype dot = rest.indexOf(u'.');
    return dot < 0 ? QString() : rest.mid(dot + 1);
}

}  // namespace

class TestListSelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyListPageHasARow();
    void writesTheRowOnTheScreen_data();
    void writesTheRowOnTheScreen();

private:
    // ksw-sim with the row's seed, refusing every SET: the page's rows stay as they are, and its
    // log still shows what each SET addressed.
    bool StartSim(const SelectionRow& row);
    // The instances the page's walks read under the entry since the mark, in the table's order
    // (the answers to GETBULKs in flight side by side come in any order).
    QStringList InstancesRead(const QString& entry, int mark) const;
    // The instances every SET since the mark addresses under the entry (one per varbind).
    QStringList InstancesWritten(const QString& entry, int mark) const;
    int Mark() const { return sim_->LogMark(); }
    QStringList SetsSince(int mark) const { return sim_->Received(QStringLiteral("SET"), mark); }

    QTemporaryDir sessionDir_;
    std::unique_ptr<SimAgent> sim_;
    QStringList boxes_;
};

namespace {

bool WaitIdle(QWidget* page, QxListView* list)
{
    return QTest::qWaitFor(
        [&] {
            const auto bindings = page->findChildren<QxSNMPRequest2Controls*>();
            return list->RowCount() > 0 && !list->HasHeldRows() &&
                   std::ranges::none_of(bindings, [](const QxSNMPRequest2Controls* b) { return b->Busy(); });
        },
        15000);
}

// As a person does with the keyboard: Ctrl+Home moves to the first row without selecting it,
// Space selects it, and each Down selects the next one.
void SelectByKeys(QxListView* list, int downs)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Space);
    for (int i = 0; i < downs; ++i) QTest::keyClick(list, Qt::Key_Down);
}

void Press(QWidget* page, const SelectionRow& row)
{
    auto* button = page->findChild<QPushButton*>(QString::fromLatin1(row.button));
    QVERIFY2(button, row.button);
    const QStringList dialog = QString::fromLatin1(row.dialog).split(u'/', Qt::SkipEmptyParts);
    QPointer<QTimer> watcher;
    if (dialog.size() == 2)
        watcher = pagetest::WhenDialogOpens(dialog[0], [name = dialog[1]](QDialog* opened) {
            if (auto* write = opened->findChild<QPushButton*>(name)) QTest::mouseClick(write, Qt::LeftButton);
        });
    // A disabled button takes no click: nothing is sent.
    QTest::mouseClick(button, Qt::LeftButton);
    if (watcher) watcher->deleteLater();
    QVERIFY(QTest::qWaitFor(
        [&] {
            const auto bindings = page->findChildren<QxSNMPRequest2Controls*>();
            return std::ranges::none_of(bindings, [](const QxSNMPRequest2Controls* b) { return b->Busy(); });
        },
        15000));
}

}  // namespace

void TestListSelection::initTestCase()
{
    CreateSession(sessionDir_.path());
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        boxes_ << box.text;
        return true;
    });
}

void TestListSelection::cleanupTestCase()
{
    SetMessageBoxHook({});
}

bool TestListSelection::StartSim(const SelectionRow& row)
{
    static int count = 0;
    const QString state = sessionDir_.filePath(QStringLiteral("state%1").arg(++count));
    const QStringList withState{QStringLiteral("--state"), state};
    if (*row.seed) {
        SimAgent seeding;
        if (!seeding.Start(withState)) return false;
        const QString peer = QStringLiteral("udp:127.0.0.1:%1").arg(seeding.Port());
        const QStringList varbinds = QString::fromLatin1(row.seed).split(u' ', Qt::SkipEmptyParts);
        if (!runSnmpTool(QStringLiteral("snmpset"), snmpArgs(v2c(QStringLiteral("wrilato")), peer) + varbinds).ok())
            return false;
    }
    sim_ = std::make_unique<SimAgent>();
    if (!sim_->Start(withState + QStringList{QStringLiteral("--fault"), QStringLiteral("1.3.6.1=notWritable")}))
        return false;
    DefaultProfile() = sim_->Profile(1);
    return true;
}

QStringList TestListSelection::InstancesRead(const QString& entry, int mark) const
{
    QStringList instances;
    for (const QString& line : sim_->LogLines(mark)) {
        const qsizetype response = line.indexOf(QLatin1String(" RESPONSE "));
        if (!line.contains(QLatin1String(" send ")) || response < 0) continue;
        for (const QString& oid : OidsOf(line.mid(response))) {
            const QString instance = InstanceUnder(entry, oid);
            if (!instance.isEmpty() && !instances.contains(instance)) instances << instance;
        }
    }
    std::sort(instances.begin(), instances.end(), [](const QString& a, const QString& b) { return CompareOids(a, b) < 0; });
    return instances;
}

QStringList TestListSelection::InstancesWritten(const QString& entry, int mark) const
{
    QStringList instances;
    for (const QString& varbinds : SetsSince(mark))
        for (const QString& oid : OidsOf(varbinds))
            if (const QString instance = InstanceUnder(entry, oid); !instance.isEmpty()) instances << instance;
    instances.removeDuplicates();
    return instances;
}

void TestListSelection::everyListPageHasARow()
{
    // A registered page whose list has a button that writes a row belongs in the table.
    QStringList missing;
    QStringList rows;
    for (const SelectionRow& row : kRows) rows << QString::fromLatin1(row.formClass);
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    for (const RegisteredPage& registered : RegisteredPages()) {
        const QString formClass = QString::fromLatin1(registered.formClass.data(), registered.formClass.size());
        if (rows.contains(formClass)) continue;
        // Built, not shown: no read starts.
        std::unique_ptr<QDialog> page = registered.create(host);
        if (page->findChildren<QxListView*>().isEmpty()) continue;
        for (const QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Delete") || button->text() == QLatin1String("Edit"))
                missing << formClass;
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void TestListSelection::writesTheRowOnTheScreen_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < kRows.size(); ++i) QTest::newRow(kRows[i].formClass) << static_cast<int>(i);
}

void TestListSelection::writesTheRowOnTheScreen()
{
    QFETCH(int, index);
    const SelectionRow& row = kRows[static_cast<size_t>(index)];
    QVERIFY(StartSim(row));
    const PageFactory create = FindRegisteredPage(row.formClass);
    QVERIFY(create);
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    host.agentAddress = QStringLiteral("127.0.0.1");
    host.stpVersionShown = [] { return QStringLiteral("rstp"); };
    boxes_.clear();

    int mark = Mark();
    std::unique_ptr<QDialog> page = create(host);
    page->show();
    auto* area = page->findChild<QWidget*>(QString::fromLatin1(row.messageArea));
    QVERIFY2(area, row.messageArea);
    QTRY_VERIFY2_WITH_TIMEOUT(MessageAreaText(area).contains(QLatin1String("Ok!")), qPrintable(MessageAreaText(area)), 15000);
    auto* list = page->findChild<QxListView*>(QString::fromLatin1(row.list));
    QVERIFY2(list, row.list);
    QVERIFY(WaitIdle(page.get(), list));
    const QxSNMPRequest2Edits* binding = nullptr;
    for (const QxSNMPRequest2Edits* b : page->findChildren<QxSNMPRequest2Edits*>())
        if (b->ListView() == list) binding = b;
    QVERIFY(binding);
    const QString entry = EntryOf(binding);
    QStringList read = InstancesRead(entry, mark);
    QCOMPARE(read.size(), list->RowCount());
    // The last row: with two or more, not the first, where a page that missed the keys points.
    const int last = list->RowCount() - 1;

    // The arrow keys choose the row; the write addresses it.
    SelectByKeys(list, last);
    QCOMPARE(list->SelectedRow(), last);
    mark = Mark();
    Press(page.get(), row);
    QVERIFY2(!SetsSince(mark).isEmpty(), qPrintable(boxes_.join(u'|') + u'|' + MessageAreaText(area)));
    QCOMPARE(InstancesWritten(entry, mark), QStringList{read[last]});

    // A Refresh leaves nothing selected: the button sends nothing until a row is chosen again,
    // here with the keys again.
    QPushButton* refresh = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Refresh") && button->isVisible()) refresh = button;
    QVERIFY(refresh);
    QVERIFY(WaitIdle(page.get(), list));
    SelectByKeys(list, last);
    mark = Mark();
    QTest::mouseClick(refresh, Qt::LeftButton);
    QVERIFY(WaitIdle(page.get(), list));
    read = InstancesRead(entry, mark);
    QCOMPARE(list->SelectedRow(), -1);
    mark = Mark();
    Press(page.get(), row);
    QCOMPARE(SetsSince(mark), QStringList{});
    SelectByKeys(list, last);
    QCOMPARE(list->SelectedRow(), last);
    mark = Mark();
    Press(page.get(), row);
    QCOMPARE(InstancesWritten(entry, mark), QStringList{read[last]});

    // A click beside the rows lets go of the row: the button sends nothing.
    QVERIFY(WaitIdle(page.get(), list));
    SelectByKeys(list, last);
    QCOMPARE(list->SelectedRow(), last);
    if (listclicks::ClickBesideRows(list)) {
        QCOMPARE(list->SelectedRow(), -1);
        mark = Mark();
        Press(page.get(), row);
        QCOMPARE(SetsSince(mark), QStringList{});
    }

    QPointer<QDialog> guard(page.get());
    page->close();
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 10000);
}

QTEST_MAIN(TestListSelection)
#include "test_list_selection.moc"
