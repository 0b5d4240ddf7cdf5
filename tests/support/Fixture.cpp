#include "Fixture.h"

#include "Database.h"
#include "Folders.h"
#include "QuestionDatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

QString Fixture::shippedFile()
{
    return QStringLiteral(TARNWICK_TEST_SHIPPED_DB);
}

QString Fixture::schemaFile()
{
    return QStringLiteral(TARNWICK_TEST_SCHEMA);
}

void Fixture::installShipped()
{
    QDir().mkpath(Folders::dataFolder());
    QFile::remove(Folders::databaseFile());
    QVERIFY(QFile::copy(shippedFile(), Folders::databaseFile()));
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
