/*
 * Drives one dialog page with random input as a person might, repeatable through a seed. It
 * reports two kinds of finding: a SET request in the agent's log that no write-button click
 * accounts for, and a page that does not close within its bound. Run spins an event loop fed by
 * single-shot timers. Each Tick reads the log, then opens the page, acts on the active modal
 * window or, once the action count is reached, closes everything. Ticks nest inside the page's
 * exec, modal dialogs and simulated clicks, so depth_, writersOnStack_ and writeInFlight_ track
 * which write may still be sending. A watchdog thread aborts the run if ticks stop for the hang
 * bound.
 */
#include "page_exerciser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "binding/request2controls.h"
#include "pages/kit/exchange_gate.h"
#include "platform/message_box.h"

namespace {

// The report and the watchdog keep only this many recent action lines, and older ones drop off the
// front.
constexpr int kLastActionsKept = 25;
constexpr int kDeepestNesting = 12;  // beyond it the person closes windows rather than open more

// Buttons that only read, stop or close; any other may write.
bool MayWrite(const QPushButton* button)
{
    // Mnemonic ampersands and blanks are dropped before the case-insensitive match, so "&Refresh"
    // counts as harmless while "&Apply" or "Cancel" count as writers.
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    for (const char* harmless : {"Refresh", "Close", "Stop", "Get"})
        if (text.compare(QLatin1String(harmless), Qt::CaseInsensitive) == 0) return false;
    return true;
}

bool IsCloseButton(const QPushButton* button)
{
    // These are the buttons ClickButton leaves out three times in four.
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return text.trimmed().compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0 ||
           text.trimmed().compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
}

template <typename Widget>
QList<Widget*> Usable(QWidget* window)
{
    QList<Widget*> found;
    for (Widget* child : window->findChildren<Widget*>())
        if (child->window() == window && child->isVisible() && child->isEnabled()) found << child;
    return found;
}

QString Describe(const QWidget* widget)
{
    if (!widget) return QStringLiteral("(gone)");
    // A push button always gets its quoted text appended, so the class name is used only for other
    // widgets with no object name.
    QString name = widget->objectName();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}

}  // namespace

// The agent's log, read on from where the last look stopped.
class PageExerciser::LogReader {
public:
    explicit LogReader(const QString& path) : file_(path) {}

    QStringList NewLines()
    {
        // The file is opened by the first call that finds it, so a log the agent has not yet
        // created yields nothing until it appears.
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        pending_ += QString::fromUtf8(file_.readAll());
        // Only text up to the last newline is returned. A partly written last line waits in
        // pending_ until its newline arrives, and blank lines are dropped.
        const qsizetype end = pending_.lastIndexOf(QLatin1Char('\n'));
        if (end < 0) return {};
        const QStringList lines = pending_.left(end).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        pending_.remove(0, end + 1);
        return lines;
    }

private:
    QFile file_;
    QString pending_;
};

