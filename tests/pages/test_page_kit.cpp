// The page kit against ksw-sim: objects left out of one write come back on every way out, a
// sequence of writes stops at the first refusal and reads once, an empty write is never sent,
// and the Yes/No question answers through the message-box hook.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "binding/editconstraint.h"
#include "pages/kit/data_complete.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/feature_page.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/row_count.h"
#include "pages/kit/write_sequence.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/errors.h"
#include "snmp/session.h"

namespace {

// Name and location, then contact and the agent's read-only description (claimed writable, as
// a faulty page would).
const QxSNMPVarDesc kNamePlace[] = {
    {"1.3.6.1.2.1.1.5", "Name", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.1.6", "Location", VarType::DisplayString, AccessRead | AccessWrite},
    {nullptr},
};
// A table row: the VLAN ID is its index, never a value of its own.
const QxSNMPVarDesc kVlanName[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.99", "VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VarType::DisplayString, AccessRead | AccessWrite},
    {nullptr},
};
const QxSNMPVarDesc kContactDescr[] = {
    {"1.3.6.1.2.1.1.4", "Contact", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.1.1", "Description", VarType::DisplayString, AccessRead | AccessWrite},
    {nullptr},
};

struct Binding {
    Binding(QWidget* page, const QxSNMPVarDesc* table, QPlainTextEdit* memo) : binding(new QxSNMPRequest2Edits(page))
    {
        binding->SetVarList(QxSNMPVarList(table, VarListKind::ScalarGroup, 0));
        for (int i = 0; i < binding->Vars().GetCount(); ++i) {
            edits << new QLineEdit(QStringLiteral("v%1").arg(i), page);
            binding->BindControl(i, edits.back());
        }
        binding->SetStatusTarget(memo);
    }
    QList<uint32_t> Access() const
    {
        QList<uint32_t> codes;
        for (int i = 0; i < binding->Vars().GetCount(); ++i) codes << binding->Vars().Get(i).Access;
        return codes;
    }
    QxSNMPRequest2Edits* binding;
    QList<QLineEdit*> edits;
};

QString LastLine(const QPlainTextEdit* memo)
{
    return memo->toPlainText().section(QLatin1Char('\n'), -1);
}

// The ifTable of a ksw-sim that answers late, walked one row per exchange: the walk is still
// running after its first row. Completions are counted; the data-complete flag follows the walk.
class SlowWalk {
    // Declared first, so that it outlives the page and its binding.
    SimAgent slow_;
    const QxSNMPProfile saved_ = DefaultProfile();

public:
    static constexpr int kRows = 16;  // the ports of ksw-sim's KSW-7116

    bool Start(int delayMs)
    {
        if (!slow_.Start({"--delay", QString::number(delayMs)})) return false;
        DefaultProfile() = slow_.Profile(1);
        DefaultProfile().BulkMaxRepetitions = 0;
        table = new QxSNMPRequest2Edits(&page);
        table->SetVarList(QxSNMPVarList(kPorts, VarListKind::Table, 1));
        table->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { ++completions; };
        complete.Track(table);
        return true;
    }
    ~SlowWalk() { DefaultProfile() = saved_; }
    QString Error() const { return slow_.Error(); }
    int Asked() const { return static_cast<int>(slow_.Received("GETNEXT").size()); }

    QWidget page;
    QxSNMPRequest2Edits* table = nullptr;
    int completions = 0;
    DataCompleteFlag complete;

private:
    static constexpr QxSNMPVarDesc kPorts[] = {
        {"1.3.6.1.2.1.2.2.1.1", "Port", VarType::Integer, AccessIndex | AccessRead},
        {"1.3.6.1.2.1.2.2.1.2", "Description", VarType::DisplayString, AccessRead},
        {nullptr},
    };
};

}  // namespace

class TestPageKit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void excludedObjectsComeBack_data();
    void excludedObjectsComeBack();
    void writeSequence_data();
    void writeSequence();
    void writeSequenceOfATableRow_data();
    void writeSequenceOfATableRow();
    void yesNoQuestion();
    void refusedInputTakesTheFocus();
    void focusedFieldChecked_data();
    void focusedFieldChecked();
    void dataCompleteAndStop_data();
    void dataCompleteAndStop();
    void readAgainRightAfterStop();
    void dataCompleteStartRead();
    void featurePageReadsOnceAndClosesIdle();
    void featurePageOwnsBindingsOfItsOwnClass();
    void listPageFace_data();
    void listPageFace();
    void rowCountFollowsTheShownRows();
    void featurePageDestroyedMidReadCallsNothingOfIt();

private:
    QTemporaryDir sessionDir_;
    SimAgent sim_;
};

