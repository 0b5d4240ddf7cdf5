// Builds a question database file from SQL files: the shipped MOX5D.rsd at build time,
// and (with --generate) large banks for benchmarks and load tests.

#include "BankGenerator.h"
#include "Database.h"
#include "MarkTable.h"
#include "QuestionTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <sqlite3.h>

namespace {

// Returns the exit code 1, so that main can report and leave in a single return statement.
int fail(const QString &message)
{
    QTextStream(stderr) << "makebank: " << message << Qt::endl;
    return 1;
}

bool runSqlFiles(const QString &path, const QStringList &files, QString &error)
{
    sqlite3 *db = nullptr;
    // SQLite usually hands back a handle even when opening fails; it carries the error text and
    // must still be closed.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    // One transaction spans all the files, so they can't contain a plain BEGIN or COMMIT of their
    // own. Closing the connection without the COMMIT rolls everything back.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QString &name : files) {
        QFile file(name);
        if (!ok || !file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read ") + name;
            ok = false;
            break;
        }
        char *message = nullptr;
        if (sqlite3_exec(db, file.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = name + QStringLiteral(": ") + QString::fromUtf8(message);
            sqlite3_free(message);
            ok = false;
        }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    GeneratorOptions generate;
    // The flag and its value may stand anywhere; both are removed, so OUT and the SQL files are
    // then found by position.
    const qsizetype flag = args.indexOf(QStringLiteral("--generate"));
    if (flag >= 0) {
        if (flag + 1 >= args.size() || !generate.parse(args.at(flag + 1)))
            return fail(
                QStringLiteral("--generate takes questions=N,chapters=N,history=N,terms=N"));
        generate.enabled = true;
        args.remove(flag, 2);
    }
    if (args.size() < 2)
        return fail(QStringLiteral("usage: makebank [--generate questions=N,...] OUT SQL..."));

    const QString out = args.takeFirst();
    const QString building = out + QStringLiteral(".building");
    // SQLite would open a leftover from an interrupted run and add to it, so the build starts from
    // no file.
    QFile::remove(building);
    QString error;
    if (!runSqlFiles(building, args, error))
        return fail(error);

    {
        Database db;
        db.setDatabaseFile(building);
        if (!db.Connect())
            return fail(QStringLiteral("the SQL files make no question database"));
        if (generate.enabled && !generateBank(db, generate))
            return fail(QStringLiteral("generating the bank failed"));
        // Room for the bank to grow; the test window tops Mark up further if it must.
        const int questions = QuestionTable::count(db, QStringLiteral("All"));
        // Sized after generation, so generated questions count too: 600 questions ask for 2000,
        // 50000 ask for 100000.
        if (!MarkTable::topUp(db, qMax(2000, 2 * questions)))
            return fail(QStringLiteral("cannot fill Mark"));
    }
    // QFile::rename doesn't overwrite, so the old bank has to go first. It is kept until here, so
    // a failure in an earlier step leaves it untouched.
    QFile::remove(out);
    if (!QFile::rename(building, out))
        return fail(QStringLiteral("cannot write ") + out);
    return 0;
}
