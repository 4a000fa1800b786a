// The CPU filter's four rule pages against ksw-sim, through their buttons: Add and Edit send the
// checked fields and the port list in list order (the IP page's protocol keeps out the fields it
// does not use and is never sent itself), Delete sends the row status and then the port list,
// Edit-to-destroy the row status alone, and the checks come in each page's order and send
// nothing. Mended: the IPv6 flow label takes and writes its 8 digits, the IP user mask is
// exactly 8 digits.

#include <QApplication>

#include "acl_page_fixture.h"
#include "features/acl/cpu_filter_ethernet_rule_form.h"
#include "features/acl/cpu_filter_ip_rule_form.h"
#include "features/acl/cpu_filter_ipv6_rule_form.h"
#include "features/acl/cpu_filter_pkt_cnt_rule_form.h"

using namespace acltest;

namespace {

// Builds a varbind for the CPU Ethernet rule table: C("10.1.7", ...) is "5.1.1." + "10.1.7",
// column 10 of rule 1.7.
QString C(const QString& column, const QString& value)
{
    return Vb("5.1.1." + column, value);
}

// Same for the CPU IP rule table, under "5.2.1.".
QString G(const QString& column, const QString& value)
{
    return Vb("5.2.1." + column, value);
}

// Same for the packet content rule table, under "5.3.1.".
QString K(const QString& column, const QString& value)
{
    return Vb("5.3.1." + column, value);
}

// Same for the IPv6 rule table, under "5.4.1.".
QString H(const QString& column, const QString& value)
{
    return Vb("5.4.1." + column, value);
}

// Data rows carry the page as a class name string, so this maps it onto the templated Open; an
// unknown name aborts the run with qFatal.
void OpenPage(PageFixture& f, const QString& form, const QStringList& simOptions = {})
{
    if (form == "TCPUFilterEthernetRuleForm") f.Open<TCPUFilterEthernetRuleForm>(simOptions);
    else if (form == "TCPUFilterIPRuleForm") f.Open<TCPUFilterIPRuleForm>(simOptions);
    else if (form == "TCPUFilterPktCntRuleForm") f.Open<TCPUFilterPktCntRuleForm>(simOptions);
    else if (form == "TCPUFilterIPV6RuleForm") f.Open<TCPUFilterIPV6RuleForm>(simOptions);
    else qFatal("no page %s", qPrintable(form));
}

// These names serve both as row data and as the keys OpenPage dispatches on; refusals_data also
// cuts the short page name out of them.
const QString kEthernet = QStringLiteral("TCPUFilterEthernetRuleForm");
const QString kIp = QStringLiteral("TCPUFilterIPRuleForm");
const QString kContent = QStringLiteral("TCPUFilterPktCntRuleForm");
const QString kIpv6 = QStringLiteral("TCPUFilterIPV6RuleForm");

// A rule each page's checks accept, as access ID 7 of the switch's profile of that kind (1
// Ethernet, 2 IP, 3 packet content, 4 IPv6), on port 1.
Steps RuleOf(const QString& form)
{
    // Profile 1 for Ethernet, 2 for IP, 3 for packet content, anything else 4 (IPv6).
    const QString profile = form == kEthernet ? "1" : form == kIp ? "2" : form == kContent ? "3" : "4";
    Steps steps = {"ProfileIDEdit=" + profile, "AccessEdit=7", "+cbxPermit", "+cbxRow", "ports=1"};
    // Only the Ethernet and IP pages demand a ticked VLAN, so only they get one; leaving it out
    // draws the VLAN message.
    if (form == kEthernet || form == kIp) steps += Steps{"+cbxVlan", "VlanRuleEdit=default"};
    return steps;
}

// 32 hex digits, the length the payload fields take; one refusal row cuts it to 31.
const QString kPayload = QStringLiteral("0800450000000000000000000000FFFF");

}  // namespace

