// Filling controls from values and collecting them back: edit fields that split a value, check
// boxes bound to bits, combo boxes (with the companion edit of a prefix list), radio groups,
// check boxes with option lists, parts of values, and the errors of the bind calls and fills.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "values/optionlist.h"
#include "binding/radiogroup.h"
#include "binding/request2edits.h"
#include "values/valuetext.h"
#include "snmp/errors.h"

namespace {

// Tests that a QxSNMPRequest2Edits binding writes one variable's text value into Qt controls and
// reads the controls back into that value. Each test builds a Page holding one readable and
// writable variable, binds controls to variable 0, calls FillControls, changes the controls as a
// user would, then reads the result through CollectControls. The fill has to come before the
// collect, since several cases check what the collect returns after the fill saw a marker or an
// unknown value. The option lists here map integers or OID prefixes to labels. Errors are compared
// by the code of the AppException that CodeOf catches.
const QxIntPair kStatusPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const QxOptionList kStatus(kStatusPairs);
// Entries are listed with 2 first, so index 0 of a combo box bound to this list is "off";
// partOfValue relies on that when it selects index 0.
const QxIntPair kOnOffPairs[] = {{2, "off"}, {1, "on"}, {0, nullptr}};
const QxOptionList kOnOff(kOnOffPairs);
// Prefix kind: a value is matched by its leading arcs and the remaining arcs go to a companion
// edit, as prefixListWithCompanion shows.
const QxStrPair kMibPairs[] = {{"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1.4.1", "enterprises"}, {nullptr, nullptr}};
const QxOptionList kMibPrefixes(kMibPairs, OptionKind::Prefix);

// A page with one writable variable of the given type (and option list) and its binding.
struct Page {
    // Describes variable 0 with the given type and optional list and binds it as a scalar group.
    // It then sets the value text directly, so each test starts from a value as if it had been
    // read.
    explicit Page(uint32_t type, const QString& value, const QxOptionList* options = nullptr)
    {
        desc[0] = {"1.3.6.1.4.1.58126.1", "value", type, AccessRead | AccessWrite, options};
        binding = new QxSNMPRequest2Edits(&widget);
        binding->SetVarList(QxSNMPVarList(desc, VarListKind::ScalarGroup, 0));
        binding->Vars().Get(0).Value = value;
    }
    // Each new edit starts with its own 1-based number as text, so a fill that leaves a field
    // alone shows up as "1", "2", and so on.
    QList<QLineEdit*> Edits(int count)
    {
        QList<QLineEdit*> edits;
        for (int k = 0; k < count; ++k) edits << new QLineEdit(QString::number(k + 1), &widget);
        return edits;
    }
    // Collects every bound control, then returns variable 0's text.
    QString Collected()
    {
        binding->CollectControls(-1);
        return binding->Vars().Get(0).Value;
    }

    QWidget widget;
    // Only entry 0 is filled in by the constructor; entry 1 stays zero-initialised.
    QxSNMPVarDesc desc[2] = {};
    QxSNMPRequest2Edits* binding;
};

QStringList Texts(const QList<QLineEdit*>& edits)
{
    QStringList texts;
    for (const QLineEdit* edit : edits) texts << edit->text();
    return texts;
}

// Returns the code of an AppException that work throws, or 0 if it returns normally. Exceptions of
// other types are not caught here.
int CodeOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppException& e) {
        return e.code();
    }
    return 0;
}

}  // namespace

// Each slot ending in _data supplies QFETCH rows to the slot with the same name without the
// suffix.
class TestFillCollect : public QObject {
    Q_OBJECT

private slots:
    void editFields_data();
    void editFields();
    void bitCheckBoxes_data();
    void bitCheckBoxes();
    void itemControls_data();
    void itemControls();
    void prefixListWithCompanion();
    void unknownValueStaysWhenCollected();
    void partOfValue();
    void wholeValueIsReplaced();
    void notDoneIsNotCollected_data();
    void notDoneIsNotCollected();
    void notDoneThenTypedIsCollected();
    void excludedIsNotFilled();
    void errors_data();
    void errors();
};

