// The generated KSW7100-MIB: smilint finds no error in it, net-snmp names every enterprise
// object of the catalogue (and finds each by its name), and a walk of ksw-sim prints names.
// The SMI base modules come from packaging/mibs, searched after any installed ones.

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include "catalogue/menu_catalogue.h"
#include "catalogue/page_tables.h"
#include "sim_process.h"
#include "snmp_tools.h"

using namespace ksw::catalogue;

namespace {

constexpr char kEnterprise[] = "1.3.6.1.4.1.58126.";

QString MibFile() { return qEnvironmentVariable("KSW_MIB_FILE"); }

// -M: the generated module's folder, then the stand-in base modules.
QStringList MibArgs()
{
    return {"-M", QFileInfo(MibFile()).absolutePath() + ":" + qEnvironmentVariable("KSW_MIB_BASE_DIR"), "-m",
            "KSW7100-MIB"};
}

void AddTable(QSet<QString>& oids, std::span<const QxSNMPVarDesc> table)
{
    for (const QxSNMPVarDesc& d : table)
        if (d.Oid && QByteArray(d.Oid).startsWith(kEnterprise)) oids.insert(QString::fromLatin1(d.Oid));
}

// Every enterprise OID of every page's descriptor table, generic or hand-built.
QStringList CatalogueOids()
{
    QSet<QString> oids;
    for (auto menu : {MainMenu(), PortPopupMenu()})
        for (const MenuItem& item : menu)
            if (item.opens == Opens::Generic) AddTable(oids, item.page.table);
    for (const PageTable& table : HandBuiltPageTables()) AddTable(oids, table.layout.table);
    QStringList sorted(oids.begin(), oids.end());
    sorted.sort();
    return sorted;
}

}  // namespace

class TestMibModule : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smilintFindsNoError();
    void everyCatalogueObjectHasAName();
    void walkOfKswSimPrintsNames();
};

void TestMibModule::initTestCase()
{
    QVERIFY2(QFileInfo::exists(MibFile()), qPrintable("no MIB module at " + MibFile()));
    for (const char* tool : {"smilint", "snmptranslate", "snmpwalk"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString("%1 is missing: run scripts/setup-debian.sh").arg(tool)));
}

void TestMibModule::smilintFindsNoError()
{
    QProcess smilint;
    const QString base = qEnvironmentVariable("KSW_MIB_BASE_DIR");
    smilint.start("smilint", {"-l", "3", "-p", base + "/SNMPv2-SMI", "-p", base + "/SNMPv2-TC", MibFile()});
    QVERIFY(smilint.waitForFinished(60000));
    const QString report = QString::fromUtf8(smilint.readAllStandardOutput() + smilint.readAllStandardError());
    QVERIFY2(report.trimmed().isEmpty(), qPrintable(report.left(4000)));
    QCOMPARE(smilint.exitCode(), 0);
}

void TestMibModule::everyCatalogueObjectHasAName()
{
    const QStringList oids = CatalogueOids();
    QVERIFY(oids.size() > 500);

    // Numbers to names: "KSW7100-MIB::name" and nothing numeric after the name.
    QStringList absolute;
    for (const QString& oid : oids) absolute << "." + oid;
    const ToolRun names = runSnmpTool("snmptranslate", MibArgs() + absolute);
    QVERIFY2(names.finished && names.exitCode == 0, qPrintable(names.err.left(2000)));
    const QStringList lines = names.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), oids.size());
    static const QRegularExpression named(R"(^KSW7100-MIB::[a-z][A-Za-z0-9]*$)");
    QStringList unnamed;
    for (qsizetype i = 0; i < oids.size(); ++i)
        if (!named.match(lines[i]).hasMatch()) unnamed << oids[i] + " -> " + lines[i];
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n').left(4000)));

    // And back: each name alone (-IR, as a user types it) gives its OID.
    QStringList bare;
    for (const QString& line : lines) bare << line.section("::", 1);
    const ToolRun back = runSnmpTool("snmptranslate", MibArgs() + QStringList{"-IR", "-On"} + bare);
    QVERIFY2(back.finished && back.exitCode == 0, qPrintable(back.err.left(2000)));
    QCOMPARE(back.out.split('\n', Qt::SkipEmptyParts), absolute);
}

void TestMibModule::walkOfKswSimPrintsNames()
{
    SimProcess sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const ToolRun walk =
        runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) + QStringList{"-t", "5", "1.3.6.1.4.1.58126"});
    QVERIFY2(walk.ok(), qPrintable(walk.err.left(2000)));
    QStringList instances;
    for (const QString& oid : snmpValues(walk.out).keys()) instances << "." + oid;
    QVERIFY(instances.size() > 500);

    // Each instance as an object of the module followed by its index, never a node, a table or
    // an entry followed by numbers.
    const ToolRun names = runSnmpTool("snmptranslate", MibArgs() + instances);
    QVERIFY2(names.finished && names.exitCode == 0, qPrintable(names.err.left(2000)));
    const QStringList lines = names.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), instances.size());
    static const QRegularExpression instance(R"(^KSW7100-MIB::(ksw[A-Za-z0-9]*)\..+$)");
    QStringList unnamed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = instance.match(lines[i]);
        const QString name = match.captured(1);
        if (!match.hasMatch() || name == "kswMIB" || name.startsWith("kswNode") || name.endsWith("Entry") ||
            name.endsWith("Table"))
            unnamed << instances[i] + " -> " + lines[i];
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n').left(4000)));
}

QTEST_GUILESS_MAIN(TestMibModule)
#include "test_mib_module.moc"
