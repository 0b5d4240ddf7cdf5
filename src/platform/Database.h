#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class DatabaseRecord;
class SqliteConnection;

// Values bound to the '?' placeholders of a statement, in order. A null QVariant binds
// NULL, whole numbers bind as integers, everything else binds as text.
using SqlParams = QList<QVariant>;

// One connection to a database file. Statements are fixed text with bound values;
// nothing the user types ever becomes part of SQL text.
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
    // read-only file and a file that is not one of our databases.
    bool Connect();
    bool isConnected() const { return m_conn != nullptr; }

    // Runs a select and reads its whole result. The statement must select `rowid` as
    // its first column; `table` is the table those rowids belong to (empty for results
    // that cannot be edited). A failed statement gives an empty record set.
    RecordSet SQLSelect(const QString &table, const QString &sql, const SqlParams &params = {});

    // First column of the first row, or empty text.
    QString selectValue(const QString &sql, const SqlParams &params = {});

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

private:
    friend class Transaction;
    std::shared_ptr<SqliteConnection> m_conn;
    QString m_file;
    int m_transactionDepth = 0;
};