void TestFillCollect::editFields_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("edited");  // field changed before collecting
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("collected");

    // Columns are type, read value, field count, texts after the fill, index of the field to
    // change (-1 for none), its new text, and the collected value. Here clearing field 3 collects
    // that octet as 00.
    QTest::newRow("MAC address, cleared field counts as 00")
        << uint(VarType::MacAddress) << "0011223344AA" << 6 << QStringList{"00", "11", "22", "33", "44", "AA"} << 3
        << "" << "0011220044AA";
    QTest::newRow("IP address") << uint(VarType::IpAddress) << "10.0.0.1" << 4 << QStringList{"10", "0", "0", "1"} << 2
                                << "7" << "10.0.7.1";
    // With a "(NULL)" value the fill keeps the texts "1" to "4" that Page::Edits gave, and
    // collecting joins them as a normal address.
    QTest::newRow("IP address (NULL) leaves the fields")
        << uint(VarType::IpAddress) << "(NULL)" << 4 << QStringList{"1", "2", "3", "4"} << -1 << "" << "1.2.3.4";
    // The untouched MAC fields "1" to "6" collect as the two-digit octets 01 to 06.
    QTest::newRow("MAC address (NULL) leaves the fields")
        << uint(VarType::MacAddress) << "(NULL)" << 6 << QStringList{"1", "2", "3", "4", "5", "6"} << -1 << ""
        << "010203040506";
    // Field 1 set to "F" is padded to "0F", so octets C0 00 00 01 become C0 0F 00 01.
    QTest::newRow("port list in octets, one digit gets a 0")
        << uint(VarType::BitString) << "C0000001" << 4 << QStringList{"C0", "00", "00", "01"} << 1 << "F"
        << "C00F0001";
    // Two octets fill the first two fields; the two empty fields each collect as 00, which
    // lengthens the value to four octets.
    QTest::newRow("octet string shorter than its fields")
        << uint(VarType::OctetString) << "ABCD" << 4 << QStringList{"AB", "CD", "", ""} << -1 << "" << "ABCD0000";
    // Empty trailing fields are dropped rather than collected as 0, so typing 9 in field 4 appends
    // one arc.
    QTest::newRow("object identifier") << uint(VarType::ObjectId) << "1.3.6.1" << 6
                                       << QStringList{"1", "3", "6", "1", "", ""} << 4 << "9" << "1.3.6.1.9";
    // Ticks are hundredths of a second: 8640000 is one day, 360000 one hour, 6000 one minute, and
    // 405 is four seconds and five hundredths. The fields therefore show 1, 2, 3, 4, 5, and
    // setting field 1 to 23 changes only the hours.
    QTest::newRow("time ticks") << uint(VarType::TimeTicks) << TimeTicksText(8640000 + 2 * 360000 + 3 * 6000 + 405)
                                << 5 << QStringList{"1", "2", "3", "4", "5"} << 1 << "23"
                                << TimeTicksText(8640000 + 23 * 360000 + 3 * 6000 + 405);
    // The shown texts split the value into year, month, day, hours, minutes, seconds, the digit
    // after the point, sign, and the offset's hours and minutes; field 7 flips the sign.
    QTest::newRow("date and time") << uint(VarType::DateTime) << "2024-3-5,13:45:30.7,+2:0" << 10
                                   << QStringList{"2024", "3", "5", "13", "45", "30", "7", "+", "2", "0"} << 7 << "-"
                                   << "2024-3-5,13:45:30.7,-2:0";
    // With a single %s field the value text is shown and collected unchanged.
    QTest::newRow("one field shows the text") << uint(VarType::Integer) << "42" << 1 << QStringList{"42"} << 0 << "43"
                                              << "43";
}

void TestFillCollect::editFields()
{
    QFETCH(uint, type);
    QFETCH(QString, value);
    QFETCH(int, fields);
    QFETCH(QStringList, shown);
    QFETCH(int, edited);
    QFETCH(QString, newText);
    QFETCH(QString, collected);
    Page page(type, value);
    const QList<QLineEdit*> edits = page.Edits(fields);
    // The format has one %s per field, so its directive count matches the number of edits passed.
    page.binding->BindEdits(0, QStringLiteral("%s").repeated(fields), edits);
    page.binding->FillControls(-1);
    QCOMPARE(Texts(edits), shown);
    // A negative index means the row collects the fields exactly as the fill left them.
    if (edited >= 0) edits[edited]->setText(newText);
    QCOMPARE(page.Collected(), collected);
}

