// The UI exerciser over every registered page and a sample of the generic pages: per page and
// seed, a fresh ksw-sim with a delay and a fault drawn from the seed, and a few hundred
// person-like actions (page_exerciser.h says which, and what counts as a finding). Every run
// prints its page and seed; README.md in this folder tells how to replay one and how to run
// longer. Meant for the sanitizer build, where a use after free is a finding too.
//
// Each page runs in a process of its own (this program again, with KSW_EXERCISER_PAGE set), so
// that a crash or a sanitizer report names its page and seed and the other pages still run.
//
// Settings (environment):
//   KSW_EXERCISER_PAGE       only this page, in this process: a form class, or "generic:" and a
//                            catalogue entry
//   KSW_EXERCISER_SEED       only this seed (as printed)
//   KSW_EXERCISER_SEEDS      seeds per page (default 2)
//   KSW_EXERCISER_BASE_SEED  where the seeds start (default 1); a long run picks new ones
//   KSW_EXERCISER_ACTIONS    actions per run (default 100)
//   KSW_EXERCISER_JOBS       page processes at a time (default 3)
//   KSW_EXERCISER_VERBOSE=1  every action to stderr

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/menu_catalogue.h"
#include "features/registered_pages.h"
#include "page_exerciser.h"
#include "pages/config_form.h"
#include "pages/generic_page.h"
#include "platform/file_dialog.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace {

constexpr int kDefaultSeeds = 2;
constexpr int kDefaultActions = 100;
constexpr int kGenericStride = 20;  // every so many generic entries is exercised
constexpr const char* kGenericPrefix = "generic:";
constexpr int kPageProcessBoundMs = 900000;
constexpr int kDefaultJobs = 3;  // page processes at a time: they mostly wait for the agent

int Setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The same for every run of the program (qHash is seeded per process).
quint32 NameHash(const QString& name)
{
    quint32 hash = 2166136261u;
    for (const QChar c : name) hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

// The agent's misbehaviour for a run: always late, and one fault or none.
QStringList SimOptions(quint32 seed)
{
    QStringList options{"--seed", QString::number(seed % 1000000 + 1), "--delay", QString::number(2 + seed % 15)};
    switch ((seed / 31) % 5) {
    case 1: options << "--drop" << "5"; break;
    case 2: options << "--fault" << "1.3.6.1.4.1.58126=notWritable"; break;
    case 3: options << "--fault" << "1.3.6.1.4.1.58126=genErr"; break;
    case 4: options << "--bulk" << "refuse"; break;
    default: break;
    }
    return options;
}

QStringList PageNames()
{
    QStringList names;
    for (const RegisteredPage& page : RegisteredPages()) names << QString::fromLatin1(page.formClass.data(), qsizetype(page.formClass.size()));
    int generic = 0;
    for (const ksw::catalogue::MenuItem& item : ksw::catalogue::MainMenu())
        if (item.opens == ksw::catalogue::Opens::Generic && generic++ % kGenericStride == 0)
            names << QString::fromLatin1(kGenericPrefix) + QString::fromUtf8(item.id);
    return names;
}

ExercisedPage PageOf(const QString& name)
{
    ExercisedPage page{name, {}};
    if (name.startsWith(QLatin1String(kGenericPrefix))) {
        const ksw::catalogue::MenuItem* item = ksw::catalogue::FindMenuItem(name.mid(int(strlen(kGenericPrefix))).toStdString());
        if (!item) return page;
        page.open = [item](QWidget* owner) -> std::unique_ptr<QDialog> {
            return CreateGenericPage(*item, QStringLiteral("127.0.0.1"), owner, QStringLiteral("1.1"));
        };
        return page;
    }
    const PageFactory create = FindRegisteredPage(name.toStdString());
    if (!create) return page;
    page.open = [create, name](QWidget* owner) {
        PageHost host;
        host.owner = owner;
        host.agentAddress = QStringLiteral("127.0.0.1");
        host.stpVersionShown = [] { return QStringLiteral("rstp"); };
        std::unique_ptr<QDialog> dialog = create(host);
        dialog->setWindowTitle(name + QStringLiteral(": 127.0.0.1"));
        return dialog;
    };
    return page;
}

}  // namespace

class TestExerciser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exercise_data();
    void exercise();

private:
    struct PageRun {
        bool passed = false;
        bool ended = false;
        bool crashed = false;
        QString output;
    };
    // Every page's process, a few at a time; each row then reports its page's.
    void RunPageProcesses();
    void ReportPageProcess(const QString& page);
    void Exercise(const QString& page, quint32 seed);

    QHash<QString, PageRun> runs_;

private:
    QTemporaryDir sessionDir_;
};

void TestExerciser::initTestCase()
{
    CreateSession(sessionDir_.path());
    // Random clicks press Save and Export buttons: what they write goes to the test's own folder,
    // never to the working directory a real file dialog would open in.
    SetSaveFileHook([this](const SaveFileRequest& request) {
        return QDir(sessionDir_.path()).filePath(QFileInfo(request.suggestedPath).fileName());
    });
    if (qEnvironmentVariableIsEmpty("KSW_EXERCISER_PAGE")) RunPageProcesses();
}

