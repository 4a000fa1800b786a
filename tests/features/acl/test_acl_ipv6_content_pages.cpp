// The IPv6 and packet-content mask and rule pages against ksw-sim, through their buttons: an Add
// sends the fields in use in list order, the checks come in each page's order and send nothing,
// Delete sends the row status alone, and the widths the objects need are the widths the fields
// take: IPv6 masks and addresses of 32 hexadecimal digits, flow labels and chunks of 8.

#include <QApplication>

#include "acl_page_fixture.h"
#include "features/acl/ipv6_mask_info_form.h"
#include "features/acl/ipv6_rule_form.h"
#include "features/acl/pkt_content_mask_form.h"
#include "features/acl/pkt_content_rule_form.h"

using namespace acltest;

namespace {

// A varbind of the IPv6 mask table, column then mask ID. V("7.5", ...) is the row-status column of
// mask 5.
QString V(const QString& column, const QString& value)
{
    return Vb("2.4.1." + column, value);
}

// A varbind of the IPv6 rule table: column, profile ID, then access ID. W("12.3.5", ...) is the
// row-status column of rule 3.5.
QString W(const QString& column, const QString& value)
{
    return Vb("3.4.1." + column, value);
}

// A varbind of the packet-content mask table, indexed by profile ID. Its column 14 is the row
// status Delete writes.
QString C(const QString& column, const QString& value)
{
    return Vb("2.8.1." + column, value);
}

// A varbind of the packet-content rule table: column, profile ID, then access ID. Its column 18 is
// the row status.
QString K(const QString& column, const QString& value)
{
    return Vb("3.7.1." + column, value);
}

// Data rows name the page by its class name as a string, and this turns the name into the matching
// Open. An unknown name stops the program.
void OpenPage(PageFixture& f, const QString& form)
{
    if (form == "TIPv6MaskInfoForm") f.Open<TIPv6MaskInfoForm>();
    else if (form == "TIpv6RuleForm") f.Open<TIpv6RuleForm>();
    else if (form == "TPktContentMaskForm") f.Open<TPktContentMaskForm>();
    else if (form == "TPktContentRuleForm") f.Open<TPktContentRuleForm>();
    else qFatal("no page %s", qPrintable(form));
}

// 32 hexadecimal digits, the only width the IPv6 mask and address checks accept. The first 16 are
// set.
const QString kPrefix64 = QStringLiteral("FFFFFFFFFFFFFFFF0000000000000000");
// A 32-digit address for the rule's source field.
const QString kAddress = QStringLiteral("20010DB8000000000000000000000001");
// A rule the checks accept: both IDs, permit and row status ticked (createAndGo), port 1.
const Steps kIpv6Rule = {"edtRuleID=3", "edtRuleAccessID=5", "+cbxPermit", "+cbxRow", "ports=1"};
// The packet-content counterpart of kIpv6Rule: profile 4, access ID 5, permit and row status
// ticked, port 1.
const Steps kContentRule = {"edtProfile=4", "edtAccess=5", "+cbxPermit", "+cbxRow", "ports=1"};

}  // namespace

class TestAclIpv6ContentPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writes_data();
    void writes();
    void refusals_data();
    void refusals();
    void flowLabelOfEightDigits_data();
    void flowLabelOfEightDigits();
    void profileIdTakenIsRefusedByTheSwitch();
    void ruleShowsItsProfilesChunks();
    void checkAll();
    void ipv6PortPanelHasElevenUnits();

private:
    // Kept for the whole program, since the session StartSession creates lives in it.
    QTemporaryDir sessionDir_;
    // One fixture serves every test. Each Open starts a new ksw-sim, so no row sees another row's
    // writes.
    PageFixture f_;
};

void TestAclIpv6ContentPages::initTestCase()
{
    f_.StartSession(sessionDir_.path());
}

void TestAclIpv6ContentPages::cleanup()
{
    // Closes the page after each test and data row, so no page outlives the row that opened it.
    f_.page.reset();
}

