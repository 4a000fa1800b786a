// The Ethernet and IP rule pages against ksw-sim, through their buttons: Add and Edit send the
// checked fields (and always the port list) in list order, the protocol and the priority rule
// keep out what does not apply, Delete and Edit-to-destroy send the row status alone, the checks
// come in each page's order and send nothing, and the agent's refusal is shown.

#include <QApplication>

#include "acl_page_fixture.h"
#include "features/acl/ethernet_information_rule_form.h"
#include "features/acl/ip_rule_form.h"

using namespace acltest;

namespace {

// Builds a varbind for the Ethernet rule table: the column, then the mask ID and access ID are
// appended to "3.1.1.", so R("15.1.5", "INTEGER:4") stands for column 15 of rule 1.5.
QString R(const QString& column, const QString& value)
{
    return Vb("3.1.1." + column, value);
}

// Builds a varbind for the IP rule table under "3.2.1.", the column followed by IP rule ID and
// access ID; Q("22.2.5", "INTEGER:4") is column 22 of rule 2.5.
QString Q(const QString& column, const QString& value)
{
    return Vb("3.2.1." + column, value);
}

// A rule the checks accept: both IDs, permit and row status ticked (createAndGo), port 1.
const Steps kEthernetRule = {"MaskIDEdit=1", "AccessEdit=5", "+cbxPermit", "+cbxRow", "ports=1"};
// The IP page's counterpart of kEthernetRule, under its own control names: rule ID 2, access ID 5,
// permit and row status ticked, port 1.
const Steps kIpRule = {"IPRuleEdit=2", "AccessIDEdit=5", "+cbxPermit", "+cbxRow", "ports=1"};

}  // namespace

// All slots share one fixture and one session; each test opens its own page, and cleanup drops it,
// so no page state carries from one test or data row to the next.
class TestAclRulePages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ethernetWrites_data();
    void ethernetWrites();
    void ipWrites_data();
    void ipWrites();
    void ethernetRefusals_data();
    void ethernetRefusals();
    void ipRefusals_data();
    void ipRefusals();
    void ipEditWritesThePorts();
    void ruleOfAMissingProfile_data();
    void ruleOfAMissingProfile();
    void checkAll();
    void comboChangesAndSelection();
    void sixteenPortsOnTheSmallerModel();

private:
    // Holds the session's files for the life of the test object; its path is handed to the fixture
    // once, in initTestCase.
    QTemporaryDir sessionDir_;
    PageFixture f_;
};

// Runs once before the first test, so every page opened later talks to the same session.
void TestAclRulePages::initTestCase()
{
    f_.StartSession(sessionDir_.path());
}

// Qt Test calls this after every test function and after each data row, so the next Open starts
// from a fresh page.
void TestAclRulePages::cleanup()
{
    f_.page.reset();
}