void TestPageKit::initTestCase()
{
    CreateSession(sessionDir_.path());
    QVERIFY2(sim_.Start(), qPrintable(sim_.Error()));
    DefaultProfile() = sim_.Profile(1);
}

// The scope is left normally, by an early return of a check, and by the engine's refusal.
void TestPageKit::excludedObjectsComeBack_data()
{
    QTest::addColumn<QString>("exit");
    QTest::newRow("after the write") << "write";
    QTest::newRow("check returns early") << "return";
    QTest::newRow("write refused") << "refused";
}

void TestPageKit::excludedObjectsComeBack()
{
    QFETCH(QString, exit);
    QWidget page;
    auto* memo = new QPlainTextEdit(&page);
    Binding contact(&page, kContactDescr, memo);
    contact.binding->Mode = QxSNMPRequest2Controls::ModeSync;
    contact.binding->Vars().Get(0).Access |= AccessExcluded;  // left out by the page before
    const QList<uint32_t> before = contact.Access();
    const int mark = sim_.LogMark();
    const auto write = [&]() {
        ScopedExcludedObjects skip(contact.binding, {exit == "refused" ? 0 : 1, 7});
        QVERIFY(contact.binding->Vars().Get(exit == "refused" ? 0 : 1).Access & AccessExcluded);
        if (exit == "return") return;
        contact.binding->Set(false);
    };
    int code = 0;
    try {
        write();
    } catch (const AppException& e) {
        code = e.code();
    }
    QCOMPARE(contact.Access(), before);
    QCOMPARE(code == 0, exit != "refused");
    QCOMPARE(sim_.Received(QStringLiteral("SET"), mark).size(), exit == "return" ? 0 : 1);
}

void TestPageKit::writeSequence_data()
{
    QTest::addColumn<QList<int>>("firstExcluded");
    QTest::addColumn<QList<int>>("secondExcluded");
    QTest::addColumn<QStringList>("sets");  // the OIDs of each SET received, in order
    QTest::addColumn<int>("reads");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("lastLine");  // its start
    const QString name = "1.3.6.1.2.1.1.5.0", place = "1.3.6.1.2.1.1.6.0", contact = "1.3.6.1.2.1.1.4.0",
                  descr = "1.3.6.1.2.1.1.1.0";
    QTest::newRow("both written, then one read")
        << QList<int>{} << QList<int>{1} << QStringList{name + " " + place, contact} << 1 << true << "Get: Ok!";
    QTest::newRow("first step empty, not sent")
        << QList<int>{0, 1} << QList<int>{1} << QStringList{contact} << 1 << true << "Get: Ok!";
    QTest::newRow("refused: stops, reads, shows the refusal")
        << QList<int>{1} << QList<int>{} << QStringList{name, contact + " " + descr} << 1 << false << "Set: ";
    QTest::newRow("nothing chosen: nothing sent or read")
        << QList<int>{0, 1} << QList<int>{0, 1} << QStringList{} << 0 << false << "Set: No entry chosen";
}

void TestPageKit::writeSequence()
{
    QFETCH(QList<int>, firstExcluded);
    QFETCH(QList<int>, secondExcluded);
    QFETCH(QStringList, sets);
    QFETCH(int, reads);
    QFETCH(bool, ok);
    QFETCH(QString, lastLine);
    QWidget page;
    auto* memo = new QPlainTextEdit(&page);
    Binding first(&page, kNamePlace, memo);
    Binding second(&page, kContactDescr, memo);
    const QList<uint32_t> codes = second.Access();
    // A third step that a refusal must keep from being sent.
    Binding third(&page, kNamePlace, memo);

    WriteSequence sequence;
    sequence.steps = {{first.binding, {firstExcluded.begin(), firstExcluded.end()}},
                      {second.binding, {secondExcluded.begin(), secondExcluded.end()}},
                      {third.binding, {0, 1}}};
    if (!ok && !sets.isEmpty()) sequence.steps.back().excluded.clear();
    sequence.reread = first.binding;
    sequence.nothingChosen = QStringLiteral("No entry chosen");
    const int mark = sim_.LogMark();
    QCOMPARE(RunWriteSequence(sequence), ok);

    QStringList received;
    static const QRegularExpression value(QStringLiteral("=\\S+(?: |$)"));
    for (QString set : sim_.Received(QStringLiteral("SET"), mark)) received << set.replace(value, QStringLiteral(" ")).trimmed();
    QCOMPARE(received, sets);
    QCOMPARE(sim_.Received(QStringLiteral("GET"), mark).size(), reads);
    QVERIFY2(LastLine(memo).startsWith(lastLine), qPrintable(memo->toPlainText()));
    if (!ok && reads) QVERIFY2(!LastLine(memo).startsWith("Set: Ok!"), qPrintable(memo->toPlainText()));
    QCOMPARE(second.Access(), codes);
    QCOMPARE(first.binding->Mode, int(QxSNMPRequest2Controls::ModeAsync));
}

