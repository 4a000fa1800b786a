/*
 * Qt Test cases that run start-up on command-line parameters, per-agent configuration files and a
 * registry file written by StartupFixture, then check the settings, profile and outcome it fills.
 * Before each test, init builds a fresh fixture with the standard registry and resets settings_
 * and profile_. Run hands both to RunStartup, which fills them in place. Snapshot flattens them
 * into "Name=value" texts, and CompareSnapshot checks only the names a table row lists. Each
 * *_data table feeds the slot of the same name, and cleanup resets every catalogue so texts loaded
 * by one test do not reach the next.
 */
#include <QtTest>

#include "app/startup.h"
#include "snmp/errors.h"
#include "startup_fixture.h"

namespace {

// Everything start-up fills, as "Name=value" texts, so a table row names only what it checks.
QMap<QString, QString> Snapshot(const StartupSettings& s, const QxSNMPProfile& p, const StartupOutcome& outcome)
{
    // Booleans become "1" or "0", so an expected row writes "ConfigFileFound=1" rather than true.
    const auto flag = [](bool b) { return QString(b ? "1" : "0"); };
    // Only the names in this map can be checked. A row naming any other field fails in
    // CompareSnapshot with "unknown field".
    return {
        {"Address", p.Device.Address},
        {"Port", QString::number(p.Device.Port)},
        {"Version", QString::number(p.Security.Version)},
        {"ReadCommunity", p.Security.ReadCommunity},
        {"WriteCommunity", p.Security.WriteCommunity},
        {"ContextName", p.Scope.ContextName},
        {"ContextEngineId", p.Scope.ContextEngineId},
        {"SecurityModel", QString::number(p.Security.SecurityModel)},
        {"SecurityLevel", QString::number(p.Security.SecurityLevel)},
        {"SecurityName", p.Security.SecurityName},
        {"AuthProtocol", QString::number(p.Security.AuthProtocol)},
        {"PrivProtocol", QString::number(p.Security.PrivProtocol)},
        {"AuthPassword", p.Security.AuthPassword},
        {"PrivPassword", p.Security.PrivPassword},
        {"AgentAddressText", s.AgentAddressText},
        {"ReadCommunityText", s.ReadCommunityText},
        {"WriteCommunityText", s.WriteCommunityText},
        {"PortText", s.PortText},
        {"VersionText", s.VersionText},
        {"SecurityNameText", s.SecurityNameText},
        {"AuthPasswordText", s.AuthPasswordText},
        {"PrivPasswordText", s.PrivPasswordText},
        {"AuthProtocolText", s.AuthProtocolText},
        {"PrivProtocolText", s.PrivProtocolText},
        {"ContextEngineIdText", s.ContextEngineIdText},
        {"SecurityLevelText", s.SecurityLevelText},
        {"ContextNameText", s.ContextNameText},
        {"SecurityModelText", s.SecurityModelText},
        {"ConfigFileFound", flag(s.ConfigFileFound)},
        {"ContextNameGiven", flag(s.ContextNameGiven)},
        {"SecurityLevelGiven", flag(s.SecurityLevelGiven)},
        {"AuthProtocolGiven", flag(s.AuthProtocolGiven)},
        {"AuthPasswordGiven", flag(s.AuthPasswordGiven)},
        {"PrivProtocolGiven", flag(s.PrivProtocolGiven)},
        {"PrivPasswordGiven", flag(s.PrivPasswordGiven)},
        {"DeviceAddress", s.DeviceAddress},
        {"SnmpV3Menu", flag(outcome.SnmpV3MenuEnabled)},
    };
}

// Fields a row does not list are not compared at all. A failed check returns from this helper
// only, but QtTest has already marked the test failed.
void CompareSnapshot(const QMap<QString, QString>& actual, const QStringList& expected)
{
    for (const QString& item : expected) {
        // The split is at the first '=' only, so any later '=' belongs to the expected value.
        const qsizetype equals = item.indexOf('=');
        const QString name = item.left(equals);
        // Checking the name first makes a misspelt field fail clearly, instead of being compared
        // against the empty text value() returns for a missing key.
        QVERIFY2(actual.contains(name), qPrintable("unknown field " + name));
        const QString value = actual.value(name);
        // For "ReadCommunity=ab/Rcd", the name is "ReadCommunity" and the compared value is
        // "ab/Rcd".
        QVERIFY2(value == item.mid(equals + 1), qPrintable(name + " is \"" + value + "\", expected \"" +
                                                           item.mid(equals + 1) + "\""));
    }
}

// The /I switch that names agent 10.0.0.5. The tests write that agent's configuration file as
// 10.0.0.5.cfg in the fixture's configuration directory.
const QStringList kAgent{"/I10.0.0.5"};

// A complete v3 configuration. The "codes one more than written" row expects SecurityLevel 2 to
// read as 3 and both protocols 1 to read as 2, while Version and SecurityModel 3 stay 3. With no
// ContextName key, the name stays empty and is not given.
const QString kV3File = ConfigKeys({{"Version", "3"},
                                    {"SecurityModel", "3"},
                                    {"SecurityLevel", "2"},
                                    {"SecurityName", "admin"},
                                    {"AuthProtocol", "1"},
                                    {"PrivProtocol", "1"},
                                    {"AuthPassword", "authpass"},
                                    {"PrivPassword", "privpass"},
                                    {"ContextEngineID", "800000"}});

}  // namespace

