// The Ethernet and IP mask pages against ksw-sim, through their buttons: an Add sends exactly the
// fields in use, in list order; the checks come in each page's order and send nothing; Delete
// sends the row status alone; the agent's refusal is shown and changes nothing.

#include <QApplication>

#include "acl_page_fixture.h"
#include "features/acl/ethernet_mask_information_form.h"
#include "features/acl/ip_mask_information_form.h"

using namespace acltest;

namespace {

// The fields a test fills in: objectName and text (edits) or label (lists).
using Inputs = QList<QPair<QString, QString>>;

// Fills the fields one at a time in list order. A name that matches a QComboBox child of the page
// picks the given label; any other name is typed into as an edit.
void Fill(PageFixture& f, const Inputs& inputs)
{
    for (const auto& [name, text] : inputs) {
        if (f.page->findChild<QComboBox*>(name)) f.Choose(name, text);
        else f.Type(name, text);
    }
}

QString E(const QString& column, const QString& value)
{
    return Vb("2.1.1." + column, value);
}

// Same as E but under the IP mask prefix "2.2.1.", so I("13.5", "HEX:ffff") is column 13 of IP
// mask 5.
QString I(const QString& column, const QString& value)
{
    return Vb("2.2.1." + column, value);
}

// Every malformed Ethernet MAC mask is refused with this one text, whichever edit holds it.
const QString kInvalidMac = QStringLiteral("Invalid MAC Address");

}  // namespace

// Qt Test runs the private slots in declaration order. initTestCase runs once, each *_data slot
// feeds its rows to the slot of the same name, and cleanup runs after every row. All rows share
// one fixture and one session.
class TestAclMaskPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ethernetAdd_data();
    void ethernetAdd();
    void ethernetRefusals_data();
    void ethernetRefusals();
    void ipAdd_data();
    void ipAdd();
    void ipRefusals_data();
    void ipRefusals();
    void deleteSendsTheStatusAlone_data();
    void deleteSendsTheStatusAlone();
    void agentRefusal_data();
    void agentRefusal();
    void focusedFieldCheckedFirst();
    void selectionStates();

private:
    // Its path is handed to StartSession, and QTemporaryDir removes the directory when the test
    // object is destroyed.
    QTemporaryDir sessionDir_;
    // Shared by every test function; only its page is dropped between rows, while the session
    // lives for the whole run.
    PageFixture f_;
};

void TestAclMaskPages::initTestCase()
{
    // Runs once, before any test function, so every row talks to the same simulator session.
    f_.StartSession(sessionDir_.path());
}

void TestAclMaskPages::cleanup()
{
    // Drops the page the row opened, so the next row's Open starts from a fresh page.
    f_.page.reset();
}

void TestAclMaskPages::ethernetAdd_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("set");
    // With only the ID filled, every other column is sent at its default. Column 8 carries the row
    // status, 4 (createAndGo in the SNMP RowStatus convention).
    QTest::newRow("initial items")
        << Inputs{{"IDEdit", "5"}}
        << SetOf({E("2.5", "INTEGER:1"), E("3.5", "INTEGER:1"), E("6.5", "INTEGER:2"), E("7.5", "INTEGER:2"),
                  E("8.5", "INTEGER:4")});
    // While the mask state is left at other, even the malformed "0011223344zz" is neither checked
    // nor sent, so the set equals the row above.
    QTest::newRow("masks typed while the state is other stay out")
        << Inputs{{"IDEdit", "5"}, {"MacAddMaskSourceEdit", "0011223344zz"}, {"MacMaskDstEdit", "FFFFFFFFFFFF"}}
        << SetOf({E("2.5", "INTEGER:1"), E("3.5", "INTEGER:1"), E("6.5", "INTEGER:2"), E("7.5", "INTEGER:2"),
                  E("8.5", "INTEGER:4")});
    // The source mask arrives lower-cased ("001122AABBcc" becomes "HEX:001122aabbcc"). The empty
    // destination sends no column 5, and "disabled" turns column 2 from 1 to 2.
    QTest::newRow("source mask, destination empty")
        << Inputs{{"IDEdit", "6"}, {"MacMaskStateComBo", "src-mac-addr"}, {"MacAddMaskSourceEdit", "001122AABBcc"},
                  {"UseVLanComBo", "disabled"}}
        << SetOf({E("2.6", "INTEGER:2"), E("3.6", "INTEGER:3"), E("4.6", "HEX:001122aabbcc"), E("6.6", "INTEGER:2"),
                  E("7.6", "INTEGER:2"), E("8.6", "INTEGER:4")});
    // dst-src-mac-addr gives state 4 and sends both masks, source in column 4 and destination in
    // column 5. Enabling 802.1p and Ethernet type turns columns 6 and 7 from 2 to 1, and ID 200 is
    // accepted.
    QTest::newRow("both masks, 802.1p and Ethernet type")
        << Inputs{{"IDEdit", "200"}, {"MacMaskStateComBo", "dst-src-mac-addr"}, {"MacAddMaskSourceEdit", "FFFFFF000000"},
                  {"MacMaskDstEdit", "0000000000FF"}, {"Use8021pComBo", "enabled"}, {"UseEthTypeCombo", "enabled"}}
        << SetOf({E("2.200", "INTEGER:1"), E("3.200", "INTEGER:4"), E("4.200", "HEX:ffffff000000"),
                  E("5.200", "HEX:0000000000ff"), E("6.200", "INTEGER:1"), E("7.200", "INTEGER:1"),
                  E("8.200", "INTEGER:4")});
}

