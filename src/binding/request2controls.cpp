/*
 * Binds an SNMP request to a page's controls: it reads rows (Get) and writes values (Set), either
 * synchronously inside an exchange scope or asynchronously through request callbacks. Each
 * received row must pass the filters before RowReceived sees it, and each outcome goes to one
 * status target or a message box, then to the completion handler. busy_, syncDepth_ and
 * waitingGets_ are shared by both paths: gets asked for while busy are counted and run one by one
 * once the running operation ends. After every call that can reach page code, a weak copy of
 * alive_ tells whether the binding still exists, and ownerGone_ silences all output once the owner
 * is being destroyed.
 */
#include "request2controls.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "guarded.h"
#include "platform/exchange_scope.h"
#include "platform/message_box.h"
#include "snmp/session.h"

namespace {

// Placeholders in the status templates, replaced by ShowStatus with the message, the request's
// name and the time.
const QString kError = QStringLiteral("[ERROR]");
const QString kVarList = QStringLiteral("[VARLIST]");
const QString kTime = QStringLiteral("[TIME]");

// "hh:mm:ss" on the 12-hour clock, a blank and the locale's AM or PM designator.
QString StatusTime()
{
    const QTime now = QTime::currentTime();
    // Hour 0 becomes 12, 13 becomes 1, and 12 stays 12.
    const int hour = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    const QLocale locale;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(now.minute(), 2, 10, QLatin1Char('0'))
        .arg(now.second(), 2, 10, QLatin1Char('0'))
        .arg(now.hour() < 12 ? locale.amText() : locale.pmText());
}

// Marks the error as done, so that a thrown exception ends the operation like a failed answer.
QxSNMPError ErrorFrom(const AppException& e)
{
    QxSNMPError error;
    error.Code = e.code();
    error.Message = e.message();
    error.Done = true;
    return error;
}

QxSNMPError ErrorFrom(const std::exception& e)
{
    QxSNMPError error;
    // A plain std::exception carries no code, so it is reported as Unknown with its what() text.
    error.Code = LibErr::Unknown;
    error.Message = QString::fromLocal8Bit(e.what());
    error.Done = true;
    return error;
}

}  // namespace

QxSNMPRequest2Controls::QxSNMPRequest2Controls(QWidget* owner)
    : QObject(owner), request_(std::make_unique<QxSNMPRequest>()), owner_(owner)
{
    // A widget announces its end before it destroys its children (this binding among them):
    // from then on nothing may reach the page, and answers on their way are not waited for.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] {
            // With these set, ShowStatus, ShowMessage and CallCompletion return at once, and
            // RunWaitingGets drops what is queued.
            ownerGone_ = true;
            request_->Enabled = false;
            waitingGets_ = 0;
        });
}

QxSNMPRequest2Controls::~QxSNMPRequest2Controls()
{
    // Resetting alive_ expires every weak copy held by loops and callbacks further up the stack.
    alive_.reset();  // callbacks still on their way find the binding gone
    waitingGets_ = 0;
    request_->Enabled = false;
    // Outstanding requests are cancelled only when the owner is already gone; otherwise the reset
    // below waits for them.
    if (ownerGone_) request_->CancelOutstanding();
    request_.reset();  // waits up to 6 s for answers on their way
}

void QxSNMPRequest2Controls::SetStatusTarget(QPlainTextEdit* memo)
{
    // The status targets exclude each other: setting one clears the others, so ShowStatus writes
    // to exactly one.
    memo_ = memo;
    statusBar_ = nullptr;
    statusPanel_ = nullptr;
}

void QxSNMPRequest2Controls::SetStatusTarget(QStatusBar* statusBar)
{
    memo_ = nullptr;
    statusBar_ = statusBar;
    statusPanel_ = nullptr;
}

void QxSNMPRequest2Controls::SetStatusTarget(QLabel* statusPanel)
{
    memo_ = nullptr;
    statusBar_ = nullptr;
    statusPanel_ = statusPanel;
}

bool QxSNMPRequest2Controls::HasStatusTarget() const
{
    return memo_ || statusBar_ || statusPanel_;
}

void QxSNMPRequest2Controls::ShowStatus(const QString& message)
{
    ShowStatus(message, Operation);
}