// Rule 1.1 exists: VLAN "default", destination 01-80-C2-00-00-00, deny, ports 1 to 8, enable
// priority disabled.
void TestAclRulePages::ethernetWrites_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("rowAfter");  // the ID texts of a row that must be there, or none
    // Ports 1 and 3 give the mask a0000000: port 1 is bit 0x80 of the first byte and port 3 is bit
    // 0x20, and 0x80 | 0x20 = 0xa0. Deny goes as 1 and the row status as 4; the new rule is looked
    // for as 1.5.
    QTest::newRow("add: VLAN, destination MAC, deny, ports 1 and 3")
        << kEthernetRule + Steps{"+cbxVlan", "VlanRuleEdit=v10", "+cbxDestination", "DestMACEdit=0180C2000002",
                                 "PermitComboBox:deny", "ports=3", "click:AddButton"}
        << SetOf({R("3.1.5", "STRING:\"v10\""), R("5.1.5", "HEX:0180c2000002"), R("13.1.5", "INTEGER:1"),
                  R("14.1.5", "HEX:a0000000"), R("15.1.5", "INTEGER:4")})
        << QStringList{"1", "5"};
    // Port 16 is the low bit of the second byte, hence 00010000. The enable-priority value (column
    // 8) goes with the priority only because its box is ticked; the rate and both DSCP rewrite
    // values follow the row status in the expected set.
    QTest::newRow("add: priority, rate and DSCP rewrite, port 16")
        << Steps{"MaskIDEdit=1", "AccessEdit=6", "+cbxPermit", "+cbxRow", "ports=16", "+cbxEnablePriority",
                 "EnablePriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=5", "+cbxRxRate", "RxRateEdit=1000",
                 "EnableReplaceDSCPComboBox:enabled", "+cbxEnableReplaceDSCP", "+cbxEnableDSCPValue", "DSCPEdit=46",
                 "click:AddButton"}
        << SetOf({R("8.1.6", "INTEGER:1"), R("9.1.6", "INTEGER:5"), R("13.1.6", "INTEGER:2"),
                  R("14.1.6", "HEX:00010000"), R("15.1.6", "INTEGER:4"), R("17.1.6", "INTEGER:1000"),
                  R("11.1.6", "INTEGER:1"), R("12.1.6", "INTEGER:46")})
        << QStringList{"1", "6"};
    // Only permit (2 by default), the port mask of port 1 and the row status are left: the
    // priority is dropped because the enable-priority box is unticked, even though its list says
    // enabled.
    QTest::newRow("add: a priority without a checked enable-priority stays out")
        << kEthernetRule + Steps{"EnablePriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=5", "click:AddButton"}
        << SetOf({R("13.1.5", "INTEGER:2"), R("14.1.5", "HEX:80000000"), R("15.1.5", "INTEGER:4")})
        << QStringList{"1", "5"};
    // Rule 1.1 already holds ports 1 to 8 (ff000000); ticking port 9 adds bit 0x80 of the second
    // byte, giving ff800000. Mirror is written as 3. The port list is sent although no port box
    // was ticked, and an Edit sends no row status.
    QTest::newRow("edit writes the checked fields and the port boxes as shown")
        << Steps{"row=1.1", "ports=9", "+cbxPermit", "PermitComboBox:mirror", "click:EditButton"}
        << SetOf({R("13.1.1", "INTEGER:3"), R("14.1.1", "HEX:ff800000")}) << QStringList{"1", "1"};
    // The list is set to enabled but its box stays unticked, so the row's stored disabled setting
    // decides and only the ports (as shown, ff000000) are written.
    QTest::newRow("edit: a priority with the row's enable-priority disabled stays out")
        << Steps{"row=1.1", "EnablePriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=5", "click:EditButton"}
        << SetOf({R("14.1.1", "HEX:ff000000")}) << QStringList{"1", "1"};
    QTest::newRow("edit: a checked enable-priority lets the priority go")
        << Steps{"row=1.1", "EnablePriorityComboBox:enabled", "+cbxEnablePriority", "+cbxPriority", "PriorityEdit=5",
                 "click:EditButton"}
        << SetOf({R("8.1.1", "INTEGER:1"), R("9.1.1", "INTEGER:5"), R("14.1.1", "HEX:ff000000")})
        << QStringList{"1", "1"};
    // With destroy chosen and its box ticked only the row status (6) is sent; the ticked VLAN box
    // and the ports are left out, and the rule must be gone afterwards.
    QTest::newRow("edit to destroy, its box checked, removes the rule")
        << Steps{"row=1.1", "+cbxVlan", "RowComboBox:destroy", "+cbxRow", "click:EditButton"}
        << SetOf({R("15.1.1", "INTEGER:6")}) << QStringList{};
    // With the row-status box unticked, destroy is ignored: the new VLAN and the port list are
    // written and rule 1.1 stays.
    QTest::newRow("edit to destroy, its box unchecked, writes the fields only")
        << Steps{"row=1.1", "+cbxVlan", "VlanRuleEdit=v20", "RowComboBox:destroy", "click:EditButton"}
        << SetOf({R("3.1.1", "STRING:\"v20\""), R("14.1.1", "HEX:ff000000")}) << QStringList{"1", "1"};
    // The ticked VLAN box is ignored; nothing but the row status goes.
    QTest::newRow("delete sends the row status alone")
        << Steps{"row=1.1", "+cbxVlan", "click:DeleteButton"} << SetOf({R("15.1.1", "INTEGER:6")}) << QStringList{};
}

