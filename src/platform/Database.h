#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class DatabaseRecord;
class SqliteConnection;

// Values bound to the '?' placeholders of a statement, in order. A null QVariant binds
// NULL, whole numbers bind as integers, real numbers as reals, text as text; a value of
// any other type refuses the statement.
using SqlParams = QList<QVariant>;

// One connection to a database file. Statements are fixed text with bound values;
// nothing the user types ever becomes part of SQL text. A statement text holds exactly
// one statement.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void setDatabaseFile(const QString &path);
    QString DatabaseFile() const { return m_file; }

    // Opens the existing file read-write; never creates it. Fails on a missing file, a
    // file that is not a database, and a database that cannot be written (a read-only
    // file, or a folder where the journal cannot be made). The reason is logged.
    bool Connect();
    void Disconnect();
    bool isConnected() const { return m_conn != nullptr; }

    // Whole rows of `table`, which can be edited and deleted through the record set:
    // SELECT rowid, * FROM <table> <tail>. `table` is a constant of the program; `tail`
    // holds the WHERE, ORDER BY and LIMIT clauses. A failed statement gives an empty
    // record set marked failed().
    RecordSet select(const QString &table, const QString &tail = {}, const SqlParams &params = {});
    // Any other select (counts, sums, chosen columns): every column is a field and the
    // rows cannot be written back.
    RecordSet query(const QString &sql, const SqlParams &params = {});
    // As query, with a failure not logged: for a read whose failure changes nothing on its
    // own, as the look before a write that logs its own failure.
    RecordSet queryUnlogged(const QString &sql, const SqlParams &params = {});

    // First column of the first row: empty text when there is no row or it holds NULL,
    // nothing at all when the statement failed, so that a failed read is never taken for
    // an empty one.
    std::optional<QString> readValue(const QString &sql, const SqlParams &params = {});
    // The leading whole number of readValue ("" and "E" are 0), for counts and sums.
    std::optional<qint64> readNumber(const QString &sql, const SqlParams &params = {});

    // Runs a statement that returns no rows; false when it fails.
    bool SQLExecute(const QString &sql, const SqlParams &params = {});

    // Number of rows changed by the last statement that ran through this connection.
    int changes() const;

    // Appends a row; returns its rowid, or -1 on failure.
    qint64 InsertRecord(const QString &table, const DatabaseRecord &record);

    // Commits an open transaction; harmless in autocommit mode and inside a
    // Transaction, which commits by itself.
    bool Commit();

    QString lastErrorMessage() const;

    // The page cache of one connection, in KiB. Every window holds a connection of its
    // own, so this times the windows open together is what SQLite may keep in memory.
    static constexpr int kPageCacheKiB = 8 * 1024;
    // Reads go through a memory map of the file (read-only; writes still go through the
    // journal): its pages are the system's file cache, shared by every connection, so a
    // large bank is held once however many windows read it.
    static constexpr qint64 kMemoryMapBytes = qint64(256) << 20;

private:
    friend class Transaction;
    RecordSet read(const QString &table, const QString &sql, const SqlParams &params);

    std::shared_ptr<SqliteConnection> m_conn;
    QString m_file;
};
