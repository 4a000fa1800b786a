// What pages built on the editor grid ask of it beyond the generic page: rows shown, hidden,
// unticked and given a text; a row whose octet string is edited part by part; and their own
// "Refresh" and "Set Checked" in place of the generic ones. No agent is needed.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "page_fixture.h"
#include "pages/binding_scopes.h"
#include "platform/message_box.h"

using namespace pagetest;

namespace {

const QxOptionList kModes{{0, "off"}, {1, "weekly"}};
const QxOptionList kDays{{1, "Sun"}, {2, "Mon"}, {7, "Sat"}};
const QxOptionList kMonths{{1, "Jan"}, {4, "Apr"}, {10, "Oct"}};

const QxSNMPVarDesc kSchedule[] = {
    {"1.3.6.1.4.1.58126.99.8.1", "Mode", VarType::Integer, AccessRead | AccessWrite, &kModes},
    {"1.3.6.1.4.1.58126.99.8.2", "Name", VarType::DisplayString, AccessRead | AccessWrite},
    // Weekday in two octets, month, hour, minute.
    {"1.3.6.1.4.1.58126.99.8.3", "Start", VarType::OctetString, AccessRead | AccessWrite},
    {},
};
constexpr int kMode = 0;
constexpr int kName = 1;
constexpr int kStart = 2;

std::vector<TEditsPanel::BytePart> StartParts()
{
    return {
        {.offset = 0, .partType = VarType::UInt16, .options = &kDays, .name = "cbxDay"},
        {.offset = 2, .partType = VarType::UInt8, .options = &kMonths, .name = "cbxMonth"},
        {.offset = 3, .partType = VarType::UInt8, .hint = "Hour", .narrower = 4, .shift = 4, .after = ":", .name = "edtHour"},
        {.offset = 4, .partType = VarType::UInt8, .hint = "Minute", .narrower = 4, .shift = 4, .name = "edtMinute"},
    };
}

}  // namespace

class TestGridOperations : public QObject {
    Q_OBJECT

private slots:
    void byteEditorsShowAndCollectTheParts_data();
    void byteEditorsShowAndCollectTheParts();
    void rowsShownHiddenUntickedAndSet();
    void pageHandlersReplaceTheGenericOnes();
};

void TestGridOperations::byteEditorsShowAndCollectTheParts_data()
{
    QTest::addColumn<QString>("edit");     // part control and its new text, or nothing
    QTest::addColumn<QString>("written");  // the Value collected
    QTest::addColumn<bool>("empty");
    QTest::newRow("untouched") << "" << "0007040200" << false;
    QTest::newRow("hour changed") << "edtHour=23" << "0007041700" << false;
    QTest::newRow("month chosen") << "cbxMonth=Oct" << "00070A0200" << false;
    QTest::newRow("minute cleared") << "edtMinute=" << "0007040200" << true;
}