// Each data-driven slot runs once per row of the _data slot before it. init and cleanup run around
// every row.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parameters_data();
    void parameters();
    void conversionErrors_data();
    void conversionErrors();
    void noParameterInput();
    void configDirectory_data();
    void configDirectory();
    void catalogueBase_data();
    void catalogueBase();
    void helpPathKeyCreated();
    void helpPathKeyUnavailable();
    void bulkMaximum_data();
    void bulkMaximum();
    void requestsInFlight_data();
    void requestsInFlight();

private:
    // Passes the test's own settings_ and profile_, so checks after the call read what start-up
    // left in them.
    StartupOutcome Run(const QStringList& parameters);

    // Held by pointer so that init can build a new fixture for each row and cleanup can destroy
    // it.
    std::unique_ptr<StartupFixture> fixture_;
    StartupSettings settings_;
    QxSNMPProfile profile_;
};

void TestStartup::init()
{
    fixture_ = std::make_unique<StartupFixture>();
    // A failed check in init stops the test function that would follow.
    QVERIFY(fixture_->isValid());
    fixture_->writeStandardRegistry();
    // Settings and profile are reset after the registry is written, so no row sees values left by
    // an earlier one. noParameterInput sets profile_ itself after this point on purpose.
    settings_ = StartupSettings{};
    profile_ = QxSNMPProfile{};
}

void TestStartup::cleanup()
{
    fixture_.reset();
    // The catalogue texts are global. catalogueBase replaces some of them from files, and without
    // this reset later tests would read those texts.
    for (const CatalogueFile& file : CatalogueFiles()) ResetCatalogue(file.catalogue);
}

StartupOutcome TestStartup::Run(const QStringList& parameters)
{
    return RunStartup(parameters, settings_, profile_);
}

