/*
 * Runs the table of contents window against a database that fails on purpose and checks what the
 * user is told and what stays stored. Each data row names an action, its chapters, a fault and the
 * expected text; one test body serves them all. It records the tables, chooses a chapter, brings
 * on the fault, performs the action, lifts the fault and compares. A fault is either SQL text
 * whose statements fail or a damaged page in the database file. Every row starts from a newly
 * installed bank.
 */
#include "ChapterPanel.h"
#include "DatabaseFaults.h"
#include "ExpectedSqlErrors.h"
#include "Fixture.h"
#include "Folders.h"
#include "ListBox.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QFile>
#include <QLabel>

namespace {

// Three chapters; "Roofs" holds enough questions that its table has inner pages. The last
// session was on "Walls", and Walls has study time.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter, First, User)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '1', '0', '100', '1', '1', 'Walls',
  'Ada', 'Quill');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Ada Quill');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Roofs', '80', '10', '1'),
  ('Walls', 'E', '50', '2'), ('Empty', '', '', '');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
INSERT INTO Questions (Question, A, B, C, D, Chapter, QNUM, Call, Answer, X, Remember)
  SELECT 'Roof question ' || i || ' ' || printf('%.200c', 'x'), 'a', 'b', 'c', 'd', 'Roofs', i, i,
    'A', '', 'R' FROM n;
INSERT INTO Questions (Question, Chapter, QNUM, Call, Answer, X, Remember) VALUES
  ('Wall 1', 'Walls', '1', '301', 'C', 'X', 'X');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('90', 'Roofs', '1/1/26'),
  ('50', 'Walls', '3/3/26');
)";

// A marker, not SQL: the test compares the fault column with it to choose file damage over failing
// statements.
const QString kCorrupt = QStringLiteral("corrupt page");
const QString kUnreadable = QStringLiteral("The questions could not be read.");

// Breaks the first page of the Questions table, an inner page of its tree, as a disk
// would: its kind no longer makes sense. The chapter index stays whole.
void corruptQuestionsPage(Database &db)
{
    const qint64 root
        = db.readNumber(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"),
                        {QStringLiteral("Questions")})
              .value_or(-1);
    const qint64 pageSize = db.readNumber(QStringLiteral("PRAGMA page_size")).value_or(-1);
    // Both lookups need the open connection, so it is closed only now, before the file is written
    // directly. It stays closed on return.
    db.Disconnect();
    QFile file(Folders::databaseFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so a root page of 5 with 4096-byte pages starts at 4 * 4096 =
    // 16384. The first byte there is the page's type, and 0x7f is no valid type.
    QVERIFY(file.seek((root - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(1, '\x7f')), qint64(1));
}

} // namespace

// What the user does in the table of contents while the database fails under it: every
// failed write changes nothing and says so, and questions that cannot be read are never
// shown as an empty chapter.
class ContentsFaultsTest : public QObject
{
    Q_OBJECT

public:
    // The chapter panel's operations first, in ChapterPanel's order.
    enum class Action { Add, Delete, Rename, Merge, Copy, Statistics, LoadChapter, StudyTime };
    Q_ENUM(Action)

private Q_SLOTS:
    void init()
    {
        // The bank goes in first, so that the connection and the window both open on this row's
        // data.
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Fixture::connect(m_db);
        frmContents::instance()->Show();
    }
    void cleanup()
    {
        WindowRegistry::closeAll();
        // Also reached when a check ends the test body early, before its own reset, so a fault
        // can't leak into the next row.
        DatabaseFaults::reset();
        m_db.Disconnect();
        m_messages.shown.clear();
        m_messages.asked.clear();
        m_messages.answers.clear();
    }

    void failureChangesNothingAndSaysSo_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault"); // statements that fail, or kCorrupt
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *title, Action action, const char *source, const char *name,
                            const QString &fault, const QString &shown) {
            QTest::newRow(title) << action << QString::fromUtf8(source) << QString::fromUtf8(name)
                                 << fault << shown;
        };
        // Text from the statement that the delete, rename and merge rows make fail.
        const QString spellings = QStringLiteral("WITH RECURSIVE names");
        row("add: the row cannot be written", Action::Add, "", "Porches",
            QStringLiteral("INSERT INTO \"Chapters\""),
            QStringLiteral("The chapter Porches could not be saved. Nothing was changed."));
        row("delete: the questions cannot be read", Action::Delete, "Walls", "", spellings,
            QStringLiteral("The chapter Walls could not be deleted. Nothing was changed."));
        row("delete: the chapter cannot be looked up", Action::Delete, "Walls", "",
            QStringLiteral("FROM \"Chapters\""),
            QStringLiteral("The chapter Walls could not be deleted. Nothing was changed."));
        row("rename: the questions cannot be read", Action::Rename, "Roofs", "Eaves", spellings,
            QStringLiteral("The chapter Roofs could not be renamed. Nothing was changed."));
        // By the commit the writes have already run, so this row passes only if they are rolled
        // back.
        row("rename: the commit fails", Action::Rename, "Roofs", "Eaves", QStringLiteral("COMMIT"),
            QStringLiteral("The chapter Roofs could not be renamed. Nothing was changed."));
        row("merge: the source cannot be counted", Action::Merge, "Roofs", "Walls", spellings,
            QStringLiteral("The questions of Roofs could not be read. Nothing was changed."));
        // Fails before the first write, and with source and target the other way round from the
        // row above.
        row("merge: the transaction cannot begin", Action::Merge, "Walls", "Roofs",
            QStringLiteral("BEGIN IMMEDIATE"),
            QStringLiteral("The questions of Walls could not be merged with Roofs. Nothing was "
                           "changed."));
        row("copy: the copies cannot be written", Action::Copy, "Walls", "Roofs",
            QStringLiteral("INSERT INTO Questions"),
            QStringLiteral("The questions of Walls could not be copied to Roofs. Nothing was "
                           "changed."));
        row("study time: the time cannot be written", Action::StudyTime, "", "",
            QStringLiteral("UPDATE Chapters SET Minutes"),
            QStringLiteral("The study time could not be stored."));
        row("statistics: the questions cannot be read", Action::Statistics, "Roofs", "",
            QStringLiteral("Questions"), kUnreadable);
        // Roofs has 300 questions of over 200 characters each, more than 60,000 in all. That is
        // far beyond a 4096-byte page, so the damaged root is an inner page that reads of the
        // table must pass through.
        row("statistics: a corrupt page", Action::Statistics, "Roofs", "", kCorrupt, kUnreadable);
        row("load chapter: the questions cannot be read", Action::LoadChapter, "Walls", "",
            QStringLiteral("FROM \"Questions\""), kUnreadable);
        row("load chapter: a corrupt page", Action::LoadChapter, "Roofs", "", kCorrupt,
            kUnreadable);
    }
    void failureChangesNothingAndSaysSo()
    {
        QFETCH(Action, action);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        // Taken before the chapter is chosen, while statements still succeed.
        const QStringList before = snapshot();
        frmContents *contents = frmContents::instance();
        ChapterPanel::choose(source);
        // The error text must not be there already, or finding it later would prove nothing about
        // the fault.
        QVERIFY(!contents->staCount()->text().contains(kUnreadable));

        // Must exist before the fault, as its count later shows whether SQL errors occurred.
        const ExpectedSqlErrors errors;
        if (fault == kCorrupt) {
            corruptQuestionsPage(m_db);
            contents->MOX5D.Connect(); // the page is read afresh, not from the cache
        } else {
            DatabaseFaults::failMatching(fault);
        }
        run(action, name);
        // Lifted before the checks, because snapshot() reads the same tables that the fault may
        // block.
        DatabaseFaults::reset();
        // Catches a fault that never struck, such as a fragment that no longer matches any
        // statement the action runs.
        QVERIFY(errors.count() > 0);

        // Statistics reports in the window's own label, leaves the unanswered figure blank and
        // opens no message.
        if (action == Action::Statistics) {
            QCOMPARE(contents->staCount()->text(), shown);
            QCOMPARE(contents->txtUn()->text(), QString());
            QCOMPARE(m_messages.shown, QStringList());
        } else {
            // The whole list is compared, so a second message fails the row as surely as a missing
            // one.
            QCOMPARE(m_messages.shown, QStringList{shown});
        }
        // Never an offer to add questions to a chapter that merely cannot be read.
        for (const QString &asked : std::as_const(m_messages.asked))
            QVERIFY(!asked.contains(QLatin1String("would you like to add some")));
        if (action == Action::LoadChapter) {
            QVERIFY(contents->isVisible());
            // isOpen() is asked first, so instance() is called only when a test window exists.
            QVERIFY(!WindowRegistry::isOpen<frmMain>() || !frmMain::instance()->isVisible());
        }
        // After page damage m_db is disconnected and Questions can't be read, so there is nothing
        // to compare.
        if (fault != kCorrupt)
            QCOMPARE(snapshot(), before);
    }