// IPv6 profile 3 (rule 3.1: source 2001:db8:0:1::, deny, every port, enable priority disabled)
// and packet-content profile 4 (rule 4.1) exist.
void TestAclIpv6ContentPages::writes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("rowAfter");  // the ID texts of a row that must be there, or none
    QTest::addColumn<QStringList>("rowGone");   // the ID texts of a row that must be gone, or none

    // With only an ID typed, the page still sends columns 2 and 3 as 2 and the row status as 4. No
    // state column and no mask go out.
    QTest::newRow("IPv6 mask, initial items") << "TIPv6MaskInfoForm" << Steps{"edtMaskID=5", "click:AddButton"}
                                             << SetOf({V("2.5", "INTEGER:2"), V("3.5", "INTEGER:2"), V("7.5", "INTEGER:4")})
                                             << QStringList{"5"} << QStringList{};
    // Masks typed while the state is left at other are neither checked nor sent, so even "bad"
    // passes.
    QTest::newRow("IPv6 mask, masks typed while the state is other stay out")
        << "TIPv6MaskInfoForm" << Steps{"edtMaskID=5", "edtSrcMask=" + kPrefix64, "edtDstMask=bad", "click:AddButton"}
        << SetOf({V("2.5", "INTEGER:2"), V("3.5", "INTEGER:2"), V("7.5", "INTEGER:4")}) << QStringList{"5"}
        << QStringList{};
    // Class enable sends column 2 as 1, and the source state sends column 4 as 3. The mask typed
    // in capitals goes as lower-case HEX in column 5.
    QTest::newRow("IPv6 mask, source prefix and class")
        << "TIPv6MaskInfoForm"
        << Steps{"edtMaskID=6", "cbxMaskClass:enable", "cbxMaskState:src-ipv6-addr", "edtSrcMask=" + kPrefix64,
                 "click:AddButton"}
        << SetOf({V("2.6", "INTEGER:1"), V("3.6", "INTEGER:2"), V("4.6", "INTEGER:3"),
                  V("5.6", "HEX:ffffffffffffffff0000000000000000"), V("7.6", "INTEGER:4")})
        << QStringList{"6"} << QStringList{};
    // The destination-and-source state is 4 in column 4, and flow label enable is 1 in column 3.
    // Both masks follow in columns 5 and 6.
    QTest::newRow("IPv6 mask, both masks, flow label")
        << "TIPv6MaskInfoForm"
        << Steps{"edtMaskID=200", "cbxMaskFlowlabel:enable", "cbxMaskState:dst-src-ipv6-addr",
                 "edtSrcMask=" + kPrefix64, "edtDstMask=ffffffffffffffffffffffffffffff00", "click:AddButton"}
        << SetOf({V("2.200", "INTEGER:2"), V("3.200", "INTEGER:1"), V("4.200", "INTEGER:4"),
                  V("5.200", "HEX:ffffffffffffffff0000000000000000"), V("6.200", "HEX:ffffffffffffffffffffffffffffff00"),
                  V("7.200", "INTEGER:4")})
        << QStringList{"200"} << QStringList{};
    // Mended: the empty mask is left out rather than sent as a zero-length value.
    QTest::newRow("IPv6 mask, destination state with an empty mask leaves it out")
        << "TIPv6MaskInfoForm" << Steps{"edtMaskID=7", "cbxMaskState:dst-ipv6-addr", "click:AddButton"}
        << SetOf({V("2.7", "INTEGER:2"), V("3.7", "INTEGER:2"), V("4.7", "INTEGER:2"), V("7.7", "INTEGER:4")})
        << QStringList{"7"} << QStringList{};
    // Deleting mask 3 sends its row-status column alone with 6, and the row leaves the list.
    QTest::newRow("IPv6 mask, delete") << "TIPv6MaskInfoForm" << Steps{"row=3", "click:DeleteButton"}
                                       << SetOf({V("7.3", "INTEGER:6")}) << QStringList{} << QStringList{"3"};

    // Mirror is 3 in column 10. Ports 1 and 16 make the bitmap 80010000: port 1 is the top bit of
    // the first octet and port 16 the last bit of the second.
    QTest::newRow("IPv6 rule, add: class, addresses, mirror, ports 1 and 16")
        << "TIpv6RuleForm"
        << kIpv6Rule + Steps{"+cbxRuleClass", "edtRuleClass=184", "+cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr=" + kAddress,
                             "+cbxRuleDstIpv6addr", "edtRuleDstIpv6addr=ff020000000000000000000000000001",
                             "PermitComboBox:mirror", "ports=16", "click:AddButton"}
        << SetOf({W("3.3.5", "INTEGER:184"), W("5.3.5", "HEX:20010db8000000000000000000000001"),
                  W("6.3.5", "HEX:ff020000000000000000000000000001"), W("10.3.5", "INTEGER:3"),
                  W("11.3.5", "HEX:80010000"), W("12.3.5", "INTEGER:4")})
        << QStringList{"3", "5"} << QStringList{};
    // Enable priority is 1 in column 7, the priority is column 8, RX rate 0 is column 14, the
    // rewrite is 1 in column 15 and DSCP 46 is column 16. The row status in column 12 sits among
    // them in column order.
    QTest::newRow("IPv6 rule, add: priority, rate and DSCP rewrite")
        << "TIpv6RuleForm"
        << kIpv6Rule + Steps{"+cbxEnablePriority", "PriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=6",
                             "+cbxRxRate", "RxRateEdit=0", "EnableReplaceDSCPComboBox:enabled", "+cbxEnableReplaceDSCP",
                             "+cbxEnableDSCPValue", "DSCPEdit=46", "click:AddButton"}
        << SetOf({W("7.3.5", "INTEGER:1"), W("8.3.5", "INTEGER:6"), W("10.3.5", "INTEGER:2"),
                  W("11.3.5", "HEX:80000000"), W("12.3.5", "INTEGER:4"), W("14.3.5", "INTEGER:0"),
                  W("15.3.5", "INTEGER:1"), W("16.3.5", "INTEGER:46")})
        << QStringList{"3", "5"} << QStringList{};
    // Rule 3.1 already covers every port, so ticking 9 leaves the bitmap at ffff0000. With the
    // row-status box unticked, only permit (2) and the ports are sent.
    QTest::newRow("IPv6 rule, edit with the row status active: the checked fields and the ports")
        << "TIpv6RuleForm" << Steps{"row=3.1", "+cbxPermit", "PermitComboBox:permit", "ports=9", "click:EditButton"}
        << SetOf({W("10.3.1", "INTEGER:2"), W("11.3.1", "HEX:ffff0000")}) << QStringList{"3", "1"} << QStringList{};
    // Choosing destroy sends column 12 as 6 alone, although its box is not ticked, and the rule
    // leaves the list.
    QTest::newRow("IPv6 rule, edit to destroy, its box unchecked, deletes")
        << "TIpv6RuleForm" << Steps{"row=3.1", "+cbxPermit", "RowComboBox:destroy", "click:EditButton"}
        << SetOf({W("12.3.1", "INTEGER:6")}) << QStringList{} << QStringList{"3", "1"};
    QTest::newRow("IPv6 rule, delete") << "TIpv6RuleForm" << Steps{"row=3.1", "click:DeleteButton"}
                                       << SetOf({W("12.3.1", "INTEGER:6")}) << QStringList{} << QStringList{"3", "1"};

    // Each chunk has three columns from column 2 (state, number, mask), so chunk n starts at
    // column 3n-1. The disabled chunks 2 to 4 send state 2 in columns 5, 8 and 11.
    QTest::newRow("packet-content mask, chunk 1 alone")
        << "TPktContentMaskForm"
        << Steps{"edtProfileID=5", "cbxChunk1State:enabled", "edtChunk1Value=2", "edtChunk1Offset=FFFF0000",
                 "click:AddButton"}
        << SetOf({C("2.5", "INTEGER:1"), C("3.5", "INTEGER:2"), C("4.5", "HEX:ffff0000"), C("5.5", "INTEGER:2"),
                  C("8.5", "INTEGER:2"), C("11.5", "INTEGER:2"), C("14.5", "INTEGER:4")})
        << QStringList{"5"} << QStringList{};
    // Disabled chunk 1 sends only its state 2. The number 1 and the mask "zz" typed for it are
    // neither checked nor sent.
    QTest::newRow("packet-content mask, chunks 2 and 4, numbers typed for disabled chunks stay out")
        << "TPktContentMaskForm"
        << Steps{"edtProfileID=6", "edtChunk1Value=1", "edtChunk1Offset=zz", "cbxChunk2State:enabled",
                 "edtChunk2Value=0", "edtChunk2Offset=000000ff", "cbxChunk4State:enabled", "edtChunk4Value=31",
                 "edtChunk4Offset=FF000000", "click:AddButton"}
        << SetOf({C("2.6", "INTEGER:2"), C("5.6", "INTEGER:1"), C("6.6", "INTEGER:0"), C("7.6", "HEX:000000ff"),
                  C("8.6", "INTEGER:2"), C("11.6", "INTEGER:1"), C("12.6", "INTEGER:31"), C("13.6", "HEX:ff000000"),
                  C("14.6", "INTEGER:4")})
        << QStringList{"6"} << QStringList{};
    // Deleting profile 4 sends column 14 alone with 6.
    QTest::newRow("packet-content mask, delete") << "TPktContentMaskForm" << Steps{"row=4", "click:DeleteButton"}
                                                 << SetOf({C("14.4", "INTEGER:6")}) << QStringList{}
                                                 << QStringList{"4"};

    // Chunk n's mask is column 2n+2, so chunks 1 and 3 go in columns 4 and 8. Deny is 1 in column
    // 16, and port 1 alone is 80000000 in column 17.
    QTest::newRow("packet-content rule, add: chunks 1 and 3, deny")
        << "TPktContentRuleForm"
        << kContentRule + Steps{"+cbxChunk1Offset", "edtChunk1Offset=88CC0000", "+cbxChunk3Offset",
                                "edtChunk3Offset=0800ffff", "PermitComboBox:deny", "click:AddButton"}
        << SetOf({K("4.4.5", "HEX:88cc0000"), K("8.4.5", "HEX:0800ffff"), K("16.4.5", "INTEGER:1"),
                  K("17.4.5", "HEX:80000000"), K("18.4.5", "INTEGER:4")})
        << QStringList{"4", "5"} << QStringList{};
    // Access ID 128 is accepted. Port 2 alone is 40000000, and RX rate 156249, the top of the
    // range the refusals name, goes last in column 20.
    QTest::newRow("packet-content rule, add: access ID 128, priority, rate")
        << "TPktContentRuleForm"
        << Steps{"edtProfile=4", "edtAccess=128", "+cbxPermit", "+cbxRow", "ports=2", "+cbxEnablePriority",
                 "PriorityComboBox:enabled", "+cbxPriority", "PriorityEdit=3", "+cbxRxRate", "RxRateEdit=156249",
                 "click:AddButton"}
        << SetOf({K("11.4.128", "INTEGER:1"), K("12.4.128", "INTEGER:3"), K("16.4.128", "INTEGER:2"),
                  K("17.4.128", "HEX:40000000"), K("18.4.128", "INTEGER:4"), K("20.4.128", "INTEGER:156249")})
        << QStringList{"4", "128"} << QStringList{};
    // Rule 4.1 holds ports 1 to 4, so ticking 5 makes f8000000. The edit sends the ticked chunk 2
    // and the ports, but not the unticked permit or row status.
    QTest::newRow("packet-content rule, edit: the checked fields and the ports as shown")
        << "TPktContentRuleForm"
        << Steps{"row=4.1", "+cbxChunk2Offset", "edtChunk2Offset=00000001", "ports=5", "click:EditButton"}
        << SetOf({K("6.4.1", "HEX:00000001"), K("17.4.1", "HEX:f8000000")}) << QStringList{"4", "1"} << QStringList{};
    // Destroy with its box ticked sends column 18 as 6 alone, the same SET Delete sends below.
    QTest::newRow("packet-content rule, edit to destroy, its box checked")
        << "TPktContentRuleForm" << Steps{"row=4.1", "RowComboBox:destroy", "+cbxRow", "click:EditButton"}
        << SetOf({K("18.4.1", "INTEGER:6")}) << QStringList{} << QStringList{"4", "1"};
    QTest::newRow("packet-content rule, delete") << "TPktContentRuleForm" << Steps{"row=4.1", "click:DeleteButton"}
                                                 << SetOf({K("18.4.1", "INTEGER:6")}) << QStringList{}
                                                 << QStringList{"4", "1"};
}