// Aborts the program, saying where it stood, when the exerciser's timer has not run for the
// bound: the program takes no input.
class PageExerciser::Watchdog {
public:
    Watchdog(int boundMs, QString header) : boundMs_(boundMs), header_(std::move(header))
    {
        // Beating at construction starts the bound from now; a lastBeat_ of 0 would trip it on the
        // first check.
        Beat();
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog()
    {
        {
            // stop_ is set under the mutex so the wait predicate sees it, then the thread is woken
            // and joined; without the notify the wait would end only at its next 500 ms step.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Called from the GUI thread without the mutex, which is why lastBeat_ is atomic.
    void Beat() { lastBeat_ = QDateTime::currentMSecsSinceEpoch(); }
    void SetLastActions(const QStringList& actions)
    {
        std::lock_guard lock(mutex_);
        // Kept as a copy made under the same lock the watch thread holds while it prints.
        lastActions_ = actions.join(QLatin1Char('\n')).toStdString();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        // Checks every 500 ms until stop_ is set, and the predicate form also absorbs spurious
        // wake-ups.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stop_; })) {
            // A gap of boundMs_ or less passes; past it, no tick has run for the bound, and the
            // process prints the last actions and aborts.
            if (QDateTime::currentMSecsSinceEpoch() - lastBeat_ <= boundMs_) continue;
            std::fprintf(stderr, "\nEXERCISER FINDING: %s: no input taken for %d ms; the last actions:\n%s\n",
                         qPrintable(header_), boundMs_, lastActions_.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }

    const int boundMs_;
    const QString header_;
    std::atomic<qint64> lastBeat_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::string lastActions_;
    std::thread thread_;
};

PageExerciser::PageExerciser(const ExercisedPage& page, const ExerciseOptions& options, const QString& simLog)
    : page_(page), options_(options), random_(options.seed), owner_(std::make_unique<QWidget>()),
      log_(std::make_unique<LogReader>(simLog))
{
    // The generator is seeded from the options so a run can be repeated with the same seed; owner_
    // is the widget handed to page_.open.
    owner_->setGeometry(100, 100, 800, 600);
}

PageExerciser::~PageExerciser() = default;

int PageExerciser::Pick(int count)
{
    // Takes the 32-bit draw modulo count. A count of 0 or 1 returns 0 without drawing, so such
    // picks leave the random sequence unchanged.
    return count <= 1 ? 0 : static_cast<int>(random_() % static_cast<quint32>(count));
}

void PageExerciser::Note(const QString& action)
{
    // Each line carries the current action number. The repeated form rewrites the last line with
    // the newest number and a count that starts at 2 on the first repeat.
    const QString line = QStringLiteral("#%1 %2").arg(report_.actions).arg(action);
    // The same action again and again (a refused close) shows once, with its count.
    if (action == lastNote_ && !report_.lastActions.isEmpty()) {
        report_.lastActions.last() = QStringLiteral("%1 (%2 times)").arg(line).arg(++noteRepeats_);
        if (watchdog_) watchdog_->SetLastActions(report_.lastActions);
        return;
    }
    lastNote_ = action;
    noteRepeats_ = 1;
    report_.lastActions << line;
    if (report_.lastActions.size() > kLastActionsKept) report_.lastActions.removeFirst();
    if (watchdog_) watchdog_->SetLastActions(report_.lastActions);
    if (options_.verbose) std::fprintf(stderr, "  %s\n", qPrintable(line));
}

void PageExerciser::Find(const QString& finding)
{
    // A finding names the page and the seed so the run can be repeated, followed by the recent
    // actions on indented lines.
    const QString text = QStringLiteral("%1 seed %2: %3\n    last actions:\n      %4")
                             .arg(page_.name)
                             .arg(options_.seed)
                             .arg(finding, report_.lastActions.join(QStringLiteral("\n      ")));
    report_.findings << text;
    std::fprintf(stderr, "EXERCISER FINDING: %s\n", qPrintable(text));
}

ExerciseReport PageExerciser::Run()
{
    const QString header = QStringLiteral("%1 seed %2").arg(page_.name).arg(options_.seed);
    // The watchdog must exist before the first tick, because Tick beats it without a null check.
    watchdog_ = std::make_unique<Watchdog>(options_.hangBoundMs, header);
    log_->NewLines();  // what the agent received before belongs to no action
    // Message boxes are answered Yes three times in four, as the seed has it.
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        // The answer is drawn from the same generator as the actions, so every message box shifts
        // the later picks.
        const bool yes = Pick(4) != 0;
        Note(QStringLiteral("message box \"%1\": %2").arg(box.text, yes ? QStringLiteral("Yes") : QStringLiteral("No")));
        return yes;
    });
    QEventLoop loop;
    // quit_ refers to this local loop, so it is cleared once exec returns; the tick that finishes
    // the run calls it.
    quit_ = [&loop] { loop.quit(); };
    Schedule(0);
    loop.exec();
    quit_ = nullptr;
    SetMessageBoxHook({});
    // Resetting the watchdog stops and joins its thread before the report is returned.
    watchdog_.reset();
    return report_;
}

void PageExerciser::Schedule(int ms)
{
    // A new single-shot timer each time: Qt never runs a timer inside its own slot, and the next
    // action must be able to arrive inside this one's nested loop.
    QTimer::singleShot(ms, this, [this] { Tick(); });
}

bool PageExerciser::PageIdle() const
{
    if (!shown_) return true;
    // A binding that is still busy may yet send a SET.
    for (const QxSNMPRequest2Controls* binding : shown_->findChildren<QxSNMPRequest2Controls*>())
        if (binding->Busy()) return false;
    // A button pressed during an exchange is pressed once the exchange has returned: its write
    // is still to come.
    for (const QWidget* window : QApplication::topLevelWidgets())
        for (const PageExchangeGate* gate : window->findChildren<PageExchangeGate*>())
            if (gate->Waiting()) return false;
    return true;
}

void PageExerciser::CheckNewSets()
{
    // Matches a received SET line: group 1 is the request ID, and group 2 is the rest of the line
    // quoted in the finding.
    static const QRegularExpression set(QStringLiteral(R"( recv .* SET reqid=(\d+) ?(.*)$)"));
    for (const QString& line : log_->NewLines()) {
        const auto match = set.match(line);
        if (!match.hasMatch()) continue;
        // A retransmission carries the first copy's request ID.
        if (setIds_.contains(match.captured(1))) continue;
        setIds_.insert(match.captured(1));
        // sets counts distinct request IDs only.
        ++report_.sets;
        // The write button's own window, or a progress window it opened to show the write going
        // on (a window that takes no input of its own); a dialog it opened writes only through
        // its own write buttons.
        QWidget* active = QApplication::activeModalWidget();
        const bool progress = active && active->findChild<QTimer*>(QStringLiteral("ProgressTimer"));
        const bool clickOnStack = !writersOnStack_.isEmpty() && (writersOnStack_.last() == active || progress);
        // A write button accounts for the SET in three cases: the last action was a writer click,
        // a writer click is still on the stack under the active window or a progress window, or a
        // writer click returned and the page has not been idle since.
        if (lastWasWriter_ || clickOnStack || writeInFlight_) continue;
        Find(QStringLiteral("a SET reached the agent without a write button: %1").arg(match.captured(2).left(300)));
    }
}

void PageExerciser::Tick()
{
    // A tick can still be queued after the run has finished, and it does nothing.
    if (done_) return;
    watchdog_->Beat();
    // depth_ counts ticks running inside one another: a tick that clicks a button or opens a
    // dialog runs the following ticks inside that nested loop.
    ++depth_;
    // Mostly quick, now and then a pause as a person reads the page.
    Schedule(Pick(16) == 0 ? 20 + Pick(100) : Pick(5));
    // The log is read before writeInFlight_ can be cleared, so a SET logged while the write was
    // still in flight is still attributed to it.
    CheckNewSets();
    // A write counts as finished only when no writer click is still running below this tick and no
    // binding or gate is busy.
    if (writersOnStack_.isEmpty() && writeInFlight_ && PageIdle()) writeInFlight_ = false;

    const bool allDone = report_.actions >= options_.actions;
    if (!shown_) {
        if (allDone) {
            done_ = true;
            if (quit_) quit_();
        } else if (depth_ == 1) {
            OpenPage();
        }
    } else {
        QWidget* window = QApplication::activeModalWidget();
        // Actions go to the topmost modal window, or to the page when none is open.
        if (!window) window = shown_;
        // A person waits for a progress window; the exerciser shortens its ticks.
        if (auto* progress = window->findChild<QTimer*>(QStringLiteral("ProgressTimer")); progress && progress->interval() > 20)
            progress->setInterval(20);
        // Once finishing_ is set, ticks stay on the closing path.
        if (allDone || finishing_)
            Finish(window);
        else
            Act(window);
    }
    --depth_;
}

void PageExerciser::OpenPage()
{
    ++report_.opens;
    Note(QStringLiteral("open the page"));
    std::unique_ptr<QDialog> page = page_.open(owner_.get());
    // shown_ is set before exec so the ticks running inside it act on the page.
    shown_ = page.get();
    page->exec();  // the next actions run inside
    Note(QStringLiteral("the page has closed"));
    // As the main window does once a page has closed.
    page.reset();
}

void PageExerciser::Finish(QWidget* window)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!finishing_) {
        finishing_ = true;
        finishStartedMs_ = now;
        Note(QStringLiteral("close everything"));
    }
    // Past the close bound the finding is recorded and the clock restarted, so a page that keeps
    // refusing is reported once per bound; hiding its dialogs and then the page ends their loops.
    if (now - finishStartedMs_ > options_.closeBoundMs) {
        Find(QStringLiteral("the page did not close within %1 ms").arg(options_.closeBoundMs));
        finishStartedMs_ = now;
        for (QWidget* open : QApplication::topLevelWidgets())
            if (open != shown_ && open->isVisible() && qobject_cast<QDialog*>(open)) open->hide();
        if (shown_) shown_->hide();  // ends its loop; the page is then destroyed
        return;
    }
    // A dialog above the page gets Escape first, one per tick.
    if (window != shown_) {
        Note(QStringLiteral("Escape in %1").arg(Describe(window)));
        QTest::keyClick(window, Qt::Key_Escape);
        return;
    }
    // The close is repeated every tick until it takes, but it is noted only the first time.
    if (!closeNoted_) Note(QStringLiteral("close the page, again until it closes"));
    closeNoted_ = true;
    shown_->close();
}