void TestAclMaskPages::ethernetAdd()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, set);
    f_.Open<TEthernetMaskInformationForm>();
    Fill(f_, inputs);
    f_.Click("AddBtn");
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    // Read again: the new profile is there, owned by the access lists, with every rule entry left.
    const QString id = inputs.front().second;
    const int row = f_.RowOf({id});
    QVERIFY2(row >= 0, qPrintable(f_.Status()));
    QCOMPARE(f_.List()->Cell(row, 8), QStringLiteral("acl"));
    QCOMPARE(f_.List()->Cell(row, 9), QStringLiteral("200"));
    // Ready again: the edits emptied, Add enabled.
    QCOMPARE(f_.Find<QLineEdit>("IDEdit")->text(), QString());
    QVERIFY(f_.Find<QPushButton>("AddBtn")->isEnabled());
    // No row is selected after the Add, so Delete stays disabled.
    QVERIFY(!f_.Find<QPushButton>("BT_Delete")->isEnabled());
}

// Profile 1 exists; the first failing check wins and nothing is sent.
void TestAclMaskPages::ethernetRefusals_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString duplicate = "There is already a record with the same Ethernet Mask ID. Please modified it.";
    // ID 1 already exists. The active status and the bad source mask would each fail too, so this
    // row proves the duplicate check runs before both.
    QTest::newRow("duplicate ID before every other check")
        << Inputs{{"IDEdit", "1"}, {"RowStatusComBo", "active"}, {"MacMaskStateComBo", "src-mac-addr"},
                  {"MacAddMaskSourceEdit", "bad"}}
        << duplicate << "IDEdit";
    QTest::newRow("row status not createAndGo")
        << Inputs{{"IDEdit", "5"}, {"RowStatusComBo", "createAndWait"}} << "Row Status must be createAndGo."
        << "RowStatusComBo";
    // Nothing is filled, so the ID edit is empty.
    QTest::newRow("no ID") << Inputs{} << "Mask ID must be set" << "IDEdit";
    // The mask must be twelve hex digits with no separators.
    QTest::newRow("source mask with separators")
        << Inputs{{"IDEdit", "5"}, {"MacMaskStateComBo", "src-mac-addr"}, {"MacAddMaskSourceEdit", "00-11-22-33-44-55"}}
        << kInvalidMac << "MacAddMaskSourceEdit";
    QTest::newRow("destination mask of 11 digits")
        << Inputs{{"IDEdit", "5"}, {"MacMaskStateComBo", "dst-mac-addr"}, {"MacMaskDstEdit", "00112233445"}}
        << kInvalidMac << "MacMaskDstEdit";
    // Both masks have 13 digits and the destination is reported. The next row corrects only the
    // destination, so the source check is reached.
    QTest::newRow("both masks: the destination first")
        << Inputs{{"IDEdit", "5"}, {"MacMaskStateComBo", "dst-src-mac-addr"}, {"MacAddMaskSourceEdit", "0011223344556"},
                  {"MacMaskDstEdit", "0011223344556"}}
        << kInvalidMac << "MacMaskDstEdit";
    QTest::newRow("both masks: then the source of 13 digits")
        << Inputs{{"IDEdit", "5"}, {"MacMaskStateComBo", "dst-src-mac-addr"}, {"MacAddMaskSourceEdit", "0011223344556"},
                  {"MacMaskDstEdit", "001122334455"}}
        << kInvalidMac << "MacAddMaskSourceEdit";
}

