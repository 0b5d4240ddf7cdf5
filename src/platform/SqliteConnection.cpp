/*
 * Runs SQL on one SQLite connection and retries a unit of work that meets a busy database.
 * execute() gives whole() an attempt that prepares and runs the statement; whole() repeats it
 * until it succeeds, fails for another reason, or runs out of attempts or time. Inside an attempt,
 * waitForLock() pauses between SQLite's own polls against the same deadline. m_lastFailure carries
 * the error code from the failing step to whole(), and endUnit() logs the busy message held back
 * meanwhile.
 */
#include "SqliteConnection.h"

#include "DatabaseFaults.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRandomGenerator>

#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include <sqlite3.h>

void StatementFinalizer::operator()(sqlite3_stmt *stmt) const
{
    sqlite3_finalize(stmt);
}

SqliteConnection::~SqliteConnection()
{
    // With statements still open, close_v2 puts off the real close until the last of them is
    // finalized.
    sqlite3_close_v2(m_db);
}

namespace {
// A count, not a flag, so that Unlogged scopes can nest; each thread has its own.
thread_local int g_unlogged = 0;
} // namespace

SqliteConnection::Unlogged::Unlogged()
{
    ++g_unlogged;
}

SqliteConnection::Unlogged::~Unlogged()
{
    --g_unlogged;
}

bool SqliteConnection::logsErrors()
{
    return g_unlogged == 0;
}

namespace {

bool isBusy(int code)
{
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    return (code & 0xff) == SQLITE_BUSY;
}

} // namespace

void SqliteConnection::logError(const QString &sql)
{
    fail(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db), sql);
}

void SqliteConnection::keepFailure()
{
    m_lastFailure = sqlite3_extended_errcode(m_db);
}

void SqliteConnection::fail(int code, const char *message, const QString &sql)
{
    // Recorded even when logging is off, because whole() decides on a retry from it.
    m_lastFailure = code;
    if (!logsErrors())
        return;
    const QString said = QStringLiteral("SQL error: %1 in %2")
                             .arg(QString::fromUtf8(message), sql.simplified());
    // A busy database is said once the unit of work gives up.
    if (isBusy(code) && m_attempt > 0)
        m_busyMessage = said;
    else
        qWarning().noquote() << said;
}

namespace {

// Set while the process's latest unit of work refused by a busy database has not yet been
// followed by a pass of the event loop.
std::atomic<bool> g_refused{false};

void markRefused()
{
    // Only the first refusal queues the clearing call. Until the event loop runs it, waitForLock()
    // gives up at once and whole() does not retry, so a series of units in one event does not wait
    // out the full timeout each time.
    if (g_refused.exchange(true))
        return;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &SqliteConnection::clearRefusal, Qt::QueuedConnection);
}

} // namespace

void SqliteConnection::clearRefusal()
{
    g_refused = false;
}

void SqliteConnection::waitWhenBusy()
{
    sqlite3_busy_handler(m_db, waitForLock, this);
}

// SQLite's busy handler: returning 0 makes the blocked call fail as busy, 1 makes it try the lock
// again. Within a unit the deadline set by whole() holds across all attempts.
int SqliteConnection::waitForLock(void *connection, int polls)
{
    auto *conn = static_cast<SqliteConnection *>(connection);
    // A statement outside any unit (a rollback) has a deadline of its own.
    if (conn->m_attempt == 0 && polls == 0)
        conn->m_deadline = QDeadlineTimer(kBusyTimeoutMs);
    if (g_refused || conn->m_deadline.hasExpired())
        return 0;
    if (conn->m_attempt > 0 && !conn->m_showsWait) {
        conn->m_showsWait = true;
        WaitCursor::show();
    }
    // In microseconds, from 1 ms to just under 10 ms, and cut to the time left: a pause of 6000
    // with 2500 remaining sleeps 2500. The random length keeps competing programs from polling in
    // step.
    const qint64 pause = QRandomGenerator::global()->bounded(1000, 10000);
    std::this_thread::sleep_for(std::chrono::microseconds(
        qBound(qint64(0), conn->m_deadline.remainingTimeNSecs() / 1000, pause)));
    return 1;
}

bool SqliteConnection::beginsUnit() const
{
    // Autocommit is off inside an open transaction, where repeating a single step would not repeat
    // the work before it.
    return m_attempt == 0 && transactionDepth == 0 && sqlite3_get_autocommit(m_db) != 0;
}

