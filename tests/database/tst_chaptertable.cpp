/*
 * Runs the chapter, question, history, Recall and settings functions on a small seeded database
 * and checks the outcome by row id, by single stored values or by whole tables as text. Before
 * each test function and each row of its data table, init() prepares the database and keeps five
 * tables as text in m_before. Refused and failed operations are then compared with that copy,
 * while successful ones are checked for the rows they change and the rows they must leave. The
 * expected ids follow the insertion order of the seed, so a row put in or moved there shifts them
 * throughout.
 */
#include "ChapterTable.h"
#include "Database.h"
#include "Fixture.h"
#include "HistoryTable.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RecallTable.h"
#include "SettingsTable.h"
#include "TableText.h"
#include "TestMain.h"
#include "Values.h"

#include <memory>

namespace {

// Chapters 1-4, questions 1-7 (chapter names stored in several cases, QNUM and Call with
// gaps), history 1-5, two Settings1 rows and a Recall settings row (user "Pat") with three
// entries, one of them titled like the user.
const char *const kBank = R"sql(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, state,
  Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First)
VALUES ('Geneva', '1', '12', '#000080', '#FFFFFF', '01:00', 'Marrowdale 2', 'Bypass', '1', '2',
  '33', '3', '3', 'Airway', 'd', 't', 'Lee', 'Ann'),
  ('Second', '2', '14', '#112233', '#445566', '09:00', 'Other', 'Other', '9', '9', '9', '9', '9',
  'Burns', 'd2', 't2', 'Row', 'Second');
INSERT INTO Recall (Chapter, Count, Time) VALUES ('Pat', 'Normal', ''),
  ('Shock', NULL, 'first shock'), ('pat', NULL, 'titled like the user'),
  ('Shock', NULL, 'second shock');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Doctor''s Orders', 'E', '', NULL),
  ('Réanimation', '85', '50', '2'), ('Airway', NULL, NULL, NULL), ('Burns', '70', '15', '1');
INSERT INTO Questions (Question, Chapter, QNUM, Call, Answer) VALUES
  ('q1', 'Doctor''s Orders', '5', '12', 'A'), ('q2', 'Réanimation', '2', '3', 'B'),
  ('q3', 'doctor''s orders', '2', '40', 'C'), ('q4', 'Airway', '1', '7', 'D'),
  ('q5', 'RÉANIMATION', '7', '1', 'A'), ('q6', 'Doctor''s Orders', '10', '25', 'B'),
  ('q7', 'Airway', '4', '9', 'C');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('80', 'Doctor''s Orders', '3/2/26'),
  ('60', 'Airway', '1/5/26'), ('90', 'DOCTOR''S ORDERS', '2/9/26'),
  ('70', 'Réanimation', '12/1/25'), ('55', 'airway', '6/6/26');
)sql";

using Ids = QList<qint64>;
using Change = ChapterTable::Change;

// Spelled exactly as in the chapter row with id 1. The tests use it where the stored spelling
// counts, and write the name in other cases where the lookup itself is tested.
const QString kDoctors = QStringLiteral("Doctor's Orders");

} // namespace

// addColumn and QFETCH carry a Change inside a QVariant, which needs its meta-type. The macro has
// to stand at global scope, outside the unnamed namespace, and before the first use in a data
// table.
Q_DECLARE_METATYPE(ChapterTable::Change)

// Chapters with their questions and history, the settings row and the Recall table.
class ChapterTableTest : public DatabaseTestCase
{
    Q_OBJECT

public:
    ChapterTableTest() : DatabaseTestCase(kBank) {}
    // Lets one data table drive several operations: a row names the operation and the test's
    // switch calls it. The chapter operations return a Change and the two clearing ones a bool, so
    // each switch brings them to one result before it checks.
    enum class Operation { Rename, Merge, Remove, Copy, ClearAll, ClearChapter };
    // Gives the enum the meta-type that a data column needs, and must follow the declaration
    // inside the class.
    Q_ENUM(Operation)

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows, so no
    // row sees the changes of the one before.
    void init()
    {
        // The base part has to come first, because the snapshot reads through m_db.
        DatabaseTestCase::init();
        m_before = snapshot();
    }

    // Ids are compared as ordered lists, so a query that returned the right rows in another order
    // would fail too.
    void selectsKeepStoredOrder()
    {
        QCOMPARE(columnOf(ChapterTable::list(*m_db), QStringLiteral("Chapter")),
                 (QStringList{kDoctors, "Réanimation", "Airway", "Burns"}));
        QCOMPARE(HistoryTable::all(*m_db).rowids(), (Ids{1, 2, 3, 4, 5}));
        // History rows 1 and 3 store the name as "Doctor's Orders" and "DOCTOR'S ORDERS"; a
        // lower-case search must find both.
        QCOMPARE(HistoryTable::forChapter(*m_db, QStringLiteral("doctor's orders")).rowids(),
                 (Ids{1, 3}));
        QCOMPARE(HistoryTable::forChapter(*m_db, QStringLiteral("AIRWAY")).rowids(), (Ids{2, 5}));
        QCOMPARE(ChapterTable::find(*m_db, QStringLiteral("réanimation")).rowids(), Ids{2});
    }