void TestAclMaskPages::ethernetRefusals()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    f_.Open<TEthernetMaskInformationForm>();
    Fill(f_, inputs);
    f_.Click("AddBtn");
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    // A refusal also moves keyboard focus to the field it names.
    QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

void TestAclMaskPages::ipAdd_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("set");
    // udp sets column 7 to 5. The UDP option dst-addr sets column 11 to 2, and the destination
    // port mask goes in column 13.
    QTest::newRow("udp with a destination port mask")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "dst-addr"},
                  {"TCPUDPDstPortMaskEdit", "FFFF"}}
        << SetOf({I("2.5", "INTEGER:1"), I("6.5", "INTEGER:2"), I("7.5", "INTEGER:5"), I("11.5", "INTEGER:2"),
                  I("13.5", "HEX:ffff"), I("19.5", "INTEGER:4")});
    // With the protocol left at none, only columns 2, 6 and the row status 19 are sent.
    QTest::newRow("protocol none leaves the protocol out")
        << Inputs{{"IPIDEdit", "6"}} << SetOf({I("2.6", "INTEGER:1"), I("6.6", "INTEGER:2"), I("19.6", "INTEGER:4")});
    QTest::newRow("tcp, both addresses (read as decimal), both port masks, flags")
        << Inputs{{"IPIDEdit", "7"}, {"IpAddMaskStateComboBox", "dst-src-ip-addr"}, {"IpAddMaskSrcEdit", "010.1.1.1"},
                  {"IpAddMaskDstEdit", "255.255.0.0"}, {"UseProTypeComBo", "tcp"}, {"TCPOptionComBo", "dst-src-addr"},
                  {"TCPUDPSrcMaskEdit", "00ff"}, {"TCPUDPDstPortMaskEdit", "FF00"}, {"TCPFlagBitOptionComBo", "enable"},
                  {"TCPFlagBitMaskEdit", "63"}}
        << SetOf({I("2.7", "INTEGER:1"), I("3.7", "INTEGER:4"), I("4.7", "IPADDRESS:10.1.1.1"),
                  I("5.7", "IPADDRESS:255.255.0.0"), I("6.7", "INTEGER:2"), I("7.7", "INTEGER:4"), I("10.7", "INTEGER:4"),
                  I("12.7", "HEX:00ff"), I("13.7", "HEX:ff00"), I("14.7", "INTEGER:1"), I("15.7", "INTEGER:63"),
                  I("19.7", "INTEGER:4")});
    // The option still names both ports, but the empty source mask sends no column 12. Under tcp
    // the flag option is sent at its default of 2.
    QTest::newRow("tcp with an empty source mask leaves it out")
        << Inputs{{"IPIDEdit", "8"}, {"UseProTypeComBo", "tcp"}, {"TCPOptionComBo", "dst-src-addr"},
                  {"TCPUDPDstPortMaskEdit", "FF00"}}
        << SetOf({I("2.8", "INTEGER:1"), I("6.8", "INTEGER:2"), I("7.8", "INTEGER:4"), I("10.8", "INTEGER:4"),
                  I("13.8", "HEX:ff00"), I("14.8", "INTEGER:2"), I("19.8", "INTEGER:4")});
    // protocolId gives 6 in column 7. The option enable gives 1 in column 16, the ID goes in 17
    // and the eight-digit mask in 18, and enabling DSCP turns column 6 to 1.
    QTest::newRow("protocol ID under a user mask")
        << Inputs{{"IPIDEdit", "9"}, {"UseProTypeComBo", "protocolId"}, {"ProOptionComBo", "enable"},
                  {"ProtoIDEdit", "17"}, {"ProIDMaskEdit", "0000FFFF"}, {"UseDSCPComBo", "enabled"}}
        << SetOf({I("2.9", "INTEGER:1"), I("6.9", "INTEGER:1"), I("7.9", "INTEGER:6"), I("16.9", "INTEGER:1"),
                  I("17.9", "INTEGER:17"), I("18.9", "HEX:0000ffff"), I("19.9", "INTEGER:4")});
    // icmp gives 2 in column 7, and the ICMP choice "type" goes in column 8.
    QTest::newRow("icmp type")
        << Inputs{{"IPIDEdit", "10"}, {"UseProTypeComBo", "icmp"}, {"IcmpComboBox", "type"}}
        << SetOf({I("2.10", "INTEGER:1"), I("6.10", "INTEGER:2"), I("7.10", "INTEGER:2"), I("8.10", "INTEGER:2"),
                  I("19.10", "INTEGER:4")});
    // igmp gives 3 in column 7 and the IGMP enable goes in column 9. Column 8 is absent although
    // IcmpComboBox was set, so that choice is sent only under icmp.
    QTest::newRow("igmp")
        << Inputs{{"IPIDEdit", "11"}, {"UseProTypeComBo", "igmp"}, {"IcmpComboBox", "type"}, {"IgmpComboBox", "enable"}}
        << SetOf({I("2.11", "INTEGER:1"), I("6.11", "INTEGER:2"), I("7.11", "INTEGER:3"), I("9.11", "INTEGER:1"),
                  I("19.11", "INTEGER:4")});
}