void TestAclIpv6ContentPages::writes()
{
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, set);
    QFETCH(QStringList, rowAfter);
    QFETCH(QStringList, rowGone);
    OpenPage(f_, form);
    Run(f_, steps);
    QCOMPARE(f_.messages, QStringList{});
    // Each row sends exactly one SET, compared whole, varbind order included.
    QCOMPARE(f_.Sets(), QStringList{set});
    // After the write the status shows a table read, not the Set.
    QVERIFY2(f_.Status().startsWith("Get: Ok!"), qPrintable(f_.Status()));
    if (!rowAfter.isEmpty()) QVERIFY(f_.RowOf(rowAfter) >= 0);
    if (!rowGone.isEmpty()) QCOMPARE(f_.RowOf(rowGone), -1);
    // After every write Add is enabled again and Delete disabled.
    QVERIFY(f_.Find<QPushButton>("AddButton")->isEnabled());
    QVERIFY(!f_.Find<QPushButton>("DeleteButton")->isEnabled());
}

// Each row names the page, what is typed and pressed, the one message and where the focus goes.
void TestAclIpv6ContentPages::refusals_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // "" when no control takes it
    // The page's one message for an IPv6 mask or address of the wrong width or form.
    const QString invalidAddress = "Invalid Ipv6 Address value";
    // Mask 5 with the source state, so only the source mask is checked.
    const Steps source = {"edtMaskID=5", "cbxMaskState:src-ipv6-addr"};
    const Steps add = {"click:AddButton"};

    QTest::newRow("IPv6 mask, no ID") << "TIPv6MaskInfoForm" << add << "IPv6 Mask ID must be set." << "edtMaskID";
    // Mask ID 3 is taken, and the duplicate is reported before the bad mask is looked at.
    QTest::newRow("IPv6 mask, duplicate ID before a bad mask")
        << "TIPv6MaskInfoForm" << Steps{"edtMaskID=3", "cbxMaskState:src-ipv6-addr", "edtSrcMask=bad"} + add
        << "There is already a record with the same IPv6 Mask ID. Please modify it." << "edtMaskID";
    QTest::newRow("IPv6 mask, row status not createAndGo") << "TIPv6MaskInfoForm"
                                                           << Steps{"edtMaskID=5", "cbxStatus:active"} + add
                                                           << "Row Status must be createAndGo." << "cbxStatus";
    // 31 and 33 digits are both refused: only exactly 32 hexadecimal digits pass.
    QTest::newRow("IPv6 mask of 31 digits") << "TIPv6MaskInfoForm" << source + Steps{"edtSrcMask=" + kPrefix64.left(31)} + add
                                            << invalidAddress << "edtSrcMask";
    QTest::newRow("IPv6 mask of 33 digits") << "TIPv6MaskInfoForm" << source + Steps{"edtSrcMask=" + kPrefix64 + "0"} + add
                                            << invalidAddress << "edtSrcMask";
    // IPv6 colon notation is refused as well; the field takes bare digits only.
    QTest::newRow("IPv6 mask with colons") << "TIPv6MaskInfoForm" << source + Steps{"edtSrcMask=ffff:ffff:ffff:ffff::"} + add
                                           << invalidAddress << "edtSrcMask";
    // With both masks bad, the source is reported first. The message is the same for both, so only
    // the focus tells which field was refused.
    QTest::newRow("IPv6 masks: the source first")
        << "TIPv6MaskInfoForm"
        << Steps{"edtMaskID=5", "cbxMaskState:dst-src-ipv6-addr", "edtSrcMask=g" + kPrefix64.mid(1), "edtDstMask=bad"} +
               add
        << invalidAddress << "edtSrcMask";
    QTest::newRow("IPv6 masks: then the destination")
        << "TIPv6MaskInfoForm"
        << Steps{"edtMaskID=5", "cbxMaskState:dst-src-ipv6-addr", "edtSrcMask=" + kPrefix64, "edtDstMask=bad"} + add
        << invalidAddress << "edtDstMask";

    QTest::newRow("IPv6 rule, no rule ID") << "TIpv6RuleForm" << kIpv6Rule + Steps{"edtRuleID="} + add
                                           << "Rule ID must be set." << "edtRuleID";
    QTest::newRow("IPv6 rule, no access ID") << "TIpv6RuleForm" << kIpv6Rule + Steps{"edtRuleAccessID="} + add
                                             << "Rule Access ID must be set." << "edtRuleAccessID";
    // A ticked field left empty is refused, with the focus on its edit.
    QTest::newRow("IPv6 rule, checked class empty") << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleClass"} + add
                                                    << "Some checked field is empty" << "edtRuleClass";
    // Four digits are fewer than the eight the flow label takes, so the Add is refused.
    QTest::newRow("IPv6 rule, flow label of 4 digits")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleFlowlabel", "edtRuleFlowlabel=0001"} + add << "Invalid data!"
        << "edtRuleFlowlabel";
    // The flow label is checked before the ticked but empty destination address, as its message
    // and focus show.
    QTest::newRow("IPv6 rule, flow label checked before an empty destination address")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleDstIpv6addr", "+cbxRuleFlowlabel", "edtRuleFlowlabel=1"} + add
        << "Invalid data!" << "edtRuleFlowlabel";
    QTest::newRow("IPv6 rule, source address of 31 digits")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr=" + kAddress.left(31)} + add
        << invalidAddress << "edtRuleSrcIpv6addr";
    QTest::newRow("IPv6 rule, destination address with colons")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleDstIpv6addr", "edtRuleDstIpv6addr=2001:db8::1"} + add
        << invalidAddress << "edtRuleDstIpv6addr";
    // 156250 is one above the accepted range.
    QTest::newRow("IPv6 rule, RX rate 156250") << "TIpv6RuleForm"
                                               << kIpv6Rule + Steps{"+cbxRxRate", "RxRateEdit=156250"} + add
                                               << "Rx Rate should between 0-156249" << "RxRateEdit";
    // The DSCP value box ticked over an empty edit is refused, with the focus on DSCPEdit.
    QTest::newRow("IPv6 rule, DSCP value checked empty")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"EnableReplaceDSCPComboBox:enabled", "+cbxEnableDSCPValue"} + add
        << "Some check field is empty" << "DSCPEdit";
    // With no port ticked, the message is shown and no control takes the focus.
    QTest::newRow("IPv6 rule, no port") << "TIpv6RuleForm" << kIpv6Rule + Steps{"-ports"} + add
                                        << "You must choose at least 1 port!" << "";
    // Access ID 1 with rule ID 3 names rule 3.1, which already exists.
    QTest::newRow("IPv6 rule, duplicate IDs")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"edtRuleAccessID=1"} + add
        << "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them." << "edtRuleID";
    // An edit with createAndGo chosen is handled as adding the selected 3.1 again. It is refused
    // as a duplicate without moving the focus.
    QTest::newRow("IPv6 rule, edit with createAndGo adds the selected rule again")
        << "TIpv6RuleForm" << Steps{"row=3.1", "+cbxPermit", "RowComboBox:createAndGo", "+cbxRow", "click:EditButton"}
        << "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them." << "";
    // An unticked permit is refused with the focus on the permit combo rather than on its box.
    QTest::newRow("IPv6 rule, permit unchecked") << "TIpv6RuleForm" << kIpv6Rule + Steps{"-cbxPermit"} + add
                                                 << "Permit option must be checked." << "PermitComboBox";

    // Profile 5 with chunk 1 enabled and its number typed. Rows add their own mask to it.
    const Steps chunk1 = {"edtProfileID=5", "cbxChunk1State:enabled", "edtChunk1Value=2"};
    QTest::newRow("packet-content mask, no ID") << "TPktContentMaskForm" << Steps{"cbxChunk1State:enabled"} + add
                                                << "Profile ID must be set." << "edtProfileID";
    // An enabled chunk needs both its number and its mask, each refused with its own message.
    QTest::newRow("packet-content mask, chunk number empty")
        << "TPktContentMaskForm" << Steps{"edtProfileID=5", "cbxChunk1State:enabled", "edtChunk1Offset=FFFF0000"} + add
        << "Please specify Chunk1 Value!" << "edtChunk1Value";
    QTest::newRow("packet-content mask, chunk mask empty")
        << "TPktContentMaskForm" << Steps{"edtProfileID=5", "cbxChunk2State:enabled", "edtChunk2Value=2"} + add
        << "Please specify Chunk2 Offset!" << "edtChunk2Offset";
    // Mended: a mask of fewer than 8 digits would be sent short.
    QTest::newRow("packet-content mask of 4 digits") << "TPktContentMaskForm"
                                                     << chunk1 + Steps{"edtChunk1Offset=FFFF"} + add
                                                     << "Chunk1 Offset error!" << "edtChunk1Offset";
    // Nine digits are refused like four: the chunk mask takes exactly 8 hexadecimal digits.
    QTest::newRow("packet-content mask of 9 digits") << "TPktContentMaskForm"
                                                     << chunk1 + Steps{"edtChunk1Offset=FFFF00000"} + add
                                                     << "Chunk1 Offset error!" << "edtChunk1Offset";
    // A non-hexadecimal last digit is refused even at the right width.
    QTest::newRow("packet-content mask ending in a non-digit")
        << "TPktContentMaskForm" << chunk1 + Steps{"edtChunk1Offset=FFFF000G"} + add << "Chunk1 Offset error!"
        << "edtChunk1Offset";
    // Chunk 1 passes, so the refusal names chunk 3 and its six-digit mask.
    QTest::newRow("packet-content mask, chunk 3 after a good chunk 1")
        << "TPktContentMaskForm"
        << chunk1 + Steps{"edtChunk1Offset=FFFF0000", "cbxChunk3State:enabled", "edtChunk3Value=4",
                          "edtChunk3Offset=FFFFFF"} +
               add
        << "Chunk3 Offset error!" << "edtChunk3Offset";
    // Numbers typed for chunk 1 do not count while its state is disabled, so no chunk is in use.
    QTest::newRow("packet-content mask, every chunk disabled")
        << "TPktContentMaskForm" << Steps{"edtProfileID=5", "edtChunk1Value=2", "edtChunk1Offset=FFFF0000"} + add
        << "Please specify at least one Chunk!" << "";
    // createAndWait is refused just as the IPv6 mask page refuses active.
    QTest::newRow("packet-content mask, row status not createAndGo")
        << "TPktContentMaskForm" << chunk1 + Steps{"edtChunk1Offset=FFFF0000", "cbxStatus:createAndWait"} + add
        << "Row Status must be createAndGo." << "cbxStatus";

    // The packet-content rule page's messages for its profile and access IDs speak of the IP Rule,
    // and each focuses the edit left empty.
    QTest::newRow("packet-content rule, no profile ID") << "TPktContentRuleForm"
                                                        << kContentRule + Steps{"edtProfile="} + add
                                                        << "IP Rule ID must be set." << "edtProfile";
    QTest::newRow("packet-content rule, no access ID") << "TPktContentRuleForm"
                                                       << kContentRule + Steps{"edtAccess="} + add
                                                       << "IP Rule Access ID must be set." << "edtAccess";
    QTest::newRow("packet-content rule, checked chunk empty")
        << "TPktContentRuleForm" << kContentRule + Steps{"+cbxChunk2Offset"} + add << "Some checked field is empty"
        << "edtChunk2Offset";
    // Seven digits and a non-hexadecimal digit both give "Invalid Offset", with the focus on that
    // chunk's edit.
    QTest::newRow("packet-content rule, chunk of 7 digits")
        << "TPktContentRuleForm" << kContentRule + Steps{"+cbxChunk1Offset", "edtChunk1Offset=88CC000"} + add
        << "Invalid Offset" << "edtChunk1Offset";
    QTest::newRow("packet-content rule, chunk not hexadecimal")
        << "TPktContentRuleForm" << kContentRule + Steps{"+cbxChunk4Offset", "edtChunk4Offset=88CC00X0"} + add
        << "Invalid Offset" << "edtChunk4Offset";
    // Text that is not a number gets the same range message as a number out of range.
    QTest::newRow("packet-content rule, RX rate not a number")
        << "TPktContentRuleForm" << kContentRule + Steps{"+cbxRxRate", "RxRateEdit=max"} + add
        << "Rx Rate should between 0-156249" << "RxRateEdit";
    QTest::newRow("packet-content rule, no port") << "TPktContentRuleForm" << kContentRule + Steps{"-ports"} + add
                                                  << "You must choose at least 1 port!" << "";
    // Access ID 1 with profile 4 names the existing rule 4.1, and the focus goes to the profile
    // edit.
    QTest::newRow("packet-content rule, duplicate IDs")
        << "TPktContentRuleForm" << kContentRule + Steps{"edtAccess=1"} + add
        << "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them." << "edtProfile";
    // Unticking the row-status box is refused, with the focus on the row-status combo.
    QTest::newRow("packet-content rule, row status unchecked")
        << "TPktContentRuleForm" << kContentRule + Steps{"-cbxRow"} + add
        << "Row State must be checked and set to createAndGo." << "RowComboBox";
}