void QxSNMPRequest2Controls::ShowStatus(const QString& message, int operation)
{
    if (ownerGone_) return;
    // Template 0 is used for gets and template 1 for every other operation.
    QString line = CatalogueText(Catalogue::StatusTemplates, operation == OperationGet ? 0 : 1);
    const QString& name = Vars().Name;
    if (name.isEmpty()) {
        // Without a name the request part goes: the blank, "Request:", the placeholder and
        // the character after it.
        const qsizetype error = line.indexOf(kError);
        const qsizetype list = line.indexOf(kVarList);
        // For example, with [ERROR] at 10 and [VARLIST] at 30, removal starts at 17 and takes
        // 30+9+1-17 = 23 characters, through index 39. If [VARLIST] comes first or either
        // placeholder is missing, only [VARLIST] is blanked.
        if (error >= 0 && list > error)
            line.remove(error + kError.size(), list + kVarList.size() + 1 - (error + kError.size()));
        else
            line.replace(kVarList, QString());
    } else {
        line.replace(kVarList, name);
    }
    // [ERROR] is replaced after [VARLIST], so a name containing "[ERROR]" would also be
    // substituted.
    line.replace(kError, message);
    line.replace(kTime, StatusTime());
    if (memo_)
        memo_->appendPlainText(line);
    else if (statusBar_)
        statusBar_->showMessage(line);
    else if (statusPanel_)
        statusPanel_->setText(line);
}

void QxSNMPRequest2Controls::ShowMessage(const QString& message)
{
    if (ownerGone_) return;
    ::ShowMessage(owner_, message);
}

void QxSNMPRequest2Controls::GetFailed(const QxSNMPError& error)
{
    // A failure goes to the status target when there is one, and to a message box owned by the
    // page otherwise.
    if (HasStatusTarget())
        ShowStatus(error.Message);
    else
        ShowMessage(error.Message);
}

void QxSNMPRequest2Controls::SetFailed(const QxSNMPError& error)
{
    GetFailed(error);
}

bool QxSNMPRequest2Controls::RowPassesFilters()
{
    QString own;
    // The page's own template is filled from RowFilterSource; the row passes only when both this
    // filter and the request's FilterExpression evaluate true.
    if (!RowFilterTemplate.isEmpty() && RowFilterSource)
        own = RowFilterSource->SubstituteValues(RowFilterTemplate, true, QStringLiteral("#"));
    return request_->EvaluateFilter(own) && request_->EvaluateFilter(request_->FilterExpression);
}

QxSNMPError QxSNMPRequest2Controls::Success() const
{
    QxSNMPError ok;
    // The success text is whatever MapSnmpError gives for code 0.
    ok.Message = MapSnmpError(0).message;
    ok.Agent = request_->Device;
    ok.Done = true;
    return ok;
}

// ---- Waiting reads ---------------------------------------------------------------------------

void QxSNMPRequest2Controls::RunWaitingGets()
{
    const std::weak_ptr<int> alive = alive_;
    // An asynchronous get leaves busy_ set, which ends this loop; its FinishGet or Fail calls back
    // here for the rest of the count.
    while (!busy_ && waitingGets_ > 0) {
        // A stopped request drops the queued gets instead of running them.
        if (!request_->Enabled) {
            waitingGets_ = 0;
            return;
        }
        --waitingGets_;
        // Nobody waits on this call to catch what the read raises when it starts.
        RunAndReport([this] { StartGet(); });
        // A started get can reach page code that destroys the binding; the loop then returns
        // without touching members.
        if (alive.expired()) return;
    }
}

void QxSNMPRequest2Controls::Get()
{
    if (!Idle()) {
        // Only a count is queued, not parameters: three Gets during a walk make three later reads,
        // one after another.
        if (request_->Enabled) ++waitingGets_;  // stopped: nothing starts, nothing waits
        return;
    }
    StartGet();
}

void QxSNMPRequest2Controls::Stop()
{
    request_->Enabled = false;
    // walkStopped_ is set only when something runs; a table walk checks it after each row and then
    // finishes normally.
    walkStopped_ = busy_;
}

