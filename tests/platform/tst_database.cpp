/*
 * Checks a layer over SQLite: connecting, reading and changing rows through record sets, running
 * statements, and transactions that take effect whole or not at all. init() installs a small
 * database anew before each test; a test then connects, acts, and reads the outcome back with a
 * query of its own, in places over a second connection, which sees only what was committed. Where
 * a failure is expected, its warning is announced before the call that causes it. DatabaseFaults
 * keeps its settings apart from the connections, so tests that use it reset it before they go on
 * to ordinary statements.
 */
#include "Database.h"
#include "DatabaseFaults.h"
#include "DatabaseRecord.h"
#include "Fixture.h"
#include "Folders.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QFile>

#include <limits>

// The thin database layer: connecting, record sets, inserts and transactions.
class DatabaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row, so tests may change the rows freely. The last two
    // questions are alike in every value given, so only their rowid tells them apart. X covers a
    // text, NULL and empty text.
    void init()
    {
        Fixture::installFromSql(QStringLiteral(
            "INSERT INTO Settings1 (fontmain) VALUES ('System');"
            "INSERT INTO Questions (Question, Chapter, X) VALUES ('q1', 'Zeta', 'X');"
            "INSERT INTO Questions (Question, Chapter, X) VALUES ('q2', 'Alpha', NULL);"
            "INSERT INTO Questions (Question, Chapter, X) VALUES ('same', 'Écho', '');"
            "INSERT INTO Questions (Question, Chapter, X) VALUES ('same', 'Écho', '');"));
    }

    void connectRefusesWhatIsNotOurDatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("text file") << QByteArray("not a database at all\n") << true;
    }
    void connectRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        // A name beside the installed database, so the file init() made is left alone.
        const QString file = Folders::dataFolder() + QStringLiteral("/other.rsd");
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Database db;
        db.setDatabaseFile(file);
        QVERIFY(!db.Connect());
        // Connecting must not create a file that was missing, which SQLite does by default when it
        // opens one.
        QCOMPARE(QFile::exists(file), exists);
        // The text file must be left as it was, not overwritten with a new database.
        if (exists)
            QCOMPARE(QFile(file).size(), qint64(content.size()));
        // A failed connection still answers every call with nothing.
        QCOMPARE(db.select(QStringLiteral("Questions")).RecordCount(), 0);
        QVERIFY(!db.SQLExecute(QStringLiteral("DELETE FROM Questions")));
    }

    void connectRefusesReadOnlyFile()
    {
        const QString file = Folders::databaseFile();
        // Root may write whatever the permission bits say, so the refusal can only be seen without
        // those privileges.
        Fixture::withoutRootPrivileges([&] {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Cannot open .*read-only")));
            Database db;
            // A file that can be read but not written counts as a failed connection; there is no
            // falling back to reading only.
            QVERIFY(!connectToInstalledFile(db));
        });
    }

    void recordSetReadsRowsInStoredOrderWithNullAsEmpty()
    {
        Database db;
        Fixture::connect(db);
        RecordSet rs = db.select(QStringLiteral("Questions"), QStringLiteral("ORDER BY rowid"));
        QCOMPARE(rs.RecordCount(), 4);
        QVERIFY(!rs.isEOF());
        // Column names are found whatever their case: the table has Question and Chapter.
        QCOMPARE(rs.Field(QStringLiteral("question")), QStringLiteral("q1"));
        QCOMPARE(rs.Field(QStringLiteral("CHAPTER")), QStringLiteral("Zeta"));
        rs.MoveNext();
        // The second row stores NULL in X, and Snoop was not given a value by any insert; both
        // read as empty text.
        QCOMPARE(rs.Field(QStringLiteral("X")), QString());
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QString());
        rs.MoveLast();
        QCOMPARE(rs.Field(QStringLiteral("Chapter")), QStringLiteral("Écho"));
        // One step past the last row is the end, and a further step stays there instead of
        // failing.
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
        // With no current row there is no rowid to act on, so -1 is given and both editing and
        // deleting are refused.
        QCOMPARE(rs.rowid(), qint64(-1));
        QVERIFY(!rs.Edit());
        QVERIFY(!rs.DeleteRecord());
        rs.MoveFirst();
        // The same holds before the first row: the cursor may stand there, and fields then read as
        // empty.
        rs.MovePrevious();
        QVERIFY(rs.isBOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
    }

    void failedSelectGivesEmptyRecordSet()
    {
        Database db;
        Fixture::connect(db);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SQL error")));
        // A select that fails still returns a record set that can be used, one with no rows that
        // stands at its end. Telling it from a genuinely empty one takes failed().
        RecordSet rs = db.select(QStringLiteral("NoSuchTable"));
        QCOMPARE(rs.RecordCount(), 0);
        QVERIFY(rs.isEOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
    }

    void failedStatementIsToldFromAnEmptyResult()
    {
        Database db;
        QVERIFY(db.select(QStringLiteral("Questions")).failed()); // not connected
        Fixture::connect(db);
        // The condition 0 is false for every row, so the statement succeeds and finds nothing.
        const RecordSet none = db.select(QStringLiteral("Questions"), QStringLiteral("WHERE 0"));
        QCOMPARE(none.RecordCount(), 0);
        QVERIFY(!none.failed());
        // A record set that was not filled by any statement has nothing to have failed.
        QVERIFY(!RecordSet().failed());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SQL error")));
        QVERIFY(db.select(QStringLiteral("NoSuchTable")).failed());
        // Prepared, then failed on a row: the rows read before it do not pass as a result.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        // The first row gives abs(1). The second asks for the absolute value of the smallest
        // 64-bit integer, which has no positive counterpart, so SQLite reports an overflow after
        // one row has been read already.
        const RecordSet broken = db.query(QStringLiteral(
            "SELECT abs(v) FROM (SELECT 1 AS v UNION ALL SELECT -9223372036854775807 - 1)"));
        QVERIFY(broken.failed());
        QCOMPARE(broken.RecordCount(), 0);
    }

    // A read that failed gives nothing, never the empty text of a read that found no row or
    // NULL; a number is the leading whole number of what was read.
    void readValueTellsFailureFromEmpty_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("read"); // else it failed
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("number");
        QTest::newRow("a count") << "SELECT count(*) FROM Questions" << true << "4" << qint64(4);
        // The text is read whole, while the number is its leading digits: "12 apples" gives 12.
        // Text without a leading number, such as the empty text of NULL, gives 0.
        QTest::newRow("text led by a number")
            << "SELECT '12 apples'" << true << "12 apples" << qint64(12);
        QTest::newRow("NULL") << "SELECT NULL" << true << "" << qint64(0);
        QTest::newRow("no row") << "SELECT Question FROM Questions WHERE 0" << true << ""
                                << qint64(0);
        QTest::newRow("failed as it was prepared")
            << "SELECT Question FROM NoSuchTable" << false << "" << qint64(0);
        QTest::newRow("failed at its first row")
            << "SELECT abs(-9223372036854775807 - 1)" << false << "" << qint64(0);
    }
    void readValueTellsFailureFromEmpty()
    {
        QFETCH(QString, sql);
        QFETCH(bool, read);
        QFETCH(QString, value);
        QFETCH(qint64, number);
        Database db;
        Fixture::connect(db);
        // Each message announced here is used up by one warning, so it is announced again before
        // the second read of the same statement.
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL error")));
        const std::optional<QString> text = db.readValue(sql);
        // An empty optional means failure. A NULL or a missing row gives an optional that holds
        // empty text, which value_or() alone could not tell apart.
        QCOMPARE(text.has_value(), read);
        QCOMPARE(text.value_or(QString()), value);
        if (!read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL error")));
        const std::optional<qint64> n = db.readNumber(sql);
        QCOMPARE(n.has_value(), read);
        QCOMPARE(n.value_or(0), number);
    }

    void editUpdateAndDeleteChangeExactlyTheRowShown()
    {
        Database db;
        Fixture::connect(db);
        // Picks the two rows with equal values, so a change that found its row by comparing values
        // would hit both.
        RecordSet rs = db.select(QStringLiteral("Questions"),
                                 QStringLiteral("WHERE Question = ? ORDER BY rowid"),
                                 {QStringLiteral("same")});
        QCOMPARE(rs.RecordCount(), 2);
        rs.MoveNext();
        QVERIFY(rs.Edit());
        QVERIFY(rs.SetField(QStringLiteral("snoop"), QStringLiteral("C")));
        QVERIFY(rs.Update());
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QStringLiteral("C"));
        // Joins Snoop of all four rows in rowid order with "-" for NULL: only the fourth, the
        // second of the twins, may show the change.
        QCOMPARE(db.readValue(QStringLiteral("SELECT group_concat(COALESCE(Snoop, '-'), ',') "
                                             "FROM (SELECT Snoop FROM Questions ORDER BY rowid)"))
                     .value_or(QString()),
                 QStringLiteral("-,-,-,C"));

        // Deletes the first twin. The count of three and the remaining "C" show that the row just
        // edited was spared.
        rs.MoveFirst();
        QVERIFY(rs.DeleteRecord());
        // The cursor moves on to the row that followed, which is still usable.
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QStringLiteral("C"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                 QStringLiteral("3"));
        QCOMPARE(db.readValue(QStringLiteral("SELECT Snoop FROM Questions WHERE Question = ?"),
                              {QStringLiteral("same")})
                     .value_or(QString()),
                 QStringLiteral("C"));
    }

    void valuesCannotChangeAStatement()
    {
        Database db;
        Fixture::connect(db);
        // Text with a quote, a semicolon and a comment mark would alter the statement if it were
        // pasted into it. Bound to the placeholder, it is only a value to compare, and no chapter
        // equals it.
        const QString hostile = QStringLiteral("x' OR '1'='1'; DROP TABLE Questions; --");
        RecordSet rs = db.select(QStringLiteral("Questions"),
                                 QStringLiteral("WHERE UPPER(Chapter) = UPPER(?)"), {hostile});
        QCOMPARE(rs.RecordCount(), 0);
        DatabaseRecord record;
        record.Column(QStringLiteral("Question"), hostile);
        record.Column(QStringLiteral("Chapter"), QStringLiteral("Doctor's Orders"));
        // The result is above zero when the insert worked.
        QVERIFY(db.InsertRecord(QStringLiteral("Questions"), record) > 0);
        // That this finds the row shows two things: the table is still there, and the text was
        // stored and read back unchanged, quotes included.
        QCOMPARE(db.readValue(QStringLiteral("SELECT Question FROM Questions WHERE "
                                             "UPPER(Chapter) = UPPER(?)"),
                              {QStringLiteral("DOCTOR'S ORDERS")})
                     .value_or(QString()),
                 hostile);
    }

    void upperFoldsAccentedLetters()
    {
        Database db;
        Fixture::connect(db);
        // SQLite's built-in UPPER changes only the letters a to z, so the connection must have its
        // own. With that, "éCHO" and the stored "Écho" both become "ÉCHO", and two rows match.
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE "
                                             "UPPER(Chapter) = UPPER(?)"),
                              {QStringLiteral("éCHO")})
                     .value_or(QString()),
                 QStringLiteral("2"));
        // The result may be longer than the input, as the single ß becomes two letters.
        QCOMPARE(db.readValue(QStringLiteral("SELECT UPPER(?)"), {QStringLiteral("straße ñ a1")})
                     .value_or(QString()),
                 QStringLiteral("STRASSE Ñ A1"));
        // NULL must stay NULL and not turn into empty text, as SQL functions generally do.
        QCOMPARE(db.readValue(QStringLiteral("SELECT UPPER(NULL) IS NULL")).value_or(QString()),
                 QStringLiteral("1"));
    }

    void transactionIsWholeOrNothing()
    {
        Database db;
        Fixture::connect(db);
        {
            Transaction tx(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'Z'")));
            QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE Chapter = ?"),
                                  {QStringLiteral("Alpha")}));
            QVERIFY(db.Commit()); // harmless inside a transaction: it does not commit early
            // Leaving the scope without commit() undoes both.
        }
        // Neither the update nor the delete outlasted the scope: no row has Z and all four are
        // still there.
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Z'"))
                     .value_or(QString()),
                 QStringLiteral("0"));
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                 QStringLiteral("4"));
        {
            Transaction outer(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'Y'")));
            {
                // The inner transaction is left without a commit, so only its own delete is
                // undone. The outer update from before it survives and is committed.
                Transaction inner(db);
                QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Questions")));
            }
            QVERIFY(outer.commit());
        }
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Y'"))
                     .value_or(QString()),
                 QStringLiteral("4"));
        // Committed work is visible to another connection at once.
        Database other;
        Fixture::connect(other);
        QCOMPARE(other.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Y'"))
                     .value_or(QString()),
                 QStringLiteral("4"));
    }

    // The test hook fails the statements it is armed for, and only those.
    void injectedFaultsFailTheChosenStatements_data()
    {
        // If nth is above zero it chooses the statement by its place; otherwise the text chooses
        // it, and with neither the statements are only counted.
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("matching");
        QTest::addColumn<QList<bool>>("succeeds");
        QTest::newRow("counting only") << 0 << QString() << QList<bool>{true, true, true};
        // The test runs a select, an update and a delete, so the second is the update.
        QTest::newRow("second statement") << 2 << QString() << QList<bool>{true, false, true};
        // The pattern is in small letters and the statement in capitals, so the text is matched
        // without regard to case.
        QTest::newRow("matching text")
            << 0 << QStringLiteral("delete from") << QList<bool>{true, true, false};
    }
    void injectedFaultsFailTheChosenStatements()
    {
        QFETCH(int, nth);
        QFETCH(QString, matching);
        QFETCH(QList<bool>, succeeds);
        Database db;
        Fixture::connect(db);
        const DatabaseFaults::Scope faults;
        if (nth > 0)
            DatabaseFaults::failNth(nth);
        else if (!matching.isEmpty())
            DatabaseFaults::failMatching(matching);
        else
            DatabaseFaults::countOnly();
        const int failures = int(succeeds.count(false));
        // One warning per failure must be announced, as each announcement covers a single message.
        for (int i = 0; i < failures; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("injected")));
        QCOMPARE(!db.select(QStringLiteral("Questions")).failed(), succeeds.at(0));
        QCOMPARE(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'Q'")), succeeds.at(1));
        QCOMPARE(db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE Chapter = 'Alpha'")),
                 succeeds.at(2));
        // A statement that was made to fail is counted like the others, so the total is three in
        // every row.
        QCOMPARE(DatabaseFaults::statementCount(), 3);
        QCOMPARE(DatabaseFaults::failureCount(), failures);
        // Without this the last delete would fail in the row that matches on "delete from".
        DatabaseFaults::reset();
        QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE 0")));
    }

    // Whichever statement of a transaction fails, beginning and committing included,
    // nothing stays changed and the connection is back in autocommit.
    void transactionRunIsWholeOrNothingUnderFaults()
    {
        Database db;
        Fixture::connect(db);
        const DatabaseFaults::Scope faults;
        // Stops at the first statement that fails and passes that on as its result, which is what
        // Transaction::run() goes by.
        const auto work = [&] {
            return db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'W'"))
                && db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE Chapter = 'Alpha'"));
        };
        // A trial run finds out how many statements there are to fail, so the loop below need not
        // rely on a fixed list.
        DatabaseFaults::countOnly();
        {
            Transaction probe(db); // rolled back, uncounted, at the end of the scope
            QVERIFY(work());
        }
        // The start, the update and the delete make three, and the commit that the trial did not
        // reach makes four. The count is taken before the next read, which would otherwise be
        // counted too.
        const int statements = DatabaseFaults::statementCount() + 1; // and the commit
        QCOMPARE(statements, 4);
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                 QStringLiteral("4"));
        // In turn the start, the update, the delete and the commit fail.
        for (int n = 1; n <= statements; ++n) {
            DatabaseFaults::failNth(n);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("injected")));
            QVERIFY2(!Transaction::run(db, work), qPrintable(QString::number(n)));
            // Faults are switched off before the checks, whose own statements could otherwise be
            // hit or counted.
            DatabaseFaults::reset();
            QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'W'"))
                         .value_or(QString()),
                     QStringLiteral("0"));
            QCOMPARE(
                db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                QStringLiteral("4"));
            QVERIFY(db.Commit());
            Database other;
            Fixture::connect(other);
            // SQLite lets one connection write at a time, so this update works only if the failed
            // transaction has let go of its lock.
            QVERIFY(other.SQLExecute(QStringLiteral("UPDATE Questions SET Memo = 'free'")));
        }
        // The same work with no fault goes through, which shows that the failures above came from
        // the faults alone.
        QVERIFY(Transaction::run(db, work));
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                 QStringLiteral("3"));
    }

    void recordSetOutlivesItsConnection()
    {
        // Declared outside the inner block, so it lives on after the Database it was read from is
        // destroyed. Reading and writing through it must still work, so it cannot depend on that
        // object.
        RecordSet rs;
        {
            Database db;
            Fixture::connect(db);
            rs = db.select(QStringLiteral("Questions"), QStringLiteral("ORDER BY rowid"));
        }
        QCOMPARE(rs.Field(QStringLiteral("Question")), QStringLiteral("q1"));
        QVERIFY(rs.Edit());
        QVERIFY(rs.SetField(QStringLiteral("X"), QStringLiteral("written late")));
        QVERIFY(rs.Update());
        // A new connection reads the value back, which proves that the late update reached the
        // file.
        Database db;
        Fixture::connect(db);
        QCOMPARE(db.readValue(QStringLiteral("SELECT X FROM Questions WHERE Question = 'q1'"))
                     .value_or(QString()),
                 QStringLiteral("written late"));
    }

    void queryReadsEveryColumnAndWritesNothing()
    {
        Database db;
        Fixture::connect(db);
        RecordSet rs = db.query(QStringLiteral("SELECT Chapter, count(*) AS n FROM Questions "
                                               "GROUP BY Chapter ORDER BY Chapter"));
        QCOMPARE(rs.columns(), (QStringList{"Chapter", "n"}));
        QCOMPARE(rs.Field(QStringLiteral("Chapter")), QStringLiteral("Alpha"));
        QCOMPARE(rs.Field(QStringLiteral("n")), QStringLiteral("1"));
        // A row of a grouped result stands for several stored rows, so there is no rowid and
        // nothing that could be edited or deleted.
        QCOMPARE(rs.rowid(), qint64(-1));
        QVERIFY(!rs.Edit());
        QVERIFY(!rs.DeleteRecord());
    }

    void columnNamesMatchWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        // Two columns whose names differ in case only: either spelling reads the first.
        QTest::newRow("first spelling") << "Name"
                                        << "first";
        QTest::newRow("second spelling") << "NAME"
                                         << "first";
        QTest::newRow("other case") << "nAmE"
                                    << "first";
        QTest::newRow("exact other column") << "Score"
                                            << "7";
        QTest::newRow("other column, lower case") << "score"
                                                  << "7";
    }
    void columnNamesMatchWithoutRegardToCase()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        Database db;
        Fixture::connect(db);
        // Made from constants, since a table could not have two columns whose names differ only in
        // case.
        const RecordSet rs
            = db.query(QStringLiteral("SELECT 'first' AS Name, 'second' AS NAME, 7 AS Score"));
        QCOMPARE(rs.Field(column), value);
        // Reading by row number, without the cursor, must find the same column as Field() does.
        QCOMPARE(rs.valueAt(0, column), value);
        QVERIFY(rs.hasColumn(column));
    }

    // Two results of 30 MiB alive at once, more than the memory kept as it is for reuse, then
    // read again into that memory: every row reads back whole, whichever block it landed in.
    void largeResultsReadWholeWhenTheirMemoryIsReused()
    {
        Database db;
        Fixture::connect(db);
        // Row i holds its number, a colon and 100,000 copies of one letter. For i = 27 the
        // remainder is 1, so the text is "27:" followed by B's. Number and letter together show up
        // a row that was mixed with another's memory.
        const QString sql = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "SELECT i, printf('%d:%.*c', i, 100000, char(65 + i % 26)) AS t FROM n");
        // A check that fails in here leaves only the lambda, but it still marks the test as
        // failed.
        const auto check = [](const RecordSet &rs) {
            QCOMPARE(rs.RecordCount(), 300);
            for (int row = 0; row < rs.RecordCount(); ++row) {
                const int i = row + 1;
                const QString text = rs.valueAt(row, QStringLiteral("t"));
                const QString head = QString::number(i) + u':';
                QVERIFY(text.startsWith(head));
                QCOMPARE(text.size(), head.size() + 100000);
                QCOMPARE(text.count(QChar(u'A' + i % 26)), 100000);
            }
        };
        {
            // Both results are held until the block ends, so the second cannot take over the
            // memory of the first. Only after that can the reads below reuse it.
            const RecordSet first = db.query(sql);
            const RecordSet second = db.query(sql);
            check(first);
            check(second);
        }
        for (int again = 0; again < 2; ++again)
            check(db.query(sql));
    }

    void statementTextHoldsExactlyOneStatement_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("runs");
        QTest::newRow("one") << "UPDATE Questions SET X = 'Z'" << true;
        // What follows the semicolon is only blanks and comments, so this still counts as one
        // statement.
        QTest::newRow("one; blanks, comments")
            << "UPDATE Questions SET X = 'Z' ; -- done\n /* */" << true;
        QTest::newRow("two") << "UPDATE Questions SET X = 'Z'; DELETE FROM Questions" << false;
        QTest::newRow("two, second after a comment")
            << "UPDATE Questions SET X = 'Z'; /* then */ DELETE FROM Questions" << false;
        // A semicolon and a comment hold no statement at all, which is refused just like two.
        QTest::newRow("none") << " ; -- nothing" << false;
    }
    void statementTextHoldsExactlyOneStatement()
    {
        QFETCH(QString, sql);
        QFETCH(bool, runs);
        Database db;
        Fixture::connect(db);
        if (!runs)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("one statement")));
        QCOMPARE(db.SQLExecute(sql), runs);
        // A text that is refused must not run in part: with two statements, the first must leave
        // no Z behind, and the second must not have deleted anything.
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Z'"))
                     .value_or(QString()),
                 QString::number(runs ? 4 : 0));
        QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions")).value_or(QString()),
                 QStringLiteral("4"));
    }

    void valueWithoutStorageRuleIsRefused_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("text") << QVariant(QStringLiteral("t")) << "t";
        QTest::newRow("whole number") << QVariant(qint64(12)) << "12";
        QTest::newRow("real number") << QVariant(1.5) << "1.5";
        // Null is a value with a rule and is stored as NULL. The query that reads it back turns it
        // into the word, so that it differs from an empty column.
        QTest::newRow("null") << QVariant() << "NULL";
        QTest::newRow("bool") << QVariant(true) << "";
        QTest::newRow("date") << QVariant(QDate(2026, 12, 17)) << "";
        QTest::newRow("list") << QVariant(QStringList{"a"}) << "";
        QTest::newRow("bytes") << QVariant(QByteArray("a")) << "";
        // The largest unsigned 64-bit number is 18446744073709551615, while SQLite's integers end
        // at 9223372036854775807, so it cannot be stored as it is.
        QTest::newRow("too large") << QVariant(std::numeric_limits<quint64>::max()) << "";
    }
    void valueWithoutStorageRuleIsRefused()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        Database db;
        Fixture::connect(db);
        if (stored.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("cannot be stored")));
        QCOMPARE(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = ? WHERE Question = 'q1'"),
                               {value}),
                 !stored.isEmpty());
        // After a refusal the first question still has the X that init() gave it.
        QCOMPARE(db.readValue(QStringLiteral("SELECT COALESCE(X, 'NULL') FROM Questions "
                                             "WHERE Question = 'q1'"))
                     .value_or(QString()),
                 stored.isEmpty() ? QStringLiteral("X") : stored);
    }

    void transactionStaysWithItsConnectionAcrossAReconnect()
    {
        Database db;
        Fixture::connect(db);
        {
            // This transaction belongs to the connection that is open now. The Database gets
            // another one while it is still running, and the two must not be confused.
            Transaction tx(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'old'")));
            QVERIFY(connectToInstalledFile(db));
            // The new connection has no transaction open: it commits at once and can begin
            // its own.
            QVERIFY(db.Commit());
            // The new connection does not see the update, since it was not committed on the old
            // one.
            QCOMPARE(db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE "
                                                 "X = 'old'"))
                         .value_or(QString()),
                     QStringLiteral("0"));
            // The old transaction ends on its own connection: rolled back there, its lock
            // let go.
        }
        // This write needs the lock that the old transaction held, so it succeeds only if that
        // transaction really ended with its scope.
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'new'")));
        {
            Transaction tx(db);
            QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE Question = 'q1'")));
            QVERIFY(tx.commit());
        }
        Database other;
        Fixture::connect(other);
        // Four rows were set to new and the first question was then deleted, which leaves three.
        QCOMPARE(other.readValue(QStringLiteral("SELECT group_concat(X) FROM Questions"))
                     .value_or(QString()),
                 QStringLiteral("new,new,new"));
        QCOMPARE(other
                     .readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE "
                                               "X = 'old'"))
                     .value_or(QString()),
                 QStringLiteral("0"));
    }

private:
    // Returns the result of connecting and checks nothing itself, so a test can expect either
    // outcome. Called on a Database that is already connected, it gives it a new connection.
    static bool connectToInstalledFile(Database &db)
    {
        db.setDatabaseFile(Folders::databaseFile());
        return db.Connect();
    }
};

// The class with Q_OBJECT is declared in this source, so the code moc makes for it has to be
// included after it.
TARNWICK_TEST_MAIN(DatabaseTest)
#include "tst_database.moc"