void TestAclIpv6ContentPages::refusals()
{
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    OpenPage(f_, form);
    Run(f_, steps);
    // Exactly one message box, and no SET reaches the switch.
    QCOMPARE(f_.messages, QStringList{message});
    QCOMPARE(f_.Sets(), QStringList{});
    // Find with no type looks the name up as a QWidget, which is enough to compare with the focus
    // widget.
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget(), f_.Find(focus));
}

// Mended: the flow label field takes the 8 hexadecimal digits of the object's 4 octets, typed key
// by key, and they are written; a shorter one is refused as the field is left, before anything
// is sent. The same holds for the ranges of the packet-content rule's IDs.
void TestAclIpv6ContentPages::flowLabelOfEightDigits_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("set");  // "" when refused
    // Eight digits typed key by key go out as lower-case HEX in column 4, ahead of permit, ports
    // and row status.
    QTest::newRow("8 digits written")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleFlowlabel", "keys:edtRuleFlowlabel=000FFFFF", "click:AddButton"}
        << SetOf({W("4.3.5", "HEX:000fffff"), W("10.3.5", "INTEGER:2"), W("11.3.5", "HEX:80000000"),
                  W("12.3.5", "INTEGER:4")});
    // The edit takes no more than eight digits, so the ninth key is dropped and 12345678 is sent.
    QTest::newRow("a ninth digit is not taken")
        << "TIpv6RuleForm" << kIpv6Rule + Steps{"+cbxRuleFlowlabel", "keys:edtRuleFlowlabel=123456789", "click:AddButton"}
        << SetOf({W("4.3.5", "HEX:12345678"), W("10.3.5", "INTEGER:2"), W("11.3.5", "HEX:80000000"),
                  W("12.3.5", "INTEGER:4")});
    // An empty set marks a refused row: one message and no SET.
    QTest::newRow("5 digits refused") << "TIpv6RuleForm"
                                      << kIpv6Rule + Steps{"+cbxRuleFlowlabel", "keys:edtRuleFlowlabel=12345",
                                                           "click:AddButton"}
                                      << "";
    // Profile 7 and access ID 129 are typed key by key, and each is refused with one message.
    QTest::newRow("packet-content profile 7") << "TPktContentRuleForm"
                                              << kContentRule + Steps{"keys:edtProfile=7", "click:AddButton"} << "";
    QTest::newRow("packet-content access ID 129") << "TPktContentRuleForm"
                                                  << kContentRule + Steps{"keys:edtAccess=129", "click:AddButton"} << "";
}