// Bit k of a port list is port k + 1: the most significant bit of the first octet is port 1.
// Agents send lists of any length, empty included; the ports past the octets sent are not
// members, and the list goes back with the octets of the bound bits and never fewer than were
// read (a port list is bound to its 32 ports).
void TestFillCollect::bitCheckBoxes_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("written");  // after ticking port 10 and unticking port 1
    // Nothing is ticked. Ticking port 10 (bit 9) sets 0x40 in octet 1, and the list goes back as
    // four octets, one for every eight bound bits.
    QTest::newRow("0 octets, 32 boxes") << "" << 32 << QList<int>{} << "00400000";
    QTest::newRow("0 octets, 16 boxes") << "" << 16 << QList<int>{} << "0040";
    // 0x80 is bit 0 and 0xFF is bits 8 to 15. Bit 9 is already set, so only unticking bit 0
    // changes the value, giving 00FF.
    QTest::newRow("2 octets, 16 boxes") << "80FF" << 16 << QList<int>{0, 8, 9, 10, 11, 12, 13, 14, 15} << "00FF";
    // The same two octets with 32 boxes grow to four; the octets that were never read go back as
    // 00.
    QTest::newRow("2 octets, 32 boxes") << "80FF" << 32 << QList<int>{0, 8, 9, 10, 11, 12, 13, 14, 15} << "00FF0000";
    // Octets 2 and 3 have no boxes, yet they are written back as read.
    QTest::newRow("4 octets, 16 boxes") << "8000FF01" << 16 << QList<int>{0} << "0040FF01";
    // 0xFF in octet 2 ticks bits 16 to 23, and 0x01 in octet 3 ticks bit 31, the least significant
    // bit of the last octet.
    QTest::newRow("4 octets, 32 boxes") << "8000FF01" << 32 << QList<int>{0, 16, 17, 18, 19, 20, 21, 22, 23, 31} << "0040FF01";
    // All eight octets read are kept on the way back, although only 32 bits are bound.
    QTest::newRow("8 octets, 32 boxes") << "80000000FFFFFFFF" << 32 << QList<int>{0} << "00400000FFFFFFFF";
}

void TestFillCollect::bitCheckBoxes()
{
    QFETCH(QString, read);
    QFETCH(int, boxCount);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, written);
    Page page(VarType::BitString, read);
    QList<QCheckBox*> boxes;
    QStringList bits;
    for (int k = 0; k < boxCount; ++k) {
        boxes << new QCheckBox(&page.widget);
        // The bit list is "0,1,...,boxCount-1", so box k is bound to bit k.
        bits << QString::number(k);
    }
    page.binding->BindBitList(0, bits.join(QLatin1Char(',')), boxes);
    page.binding->FillControls(-1);
    QList<int> shown;
    for (int k = 0; k < boxCount; ++k)
        if (boxes[k]->isChecked()) shown << k;
    QCOMPARE(shown, ticked);
    boxes[0]->setChecked(false);
    boxes[9]->setChecked(true);
    QCOMPARE(page.Collected(), written);
}

void TestFillCollect::itemControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");   // selected item, or "checked"/"unchecked"
    QTest::addColumn<QString>("collected");  // after choosing the other state or item
    // kStatus maps 1 to enabled and 2 to disabled. A read value may be the number or the label,
    // and in these rows the collected value is the label.
    QTest::newRow("combo box by value") << "combo" << "2" << "disabled" << "enabled";
    QTest::newRow("combo box by label") << "combo" << "enabled" << "enabled" << "disabled";
    QTest::newRow("radio group") << "radio" << "disabled" << "disabled" << "enabled";
    // For a check box, the list's second entry checks it and the first leaves it clear. So
    // "disabled" checks it and value 1 (enabled) does not; toggling collects the other label.
    QTest::newRow("check box, option 1 checks") << "check" << "disabled" << "checked" << "enabled";
    QTest::newRow("check box, option 0 leaves it") << "check" << "1" << "unchecked" << "disabled";
}

