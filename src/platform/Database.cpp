/*
 * Opens one SQLite file and runs statements on it through a shared SqliteConnection. Connect
 * builds the connection in a local pointer and stores it in m_conn only after its last check, so a
 * failed attempt leaves the object disconnected. Reads run inside the connection's whole(), which
 * may call the lambda it is given more than once, so each lambda starts its result afresh; writes
 * go through execute. Without a connection, reads and writes return their failure value and do not
 * reach SQLite.
 */
#include "Database.h"

#include "DatabaseRecord.h"
#include "SqliteConnection.h"
#include "UnicodeUpper.h"
#include "Values.h"

#include <QDebug>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace {

void refuse(const QString &file, const QString &reason)
{
    qWarning().noquote() << "Cannot open" << file << ":" << reason;
}

// SQLite keeps this message only until the next call on the same connection, so it has to be read
// right after the failure.
QString errorOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Whether the file and its folder take writes. SQLite opens a read-only file read-only,
// and makes its journal beside the file at the first change: a folder where no file can
// be made would refuse every change, so a file is made there and removed again at once.
bool takesWrites(const QString &file, sqlite3 *db, QString &reason)
{
    if (sqlite3_db_readonly(db, "main") != 0) {
        reason = QStringLiteral("the file is read-only");
        return false;
    }
    // SQLite makes its journal beside the file that a link leads to.
    const QFileInfo info(QFileInfo(file).canonicalFilePath());
    // For /data/bank.rsd the probe is /data/.bank.rsd-XXXXXX, with Qt replacing the X's. The file
    // goes when `probe` leaves scope, on either return.
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                         + QStringLiteral("-XXXXXX"));
    if (!probe.open()) {
        reason = QStringLiteral("no file can be made in its folder (%1)").arg(probe.errorString());
        return false;
    }
    return true;
}

} // namespace

Database::Database() = default;
Database::~Database() = default;

void Database::setDatabaseFile(const QString &path)
{
    m_file = path;
}

bool Database::Connect()
{
    // Dropping the old connection first means that a failed reconnect never leaves statements
    // running on the previous file.
    Disconnect();
    if (m_file.isEmpty() || !QFileInfo(m_file).isFile()) {
        refuse(m_file, QStringLiteral("no such file"));
        return false;
    }

    sqlite3 *raw = nullptr;
    // Without SQLITE_OPEN_CREATE, a file that disappears after the check above makes the open fail
    // instead of leaving a new empty database.
    const int rc = sqlite3_open_v2(QFile::encodeName(m_file).constData(), &raw,
                                   SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and the message is read from it,
    // so `conn` takes it before `rc` is looked at.
    auto conn = std::make_shared<SqliteConnection>(raw);
    if (rc != SQLITE_OK) {
        refuse(m_file, errorOf(raw));
        return false;
    }
    // Other programs' locks are waited for, up to a deadline for each unit of work.
    conn->waitWhenBusy();
    registerUnicodeUpper(raw);
    // Reading the schema fails on a file that is not a database. It is the connection's
    // first read, which other programs' writes can keep waiting like any other.
    const bool readable = conn->whole([&] {
        if (sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
            == SQLITE_OK)
            return true;
        conn->keepFailure();
        return false;
    });
    if (!readable) {
        refuse(m_file, errorOf(raw));
        return false;
    }
    QString reason;
    if (!takesWrites(m_file, raw, reason)) {
        refuse(m_file, reason);
        return false;
    }
    // These settings belong to the connection, not the file, so each Connect repeats them. The
    // minus sign makes cache_size a figure in KiB instead of pages: -8192 is 8 MiB. The map is 256
    // << 20 = 268435456 bytes.
    if (!conn->execute(QStringLiteral("PRAGMA synchronous = FULL"))
        || !conn->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB))
        || !conn->execute(QStringLiteral("PRAGMA mmap_size = %1").arg(kMemoryMapBytes)))
        return false;
    m_conn = std::move(conn);
    return true;
}

void Database::Disconnect()
{
    m_conn.reset();
}

RecordSet Database::select(const QString &table, const QString &tail, const SqlParams &params)
{
    // `tail` goes into the text as it stands; only the table name is quoted. Values belong in
    // `params`.
    const QString sql = QStringLiteral("SELECT rowid, * FROM ") + SqliteConnection::quoted(table)
        + (tail.isEmpty() ? QString() : u' ' + tail);
    return read(table, sql, params);
}

RecordSet Database::query(const QString &sql, const SqlParams &params)
{
    return read({}, sql, params);
}

RecordSet Database::queryUnlogged(const QString &sql, const SqlParams &params)
{
    // This must be a named local: it lives until read has returned, where a temporary would be
    // gone before read began.
    const SqliteConnection::Unlogged unlogged;
    return read({}, sql, params);
}

RecordSet Database::read(const QString &table, const QString &sql, const SqlParams &params)
{
    if (!m_conn)
        return RecordSet::failure();
    RecordSet rs;
    m_conn->whole([&] {
        Statement stmt = m_conn->prepare(sql, params);
        rs = stmt ? RecordSet::read(m_conn, table, std::move(stmt)) : RecordSet::failure();
        return !rs.failed();
    });
    return rs;
}

std::optional<QString> Database::readValue(const QString &sql, const SqlParams &params)
{
    if (!m_conn)
        return std::nullopt;
    std::optional<QString> value;
    m_conn->whole([&] {
        // An earlier attempt may have left a value; clearing it makes has_value() below speak for
        // this attempt alone.
        value.reset();
        const Statement stmt = m_conn->prepare(sql, params);
        if (!stmt)
            return false;
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW) {
            // A NULL column gives a null pointer and 0 bytes, which make an empty string, so
            // `value` is still set and the read counts as successful.
            value = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0)),
                sqlite3_column_bytes(stmt.get(), 0));
        } else if (rc == SQLITE_DONE) {
            value = QString();
        } else {
            m_conn->logError(sql);
        }
        return value.has_value();
    });
    return value;
}

std::optional<qint64> Database::readNumber(const QString &sql, const SqlParams &params)
{
    const std::optional<QString> value = readValue(sql, params);
    return value ? std::optional<qint64>(val(*value)) : std::nullopt;
}

bool Database::SQLExecute(const QString &sql, const SqlParams &params)
{
    return m_conn && m_conn->execute(sql, params);
}

int Database::changes() const
{
    // A SELECT leaves SQLite's count as it was, so 0 rows read after an UPDATE of 3 still gives 3.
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
    // Columns a and b give two quoted names and the marks ?,?. The three-argument arg() fills the
    // places in one pass, so a % sign inside a name is not taken for a place.
    const QString sql
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(SqliteConnection::quoted(table), names.join(u','), marks.join(u','));
    if (!m_conn->execute(sql, values))
        return -1;
    // SQLite keeps this number per connection, so it is read before another insert can replace it.
    return sqlite3_last_insert_rowid(m_conn->handle());
}

bool Database::Commit()
{
    // In autocommit mode no transaction is open, and SQLite would refuse a COMMIT with an error.
    if (!m_conn || m_conn->transactionDepth > 0 || sqlite3_get_autocommit(m_conn->handle()))
        return true;
    return m_conn->execute(QStringLiteral("COMMIT"));
}

QString Database::lastErrorMessage() const
{
    // After a failed Connect this is empty, since m_conn was never set; the reason is only in the
    // log.
    return m_conn ? errorOf(m_conn->handle()) : QString();
}