void TestAclIpv6ContentPages::flowLabelOfEightDigits()
{
    QFETCH(QString, form);
    QFETCH(Steps, steps);
    QFETCH(QString, set);
    OpenPage(f_, form);
    Run(f_, steps);
    if (set.isEmpty()) {
        // Refused rows check only the number of messages, since their texts differ by field.
        QCOMPARE(f_.messages.size(), 1);
        QCOMPARE(f_.Sets(), QStringList{});
        return;
    }
    QCOMPARE(f_.messages, QStringList{});
    QCOMPARE(f_.Sets(), QStringList{set});
    // Selecting the new rule 3.5 reads it back. The first HEX value in the set is the flow label,
    // so "HEX:000fffff" must show as 000FFFFF.
    f_.ClickRow({"3", "5"});
    QCOMPARE(f_.Find<QLineEdit>("edtRuleFlowlabel")->text(), set.mid(set.indexOf("HEX:") + 4, 8).toUpper());
}

// The packet-content mask page has no duplicate-ID test: the switch refuses an ID in use, by a
// profile of any kind, and the refusal is the status line; the table is read again after a
// refused Delete.
void TestAclIpv6ContentPages::profileIdTakenIsRefusedByTheSwitch()
{
    f_.Open<TPktContentMaskForm>();
    // ID 4 is the packet-content profile and ID 1 the Ethernet profile already on the switch. For
    // each, the page sends one SET and shows no message, and the switch's refusal becomes the
    // status.
    for (const char* id : {"4", "1"}) {
        Run(f_, {QStringLiteral("edtProfileID=") + id, "cbxChunk1State:enabled", "edtChunk1Value=2",
                 "edtChunk1Offset=FFFF0000", "click:AddButton"});
        QCOMPARE(f_.messages, QStringList{});
        QCOMPARE(f_.Sets().size(), 1);
        QVERIFY2(f_.Status().startsWith("Set: (SNMP) Cannot create/set variable, Inconsistent Value!"),
                 qPrintable(f_.Status()));
        // Moves the mark and clears the messages, so the second ID is counted on its own.
        f_.Mark();
    }
    // The refused ID 1 never becomes a row of this page.
    QVERIFY(f_.RowOf({"1"}) < 0);

    // A Delete the switch refuses: the table is read again, the refusal stays the status line.
    f_.Open<TPktContentMaskForm>({"--fault", kAcl + ".2.8.1.14=notWritable"});
    Run(f_, {"row=4", "click:DeleteButton"});
    QCOMPARE(f_.Sets().size(), 1);
    QVERIFY2(f_.Status().startsWith("Set:"), qPrintable(f_.Status()));
    // f_.mark still stands where the first read ended. Any GETNEXT or GETBULK since then is the
    // table read again after the refused Delete.
    QVERIFY(!f_.sim->Received("GETNEXT", f_.mark).isEmpty() || !f_.sim->Received("GETBULK", f_.mark).isEmpty());
    // The refused Delete leaves profile 4 in the list.
    QVERIFY(f_.RowOf({"4"}) >= 0);
}