void TestFillCollect::itemControls()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, collected);
    // All three controls are created on each row, but only the one named by the row is bound.
    Page page(VarType::Integer, value, &kStatus);
    auto* comboBox = new QComboBox(&page.widget);
    auto* radioGroup = new QxRadioGroup(&page.widget);
    auto* checkBox = new QCheckBox(&page.widget);
    if (control == QLatin1String("combo")) {
        // The combo box is made editable first to show that BindComboBox turns editing off and
        // loads one item for each list entry.
        comboBox->setEditable(true);
        page.binding->BindComboBox(0, comboBox);
        QVERIFY(!comboBox->isEditable());
        QCOMPARE(comboBox->count(), 2);
    } else if (control == QLatin1String("radio")) {
        page.binding->BindControl(0, radioGroup);
        // The radio group's items are the list labels, in list order.
        QCOMPARE(radioGroup->Items(), (QStringList{"enabled", "disabled"}));
    } else {
        page.binding->BindControl(0, checkBox);
    }
    page.binding->FillControls(-1);
    if (control == QLatin1String("combo")) {
        QCOMPARE(comboBox->currentText(), shown);
        // 1 - index flips between the two items: 0 becomes 1 and 1 becomes 0.
        comboBox->setCurrentIndex(1 - comboBox->currentIndex());
    } else if (control == QLatin1String("radio")) {
        QCOMPARE(radioGroup->SelectedText(), shown);
        radioGroup->SetItemIndex(1 - radioGroup->ItemIndex());
    } else {
        QCOMPARE(checkBox->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"), shown);
        checkBox->setChecked(!checkBox->isChecked());
    }
    QCOMPARE(page.Collected(), collected);
}

// A prefix list shows the prefix in the combo box and the rest of the value in the edit.
void TestFillCollect::prefixListWithCompanion()
{
    // The value starts with the enterprises prefix, so the combo box shows that label and the edit
    // gets the remaining arcs "58126.10".
    Page page(VarType::ObjectId, QStringLiteral("1.3.6.1.4.1.58126.10"), &kMibPrefixes);
    auto* comboBox = new QComboBox(&page.widget);
    auto* rest = new QLineEdit(&page.widget);
    page.binding->BindComboBox(0, comboBox, rest);
    page.binding->FillControls(-1);
    QCOMPARE(comboBox->currentText(), QStringLiteral("enterprises"));
    QCOMPARE(rest->text(), QStringLiteral("58126.10"));
    // Picking index 0 (mib-2) and typing 1.5 collects the label, a dot, then the edit text.
    comboBox->setCurrentIndex(0);
    rest->setText(QStringLiteral("1.5"));
    // Values are held in their label form; the request turns them back when it sends them.
    QCOMPARE(page.Collected(), QStringLiteral("mib-2.1.5"));
}

// A value the list does not know selects nothing; collecting gives it back as it was read.
void TestFillCollect::unknownValueStaysWhenCollected()
{
    // 7 matches neither kStatus entry.
    Page page(VarType::Integer, QStringLiteral("7"), &kStatus);
    auto* comboBox = new QComboBox(&page.widget);
    auto* radioGroup = new QxRadioGroup(&page.widget);
    page.binding->BindComboBox(0, comboBox);
    page.binding->BindControl(0, radioGroup);
    page.binding->FillControls(-1);
    QCOMPARE(comboBox->currentIndex(), -1);
    QCOMPARE(radioGroup->ItemIndex(), -1);
    page.binding->Vars().Get(0).Value.clear();  // as a set's collect step starts
    // Collecting gives 7 even though Value was just cleared and neither control has a selection,
    // so the binding returns what the fill saw.
    QCOMPARE(page.Collected(), QStringLiteral("7"));
}

// Octets 2 and 3 of a value as a 16-bit number in one edit, and octet 0 as a combo box.
void TestFillCollect::partOfValue()
{
    // The value is the octets 01 00 FF FE.
    Page page(VarType::OctetString, QStringLiteral("0100FFFE"));
    auto* number = new QLineEdit(&page.widget);
    auto* state = new QComboBox(&page.widget);
    // Starting at octet 2 and read as 16 bits, FF FE shows as 65534.
    page.binding->BindPart(0, 2, VarType::UInt16, nullptr, number);
    // Octet 0 is read as 8 bits and shown through kOnOff, where 01 is "on".
    page.binding->BindPartComboBox(0, 0, VarType::UInt8, &kOnOff, state);
    page.binding->FillControls(-1);
    QCOMPARE(number->text(), QStringLiteral("65534"));
    QCOMPARE(state->currentText(), QStringLiteral("on"));
    number->setText(QStringLiteral("258"));
    state->setCurrentIndex(0);
    // 258 is 0x0102 and goes into octets 2 and 3. Index 0 of kOnOff is off (2) and goes into octet
    // 0. Octet 1 stays 00, giving 02 00 01 02.
    QCOMPARE(page.Collected(), QStringLiteral("02000102"));
}

// A whole value collected from a field replaces the old one: a shorter text keeps no tail.
void TestFillCollect::wholeValueIsReplaced()
{
    Page page(VarType::OctetString, QStringLiteral("AABBCCDD"));
    auto* edit = new QLineEdit(&page.widget);
    page.binding->BindControl(0, edit);
    page.binding->FillControls(-1);
    // Two hex digits replace four octets: the result is one octet, not 11BBCCDD.
    edit->setText(QStringLiteral("11"));
    QCOMPARE(page.Collected(), QStringLiteral("11"));
}