// Same shape as the ACL rule page tests: one session, one fixture, and each page dropped after
// every test and row.
class TestCpuFilterRulePages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writes_data();
    void writes();
    void refusals_data();
    void refusals();
    void ruleOfAMissingProfile();
    void checkAllTicksEveryFieldBox_data();
    void checkAllTicksEveryFieldBox();
    void resetKeepsTheListsItems();
    void closeButton();

private:
    QTemporaryDir sessionDir_;
    PageFixture f_;
};

void TestCpuFilterRulePages::initTestCase()
{
    f_.StartSession(sessionDir_.path());
}

void TestCpuFilterRulePages::cleanup()
{
    f_.page.reset();
}

// The switch's rules: 1.1 Ethernet type 0806, 2.1 VLAN "default" from 10.90.90.0 to TCP port
// 23, 3.1 payload FE on ports 1 to 8 (deny), 4.1 class 184; the others on every port, permit.
void TestCpuFilterRulePages::writes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("rowAfter");  // the ID texts of a row that must be there, or none
    QTest::addColumn<QStringList>("rowGone");   // the ID texts of a row that must be gone, or none
    const Steps add = {"click:AddButton"};

    // Ethernet CPU rules write VLAN to column 3, permit to 8 (deny as 1), row status to 9 and the
    // port mask to 10.
    QTest::newRow("Ethernet, add: VLAN, deny, port 1")
        << kEthernet << RuleOf(kEthernet) + Steps{"PermitComboBox:deny"} + add
        << SetOf({C("3.1.7", "STRING:\"default\""), C("8.1.7", "INTEGER:1"), C("9.1.7", "INTEGER:4"),
                  C("10.1.7", "HEX:80000000")})
        << QStringList{"1", "7"} << QStringList{};
    // Hex fields are sent lowercased (88CC becomes 88cc). Ports 1 and 16 give 80010000: 0x80 in
    // the first byte, 0x01 in the second.
    QTest::newRow("Ethernet, add: addresses, 802.1p and Ethernet type")
        << kEthernet
        << RuleOf(kEthernet) + Steps{"+cbxSource", "SourceMACEdit=001122AABBCC", "+cbxDestination",
                                     "DestMACEdit=0180c2000000", "+cbxIEEE802dot1P", "IEEE8021pEdit=7",
                                     "+cbxEtherType", "EthTypeEdit=88CC", "ports=16"} +
               add
        << SetOf({C("3.1.7", "STRING:\"default\""), C("4.1.7", "HEX:001122aabbcc"), C("5.1.7", "HEX:0180c2000000"),
                  C("6.1.7", "INTEGER:7"), C("7.1.7", "HEX:88cc"), C("8.1.7", "INTEGER:2"), C("9.1.7", "INTEGER:4"),
                  C("10.1.7", "HEX:80010000")})
        << QStringList{"1", "7"} << QStringList{};
    // Permit is unticked, so only the port list goes: every port, ffff0000.
    QTest::newRow("Ethernet, edit without Permit checked leaves it out")
        << kEthernet << Steps{"row=1.1", "PermitComboBox:deny", "click:EditButton"}
        << SetOf({C("10.1.1", "HEX:ffff0000")}) << QStringList{"1", "1"} << QStringList{};
    // The ticked Ethernet type box is ignored; only the row status (6) goes and the rule is gone.
    QTest::newRow("Ethernet, edit to destroy, its box checked")
        << kEthernet << Steps{"row=1.1", "+cbxEtherType", "RowComboBox:destroy", "+cbxRow", "click:EditButton"}
        << SetOf({C("9.1.1", "INTEGER:6")}) << QStringList{} << QStringList{"1", "1"};
    // One set holds the row status first and the rule's ports second.
    QTest::newRow("Ethernet, delete: row status, then the ports")
        << kEthernet << Steps{"row=1.1", "click:DeleteButton"}
        << SetOf({C("9.1.1", "INTEGER:6"), C("10.1.1", "HEX:ffff0000")}) << QStringList{} << QStringList{"1", "1"};

    // For tcp the source address and destination port go; the ticked type, code, protocol ID and
    // user mask are left out, and the protocol itself is not sent.
    QTest::newRow("IP, add: tcp keeps the ports and leaves the protocol out")
        << kIp
        << RuleOf(kIp) + Steps{"+cbxProtocol", "ProtocolComboBox:tcp", "+cbxDestPort", "DestPortEdit=80", "+cbxSource",
                               "SourceIPEdit=10.0.0.1", "+cbxType", "TypeEdit=8", "+cbxCode", "CodeEdit=0",
                               "+cbxProtocolID", "ProtocolIDEdit=6", "+cbxUserMask", "UserMaskEdit=000000FF"} +
               add
        << SetOf({G("3.2.7", "STRING:\"default\""), G("4.2.7", "IPADDRESS:10.0.0.1"), G("11.2.7", "INTEGER:80"),
                  G("15.2.7", "INTEGER:2"), G("16.2.7", "INTEGER:4"), G("17.2.7", "HEX:80000000")})
        << QStringList{"2", "7"} << QStringList{};
    QTest::newRow("IP, add: icmp sends the type, not the code")
        << kIp
        << RuleOf(kIp) + Steps{"+cbxProtocol", "ProtocolComboBox:icmp", "+cbxType", "TypeEdit=8", "+cbxCode",
                               "CodeEdit=0"} +
               add
        << SetOf({G("3.2.7", "STRING:\"default\""), G("8.2.7", "INTEGER:8"), G("15.2.7", "INTEGER:2"),
                  G("16.2.7", "INTEGER:4"), G("17.2.7", "HEX:80000000")})
        << QStringList{"2", "7"} << QStringList{};
    QTest::newRow("IP, add: igmp sends the code, not the type")
        << kIp
        << RuleOf(kIp) + Steps{"+cbxProtocol", "ProtocolComboBox:igmp", "+cbxType", "TypeEdit=8", "+cbxCode",
                               "CodeEdit=3"} +
               add
        << SetOf({G("3.2.7", "STRING:\"default\""), G("9.2.7", "INTEGER:3"), G("15.2.7", "INTEGER:2"),
                  G("16.2.7", "INTEGER:4"), G("17.2.7", "HEX:80000000")})
        << QStringList{"2", "7"} << QStringList{};
    QTest::newRow("IP, add: DSCP 46, destination, user mask, protocol unchecked")
        << kIp
        << RuleOf(kIp) + Steps{"+cbxDSCP", "DSCPEdit=46", "+cbxDestination", "DestIPEdit=192.168.100.200",
                               "+cbxUserMask", "UserMaskEdit=FFFF0000"} +
               add
        << SetOf({G("3.2.7", "STRING:\"default\""), G("5.2.7", "IPADDRESS:192.168.100.200"), G("6.2.7", "INTEGER:46"),
                  G("14.2.7", "HEX:ffff0000"), G("15.2.7", "INTEGER:2"), G("16.2.7", "INTEGER:4"),
                  G("17.2.7", "HEX:80000000")})
        << QStringList{"2", "7"} << QStringList{};
    // Ten keys are typed but the field takes only eight digits, so ffffffff is sent.
    QTest::newRow("IP, a user mask typed key by key takes 8 digits")
        << kIp << RuleOf(kIp) + Steps{"+cbxUserMask", "keys:UserMaskEdit=FFFFFFFF00"} + add
        << SetOf({G("3.2.7", "STRING:\"default\""), G("14.2.7", "HEX:ffffffff"), G("15.2.7", "INTEGER:2"),
                  G("16.2.7", "INTEGER:4"), G("17.2.7", "HEX:80000000")})
        << QStringList{"2", "7"} << QStringList{};
    // Unlike the Ethernet page, the IP page's Edit writes permit even with its box unticked; deny
    // goes as 1.
    QTest::newRow("IP, edit sends Permit even unchecked")
        << kIp << Steps{"row=2.1", "PermitComboBox:deny", "click:EditButton"}
        << SetOf({G("15.2.1", "INTEGER:1"), G("17.2.1", "HEX:ffff0000")}) << QStringList{"2", "1"} << QStringList{};
    QTest::newRow("IP, delete: row status, then the ports")
        << kIp << Steps{"row=2.1", "click:DeleteButton"}
        << SetOf({G("16.2.1", "INTEGER:6"), G("17.2.1", "HEX:ffff0000")}) << QStringList{} << QStringList{"2", "1"};

    // Payloads 1 and 3 land in columns 3 and 5; upper and lower case input both go lowercased.
    QTest::newRow("packet content, add: payloads 1 and 3, no VLAN needed")
        << kContent
        << RuleOf(kContent) + Steps{"+cbxPayloadOff1", "PayloadOff1Edit=" + kPayload, "+cbxPayloadOff3",
                                    "PayloadOff3Edit=" + kPayload.toLower()} +
               add
        << SetOf({K("3.3.7", "HEX:" + kPayload.toLower()), K("5.3.7", "HEX:" + kPayload.toLower()),
                  K("8.3.7", "INTEGER:2"), K("9.3.7", "INTEGER:4"), K("10.3.7", "HEX:80000000")})
        << QStringList{"3", "7"} << QStringList{};
    // Permit goes as the row's own value, 1, for rule 3.1 is deny. Its ports 1 to 8 plus port 9
    // give ff800000.
    QTest::newRow("packet content, edit sends Permit even unchecked, and the ports as shown")
        << kContent << Steps{"row=3.1", "ports=9", "click:EditButton"}
        << SetOf({K("8.3.1", "INTEGER:1"), K("10.3.1", "HEX:ff800000")}) << QStringList{"3", "1"} << QStringList{};
    QTest::newRow("packet content, delete: row status, then the ports")
        << kContent << Steps{"row=3.1", "click:DeleteButton"}
        << SetOf({K("9.3.1", "INTEGER:6"), K("10.3.1", "HEX:ff000000")}) << QStringList{} << QStringList{"3", "1"};

    // The class, flow label and destination are filled but their boxes unticked, so only the
    // source address (column 5) is written.
    QTest::newRow("IPv6, add: the source address alone, no VLAN needed")
        << kIpv6
        << RuleOf(kIpv6) + Steps{"+cbxSource", "SourceIPV6Edit=20010DB8000000000000000000000001", "ClassEdit=5",
                                 "FlowLabelEdit=00000001", "DestIPV6Edit=20010DB8000000000000000000000002"} +
               add
        << SetOf({H("5.4.7", "HEX:20010db8000000000000000000000001"), H("7.4.7", "INTEGER:2"), H("8.4.7", "INTEGER:4"),
                  H("9.4.7", "HEX:80000000")})
        << QStringList{"4", "7"} << QStringList{};
    QTest::newRow("IPv6, add: a flow label of 8 digits typed key by key")
        << kIpv6 << RuleOf(kIpv6) + Steps{"+cbxFlowLabel", "keys:FlowLabelEdit=000FFFFF"} + add
        << SetOf({H("4.4.7", "HEX:000fffff"), H("7.4.7", "INTEGER:2"), H("8.4.7", "INTEGER:4"), H("9.4.7", "HEX:80000000")})
        << QStringList{"4", "7"} << QStringList{};
    QTest::newRow("IPv6, edit: the class, Permit unchecked left out")
        << kIpv6 << Steps{"row=4.1", "+cbxClass", "ClassEdit=46", "PermitComboBox:deny", "click:EditButton"}
        << SetOf({H("3.4.1", "INTEGER:46"), H("9.4.1", "HEX:ffff0000")}) << QStringList{"4", "1"} << QStringList{};
    QTest::newRow("IPv6, edit to destroy, its box checked")
        << kIpv6 << Steps{"row=4.1", "+cbxClass", "RowComboBox:destroy", "+cbxRow", "click:EditButton"}
        << SetOf({H("8.4.1", "INTEGER:6")}) << QStringList{} << QStringList{"4", "1"};
    // The ports are rewritten before deleting, and the mask sent is port 2 alone (40000000), what
    // the boxes show rather than what the rule holds.
    QTest::newRow("IPv6, delete: row status, then the ports as they show")
        << kIpv6 << Steps{"row=4.1", "-ports", "ports=2", "click:DeleteButton"}
        << SetOf({H("8.4.1", "INTEGER:6"), H("9.4.1", "HEX:40000000")}) << QStringList{} << QStringList{"4", "1"};
}