// Each row must raise no message, send exactly one set holding all its varbinds, and leave the
// page re-read ("Get: Ok!" in the status).
void TestAclRulePages::ethernetWrites()
{
    QFETCH(Steps, steps);
    QFETCH(QString, set);
    QFETCH(QStringList, rowAfter);
    f_.Open<TEthernetInformationRuleForm>();
    Run(f_, steps);
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    QVERIFY2(f_.Status().startsWith("Get: Ok!"), qPrintable(f_.Status()));
    // An empty rowAfter belongs only to the rows that remove rule 1.1, so that rule in particular
    // must be gone.
    if (rowAfter.isEmpty()) QCOMPARE(f_.RowOf({"1", "1"}), -1);
    else QVERIFY(f_.RowOf(rowAfter) >= 0);
    // Ready again.
    QVERIFY(f_.Find<QPushButton>("AddButton")->isEnabled());
    QVERIFY(!f_.Find<QPushButton>("EditButton")->isEnabled());
    QCOMPARE(f_.TickedPorts(), QList<int>{});
    // The count label must match the list after the refresh that follows the write.
    QCOMPARE(f_.Find<QLabel>("StaticText1")->text(), QString::number(f_.List()->RowCount()));
}

// Rule 2.1 exists: source 10.90.90.0, tcp, destination port 23, deny, every port. The Adds go
// under a profile 2 made anew, which compares the fields the rule gives (the switch refuses a
// rule's value for a field its profile does not compare).
void TestAclRulePages::ipWrites_data()
{
    QTest::addColumn<QStringList>("profile");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("set");
    // Each profile is a flat list of OID, type letter and value triples (snmpset style: i integer,
    // x hex, a address); the lambda puts the row status 4 last so the profile is created after its
    // compared fields are given.
    const auto profile = [](const QStringList& columns) { return columns + QStringList{"2.2.1.19.2", "i", "4"}; };
    // Protocol goes to column 7, the type to column 8; the ticked code (column 9) is kept out
    // because icmp does not use it.
    QTest::newRow("icmp: the type goes, the code does not")
        << profile({"2.2.1.7.2", "i", "2", "2.2.1.8.2", "i", "2"})
        << kIpRule + Steps{"+cbxProtocol", "ProtocolComboBox:icmp", "+cbxType", "TypeEdit=8", "+cbxCode", "CodeEdit=0",
                           "click:AddButton"}
        << SetOf({Q("7.2.5", "INTEGER:2"), Q("8.2.5", "INTEGER:8"), Q("20.2.5", "INTEGER:2"), Q("21.2.5", "HEX:80000000"),
                  Q("22.2.5", "INTEGER:4")});
    // The reverse of icmp: column 9 (code) is sent and column 8 (type) dropped.
    QTest::newRow("igmp: the code goes, the type does not")
        << profile({"2.2.1.7.2", "i", "3", "2.2.1.9.2", "i", "1"})
        << kIpRule + Steps{"+cbxProtocol", "ProtocolComboBox:igmp", "+cbxType", "TypeEdit=8", "+cbxCode", "CodeEdit=0",
                           "click:AddButton"}
        << SetOf({Q("7.2.5", "INTEGER:3"), Q("9.2.5", "INTEGER:0"), Q("20.2.5", "INTEGER:2"), Q("21.2.5", "HEX:80000000"),
                  Q("22.2.5", "INTEGER:4")});
    // For tcp the destination port (column 11) and flags (column 12) go; the ticked protocol ID
    // and user mask (columns 13 and 14) are kept out.
    QTest::newRow("tcp: ports and flags, no protocol ID or user mask")
        << profile({"2.2.1.7.2", "i", "4", "2.2.1.10.2", "i", "2", "2.2.1.13.2", "x", "FFFF", "2.2.1.14.2", "i", "1"})
        << kIpRule + Steps{"+cbxProtocol",   "ProtocolComboBox:tcp", "+cbxDestPort", "DestPortEdit=80",
                           "+cbxFBs",        "FlagEdit=2",           "+cbxProtocolID", "ProtocolIDEdit=6",
                           "+cbxUserMask",   "UserMaskEdit=000000FF", "click:AddButton"}
        << SetOf({Q("7.2.5", "INTEGER:4"), Q("11.2.5", "INTEGER:80"), Q("12.2.5", "INTEGER:2"), Q("20.2.5", "INTEGER:2"),
                  Q("21.2.5", "HEX:80000000"), Q("22.2.5", "INTEGER:4")});
    QTest::newRow("addresses read as decimal, DSCP, VLAN, protocol unchecked")
        << profile({"2.2.1.2.2", "i", "1", "2.2.1.3.2", "i", "4", "2.2.1.4.2", "a", "255.255.255.0", "2.2.1.5.2", "a",
                    "255.255.255.255", "2.2.1.6.2", "i", "1", "2.2.1.7.2", "i", "2", "2.2.1.8.2", "i", "2"})
        << kIpRule + Steps{"+cbxVlan", "VLANEdit=default", "+cbxSourceIP", "SourceIPEdit=010.1.1.1", "+cbxDestIP",
                           "DestIPEdit=192.168.100.200", "+cbxDscp", "DSCPEdit=46", "+cbxType", "TypeEdit=3",
                           "click:AddButton"}
        << SetOf({Q("3.2.5", "STRING:\"default\""), Q("4.2.5", "IPADDRESS:10.1.1.1"),
                  Q("5.2.5", "IPADDRESS:192.168.100.200"), Q("6.2.5", "INTEGER:46"), Q("8.2.5", "INTEGER:3"),
                  Q("20.2.5", "INTEGER:2"), Q("21.2.5", "HEX:80000000"), Q("22.2.5", "INTEGER:4")});
    // Protocol ID 89 and the user mask go in columns 13 and 14, the mask lowercased; the ticked
    // source port is not sent.
    QTest::newRow("protocol ID with its user mask")
        << profile({"2.2.1.7.2", "i", "6", "2.2.1.16.2", "i", "1", "2.2.1.18.2", "x", "FFFFFFFF"})
        << kIpRule + Steps{"+cbxProtocol",  "ProtocolComboBox:protocolId", "+cbxProtocolID", "ProtocolIDEdit=89",
                           "+cbxUserMask",  "UserMaskEdit=FFFF0000",       "+cbxSourcePort", "SourcePortEdit=1",
                           "click:AddButton"}
        << SetOf({Q("7.2.5", "INTEGER:6"), Q("13.2.5", "INTEGER:89"), Q("14.2.5", "HEX:ffff0000"),
                  Q("20.2.5", "INTEGER:2"), Q("21.2.5", "HEX:80000000"), Q("22.2.5", "INTEGER:4")});
    // No profile is rebuilt here: the row edits the existing rule 2.1. Its ports are every port,
    // so the mask is ffff0000 as shown.
    QTest::newRow("edit: permit, and the port boxes as shown")
        << QStringList{} << Steps{"row=2.1", "+cbxPermit", "PermitComboBox:permit", "click:EditButton"}
        << SetOf({Q("20.2.1", "INTEGER:2"), Q("21.2.1", "HEX:ffff0000")});
    // The ticked permit box is ignored; destroy with its box ticked sends column 22 alone.
    QTest::newRow("edit to destroy, its box checked")
        << QStringList{} << Steps{"row=2.1", "RowComboBox:destroy", "+cbxRow", "+cbxPermit", "click:EditButton"}
        << SetOf({Q("22.2.1", "INTEGER:6")});
    QTest::newRow("delete sends the row status alone")
        << QStringList{} << Steps{"row=2.1", "click:DeleteButton"} << SetOf({Q("22.2.1", "INTEGER:6")});
}