// A row without a value in this column shows "(NOTDONE)". Controls left as that fill made them
// give the marker back (the request leaves such a variable out), never a value made of the
// marker's letters, a 0, or the previous row's value kept in the fields.
enum class Layout { IpFields, MacFields, HexEdit, NumberEdit, ComboBox, CheckBoxWithOptions, PortBits, PartEdit };
// Registers Layout with Qt's meta-type system so that QTest::addColumn<Layout> and QFETCH can
// carry it.
Q_DECLARE_METATYPE(Layout)

void TestFillCollect::notDoneIsNotCollected_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("previousRow");
    // These rows give types as raw numbers. previousRow is the value filled before the marker
    // arrives.
    QTest::newRow("ip address in four fields") << 64u << Layout::IpFields << "10.0.0.1";
    QTest::newRow("mac address in six fields") << 73u << Layout::MacFields << "001122334455";
    QTest::newRow("octet string in one hex field") << 4u << Layout::HexEdit << "0D0E";
    QTest::newRow("integer in one field") << 2u << Layout::NumberEdit << "5";
    QTest::newRow("integer in a combo box") << 2u << Layout::ComboBox << "enabled";
    QTest::newRow("integer in a check box") << 2u << Layout::CheckBoxWithOptions << "on";
    QTest::newRow("port list in check boxes") << 3u << Layout::PortBits << "C0";
    QTest::newRow("part of an octet string") << 4u << Layout::PartEdit << "0001";
}

void TestFillCollect::notDoneIsNotCollected()
{
    QFETCH(uint, type);
    QFETCH(Layout, layout);
    QFETCH(QString, previousRow);
    // Only the combo box and option check box layouts get a list; the others bind without one.
    const QxOptionList* options = layout == Layout::ComboBox              ? &kStatus
                                  : layout == Layout::CheckBoxWithOptions ? &kOnOff
                                                                          : nullptr;
    Page page(type, previousRow, options);
    QList<QLineEdit*> edits;
    switch (layout) {
    // edits is assigned inside the call so the later check can read the fields; layouts without
    // edits leave it empty.
    case Layout::IpFields: page.binding->BindEdits(0, QStringLiteral("%i%i%i%i"), edits = page.Edits(4)); break;
    case Layout::MacFields: page.binding->BindEdits(0, QStringLiteral("%h%h%h%h%h%h"), edits = page.Edits(6)); break;
    case Layout::HexEdit: page.binding->BindEdits(0, QStringLiteral("%h"), edits = page.Edits(1)); break;
    case Layout::NumberEdit: page.binding->BindEdits(0, QStringLiteral("%i"), edits = page.Edits(1)); break;
    case Layout::ComboBox: page.binding->BindComboBox(0, new QComboBox(&page.widget)); break;
    case Layout::CheckBoxWithOptions: page.binding->BindControl(0, new QCheckBox(&page.widget)); break;
    case Layout::PortBits:
        // Two boxes, bound to bits 0 and 1.
        page.binding->BindBitList(0, QStringLiteral("0,1"), {new QCheckBox(&page.widget), new QCheckBox(&page.widget)});
        break;
    case Layout::PartEdit:
        page.binding->BindPartEdits(0, 0, VarType::UInt16, nullptr, QStringLiteral("%u"), edits = page.Edits(1));
        break;
    }
    // The first fill loads the previous row's value, so the second fill has to clear the controls
    // when it sees the marker.
    page.binding->FillControls(-1);
    page.binding->Vars().Get(0).Value = QStringLiteral("(NOTDONE)");
    page.binding->FillControls(-1);
    // QStringList(n) is n empty strings, so layouts with several fields must be blank rather than
    // keep the earlier value.
    if (edits.size() > 1) QCOMPARE(Texts(edits), QStringList(edits.size()));  // no other row's value
    page.binding->Vars().Get(0).Value.clear();  // as a set's collect step starts
    // The marker comes back even though Value was cleared and no control was touched.
    QCOMPARE(page.Collected(), QStringLiteral("(NOTDONE)"));
}