void QxSNMPRequest2Controls::RaiseIfBusy() const
{
    // Sets are not queued like gets: calling Set while busy throws instead.
    if (!Idle()) throw AppException(QString::fromLatin1(kGetDataNotComplete));
}

void QxSNMPRequest2Controls::Set(bool refresh, bool collect, const QString& selection, const QStringList* values)
{
    RaiseIfBusy();
    StartSet(refresh, collect, selection, values);
}

// ---- Get ------------------------------------------------------------------------------------

void QxSNMPRequest2Controls::StartGet()
{
    Operation = OperationGet;
    walkStopped_ = false;
    BeforeGet();
    // RowCount and BeforeGet are reset and called even when the request is disabled and nothing is
    // read.
    RowCount = 0;
    if (!request_->Enabled) return;
    if (Mode == ModeSync) {
        GetSync();
        return;
    }
    busy_ = true;
    try {
        ReadNext(true);
    } catch (...) {
        // busy_ is cleared on a throw so that later gets run rather than stay queued behind an
        // operation that never began.
        busy_ = false;
        throw;
    }
}

void QxSNMPRequest2Controls::TakeRow()
{
    // Rows rejected by the filters are neither counted nor passed to RowReceived.
    if (!RowPassesFilters()) return;
    ++RowCount;
    RowReceived();
}

void QxSNMPRequest2Controls::GetSync()
{
    // Rows processed window messages: the owner's window does not close or start another
    // operation before the walk has returned.
    const ExchangeScope exchange(Owner());
    const std::weak_ptr<int> alive = alive_;
    busy_ = true;
    // syncDepth_ counts synchronous operations on the stack, so that WaitWhileBusy can refuse to
    // wait on them.
    ++syncDepth_;
    try {
        if (!Vars().IsTable()) {
            request_->ReadSync(true);
            TakeRow();
        } else {
            // The first ReadSync starts the walk and later ones continue it; the walk ends when
            // ReadSync returns false.
            for (bool more = request_->ReadSync(true); more; more = request_->ReadSync(false)) {
                TakeRow();
                if (alive.expired()) return;  // the page went away while the row was shown
                if (walkStopped_) break;
            }
        }
        if (alive.expired()) return;
        GetDone();
    } catch (...) {
        // When the binding is gone its members are gone too, so the counters are only restored
        // while it lives.
        if (!alive.expired()) {
            --syncDepth_;
            busy_ = false;
        }
        throw;
    }
    --syncDepth_;
    busy_ = false;
    if (HasStatusTarget()) ShowStatus(Success().Message);
    RunWaitingGets();
}

void QxSNMPRequest2Controls::ReadNext(bool first)
{
    const std::weak_ptr<int> alive = alive_;
    request_->ReadAsync(
        [this, alive](const QxSNMPError& error, QxSNMPVarList&) {
            if (!alive.expired()) OnGetAnswer(error);
        },
        first);
}

void QxSNMPRequest2Controls::OnGetAnswer(const QxSNMPError& error)
{
    if (error.Code != 0) {
        Fail(true, error);
        return;
    }
    const std::weak_ptr<int> alive = alive_;
    const bool table = Vars().IsTable();
    try {
        // A table's last exchange finds no row (Done); a scalar group is one row.
        if (!table || !error.Done) TakeRow();
        if (alive.expired()) return;
        // A disabled or stopped walk ends here with the rows taken so far and still finishes with
        // GetDone.
        if (table && !error.Done && request_->Enabled && !walkStopped_) {
            ReadNext(false);
            return;
        }
    } catch (const AppException& e) {
        // An exception thrown while a row is handled ends the whole get as a failure.
        if (!alive.expired()) Fail(true, ErrorFrom(e));
        return;
    } catch (const std::exception& e) {
        if (!alive.expired()) Fail(true, ErrorFrom(e));
        return;
    }
    FinishGet();
}

void QxSNMPRequest2Controls::FinishGet()
{
    const std::weak_ptr<int> alive = alive_;
    RunAndReport([this] { GetDone(); });
    if (alive.expired()) return;
    // busy_ is cleared only after GetDone, so a Get asked for inside GetDone is queued rather than
    // nested.
    busy_ = false;
    if (HasStatusTarget()) ShowStatus(Success().Message);
    CallCompletion(Success());
    if (alive.expired()) return;
    RunWaitingGets();
}

