#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// The raw SQLite handle shared by a Database and the record sets it produced, so that a
// record set stays usable (and safe) even after its window replaced the connection.
class SqliteConnection
{
public:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }

    // Prepares `sql` and binds `params`; null on failure (the error is logged).
    sqlite3_stmt *prepare(const QString &sql, const QList<QVariant> &params);
    // Runs a statement that returns no rows.
    bool execute(const QString &sql, const QList<QVariant> &params);
    void logError(const QString &sql) const;

    // A table or column name of the program, quoted for SQL text.
    static QString quoted(const QString &identifier);

private:
    sqlite3 *m_db;
};
