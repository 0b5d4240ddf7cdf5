/*
 * Puts a database file where the program looks for it, either copied from the shipped one or built
 * from the schema plus a test's SQL, and works on it through raw sqlite3 calls or a
 * QuestionDatabase connection. DatabaseTestCase rebuilds the file and connects before each test,
 * then drops the connection. LockHolder keeps a transaction open on the same file and leaves a
 * thread to end it.
 */
#include "Fixture.h"

#include "Database.h"
#include "Folders.h"
#include "QuestionDatabase.h"
#include "SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

QString Fixture::shippedFile()
{
    return QStringLiteral(TARNWICK_TEST_SHIPPED_DB);
}

QString Fixture::schemaFile()
{
    return QStringLiteral(TARNWICK_TEST_SCHEMA);
}

// A fresh database is a fresh start: a refusal by the previous one's lock is forgotten, as
// the program forgets it at the event loop's next pass.
void Fixture::installShipped()
{
    SqliteConnection::clearRefusal();
    QDir().mkpath(Folders::dataFolder());
    // QFile::copy does not overwrite, so the old file has to go first.
    QFile::remove(Folders::databaseFile());
    QVERIFY(QFile::copy(shippedFile(), Folders::databaseFile()));
    // The copy takes over the source's permissions, so a read-only source would otherwise give a
    // database that cannot be written.
    QFile::setPermissions(Folders::databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
}

void Fixture::exec(const QString &file, const QString &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

void Fixture::installFromSql(const QString &sql)
{
    SqliteConnection::clearRefusal();
    QDir().mkpath(Folders::dataFolder());
    QFile::remove(Folders::databaseFile());
    QFile schema(schemaFile());
    QVERIFY(schema.open(QIODevice::ReadOnly));
    exec(Folders::databaseFile(), QString::fromUtf8(schema.readAll()) + sql);
}

void Fixture::connect(Database &db)
{
    QVERIFY(QuestionDatabase::connect(db));
}

void Fixture::withoutRootPrivileges(const std::function<void()> &work)
{
    if (geteuid() != 0) {
        work();
        return;
    }
    const uid_t nobody = 65534;
    // The way down to the data folder must be open to that user.
    const QString home = QDir::homePath();
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0755) == 0);
    QStringList paths{Folders::documents(), Folders::dataFolder()};
    for (const QString &name : QDir(Folders::dataFolder()).entryList(QDir::Files | QDir::Hidden))
        paths << Folders::dataFolder() + u'/' + name;
    for (const QString &path : std::as_const(paths))
        QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0);

    // Also runs when a failed check returns early or the work throws. Root can be regained because
    // seteuid changes only the effective user.
    struct Restore
    {
        ~Restore() { (void)seteuid(0); }
    } restore;
    QVERIFY(seteuid(nobody) == 0);
    work();
}

LockHolder::LockHolder(const QByteArray &take, std::chrono::milliseconds longest)
{
    QCOMPARE(sqlite3_open(QFile::encodeName(Folders::databaseFile()).constData(), &m_db),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(m_db, take.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    m_thread = std::thread([this, longest] {
        std::unique_lock lock(m_mutex);
        // The predicate covers spurious wakeups and a free() that comes before the wait has
        // started.
        m_freed.wait_for(lock, longest, [this] { return m_free; });
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    });
}

LockHolder::~LockHolder()
{
    // The thread must have ended before the close, as its COMMIT uses this connection.
    free();
    sqlite3_close(m_db);
}

void LockHolder::free()
{
    {
        // The mutex is released before the join: the thread needs it to wake, so joining while
        // holding it would deadlock.
        const std::lock_guard lock(m_mutex);
        m_free = true;
    }
    m_freed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void DatabaseTestCase::init()
{
    Fixture::installFromSql(QString::fromUtf8(m_bank));
    m_db = std::make_unique<Database>();
    QVERIFY(QuestionDatabase::connect(*m_db));
}

void DatabaseTestCase::cleanup()
{
    m_db.reset();
}