// ---- Set ------------------------------------------------------------------------------------

void QxSNMPRequest2Controls::StartSet(bool refresh, bool collect, const QString& selection,
                                      const QStringList* values)
{
    Operation = OperationSet;
    // Stored because the asynchronous answer reads it later in OnSetAnswer.
    RefreshAfterSet = refresh;
    BeforeSet();
    if (collect) CollectValues();
    if (!request_->Enabled) return;
    if (Mode == ModeSync) {
        const ExchangeScope exchange(Owner());
        const std::weak_ptr<int> alive = alive_;
        busy_ = true;
        ++syncDepth_;
        try {
            request_->WriteSync(selection, values);
            SetDone();
        } catch (...) {
            if (!alive.expired()) {
                --syncDepth_;
                busy_ = false;
            }
            throw;
        }
        if (alive.expired()) return;
        --syncDepth_;
        busy_ = false;
        if (HasStatusTarget()) ShowStatus(Success().Message);
        // A set on a table with refresh rereads it at once; that get runs any queued gets when it
        // ends.
        if (Vars().IsTable() && RefreshAfterSet) {
            StartGet();
            return;  // the get runs what waits when it is done
        }
        RunWaitingGets();
        return;
    }
    busy_ = true;
    const std::weak_ptr<int> alive = alive_;
    try {
        request_->WriteAsync(
            [this, alive](const QxSNMPError& error, QxSNMPVarList&) {
                if (!alive.expired()) OnSetAnswer(error);
            },
            selection, values);
    } catch (...) {
        busy_ = false;
        throw;
    }
}

void QxSNMPRequest2Controls::OnSetAnswer(const QxSNMPError& error)
{
    if (error.Code != 0) {
        Fail(false, error);
        return;
    }
    const std::weak_ptr<int> alive = alive_;
    RunAndReport([this] { SetDone(); });
    if (alive.expired()) return;
    busy_ = false;
    if (HasStatusTarget()) ShowStatus(Success().Message);
    CallCompletion(error);
    if (alive.expired()) return;
    if (Vars().IsTable() && RefreshAfterSet) {
        // A completion handler that starts an operation leaves busy_ set, so the refresh is queued
        // behind it.
        if (busy_) {
            ++waitingGets_;  // the completion handler started something: the refresh follows it
            return;
        }
        RunAndReport([this] { StartGet(); });
        if (alive.expired() || busy_) return;
    }
    RunWaitingGets();
}

// ---- Outcome --------------------------------------------------------------------------------

void QxSNMPRequest2Controls::Fail(bool get, const QxSNMPError& error)
{
    const std::weak_ptr<int> alive = alive_;
    // busy_ is cleared before the failure is reported, so the failure handlers and the completion
    // handler may start new operations.
    busy_ = false;
    RunAndReport([&] {
        if (get)
            GetFailed(error);
        else
            SetFailed(error);
    });
    if (alive.expired()) return;
    CallCompletion(error);
    if (alive.expired()) return;
    RunWaitingGets();
}

void QxSNMPRequest2Controls::CallCompletion(const QxSNMPError& error)
{
    if (!Completion || ownerGone_) return;
    // The copy keeps the running function alive even if the handler reassigns Completion or
    // destroys the binding.
    const CompletionHandler handler = Completion;  // the handler may replace it, or end the binding
    RunAndReport([&] { handler(this, error); });
}

bool QxSNMPRequest2Controls::WaitWhileBusy(int timeoutMs)
{
    if (Idle()) return true;
    // The running operation is on the stack below us, or its answer can only come after the
    // callback we are in has returned: waiting here could never end early.
    if (syncDepth_ > 0 || QxSnmpSession::Instance().Delivering()) return false;
    const std::weak_ptr<int> alive = alive_;
    QElapsedTimer clock;
    clock.start();
    // Events are pumped in 10 ms slices so that asynchronous answers can arrive; a 100 ms timeout
    // makes about ten passes.
    while (!Idle() && clock.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        // A binding destroyed while waiting counts as no longer busy.
        if (alive.expired()) return true;
    }
    return Idle();
}
