#include "Database.h"
#include "DatabaseRecord.h"
#include "Fixture.h"
#include "Folders.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QFile>

// The thin database layer: connecting, record sets, inserts and transactions.
class DatabaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("text file") << QByteArray("not a database at all\n") << true;
    }
    void connectRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString file = Folders::dataFolder() + QStringLiteral("/other.rsd");
        if (exists) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Database db;
        db.setDatabaseFile(file);
        QVERIFY(!db.Connect());
        QCOMPARE(QFile::exists(file), exists);
        if (exists)
            QCOMPARE(QFile(file).size(), qint64(content.size()));
        // A failed connection still answers every call with nothing.
        QCOMPARE(db.SQLSelect(QStringLiteral("Questions"),
                              QStringLiteral("SELECT rowid, * FROM Questions"))
                     .RecordCount(),
                 0);
        QVERIFY(!db.SQLExecute(QStringLiteral("DELETE FROM Questions")));
    }

    void connectRefusesReadOnlyFile()
    {
        QFile::setPermissions(Folders::databaseFile(), QFile::ReadOwner);
        if (QFileInfo(Folders::databaseFile()).isWritable())
            QSKIP("running as a user who can write read-only files");
        Database db;
        QVERIFY(!connectToInstalledFile(db));
    }

    void recordSetReadsRowsInStoredOrderWithNullAsEmpty()
    {
        Database db;
        Fixture::connect(db);
        RecordSet rs
            = db.SQLSelect(QStringLiteral("Questions"),
                           QStringLiteral("SELECT rowid, * FROM Questions ORDER BY rowid"));
        QCOMPARE(rs.RecordCount(), 4);
        QVERIFY(!rs.isEOF());
        QCOMPARE(rs.Field(QStringLiteral("question")), QStringLiteral("q1"));
        QCOMPARE(rs.Field(QStringLiteral("CHAPTER")), QStringLiteral("Zeta"));
        rs.MoveNext();
        QCOMPARE(rs.Field(QStringLiteral("X")), QString());
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QString());
        rs.MoveLast();
        QCOMPARE(rs.Field(QStringLiteral("Chapter")), QStringLiteral("Écho"));
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
        QCOMPARE(rs.rowid(), qint64(-1));
        QVERIFY(!rs.Edit());
        QVERIFY(!rs.DeleteRecord());
        rs.MoveFirst();
        rs.MovePrevious();
        QVERIFY(rs.isBOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
    }

    void failedSelectGivesEmptyRecordSet()
    {
        Database db;
        Fixture::connect(db);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SQL error")));
        RecordSet rs = db.SQLSelect(QStringLiteral("Questions"),
                                    QStringLiteral("SELECT rowid, * FROM NoSuchTable"));
        QCOMPARE(rs.RecordCount(), 0);
        QVERIFY(rs.isEOF());
        QCOMPARE(rs.Field(QStringLiteral("Question")), QString());
    }

    void editUpdateAndDeleteChangeExactlyTheRowShown()
    {
        Database db;
        Fixture::connect(db);
        const QString sql = QStringLiteral("SELECT rowid, * FROM Questions WHERE Question = ? "
                                           "ORDER BY rowid");
        RecordSet rs = db.SQLSelect(QStringLiteral("Questions"), sql, {QStringLiteral("same")});
        QCOMPARE(rs.RecordCount(), 2);
        rs.MoveNext();
        QVERIFY(rs.Edit());
        QVERIFY(rs.SetField(QStringLiteral("snoop"), QStringLiteral("C")));
        QVERIFY(rs.Update());
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QStringLiteral("C"));
        QCOMPARE(
            db.selectValue(QStringLiteral("SELECT group_concat(COALESCE(Snoop, '-'), ',') "
                                          "FROM (SELECT Snoop FROM Questions ORDER BY rowid)")),
            QStringLiteral("-,-,-,C"));

        rs.MoveFirst();
        QVERIFY(rs.DeleteRecord());
        // The cursor moves on to the row that followed, which is still usable.
        QCOMPARE(rs.Field(QStringLiteral("Snoop")), QStringLiteral("C"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(db.selectValue(QStringLiteral("SELECT count(*) FROM Questions")),
                 QStringLiteral("3"));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT Snoop FROM Questions WHERE Question = ?"),
                                {QStringLiteral("same")}),
                 QStringLiteral("C"));
    }

    void valuesCannotChangeAStatement()
    {
        Database db;
        Fixture::connect(db);
        const QString hostile = QStringLiteral("x' OR '1'='1'; DROP TABLE Questions; --");
        RecordSet rs = db.SQLSelect(QStringLiteral("Questions"),
                                    QStringLiteral("SELECT rowid, * FROM Questions WHERE "
                                                   "UPPER(Chapter) = UPPER(?)"),
                                    {hostile});
        QCOMPARE(rs.RecordCount(), 0);
        DatabaseRecord record;
        record.Column(QStringLiteral("Question"), hostile);
        record.Column(QStringLiteral("Chapter"), QStringLiteral("Doctor's Orders"));
        QVERIFY(db.InsertRecord(QStringLiteral("Questions"), record) > 0);
        QCOMPARE(db.selectValue(QStringLiteral("SELECT Question FROM Questions WHERE "
                                               "UPPER(Chapter) = UPPER(?)"),
                                {QStringLiteral("DOCTOR'S ORDERS")}),
                 hostile);
    }

    void upperFoldsAccentedLetters()
    {
        Database db;
        Fixture::connect(db);
        QCOMPARE(db.selectValue(QStringLiteral("SELECT count(*) FROM Questions WHERE "
                                               "UPPER(Chapter) = UPPER(?)"),
                                {QStringLiteral("éCHO")}),
                 QStringLiteral("2"));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT UPPER(?)"), {QStringLiteral("straße ñ a1")}),
                 QStringLiteral("STRASSE Ñ A1"));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT UPPER(NULL) IS NULL")), QStringLiteral("1"));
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
        QCOMPARE(db.selectValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Z'")),
                 QStringLiteral("0"));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT count(*) FROM Questions")),
                 QStringLiteral("4"));
        {
            Transaction outer(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'Y'")));
            {
                Transaction inner(db);
                QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Questions")));
            }
            QVERIFY(outer.commit());
        }
        QCOMPARE(db.selectValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Y'")),
                 QStringLiteral("4"));
        // Committed work is visible to another connection at once.
        Database other;
        Fixture::connect(other);
        QCOMPARE(other.selectValue(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'Y'")),
                 QStringLiteral("4"));
    }

    void recordSetOutlivesItsConnection()
    {
        RecordSet rs;
        {
            Database db;
            Fixture::connect(db);
            rs = db.SQLSelect(QStringLiteral("Questions"),
                              QStringLiteral("SELECT rowid, * FROM Questions ORDER BY rowid"));
        }
        QCOMPARE(rs.Field(QStringLiteral("Question")), QStringLiteral("q1"));
        QVERIFY(rs.Edit());
        QVERIFY(rs.SetField(QStringLiteral("X"), QString()));
        QVERIFY(rs.Update());
    }

private:
    static bool connectToInstalledFile(Database &db)
    {
        db.setDatabaseFile(Folders::databaseFile());
        return db.Connect();
    }
};

TARNWICK_TEST_MAIN(DatabaseTest)
#include "tst_database.moc"