void TestStartup::parameters_data()
{
    // The text of 10.0.0.5.cfg as ConfigKeys builds it. An empty text means no file is written at
    // all.
    QTest::addColumn<QString>("configFile");  // keys for 10.0.0.5.cfg; empty for no file
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("expected");

    // Without a file the port stays 161 while PortText and VersionText stay empty, and the v3 menu
    // stays off.
    QTest::newRow("v1 switches, no file")
        << "" << kAgent + QStringList{"/Rpub", "/Wpriv"}
        << QStringList{"Address=10.0.0.5", "AgentAddressText=10.0.0.5", "DeviceAddress=10.0.0.5", "Port=161",
                       "Version=0", "ReadCommunity=pub", "ReadCommunityText=pub", "WriteCommunity=priv",
                       "WriteCommunityText=priv", "ConfigFileFound=0", "VersionText=", "PortText=", "SnmpV3Menu=0"};
    QTest::newRow("v3 from the file, codes one more than written")
        << kV3File << kAgent + QStringList{"/Rpub", "/Wpriv"}
        << QStringList{"ConfigFileFound=1",     "Version=3",           "VersionText=3",
                       "Port=161",              "PortText=161",        "SecurityModel=3",
                       "SecurityModelText=3",   "SecurityLevel=3",     "SecurityLevelText=3",
                       "SecurityLevelGiven=1",  "AuthProtocol=2",      "AuthProtocolText=2",
                       "AuthProtocolGiven=1",   "PrivProtocol=2",      "PrivProtocolText=2",
                       "PrivProtocolGiven=1",   "SecurityName=admin",  "SecurityNameText=admin",
                       "AuthPassword=authpass", "AuthPasswordGiven=1", "PrivPasswordText=privpass",
                       "PrivPasswordGiven=1",   "ContextEngineId=800000", "ContextEngineIdText=800000",
                       "ContextName=",          "ContextNameGiven=0",  "ReadCommunity=pub",
                       "WriteCommunity=priv",   "SnmpV3Menu=1"};
    // Only Version is set here. The row expects level and both protocols to stay at 1, with empty
    // text and "Given" flags of 0.
    QTest::newRow("zeros in the file keep the defaults")
        << ConfigKeys({{"Version", "3"}}) << kAgent + QStringList{"/Rpub"}
        << QStringList{"SecurityLevel=1", "SecurityLevelText=", "SecurityLevelGiven=0", "AuthProtocol=1",
                       "AuthProtocolGiven=0", "PrivProtocol=1", "PrivProtocolGiven=0", "AuthPasswordGiven=0",
                       "SnmpV3Menu=1"};
    QTest::newRow("context name from the file")
        << ConfigKeys({{"Version", "3"}, {"ContextName", "ctx"}}) << kAgent + QStringList{"/Rpub"}
        << QStringList{"ContextName=ctx", "ContextNameText=ctx", "ContextNameGiven=1"};
    QTest::newRow("blanks around file values")
        << ConfigKeys({{"AgentPort", "   1161  "}}) << kAgent + QStringList{"/Rpub"}
        << QStringList{"Port=1161", "PortText=1161"};
    // The file is applied again before each parameter that follows the address. A switch survives
    // only if no parameter comes after it, so /t1161 placed last keeps port 1161.
    QTest::newRow("/v3 /t1161: the port switch is last and lasts")
        << ConfigKeys({{"Version", "3"}}) << kAgent + QStringList{"/v3", "/t1161"}
        << QStringList{"Port=1161", "PortText=1161", "Version=3"};
    // Here /v3 follows /t1161, so the file is read again before it and brings back port 161.
    QTest::newRow("/t1161 /v3: the file resets the port")
        << ConfigKeys({{"Version", "3"}}) << kAgent + QStringList{"/t1161", "/v3"}
        << QStringList{"Port=161", "PortText=161", "Version=3"};
    // /nuser is undone by the file before /Rpub, so the name stays admin.
    QTest::newRow("a switch is undone by the file before the next parameter")
        << kV3File << kAgent + QStringList{"/nuser", "/Rpub"}
        << QStringList{"SecurityName=admin", "SecurityNameText=admin", "ReadCommunity=pub"};
    // With version 0 the /t and /n switches are skipped entirely. Even /tabc raises no conversion
    // error.
    QTest::newRow("port switch ignored for v1")
        << "" << kAgent + QStringList{"/v0", "/t1161", "/nuser", "/tabc"}
        << QStringList{"Port=161", "PortText=", "SecurityName=", "VersionText=0", "SnmpV3Menu=0"};
    QTest::newRow("port switch ignored for v2c from the file")
        << ConfigKeys({{"Version", "1"}}) << kAgent + QStringList{"/t1161"}
        << QStringList{"Port=161", "PortText=161", "Version=1", "SnmpV3Menu=0"};
    // With no file to reapply, every switch keeps its value, including the ones that come before
    // others.
    QTest::newRow("v3 switches without a file")
        << "" << kAgent + QStringList{"/v3", "/t1161", "/cctx", "/d8000", "/m3", "/l3", "/nuser", "/Aap", "/Ppp",
                                      "/a3", "/p2"}
        << QStringList{"Port=1161",           "PortText=1161",        "ContextName=ctx",     "ContextNameText=ctx",
                       "ContextNameGiven=1",  "ContextEngineId=8000", "ContextEngineIdText=8000",
                       "SecurityModel=3",     "SecurityModelText=3",  "SecurityLevel=3",     "SecurityLevelText=3",
                       "SecurityLevelGiven=1", "SecurityName=user",   "SecurityNameText=user",
                       "AuthPassword=ap",     "AuthPasswordText=ap",  "AuthPasswordGiven=1", "PrivPassword=pp",
                       "PrivPasswordText=pp", "PrivPasswordGiven=1",  "AuthProtocol=3",      "AuthProtocolText=3",
                       "AuthProtocolGiven=1", "PrivProtocol=2",       "PrivProtocolText=2",  "PrivProtocolGiven=1",
                       "ConfigFileFound=0",   "SnmpV3Menu=1"};
    // /l0 stores level 0 yet counts as not given, and the empty /c, /A and /P are likewise not
    // given.
    QTest::newRow("empty and zero v3 switches are not given")
        << "" << kAgent + QStringList{"/v3", "/l0", "/c", "/A", "/P"}
        << QStringList{"SecurityLevel=0", "SecurityLevelText=", "SecurityLevelGiven=0", "ContextNameGiven=0",
                       "AuthPasswordGiven=0", "PrivPasswordGiven=0"};
    // After /a0 then /a2, the protocol is 2 and counts as given, but its text stays "0".
    QTest::newRow("/a after /a0 keeps the text 0")
        << "" << kAgent + QStringList{"/v3", "/a0", "/a2"}
        << QStringList{"AuthProtocol=2", "AuthProtocolText=0", "AuthProtocolGiven=1"};
    // /I is found anywhere inside a parameter and takes precedence over the /R at its start. The
    // read community keeps the value it has without /R, and its text stays empty.
    QTest::newRow("/I anywhere in the parameter wins")
        << "" << QStringList{"/Rpublic/I10.0.0.9"}
        << QStringList{"AgentAddressText=10.0.0.9", "Address=10.0.0.9", "ReadCommunity=mirepo", "ReadCommunityText="};
    // Nothing follows the address, so the file is never read and version 0 stands.
    QTest::newRow("/I after the others: no file for them")
        << kV3File << QStringList{"/Rpub", "/I10.0.0.5"}
        << QStringList{"ConfigFileFound=0", "Version=0", "ReadCommunity=pub", "Address=10.0.0.5", "SnmpV3Menu=0"};
    // A switch's value is everything after its two letters, including any later slashes.
    QTest::newRow("the value runs to the end of the parameter")
        << "" << kAgent + QStringList{"/Rab/Rcd"} << QStringList{"ReadCommunity=ab/Rcd"};
    // /R is matched first, so "/Wx/Ry" sets only the read community to "y". The write community
    // keeps its value without /W.
    QTest::newRow("/R is tested before /W")
        << "" << kAgent + QStringList{"/Wx/Ry"} << QStringList{"ReadCommunity=y", "WriteCommunity=wrilato"};
    QTest::newRow("/v1 last overrides the file's v3")
        << kV3File << kAgent + QStringList{"/v1"} << QStringList{"Version=1", "VersionText=1", "SnmpV3Menu=0"};
    // The file is reapplied before /Rpub, so its v3 replaces the /v1 and the menu is enabled.
    QTest::newRow("the file's version returns with the next parameter")
        << kV3File << kAgent + QStringList{"/v1", "/Rpub"} << QStringList{"Version=3", "VersionText=3", "SnmpV3Menu=1"};
    // Lowercase /r and /i and uppercase /V are not recognised, so every value stays unchanged.
    QTest::newRow("switches are case-sensitive")
        << "" << kAgent + QStringList{"/rpub", "/V3", "/i10.0.0.9"}
        << QStringList{"ReadCommunity=mirepo", "Version=0", "Address=10.0.0.5"};
    // A leading plus is accepted for the number, while PortText keeps "+1161" exactly as typed.
    QTest::newRow("signed numbers")
        << "" << kAgent + QStringList{"/v+3", "/t+1161"} << QStringList{"Version=3", "Port=1161", "PortText=+1161"};
}