// The IP page names its Add button BT_Add, and the owner and entry counts sit in columns 19 and 21
// of its list.
void TestAclMaskPages::ipAdd()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, set);
    f_.Open<TIPMaskInformationForm>();
    Fill(f_, inputs);
    f_.Click("BT_Add");
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    const int row = f_.RowOf({inputs.front().second});
    QVERIFY2(row >= 0, qPrintable(f_.Status()));
    QCOMPARE(f_.List()->Cell(row, 19), QStringLiteral("acl"));
    QCOMPARE(f_.List()->Cell(row, 21), QStringLiteral("200"));
    // After the Add, the disabled owner combo shows the re-read owner.
    QCOMPARE(f_.Find<QComboBox>("OwnerComboBox")->currentText(), QStringLiteral("acl"));
}

// Profile 2 exists; the input checks come before the duplicate ID.
void TestAclMaskPages::ipRefusals_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");  // "" when the Add goes through
    QTest::addColumn<QString>("focus");
    const Inputs source = {{"IPIDEdit", "5"}, {"IpAddMaskStateComboBox", "src-ip-addr"}};
    const QString ip = "Please input a valid IP";
    const QString edit = "IpAddMaskSrcEdit";
    // These addresses are accepted, including a leading zero and all zeros. An empty message means
    // exactly one set is expected.
    for (const char* good : {"10.0.0.1", "010.1.1.1", "1.2.3.0", "0.0.0.0"})
        QTest::newRow(good) << source + Inputs{{edit, good}} << "" << "";
    // Refused forms are a two-digit zero in the last octet, an octet over 255, a wrong octet
    // count, empty octets, letters, a leading blank, a four-digit octet and a name.
    for (const char* bad : {"1.2.3.00", "1.2.3.256", "1.2.3", "1.2.3.", ".1.2.3", "1.2.3.4.5", "1..2.3", "a.b.c.d",
                            " 1.2.3.4", "001.002.003.0004", "host"})
        QTest::newRow(bad) << source + Inputs{{edit, bad}} << ip << edit;
    // A two-digit zero in an inner octet is refused with a different text ("ip" in lower case)
    // from the rows above.
    QTest::newRow("a zero of two digits before a dot")
        << source + Inputs{{edit, "10.00.0.1"}} << "Please input a valid ip" << edit;
    QTest::newRow("destination mask")
        << Inputs{{"IPIDEdit", "5"}, {"IpAddMaskStateComboBox", "dst-src-ip-addr"}, {"IpAddMaskDstEdit", "1.2.3.256"}}
        << ip << "IpAddMaskDstEdit";
    // The state is left at its default, so even "bad" in both address edits passes and the Add
    // goes through.
    QTest::newRow("address masks unchecked when the state leaves them out")
        << Inputs{{"IPIDEdit", "5"}, {"IpAddMaskSrcEdit", "bad"}, {"IpAddMaskDstEdit", "bad"}} << "" << "";
    QTest::newRow("no ID") << Inputs{} << "IP Mask ID must be set." << "IPIDEdit";
    // The protocol ID mask needs eight hex digits, so four are refused.
    QTest::newRow("user mask of 4 digits")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "protocolId"}, {"ProOptionComBo", "enable"},
                  {"ProIDMaskEdit", "FFFF"}}
        << "Invalid Mask!" << "ProIDMaskEdit";
    // ProOptionComBo is not set, yet the ID is still range-checked: 256 is refused.
    QTest::newRow("protocol ID 256")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "protocolId"}, {"ProtoIDEdit", "256"}}
        << "Please input a valid value" << "ProtoIDEdit";
    // Both port masks have three digits, and the destination is reported before the source.
    QTest::newRow("port mask of 3 digits, the destination first")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "udp"}, {"TCPOptionComBo", "src-addr"},
                  {"UDPOptionComBo", "dst-addr"}, {"TCPUDPSrcMaskEdit", "FFF"}, {"TCPUDPDstPortMaskEdit", "FFF"}}
        << "Invalid Mask!" << "TCPUDPDstPortMaskEdit";
    QTest::newRow("port mask not hexadecimal")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "tcp"}, {"TCPOptionComBo", "src-addr"},
                  {"TCPUDPSrcMaskEdit", "FFFG"}}
        << "Invalid Mask!" << "TCPUDPSrcMaskEdit";
    // The flag mask accepts up to 63 (see the tcp row above), so 64 is refused.
    QTest::newRow("TCP flag mask 64")
        << Inputs{{"IPIDEdit", "5"}, {"UseProTypeComBo", "tcp"}, {"TCPFlagBitOptionComBo", "enable"},
                  {"TCPFlagBitMaskEdit", "64"}}
        << "Please input a valid value" << "TCPFlagBitMaskEdit";
    // ID 2 exists, but the bad address is reported instead of the duplicate.
    QTest::newRow("invalid input before the duplicate ID")
        << Inputs{{"IPIDEdit", "2"}, {"IpAddMaskStateComboBox", "src-ip-addr"}, {edit, "1.2.3.256"}} << ip << edit;
    QTest::newRow("duplicate ID")
        << Inputs{{"IPIDEdit", "2"}} << "There is already a record with the same IP Mask ID. Please modified it."
        << "IPIDEdit";
    // Any status other than createAndGo is refused, active included.
    QTest::newRow("row status not createAndGo")
        << Inputs{{"IPIDEdit", "5"}, {"RowStatusComBo", "active"}} << "Row Status must be createAndGo."
        << "RowStatusComBo";
}

