#include "Transaction.h"

#include "Database.h"
#include "SqliteConnection.h"

// Savepoints rather than BEGIN, so that an operation built from other transactional
// operations nests inside one whole.
Transaction::Transaction(Database &db) : m_db(db)
{
    if (m_db.m_conn && m_db.m_conn->execute(QStringLiteral("SAVEPOINT tx"), {})) {
        m_open = true;
        ++m_db.m_transactionDepth;
    }
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_open)
        return false;
    m_open = false;
    --m_db.m_transactionDepth;
    if (m_db.m_conn->execute(QStringLiteral("RELEASE tx"), {}))
        return true;
    m_db.m_conn->execute(QStringLiteral("ROLLBACK TO tx"), {});
    m_db.m_conn->execute(QStringLiteral("RELEASE tx"), {});
    return false;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    --m_db.m_transactionDepth;
    m_db.m_conn->execute(QStringLiteral("ROLLBACK TO tx"), {});
    m_db.m_conn->execute(QStringLiteral("RELEASE tx"), {});
}
