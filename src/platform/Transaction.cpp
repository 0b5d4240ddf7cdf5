#include "Transaction.h"

#include "Database.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

// The outermost transaction takes the write lock as it begins: one that read first and
// wrote later would be refused at once ("database is locked") whenever another program
// wrote meanwhile, where waiting for the lock lets it through. Inner ones are
// savepoints, so that an operation built from other transactional operations nests inside
// one whole.
Transaction::Transaction(Database &db)
{
    if (!db.m_conn)
        return;
    const bool outermost = sqlite3_get_autocommit(db.m_conn->handle()) != 0;
    if (db.m_conn->execute(outermost ? QStringLiteral("BEGIN IMMEDIATE")
                                     : QStringLiteral("SAVEPOINT tx"))) {
        m_conn = db.m_conn;
        m_outermost = outermost;
        ++m_conn->transactionDepth;
    }
}

bool Transaction::whole(Database &db, const std::function<bool()> &attempt)
{
    const std::shared_ptr<SqliteConnection> conn = db.m_conn;
    return conn ? conn->whole(attempt) : attempt();
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_conn)
        return false;
    if (m_conn->execute(m_outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE tx"))) {
        end();
        return true;
    }
    rollback();
    return false;
}

void Transaction::rollback()
{
    if (!m_conn)
        return;
    m_conn->rollBack(m_outermost ? QString() : QStringLiteral("tx"));
    end();
}

void Transaction::end()
{
    --m_conn->transactionDepth;
    m_conn.reset();
}