// Rows with a profile rebuild profile 2 on the switch before any step runs, so the Add is judged
// against exactly the fields that profile compares.
void TestAclRulePages::ipWrites()
{
    QFETCH(QStringList, profile);
    QFETCH(Steps, steps);
    QFETCH(QString, set);
    f_.Open<TIPRuleForm>();
    if (!profile.isEmpty()) {
        f_.SetOnSwitch({"2.2.1.19.2", "i", "6"});  // profile 2 goes, and its rules with it
        // The new profile's columns, ending with its row status, are set after the old profile is
        // destroyed.
        f_.SetOnSwitch(profile);
    }
    Run(f_, steps);
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    QVERIFY2(f_.Status().startsWith("Get: Ok!"), qPrintable(f_.Status()));
}

// Mended: the port boxes stay editable on Edit and their check asks for a ticked port, so an
// Edit writes them, as on the Ethernet rule page; with no field checked the port list alone goes.
void TestAclRulePages::ipEditWritesThePorts()
{
    // After every port is unticked, port 2 alone is ticked, and UncheckButton clears the field
    // boxes, so the Edit carries only the port list.
    f_.Open<TIPRuleForm>();
    Run(f_, {"row=2.1", "-ports", "ports=2", "click:UncheckButton", "click:EditButton"});
    QCOMPARE(f_.messages, QStringList{});
    // Port 2 is bit 0x40 of the first byte, hence 40000000.
    QCOMPARE(f_.Sets(), QStringList{Q("21.2.1", "HEX:40000000")});
    // Selecting the rule again re-reads it from the list, proving the switch kept port 2 only.
    f_.ClickRow({"2", "1"});
    QCOMPARE(f_.TickedPorts(), QList<int>{2});
}