void TestGridOperations::byteEditorsShowAndCollectTheParts()
{
    QFETCH(QString, edit);
    QFETCH(QString, written);
    QFETCH(bool, empty);
    TSNMPEditorPanel* editor = nullptr;
    auto form = ScalarPage(kSchedule, &editor);
    TEditsPanel* grid = editor->EditsPanel();
    const QRect place = grid->ValueControl(kStart)->geometry();

    QWidget* panel = grid->SetByteEditors(kStart, StartParts());
    QCOMPARE(grid->ValueControl(kStart), panel);
    QCOMPARE(grid->Kind(kStart), TEditsPanel::ByteEditors);
    QCOMPARE(panel->geometry().topLeft(), place.topLeft());
    QVERIFY(!form->findChild<QLineEdit*>("edtRow2"));  // the old field is gone
    QCOMPARE(grid->PartControls(kStart).size(), size_t{4});

    QxSNMPRequest2Edits* binding = editor->Binding();
    binding->Vars().Get(kStart).Value = "0007040200";  // Sat, Apr, 02:00
    binding->FillControls(kStart);
    QCOMPARE(Find<QComboBox>(form.get(), "cbxDay")->currentText(), "Sat");
    QCOMPARE(Find<QComboBox>(form.get(), "cbxMonth")->currentText(), "Apr");
    QCOMPARE(Find<QLineEdit>(form.get(), "edtHour")->text(), "2");
    QCOMPARE(Find<QLineEdit>(form.get(), "edtHour")->toolTip(), "Hour");
    QCOMPARE(Find<QLineEdit>(form.get(), "edtMinute")->text(), "0");

    if (!edit.isEmpty()) {
        const QString control = edit.section('=', 0, 0);
        const QString text = edit.section('=', 1);
        if (auto* combo = Find<QComboBox>(form.get(), control))
            combo->setCurrentText(text);
        else
            Find<QLineEdit>(form.get(), control)->setText(text);
    }
    QCOMPARE(grid->IsRowEmpty(kStart), empty);
    CollectBindingValues(*binding);
    QCOMPARE(binding->Vars().Get(kStart).Value, written);
}

void TestGridOperations::rowsShownHiddenUntickedAndSet()
{
    TSNMPEditorPanel* editor = nullptr;
    auto form = ScalarPage(kSchedule, &editor);
    form->show();
    TEditsPanel* grid = editor->EditsPanel();
    grid->CheckAll();
    QVERIFY(grid->CheckBox(kName)->isChecked());

    grid->SetRowHidden(kName, true);
    QVERIFY(editor->Binding()->Vars().Get(kName).Access & AccessHidden);
    for (QWidget* part : {static_cast<QWidget*>(grid->CheckBox(kName)), static_cast<QWidget*>(grid->Label(kName)),
                          grid->ValueControl(kName)})
        QVERIFY(!part->isVisible());
    // The next row moves up into the hidden row's place.
    QCOMPARE(grid->ValueControl(kStart)->y(), grid->ValueControl(kMode)->geometry().bottom() + 1 + 5);

    grid->Untick(kMode);
    QVERIFY(!grid->CheckBox(kMode)->isChecked());
    grid->SetRowText(kMode, "weekly");
    QCOMPARE(grid->ComboBox(kMode)->currentIndex(), 1);
    grid->SetRowText(kStart, "00");
    QCOMPARE(qobject_cast<QLineEdit*>(grid->ValueControl(kStart))->text(), "00");

    grid->SetRowHidden(kName, false);
    QVERIFY(!(editor->Binding()->Vars().Get(kName).Access & AccessHidden));
    QVERIFY(grid->ValueControl(kName)->isVisible() && grid->CheckBox(kName)->isVisible());
    QVERIFY(grid->CheckBox(kName)->isChecked());  // showing a row keeps its tick
}

void TestGridOperations::pageHandlersReplaceTheGenericOnes()
{
    TSNMPEditorPanel* editor = nullptr;
    auto form = ScalarPage(kSchedule, &editor);
    QStringList called;
    SetMessageBoxHook([&](const MessageBoxRequest& box) {
        called << box.text;
        return true;
    });
    editor->ReplaceRefreshHandler([&] { called << "refresh"; });
    editor->ReplaceSetCheckedHandler([&] { called << "set"; });
    editor->EditsPanel()->CheckAll();  // the name is ticked and empty
    Find<QPushButton>(form.get(), "btnRefresh")->click();
    Find<QPushButton>(form.get(), "btnSetChecked")->click();
    QCOMPARE(called, (QStringList{"refresh", "set"}));

    // Given back, the generic write refuses the empty row before anything is sent.
    editor->ReplaceSetCheckedHandler({});
    Find<QPushButton>(form.get(), "btnSetChecked")->click();
    QCOMPARE(called.last(), "Some items are empty!");
    SetMessageBoxHook({});
}

QTEST_MAIN(TestGridOperations)
#include "test_grid_operations.moc"
