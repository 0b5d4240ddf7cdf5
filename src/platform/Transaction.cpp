#include "Transaction.h"

#include "Database.h"
#include "SqliteConnection.h"

// Savepoints rather than BEGIN, so that an operation built from other transactional
// operations nests inside one whole.
Transaction::Transaction(Database &db)
{
    if (db.m_conn && db.m_conn->execute(QStringLiteral("SAVEPOINT tx"))) {
        m_conn = db.m_conn;
        ++m_conn->transactionDepth;
    }
}

Transaction::~Transaction()
{
    rollback();
}

bool Transaction::commit()
{
    if (!m_conn)
        return false;
    if (m_conn->execute(QStringLiteral("RELEASE tx"))) {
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
    m_conn->rollBackSavepoint(QStringLiteral("tx"));
    end();
}

void Transaction::end()
{
    --m_conn->transactionDepth;
    m_conn.reset();
}