// Besides the checks of the ACL page test, the Delete button must be off and the profile ID
// emptied after the write.
void TestCpuFilterRulePages::writes()
{
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, set);
    QFETCH(QStringList, rowAfter);
    QFETCH(QStringList, rowGone);
    OpenPage(f_, form);
    Run(f_, steps);
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    QVERIFY2(f_.Status().startsWith("Get: Ok!"), qPrintable(f_.Status()));
    if (!rowAfter.isEmpty()) QVERIFY(f_.RowOf(rowAfter) >= 0);
    if (!rowGone.isEmpty()) QCOMPARE(f_.RowOf(rowGone), -1);
    // Ready again: inputs reset, Add enabled.
    QVERIFY(f_.Find<QPushButton>("AddButton")->isEnabled());
    QVERIFY(!f_.Find<QPushButton>("EditButton")->isEnabled());
    QVERIFY(!f_.Find<QPushButton>("DeleteButton")->isEnabled());
    QCOMPARE(f_.Find<QLineEdit>("ProfileIDEdit")->text(), QString());
    QCOMPARE(f_.TickedPorts(), QList<int>{});
    QCOMPARE(f_.Find<QLabel>("StaticText1")->text(), QString::number(f_.List()->RowCount()));
}

// Each row spoils a rule the page's checks accept (RuleOf) and presses Add (unless it presses
// something itself); one message, the focus where it says, and nothing sent.
void TestCpuFilterRulePages::refusals_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");    // "" when no control takes it
    const QString empty = "Some check field is empty";
    const QString duplicate = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.";
    const QString vlan = "VLAN option must be checked and input a specific VLAN.";

    // Five rows are added per page, twenty in all, each named after its page.
    for (const QString& form : {kEthernet, kIp, kContent, kIpv6}) {
        // "TCPUFilter" is 10 characters and "RuleForm" 8, so mid(10, size - 18) keeps the middle;
        // "TCPUFilterIPRuleForm" has 20, giving mid(10, 2) = "IP".
        const QString page = form.mid(10, form.size() - 18);  // "Ethernet", "IP", "PktCnt", "IPV6"
        QTest::addRow("%s, no profile ID", qPrintable(page))
            << form << Steps{"ProfileIDEdit="} << "Profile ID must be set." << "ProfileIDEdit";
        QTest::addRow("%s, no access ID", qPrintable(page))
            << form << Steps{"AccessEdit="} << "Access ID must be set." << "AccessEdit";
        QTest::addRow("%s, no port", qPrintable(page))
            << form << Steps{"-ports"} << "You must choose at least 1 port!" << "";
        // Access ID 1 collides with the existing rule x.1 of each profile; the focus goes to the
        // profile ID.
        QTest::addRow("%s, duplicate IDs", qPrintable(page)) << form << Steps{"AccessEdit=1"} << duplicate << "ProfileIDEdit";
        QTest::addRow("%s, row status active", qPrintable(page))
            << form << Steps{"RowComboBox:active"} << "Row State must be checked and set to createAndGo." << "RowComboBox";
    }
    // Both VLAN and permit are unticked; the VLAN message comes first.
    QTest::newRow("Ethernet, VLAN unchecked before permit unchecked")
        << kEthernet << Steps{"-cbxVlan", "-cbxPermit"} << vlan << "VlanRuleEdit";
    QTest::newRow("IP, VLAN unchecked") << kIp << Steps{"-cbxVlan"} << vlan << "VlanRuleEdit";
    QTest::newRow("IPv6, permit unchecked") << kIpv6 << Steps{"-cbxPermit"} << "Permit option must be checked."
                                            << "PermitComboBox";
    QTest::newRow("packet content, row status unchecked")
        << kContent << Steps{"-cbxRow"} << "Row State must be checked and set to createAndGo." << "RowComboBox";

    // RuleOf ticks the VLAN box; emptying its text is reported before the malformed source MAC.
    QTest::newRow("Ethernet, checked VLAN empty before a bad MAC")
        << kEthernet << Steps{"+cbxSource", "SourceMACEdit=00-11-22", "VlanRuleEdit="} << empty << "VlanRuleEdit";
    QTest::newRow("Ethernet, destination MAC with separators")
        << kEthernet << Steps{"+cbxDestination", "DestMACEdit=01-80-C2-00"} << "Invalid MAC Address" << "DestMACEdit";
    QTest::newRow("Ethernet, Ethernet type of 3 digits")
        << kEthernet << Steps{"+cbxEtherType", "EthTypeEdit=806"} << "Invalid Ethernet Type" << "EthTypeEdit";
    QTest::newRow("IP, checked code empty") << kIp << Steps{"+cbxCode"} << empty << "CodeEdit";
    // The code box is ticked first in the steps, but the empty flag bit is reported, so its check
    // runs before the code's.
    QTest::newRow("IP, flag bit checked before the code") << kIp << Steps{"+cbxCode", "+cbxFlagBit"} << empty
                                                         << "FlagBitEdit";
    // A ticked protocol with no item chosen counts as an empty field.
    QTest::newRow("IP, protocol checked without an item") << kIp << Steps{"+cbxProtocol"} << empty
                                                          << "ProtocolComboBox";
    // Mended: fewer digits would be sent as a shorter mask.
    QTest::newRow("IP, user mask of 7 digits") << kIp << Steps{"+cbxUserMask", "UserMaskEdit=FFFFFFF"}
                                               << "Invalid User Mask" << "UserMaskEdit";
    // Refused by the field's format, whose check runs as Add is pressed; the common message
    // catalogue's texts begin with a blank.
    QTest::newRow("IP, DSCP 64") << kIp << Steps{"+cbxDSCP", "keys:DSCPEdit=64"}
                                 << " Please enter a number between 0 and 63!" << "DSCPEdit";
    QTest::newRow("IP, destination 10.0.0.256") << kIp << Steps{"+cbxDestination", "keys:DestIPEdit=10.0.0.256"}
                                                << " Please enter a valid IP address!" << "DestIPEdit";
    QTest::newRow("IPv6, checked class empty") << kIpv6 << Steps{"+cbxClass", "+cbxFlowLabel"} << empty << "ClassEdit";
    QTest::newRow("IPv6, flow label of 5 digits") << kIpv6 << Steps{"+cbxFlowLabel", "keys:FlowLabelEdit=12345"}
                                                  << " Please enter a hex string whose length is 8!" << "FlowLabelEdit";
    QTest::newRow("packet content, payload of 31 digits")
        << kContent << Steps{"+cbxPayloadOff2", "keys:PayloadOff2Edit=" + kPayload.left(31)}
        << " Please enter a hex string whose length is 32!" << "PayloadOff2Edit";
}