void PageExerciser::Act(QWidget* window)
{
    // Every act counts toward options_.actions, including a wait or a pick that finds no widget.
    ++report_.actions;
    lastWasWriter_ = false;
    // Out of 100 the shares are 32 button, 13 list keys, 11 list click, 13 typing, 5 drop-down, 5
    // check box, 7 Enter, 2 Escape, 2 close and 10 wait.
    int choice = Pick(100);
    // The pick is drawn even when it is overridden, which keeps the random sequence in step.
    if (depth_ > kDeepestNesting) choice = 88;  // close a window rather than go deeper
    if (choice < 32) return ClickButton(window);
    if (choice < 45) return MoveInList(window);
    if (choice < 56) return ClickInList(window);
    if (choice < 69) return TypeIntoField(window);
    if (choice < 74) return ChangeChoice(window);
    if (choice < 79) return ToggleCheck(window);
    if (choice < 86) return PressEnter(window);
    if (choice < 88) {
        Note(QStringLiteral("Escape in %1").arg(Describe(window)));
        return QTest::keyClick(window, Qt::Key_Escape);
    }
    if (choice < 90) {
        Note(QStringLiteral("close %1").arg(Describe(window)));
        const QPointer<QWidget> guard(window);
        window->close();
        return;
    }
    Note(QStringLiteral("wait"));
}

