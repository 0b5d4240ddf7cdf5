/*
 * Runs QuestionDatabase against real files in the data folder: installing the shipped copy,
 * connecting, and refusing a file that cannot be used. Most tests lay out one state of that folder
 * with Fixture or writeFile(), make the call, and then look at the result, at the messages and
 * exit codes recorded by ScriptedMessages and RecordingQuit, and at what is left on disk. They
 * share the data folder and the process environment, so init() removes the folder first, and a
 * test that changes permissions or TARNWICK_APP_DIR puts them back itself. Damaged and read-only
 * files go through expectAbort().
 */
#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "QuestionDatabase.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// A file that is missing or cannot be opened gives the same empty array as an empty file, so where
// that difference matters the tests check existence or emptiness separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The user's database file: installing the shipped copy and connecting to it.
class QuestionDatabaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test. A folder that is not
    // there counts as removed.
    void init() { QVERIFY(QDir(Folders::dataFolder()).removeRecursively()); }

    void installShippedCopiesWhenMissing()
    {
        QVERIFY(!QFile::exists(Folders::dataFolder()));
        QVERIFY(QuestionDatabase::installShipped());
        const QByteArray shipped = contents(Fixture::shippedFile());
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(contents(Folders::databaseFile()), shipped);
        // Only the database itself is left there: no half-written copy beside it.
        QCOMPARE(QDir(Folders::dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MOX5D.rsd"});
        // Equal bytes are not enough: a copy that came out read-only would pass the comparison
        // above and still be refused on connecting.
        Database db;
        QVERIFY(QuestionDatabase::connect(db));
        QVERIFY(QFileInfo(Folders::databaseFile()).isWritable());
    }

    void installShippedNeverOverwrites_data()
    {
        QTest::addColumn<bool>("database");
        QTest::addColumn<QString>("marker"); // SQL for a database, else the file's text
        QTest::newRow("a database with a marker")
            << true << "INSERT INTO Settings1 (First) VALUES ('marker');";
        QTest::newRow("a text file") << false << "marker: not a database";
        // Zero bytes still count as a file that exists. The shipped copy is not empty, so an
        // overwrite would show in the comparison.
        QTest::newRow("an empty file") << false << "";
    }
    void installShippedNeverOverwrites()
    {
        QFETCH(bool, database);
        QFETCH(QString, marker);
        if (database)
            Fixture::installFromSql(marker);
        else
            writeFile(Folders::databaseFile(), marker.toUtf8());
        const QByteArray before = contents(Folders::databaseFile());
        // Success here means that something is in place, not that it is usable; the text and empty
        // files are refused later, by connectOrAbort().
        QVERIFY(QuestionDatabase::installShipped());
        QCOMPARE(contents(Folders::databaseFile()), before);
        QCOMPARE(QDir(Folders::dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MOX5D.rsd"});
    }

    // A place that refuses the shipped copy gets none, and the terminal line says why.
    void refusedInstallationSaysWhy_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("reason"); // a pattern
        QTest::newRow("read-only folder") << "read-only"
                                          << ".*denied.*";
        QTest::newRow("a file where the folder goes") << "file"
                                                      << "its folder cannot be made";
        QTest::newRow("no shipped copy") << "unshipped"
                                         << "No such file or directory";
    }
    void refusedInstallationSaysWhy()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, reason);
        // The environment belongs to the whole process, so the old value is kept and put back
        // after the call.
        const QByteArray appFolder = qgetenv("TARNWICK_APP_DIR");
        QTemporaryDir unshipped;
        if (refusal == QLatin1String("unshipped"))
            qputenv("TARNWICK_APP_DIR", QFile::encodeName(unshipped.path()));
        if (refusal == QLatin1String("file"))
            writeFile(Folders::dataFolder(), "not a folder");
        else
            QVERIFY(QDir().mkpath(Folders::dataFolder()));
        // Worked out after TARNWICK_APP_DIR may have changed, so the expected message names the
        // same app folder as the call below.
        const QString shipped = Folders::appFolder() + QStringLiteral("/MOX5D.rsd");
        // ignoreMessage() also demands the message: the test fails if no warning matches the
        // pattern.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^Cannot install %1 as %2 : %3$")
                                   .arg(QRegularExpression::escape(shipped),
                                        QRegularExpression::escape(Folders::databaseFile()),
                                        reason)));
        // Starts as true so that a lambda that returns early, on a failed QVERIFY inside it,
        // cannot pass for a refused installation.
        bool installed = true;
        const QFile::Permissions writable = QFile::permissions(Folders::dataFolder());
        if (refusal == QLatin1String("read-only")) {
            // Root writes in a read-only folder.
            Fixture::withoutRootPrivileges([&] {
                // On Unix either of the two flags gives the owner the right to write, so both are
                // cleared.
                QVERIFY(QFile::setPermissions(Folders::dataFolder(),
                                              writable & ~(QFile::WriteOwner | QFile::WriteUser)));
                installed = QuestionDatabase::installShipped();
            });
            QVERIFY(QFile::setPermissions(Folders::dataFolder(), writable));
        } else {
            installed = QuestionDatabase::installShipped();
        }
        // Restored before the checks, because a failing QVERIFY leaves the function at once.
        qputenv("TARNWICK_APP_DIR", appFolder);
        QVERIFY(!installed);
        // init() clears away a folder, not a file under its name, so this row removes the file
        // itself; left there, it would block the tests that follow.
        if (refusal == QLatin1String("file")) {
            QCOMPARE(contents(Folders::dataFolder()), QByteArray("not a folder"));
            QVERIFY(QFile::remove(Folders::dataFolder()));
            return;
        }
        QCOMPARE(QDir(Folders::dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // SQLite's usual open creates a missing file and takes a zero-byte file as a valid empty
    // database. The rows `no file` and `empty file` are therefore the ones where opening alone
    // would not report an error.
    void connectOrAbortRefusesAndQuits_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no folder") << false << false << QByteArray();
        QTest::newRow("no file") << true << false << QByteArray();
        QTest::newRow("text file") << true << true << QByteArray("not a database\n");
        QTest::newRow("empty file") << true << true << QByteArray();
    }
    void connectOrAbortRefusesAndQuits()
    {
        QFETCH(bool, folder);
        QFETCH(bool, exists);
        QFETCH(QByteArray, file);
        if (folder)
            QVERIFY(QDir().mkpath(Folders::dataFolder()));
        if (exists)
            writeFile(Folders::databaseFile(), file);
        ScriptedMessages messages;
        RecordingQuit quit;

        Database db;
        QVERIFY(!QuestionDatabase::connectOrAbort(db));
        QCOMPARE(messages.shown, QStringList{"Cannot open the database.  Aborting."});
        QVERIFY(messages.asked.isEmpty());
        QCOMPARE(quit.codes.size(), 1);
        QVERIFY(quit.codes.first() != 0);
        QVERIFY(!db.isConnected());
        // A window that opens while the program ends says nothing more.
        Database later;
        // A separate Database object is used, so the silence cannot come from anything remembered
        // in `db`.
        QVERIFY(!QuestionDatabase::connectOrAbort(later));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(quit.codes.size(), 1);

        // Nothing was created or changed.
        QCOMPARE(QFileInfo::exists(Folders::dataFolder()), folder);
        QCOMPARE(QFileInfo::exists(Folders::databaseFile()), exists);
        if (exists)
            QCOMPARE(contents(Folders::databaseFile()), file);
    }

    // A link at the database's place is the user's: followed when it leads to a database,
    // refused with the abort message when it leads nowhere, and never replaced.
    void linkAtTheDatabasesPlace_data()
    {
        // The link is made with this text as it stands, and a relative target is resolved from the
        // folder that holds the link. `MOX5D.rsd` therefore points to itself, which gives the
        // loop.
        QTest::addColumn<QString>("target"); // relative to the data folder
        QTest::addColumn<bool>("opens");
        QTest::newRow("to a database") << "elsewhere/bank.rsd" << true;
        QTest::newRow("dangling") << "elsewhere/gone.rsd" << false;
        QTest::newRow("looping") << "MOX5D.rsd" << false;
    }
    void linkAtTheDatabasesPlace()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        const QString folder = Folders::dataFolder();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/elsewhere")));
        if (opens) {
            Fixture::installShipped();
            QVERIFY(QFile::rename(Folders::databaseFile(), folder + u'/' + target));
        }
        QVERIFY(QFile::link(target, Folders::databaseFile()));
        ScriptedMessages messages;
        RecordingQuit quit;
        // QFile::exists() follows links and is false for a dangling or looping one. Installing
        // must still treat the place as taken and report success, or the shipped copy would go
        // over or through the user's link.
        QVERIFY(QuestionDatabase::installShipped());
        QVERIFY(QFileInfo(Folders::databaseFile()).isSymLink());
        QCOMPARE(QFileInfo(Folders::databaseFile()).symLinkTarget(),
                 QFileInfo(folder + u'/' + target).absoluteFilePath());

        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open")));
        Database db;
        QCOMPARE(QuestionDatabase::connectOrAbort(db), opens);
        QCOMPARE(messages.shown,
                 opens ? QStringList() : QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(quit.codes.size(), opens ? 0 : 1);
        if (opens) {
            // The change is made through the link and then read back from the real file over a
            // second connection. A save that swapped the link for a fresh file would fail the link
            // check or leave the old value in bank.rsd.
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Settings1 SET User = 'linked'")));
            db.Disconnect();
            QVERIFY(QFileInfo(Folders::databaseFile()).isSymLink());
            Database linked;
            linked.setDatabaseFile(folder + QStringLiteral("/elsewhere/bank.rsd"));
            QVERIFY(linked.Connect());
            QCOMPARE(
                linked.readValue(QStringLiteral("SELECT User FROM Settings1")).value_or(QString()),
                QStringLiteral("linked"));
        }
    }

    void missingTableOrColumnIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        for (const char *table : {"Questions", "Mark", "Settings1", "Recall", "Chapters",
                                  "Remember", "Clone", "Terms", "Vocab"})
            QTest::addRow("no table %s", table) << QStringLiteral("DROP TABLE %1").arg(table);
        QTest::newRow("no column Chapters.Minutes")
            << QStringLiteral("ALTER TABLE Chapters DROP COLUMN Minutes");
        QTest::newRow("no column Questions.Elephant")
            << QStringLiteral("ALTER TABLE Questions DROP COLUMN Elephant");
        // Its columns are all there, but reading it never ends.
        QTest::newRow("a recursive view for Chapters")
            << QStringLiteral("DROP TABLE Chapters; CREATE VIEW Chapters AS WITH RECURSIVE "
                              "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT 'Airway' "
                              "AS Chapter, '' AS Line, '1' AS Minutes, '0' AS Hours FROM n");
        // This view returns the same columns and rows as the table did, so only the kind of object
        // gives it away. A plain SQLite view rejects writes, so accepting it would just put the
        // failure off.
        QTest::newRow("a view for Settings1")
            << QStringLiteral("CREATE TABLE Kept AS SELECT * FROM Settings1; DROP TABLE Settings1; "
                              "CREATE VIEW Settings1 AS SELECT * FROM Kept");
    }
    void missingTableOrColumnIsRefused()
    {
        QFETCH(QString, damage);
        Fixture::installShipped();
        Fixture::exec(Folders::databaseFile(), damage);
        expectAbort(QStringLiteral("Cannot open .*: no (table|column) "));
    }

    void readOnlyPlaceIsRefused_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("read-only file") << "file";
        // SQLite makes the journal beside the file the link leads to, not beside the link.
        QTest::newRow("read-only folder a link leads to") << "linked";
    }
    void readOnlyPlaceIsRefused()
    {
        QFETCH(QString, place);
        Fixture::installShipped();
        const bool linked = place == QLatin1String("linked");
        QString path
            = place == QLatin1String("file") ? Folders::databaseFile() : Folders::dataFolder();
        if (linked) {
            path += QStringLiteral("/elsewhere");
            const QString target = path + QStringLiteral("/bank.rsd");
            QVERIFY(QDir().mkpath(path));
            QVERIFY(QFile::rename(Folders::databaseFile(), target));
            // The file behind the link is opened to other users, so after root privileges are
            // dropped it can still be written and the folder is the only obstacle.
            QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOther));
            QVERIFY(QFile::link(target, Folders::databaseFile()));
        }
        const QFile::Permissions writable = QFile::permissions(path);
        // Asked before withoutRootPrivileges(), while the process still has the user it was
        // started as.
        const bool root = geteuid() == 0;
        Fixture::withoutRootPrivileges([&] {
            // Run as root, the folder the link leads to stays root's: closed to the user the
            // work runs as.
            if (!(linked && root)) {
                QVERIFY(QFile::setPermissions(path,
                                              writable & ~(QFile::WriteOwner | QFile::WriteUser)));
            }
            expectAbort(place != QLatin1String("file")
                            ? QStringLiteral("Cannot open .*: no file can be made in its folder "
                                             "\\(.*denied.*\\)")
                            : QStringLiteral("Cannot open .*: the file is read-only"));
        });
        // An ordinary user cannot remove files from a read-only folder, so without this the next
        // init() would fail.
        QVERIFY(QFile::setPermissions(path, writable));
    }

    // A file that lacks only the index is repaired on connecting instead of refused. The count
    // covers every index on Questions, so 1 also rules out a second one made beside it.
    void fileWithoutTheChapterIndexGetsIt()
    {
        Fixture::installShipped();
        const QString indexed = QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Questions'");
        Fixture::exec(Folders::databaseFile(), QStringLiteral("DROP INDEX QuestionsByChapter"));
        Database db;
        QVERIFY(QuestionDatabase::connect(db));
        QCOMPARE(db.readValue(indexed).value_or(QString()), QStringLiteral("1"));
    }

    void connectOrAbortConnectsQuietly()
    {
        Fixture::installFromSql(QStringLiteral("INSERT INTO Settings1 (First) VALUES ('Ann');"));
        ScriptedMessages messages;
        RecordingQuit quit;
        Database db;
        QVERIFY(QuestionDatabase::connectOrAbort(db));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(quit.codes.isEmpty());
        QCOMPARE(db.readValue(QStringLiteral("SELECT First FROM Settings1")).value_or(QString()),
                 QStringLiteral("Ann"));
    }

    // Case and outer blanks do not matter, but the rest must be exactly the word: `  ALL ` is
    // accepted, while `A ll` with its inner blank is not. Empty text does not stand for all
    // chapters.
    void isAll_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("all");
        QTest::newRow("All") << "All" << true;
        QTest::newRow("all") << "all" << true;
        QTest::newRow("ALL, blanks") << "  ALL " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("longer") << "All Categories" << false;
        QTest::newRow("split") << "A ll" << false;
    }
    void isAll()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, all);
        QCOMPARE(QuestionDatabase::isAll(chapter), all);
    }

private:
    // Connecting logs `warning`, shows the abort message, quits with a failure code, and
    // leaves the file as it was.
    static void expectAbort(const QString &warning)
    {
        const QByteArray before = contents(Folders::databaseFile());
        ScriptedMessages messages;
        RecordingQuit quit;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Database db;
        QVERIFY(!QuestionDatabase::connectOrAbort(db));
        QCOMPARE(messages.shown, QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(quit.codes.size(), 1);
        QVERIFY(quit.codes.first() != 0);
        QVERIFY(!db.isConnected());
        // Connecting may add the chapter index to a file; a refused file must not get even that.
        QCOMPARE(contents(Folders::databaseFile()), before);
        // A leftover journal or trial file would show in this list. A link counts under its own
        // name, and the subfolder `elsewhere` is left out since only files are asked for.
        QCOMPARE(QDir(Folders::dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"MOX5D.rsd"});
    }
};

TARNWICK_TEST_MAIN(QuestionDatabaseTest)
#include "tst_questiondatabase.moc"