// The rule shows the chunk numbers of its profile, which it never writes.
void TestAclIpv6ContentPages::ruleShowsItsProfilesChunks()
{
    f_.Open<TPktContentRuleForm>();
    Run(f_, {"row=4.1"});
    QCOMPARE(f_.Find<QLineEdit>("edtProfile")->text(), QStringLiteral("4"));
    QCOMPARE(f_.Find<QLineEdit>("edtAccess")->text(), QStringLiteral("1"));
    // Chunk 1's number 3 and its mask come from profile 4, and the number's edit is disabled on
    // this page.
    QCOMPARE(f_.Find<QLineEdit>("edtChunk1Value")->text(), QStringLiteral("3"));
    QCOMPARE(f_.Find<QLineEdit>("edtChunk1Offset")->text(), QStringLiteral("88CC0000"));
    QVERIFY(!f_.Find<QLineEdit>("edtChunk1Value")->isEnabled());
    // Rule 4.1 covers ports 1 to 4.
    QCOMPARE(f_.TickedPorts(), (QList<int>{1, 2, 3, 4}));
    // Check ticks the boxes, then priority and RX rate are unticked so they stay out of the edit.
    Run(f_, {"click:CheckButton", "-cbxEnablePriority", "-cbxRxRate", "click:EditButton"});
    QCOMPARE(f_.messages, QStringList{});
    // All four chunk masks are sent, chunks 2 to 4 as zero, with deny 1, ports f0000000 and row
    // status 1 as read. No chunk number is among them.
    QCOMPARE(f_.Sets(), QStringList{SetOf({K("4.4.1", "HEX:88cc0000"), K("6.4.1", "HEX:00000000"),
                                           K("8.4.1", "HEX:00000000"), K("10.4.1", "HEX:00000000"),
                                           K("16.4.1", "INTEGER:1"), K("17.4.1", "HEX:f0000000"),
                                           K("18.4.1", "INTEGER:1")})});
}

