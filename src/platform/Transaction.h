#pragma once

class Database;

// Makes the statements run during its lifetime happen whole or not at all: commit()
// keeps them, and going out of scope without commit() rolls them back. Transactions
// nest. Never keep one open across a return to the event loop (no message box inside).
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
    Database &m_db;
    bool m_open = false;
};