// The instance of a table row is no object of its own: a row with nothing else chosen is not sent.
void TestPageKit::writeSequenceOfATableRow_data()
{
    QTest::addColumn<QList<int>>("excluded");
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("the name") << QList<int>{} << QStringList{"1.3.6.1.2.1.17.7.1.4.3.1.1.1=STRING:\"default\""};
    QTest::newRow("nothing but the index") << QList<int>{1} << QStringList{};
}

void TestPageKit::writeSequenceOfATableRow()
{
    QFETCH(QList<int>, excluded);
    QFETCH(QStringList, sets);
    QWidget page;
    auto* memo = new QPlainTextEdit(&page);
    auto* binding = new QxSNMPRequest2Edits(&page);
    binding->SetVarList(QxSNMPVarList(kVlanName, VarListKind::TableU, 1));
    binding->BindControl(0, new QLineEdit(QStringLiteral("1"), &page));
    binding->BindControl(1, new QLineEdit(QStringLiteral("default"), &page));
    binding->SetStatusTarget(memo);
    const int mark = sim_.LogMark();
    QCOMPARE(RunWriteSequence({.steps = {{binding, {excluded.begin(), excluded.end()}}},
                               .nothingChosen = QStringLiteral("No entry chosen")}),
             !sets.isEmpty());
    QCOMPARE(sim_.Received(QStringLiteral("SET"), mark), sets);
    if (sets.isEmpty()) QVERIFY2(LastLine(memo).startsWith("Set: No entry chosen"), qPrintable(memo->toPlainText()));
}

void TestPageKit::yesNoQuestion()
{
    QList<MessageBoxRequest> asked;
    for (bool answer : {true, false}) {
        SetMessageBoxHook([&](const MessageBoxRequest& request) {
            asked << request;
            return answer;
        });
        QCOMPARE(AskYesNo(nullptr, QStringLiteral("Delete the entry?")), answer);
    }
    SetMessageBoxHook({});
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].buttons, MessageButtons::YesNo);
    QCOMPARE(asked[0].text, QStringLiteral("Delete the entry?"));
    QCOMPARE(asked[0].caption, ProgramFileName());
}

void TestPageKit::refusedInputTakesTheFocus()
{
    QWidget page;
    auto* other = new QLineEdit(&page);
    auto* named = new QLineEdit(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    QStringList boxes;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        boxes << request.text;
        return true;
    });
    for (bool enabled : {false, true}) {
        other->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), other);
        named->setEnabled(enabled);
        RefuseInput(&page, QStringLiteral("Index is needed."), named);
        QCOMPARE(QApplication::focusWidget(), enabled ? named : other);
    }
    SetMessageBoxHook({});
    QCOMPARE(boxes, (QStringList{"Index is needed.", "Index is needed."}));
}

// Add pressed by its shortcut while a field still has the focus: the field's exit check runs.
void TestPageKit::focusedFieldChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("left");  // the field's text afterwards
    QTest::newRow("in range") << "7" << true << true << "7";
    QTest::newRow("out of range") << "50" << true << false << "5";
    QTest::newRow("not a number") << "-" << true << false << "5";
    QTest::newRow("marker") << "(NULL)" << true << true << "(NULL)";
    QTest::newRow("focus elsewhere") << "50" << false << true << "50";
}