void TestStartup::parameters()
{
    QFETCH(QString, configFile);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, expected);
    // Only the agent's own file is written. Rows without one leave the configuration directory
    // empty.
    if (!configFile.isEmpty()) fixture_->writeConfigFile("10.0.0.5", configFile);
    const StartupOutcome outcome = Run(parameters);
    // Every row has at least one parameter, so start-up must not report that none was given.
    QVERIFY(!outcome.NoParameterInput);
    CompareSnapshot(Snapshot(settings_, profile_, outcome), expected);
}

void TestStartup::conversionErrors_data()
{
    QTest::addColumn<QString>("configFile");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("message");  // %1 stands for the configuration file

    // %1 is the file, %2 the rejected text, %3 the key. arg("%1", "abc", "AgentPort") replaces all
    // three in one pass and puts "%1" back for the path, giving "'abc' is not a valid integer
    // value for \"AgentPort\" in %1".
    const QString invalid = "'%2' is not a valid integer value for \"%3\" in %1";
    QTest::newRow("file: port not a number") << ConfigKeys({{"AgentPort", "abc"}}) << kAgent + QStringList{"/Rp"}
                                             << invalid.arg("%1", "abc", "AgentPort");
    // A nullptr value stands for a missing key. It is rejected with an empty text, just like an
    // empty value.
    QTest::newRow("file: numeric key missing") << ConfigKeys({{"SecurityModel", nullptr}})
                                               << kAgent + QStringList{"/Rp"} << invalid.arg("%1", "", "SecurityModel");
    QTest::newRow("file: level empty") << ConfigKeys({{"SecurityLevel", ""}}) << kAgent + QStringList{"/Rp"}
                                       << invalid.arg("%1", "", "SecurityLevel");
    QTest::newRow("file: no fractions") << ConfigKeys({{"Version", "3.0"}}) << kAgent + QStringList{"/Rp"}
                                        << invalid.arg("%1", "3.0", "Version");
    QTest::newRow("file: hex") << ConfigKeys({{"AuthProtocol", "0x1"}}) << kAgent + QStringList{"/Rp"}
                               << invalid.arg("%1", "0x1", "AuthProtocol");
    // 259 fits the integer but not the field: profile_.Security.Version is a quint8, as
    // noParameterInput compares it, so the range shown is 0 to 255.
    QTest::newRow("file: version too big for its field")
        << ConfigKeys({{"Version", "259"}}) << kAgent + QStringList{"/Rp"}
        << "'259' is out of range (0 to 255) for \"Version\" in %1";
    QTest::newRow("switch: version") << "" << kAgent + QStringList{"/vx"}
                                     << "'x' is not a valid integer value in the parameter \"/vx\"";
    QTest::newRow("switch: blank before the number")
        << "" << kAgent + QStringList{"/v3", "/t 1161"}
        << "' 1161' is not a valid integer value in the parameter \"/t 1161\"";
    QTest::newRow("switch: port too big") << "" << kAgent + QStringList{"/v3", "/t70000"}
                                          << "'70000' is out of range (0 to 65535) in the parameter \"/t70000\"";
    // A number beyond 32 bits is reported as not an integer rather than as out of range.
    QTest::newRow("switch: beyond 32 bits")
        << "" << kAgent + QStringList{"/v3", "/m99999999999"}
        << "'99999999999' is not a valid integer value in the parameter \"/m99999999999\"";
    QTest::newRow("switch: plus before a minus")
        << "" << kAgent + QStringList{"/v3", "/t+-5"} << "'+-5' is not a valid integer value in the parameter \"/t+-5\"";
    // Digits from other scripts are not accepted, even though Unicode counts them as digits.
    QTest::newRow("switch: digits of another script")
        << "" << kAgent + QStringList{"/v3", QString::fromUtf8("/t\u0661\u0666\u0661")}
        << QString::fromUtf8("'\u0661\u0666\u0661' is not a valid integer value in the parameter \"/t\u0661\u0666\u0661\"");
    QTest::newRow("switch: empty level") << "" << kAgent + QStringList{"/v3", "/l"}
                                         << "'' is not a valid integer value in the parameter \"/l\"";
}

