#pragma once
// Reads and writes the objects of one variable list on the agent of its profile, waiting for
// the answer or reporting through a callback from the event pump. Tables are walked row by row,
// column-parallel, and each row's index values are decoded from its instance suffix.
//
// SNMPv2c and v3 walks fetch ahead with GETBULK (bulk_lookahead.h): each row is still the answer
// a get-next of the columns would get, taken from rows already received where it can be, so a
// walk shows the same rows in far fewer exchanges. Over a slow link the fetches for different
// columns travel side by side (RequestsInFlight); an agent that drops, delays past the time-out
// or refuses a request sent beside another is walked one request at a time from then on, and
// the session remembers it. An agent that refuses GETBULK (an error, no
// answer, answers that do not advance) is walked with get-next from where the walk stands, and
// the session remembers it. SNMPv1 walks use get-next.
//
// A walk ends with an error when an answer does not lie past what was asked (a column that
// wraps to its first row, a row answered with itself): such an agent would be walked for ever.
// A get answered with noSuchObject, noSuchInstance or endOfMibView fails as the SNMPv1 answer
// (noSuchName) does, unless the list reads a row that may be missing (MissingInstanceIsNoRow).

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "bulk_lookahead.h"
#include "errors.h"
#include "profile.h"
#include "session.h"
#include "vardesc.h"

class QxSNMPRequest {
public:
    // Called from the event pump after each asynchronous exchange.
    using Callback = std::function<void(const QxSNMPError& error, QxSNMPVarList& vars)>;

    QxSNMPRequest();
    virtual ~QxSNMPRequest();
    QxSNMPRequest(const QxSNMPRequest&) = delete;
    QxSNMPRequest& operator=(const QxSNMPRequest&) = delete;

    // One get (scalar group, single instance) or get-next (table) exchange. True when a table
    // row was read and more may follow.
    bool ReadSync(bool first);
    void ReadAsync(Callback callback, bool first);
    // One set exchange. 'selection' lists descriptor positions ("0,2,5"; empty for all);
    // 'values', when given, holds the new value of each selected descriptor in selection order.
    void WriteSync(const QString& selection = QString(), const QStringList* values = nullptr);
    void WriteAsync(Callback callback, const QString& selection = QString(), const QStringList* values = nullptr);

    // Overridable steps of the engine.
    virtual QString SubstituteValues(const QString& text, bool quote, const QString& marker);
    virtual QString DecodeIndex(int i, const QString& suffix);
    virtual QString EncodeIndex(int i);
    virtual void DecodeValue(int i, const QxVb& vb);
    virtual void EncodeValue(int i, QxVb& vb);
    virtual void ApplyExpression(int i, bool afterRead);
    virtual bool EvaluateFilter(const QString& condition);
    virtual bool IsEndOfColumn(const QString& prefix, const QString& previous, const QString& response);

    // Detaches every exchange in flight without waiting: their answers, if they come, are
    // dropped. For owners that can no longer use them (a window that is gone).
    void CancelOutstanding();

    void DecodeInstance(const QString& suffix);
    QString InstanceSuffix();
    // Base OID of descriptor i: its Oid, followed by the list's Instance when there is one.
    QString ColumnBase(int i) const;

    int32_t Timeout;
    int32_t Retries = 1;
    QxSNMPDevice Device;
    QxSNMPScope Scope;
    QxSNMPSecurity Security;
    QxSNMPVarList Vars;
    QString FilterExpression;
    bool Enabled = true;
    int32_t Outstanding = 0;
    // The most rows a GETBULK asks for (the profile's); 0 walks tables with get-next only.
    int32_t BulkMaxRepetitions;
    // GETBULKs a walk keeps in flight at most (the profile's); fewer than 2 fetches one at a time.
    int32_t RequestsInFlight;
    // A single-instance read of a row the agent may not have (a counter monitor's poll): the
    // exception values of its answer leave "(NULL)" in the values, for the binding to take as no
    // row, instead of failing the read.
    bool MissingInstanceIsNoRow = false;

private:
    enum class Mode { First, Continue, Set };
    // ColumnPassedEnd: an SNMPv1 agent said one column has nothing further (noSuchName at its
    // error index); the same exchange goes again without it.
    enum class Outcome { Row, NoRow, EndOfMib, ColumnPassedEnd, Error };
    enum class Exchange { Write, ReadFirst, ReadNext };
    // What became of a GETBULK: its rows are kept; ask again for fewer rows; walk with get-next
    // (remembered for the agent, or for this exchange only).
    enum class BulkOutcome { Kept, Fewer, GetNextRemembered, GetNextOnce };
    using AnswerHandler = std::function<void(int reason, const QxPdu& answer, const QxTarget& target)>;