void TestAclMaskPages::ipRefusals()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    f_.Open<TIPMaskInformationForm>();
    Fill(f_, inputs);
    f_.Click("BT_Add");
    // An empty message marks a row the page accepts. It must send exactly one set and show
    // nothing.
    if (message.isEmpty()) {
        QCOMPARE(f_.messages, QStringList{});
        QCOMPARE(f_.Sets().size(), 1);
        return;
    }
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

void TestAclMaskPages::deleteSendsTheStatusAlone_data()
{
    QTest::addColumn<bool>("ethernet");
    QTest::addColumn<QString>("set");
    // A delete sends only the row status column, set to 6 (destroy in the RowStatus convention):
    // column 8 for Ethernet, 19 for IP.
    QTest::newRow("Ethernet profile 1") << true << SetOf({E("8.1", "INTEGER:6")});
    QTest::newRow("IP profile 2") << false << SetOf({I("19.2", "INTEGER:6")});
}

void TestAclMaskPages::deleteSendsTheStatusAlone()
{
    QFETCH(bool, ethernet);
    QFETCH(QString, set);
    const QString id = ethernet ? "1" : "2";
    if (ethernet) f_.Open<TEthernetMaskInformationForm>();
    else f_.Open<TIPMaskInformationForm>();
    // Delete stays disabled until a list row is selected.
    QVERIFY(!f_.Find<QPushButton>("BT_Delete")->isEnabled());
    f_.ClickRow({id});
    f_.Click("BT_Delete");
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    QCOMPARE(f_.RowOf({id}), -1);
    // The page re-reads the table after the delete, so the status line ends on the read's result.
    QVERIFY(f_.Status().startsWith("Get: Ok!"));
}