// Each row starts from a rule the checks accept (kEthernetRule) and spoils one thing.
void TestAclRulePages::ethernetRefusals_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString empty = "Some check field is empty";
    QTest::newRow("no mask ID") << Steps{"MaskIDEdit="} << "Mask ID must be set." << "MaskIDEdit";
    QTest::newRow("no access ID") << Steps{"AccessEdit="} << "Access ID must be set." << "AccessEdit";
    QTest::newRow("checked VLAN empty") << Steps{"+cbxVlan"} << empty << "VlanRuleEdit";
    // The source MAC is malformed too, but the emptiness of the ticked VLAN is reported first,
    // which fixes the order of the two checks.
    QTest::newRow("empty VLAN before a bad MAC")
        << Steps{"+cbxSource", "SourceMACEdit=00-11-22", "+cbxVlan"} << empty << "VlanRuleEdit";
    // The accepted form is 12 bare hex digits, as in the Add rows; separators are refused.
    QTest::newRow("source MAC with separators")
        << Steps{"+cbxSource", "SourceMACEdit=00-11-22-33"} << "Invalid MAC Address" << "SourceMACEdit";
    QTest::newRow("destination MAC of 11 digits")
        << Steps{"+cbxDestination", "DestMACEdit=00112233445"} << "Invalid MAC Address" << "DestMACEdit";
    // Four hex digits are needed; three are refused.
    QTest::newRow("Ethernet type of 3 digits")
        << Steps{"+cbxEtherType", "EthTypeEdit=800"} << "Invalid Ethernet Type" << "EthTypeEdit";
    QTest::newRow("priority 8")
        << Steps{"EnablePriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=8"}
        << "Priority value should between 0-7" << "PriorityEdit";
    QTest::newRow("RX rate 156250") << Steps{"+cbxRxRate", "RxRateEdit=156250"} << "Rx Rate should between 0-156249"
                                    << "RxRateEdit";
    QTest::newRow("DSCP value checked empty")
        << Steps{"EnableReplaceDSCPComboBox:enabled", "+cbxEnableDSCPValue"} << empty << "DSCPEdit";
    // No control takes focus for this message, so the focus check is skipped.
    QTest::newRow("no port") << Steps{"-ports"} << "You must choose at least 1 port!" << "";
    // Mask ID 1 with access ID 1 matches the existing rule 1.1.
    QTest::newRow("duplicate IDs") << Steps{"AccessEdit=1"}
                                   << "Has already a record with the same Mask ID and Access ID. Please change eithor of them."
                                   << "MaskIDEdit";
    QTest::newRow("permit unchecked, all else valid") << Steps{"-cbxPermit"} << "Permit option must be checked."
                                                      << "PermitComboBox";
    QTest::newRow("row status unchecked") << Steps{"-cbxRow"} << "Row State must be checked and set to createAndGo."
                                          << "RowComboBox";
    QTest::newRow("row status active") << Steps{"RowComboBox:active"}
                                       << "Row State must be checked and set to createAndGo." << "RowComboBox";
}

// The row's steps run after kEthernetRule, so a step such as "MaskIDEdit=" overrides the valid
// value; Add is pressed last. Exactly one message, no set, and the focus on the named control.
void TestAclRulePages::ethernetRefusals()
{
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    f_.Open<TEthernetInformationRuleForm>();
    Run(f_, kEthernetRule + steps + Steps{"click:AddButton"});
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

void TestAclRulePages::ipRefusals_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no rule ID") << Steps{"IPRuleEdit="} << "IP Rule ID must be set." << "IPRuleEdit";
    QTest::newRow("no access ID") << Steps{"AccessIDEdit="} << "IP Rule Access ID must be set." << "AccessIDEdit";
    QTest::newRow("checked code empty") << Steps{"+cbxCode"} << "Some checked field is empty" << "CodeEdit";
    // The code box is ticked and empty, yet the invalid source address is reported first.
    QTest::newRow("bad source address before an empty code")
        << Steps{"+cbxCode", "+cbxSourceIP", "SourceIPEdit=10.00.0.1"} << "Please input a valid IP" << "SourceIPEdit";
    QTest::newRow("destination 10.0.0.256")
        << Steps{"+cbxDestIP", "DestIPEdit=10.0.0.256"} << "Please input a valid IP" << "DestIPEdit";
    QTest::newRow("user mask of 7 digits")
        << Steps{"+cbxUserMask", "UserMaskEdit=FFFFFFF"} << "Invalid User Mask" << "UserMaskEdit";
    // A non-numeric rate gets the same range message as an out-of-range one.
    QTest::newRow("RX rate not a number") << Steps{"+cbxRxRate", "RxRateEdit=fast"} << "Rx Rate should between 0-156249"
                                          << "RxRateEdit";
    QTest::newRow("no port") << Steps{"-ports"} << "You must choose at least 1 port!" << "";
    // IP rule ID 2 with access ID 1 matches the existing rule 2.1.
    QTest::newRow("duplicate IDs")
        << Steps{"AccessIDEdit=1"}
        << "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them." << "IPRuleEdit";
}