void TestExerciser::exercise_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<quint32>("seed");  // 0: every seed of the page, in a process of its own
    const QString onlyPage = qEnvironmentVariable("KSW_EXERCISER_PAGE");
    if (onlyPage.isEmpty()) {
        for (const QString& name : PageNames()) QTest::newRow(qPrintable(name)) << name << 0u;
        return;
    }
    bool seedGiven = false;
    const quint32 onlySeed = qEnvironmentVariable("KSW_EXERCISER_SEED").toUInt(&seedGiven);
    const int seeds = Setting("KSW_EXERCISER_SEEDS", kDefaultSeeds);
    const int base = Setting("KSW_EXERCISER_BASE_SEED", 1);
    if (seedGiven) {
        QTest::addRow("%s seed %u", qPrintable(onlyPage), onlySeed) << onlyPage << onlySeed;
        return;
    }
    for (int i = 0; i < seeds; ++i) {
        const quint32 seed = (NameHash(onlyPage) ^ quint32(base + i) * 2654435761u) | 1u;
        QTest::addRow("%s seed %u", qPrintable(onlyPage), seed) << onlyPage << seed;
    }
}

void TestExerciser::exercise()
{
    QFETCH(QString, page);
    QFETCH(quint32, seed);
    if (seed == 0)
        ReportPageProcess(page);
    else
        Exercise(page, seed);
}

void TestExerciser::RunPageProcesses()
{
    struct Running {
        QString page;
        std::unique_ptr<QProcess> process;
        QElapsedTimer clock;
    };
    QStringList waiting = PageNames();
    std::vector<Running> running;
    const int jobs = std::max(1, Setting("KSW_EXERCISER_JOBS", kDefaultJobs));
    while (!waiting.isEmpty() || !running.empty()) {
        while (int(running.size()) < jobs && !waiting.isEmpty()) {
            Running next{waiting.takeFirst(), std::make_unique<QProcess>(), {}};
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("KSW_EXERCISER_PAGE"), next.page);
            next.process->setProcessEnvironment(environment);
            next.process->setProcessChannelMode(QProcess::MergedChannels);
            next.process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("exercise")});
            next.clock.start();
            running.push_back(std::move(next));
        }
        for (auto it = running.begin(); it != running.end();) {
            QProcess& process = *it->process;
            const bool over = it->clock.elapsed() > kPageProcessBoundMs;
            if (process.state() != QProcess::NotRunning && !process.waitForFinished(20) && !over) {
                ++it;
                continue;
            }
            PageRun& run = runs_[it->page];
            run.ended = !over;
            if (over) process.kill(), process.waitForFinished();
            run.passed = !over && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
            run.crashed = process.exitStatus() == QProcess::CrashExit || process.error() == QProcess::FailedToStart;
            run.output = QString::fromLocal8Bit(process.readAll());
            it = running.erase(it);
        }
    }
}

void TestExerciser::ReportPageProcess(const QString& page)
{
    QVERIFY2(runs_.contains(page), qPrintable(page + QStringLiteral(" was not run")));
    const PageRun& run = runs_[page];
    if (run.passed) return;
    const QString& output = run.output;
    const bool ended = run.ended;

    // Everything the page's process said, then what failed and how to replay it.
    std::fprintf(stderr, "%s\n", qPrintable(output));
    static const QRegularExpression started(QStringLiteral(R"(exerciser: (\S+) seed (\d+))"));
    QString seed = QStringLiteral("?");
    for (auto match = started.globalMatch(output); match.hasNext();) seed = match.next().captured(2);
    // With findings, the seed to replay is the first run that found something.
    static const QRegularExpression found(QStringLiteral(R"(EXERCISER FINDING: \S+ seed (\d+))"));
    if (const auto match = found.match(output); match.hasMatch()) seed = match.captured(1);
    const QString how = !ended ? QStringLiteral("did not end within %1 s").arg(kPageProcessBoundMs / 1000)
                        : run.crashed ? QStringLiteral("crashed")
                        : output.contains(QLatin1String("Sanitizer")) || output.contains(QLatin1String("runtime error"))
                            ? QStringLiteral("a sanitizer report")
                        : output.contains(QLatin1String("EXERCISER FINDING")) ? QStringLiteral("findings (above)")
                                                                                : QStringLiteral("failed");
    QFAIL(qPrintable(QStringLiteral("%1: %2 in the run of seed %3; replay: KSW_EXERCISER_PAGE='%1' KSW_EXERCISER_SEED=%3 test_exerciser")
                         .arg(page, how, seed)));
}

void TestExerciser::Exercise(const QString& page, quint32 seed)
{
    const ExercisedPage exercised = PageOf(page);
    QVERIFY2(exercised.open, qPrintable(page + QStringLiteral(" is neither registered nor a generic entry")));

    SimAgent sim;
    const QStringList simOptions = SimOptions(seed);
    QVERIFY2(sim.Start(simOptions), qPrintable(sim.Error()));
    DefaultProfile() = sim.Profile(1);
    DefaultProfile().Timeout = 50;  // a dropped request costs half a second, not a whole one

    ExerciseOptions options;
    options.seed = seed;
    options.actions = Setting("KSW_EXERCISER_ACTIONS", kDefaultActions);
    options.verbose = Setting("KSW_EXERCISER_VERBOSE", 0) != 0;
    std::fprintf(stderr, "exerciser: %s seed %u, ksw-sim %s\n  replay: KSW_EXERCISER_PAGE='%s' KSW_EXERCISER_SEED=%u test_exerciser\n",
                 qPrintable(page), seed, qPrintable(simOptions.join(u' ')), qPrintable(page), seed);
    std::fflush(stderr);

    PageExerciser exerciser(exercised, options, sim.LogPath());
    const ExerciseReport report = exerciser.Run();
    std::fprintf(stderr, "  %d actions, %d openings, %d sets, %d findings\n", report.actions, report.opens, report.sets,
                 int(report.findings.size()));
    QVERIFY2(report.findings.isEmpty(), qPrintable(report.findings.join(u'\n')));
}

QTEST_MAIN(TestExerciser)
#include "test_exerciser.moc"
