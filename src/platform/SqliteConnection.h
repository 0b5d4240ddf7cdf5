#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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
    void logError(const QString &sql) const;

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

    // A table or column name of the program, quoted for SQL text.
    static QString quoted(const QString &identifier);

private:
    Statement prepareStatement(const QString &sql, const QList<QVariant> &params);
    bool run(Statement stmt, const QString &sql);

    sqlite3 *m_db;
};