void PageExerciser::ClickButton(QWidget* window)
{
    QList<QPushButton*> buttons = Usable<QPushButton>(window);
    // A person closes a window less often than he uses its other buttons.
    if (Pick(4) != 0)
        buttons.removeIf([](const QPushButton* button) { return IsCloseButton(button); });
    if (buttons.isEmpty()) return Note(QStringLiteral("no button to click"));
    QPushButton* button = buttons[Pick(int(buttons.size()))];
    const bool writer = MayWrite(button);
    Note(QStringLiteral("click %1").arg(Describe(button)));
    lastWasWriter_ = writer;
    // The window goes on the stack before the click because the click can run nested ticks that
    // read the log while its slot is still running; it is popped when the click returns.
    if (writer) writersOnStack_.push_back(window);
    QTest::mouseClick(button, Qt::LeftButton);  // the button may be gone when this returns
    if (writer) {
        writersOnStack_.removeLast();
        // The write may still be going on after the click returns, so writeInFlight_ stays set
        // until Tick finds the page idle.
        writeInFlight_ = true;
    }
}

void PageExerciser::MoveInList(QWidget* window)
{
    const QList<QAbstractItemView*> lists = Usable<QAbstractItemView>(window);
    if (lists.isEmpty()) return Note(QStringLiteral("no list"));
    QAbstractItemView* list = lists[Pick(int(lists.size()))];
    // Down appears twice, so it is drawn twice as often as each other key; Shift is added one time
    // in six.
    static constexpr Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home,
                                       Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Space};
    const Qt::Key key = keys[Pick(int(std::size(keys)))];
    const Qt::KeyboardModifiers modifiers = Pick(6) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    Note(QStringLiteral("key %1 in %2").arg(QKeySequence(key | modifiers).toString(), Describe(list)));
    list->setFocus();
    QTest::keyClick(list, key, modifiers);
}