private:
    // Performs the action as the user would, on the chapter already chosen; name matters only to
    // the chapter panel's operations.
    void run(Action action, const QString &name)
    {
        frmContents *contents = frmContents::instance();
        switch (action) {
        case Action::Statistics:
            contents->cmdGet()->Push();
            return;
        case Action::LoadChapter:
            contents->cmdLoadChapter()->Push();
            // The read error comes once the launch is over, as the offer to add would.
            QTRY_VERIFY(!m_messages.shown.isEmpty());
            return;
        case Action::StudyTime:
            contents->txtNewMinutes()->setText(QStringLiteral("25"));
            contents->txtNewHours()->setText(QStringLiteral("1"));
            contents->AddTimes();
            return;
        default:
            // Converts by number: Merge is 3 here and must be 3 in ChapterPanel::Operation.
            // Reordering the first five values of Action, or adding one among them, would run the
            // wrong operation.
            ChapterPanel::run(ChapterPanel::Operation(int(action)), name);
        }
    }
    // Flattens three tables into one string per record, in rowid order, so an added, removed or
    // altered record makes the lists differ. The rows in kBank give 301 + 3 + 2 = 306 strings.
    // Settings1 and Recall are not compared.
    QStringList snapshot()
    {
        QStringList all;
        for (const char *table : {"Questions", "Chapters", "Remember"}) {
            const RecordSet rs
                = m_db.select(QLatin1String(table), QStringLiteral("ORDER BY rowid"));
            for (int row = 0; row < rs.RecordCount(); ++row) {
                QStringList cells;
                for (const QString &column : rs.columns())
                    cells << rs.valueAt(row, column);
                all << cells.join(u'|');
            }
        }
        return all;
    }

    // These helpers live as long as the test object, across all rows, which is why cleanup()
    // empties the recorded messages.
    TestClock m_clock;
    RecordingQuit m_quit;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    // The test's own connection, apart from the window's MOX5D; init() connects it anew for each
    // row.
    Database m_db;
};

// The class is declared in a .cpp file, so the moc output has to be included below for its
// Q_OBJECT code to be built.
TARNWICK_WINDOW_TEST_MAIN(ContentsFaultsTest)
#include "tst_contents_faults.moc"