void TestAclIpv6ContentPages::checkAll()
{
    // IPv6: seven boxes, not the priority or the rate; the DSCP pair only with a rewrite enabled.
    // Clear Checks leaves the priority and the rate as they are.
    f_.Open<TIpv6RuleForm>();
    // Even with the priority combo enabled, Check on the IPv6 page leaves cbxPriority unticked.
    Run(f_, {"PriorityComboBox:enabled", "click:CheckButton"});
    const QStringList seven = {"cbxRuleClass", "cbxRuleFlowlabel", "cbxRuleSrcIpv6addr", "cbxRuleDstIpv6addr",
                               "cbxEnablePriority", "cbxPermit", "cbxRow"};
    for (const QString& box : seven) QVERIFY2(f_.Find<QCheckBox>(box)->isChecked(), qPrintable(box));
    for (const char* box : {"cbxPriority", "cbxRxRate", "cbxEnableReplaceDSCP", "cbxEnableDSCPValue"})
        QVERIFY2(!f_.Find<QCheckBox>(box)->isChecked(), box);
    // Enabling the rewrite and checking again, then ticking RX rate before Uncheck, shows that
    // Uncheck clears the seven boxes and the DSCP pair but not RX rate.
    Run(f_, {"EnableReplaceDSCPComboBox:enabled", "click:CheckButton", "+cbxRxRate", "click:UncheckButton"});
    for (const QString& box : seven + QStringList{"cbxEnableReplaceDSCP", "cbxEnableDSCPValue"})
        QVERIFY2(!f_.Find<QCheckBox>(box)->isChecked(), qPrintable(box));
    QVERIFY(f_.Find<QCheckBox>("cbxRxRate")->isChecked());

    // Packet content: every box, the priority only while a priority may be set.
    f_.Open<TPktContentRuleForm>();
    // With the priority combo as opened, Check ticks the chunk, enable-priority, permit, RX rate
    // and row boxes but not cbxPriority.
    f_.Click("CheckButton");
    for (const char* box : {"cbxChunk1Offset", "cbxChunk4Offset", "cbxEnablePriority", "cbxPermit", "cbxRxRate", "cbxRow"})
        QVERIFY2(f_.Find<QCheckBox>(box)->isChecked(), box);
    QVERIFY(!f_.Find<QCheckBox>("cbxPriority")->isChecked());
    // Enabling priority and the rewrite lets Check also tick cbxPriority and cbxEnableDSCPValue.
    Run(f_, {"PriorityComboBox:enabled", "EnableReplaceDSCPComboBox:enabled", "click:CheckButton"});
    QVERIFY(f_.Find<QCheckBox>("cbxPriority")->isChecked());
    QVERIFY(f_.Find<QCheckBox>("cbxEnableDSCPValue")->isChecked());
    f_.Click("UncheckButton");
    // Unlike the IPv6 page, Uncheck here clears every box whose name starts with cbx, RX rate
    // included.
    for (QCheckBox* box : f_.page->findChildren<QCheckBox*>(QRegularExpression("^cbx")))
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
}

// Eleven unit sheets of 32 boxes; unit 1 shows the 16 ports of the larger model.
void TestAclIpv6ContentPages::ipv6PortPanelHasElevenUnits()
{
    // ksw-sim is started with the --model option, so the port panel follows that model.
    f_.Open<TIpv6RuleForm>({"--model", "KSW-7110"});
    const auto& boxes = f_.page->findChild<TStackingPortUitForm*>()->CheckBoxes();
    // 11 units of 32 boxes make 352 boxes.
    QCOMPARE(boxes.size(), 11 * 32);
    int shown = 0;
    // Counts the boxes not hidden; only unit 1's 16 ports of this model are shown.
    for (const QCheckBox* box : boxes) shown += !box->isHidden();
    QCOMPARE(shown, 16);
}

QTEST_MAIN(TestAclIpv6ContentPages)
#include "test_acl_ipv6_content_pages.moc"
