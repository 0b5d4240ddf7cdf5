#include "Database.h"

#include "DatabaseRecord.h"
#include "SqliteConnection.h"
#include "UnicodeUpper.h"

#include <QDebug>
#include <QFileInfo>

#include <sqlite3.h>

Database::Database() = default;
Database::~Database() = default;

void Database::setDatabaseFile(const QString &path)
{
    m_file = path;
}

bool Database::Connect()
{
    m_conn.reset();
    m_transactionDepth = 0;
    if (m_file.isEmpty() || !QFileInfo(m_file).isFile())
        return false;

    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE, nullptr);
    auto conn = std::make_shared<SqliteConnection>(raw);
    if (rc != SQLITE_OK || sqlite3_db_readonly(raw, "main") != 0) {
        qWarning().noquote() << "Cannot open" << m_file << ":" << sqlite3_errmsg(raw);
        return false;
    }
    sqlite3_busy_timeout(raw, 2000);
    registerUnicodeUpper(raw);
    // A page cache that holds a large bank whole: counting it again reads no file.
    if (!conn->execute(QStringLiteral("PRAGMA synchronous = FULL"), {})
        || !conn->execute(QStringLiteral("PRAGMA cache_size = -32768"), {}))
        return false;

    // Reading the schema fails on a file that is not a database; an empty file or some
    // other database has no question bank and is refused as well.
    sqlite3_stmt *stmt
        = conn->prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                       "AND name IN ('Questions', 'Settings1')"),
                        {});
    if (!stmt)
        return false;
    const bool ours = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 2;
    sqlite3_finalize(stmt);
    if (!ours) {
        qWarning().noquote() << m_file << "is not a question database";
        return false;
    }
    m_conn = std::move(conn);
    return true;
}

RecordSet Database::SQLSelect(const QString &table, const QString &sql, const SqlParams &params)
{
    if (!m_conn)
        return {};
    sqlite3_stmt *stmt = m_conn->prepare(sql, params);
    if (!stmt)
        return {};
    return RecordSet::read(m_conn, table, stmt);
}

QString Database::selectValue(const QString &sql, const SqlParams &params)
{
    if (!m_conn)
        return {};
    sqlite3_stmt *stmt = m_conn->prepare(sql, params);
    if (!stmt)
        return {};
    QString value;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                                  sqlite3_column_bytes(stmt, 0));
    } else if (rc != SQLITE_DONE) {
        m_conn->logError(sql);
    }
    sqlite3_finalize(stmt);
    return value;
}

bool Database::SQLExecute(const QString &sql, const SqlParams &params)
{
    return m_conn && m_conn->execute(sql, params);
}

int Database::changes() const
{
    return m_conn ? sqlite3_changes(m_conn->handle()) : 0;
}

qint64 Database::InsertRecord(const QString &table, const DatabaseRecord &record)
{
    if (!m_conn || record.columns().isEmpty())
        return -1;
    QStringList names;
    QStringList marks;
    SqlParams values;
    for (const auto &[name, value] : record.columns()) {
        names << SqliteConnection::quoted(name);
        marks << QStringLiteral("?");
        values << value;
    }
    const QString sql
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(SqliteConnection::quoted(table), names.join(u','), marks.join(u','));
    if (!m_conn->execute(sql, values))
        return -1;
    return sqlite3_last_insert_rowid(m_conn->handle());
}

bool Database::Commit()
{
    if (!m_conn || m_transactionDepth > 0 || sqlite3_get_autocommit(m_conn->handle()))
        return true;
    return m_conn->execute(QStringLiteral("COMMIT"), {});
}

QString Database::lastErrorMessage() const
{
    return m_conn ? QString::fromUtf8(sqlite3_errmsg(m_conn->handle())) : QString();
}