void TestStartup::conversionErrors()
{
    QFETCH(QString, configFile);
    QFETCH(QStringList, parameters);
    QFETCH(QString, message);
    if (!configFile.isEmpty()) fixture_->writeConfigFile("10.0.0.5", configFile);
    try {
        Run(parameters);
        // Reached only when Run returns without throwing. Every row here expects an AppException.
        QFAIL("no conversion error");
    } catch (const AppException& error) {
        // The path replaces %1, for example the configuration directory followed by
        // "10.0.0.5.cfg".
        QCOMPARE(error.message(), message.arg(fixture_->configDirectory() + "10.0.0.5.cfg"));
    }
}

void TestStartup::noParameterInput()
{
    // Version 3 left over from an earlier session must come back as 0.
    profile_.Security.Version = 3;  // left by an earlier session; start-up begins with v1
    // A file exists but names no agent. With no parameters none is read, so the v3 it holds has no
    // effect.
    fixture_->writeConfigFile("", ConfigKeys({{"Version", "3"}}));
    const StartupOutcome outcome = Run({});
    QVERIFY(outcome.NoParameterInput);
    QVERIFY(!outcome.SnmpV3MenuEnabled);
    QCOMPARE(profile_.Security.Version, quint8(0));
    QVERIFY(!settings_.ConfigFileFound);
    // The menu changes are still reported when no parameters are given.
    QCOMPARE(outcome.MenuChanges.size(), size_t(4));
    QCOMPARE(QString(kNoParameterInput), QString("No parameter input"));
}

