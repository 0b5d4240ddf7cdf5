#pragma once

#include "Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

// Test databases at the place where the program looks for its file.
class Fixture
{
public:
    // A fresh copy of the shipped database, replacing whatever was there.
    static void installShipped();
    // A fresh database built from the schema and the given SQL (statements, not files).
    static void installFromSql(const QString &sql);
    // Connects `db` to the installed file; fails the test when it cannot.
    static void connect(Database &db);
    static QString shippedFile();
    static QString schemaFile();
    // Runs SQL on a file directly, bypassing the program's layers.
    static void exec(const QString &file, const QString &sql);
    // Runs `work` as a user whom file permissions stop. Root ignores them, so as root the
    // work runs with the effective user "nobody", who is handed the data folder first.
    static void withoutRootPrivileges(const std::function<void()> &work);
};

// Another program holding the installed database from the moment it is made, as the
// sqlite3 tool does: `take` ("BEGIN EXCLUSIVE", or "BEGIN IMMEDIATE", which lets others read
// but not write) runs on a connection of its own, whose transaction ends at free() or after
// `longest`, whichever comes first, so that a test of a wait without end fails rather than
// hangs.
class LockHolder
{
public:
    LockHolder(const QByteArray &take, std::chrono::milliseconds longest);
    ~LockHolder();
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    void free();

private:
    sqlite3 *m_db = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    bool m_free = false;
    std::thread m_thread;
};

// The base of the tests of the database modules: before each test, a fresh database
// from the schema and the test's own rows, and a connection to it.
class DatabaseTestCase : public QObject
{
    Q_OBJECT

protected:
    explicit DatabaseTestCase(const char *bank) : m_bank(bank) {}
    Database &db() { return *m_db; }

    std::unique_ptr<Database> m_db;

protected Q_SLOTS:
    void init();
    void cleanup();

private:
    const char *m_bank;
};