// A nested call runs its attempt once and leaves the retry to the outermost unit. The attempt may
// run several times, so it must be repeatable from its start.
bool SqliteConnection::whole(const std::function<bool()> &attempt)
{
    if (!beginsUnit())
        return attempt();
    m_deadline = QDeadlineTimer(kBusyTimeoutMs);
    m_busyMessage.clear();
    bool done = false;
    for (m_attempt = 1;; ++m_attempt) {
        // Reset each time, so that a busy code from an earlier attempt cannot cause a retry after
        // a different failure.
        m_lastFailure = SQLITE_OK;
        done = attempt();
        if (done || !isBusy(m_lastFailure) || m_attempt == kBusyAttempts || g_refused)
            break;
        const int pause = QRandomGenerator::global()->bounded(5, 30);
        // With 20 ms left and a pause of 25, another attempt would start past the deadline.
        if (m_deadline.remainingTime() <= pause)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    endUnit(done);
    return done;
}

void SqliteConnection::endUnit(bool done)
{
    if (!done && isBusy(m_lastFailure)) {
        if (!m_busyMessage.isEmpty()) {
            qWarning().noquote() << m_busyMessage << "after" << m_attempt
                                 << (m_attempt == 1 ? "attempt" : "attempts");
        }
        markRefused();
    }
    if (m_showsWait) {
        m_showsWait = false;
        WaitCursor::hide();
    }
    // Zeroed last, since the message above needs the count; zero also marks that no unit is
    // running.
    m_attempt = 0;
}

QString SqliteConnection::quoted(const QString &identifier)
{
    return u'"' + QString(identifier).replace(u'"', QLatin1String("\"\"")) + u'"';
}

namespace {

// What may follow the one statement: blanks, semicolons and comments.
bool onlyFiller(const char *tail)
{
    while (*tail) {
        if (*tail == ';' || QChar::isSpace(uchar(*tail))) {
            ++tail;
        } else if (tail[0] == '-' && tail[1] == '-') {
            while (*tail && *tail != '\n')
                ++tail;
        } else if (tail[0] == '/' && tail[1] == '*') {
            const char *end = std::strstr(tail + 2, "*/");
            // SQLite lets an unclosed block comment run to the end of the text.
            if (!end)
                return true;
            tail = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The storage rules: NULL, whole numbers, real numbers and text. Anything else (a bool,
// a date, a list ...) has no agreed stored form and is refused.
int bind(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(stmt, index);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // A larger value does not fit SQLite's signed 64-bit integer, so it is refused rather than
        // stored as a negative number.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return SQLITE_RANGE;
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QString: {
        const QByteArray utf8 = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which go away when this block ends.
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    default:
        return SQLITE_MISMATCH;
    }
}

} // namespace

Statement SqliteConnection::prepare(const QString &sql, const QList<QVariant> &params)
{
    if (const int injected = DatabaseFaults::failure(sql)) {
        fail(injected, isBusy(injected) ? "injected busy database" : "injected failure", sql);
        return {};
    }
    return prepareStatement(sql, params);
}

Statement SqliteConnection::prepareStatement(const QString &sql, const QList<QVariant> &params)
{
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    const QByteArray text = sql.toUtf8();
    // The length counts the terminating zero, which spares SQLite a copy. tail points into text,
    // so text must outlive the check below.
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()) + 1, &raw, &tail);
    Statement stmt(raw);
    if (rc != SQLITE_OK) {
        logError(sql);
        return {};
    }
    // Empty or comment-only SQL prepares without error but yields a null statement.
    if (!stmt || !onlyFiller(tail)) {
        m_lastFailure = SQLITE_MISUSE;
        if (logsErrors())
            qWarning().noquote() << "SQL error: not exactly one statement in" << sql.simplified();
        return {};
    }
    if (sqlite3_bind_parameter_count(raw) != params.size()) {
        m_lastFailure = SQLITE_RANGE;
        if (logsErrors())
            qWarning().noquote() << "SQL error: wrong number of values for" << sql.simplified();
        return {};
    }
    for (int i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, the list from 0.
        const int bound = bind(raw, i + 1, params.at(i));
        if (bound == SQLITE_MISMATCH || bound == SQLITE_RANGE) {
            m_lastFailure = bound;
            if (logsErrors())
                qWarning().noquote()
                    << "SQL error: value" << i + 1 << "of type" << params.at(i).typeName()
                    << "cannot be stored, in" << sql.simplified();
            return {};
        }
        if (bound != SQLITE_OK) {
            logError(sql);
            return {};
        }
    }
    return stmt;
}

bool SqliteConnection::execute(const QString &sql, const QList<QVariant> &params)
{
    return whole([&] { return run(prepare(sql, params), sql); });
}

void SqliteConnection::rollBack(const QString &savepoint)
{
    // Some errors make SQLite roll back by itself; no transaction is then left to undo.
    if (sqlite3_get_autocommit(m_db) != 0)
        return;
    // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE must follow to
    // remove it. These statements go through prepareStatement(), past the injected failures.
    const QStringList statements = savepoint.isEmpty()
        ? QStringList{QStringLiteral("ROLLBACK")}
        : QStringList{QStringLiteral("ROLLBACK TO ") + quoted(savepoint),
                      QStringLiteral("RELEASE ") + quoted(savepoint)};
    for (const QString &sql : statements)
        run(prepareStatement(sql, {}), sql);
}

bool SqliteConnection::run(Statement stmt, const QString &sql)
{
    if (!stmt)
        return false;
    int rc;
    // Rows are discarded, but stepping to the end is what completes the statement.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        logError(sql);
    return rc == SQLITE_DONE;
}