void TestPageKit::focusedFieldChecked()
{
    QFETCH(QString, typed);
    QFETCH(bool, focused);
    QFETCH(bool, goOn);
    QFETCH(QString, left);
    QWidget page;
    Binding vlan(&page, kNamePlace, new QPlainTextEdit(&page));
    auto* number = new QLineEdit(&page);
    auto* other = new QLineEdit(&page);
    vlan.binding->BindEdits(0, QStringLiteral("%i{n1x10}"), {number});
    number->setText(QStringLiteral("5"));
    vlan.binding->Constraint().RememberText(number);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    QWidget* focus = focused ? number : other;
    focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    number->setText(typed);

    QStringList boxes;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        boxes << request.text;
        return true;
    });
    const bool result = CheckFocusedField({vlan.binding});
    SetMessageBoxHook({});
    QCOMPARE(result, goOn);
    QCOMPARE(boxes.size(), goOn ? 0 : 1);
    QCOMPARE(number->text(), left);
}

// A slow table walk: writes are refused while it runs; Stop, or closing, ends it early.
void TestPageKit::dataCompleteAndStop_data()
{
    QTest::addColumn<bool>("closing");
    QTest::newRow("stop") << false;
    QTest::newRow("closing") << true;
}

void TestPageKit::dataCompleteAndStop()
{
    QFETCH(bool, closing);
    SlowWalk walk;
    QVERIFY2(walk.Start(150), qPrintable(walk.Error()));
    QxSNMPRequest2Edits* table = walk.table;
    QStringList boxes;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        boxes << request.text;
        return true;
    });

    table->Get();
    QTRY_VERIFY_WITH_TIMEOUT(table->RowCount >= 1, 5000);
    QVERIFY(!walk.complete.Complete());
    QVERIFY(!walk.complete.ReadyToWrite(&walk.page, {table}));
    QCOMPARE(boxes, QStringList{"Get data not complete"});
    if (closing) {
        QVERIFY(StopAndWaitIdle({table}, 5000));
    } else {
        StopBindings({table});
        QTRY_VERIFY_WITH_TIMEOUT(!table->Busy(), 5000);
    }
    SetMessageBoxHook({});
    QVERIFY(walk.complete.Complete());
    QCOMPARE(walk.completions, 1);
    QVERIFY2(table->RowCount < SlowWalk::kRows, qPrintable(QString::number(table->RowCount)));
    QVERIFY(walk.complete.ReadyToWrite(&walk.page, {table}));
    QCOMPARE(boxes.size(), 1);
}

// Refresh right after Stop, while the stopped walk's answer is still on its way: the stopped
// walk takes no more rows, and the table is read once more from the start after it.
void TestPageKit::readAgainRightAfterStop()
{
    SlowWalk walk;
    QVERIFY2(walk.Start(100), qPrintable(walk.Error()));
    walk.table->Get();
    QTRY_VERIFY_WITH_TIMEOUT(walk.table->RowCount >= 1, 5000);
    StopBindings({walk.table});
    const int askedBeforeStop = walk.Asked();
    walk.complete.StartRead(walk.table);
    QTRY_VERIFY_WITH_TIMEOUT(walk.completions == 2 && !walk.table->Busy(), 10000);

    // The answer in flight, then the whole table again (one exchange per row and one past it).
    const int asked = walk.Asked() - askedBeforeStop;
    QVERIFY2(asked <= 1 + SlowWalk::kRows + 1, qPrintable(QString::number(asked)));
    QCOMPARE(walk.table->RowCount, SlowWalk::kRows);
    QVERIFY(walk.complete.Complete());
}

// A read clears the flag until it has ended, also after a Stop; one that cannot even start
// says why and leaves the page ready, as no completion will come to set the flag.
void TestPageKit::dataCompleteStartRead()
{
    QWidget page;
    auto* memo = new QPlainTextEdit(&page);
    Binding name(&page, kNamePlace, memo);
    DataCompleteFlag complete;
    complete.Track(name.binding);
    name.binding->Request().Enabled = false;

    complete.StartRead(name.binding);
    QVERIFY(!complete.Complete());
    QTRY_VERIFY_WITH_TIMEOUT(complete.Complete(), 5000);
    QVERIFY2(LastLine(memo).startsWith(QStringLiteral("Get: Ok!")), qPrintable(memo->toPlainText()));

    name.binding->Vars().Kind = 9;  // no such kind: refused before anything is sent
    const int mark = sim_.LogMark();
    complete.StartRead(name.binding);
    QVERIFY(complete.Complete());
    QVERIFY2(LastLine(memo).startsWith(QStringLiteral("Get: ")) && !LastLine(memo).contains(QStringLiteral("Ok!")),
             qPrintable(memo->toPlainText()));
    QCOMPARE(sim_.LogLines(mark), QStringList{});
}