void TestAclRulePages::ipRefusals()
{
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    f_.Open<TIPRuleForm>();
    Run(f_, kIpRule + steps + Steps{"click:AddButton"});
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

// The agent refuses a rule of a profile that does not exist; the refusal is the status line and
// no rule appears.
void TestAclRulePages::ruleOfAMissingProfile_data()
{
    QTest::addColumn<bool>("ethernet");
    QTest::newRow("Ethernet rule of profile 9") << true;
    QTest::newRow("IP rule of Ethernet profile 1") << false;
}

// Each row fills a rule the page's checks accept, so the page sends exactly one set; the agent's
// refusal shows only in the status line, not as a message, and after a fresh Get the rule is
// absent.
void TestAclRulePages::ruleOfAMissingProfile()
{
    QFETCH(bool, ethernet);
    if (ethernet) {
        f_.Open<TEthernetInformationRuleForm>();
        Run(f_, {"MaskIDEdit=9", "AccessEdit=1", "+cbxPermit", "+cbxRow", "ports=2", "click:AddButton"});
    } else {
        f_.Open<TIPRuleForm>();
        Run(f_, {"IPRuleEdit=1", "AccessIDEdit=1", "+cbxPermit", "+cbxRow", "ports=2", "click:AddButton"});
    }
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets().size(), 1);
    QVERIFY2(f_.Status().startsWith("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"), qPrintable(f_.Status()));
    f_.Click("GetButton");
    // Profile 9 on the Ethernet page, profile 1 (an Ethernet profile) on the IP page.
    QCOMPARE(f_.RowOf({ethernet ? "9" : "1", "1"}), -1);
}

void TestAclRulePages::checkAll()
{
    // Ethernet: the priority box even while disabled; the DSCP pair only with a rewrite enabled.
    f_.Open<TEthernetInformationRuleForm>();
    // The ten listed boxes must be ticked and the DSCP pair not, while its rewrite list has no
    // enabled choice.
    f_.Click("AddCheckButton");
    for (const char* box : {"cbxVlan", "cbxSource", "cbxDestination", "cbxIEEE802dot1P", "cbxEtherType",
                            "cbxEnablePriority", "cbxPriority", "cbxPermit", "cbxRow", "cbxRxRate"})
        QVERIFY2(f_.Find<QCheckBox>(box)->isChecked(), box);
    QVERIFY(!f_.Find<QCheckBox>("cbxEnableReplaceDSCP")->isChecked());
    QVERIFY(!f_.Find<QCheckBox>("cbxEnableDSCPValue")->isChecked());
    f_.Choose("EnableReplaceDSCPComboBox", "enabled");
    // Once the rewrite is enabled, the same button also ticks the DSCP value box.
    f_.Click("AddCheckButton");
    QVERIFY(f_.Find<QCheckBox>("cbxEnableDSCPValue")->isChecked());
    // Clear Checks must untick every field box, whether or not Check All ticked it.
    f_.Click("CleanCheButton");
    for (QCheckBox* box : f_.page->findChildren<QCheckBox*>(QRegularExpression("^cbx")))
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));

    // IP: nineteen boxes, the priority box only while enabled.
    f_.Open<TIPRuleForm>();
    f_.Click("CheckButton");
    int checked = 0;
    for (QCheckBox* box : f_.page->findChildren<QCheckBox*>(QRegularExpression("^cbx"))) checked += box->isChecked();
    // 18 of the page's boxes are ticked; the one left is the priority box, its list not enabled.
    QCOMPARE(checked, 18);
    QVERIFY(!f_.Find<QCheckBox>("cbxPriority")->isChecked());
    // All boxes are cleared first, so the later tick of the priority box comes from Check All
    // alone.
    f_.Click("UncheckButton");
    f_.Choose("PriorityComboBox", "enabled");
    f_.Click("CheckButton");
    QVERIFY(f_.Find<QCheckBox>("cbxPriority")->isChecked());
}