    // storedAs matters just for the rows that end in Done; the refused rows leave it empty and the
    // test doesn't read it.
    void addRefusesTakenAndReservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Change>("result");
        QTest::addColumn<QString>("storedAs");
        QTest::newRow("same") << QStringLiteral("Airway") << Change::Exists << QString();
        QTest::newRow("other case, blanks")
            << QStringLiteral(" aIRWAY  ") << Change::Exists << QString();
        // The É is the point of this row: SQLite's built-in NOCASE and lower() fold ASCII letters
        // alone, so "RÉANIMATION" equals the stored "Réanimation" only if the comparison folds
        // accented letters as well.
        QTest::newRow("accent, other case")
            << QStringLiteral("RÉANIMATION") << Change::Exists << QString();
        QTest::newRow("quote, other case")
            << QStringLiteral("doctor's orders") << Change::Exists << QString();
        // "All" can't name a chapter because the question functions take it to mean the whole
        // bank, as QuestionTable::chapter does in the tests below. It is reserved in any case and
        // with blanks around it.
        QTest::newRow("All") << QStringLiteral("All") << Change::Reserved << QString();
        QTest::newRow("all") << QStringLiteral("all") << Change::Reserved << QString();
        QTest::newRow("ALL, blanks") << QStringLiteral(" ALL ") << Change::Reserved << QString();
        QTest::newRow("empty") << QString() << Change::Reserved << QString();
        QTest::newRow("blanks") << QStringLiteral("   ") << Change::Reserved << QString();
        QTest::newRow("new, blanks")
            << QStringLiteral("  Poisoning ") << Change::Done << QStringLiteral("Poisoning");
        // A name that looks like SQL is an ordinary name and must be stored letter for letter. The
        // comparison of Questions at the end of the test would show if it had been run as a
        // statement.
        QTest::newRow("new, drop") << QStringLiteral("'; DROP TABLE Questions; --") << Change::Done
                                   << QStringLiteral("'; DROP TABLE Questions; --");
    }
    // Expects the Chapters table to be as before, plus one row at its end when the add is Done.
    // The blanks around the name are gone from what is stored.
    void addRefusesTakenAndReservedNames()
    {
        QFETCH(QString, name);
        QFETCH(Change, result);
        QFETCH(QString, storedAs);
        QCOMPARE(ChapterTable::add(*m_db, name), result);
        QStringList expected = m_before.value("Chapters");
        if (result == Change::Done) {
            // The row as tableText writes it: row id 5 after the four seeded chapters, then the
            // stored cells, which are 5 again, the name, E and two empty ones. "  Poisoning " thus
            // gives "5|5|Poisoning|E||".
            expected << QStringLiteral("5|5|%1|E||").arg(storedAs);
            // Looks the new chapter up in upper case, so the trimmed name must be found whatever
            // its case.
            QVERIFY(ChapterTable::exists(*m_db, storedAs.toUpper()));
        }
        QCOMPARE(tableText(*m_db, "Chapters"), expected);
        QCOMPARE(tableText(*m_db, "Questions"), m_before.value("Questions"));
    }

    // Every row renames "Airway", and every target is refused. A target that differs from the old
    // name in case alone counts as taken, so rename can't be used to change just the capitals of a
    // chapter.
    void renameRefusesTakenAndReservedNames_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<Change>("result");
        QTest::newRow("other chapter") << QStringLiteral("Burns") << Change::Exists;
        QTest::newRow("other chapter, case, blanks") << QStringLiteral(" bURNS ") << Change::Exists;
        QTest::newRow("accent, other case") << QStringLiteral("réanimation") << Change::Exists;
        QTest::newRow("itself in other case") << QStringLiteral("AIRWAY") << Change::Exists;
        QTest::newRow("All") << QStringLiteral("All") << Change::Reserved;
        QTest::newRow("aLL") << QStringLiteral("aLL") << Change::Reserved;
        QTest::newRow("empty") << QString() << Change::Reserved;
    }
    void renameRefusesTakenAndReservedNames()
    {
        QFETCH(QString, to);
        QFETCH(Change, result);
        QCOMPARE(ChapterTable::rename(*m_db, QStringLiteral("Airway"), to), result);
        // The refusal must come before anything is written: all five tables are compared, not just
        // the chapter row.
        QCOMPARE(snapshot(), m_before);
    }

    // Renaming has to reach three tables, as questions and history refer to a chapter by its name
    // and not by an id. Rows that spelled the old name in another case must follow as well, or
    // they would belong to no chapter.
    void renameMovesQuestionsHistoryAndRow()
    {
        QCOMPARE(ChapterTable::rename(*m_db, QStringLiteral("DOCTOR'S ORDERS"),
                                      QStringLiteral(" Physician's Orders ")),
                 Change::Done);
        const QString renamed = QStringLiteral("Physician's Orders");
        // Question 3 stored the name as "doctor's orders" and history row 3 as "DOCTOR'S ORDERS";
        // both now carry the one new spelling, without the blanks that were passed in.
        QCOMPARE(QuestionTable::chapter(*m_db, renamed).rowids(), (Ids{1, 3, 6}));
        QCOMPARE(HistoryTable::forChapter(*m_db, renamed).rowids(), (Ids{1, 3}));
        QCOMPARE(stored(*m_db, "Chapters", "Chapter", 1), renamed);
        QCOMPARE(stored(*m_db, "Questions", "Chapter", 3), renamed);
        QCOMPARE(stored(*m_db, "Remember", "Chapter", 3), renamed);
        QCOMPARE(QuestionTable::count(*m_db, kDoctors), 0);

        // Everything else as it was.
        const QStringList chapters = tableText(*m_db, "Chapters");
        // The renamed chapter is the first line, so mid(1) compares the other three. The next
        // check shows that its high score in Line came through the rename.
        QCOMPARE(chapters.mid(1), m_before.value("Chapters").mid(1));
        QCOMPARE(stored(*m_db, "Chapters", "Line", 1), QStringLiteral("E"));
        QCOMPARE(tableText(*m_db, "Remember").at(1), m_before.value("Remember").at(1));
        QCOMPARE(QuestionTable::chapter(*m_db, QStringLiteral("Airway")).rowids(), (Ids{4, 7}));
    }

    // The id columns list what is left, not what is removed. Doctor's Orders owns questions 1, 3
    // and 6, history rows 1 and 3 and chapter row 1, so questions 2, 4, 5, 7, history 2, 4, 5 and
    // chapters 2, 3, 4 remain.
    void removeDeletesHistoryQuestionsAndRow_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<Ids>("questions");
        QTest::addColumn<Ids>("history");
        QTest::addColumn<Ids>("chapters");
        QTest::newRow("quote, other case")
            << QStringLiteral("DOCTOR'S ORDERS") << Ids{2, 4, 5, 7} << Ids{2, 4, 5} << Ids{2, 3, 4};
        QTest::newRow("accent") << QStringLiteral("réanimation") << Ids{1, 3, 4, 6, 7}
                                << Ids{1, 2, 3, 5} << Ids{1, 3, 4};
        // Burns has neither questions nor history. Finding nothing to delete in those two tables
        // is no failure: the chapter row still goes and the result is Done.
        QTest::newRow("no questions") << QStringLiteral("Burns") << Ids{1, 2, 3, 4, 5, 6, 7}
                                      << Ids{1, 2, 3, 4, 5} << Ids{1, 2, 3};
    }
    void removeDeletesHistoryQuestionsAndRow()
    {
        QFETCH(QString, chapter);
        QFETCH(Ids, questions);
        QFETCH(Ids, history);
        QFETCH(Ids, chapters);
        QCOMPARE(ChapterTable::remove(*m_db, chapter), Change::Done);
        QCOMPARE(QuestionTable::chapter(*m_db, QStringLiteral("All")).rowids(), questions);
        QCOMPARE(HistoryTable::all(*m_db).rowids(), history);
        QCOMPARE(ChapterTable::list(*m_db).rowids(), chapters);
    }

    // QNUM counts within a chapter: Airway holds 1 and 4, so copies go on from 5, after the
    // highest number and without filling the gap. Burns holds no question and starts at 1.
    void copyContinuesBankAndChapterNumbers_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("firstQNUM");
        QTest::newRow("into a chapter up to QNUM 4") << QStringLiteral("airway") << 5;
        QTest::newRow("into an empty chapter") << QStringLiteral("Burns") << 1;
    }
    // A copy takes over the content of a question, gets fresh QNUM and Call numbers and loses the
    // record of earlier answers. Sources, chapter rows and history must stay as they are.
    void copyContinuesBankAndChapterNumbers()
    {
        QFETCH(QString, to);
        QFETCH(int, firstQNUM);
        // q3 carries a value in every column that a copy keeps.
        QVERIFY(m_db->SQLExecute(QStringLiteral(
            "UPDATE Questions SET A = 'a', B = 'b', C = 'c', D = 'd', Picture = 'Splint.jpg', "
            "E = 'e', picbox = 'p', X = 'X', Memo = 'memo', FF = '2', Elephant = 'X', "
            "Snoop = 'B', Photo = 'ph', D_Strip1 = 's', Video = 'Splint.mov', Teach = 't', "
            "Remember = 'X', XX = 'x' WHERE rowid = 3")));
        // Taken here because m_before dates from init() and lacks the values just written to q3.
        const QStringList before = tableText(*m_db, "Questions");
        // The destination's counts before the copy; the checks at the end work from the
        // difference.
        const QuestionStatistics destination = QuestionTable::statistics(*m_db, to);
        QCOMPARE(ChapterTable::copy(*m_db, QStringLiteral("doctor's orders"), to), Change::Done);

        // The sources in stored order: q1 (QNUM 5), q3 (2), q6 (10); highest Call is 40.
        const RecordSet all = QuestionTable::chapter(*m_db, QStringLiteral("All"));
        // The seven seeded questions plus three copies, which lie at indexes 7, 8 and 9 and have
        // the row ids 8, 9 and 10.
        QCOMPARE(all.RecordCount(), 10);
        // These columns are meant to differ from the source, so the column loop passes over them.
        // Apart from ID they are checked one by one below it.
        const QStringList renumbered{"ID", "QNUM", "Call", "Chapter"};
        // A copy starts unanswered: no memory of answers goes along.
        const QStringList memory{"X", "Elephant", "E", "Snoop", "XX", "Remember"};
        for (int i = 0; i < 3; ++i) {
            const int row = 7 + i;
            // Indexes of the sources q1, q3 and q6, whose row ids are 1, 3 and 6. For i = 1 the
            // loop compares row 8, the copy of q3, with row 2.
            const int source = QList<int>{0, 2, 5}.at(i);
            for (const QString &column : all.columns()) {
                // The answer memory has to be empty in the copy even where the source has a value,
                // as q3 does in all six columns. Remember is the exception and is set to "R"
                // instead of being emptied.
                if (memory.contains(column, Qt::CaseInsensitive)) {
                    QCOMPARE(all.valueAt(row, column),
                             column == QLatin1String("Remember") ? QStringLiteral("R") : QString());
                } else if (!renumbered.contains(column, Qt::CaseInsensitive)) {
                    QCOMPARE(all.valueAt(row, column), all.valueAt(source, column));
                }
            }
            QCOMPARE(all.valueAt(row, QStringLiteral("Question")),
                     (QStringList{"q1", "q3", "q6"}).at(i));
            // The copies store the destination as the caller wrote it: "airway" stays in lower
            // case although the chapter row says "Airway".
            QCOMPARE(all.valueAt(row, QStringLiteral("Chapter")), to);
            QCOMPARE(all.valueAt(row, QStringLiteral("QNUM")), QString::number(firstQNUM + i));
            // Call runs through the whole bank and not through one chapter, so the copies get 41,
            // 42 and 43 for either destination.
            QCOMPARE(all.valueAt(row, QStringLiteral("Call")), QString::number(41 + i));
        }
        // Row 8 is the copy of q3, the one source that was given media names. The literal values
        // guard against a source and a copy that are both empty, which the loop would accept as
        // equal.
        QCOMPARE(all.valueAt(8, QStringLiteral("Video")), QStringLiteral("Splint.mov"));
        QCOMPARE(all.valueAt(8, QStringLiteral("Picture")), QStringLiteral("Splint.jpg"));
        // Nothing of the copies shows in the wrong-answer drills before they are answered.
        for (QuestionFilter drill :
             {QuestionFilter::Incorrect, QuestionFilter::Elephant, QuestionFilter::Answered})
            QVERIFY(!QuestionTable::filtered(*m_db, drill, to).rowids().contains(9));
        const QuestionStatistics after = QuestionTable::statistics(*m_db, to);
        QCOMPARE(after.incorrect, destination.incorrect);
        QCOMPARE(after.answered, destination.answered);
        // The three copies count as unanswered, and the two counts above must not move.
        QCOMPARE(after.unanswered, destination.unanswered + 3);
        QCOMPARE(tableText(*m_db, "Questions").mid(0, 7), before);
        QCOMPARE(tableText(*m_db, "Chapters"), m_before.value("Chapters"));
        QCOMPARE(tableText(*m_db, "Remember"), m_before.value("Remember"));
    }

    // Copy and merge share the same refusals, so each case is listed once for both, with the
    // operation in the row's name.
    void copyAndMergeRefuseItselfAndReservedNames_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("to");
        QTest::addColumn<Change>("result");
        for (bool merge : {false, true}) {
            const char *op = merge ? "merge" : "copy";
            QTest::addRow("%s into itself", op) << merge << kDoctors << Change::SameChapter;
            QTest::addRow("%s into itself, other case, blanks", op)
                << merge << QStringLiteral(" DOCTOR'S ORDERS") << Change::SameChapter;
            QTest::addRow("%s into All", op) << merge << QStringLiteral("ALL") << Change::Reserved;
            QTest::addRow("%s into nothing", op) << merge << QString() << Change::Reserved;
        }
    }
    void copyAndMergeRefuseItselfAndReservedNames()
    {
        QFETCH(bool, merge);
        QFETCH(QString, to);
        QFETCH(Change, result);
        // The blank at the end and the small letters make the source differ from both spellings of
        // the destination. "doctor's orders " and " DOCTOR'S ORDERS" are seen as one chapter only
        // after trimming and folding case.
        const QString from = QStringLiteral("doctor's orders ");
        QCOMPARE(merge ? ChapterTable::merge(*m_db, from, to) : ChapterTable::copy(*m_db, from, to),
                 result);
        QCOMPARE(snapshot(), m_before);
    }

    // Four kinds of unknown name, each tried with the four operations that take a source chapter.
    void chapterThatIsNotThereIsNotFound_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("from");
        for (const auto &[name, from] :
             {std::pair{"no such chapter", QStringLiteral("Nowhere")},
              std::pair{"blank", QStringLiteral("  ")}, std::pair{"empty", QString()},
              std::pair{"or-true", QStringLiteral("x' OR '1'='1")}}) {
            QTest::addRow("rename, %s", name) << Operation::Rename << from;
            QTest::addRow("merge, %s", name) << Operation::Merge << from;
            QTest::addRow("copy, %s", name) << Operation::Copy << from;
            QTest::addRow("remove, %s", name) << Operation::Remove << from;
        }
    }
    void chapterThatIsNotThereIsNotFound()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, from);
        // The destination exists, and "Fresh" below is a free name, so NotFound can come from the
        // source alone.
        const QString other = QStringLiteral("Airway");
        // Starts as Done so that a case which fails to set it can't pass the check for NotFound.
        Change change = Change::Done;
        switch (operation) {
        case Operation::Rename:
            change = ChapterTable::rename(*m_db, from, QStringLiteral("Fresh"));
            break;
        case Operation::Merge:
            change = ChapterTable::merge(*m_db, from, other);
            break;
        case Operation::Copy:
            change = ChapterTable::copy(*m_db, from, other);
            break;
        case Operation::Remove:
            change = ChapterTable::remove(*m_db, from);
            break;
        default:
            QFAIL("not a chapter operation");
        }
        QCOMPARE(change, Change::NotFound);
        QCOMPARE(snapshot(), m_before);
    }

    // Merging changes the chapter name of the questions and nothing else: the emptied chapter
    // keeps its row, its score and study time, and its history stays under the old name.
    void mergeMovesOnlyQuestions()
    {
        QCOMPARE(
            ChapterTable::merge(*m_db, QStringLiteral("RÉANIMATION"), QStringLiteral("Airway")),
            Change::Done);
        // Airway had questions 4 and 7; Réanimation brings 2 and 5, the second stored in upper
        // case.
        QCOMPARE(QuestionTable::chapter(*m_db, QStringLiteral("Airway")).rowids(),
                 (Ids{2, 4, 5, 7}));
        QCOMPARE(QuestionTable::count(*m_db, QStringLiteral("Réanimation")), 0);
        QCOMPARE(tableText(*m_db, "Chapters"), m_before.value("Chapters"));
        QCOMPARE(tableText(*m_db, "Remember"), m_before.value("Remember"));
        // Only the chapter name of the moved questions changed.
        QCOMPARE(
            columnOf(QuestionTable::chapter(*m_db, QStringLiteral("All")), QStringLiteral("QNUM")),
            (QStringList{"5", "2", "2", "1", "7", "10", "4"}));
    }

    // The second column is the part of a CREATE TRIGGER statement that says when it fires. SQLite
    // triggers fire per affected row, so each one needs seeded rows that the operation really
    // touches.
    void failedStepUndoesTheWholeOperation_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("trigger");
        // Each trigger lets the operation's first steps or rows through and stops a later one.
        QTest::newRow("rename: history") << Operation::Rename << "BEFORE UPDATE ON Remember";
        // Doctor's Orders has history rows 1 and 3. Stopping at row 3 means that row 1 has already
        // been changed and must be put back.
        QTest::newRow("rename: second history row")
            << Operation::Rename << "BEFORE UPDATE ON Remember WHEN OLD.rowid = 3";
        QTest::newRow("rename: chapter row") << Operation::Rename << "BEFORE UPDATE ON Chapters";
        // Row 6 is the last of the chapter's questions 1, 3 and 6, so two deletions come before
        // the stop.
        QTest::newRow("remove: third question")
            << Operation::Remove << "BEFORE DELETE ON Questions WHEN OLD.rowid = 6";
        QTest::newRow("remove: chapter row") << Operation::Remove << "BEFORE DELETE ON Chapters";
        // The sources are copied in the order q1, q3, q6, so the copy of q1 is in the table when
        // the insert of q3 fails.
        QTest::newRow("copy: second copy")
            << Operation::Copy << "BEFORE INSERT ON Questions WHEN NEW.Question = 'q3'";
        QTest::newRow("clear all: third chapter")
            << Operation::ClearAll << "BEFORE UPDATE ON Chapters WHEN OLD.rowid = 3";
        QTest::newRow("clear chapter: history")
            << Operation::ClearChapter << "BEFORE DELETE ON Remember";
    }
    // Stops an operation halfway with a trigger and expects both a reported failure and five
    // unchanged tables.
    void failedStepUndoesTheWholeOperation()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, trigger);
        // RAISE(ABORT) takes back the failing statement alone and leaves the transaction open.
        // What earlier statements wrote disappears only if the operation rolls back, which is what
        // the last comparison shows.
        Fixture::exec(m_db->DatabaseFile(),
                      QStringLiteral("CREATE TRIGGER stop %1 BEGIN SELECT RAISE(ABORT, 'stopped'); "
                                     "END;")
                          .arg(trigger));
        // Has to be set before the operation runs. It also acts as a check: Qt Test fails the test
        // if no warning containing "stopped" arrives, so a trigger that never fired can't go
        // unnoticed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped")));
        // Starts as true, so an operation that is not run fails the test.
        bool ok = true;
        switch (operation) {
        case Operation::Rename:
            ok = ChapterTable::rename(*m_db, kDoctors, QStringLiteral("Orders")) == Change::Done;
            break;
        case Operation::Remove:
            ok = ChapterTable::remove(*m_db, kDoctors) == Change::Done;
            break;
        case Operation::Copy:
            ok = ChapterTable::copy(*m_db, kDoctors, QStringLiteral("Airway")) == Change::Done;
            break;
        case Operation::Merge:
            ok = ChapterTable::merge(*m_db, kDoctors, QStringLiteral("Airway")) == Change::Done;
            break;
        case Operation::ClearAll:
            ok = ChapterTable::clearAllStudyStatistics(*m_db);
            break;
        case Operation::ClearChapter:
            // Réanimation has one history row, number 4, which is what makes the delete trigger
            // fire.
            ok = ChapterTable::clearStudyStatistics(*m_db, QStringLiteral("Réanimation"));
            break;
        }
        QVERIFY(!ok);
        QCOMPARE(snapshot(), m_before);
    }

    // Follows the Line column, where the high score is kept, through saving and both ways of
    // clearing. "E" is the value a cleared chapter gets.
    void highScoresAndStatistics()
    {
        QVERIFY(ChapterTable::saveHighScore(*m_db, QStringLiteral("réanimation"), 95));
        // No chapter has this name, yet saving returns true: a score that matches no row is not an
        // error. The list below shows that only Réanimation changed, from 85 to 95; the empty
        // third entry is Airway's NULL.
        QVERIFY(ChapterTable::saveHighScore(*m_db, QStringLiteral("x' OR '1'='1"), 5));
        QCOMPARE(columnOf(ChapterTable::list(*m_db), QStringLiteral("Line")),
                 (QStringList{"E", "95", "", "70"}));

        QVERIFY(ChapterTable::clearStudyStatistics(*m_db, QStringLiteral("BURNS")));
        QVERIFY(ChapterTable::clearStudyStatistics(*m_db, QStringLiteral("AIRWAY")));
        QCOMPARE(columnOf(ChapterTable::list(*m_db), QStringLiteral("Line")),
                 (QStringList{"E", "95", "E", "E"}));
        // Clearing Airway takes history rows 2 and 5, stored as "Airway" and "airway". Burns had
        // none.
        QCOMPARE(HistoryTable::all(*m_db).rowids(), (Ids{1, 3, 4}));

        QVERIFY(ChapterTable::clearAllStudyStatistics(*m_db));
        QCOMPARE(columnOf(ChapterTable::list(*m_db), QStringLiteral("Line")),
                 (QStringList{"E", "E", "E", "E"}));
        QCOMPARE(rowCount(*m_db, "Remember"), 0);
        QCOMPARE(tableText(*m_db, "Questions"), m_before.value("Questions"));
    }

    // Whole hours are carried out of the summed minutes: 59 + 2 = 61 gives 1 minute and raises 3
    // hours to 4. For "hours add", 30 + 45 = 75 leaves 15 minutes, and 2 + 3 + 1 makes 6 hours.
    void studyTimeCarriesMinutesIntoHours_data()
    {
        QTest::addColumn<QVariant>("minutes"); // as stored; a null QVariant stores NULL
        QTest::addColumn<QVariant>("hours");
        QTest::addColumn<int>("addMinutes");
        QTest::addColumn<int>("addHours");
        QTest::addColumn<int>("minutesAfter");
        QTest::addColumn<int>("hoursAfter");
        QTest::newRow("60+0") << QVariant("60") << QVariant("0") << 0 << 0 << 0 << 1;
        QTest::newRow("0+60") << QVariant("0") << QVariant("0") << 60 << 0 << 0 << 1;
        QTest::newRow("59+2") << QVariant("59") << QVariant("3") << 2 << 0 << 1 << 4;
        QTest::newRow("60+59") << QVariant("60") << QVariant("0") << 59 << 0 << 59 << 1;
        // The stored value may itself be over an hour, and more than one hour may be carried: 150
        // minutes are 2 hours and 30 minutes, so 1 hour becomes 3, even though nothing is added.
        QTest::newRow("150+0") << QVariant("150") << QVariant("1") << 0 << 0 << 30 << 3;
        QTest::newRow("hours add") << QVariant("30") << QVariant("2") << 45 << 3 << 15 << 6;
        // Empty text and NULL both count as zero, which is how a chapter without study time is
        // stored.
        QTest::newRow("empty") << QVariant("") << QVariant("") << 45 << 1 << 45 << 1;
        QTest::newRow("NULL") << QVariant() << QVariant() << 5 << 0 << 5 << 0;
    }
    // Checks the same sum twice, first as plain arithmetic in StudyTime::plus and then through the
    // database, so a failure shows which of the two is wrong.
    void studyTimeCarriesMinutesIntoHours()
    {
        QFETCH(QVariant, minutes);
        QFETCH(QVariant, hours);
        QFETCH(int, addMinutes);
        QFETCH(int, addHours);
        QFETCH(int, minutesAfter);
        QFETCH(int, hoursAfter);

        const StudyTime sum = StudyTime{val(minutes.toString()), val(hours.toString())}.plus(
            {addMinutes, addHours});
        QCOMPARE(sum.minutes, minutesAfter);
        QCOMPARE(sum.hours, hoursAfter);

        // Writes the starting values straight to row 3, which is Airway, because addTimes can only
        // add and could not produce NULL or 150 minutes as stored values.
        QVERIFY(m_db->SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = ?, Hours = ? "
                                                "WHERE rowid = 3"),
                                 {minutes, hours}));
        QVERIFY(ChapterTable::addTimes(*m_db, QStringLiteral("AIRWAY"), {addMinutes, addHours}));
        QCOMPARE(stored(*m_db, "Chapters", "Minutes", 3), QString::number(minutesAfter));
        QCOMPARE(stored(*m_db, "Chapters", "Hours", 3), QString::number(hoursAfter));
        const StudyTime read = ChapterTable::studyTime(*m_db, QStringLiteral("airway"));
        QCOMPARE(read.minutes, minutesAfter);
        QCOMPARE(read.hours, hoursAfter);
    }

    // Follows the total through an add and both resets; the total carries minutes over 59 into
    // hours as a single chapter does.
    void totalStudyTimeAndResets()
    {
        // 50 min 2 h + 15 min 1 h, the rest empty or NULL.
        StudyTime total = ChapterTable::totalStudyTime(*m_db);
        // 50 + 15 = 65 minutes leave 5 and carry one hour, so 2 + 1 + 1 = 4. The 59 minutes added
        // next make 64, which gives 4 minutes and 5 hours.
        QCOMPARE(total.minutes, 5);
        QCOMPARE(total.hours, 4);
        QVERIFY(ChapterTable::addTimes(*m_db, kDoctors, {59, 0}));
        total = ChapterTable::totalStudyTime(*m_db);
        QCOMPARE(total.minutes, 4);
        QCOMPARE(total.hours, 5);

        QVERIFY(ChapterTable::resetStudyTime(*m_db, QStringLiteral("RÉANIMATION")));
        QCOMPARE(stored(*m_db, "Chapters", "Minutes", 2), QString());
        // A reset writes empty text, not NULL. stored() returns an empty string for both, so the
        // type has to be asked for.
        QCOMPARE(storedType(*m_db, "Chapters", "Hours", 2), QStringLiteral("text"));
        QCOMPARE(stored(*m_db, "Chapters", "Minutes", 4), QStringLiteral("15"));
        total = ChapterTable::totalStudyTime(*m_db);
        // Without Réanimation, 59 + 15 = 74 minutes are left, so 14 minutes and 1 + 1 = 2 hours.
        QCOMPARE(total.minutes, 14);
        QCOMPARE(total.hours, 2);

        QVERIFY(ChapterTable::resetAllStudyTimes(*m_db));
        // Counts the chapters where both columns hold empty text. typeof gives 'null' for NULL, so
        // a row reset to NULL would bring the count below 4.
        QCOMPARE(m_db->readValue(QStringLiteral("SELECT count(*) FROM Chapters WHERE "
                                                "typeof(Minutes) = 'text' AND Minutes = '' AND "
                                                "typeof(Hours) = 'text' AND Hours = ''"))
                     .value_or(QString()),
                 QStringLiteral("4"));
    }

    // Stored times far beyond 64 bits add up over every chapter without overflowing.
    void hugeStoredTimesAreHeldInBounds()
    {
        // Twenty nines; the largest signed 64-bit number has nineteen digits, so the text can't be
        // converted as it stands.
        const QString huge = QStringLiteral("99999999999999999999");
        QVERIFY(m_db->SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = ?, Hours = ?"),
                                 {huge, huge}));
        const StudyTime one = ChapterTable::studyTime(*m_db, kDoctors);
        // Each part is held at kMostCounted on its own. Reading one chapter does not carry the
        // minutes into hours; the total does.
        QCOMPARE(one.minutes, kMostCounted);
        QCOMPARE(one.hours, kMostCounted);
        const StudyTime total = ChapterTable::totalStudyTime(*m_db);
        QVERIFY(total.minutes >= 0 && total.minutes < 60);
        // The hours of the four chapters alone come to 4 * kMostCounted, and the hours carried
        // from the minutes take the total past it. A sum that wrapped round or was cut off at one
        // chapter's limit would fail here.
        QVERIFY(total.hours > 4 * kMostCounted);
    }

    // Row 1 of Recall holds the settings, with the user's name in Chapter, the same column that
    // holds an entry's title. A search by title could therefore hit it, and these rows look for
    // exactly that.
    void recallEntriesNeverReachTheSettingsRow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("dropNamesake");
        QTest::addColumn<Ids>("found");
        QTest::newRow("the user's name") << QStringLiteral("Pat") << false << Ids{3};
        QTest::newRow("the user's name, other case") << QStringLiteral(" PAT ") << false << Ids{3};
        // With entry 3 gone, the settings row is the only one named "Pat", and the search must
        // still come back empty.
        QTest::newRow("the user's name, no entry") << QStringLiteral("Pat") << true << Ids{};
        QTest::newRow("two entries") << QStringLiteral("shock") << false << Ids{2, 4};
        // "Normal" stands in the Count column of the settings row, and no entry has it as a title.
        QTest::newRow("window mode") << QStringLiteral("Normal") << false << Ids{};
    }
    void recallEntriesNeverReachTheSettingsRow()
    {
        QFETCH(QString, title);
        QFETCH(bool, dropNamesake);
        QFETCH(Ids, found);
        if (dropNamesake)
            QVERIFY(RecallTable::deleteEntry(*m_db, 3));
        QCOMPARE(RecallTable::findEntry(*m_db, title).rowids(), found);
        QCOMPARE(RecallTable::entries(*m_db).rowids(), (dropNamesake ? Ids{2, 4} : Ids{2, 3, 4}));
    }

    // Changing or deleting the settings row by its id is refused in the same way as an id that
    // doesn't exist: the call returns false and writes nothing.
    void recallSettingsRowIsOutOfEntriesReach()
    {
        const QStringList before = tableText(*m_db, "Recall");
        QVERIFY(!RecallTable::updateEntry(*m_db, 1, QStringLiteral("Hacked"), QStringLiteral("t")));
        QVERIFY(!RecallTable::deleteEntry(*m_db, 1));
        QVERIFY(!RecallTable::updateEntry(*m_db, 99, QStringLiteral("None"), QStringLiteral("t")));
        QVERIFY(!RecallTable::deleteEntry(*m_db, 99));
        QCOMPARE(tableText(*m_db, "Recall"), before);

        // Blanks around the title and the text are trimmed before storing, as the expected line
        // below shows.
        QVERIFY(RecallTable::updateEntry(*m_db, 4, QStringLiteral(" Shock, late "),
                                         QStringLiteral("text ")));
        QVERIFY(RecallTable::deleteEntry(*m_db, 2));
        QStringList expected = before;
        // Entry 2 is at index 1. Once it is removed, entry 4 has moved from index 3 to index 2, so
        // the order of these two lines matters.
        expected.removeAt(1);
        expected[2] = QStringLiteral("4|4|Shock, late||text|||||");
        QCOMPARE(tableText(*m_db, "Recall"), expected);
    }

    // The name is kept with its blanks, unlike an entry's title. The window mode goes to Count and
    // the name to Chapter of row 1, and the entries below it must not change.
    void recallWindowModeAndUserNameWriteTheFirstRowAsTyped()
    {
        const QStringList before = tableText(*m_db, "Recall");
        QVERIFY(RecallTable::setWindowMode(*m_db, QStringLiteral("Max")));
        QVERIFY(RecallTable::setUserName(*m_db, QStringLiteral("  Dr. O'Neil ")));
        const RecordSet first = RecallTable::settingsRow(*m_db);
        QCOMPARE(first.rowid(), 1);
        QCOMPARE(first.Field(QStringLiteral("Count")), QStringLiteral("Max"));
        QCOMPARE(first.Field(QStringLiteral("Chapter")), QStringLiteral("  Dr. O'Neil "));
        QCOMPARE(tableText(*m_db, "Recall").mid(1), before.mid(1));
    }

    // Session values are stored without their outer blanks, in the first settings row alone.
    void saveLastSessionWritesTheFirstRowTrimmed()
    {
        const QStringList before = tableText(*m_db, "Settings1");
        // Filled by position, so the values must follow the order of the fields in LastSession.
        // The expected list and the column names below keep that same order and are compared index
        // by index.
        LastSession s{" 7 ",       "3 ",      " 70",
                      "10",        " 02:15 ", " 4/1/26 ",
                      " 9:05 AM ", " 10 ",    " Doctor's Orders "};
        QVERIFY(SettingsTable::saveLastSession(*m_db, s));
        const RecordSet row = SettingsTable::row(*m_db);
        const QStringList expected{"7",      "3",       "70", "10",    "02:15",
                                   "4/1/26", "9:05 AM", "10", kDoctors};
        const char *columns[] = {"Correct", "Incorrect", "Score", "Count",  "balloon",
                                 "Date1",   "Time1",     "Total", "Chapter"};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(row.Field(QLatin1String(columns[i])), expected.at(i));
        // Font and user name share the row with the session values and have to survive the save.
        QCOMPARE(row.Field(QStringLiteral("fontmain")), QStringLiteral("Geneva"));
        QCOMPARE(row.Field(QStringLiteral("User")), QStringLiteral("Lee"));
        QCOMPARE(tableText(*m_db, "Settings1").at(1), before.at(1));
    }

    void colorsRoundTrip_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("navy") << QColor(0, 0, 128);
        // Six different hex digits, so swapped channels or swapped digits would give another
        // colour. Black and white read the same either way.
        QTest::newRow("odd digits") << QColor(0x1a, 0x2b, 0x3c);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black);
    }
    void colorsRoundTrip()
    {
        QFETCH(QColor, color);
        const QStringList before = tableText(*m_db, "Settings1");
        QVERIFY(SettingsTable::setTextColor(*m_db, color));
        QVERIFY(SettingsTable::setTitleColor(*m_db, color));
        const RecordSet row = SettingsTable::row(*m_db);
        QCOMPARE(colorFromText(row.Field(QStringLiteral("backcolor"))), color);
        QCOMPARE(colorFromText(row.Field(QStringLiteral("fontColor"))), color);
        // Also checks the stored form, a # and six hex digits, since the round trip alone would
        // accept any text that colorFromText can read.
        QVERIFY(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$"),
                                   QRegularExpression::CaseInsensitiveOption)
                    .match(row.Field(QStringLiteral("backcolor")))
                    .hasMatch());
        QCOMPARE(tableText(*m_db, "Settings1").at(1), before.at(1));
    }

    // The fonts go back to System, 0 and 10 from the seeded Geneva, 1 and 12. The flag decides
    // whether the colours are reset as well.
    void resetFontsKeepsColoursUnlessAsked()
    {
        QVERIFY(SettingsTable::resetFonts(*m_db, false));
        RecordSet row = SettingsTable::row(*m_db);
        QCOMPARE(row.Field(QStringLiteral("fontmain")), QStringLiteral("System"));
        QCOMPARE(row.Field(QStringLiteral("fontbold")), QStringLiteral("0"));
        QCOMPARE(row.Field(QStringLiteral("fontItal")), QStringLiteral("10"));
        QCOMPARE(row.Field(QStringLiteral("backcolor")), QStringLiteral("#FFFFFF"));
        QCOMPARE(row.Field(QStringLiteral("fontColor")), QStringLiteral("#000080"));

        QVERIFY(SettingsTable::resetFonts(*m_db, true));
        row = SettingsTable::row(*m_db);
        // With the flag set, backcolor turns from white to black. fontColor is #000080 in the seed
        // and is expected to be the same after either call.
        QCOMPARE(colorFromText(row.Field(QStringLiteral("backcolor"))), QColor(Qt::black));
        QCOMPARE(row.Field(QStringLiteral("fontColor")), QStringLiteral("#000080"));
        QCOMPARE(tableText(*m_db, "Settings1").at(1), m_before.value("Settings1").at(1));
    }

    // The blank between the two names is always there, so a missing part leaves it at the end, as
    // in "Ann ", and two missing parts give a single blank. NULL and empty text are treated alike.
    void reportUserName_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QVariant("Ann") << QVariant("Lee") << "Ann Lee";
        QTest::newRow("empty") << QVariant("") << QVariant("") << " ";
        QTest::newRow("NULL") << QVariant() << QVariant() << " ";
        QTest::newRow("first only") << QVariant("Ann") << QVariant() << "Ann ";
    }
    void reportUserName()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, user);
        QFETCH(QString, expected);
        QVERIFY(m_db->SQLExecute(QStringLiteral("UPDATE Settings1 SET First = ?, User = ? "
                                                "WHERE rowid = 1"),
                                 {first, user}));
        QCOMPARE(SettingsTable::reportUserName(*m_db), expected);
    }

private:
    // Tables are kept under their names, so two snapshots are equal when each table has the same
    // lines in the same order. tableText shows NULL and empty text alike, so a change from one to
    // the other does not appear; storedType is there for that.
    QHash<QString, QStringList> snapshot()
    {
        QHash<QString, QStringList> tables;
        for (const char *table : {"Questions", "Chapters", "Remember", "Settings1", "Recall"})
            tables.insert(QLatin1String(table), tableText(*m_db, table));
        return tables;
    }

    // The tables as init() found them. A test that prepares further data of its own needs a later
    // copy for the tables it changed.
    QHash<QString, QStringList> m_before;
};

TARNWICK_TEST_MAIN(ChapterTableTest)
#include "tst_chaptertable.moc"
