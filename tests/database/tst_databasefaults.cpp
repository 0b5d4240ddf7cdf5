#include "ChapterTable.h"
#include "Database.h"
#include "DatabaseFaults.h"
#include "Fixture.h"
#include "Folders.h"
#include "MarkTable.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "SessionTable.h"
#include "SqliteConnection.h"
#include "TableText.h"
#include "TestMain.h"
#include "Transaction.h"
#include "WaitCursor.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sqlite3.h>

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
Q_DECLARE_METATYPE(DatabaseFaults::Failure)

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

    // Every write again, with each of its statements in turn refused once by a busy
    // database: the whole transaction runs again from its start and does exactly what it
    // does without a fault. A busy statement is never tried again on its own in the middle
    // of a transaction, which SQLite may have rolled back.
    void aBusyDatabaseRunsTheWholeWriteAgain_data() { everyFailedStatementChangesNothing_data(); }
    void aBusyDatabaseRunsTheWholeWriteAgain()
    {
        QFETCH(Operation, operation);
        const QString file = Folders::databaseFile();
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        const auto restore = [&] {
            m_db.reset();
            QFile copy(file);
            QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(copy.write(before), before.size());
            copy.close();
            m_db = std::make_unique<Database>();
            Fixture::connect(*m_db);
        };

        const DatabaseFaults::Scope faults;
        DatabaseFaults::countOnly();
        QVERIFY(operation(db()));
        const int statements = DatabaseFaults::statementCount();
        DatabaseFaults::reset();
        const QStringList expected = snapshot();

        for (int n = 1; n <= statements; ++n) {
            restore();
            DatabaseFaults::failNth(n, DatabaseFaults::Failure::Busy);
            const bool done = operation(db());
            QCOMPARE(DatabaseFaults::failureCount(), 1);
            DatabaseFaults::reset();
            QVERIFY2(done, qPrintable(QStringLiteral("statement %1 of %2").arg(n).arg(statements)));
            QVERIFY2(snapshot() == expected,
                     qPrintable(QStringLiteral("statement %1 of %2").arg(n).arg(statements)));
        }
    }

    // A database that stays busy is given up after a bounded number of whole attempts, and
    // the failure is said; any other failure is never tried again. Nothing is changed.
    void aWriteGivesUpAfterBoundedAttempts_data()
    {
        QTest::addColumn<DatabaseFaults::Failure>("failure");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("message");
        QTest::newRow("busy") << DatabaseFaults::Failure::Busy << SqliteConnection::kBusyAttempts
                              << QStringLiteral("SQL error: injected busy database in UPDATE "
                                                "Chapters .* after %1 attempts")
                                     .arg(SqliteConnection::kBusyAttempts);
        QTest::newRow("another failure")
            << DatabaseFaults::Failure::Error << 1
            << QStringLiteral("SQL error: injected failure in UPDATE Chapters");
    }
    void aWriteGivesUpAfterBoundedAttempts()
    {
        QFETCH(DatabaseFaults::Failure, failure);
        QFETCH(int, attempts);
        QFETCH(QString, message);
        const QStringList before = snapshot();
        const DatabaseFaults::Scope faults;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(message));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        DatabaseFaults::failMatching(QStringLiteral("UPDATE Chapters SET Minutes"), failure);
        QVERIFY(!ChapterTable::addTimes(db(), QStringLiteral("Burns"), {58, 1}));
        QCOMPARE(DatabaseFaults::failureCount(), attempts);
        // Each attempt began, failed at its update and rolled back.
        QCOMPARE(DatabaseFaults::statementCount(), 2 * attempts);
        DatabaseFaults::reset();
        QCOMPARE(snapshot(), before);
    }

    // Another program holding the database, as the sqlite3 tool does: by a write lock, or by
    // a read transaction, which lets a write begin but not commit. The rows run each kind of
    // unit of work: a lone statement, a transaction, a transaction that meets the lock only
    // at its commit, and a connection's first read.
    void aUnitMeetingALock_data()
    {
        QTest::addColumn<QByteArray>("take");
        QTest::addColumn<Operation>("operation");
        const QByteArray write = "BEGIN EXCLUSIVE";
        const QByteArray read = "BEGIN; SELECT count(*) FROM Chapters";
        const Operation statement = [](Database &db) {
            return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = "
                                                "CAST(Minutes + 1 AS TEXT) WHERE Chapter = 'Cold'"));
        };
        const Operation transaction = [](Database &db) {
            return ChapterTable::addTimes(db, QStringLiteral("Cold"), {1, 0});
        };
        const Operation firstRead = [](Database &) {
            Database late;
            return QuestionDatabase::connect(late);
        };
        QTest::newRow("a lone statement") << write << statement;
        QTest::newRow("a transaction") << write << transaction;
        QTest::newRow("a transaction at its commit") << read << transaction;
        QTest::newRow("a connection's first read") << write << firstRead;
    }

    // A lock held past the deadline of 5 s refuses the unit after those 5 s, whatever its
    // statements and attempts, with the wait cursor shown meanwhile; nothing of it is
    // stored. Until the event loop runs again, another unit of the same action is refused
    // at once; after it, the unit runs again as ever. The lock is freed after 20 s at the
    // latest, so that a wait without a deadline fails the test rather than hangs it.
    void aUnitMeetingALockHeldPastItsDeadlineIsRefusedAfterIt_data() { aUnitMeetingALock_data(); }
    void aUnitMeetingALockHeldPastItsDeadlineIsRefusedAfterIt()
    {
        QFETCH(QByteArray, take);
        QFETCH(Operation, operation);
        const QStringList before = snapshot();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("locked")));
        LockHolder holder(take, std::chrono::seconds(20));
        std::atomic<bool> waiting{true};
        std::atomic<bool> cursorShown{false};
        std::thread watcher([&] {
            while (waiting) {
                cursorShown = cursorShown || WaitCursor::isShown();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QElapsedTimer clock;
        clock.start();
        const bool done = operation(db());
        const qint64 refusedAfter = clock.elapsed();
        waiting = false;
        watcher.join();
        QVERIFY2(!done, "the unit went through a lock held by another program");
        QVERIFY2(refusedAfter >= 4500 && refusedAfter < 9000,
                 qPrintable(QStringLiteral("refused after %1 ms").arg(refusedAfter)));
        QVERIFY2(cursorShown, "no wait cursor while the unit waited");
        QVERIFY(!WaitCursor::isShown());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("locked")));
        clock.restart();
        QVERIFY(!operation(db()));
        QVERIFY2(clock.elapsed() < 1000,
                 qPrintable(QStringLiteral("the next unit waited %1 ms").arg(clock.elapsed())));

        holder.free();
        QCoreApplication::processEvents();
        QCOMPARE(snapshot(), before);
        QVERIFY(operation(db()));
    }

    // A lock freed within the deadline lets the unit through, however long it waited.
    void aUnitMeetingALockFreedWithinItsDeadlineGoesThrough_data() { aUnitMeetingALock_data(); }
    void aUnitMeetingALockFreedWithinItsDeadlineGoesThrough()
    {
        QFETCH(QByteArray, take);
        QFETCH(Operation, operation);
        const LockHolder holder(take, std::chrono::milliseconds(3500));
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(operation(db()),
                 qPrintable(QStringLiteral("refused after %1 ms").arg(clock.elapsed())));
        QVERIFY(clock.elapsed() >= 3400);
        QVERIFY(!WaitCursor::isShown());
    }

    // A lock freed by another program is taken within a few milliseconds, however long it
    // was held: the waiter polls at short intervals, where polling every 100 ms could fall
    // in step with another program's commits and never find the lock free.
    void aFreedLockIsTakenAtOnce()
    {
        sqlite3 *holder = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(Folders::databaseFile()).constData(), &holder),
                 SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> closer(holder, sqlite3_close);
        QList<qint64> delays;
        for (int trial = 0; trial < 3; ++trial) {
            QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            QElapsedTimer clock;
            clock.start();
            std::atomic<qint64> asked{-1};
            qint64 read = -1;
            std::thread reader([&] {
                asked = clock.elapsed();
                if (db().readNumber(QStringLiteral("SELECT count(*) FROM Chapters")))
                    read = clock.elapsed();
            });
            while (asked < 0)
                std::this_thread::yield();
            // Freed 52 ms after one of the 100 ms polls that SQLite's own handler makes
            // once its first few have taken 228 ms, and 48 ms before the next.
            std::this_thread::sleep_until(
                std::chrono::steady_clock::now()
                + std::chrono::milliseconds(580 - clock.elapsed() + asked));
            const qint64 freed = clock.elapsed();
            const int committed = sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
            reader.join();
            QCOMPARE(committed, SQLITE_OK);
            QVERIFY(read >= 0);
            delays << read - freed;
        }
        std::sort(delays.begin(), delays.end());
        QVERIFY2(delays.at(1) < 25,
                 qPrintable(QStringLiteral("taken %1 ms after it was freed").arg(delays.at(1))));
    }

    // Three programs adding study time, each holding the write lock 20 ms for an add and
    // freeing it for only 0.3 ms before it takes it again, each opening a fresh connection
    // now and then: no add and no connection is refused, and every minute is counted. A
    // waiter that polled every 100 ms, as SQLite's own handler does, would find the lock free
    // at one poll in about seventy and so miss every turn for the whole 5 s now and then.
    void studyTimeAddsUpUnderConcurrentWriters()
    {
        constexpr int kWriters = 3;
        constexpr int kAdds = 100;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < kWriters; ++i) {
            auto &writer = writers.emplace_back(std::make_unique<QProcess>());
            writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer->start(QStringLiteral(STUDYTIME_WRITER),
                          {Folders::databaseFile(), QStringLiteral("Cold"), QString::number(kAdds),
                           QStringLiteral("25"), QStringLiteral("40000"), QStringLiteral("300")});
            QVERIFY(writer->waitForStarted());
        }
        for (const auto &writer : writers) {
            QVERIFY(writer->waitForFinished(300000));
            QCOMPARE(writer->exitCode(), 0);
            // The adds refused, then the connections refused.
            QCOMPARE(QString::fromUtf8(writer->readAllStandardOutput()).trimmed(),
                     QStringLiteral("0 0"));
        }
        const StudyTime total = ChapterTable::studyTime(db(), QStringLiteral("Cold"));
        QCOMPARE(total.hours * 60 + total.minutes, qint64(kWriters * kAdds));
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
        QCOMPARE(db().readValue(QStringLiteral("SELECT group_concat(Line) FROM Chapters"))
                     .value_or(QString()),
                 QStringLiteral("2,2,2"));
    }
};

TARNWICK_TEST_MAIN(DatabaseFaultsTest)
#include "tst_databasefaults.moc"
