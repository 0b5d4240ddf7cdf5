#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement; finalized when its owner goes.
struct StatementFinalizer
{
    void operator()(sqlite3_stmt *stmt) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The raw SQLite handle shared by a Database, the record sets it produced and its open
// transactions, so that each stays usable (and safe) even after its window replaced the
// connection.
class SqliteConnection
{
public:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }

    // Prepares one statement and binds `params`; null on failure (the error is logged).
    // Text holding more than one statement, a value count that does not match the
    // placeholders and a value of a type with no storage rule are refused.
    Statement prepare(const QString &sql, const QList<QVariant> &params);
    // Runs a statement that returns no rows.
    bool execute(const QString &sql, const QList<QVariant> &params = {});
    // Rolls the innermost savepoint back and ends it, or with no name the whole
    // transaction; the test hook of DatabaseFaults leaves it alone, since it is the way back
    // from an injected failure. Nothing is done once SQLite has rolled the transaction back
    // by itself (after a full disk or an I/O error), as no savepoint is left to name.
    void rollBack(const QString &savepoint);
    // Keeps SQLite's result code of the statement that failed and logs its message.
    void logError(const QString &sql);
    // Keeps SQLite's result code of the statement that failed, for a caller that says
    // what failed in its own words.
    void keepFailure();

    // While one lives on this thread, failed statements are not logged (the injected ones
    // included): for a read whose failure its caller handles whole.
    struct Unlogged
    {
        Unlogged();
        ~Unlogged();
        Unlogged(const Unlogged &) = delete;
        Unlogged &operator=(const Unlogged &) = delete;
    };
    static bool logsErrors();

    // Savepoints open on this connection.
    int transactionDepth = 0;

    // A unit of work (see whole) waits for other programs' locks this long in all, across
    // every statement and every attempt of it, so that no refused unit holds the window
    // longer.
    static constexpr int kBusyTimeoutMs = 5000;
    // Waits for other programs' locks until the unit's deadline, polling at short intervals
    // of random length: SQLite's own handler polls at fixed intervals, every 100 ms after
    // the first few, which can fall in step with another program's steady commits and so
    // meet the lock held every time. The wait cursor shows while a unit on the GUI thread
    // waits.
    void waitWhenBusy();

    // SQLite also turns a statement away as busy at once, without waiting, where a wait
    // could deadlock (a read transaction that would write while another program's write
    // waits for the reads to end). A unit of work refused so is
    // tried again, whole, up to this many times in all while its deadline lasts, after a
    // short pause of random length so that the waiters fall out of step.
    static constexpr int kBusyAttempts = 3;

    // Runs `attempt`, one whole unit of work on this connection: an outermost transaction,
    // or a statement outside any transaction; it answers whether it succeeded. While it
    // fails because the database is busy it runs again, up to kBusyAttempts times and
    // until kBusyTimeoutMs after it began; any other failure ends it at once. Inside a
    // transaction or another unit it runs once, as the enclosing unit is the one tried
    // again (SQLite may have rolled the transaction back). `attempt` must change nothing
    // but the database, which a failed attempt leaves as it was. A busy failure is logged
    // once, when the unit gives up.
    //
    // A unit refused because the database stayed busy marks the process until its event
    // loop next runs: the later units of the same action still run, but wait for no lock
    // and are not tried again, so that the action says its one failure at once.
    bool whole(const std::function<bool()> &attempt);
    // Ends the mark of a refused unit, as the event loop's next pass does.
    static void clearRefusal();

    // A table or column name of the program, quoted for SQL text.
    static QString quoted(const QString &identifier);

private:
    Statement prepareStatement(const QString &sql, const QList<QVariant> &params);
    bool run(Statement stmt, const QString &sql);
    void fail(int code, const char *message, const QString &sql);
    bool beginsUnit() const;

    static int waitForLock(void *connection, int polls);
    void endUnit(bool done);

    sqlite3 *m_db;
    // When the unit of work under way stops waiting for locks.
    QDeadlineTimer m_deadline;
    // Whether the unit under way shows the wait cursor.
    bool m_showsWait = false;
    // What the unit's latest busy failure said, logged when the unit gives up.
    QString m_busyMessage;
    // The result code of the latest failure in the unit of work under way, extended.
    int m_lastFailure = 0;
    // The attempt of the unit of work under way; 0 outside one.
    int m_attempt = 0;
};
