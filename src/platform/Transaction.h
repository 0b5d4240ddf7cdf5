#pragma once

#include <functional>
#include <memory>

class Database;
class SqliteConnection;

// Makes the statements run during its lifetime happen whole or not at all: commit()
// keeps them, and going out of scope without commit() rolls them back. Transactions
// nest. Never keep one open across a return to the event loop (no message box inside).
// A transaction belongs to the connection it began on: if the database reconnects
// meanwhile, it ends there and never touches the new connection.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether the transaction began; statements run without one otherwise, each on its own.
    bool isOpen() const { return m_conn != nullptr; }
    bool commit();
    void rollback();

    // Runs `work` in one transaction and commits when it returns true. False, with nothing
    // changed, when the transaction cannot begin, `work` returns false or the commit fails.
    // The outermost transaction is a unit of work (SqliteConnection::whole): refused by a
    // busy database, it rolls back and runs again from the start, so `work` may run more
    // than once and must change nothing but the database.
    template<typename Work>
    static bool run(Database &db, Work &&work)
    {
        return whole(db, [&] {
            Transaction tx(db);
            return tx.isOpen() && work() && tx.commit();
        });
    }

private:
    static bool whole(Database &db, const std::function<bool()> &attempt);
    void end();

    std::shared_ptr<SqliteConnection> m_conn;
    bool m_outermost = false;
};