void TestStartup::configDirectory_data()
{
    // Registry text in sections with Path values. ExePath's Path is the program directory.
    QTest::addColumn<QString>("registry");  // %1 stands for the temporary directory
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("found");
    // The configuration directory is the program directory followed by "../Conf/MBF/".
    QTest::newRow("platform program directory") << "[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\nPath=%1/bin/\n"
                                                << "%1/bin/../Conf/MBF/" << true;
    QTest::newRow("MIB-file key replaces it, used as it stands")
        << "[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\nPath=%1/bin/\n"
           "[\\SOFTWARE\\Quorix\\Vantrix5.1\\MibFile]\nPath=%1/mbf/\n"
        << "%1/mbf/" << true;
    // A MibFile key without a Path gives an empty directory, in which no file is found.
    QTest::newRow("MIB-file key without its value") << "[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\nPath=%1/bin/\n"
                                                       "[\\SOFTWARE\\Quorix\\Vantrix5.1\\MibFile]\n"
                                                    << "" << false;
    // With no registry text, the relative default is used, and the test finds no file there.
    QTest::newRow("no platform") << "" << "../Conf/MBF/" << false;
}

void TestStartup::configDirectory()
{
    QFETCH(QString, registry);
    QFETCH(QString, directory);
    QFETCH(bool, found);
    const QString root = fixture_->root();
    // The registry text replaces the standard one written by init.
    fixture_->writeRegistry(QString(registry).replace("%1", root));
    fixture_->writeConfigFile("10.0.0.5", ConfigKeys({{"Version", "3"}}));
    QDir(root).mkpath("mbf");
    // The same file sits in both Conf/MBF and mbf, so whether it is found depends only on which
    // directory start-up picks.
    QFile::copy(root + "/Conf/MBF/10.0.0.5.cfg", root + "/mbf/10.0.0.5.cfg");

    const StartupOutcome outcome = Run(kAgent + QStringList{"/Rpub"});
    QCOMPARE(settings_.ConfigDirectory, QString(directory).replace("%1", root));
    QCOMPARE(settings_.ConfigFileFound, found);
    // The file sets v3, so the menu is enabled exactly when the file was found.
    QCOMPARE(outcome.SnmpV3MenuEnabled, found);
}

void TestStartup::catalogueBase_data()
{
    QTest::addColumn<QString>("helpPath");  // %1 stands for the temporary directory
    QTest::addColumn<QString>("catalogueBase");
    QTest::newRow("installed file") << "%1/install/KSW-7116.EXE" << "%1/install/";
    // A help path of 12 characters or fewer gives no catalogue base. The 12-character
    // "KSW-7116.EXE" is the longest such value.
    QTest::newRow("exactly 12 characters") << "KSW-7116.EXE" << "";
    QTest::newRow("shorter") << "a.exe" << "";
    QTest::newRow("no value") << "" << "";
}