void TestFillCollect::notDoneThenTypedIsCollected()
{
    Page page(VarType::IpAddress, QStringLiteral("(NOTDONE)"));
    const QList<QLineEdit*> edits = page.Edits(4);
    page.binding->BindEdits(0, QStringLiteral("%i%i%i%i"), edits);
    page.binding->FillControls(-1);
    const QStringList typed = {"192", "168", "1", "254"};
    // Typing into all four fields after a fill from the marker makes the collect return the typed
    // address instead.
    for (int k = 0; k < 4; ++k) edits[k]->setText(typed[k]);
    QCOMPARE(page.Collected(), QStringLiteral("192.168.1.254"));

    Page combo(VarType::Integer, QStringLiteral("(NOTDONE)"), &kStatus);
    auto* comboBox = new QComboBox(&combo.widget);
    combo.binding->BindComboBox(0, comboBox);
    combo.binding->FillControls(-1);
    // Index 1 of kStatus is disabled, which is collected as its label.
    comboBox->setCurrentIndex(1);
    QCOMPARE(combo.Collected(), QStringLiteral("disabled"));
}

void TestFillCollect::excludedIsNotFilled()
{
    Page page(VarType::Integer, QStringLiteral("5"));
    auto* label = new QLabel(QStringLiteral("before"), &page.widget);
    page.binding->BindControl(0, label);
    // With AccessExcluded set, the fill leaves the label's own text alone.
    page.binding->Vars().Get(0).Access |= AccessExcluded;
    page.binding->FillControls(-1);
    QCOMPARE(label->text(), QStringLiteral("before"));
    page.binding->Vars().Get(0).Access &= ~AccessExcluded;
    // Once the flag is cleared, a fill given index 0 writes the value into the label.
    page.binding->FillControls(0);
    QCOMPARE(label->text(), QStringLiteral("5"));
}

void TestFillCollect::errors_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("atBind");
    QTest::addColumn<int>("code");
    // atBind rows expect the bind call itself to throw; the other rows expect both the fill and
    // the collect to throw the code.
    QTest::newRow("combo box without option list") << "combo" << true << int(LibErr::NoOptionList);
    QTest::newRow("radio group without option list") << "radio" << true << int(LibErr::NoOptionList);
    QTest::newRow("prefix list without companion") << "prefix" << true << int(LibErr::TooFewControls);
    QTest::newRow("IP address in three edits") << "ip3" << false << int(LibErr::TooFewControls);
    // A check box on an integer with no list binds without error, then fails on fill and on
    // collect with PartSyntax.
    QTest::newRow("check box on an integer without list") << "check" << false << int(LibErr::PartSyntax);
    // A QSpinBox binds without error and is rejected at fill and collect.
    QTest::newRow("a control of no supported class") << "spin" << false << int(LibErr::BadControl);
}

void TestFillCollect::errors()
{
    QFETCH(QString, setup);
    QFETCH(bool, atBind);
    QFETCH(int, code);
    const uint32_t type = setup == QLatin1String("ip3")      ? VarType::IpAddress
                          : setup == QLatin1String("prefix") ? VarType::ObjectId
                                                             : VarType::Integer;
    // Every row uses the same value text. Only the prefix row gets an option list, and it is bound
    // without the companion edit.
    Page page(type, QStringLiteral("10.0.0.1"), setup == QLatin1String("prefix") ? &kMibPrefixes : nullptr);
    const auto bind = [&] {
        if (setup == QLatin1String("combo") || setup == QLatin1String("prefix"))
            page.binding->BindComboBox(0, new QComboBox(&page.widget));
        else if (setup == QLatin1String("radio"))
            page.binding->BindControl(0, new QxRadioGroup(&page.widget));
        else if (setup == QLatin1String("ip3"))
            page.binding->BindEdits(0, QStringLiteral("%i%i%i"), page.Edits(3));
        else if (setup == QLatin1String("check"))
            page.binding->BindControl(0, new QCheckBox(&page.widget));
        else
            page.binding->BindControl(0, new QSpinBox(&page.widget));
    };
    // A row that fails at bind returns before any fill.
    if (atBind) {
        QCOMPARE(CodeOf(bind), code);
        return;
    }
    bind();
    // Each call is wrapped separately, so the collect is still tried after the fill has thrown.
    QCOMPARE(CodeOf([&] { page.binding->FillControls(-1); }), code);
    QCOMPARE(CodeOf([&] { page.binding->CollectControls(-1); }), code);
}

// QTEST_MAIN supplies main, creating the application object and running every test slot.
QTEST_MAIN(TestFillCollect)
#include "test_fill_collect.moc"
