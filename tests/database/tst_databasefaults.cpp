#include "ChapterTable.h"
#include "Database.h"
#include "DatabaseFaults.h"
#include "Fixture.h"
#include "MarkTable.h"
#include "QuestionTable.h"
#include "SessionTable.h"
#include "TableText.h"
#include "TestMain.h"
#include "Transaction.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Two chapters with questions, memory, history, high scores and study time; a third
// chapter row with nothing in it.
const char *const kBank = R"sql(
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Airway', '80', '50', '1'),
  ('Burns', '70', '5', '0'), ('Cold', 'E', '', '');
INSERT INTO Questions (Question, Chapter, QNUM, Call, Answer, X, Elephant, Snoop, Remember, XX)
VALUES ('a1', 'Airway', '1', '1', 'A', 'X', 'X', 'B', 'X', 'X'),
  ('a2', 'airway', '2', '2', 'B', '', 'X', 'A', 'X', ''),
  ('b1', 'Burns', '1', '3', 'C', 'X', '', 'D', 'X', ''),
  ('b2', 'Burns', '2', '4', 'D', '', '', '', 'R', '');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('80', 'Airway', '1/1/26'),
  ('70', 'BURNS', '2/2/26');
INSERT INTO Mark (ID, XX) VALUES (1, ''), (2, '');
INSERT INTO Clone (Bookmark, Question, Chapter) VALUES ('1', 'a1', 'Airway');
)sql";

using Operation = std::function<bool(Database &)>;

