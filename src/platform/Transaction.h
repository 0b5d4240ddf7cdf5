#pragma once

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

    bool commit();
    void rollback();

private:
    void end();

    std::shared_ptr<SqliteConnection> m_conn;
};