void TestStartup::catalogueBase()
{
    QFETCH(QString, helpPath);
    QFETCH(QString, catalogueBase);
    const QString root = fixture_->root();
    // The catalogue base comes from this module key's numbered value.
    fixture_->writeRegistry("[\\SOFTWARE\\Quorix\\Modules\\HelpPath]\n1.3.6.1.4.1.58126.10.101.2=" +
                            QString(helpPath).replace("%1", root) + "\n");
    QDir(root).mkpath("install/errmsg");
    StartupFixture::WriteFile(root + "/install/errmsg/common.err", "Installed ok\n");
    // snmp.msg supplies the status templates. Its second line replaces template 1 only when the
    // base is set.
    StartupFixture::WriteFile(root + "/install/errmsg/snmp.msg", "Read: [ERROR]\nWritten: [ERROR]\n");

    // The address alone is enough here, since this test does not depend on reading the
    // configuration file.
    const StartupOutcome outcome = Run(kAgent);
    QCOMPARE(settings_.CatalogueBase, QString(catalogueBase).replace("%1", root));
    QCOMPARE(outcome.MenuChanges.size(), size_t(4));
    const bool installed = !catalogueBase.isEmpty();
    QCOMPARE(CatalogueText(Catalogue::Common, 0), QString(installed ? "Installed ok" : " Ok!"));
    QCOMPARE(CatalogueText(Catalogue::StatusTemplates, 1),
             QString(installed ? "Written: [ERROR]" : "Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."));
    // The base has no file for SnmpStatus, so its built-in text remains either way.
    QCOMPARE(CatalogueText(Catalogue::SnmpStatus, 0), QString("(SNMP) Response PDU Too Big!"));  // no file
}

void TestStartup::bulkMaximum_data()
{
    QTest::addColumn<QString>("registry");  // the module key's value; empty: not there
    QTest::addColumn<QString>("file");      // the configuration file's key; empty: not there
    // -1 marks rows in which start-up throws, and message then holds the expected text.
    QTest::addColumn<int>("maximum");       // -1: start-up refuses
    QTest::addColumn<QString>("message");   // %1 stands for the configuration file
    QTest::newRow("default") << "" << "" << QxSNMPProfile::kDefaultBulkMaxRepetitions << "";
    QTest::newRow("registry") << "20" << "" << 20 << "";
    // The file's value replaces the registry's, and 0 is within the file's range of 0 to 1000.
    QTest::newRow("file over registry") << "20" << "0" << 0 << "";
    QTest::newRow("file off") << "" << "0" << 0 << "";
    QTest::newRow("file beyond range") << "" << "1001" << -1
                                       << "'1001' is out of range (0 to 1000) for \"BulkMaxRepetitions\" in %1";
    // A registry error names the registry key instead of the configuration file.
    QTest::newRow("registry not a number") << "ten" << "" << -1
                                           << "'ten' is not a valid integer value for \"BulkMaxRepetitions\" in the "
                                              "registry key \\SOFTWARE\\Quorix\\Modules\\HelpPath";
}

// The most rows a GETBULK asks for: the registry's default, overridden per agent by the device
// configuration file; what is not a number in range stops start-up with a message naming it.
void TestStartup::bulkMaximum()
{
    QFETCH(QString, registry);
    QFETCH(QString, file);
    QFETCH(int, maximum);
    QFETCH(QString, message);
    // The rewritten registry repeats ExePath so that the configuration directory still holds the
    // file written below. An empty column keeps the standard registry from init.
    if (!registry.isEmpty())
        fixture_->writeRegistry("[\\SOFTWARE\\Quorix\\Modules\\HelpPath]\nBulkMaxRepetitions=" + registry +
                                "\n[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\nPath=" + fixture_->root() + "/bin/\n");
    // The file is always written, so every row reads it. Only the key under test is added or left
    // out.
    QString keys = ConfigKeys({});
    if (!file.isEmpty()) keys += "BulkMaxRepetitions=" + file + "\n";
    fixture_->writeConfigFile("10.0.0.5", keys);
    try {
        Run(kAgent + QStringList{"/Rp"});  // the file is read for the parameters after the address
        // Reached only if Run returned. A -1 row therefore fails here, because start-up should
        // have refused.
        QCOMPARE(profile_.BulkMaxRepetitions, maximum);
    } catch (const AppException& error) {
        // The catch asserts that only rows expecting a refusal may throw.
        QCOMPARE(maximum, -1);
        QCOMPARE(error.message(), QString(message).arg(fixture_->configDirectory() + "10.0.0.5.cfg"));
    }
}