bool done(ChapterTable::Change change)
{
    return change == ChapterTable::Change::Done;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

// Every write of the chapter operations, the memory clears and the study time, with each
// of its statements failed in turn: the operation reports the failure and changes nothing,
// and without a fault it does its whole work.
class DatabaseFaultsTest : public DatabaseTestCase
{
    Q_OBJECT

public:
    DatabaseFaultsTest() : DatabaseTestCase(kBank) {}

private:
    QStringList snapshot()
    {
        QStringList all;
        for (const char *table : {"Questions", "Chapters", "Remember", "Mark", "Clone"})
            all << tableText(db(), table) << QStringLiteral("--");
        return all;
    }

private Q_SLOTS:
    void everyFailedStatementChangesNothing_data()
    {
        QTest::addColumn<Operation>("operation");
        const QString airway = QStringLiteral("Airway");
        const QString burns = QStringLiteral("Burns");
        const auto row = [](const char *name, Operation op) { QTest::newRow(name) << op; };
        row("add chapter",
            [](Database &db) { return done(ChapterTable::add(db, QStringLiteral("Drowning"))); });
        row("rename chapter", [=](Database &db) {
            return done(ChapterTable::rename(db, airway, QStringLiteral("Breathing")));
        });
        row("merge chapters",
            [=](Database &db) { return done(ChapterTable::merge(db, airway, burns)); });
        row("copy chapter",
            [=](Database &db) { return done(ChapterTable::copy(db, airway, burns)); });
        row("copy into a chapter without a row", [=](Database &db) {
            return done(ChapterTable::copy(db, burns, QStringLiteral("Cold")));
        });
        row("delete chapter", [=](Database &db) { return done(ChapterTable::remove(db, burns)); });
        row("clear a chapter's results",
            [=](Database &db) { return ChapterTable::clearStudyStatistics(db, airway); });
        row("clear all results",
            [](Database &db) { return ChapterTable::clearAllStudyStatistics(db); });
        row("clear a chapter's question memory",
            [=](Database &db) { return QuestionTable::clearIncorrectMemory(db, airway); });
        row("clear the bank's question memory", [](Database &db) {
            return QuestionTable::clearIncorrectMemory(db, QStringLiteral("All"));
        });
        row("clear a chapter's elephant memory",
            [=](Database &db) { return QuestionTable::clearElephantMemory(db, airway); });
        row("clear memory and high scores",
            [](Database &db) { return QuestionTable::clearQuestionMemoryAndHighScores(db); });
        row("clear markers", [](Database &db) { return QuestionTable::clearMarkers(db); });
        row("clear snoop", [](Database &db) { return QuestionTable::clearSnoop(db); });
        row("add study time", [=](Database &db) {
            return ChapterTable::addTimes(db, burns, {58, 1});
        });
        row("delete a question", [](Database &db) { return QuestionTable::remove(db, 1); });
        row("top up the marks", [](Database &db) { return MarkTable::topUp(db, 5); });
        row("save a session", [=](Database &db) {
            return !SessionTable::save(db, QuestionTable::chapter(db, burns), {}).isEmpty();
        });
    }
    void everyFailedStatementChangesNothing()
    {
        QFETCH(Operation, operation);
        const QStringList before = snapshot();
        const DatabaseFaults::Scope faults;

        // Counted inside a transaction that is rolled back, so that nothing changes yet.
        DatabaseFaults::countOnly();
        int statements = 0;
        {
            Transaction probe(db());
            QVERIFY(operation(db()));
            statements = DatabaseFaults::statementCount() - 1; // the probe's own begin
        }
        DatabaseFaults::reset();
        QCOMPARE(snapshot(), before);
        QVERIFY(statements > 0);

        for (int n = 1; n <= statements; ++n) {
            DatabaseFaults::failNth(n);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("injected")));
            const bool reported = operation(db());
            QCOMPARE(DatabaseFaults::failureCount(), 1);
            DatabaseFaults::reset();
            QVERIFY2(!reported,
                     qPrintable(QStringLiteral("statement %1 of %2").arg(n).arg(statements)));
            QVERIFY2(snapshot() == before,
                     qPrintable(QStringLiteral("statement %1 of %2").arg(n).arg(statements)));
        }

        QVERIFY(operation(db()));
        QVERIFY(snapshot() != before);
    }

    // Two programs adding study time at the same moment: each add waits for the other's
    // write lock rather than being refused, and every minute is counted.
    void studyTimeAddsUpUnderConcurrentWriters()
    {
        constexpr int kAdds = 300;
        Database first;
        Database second;
        Fixture::connect(first);
        Fixture::connect(second);
        std::atomic<int> added{0};
        const auto writer = [&added](Database *db) {
            for (int i = 0; i < kAdds; ++i) {
                if (ChapterTable::addTimes(*db, QStringLiteral("Cold"), {1, 0}))
                    ++added;
                // A pause as between two sessions, so that the other writer mostly gets its
                // turn within the busy timeout.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        };
        std::thread one(writer, &first);
        std::thread other(writer, &second);
        one.join();
        other.join();
        QCOMPARE(added.load(), 2 * kAdds);
        const StudyTime total = ChapterTable::studyTime(db(), QStringLiteral("Cold"));
        QCOMPARE(total.hours * 60 + total.minutes, qint64(added));
    }

    // One program's transaction reads, then holds on for some seconds before it writes; the
    // other program adds study time meanwhile. The add waits for the transaction, which is
    // neither refused at its write (as it would be had the add taken the lock after its read)
    // nor outwaited.
    void aWriterWaitsForATransactionThatReadFirst()
    {
        Database first;
        Database second;
        Fixture::connect(first);
        Fixture::connect(second);
        bool added = false;
        std::thread other;
        const bool done = Transaction::run(first, [&] {
            if (ChapterTable::studyTime(first, QStringLiteral("Cold")).minutes != 0)
                return false;
            other = std::thread([&] {
                added = ChapterTable::addTimes(second, QStringLiteral("Cold"), {1, 0});
            });
            std::this_thread::sleep_for(std::chrono::seconds(3));
            return ChapterTable::addTimes(first, QStringLiteral("Cold"), {2, 0});
        });
        if (other.joinable())
            other.join();
        QVERIFY2(done, "the transaction that read first was refused");
        QVERIFY2(added, "the other program's add did not wait long enough");
        const StudyTime total = ChapterTable::studyTime(db(), QStringLiteral("Cold"));
        QCOMPARE(total.hours * 60 + total.minutes, qint64(3));
    }

    // A statement that makes SQLite roll the whole transaction back itself (as a full disk
    // may): the operation fails and changes nothing, no savepoint that is gone is named,
    // and the connection goes on taking transactions.
    void transactionRolledBackBySqliteEndsQuietly_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("outermost") << 1;
        QTest::newRow("nested") << 2;
    }
    void transactionRolledBackBySqliteEndsQuietly()
    {
        QFETCH(int, depth);
        QVERIFY(db().SQLExecute(QStringLiteral(
            "CREATE TRIGGER undo BEFORE DELETE ON Remember BEGIN SELECT RAISE(ROLLBACK, 'undone'); "
            "END")));
        const QStringList before = snapshot();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("undone")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("savepoint|no transaction")));
        const auto work = [this] {
            return db().SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '1'"))
                && db().SQLExecute(QStringLiteral("DELETE FROM Remember"));
        };
        const bool done = Transaction::run(
            db(), [&] { return depth == 1 ? work() : Transaction::run(db(), work); });
        QVERIFY(!done);
        QCOMPARE(snapshot(), before);
        QVERIFY(Transaction::run(db(), [this] {
            return db().SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '2'"));
        }));
        QCOMPARE(db().selectValue(QStringLiteral("SELECT group_concat(Line) FROM Chapters")),
                 QStringLiteral("2,2,2"));
    }
};

TARNWICK_TEST_MAIN(DatabaseFaultsTest)
#include "tst_databasefaults.moc"
