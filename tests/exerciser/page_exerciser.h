#pragma once
// Drives one page as a hurried person would, from a seed: clicks enabled buttons, moves through
// lists by key and by mouse (on rows and beside them), types into fields, presses Enter and
// Escape, closes windows and opens the page again. Every input is a real event sent from a
// timer, so that it also arrives while a synchronous exchange processes window messages or a
// dialog runs its own loop, as a person's would.
//
// What it finds:
//   - a SET that reaches the agent without a write button having been pressed (any button but
//     Refresh, Close, Stop and Get counts as one; the write must come from that click, from the
//     exchange it started, or from a write still running);
//   - a page that cannot be closed within the bound;
//   - the program not taking input within the bound (a watchdog prints the page, the seed and
//     the last actions, then aborts);
// and, under the sanitizers, any use after free or undefined behaviour.

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <random>

class SimAgent;
class QWidget;
class QAbstractItemView;

struct ExercisedPage {
    QString name;  // the form class, or "generic:" and the catalogue entry
    std::function<std::unique_ptr<QDialog>(QWidget* owner)> open;
};

struct ExerciseOptions {
    quint32 seed = 1;
    int actions = 200;
    int closeBoundMs = 30000;  // how long closing may take once every action is done
    int hangBoundMs = 60000;   // how long the program may go without taking input
    bool verbose = false;      // every action to stderr
};

struct ExerciseReport {
    QStringList findings;
    QStringList lastActions;
    int actions = 0;
    int opens = 0;
    int sets = 0;
};

class PageExerciser : public QObject {
    Q_OBJECT
public:
    PageExerciser(const ExercisedPage& page, const ExerciseOptions& options, const QString& simLog);
    ~PageExerciser() override;

    ExerciseReport Run();

private:
    void Tick();
    void Schedule(int ms);
    void Act(QWidget* window);
    void Finish(QWidget* window);
    void OpenPage();
    void CheckNewSets();
    bool PageIdle() const;

    void ClickButton(QWidget* window);
    void MoveInList(QWidget* window);
    void ClickInList(QWidget* window);
    void TypeIntoField(QWidget* window);
    void ChangeChoice(QWidget* window);
    void ToggleCheck(QWidget* window);
    void PressEnter(QWidget* window);

    int Pick(int count);
    void Note(const QString& action);
    void Find(const QString& finding);

    const ExercisedPage page_;
    const ExerciseOptions options_;
    std::mt19937 random_;
    std::unique_ptr<QWidget> owner_;
    QPointer<QDialog> shown_;
    ExerciseReport report_;

    class LogReader;
    std::unique_ptr<LogReader> log_;
    class Watchdog;
    std::unique_ptr<Watchdog> watchdog_;

    QSet<QString> setIds_;
    int depth_ = 0;            // ticks on the stack (nested loops run further ticks)
    bool lastWasWriter_ = false;
    QList<QPointer<QWidget>> writersOnStack_;  // the windows of write clicks not yet returned
    bool writeInFlight_ = false;  // a write click returned while its page still talked
    bool finishing_ = false;
    qint64 finishStartedMs_ = 0;
    bool closeNoted_ = false;
    QString lastNote_;
    int noteRepeats_ = 0;
    bool done_ = false;
    std::function<void()> quit_;
};