namespace {

// A table page as hand-built pages are: one binding, its first read once shown, a memo, and a
// close that can be refused.
class TSlowTablePage : public TFeaturePage {
public:
    explicit TSlowTablePage(const PageHost& host) : TFeaturePage(host, {300, 200})
    {
        static const QxSNMPVarDesc ports[] = {
            {"1.3.6.1.2.1.2.2.1.1", "Port", VarType::Integer, AccessIndex | AccessRead},
            {"1.3.6.1.2.1.2.2.1.2", "Description", VarType::DisplayString, AccessRead},
            {nullptr},
        };
        table = AddBinding(ports, VarListKind::Table, 1);
        memo = new QPlainTextEdit(this);
        table->SetStatusTarget(memo);
        table->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { ++*completions; };
    }
    QxSNMPRequest2Edits* table;
    QPlainTextEdit* memo;
    int firstReads = 0;
    bool closable = true;
    int* completions = &ownCompletions;
    int ownCompletions = 0;

protected:
    void FirstRead() override
    {
        ++firstReads;
        table->Get();
    }
    bool CanClose() override { return closable; }
};

}  // namespace

// The first read waits until the page is on the screen and runs once; closing mid-walk stops the
// walk, waits for the answer in flight and destroys the binding before the controls go; a page
// that refuses to close stays open with its binding.
void TestPageKit::featurePageReadsOnceAndClosesIdle()
{
    SimAgent slow;
    QVERIFY2(slow.Start({"--delay", "150"}), qPrintable(slow.Error()));
    const QxSNMPProfile saved = DefaultProfile();
    DefaultProfile() = slow.Profile(1);
    DefaultProfile().BulkMaxRepetitions = 0;  // one row per exchange: the walk is still running after the first

    QWidget owner;
    PageHost host;
    host.owner = &owner;
    auto page = std::make_unique<TSlowTablePage>(host);
    QCoreApplication::processEvents();
    QCOMPARE(page->firstReads, 0);
    page->show();
    QTRY_VERIFY_WITH_TIMEOUT(page->table->RowCount >= 1, 5000);
    page->hide();
    page->show();
    QCoreApplication::processEvents();
    QCOMPARE(page->firstReads, 1);

    page->closable = false;
    page->close();
    QVERIFY(page->isVisible());
    QCOMPARE(page->Bindings().size(), size_t{1});

    page->closable = true;
    const int mark = slow.LogMark();
    page->close();
    QVERIFY(!page->isVisible());
    QVERIFY(page->Bindings().empty());
    QVERIFY(slow.Received("GETNEXT").size() < 17);
    QTest::qWait(400);  // nothing more goes out once the page has closed
    QVERIFY(slow.Received("GETNEXT", mark).size() <= 1);
    page.reset();
    DefaultProfile() = saved;
}

namespace {

// A binding class of a page's own: it keeps only the even-numbered ports.
class EvenPortsBinding : public QxSNMPRequest2Edits {
public:
    static inline int alive = 0;
    explicit EvenPortsBinding(QWidget* owner) : QxSNMPRequest2Edits(owner) { ++alive; }
    ~EvenPortsBinding() override { --alive; }

protected:
    void RowReceived() override
    {
        if (Vars().Get(0).Value.toInt() % 2 == 0) QxSNMPRequest2Edits::RowReceived();
    }
};

class TEvenPortsPage : public TFeaturePage {
public:
    explicit TEvenPortsPage(const PageHost& host) : TFeaturePage(host, {300, 200})
    {
        static const QxSNMPVarDesc ports[] = {
            {"1.3.6.1.2.1.2.2.1.1", "Port", VarType::Integer, AccessIndex | AccessRead},
            {nullptr},
        };
        list = new QxListView(this);
        table = AddBindingOf<EvenPortsBinding>(ports, VarListKind::Table, 1);
        table->Mode = QxSNMPRequest2Controls::ModeSync;
        table->SetListView(list);
    }
    QxListView* list;
    EvenPortsBinding* table;

protected:
    void FirstRead() override { table->Get(); }
};

}  // namespace