void TestCpuFilterRulePages::refusals()
{
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    OpenPage(f_, form);
    // Add is appended unless the row's last step already presses a button; every row has at least
    // one step, so last() is defined.
    Run(f_, RuleOf(form) + steps + (steps.last().startsWith("click:") ? Steps{} : Steps{"click:AddButton"}));
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

// The switch refuses a rule whose CPU profile does not exist, or of a profile of another kind;
// its answer is the status line and no rule appears.
void TestCpuFilterRulePages::ruleOfAMissingProfile()
{
    OpenPage(f_, kEthernet);
    for (const char* profile : {"5", "2"}) {
        // Called at the start of each round, before the Add whose single set is counted.
        f_.Mark();
        // This profile ID step follows RuleOf's own, so it overrides it.
        Run(f_, RuleOf(kEthernet) + Steps{QStringLiteral("ProfileIDEdit=") + profile, "click:AddButton"});
        QCOMPARE(f_.messages, QStringList{});
        QCOMPARE(f_.Sets().size(), 1);
        QVERIFY2(f_.Status().startsWith("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"),
                 qPrintable(f_.Status()));
        f_.Click("GetButton");
        QCOMPARE(f_.RowOf({profile, "7"}), -1);
    }
}

// Reset empties the edits and unticks every box, but the lists keep their items; a selection
// shows the row and only lets Edit and Delete on.
void TestCpuFilterRulePages::checkAllTicksEveryFieldBox_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("boxes");  // the fields' boxes, "Permit" and "Row Status" among them
    // Box counts per page; a page with more or fewer cbx boxes fails here first.
    QTest::newRow("Ethernet") << kEthernet << 7;
    QTest::newRow("IP") << kIp << 14;
    QTest::newRow("IPv6") << kIpv6 << 6;
    QTest::newRow("packet content") << kContent << 7;
}