void PageExerciser::ClickInList(QWidget* window)
{
    const QList<QAbstractItemView*> lists = Usable<QAbstractItemView>(window);
    if (lists.isEmpty()) return Note(QStringLiteral("no list"));
    QAbstractItemView* list = lists[Pick(int(lists.size()))];
    const int rows = list->model() ? list->model()->rowCount() : 0;
    QPoint at;
    QString where;
    // An empty list, or a list one time in four, is clicked 3 px inside the bottom-right corner of
    // its viewport instead of on a row; with no rows, Pick(4) is not drawn.
    if (rows == 0 || Pick(4) == 0) {
        // Beside the rows: below the last one, or in the list's corner.
        const QRect area = list->viewport()->rect();
        at = QPoint(area.width() - 3, area.height() - 3);
        where = QStringLiteral("beside the rows");
    } else {
        const int row = Pick(rows);
        const QModelIndex index = list->model()->index(row, 0);
        // Scrolling first brings the row into view, so its visual rectangle lies within the
        // viewport.
        list->scrollTo(index);
        at = list->visualRect(index).center();
        where = QStringLiteral("row %1").arg(row);
    }
    // Ctrl is held one time in six, and the click is doubled one time in ten.
    const Qt::KeyboardModifiers modifiers = Pick(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
    const bool twice = Pick(10) == 0;
    Note(QStringLiteral("%1click %2 of %3").arg(twice ? QStringLiteral("double-") : QString(), where, Describe(list)));
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, modifiers, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
}

void PageExerciser::TypeIntoField(QWidget* window)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* field : Usable<QLineEdit>(window))
        if (!field->isReadOnly()) fields << field;
    if (fields.isEmpty()) return Note(QStringLiteral("no field to type into"));
    QLineEdit* field = fields[Pick(int(fields.size()))];
    // The samples mix valid numbers and addresses with negative, out-of-range, malformed, blank
    // and empty text.
    static const char* const samples[] = {"1", "2", "10", "4094", "0", "-1", "99999", "abc", "10.90.90.1",
                                          "255.255.255.0", "00-11-22-33-44-55", "fe80::1", "0x1F", "",
                                          " ", "1,3-5", "verylongtextthatgoesonandon", "1.1"};
    const QString text = QString::fromLatin1(samples[Pick(int(std::size(samples)))]);
    Note(QStringLiteral("type \"%1\" into %2").arg(text, Describe(field)));
    field->setFocus();
    // Ctrl+A then Backspace clears the field first, so the sample replaces the old text and the
    // empty sample leaves the field empty.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(field, text);
    // Leaving the field runs its exit check, as a person's next click would.
    if (Pick(2) == 0) {
        Note(QStringLiteral("Tab"));
        QTest::keyClick(field, Qt::Key_Tab);
    }
}

void PageExerciser::ChangeChoice(QWidget* window)
{
    const QList<QComboBox*> combos = Usable<QComboBox>(window);
    if (combos.isEmpty()) return Note(QStringLiteral("no drop-down list"));
    QComboBox* combo = combos[Pick(int(combos.size()))];
    // One arrow key moves the selection one item up or down.
    const Qt::Key key = Pick(2) == 0 ? Qt::Key_Down : Qt::Key_Up;
    Note(QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), Describe(combo)));
    combo->setFocus();
    QTest::keyClick(combo, key);
}

void PageExerciser::ToggleCheck(QWidget* window)
{
    const QList<QCheckBox*> boxes = Usable<QCheckBox>(window);
    if (boxes.isEmpty()) return Note(QStringLiteral("no check box"));
    QCheckBox* box = boxes[Pick(int(boxes.size()))];
    Note(QStringLiteral("click %1").arg(Describe(box)));
    // The click lands 6 px from the left edge at mid-height rather than at the widget's centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void PageExerciser::PressEnter(QWidget* window)
{
    QList<QWidget*> fields;
    // Enter goes to a line edit, drop-down or check box, each widget equally likely to be picked.
    for (QLineEdit* field : Usable<QLineEdit>(window)) fields << field;
    for (QComboBox* combo : Usable<QComboBox>(window)) fields << combo;
    for (QCheckBox* box : Usable<QCheckBox>(window)) fields << box;
    if (fields.isEmpty()) return Note(QStringLiteral("no field for Enter"));
    QWidget* field = fields[Pick(int(fields.size()))];
    Note(QStringLiteral("Enter in %1").arg(Describe(field)));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
}