// A page's own binding class reads with its own rules, is one of the page's bindings, and goes
// when the page closes.
void TestPageKit::featurePageOwnsBindingsOfItsOwnClass()
{
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    auto page = std::make_unique<TEvenPortsPage>(host);
    QCOMPARE(page->Bindings(), std::vector<QxSNMPRequest2Controls*>{page->table});
    QCOMPARE(page->table->Vars().GetCount(), 1);
    page->show();
    QTRY_COMPARE_WITH_TIMEOUT(page->list->RowCount(), 8, 5000);  // ports 2 to 16 of a KSW-7116
    QCOMPARE(page->list->Cell(0, 0), QStringLiteral("2"));
    page->close();
    QCOMPARE(EvenPortsBinding::alive, 0);
    QVERIFY(page->Bindings().empty());
}

// The usual face: buttons in order under the counter, which follows the rows as they are shown.
void TestPageKit::listPageFace_data()
{
    QTest::addColumn<bool>("counter");
    QTest::newRow("with counter") << true;
    QTest::newRow("without") << false;
}

void TestPageKit::listPageFace()
{
    QFETCH(bool, counter);
    QWidget page;
    ListPageFace face(&page, {{"btnGet", "Refresh"}, {"btnClose", "Close"}},
                      counter ? ListPageFace::WithCounter : ListPageFace::WithoutCounter);
    QCOMPARE(face.List->objectName(), QStringLiteral("ListView1"));
    QVERIFY(face.Memo->isReadOnly());
    QCOMPARE(face.Button("btnClose")->text(), QStringLiteral("Close"));
    QVERIFY(!face.Button("btnEdit"));
    QCOMPARE(face.Counter != nullptr, counter);
    QCOMPARE(page.findChild<QLabel*>("StaticText1") != nullptr, counter);
    page.show();
    if (!counter) return;
    face.List->AddColumn(QStringLiteral("Port"));
    for (int row = 0; row < 3; ++row) face.List->AddRow({QString::number(row)});
    QTRY_COMPARE(face.Counter->text(), QStringLiteral("3"));
    face.List->ClearRows();
    QTRY_COMPARE(face.Counter->text(), QStringLiteral("0"));
}

// Rows a walk appends are shown in batches; the count changes with the batches, not with every
// row, so that a long walk does not repaint the window once per row.
void TestPageKit::rowCountFollowsTheShownRows()
{
    QWidget page;
    auto* list = new QxListView(&page);
    auto* count = new QLabel(QStringLiteral("0"), &page);
    FollowRowCount(count, list);
    list->AddColumn(QStringLiteral("Port"));
    page.show();

    list->AddRow({QStringLiteral("1")});  // the first row shows at once
    QCOMPARE(count->text(), QStringLiteral("1"));
    for (int row = 2; row <= 100; ++row) list->AddRow({QString::number(row)});
    QVERIFY(list->HasHeldRows());
    QCOMPARE(count->text(), QStringLiteral("1"));
    list->ShowHeldRows();
    QCOMPARE(count->text(), QStringLiteral("100"));
    list->ClearRows();
    QCOMPARE(count->text(), QStringLiteral("0"));
}

// Destroyed without being closed, mid-walk: the walk is stopped and waited for, and the answer
// that ends it no longer runs the page's completion handler (the page is gone by then).
void TestPageKit::featurePageDestroyedMidReadCallsNothingOfIt()
{
    SimAgent slow;
    QVERIFY2(slow.Start({"--delay", "150"}), qPrintable(slow.Error()));
    const QxSNMPProfile saved = DefaultProfile();
    DefaultProfile() = slow.Profile(1);
    DefaultProfile().BulkMaxRepetitions = 0;  // one row per exchange: the walk is still running after the first
    QWidget owner;
    PageHost host;
    host.owner = &owner;
    int completions = 0;
    auto page = std::make_unique<TSlowTablePage>(host);
    page->completions = &completions;
    page->show();
    QTRY_VERIFY_WITH_TIMEOUT(page->table->RowCount >= 1, 5000);
    QVERIFY(page->table->Busy());
    page.reset();
    QCOMPARE(completions, 0);
    DefaultProfile() = saved;
}

QTEST_MAIN(TestPageKit)
#include "test_page_kit.moc"