    QxPdu BuildPdu(Mode mode);
    QxTarget Target() const;
    // The target of the walk under way: built for its first exchange, kept for the rest.
    const QxTarget& WalkTarget(bool first);
    QxSNMPProfile Profile() const;
    Outcome ProcessAnswer(int code, const QxPdu& answer, const std::vector<QString>& sentOids);
    Outcome EndColumnAtErrorIndex(const QxPdu& answer, const std::vector<QString>& sentOids);
    // The position (from 1) of the first binding of a get's answer that names no object, or 0.
    int MissingObjectPosition(const QxPdu& answer) const;
    void PrepareWrite(const QString& selection, const QStringList* values);
    QxPdu BuildWrite(const QString& selection, const QStringList* values, QxTarget& target);
    void SendRead(Callback callback, bool first);
    void SendAsync(const QxTarget& target, PduType type, const QxPdu& pdu, Exchange exchange, Callback callback);
    void SendAsync(const QxTarget& target, PduType type, const QxPdu& pdu, AnswerHandler handler);

    bool UsesBulk(const QxTarget& target) const;
    // The descriptor of each binding of a read PDU, in order.
    std::vector<int> ReadColumns() const;
    // The get-next answer to `request`, when the rows fetched ahead know every column of it.
    bool AnswerFromLookahead(const QxPdu& request, QxPdu& answer) const;
    // The GETBULK for the columns of `request` the lookahead does not know; `columns` gets their
    // descriptors.
    QxPdu BulkRequest(const QxPdu& request, std::vector<int>& columns) const;
    // What an answer's streams are to the columns' streams: in their place (the walk's own
    // exchange), their continuation (a fetch ahead), or new streams ahead of them.
    enum class StreamUse { Replace, Continue, Seed };
    BulkOutcome TakeBulkAnswer(int status, const QxPdu& bulk, const std::vector<int>& columns, const QxPdu& answer,
                               StreamUse use = StreamUse::Replace);
    int Repetitions(size_t columns, double requestBytes) const;
    // While the walk takes rows from what it has, the next GETBULKs are on their way, for the
    // columns still within their table: one at a time when the agent takes one at a time, else
    // up to RequestsInFlight side by side, each going on from where one of the columns' streams
    // ends or starting a new stream further on (SeedPoint).
    void FetchAhead(const QxTarget& target);
    void FetchAheadInParallel(const QxTarget& target, int bound);
    // How many GETBULKs may fetch ahead at once for this agent.
    int FetchBound(const QxTarget& target) const;
    // The instance (dotted) from which a new stream starts about one answer past the furthest
    // point known or asked for, judged by how the instances of the last stream run; empty when
    // they tell nothing.
    QString SeedPoint(const std::vector<int>& columns, int repetitions) const;
    void SendFetch(const QxTarget& target, const std::vector<int>& columns, const std::vector<QString>& from,
                   StreamUse use, bool parallel);
    void ResetFetchAhead();
    // Synchronous: fills `answer` from GETBULKs; false when the walk goes on with get-next.
    bool ReadAheadSync(const QxTarget& target, const QxPdu& request, QxPdu& answer);
    void ReadAheadAsync(const QxTarget& target, const QxPdu& request, Exchange exchange, const Callback& callback);
    // Hands an answer known without an exchange to OnAnswer from the event loop, as if it had
    // arrived, so that a walk never calls back from inside ReadAsync.
    void DeliverLater(const QxTarget& target, const QxPdu& request, const QxPdu& answer, Exchange exchange,
                      const Callback& callback);
    // An answer that ends the walk where it stands (every column past its end).
    static QxPdu EndOfWalk(const QxPdu& request);
    void OnAnswer(int reason, const QxPdu& answer, const QxTarget& target, Exchange exchange,
                  const std::vector<QString>& sentOids, const Callback& callback);

    // Columns of the current walk that an SNMPv1 agent said have nothing further: no longer
    // asked for, "(NOTDONE)" in every later row.
    std::set<int> passedEnd_;
    // Exchanges sent and not answered, so that the destructor can detach them.
    std::set<QxRequestHandle> pending_;
    // Exchanges whose callback is running right now; they cannot complete while we wait.
    int inCallback_ = 0;
    // Rows a GETBULK brought ahead of the walk, and how many rows the next one asks for.
    QxBulkLookahead lookahead_;
    std::optional<QxTarget> walkTarget_;
    // The GETBULK fetching ahead, and the read that waits for it (asked while it was on its way).
    struct WaitingRead {
        QxTarget target;
        QxPdu request;
        Exchange exchange;
        Callback callback;
    };
    struct FetchAheadState {
        int inFlight = 0;
        std::set<QString> from;  // where those go on from: one fetch per stream at most
        int seeds = 0;           // those of them that start new streams
        std::vector<uint64_t> seeded;  // the instance the furthest stream of this walk started from
        uint64_t walk = 0;  // answers of another walk's fetch are dropped
        std::optional<WaitingRead> waiting;
    } ahead_;
    int repetitionCeiling_ = 0;   // lowered after tooBig or a cut answer; 0 until then
    double bytesPerBinding_ = 0;  // from the last answer; 0 until there is one
    // Deliveries of answers known ahead still waiting for the event loop belong to this
    // generation; cancelling starts a new one.
    uint64_t generation_ = 0;
    // Expires with the request, so that a callback that destroys it is noticed afterwards.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