// Profile IDs are shared by both kinds: the agent refuses the other kind's ID. The IP mask page
// reads the table again after a refused Add, the Ethernet mask page does not; the refusal stays
// the status line either way, and nothing was created.
void TestAclMaskPages::agentRefusal_data()
{
    QTest::addColumn<bool>("ethernet");
    QTest::addColumn<bool>("readAgain");
    QTest::newRow("Ethernet mask, ID of IP profile 2") << true << false;
    QTest::newRow("IP mask, ID of Ethernet profile 1") << false << true;
}

void TestAclMaskPages::agentRefusal()
{
    QFETCH(bool, ethernet);
    QFETCH(bool, readAgain);
    // Each kind uses the ID that already belongs to the other kind's profile.
    const QString id = ethernet ? "2" : "1";
    if (ethernet) f_.Open<TEthernetMaskInformationForm>();
    else f_.Open<TIPMaskInformationForm>();
    f_.Type(ethernet ? "IDEdit" : "IPIDEdit", id);
    f_.Click(ethernet ? "AddBtn" : "BT_Add");
    // The agent's refusal opens no message box. One set goes out and its error stays on the status
    // line.
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets().size(), 1);
    QVERIFY2(f_.Status().startsWith("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"), qPrintable(f_.Status()));
    // A re-read is detected by any GETNEXT or GETBULK the simulator received since f_.mark.
    QCOMPARE(!f_.sim->Received("GETNEXT", f_.mark).isEmpty() || !f_.sim->Received("GETBULK", f_.mark).isEmpty(),
             readAgain);
    // A fresh Get confirms that the refused ID never appeared in this page's list.
    f_.Click("BT_Get");
    QCOMPARE(f_.RowOf({id}), -1);
}

// A value typed and not yet left is checked before anything else.
void TestAclMaskPages::focusedFieldCheckedFirst()
{
    f_.Open<TEthernetMaskInformationForm>();
    auto* id = f_.Find<QLineEdit>("IDEdit");
    // The edit keeps focus while text is typed, so the Add click finds a value not yet left.
    id->setFocus();
    QTest::keyClicks(id, "300");
    f_.Click("AddBtn");
    // The field's own refusal (the common catalogue's texts begin with a blank), and no second
    // one about the text it put back.
    QCOMPARE(f_.messages, QStringList{" Please enter a number between 1 and 200!"});
    QCOMPARE(f_.Sets(), QStringList{});
}

void TestAclMaskPages::selectionStates()
{
    f_.Open<TIPMaskInformationForm>();
    // Selecting IP profile 2 loads the agent's values into the form and locks the ID edit.
    f_.ClickRow({"2"});
    QVERIFY(!f_.Find<QPushButton>("BT_Add")->isEnabled());
    QVERIFY(f_.Find<QPushButton>("BT_Delete")->isEnabled());
    QVERIFY(!f_.Find<QLineEdit>("IPIDEdit")->isEnabled());
    QCOMPARE(f_.Find<QLineEdit>("IPIDEdit")->text(), QStringLiteral("2"));
    QCOMPARE(f_.Find<QLineEdit>("IpAddMaskSrcEdit")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(f_.Find<QComboBox>("UseProTypeComBo")->currentText(), QStringLiteral("tcp"));
    // What only shows the agent's values stays disabled.
    QVERIFY(!f_.Find<QComboBox>("OwnerComboBox")->isEnabled());
    QVERIFY(!f_.Find<QLineEdit>("EntriesEdit")->isEnabled());
    QCOMPARE(f_.Find<QLineEdit>("EntriesEdit")->text(), QStringLiteral("199"));

    // A click outside any row clears the selection. Add comes back, Delete goes away, and every
    // line edit, EntriesEdit included, is emptied.
    QVERIFY(listclicks::ClickBesideRows(f_.List()));
    QVERIFY(f_.Find<QPushButton>("BT_Add")->isEnabled());
    QVERIFY(!f_.Find<QPushButton>("BT_Delete")->isEnabled());
    QVERIFY(f_.Find<QLineEdit>("IPIDEdit")->isEnabled());
    for (auto* edit : f_.page->findChildren<QLineEdit*>()) QCOMPARE(edit->text(), QString());
}

// QTEST_MAIN builds the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAclMaskPages)
#include "test_acl_mask_pages.moc"