void TestAclRulePages::comboChangesAndSelection()
{
    f_.Open<TIPRuleForm>();
    auto* value = f_.Find<QLineEdit>("DSCPValueEdit");
    auto* valueBox = f_.Find<QCheckBox>("cbxValue");
    auto* replaceBox = f_.Find<QCheckBox>("cbxEnableReplaceDscp");
    // The rewrite list starts with no item: nothing is switched off.
    QCOMPARE(f_.Find<QComboBox>("EnableReplComboBox")->currentIndex(), -1);
    f_.Choose("EnableReplComboBox", "enabled");
    f_.Tick("cbxValue");
    f_.Tick("cbxEnableReplaceDscp");
    value->setText("10");
    // Switching the rewrite to disabled empties the value, disables it, and unticks and disables
    // its box; the enable box is unticked but stays usable.
    f_.Choose("EnableReplComboBox", "disabled");
    QCOMPARE(value->text(), QString());
    QVERIFY(!value->isEnabled());
    QVERIFY(!valueBox->isChecked() && !valueBox->isEnabled());
    QVERIFY(!replaceBox->isChecked() && replaceBox->isEnabled());

    // The priority follows its enable list, and is unchecked by every change.
    QVERIFY(!f_.Find<QLineEdit>("PriorityEdit")->isEnabled());
    f_.Choose("PriorityComboBox", "enabled");
    QVERIFY(f_.Find<QLineEdit>("PriorityEdit")->isEnabled() && f_.Find<QCheckBox>("cbxPriority")->isEnabled());

    // Selecting a row shows it, unchecks the protocol boxes and leaves the IDs disabled.
    Run(f_, {"+cbxProtocol", "+cbxType", "+cbxCode", "row=2.1"});
    QCOMPARE(f_.Find<QLineEdit>("IPRuleEdit")->text(), QStringLiteral("2"));
    QCOMPARE(f_.Find<QLineEdit>("AccessIDEdit")->text(), QStringLiteral("1"));
    QVERIFY(!f_.Find<QLineEdit>("IPRuleEdit")->isEnabled());
    QCOMPARE(f_.Find<QLineEdit>("SourceIPEdit")->text(), QStringLiteral("10.90.90.0"));
    QCOMPARE(f_.Find<QComboBox>("ProtocolComboBox")->currentText(), QStringLiteral("tcp"));
    // Rule 2.1 covers every port, so all 16 boxes are ticked.
    QCOMPARE(f_.TickedPorts().size(), 16);
    for (const char* box : {"cbxProtocol", "cbxType", "cbxCode"}) QVERIFY2(!f_.Find<QCheckBox>(box)->isChecked(), box);
    QVERIFY(!f_.Find<QLineEdit>("SrcMacAddressEdit")->isEnabled());
    QVERIFY(!f_.Find<QLineEdit>("PriorityEdit")->isEnabled());  // the row's enable priority is disabled
    QVERIFY(!f_.Find<QPushButton>("AddButton")->isEnabled());
    QVERIFY(f_.Find<QPushButton>("EditButton")->isEnabled());
}

// The port panel shows the 16 ports of the larger model whatever the device.
void TestAclRulePages::sixteenPortsOnTheSmallerModel()
{
    // The simulator runs as the smaller model, yet the page keeps the larger model's layout.
    f_.Open<TEthernetInformationRuleForm>({"--model", "KSW-7110"});
    const auto& boxes = f_.page->findChild<TStackingPortUitForm*>()->CheckBoxes();
    // The panel holds 32 boxes, of which exactly 16 must be visible.
    QCOMPARE(boxes.size(), 32);
    int shown = 0;
    for (const QCheckBox* box : boxes) shown += !box->isHidden();
    QCOMPARE(shown, 16);
}

// Creates the application and runs each private slot with its data rows; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestAclRulePages)
#include "test_acl_rule_pages.moc"