// Check All and Clear Checks tick and clear every field's box; the port boxes are not theirs.
void TestCpuFilterRulePages::checkAllTicksEveryFieldBox()
{
    QFETCH(QString, form);
    QFETCH(int, boxes);
    OpenPage(f_, form);
    // Port 1 is ticked first so the test can show Check All and Clear Checks leave the port boxes
    // alone.
    Run(f_, {"ports=1"});
    const QList<QCheckBox*> fieldBoxes = f_.page->findChildren<QCheckBox*>(QRegularExpression("^cbx"));
    QCOMPARE(fieldBoxes.size(), boxes);

    f_.Click("AddCheckButton");
    for (const QCheckBox* box : fieldBoxes) QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(f_.TickedPorts(), QList<int>{1});
    f_.Click("CleanCheButton");
    for (const QCheckBox* box : fieldBoxes) QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(f_.TickedPorts(), QList<int>{1});
    // Neither button sends anything.
    QCOMPARE(f_.Sets(), QStringList{});
}

void TestCpuFilterRulePages::resetKeepsTheListsItems()
{
    OpenPage(f_, kIp);
    // The Get button resets the page: the lists keep the chosen items (deny, udp) while the
    // protocol box is unticked.
    Run(f_, {"PermitComboBox:deny", "ProtocolComboBox:udp", "+cbxProtocol", "click:GetButton"});
    QCOMPARE(f_.Find<QComboBox>("PermitComboBox")->currentText(), QStringLiteral("deny"));
    QCOMPARE(f_.Find<QComboBox>("ProtocolComboBox")->currentText(), QStringLiteral("udp"));
    QVERIFY(!f_.Find<QCheckBox>("cbxProtocol")->isChecked());

    // Selecting rule 2.1 fills the page from it and locks the profile ID; only Edit and Delete
    // stay enabled.
    Run(f_, {"row=2.1"});
    QCOMPARE(f_.Find<QLineEdit>("ProfileIDEdit")->text(), QStringLiteral("2"));
    QCOMPARE(f_.Find<QLineEdit>("AccessEdit")->text(), QStringLiteral("1"));
    QVERIFY(!f_.Find<QLineEdit>("ProfileIDEdit")->isEnabled());
    QCOMPARE(f_.Find<QLineEdit>("VlanRuleEdit")->text(), QStringLiteral("default"));
    QCOMPARE(f_.Find<QComboBox>("ProtocolComboBox")->currentText(), QStringLiteral("tcp"));  // the profile's
    // Rule 2.1 covers every port, so all 16 boxes are ticked.
    QCOMPARE(f_.TickedPorts().size(), 16);
    QVERIFY(!f_.Find<QPushButton>("AddButton")->isEnabled());
    QVERIFY(f_.Find<QPushButton>("EditButton")->isEnabled() && f_.Find<QPushButton>("DeleteButton")->isEnabled());
}

void TestCpuFilterRulePages::closeButton()
{
    OpenPage(f_, kIpv6);
    QVERIFY(f_.page->isVisible());
    // Button1 hides the page without sending anything.
    f_.Click("Button1");
    QVERIFY(!f_.page->isVisible());
    QCOMPARE(f_.Sets(), QStringList{});
}

// Creates the application and runs each private slot with its data rows; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestCpuFilterRulePages)
#include "test_cpu_filter_rule_pages.moc"