void TestStartup::requestsInFlight_data()
{
    QTest::addColumn<QString>("file");  // the configuration file's key; empty: not there
    QTest::addColumn<int>("inFlight");  // -1: start-up refuses
    QTest::addColumn<QString>("message");
    QTest::newRow("default") << "" << QxSNMPProfile::kDefaultRequestsInFlight << "";
    QTest::newRow("one at a time") << "1" << 1 << "";
    QTest::newRow("most") << "16" << 16 << "";
    // Unlike the bulk maximum, 0 is refused: the range is 1 to 16.
    QTest::newRow("none") << "0" << -1 << "'0' is out of range (1 to 16) for \"RequestsInFlight\" in %1";
    QTest::newRow("beyond range") << "17" << -1 << "'17' is out of range (1 to 16) for \"RequestsInFlight\" in %1";
}

// GETBULKs a table walk keeps in flight to the agent: the device configuration file's key.
void TestStartup::requestsInFlight()
{
    QFETCH(QString, file);
    QFETCH(int, inFlight);
    QFETCH(QString, message);
    QString keys = ConfigKeys({});
    if (!file.isEmpty()) keys += "RequestsInFlight=" + file + "\n";
    fixture_->writeConfigFile("10.0.0.5", keys);
    try {
        Run(kAgent + QStringList{"/Rp"});
        QCOMPARE(profile_.RequestsInFlight, inFlight);
    } catch (const AppException& error) {
        QCOMPARE(inFlight, -1);
        QCOMPARE(error.message(), QString(message).arg(fixture_->configDirectory() + "10.0.0.5.cfg"));
    }
}

void TestStartup::helpPathKeyCreated()
{
    // A registry with platform keys only and no HelpPath key.
    fixture_->writeRegistry("; platform keys only\n[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\nPath=/x/\n");
    const StartupOutcome outcome = Run(kAgent);
    QCOMPARE(settings_.CatalogueBase, QString());

    QStringList changes;
    for (const MenuVisibility& item : outcome.MenuChanges)
        changes << QString("%1=%2").arg(item.caption).arg(item.visible ? "shown" : "hidden");
    // Captions and visibility arrive in this fixed order, even though the help-path key was
    // absent.
    QCOMPARE(changes, (QStringList{"File System=hidden", "Multiple Image Management=shown",
                                   "Multiple Config Management=shown", "Agent Supported Config Files=hidden"}));

    QFile file(fixture_->registryFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Start-up keeps the existing text and appends an empty HelpPath section after a blank line.
    QCOMPARE(file.readAll(), QByteArray("; platform keys only\n[\\SOFTWARE\\Quorix\\Vantrix5.1\\ExePath]\n"
                                        "Path=/x/\n\n[\\SOFTWARE\\Quorix\\Modules\\HelpPath]\n"));
}

void TestStartup::helpPathKeyUnavailable()
{
    // The registry's directory is a plain file: the key can be neither read nor created.
    StartupFixture::WriteFile(fixture_->root() + "/blocker", "");
    // KSW_REGISTRY moves the registry file used by the start-up run below.
    qputenv("KSW_REGISTRY", (fixture_->root() + "/blocker/registry.ini").toUtf8());
    const StartupOutcome outcome = Run(kAgent);
    // Without a readable registry, no menu changes are reported, the catalogue base stays empty
    // and the configuration directory falls back to its relative default.
    QVERIFY(outcome.MenuChanges.empty());
    QCOMPARE(settings_.CatalogueBase, QString());
    QCOMPARE(settings_.ConfigDirectory, QString("../Conf/MBF/"));
}

// Runs the tests without a GUI application object. The moc include is needed because TestStartup
// is declared with Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
