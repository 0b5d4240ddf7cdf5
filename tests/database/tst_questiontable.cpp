/*
 * Checks the queries and edits behind the question drills and the Mark table against a bank of
 * nine questions with number gaps, NULLs, accents and mixed case. The tests call QuestionTable,
 * MarkTable and SessionTable on `m_db`, then compare rowids or whole-table text, so that a change
 * to a row that should be left alone shows up too. The rowids 1 to 9 of kBank serve as names for
 * the rows in the expected values, and position n - 1 in a full listing is rowid n. Changing or
 * reordering rows there therefore shifts expectations all over the tests.
 */
#include "Database.h"
#include "DatabaseRecord.h"
#include "Fixture.h"
#include "MarkTable.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "SessionTable.h"
#include "TableText.h"
#include "TestMain.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace {

// Rowids 1-9. Numbers, names and flags are out of any sort order, QNUM and Call have gaps
// (their highest value is neither the count nor the highest as text), and some flags are
// NULL. Rows 8 and 9 are identical.
const char *const kBank = R"sql(
INSERT INTO Settings1 (fontmain) VALUES ('System');
INSERT INTO Chapters (Chapter, Line) VALUES ('Doctor''s Orders', 'E'), ('Réanimation', '85'),
  ('Airway', 'E'), ('Burns', 'E');
INSERT INTO Questions (Question, Answer, QNUM, Call, Chapter, X, Elephant, E, Remember, FF,
  Snoop, Memo) VALUES
  ('Who signs a standing order?', 'B', '5', '12', 'Doctor''s Orders', 'X', 'X', 'X', 'X', '1',
   'C', 'NTQ'),
  ('First step of resuscitation?', 'A', '2', '3', 'Réanimation', NULL, NULL, NULL, 'R', NULL,
   NULL, NULL),
  ('When may a protocol be skipped?', 'C', '2', '40', 'Doctor''s Orders', '', NULL, NULL, NULL,
   '2', NULL, 'SCQ'),
  ('Sign of airway obstruction?', 'D', '1', '7', 'AIRWAY', 'X', NULL, NULL, 'R', '1', 'A', NULL),
  ('Compression depth?', 'A', '7', '1', 'Réanimation', NULL, 'X', 'X', 'X', '2', NULL, 'CodeRQ'),
  ('Verbal order rule?', 'A', '10', '25', 'Doctor''s Orders', NULL, NULL, NULL, NULL, NULL, NULL,
   'NTQ reviewed'),
  ('Head tilt is used when?', 'B', '4', '9', 'Airway', '', 'X', NULL, 'R', NULL, NULL, NULL),
  ('Cool a burn for how long?', 'C', '2', '30', 'Burns', NULL, NULL, NULL, 'R', NULL, NULL, 'same'),
  ('Cool a burn for how long?', 'C', '2', '30', 'Burns', NULL, NULL, NULL, 'R', NULL, NULL, 'same');
INSERT INTO Clone (Bookmark, Question, Answer, Chapter, QNUM, Call, X, Elephant, Remember) VALUES
  ('1', 'Who signs a standing order?', 'B', 'Doctor''s Orders', '5', '12', 'X', 'X', 'X'),
  ('1', 'Head tilt is used when?', 'B', 'Airway', '4', '9', '', 'X', 'R');
INSERT INTO Mark (ID, Key, XX) VALUES (5, 'k5', ''), (1, 'k1', 'X'), (2, NULL, '');
)sql";

using Ids = QList<qint64>;

// The apostrophe makes each query that takes this name a test of its quoting.
const QString kDoctors = QStringLiteral("Doctor's Orders");

} // namespace

// Questions (drills, filters, answers, numbering) and the answered-in-this-pass marks.
class QuestionTableTest : public DatabaseTestCase
{
    Q_OBJECT

public:
    // The expected values assume that `m_db` starts each data row with exactly this bank, even
    // after a row that changed or deleted questions.
    QuestionTableTest() : DatabaseTestCase(kBank) {}
    enum class Edit { Update, Save, Picture, Answer, Delete };
    Q_ENUM(Edit)
    enum class Step { Remove, RenumberQNUM, RenumberCall, ClearMemory };
    Q_ENUM(Step)

private Q_SLOTS:

    // Rows 4 and 7 store the chapter as `AIRWAY` and `Airway` and count as one. The last four
    // names must match nothing: quotes and `%` are plain characters in a name, not SQL, and an
    // empty name is not All.
    void chapterMatchesIgnoringCaseInStoredOrder_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("quote") << kDoctors << Ids{1, 3, 6};
        QTest::newRow("quote, other case") << QStringLiteral("doctor's orders") << Ids{1, 3, 6};
        // SQLite's built-in case folding covers ASCII only, so `É` and `é` meet only if the
        // comparison folds them in some other way.
        QTest::newRow("accent, other case") << QStringLiteral("RÉANIMATION") << Ids{2, 5};
        QTest::newRow("stored in two cases") << QStringLiteral("airway") << Ids{4, 7};
        QTest::newRow("All") << QStringLiteral("All") << Ids{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("aLL, blanks") << QStringLiteral(" aLL ") << Ids{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("or-true") << QStringLiteral("x' OR '1'='1") << Ids{};
        QTest::newRow("drop") << QStringLiteral("'; DROP TABLE Questions; --") << Ids{};
        QTest::newRow("wildcard") << QStringLiteral("%") << Ids{};
        QTest::newRow("empty") << QString() << Ids{};
    }
    void chapterMatchesIgnoringCaseInStoredOrder()
    {
        QFETCH(QString, chapter);
        QFETCH(Ids, expected);
        const QStringList before = tableText(*m_db, "Questions");
        QCOMPARE(QuestionTable::chapter(*m_db, chapter).rowids(), expected);
        QCOMPARE(QuestionTable::count(*m_db, chapter), expected.size());
        // The order is random, so it is sorted before comparing: this proves a permutation of the
        // chapter, with no row lost or doubled, but not that the order changed.
        Ids shuffled = QuestionTable::shuffled(*m_db, chapter).rowids();
        std::sort(shuffled.begin(), shuffled.end());
        QCOMPARE(shuffled, expected);
        QCOMPARE(tableText(*m_db, "Questions"), before);
    }

    void otherSelectsKeepStoredOrder_data()
    {
        // `query` picks the call in the test: 0 filtered, 1 search, 2 withMarker, 3 the marks.
        QTest::addColumn<int>("query");
        QTest::addColumn<Ids>("expected");
        QTest::newRow("filtered") << 0 << Ids{2, 4, 7, 8, 9};
        // Rows 1 and 6 have `order` in the question text. Row 3 belongs to Doctor's Orders but has
        // the word nowhere else, so the chapter name is not searched.
        QTest::newRow("search") << 1 << Ids{1, 6};
        // Row 1 has the note `NTQ` and row 6 `NTQ reviewed`: further text after the marker does
        // not matter. The notes `SCQ` and `CodeRQ` of rows 3 and 5 do not match.
        QTest::newRow("marker") << 2 << Ids{1, 6};
        // The marks are inserted as 5, 1, 2 and come back by ID.
        QTest::newRow("marks") << 3 << Ids{1, 2, 5};
    }
    void otherSelectsKeepStoredOrder()
    {
        QFETCH(int, query);
        QFETCH(Ids, expected);
        const RecordSet rs = query == 0
            ? QuestionTable::filtered(*m_db, QuestionFilter::Unanswered, QStringLiteral("All"))
            : query == 1 ? QuestionTable::search(*m_db, QStringLiteral("ORDER"))
            : query == 2 ? QuestionTable::withMarker(*m_db, NoteMarker::New)
                         : MarkTable::all(*m_db);
        QCOMPARE(rs.rowids(), expected);
    }

    // The search ignores case in every alphabet, not only in ASCII.
    void searchFoldsTheCaseOfEveryLetter_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("small finds capital") << "Question"
                                             << "Übelkeit?"
                                             << "übel" << true;
        QTest::newRow("capital finds small, in an option") << "A"
                                                           << "ärger"
                                                           << "ÄRG" << true;
        // Rows 2 and 5 belong to the chapter Réanimation but are not expected here, since the
        // match is made on the notes and not on the chapter name.
        QTest::newRow("accent in the notes") << "Memo"
                                             << "réanimation"
                                             << "RÉANIM" << true;
        // Only case is folded, not accents: `Ü` equals `ü` but not `u`.
        QTest::newRow("another letter stays another") << "Question"
                                                      << "Übel"
                                                      << "ubel" << false;
    }
    void searchFoldsTheCaseOfEveryLetter()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        DatabaseRecord record;
        record.Column(column, stored);
        const qint64 rowid = m_db->InsertRecord(QStringLiteral("Questions"), record);
        QVERIFY(rowid > 0);
        QCOMPARE(QuestionTable::search(*m_db, typed).rowids(), found ? Ids{rowid} : Ids{});
    }

    // The expected rows follow from the flags in kBank: Incorrect wants X = `X`, Elephant wants
    // Elephant = `X`, Unanswered wants Remember = `R`, Answered wants Remember = `X`, and Level1
    // and Level2 want FF = `1` and `2`. NULL and empty text match none of these.
    void nullFlagsReadEmptyAndNeverMatch_data()
    {
        QTest::addColumn<QuestionFilter>("filter");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<Ids>("expected");
        using F = QuestionFilter;
        QTest::newRow("Incorrect, All") << F::Incorrect << QStringLiteral("All") << Ids{1, 4};
        QTest::newRow("Incorrect, X NULL")
            << F::Incorrect << QStringLiteral("RÉANIMATION") << Ids{};
        QTest::newRow("Incorrect, X empty") << F::Incorrect << QStringLiteral("airway") << Ids{4};
        QTest::newRow("Elephant, all") << F::Elephant << QStringLiteral("all") << Ids{1, 5, 7};
        QTest::newRow("Elephant, chapter")
            << F::Elephant << QStringLiteral("doctor's orders") << Ids{1};
        QTest::newRow("Unanswered, ALL")
            << F::Unanswered << QStringLiteral("ALL") << Ids{2, 4, 7, 8, 9};
        // Of these three questions row 1 has Remember `X` and rows 3 and 6 have NULL. A question
        // with NULL is neither answered nor unanswered.
        QTest::newRow("Unanswered, Remember NULL") << F::Unanswered << kDoctors << Ids{};
        QTest::newRow("Answered, All") << F::Answered << QStringLiteral("All") << Ids{1, 5};
        QTest::newRow("Answered, chapter") << F::Answered << QStringLiteral("Airway") << Ids{};
        QTest::newRow("Level1, All") << F::Level1 << QStringLiteral("All") << Ids{1, 4};
        QTest::newRow("Level1, FF NULL") << F::Level1 << QStringLiteral("Réanimation") << Ids{};
        QTest::newRow("Level2, All") << F::Level2 << QStringLiteral("All") << Ids{3, 5};
        QTest::newRow("Level2, chapter")
            << F::Level2 << QStringLiteral("DOCTOR'S ORDERS") << Ids{3};
        QTest::newRow("or-true name") << F::Incorrect << QStringLiteral("x' OR '1'='1") << Ids{};
    }
    void nullFlagsReadEmptyAndNeverMatch()
    {
        QFETCH(QuestionFilter, filter);
        QFETCH(QString, chapter);
        QFETCH(Ids, expected);
        QCOMPARE(QuestionTable::filtered(*m_db, filter, chapter).rowids(), expected);
        QCOMPARE(QuestionTable::countFiltered(*m_db, filter, chapter), expected.size());

        // Row 2 has NULL flags: they read as empty text.
        const RecordSet rs = QuestionTable::chapter(*m_db, QStringLiteral("Réanimation"));
        for (const char *column : {"X", "Elephant", "E", "FF", "Snoop", "Memo", "Picture"})
            QCOMPARE(rs.Field(QLatin1String(column)), QString());
    }

    void statisticsCountInOnePass_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QList<int>>("counts"); // total, incorrect, unanswered, answered
        // The groups overlap and leave gaps, so they do not add up to the total: row 4 is both
        // incorrect and unanswered, while rows 3 and 6, with Remember NULL, are neither answered
        // nor unanswered. That gives 5 + 2 = 7 of 9.
        QTest::newRow("All") << QStringLiteral("all") << QList<int>{9, 2, 5, 2};
        QTest::newRow("chapter") << QStringLiteral("DOCTOR'S ORDERS") << QList<int>{3, 1, 0, 1};
        QTest::newRow("accented") << QStringLiteral("réanimation") << QList<int>{2, 0, 1, 1};
        // In SQL a sum over no rows is NULL, but the counts for an unknown chapter must come back
        // as zeros.
        QTest::newRow("no such chapter") << QStringLiteral("Nothing") << QList<int>{0, 0, 0, 0};
    }
    void statisticsCountInOnePass()
    {
        QFETCH(QString, chapter);
        QFETCH(QList<int>, counts);
        const QuestionStatistics s = QuestionTable::statistics(*m_db, chapter);
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{s.total, s.incorrect, s.unanswered, s.answered}), counts);
        QCOMPARE(s.incorrect,
                 QuestionTable::countFiltered(*m_db, QuestionFilter::Incorrect, chapter));
        QCOMPARE(s.total, QuestionTable::count(*m_db, chapter));
    }

    // `pool` holds the rows that may be drawn and `expected` how many must come: the smaller of
    // `count` and the pool's size, so 10 from Doctor's Orders gives 3.
    void randomTakesEachRowAtMostOnce_data()
    {
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<int>("count");
        QTest::addColumn<Ids>("pool");
        QTest::addColumn<int>("expected");
        const Ids doctors{1, 3, 6};
        const Ids all{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("part") << QStringList{kDoctors} << 2 << doctors << 2;
        QTest::newRow("more than the chapter")
            << QStringList{QStringLiteral("doctor's orders")} << 10 << doctors << 3;
        QTest::newRow("All") << QStringList{QStringLiteral("All")} << 100 << all << 9;
        QTest::newRow("all, part") << QStringList{QStringLiteral("all")} << 5 << all << 5;
        QTest::newRow("none asked") << QStringList{kDoctors} << 0 << doctors << 0;
        QTest::newRow("or-true") << QStringList{QStringLiteral("x' OR '1'='1")} << 5 << Ids{} << 0;
        QTest::newRow("two chapters")
            << QStringList{QStringLiteral("DOCTOR'S ORDERS"), QStringLiteral("réanimation")} << 4
            << Ids{1, 2, 3, 5, 6} << 4;
        QTest::newRow("two chapters, more than they have")
            << QStringList{kDoctors, QStringLiteral("Réanimation")} << 50 << Ids{1, 2, 3, 5, 6}
            << 5;
        // One name that means All widens the draw to the whole bank; Airway's rows must not come
        // twice because of it.
        QTest::newRow("All among chapters")
            << QStringList{QStringLiteral("Airway"), QStringLiteral("ALL")} << 100 << all << 9;
    }
    void randomTakesEachRowAtMostOnce()
    {
        QFETCH(QStringList, chapters);
        QFETCH(int, count);
        QFETCH(Ids, pool);
        QFETCH(int, expected);
        // Several draws: a duplicate or a stray row would show in some of them.
        for (int draw = 0; draw < 8; ++draw) {
            const RecordSet rs = chapters.size() == 1
                ? QuestionTable::random(*m_db, chapters.first(), count)
                : QuestionTable::randomFromChapters(*m_db, chapters, count);
            const Ids ids = rs.rowids();
            QCOMPARE(ids.size(), expected);
            // A set drops duplicates, so equal sizes mean that no row was drawn twice.
            QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
            for (qint64 id : ids)
                QVERIFY2(pool.contains(id), qPrintable(QString::number(id)));
        }
    }

    // A wrong letter sets X, Elephant and E; a right one empties X and leaves the other two as
    // they were. Snoop takes the letter given and Remember becomes `X` either way. For example,
    // row 1 has answer B and all these flags set; after B, X is empty while Elephant and E stay
    // `X`.
    void writeAnswerSetsTheMemoryFlags_data()
    {
        QTest::addColumn<qint64>("row");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("flags"); // X, Elephant, E, Snoop, Remember
        QTest::newRow("wrong, flags empty")
            << qint64(7) << QStringLiteral("C") << QStringList{"X", "X", "X", "C", "X"};
        QTest::newRow("wrong, flags NULL")
            << qint64(2) << QStringLiteral("D") << QStringList{"X", "X", "X", "D", "X"};
        QTest::newRow("right after wrong keeps Elephant")
            << qint64(1) << QStringLiteral("B") << QStringList{"", "X", "X", "B", "X"};
        QTest::newRow("right, flags NULL")
            << qint64(2) << QStringLiteral("A") << QStringList{"", "", "", "A", "X"};
    }
    void writeAnswerSetsTheMemoryFlags()
    {
        QFETCH(qint64, row);
        QFETCH(QString, letter);
        QFETCH(QStringList, flags);
        QStringList others = tableText(*m_db, "Questions");
        others.removeAt(row - 1);

        RecordSet rs = QuestionTable::chapter(*m_db, QStringLiteral("All"));
        rs.moveTo(int(row - 1));
        QVERIFY(QuestionTable::writeAnswer(rs, letter));
        const char *columns[] = {"X", "Elephant", "E", "Snoop", "Remember"};
        for (int i = 0; i < 5; ++i) {
            // The stored value and the record set in memory are both checked, since `rs` must show
            // the new flags without being loaded again.
            QCOMPARE(stored(*m_db, "Questions", columns[i], row), flags.at(i));
            QCOMPARE(rs.Field(QLatin1String(columns[i])), flags.at(i));
        }
        // A right answer empties X: empty text, not NULL.
        QCOMPARE(storedType(*m_db, "Questions", "X", row), QStringLiteral("text"));
        QStringList after = tableText(*m_db, "Questions");
        after.removeAt(row - 1);
        QCOMPARE(after, others);
    }

    // A session row is a copy of a question in Clone, so writeAnswer() must write to the table the
    // record set was loaded from. Both copies have a twin with the same text in Questions, rows 1
    // and 7, which would change if the row were looked up there.
    void writeAnswerOnSessionRowLeavesQuestionsAlone()
    {
        const QStringList questions = tableText(*m_db, "Questions");
        const QString firstClone = tableText(*m_db, "Clone").first();
        RecordSet rs = SessionTable::load(*m_db, QStringLiteral("1"));
        QCOMPARE(rs.RecordCount(), 2);
        // The second session row has answer B, so D is wrong and sets all four flags; E was NULL
        // and Remember was `R` before.
        rs.MoveNext();
        QVERIFY(QuestionTable::writeAnswer(rs, QStringLiteral("D")));
        const qint64 row = rs.rowid();
        for (const char *column : {"X", "Elephant", "E", "Remember"})
            QCOMPARE(stored(*m_db, "Clone", column, row), QStringLiteral("X"));
        QCOMPARE(stored(*m_db, "Clone", "Snoop", row), QStringLiteral("D"));

        // A right answer on a row that had X set: X becomes empty text, not NULL, and Elephant
        // keeps the earlier mistake.
        rs.MoveFirst();
        QVERIFY(QuestionTable::writeAnswer(rs, QStringLiteral("B")));
        QCOMPARE(storedType(*m_db, "Clone", "X", rs.rowid()), QStringLiteral("text"));
        QCOMPARE(stored(*m_db, "Clone", "X", rs.rowid()), QString());
        QCOMPARE(stored(*m_db, "Clone", "Elephant", rs.rowid()), QStringLiteral("X"));
        QVERIFY(tableText(*m_db, "Clone").first() != firstClone);
        QCOMPARE(tableText(*m_db, "Questions"), questions);
    }

    void editsChangeOnlyTheRowShown_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("Update") << Edit::Update;
        QTest::newRow("save") << Edit::Save;
        QTest::newRow("setPicture") << Edit::Picture;
        QTest::newRow("writeAnswer") << Edit::Answer;
        QTest::newRow("DeleteRecord") << Edit::Delete;
    }
    void editsChangeOnlyTheRowShown()
    {
        QFETCH(Edit, edit);
        QStringList before = tableText(*m_db, "Questions");
        // The twins may differ only in the first two fields, so a write that looked its row up by
        // content would hit row 8 or both.
        QCOMPARE(before.at(7).section(u'|', 2), before.at(8).section(u'|', 2)); // past rowid, ID

        // Rows 8 and 9 are identical; the second one is shown.
        RecordSet rs = QuestionTable::chapter(*m_db, QStringLiteral("burns"));
        rs.MoveNext();
        QCOMPARE(rs.rowid(), qint64(9));
        switch (edit) {
        case Edit::Update:
            QVERIFY(rs.Edit());
            QVERIFY(rs.SetField(QStringLiteral("Memo"), QStringLiteral("edited")));
            QVERIFY(rs.Update());
            break;
        case Edit::Save: {
            QuestionFields fields;
            fields.Question = QStringLiteral("Cool a burn for how long? ");
            fields.Answer = QStringLiteral("A");
            fields.Chapter = QStringLiteral("Burns");
            fields.Video = QStringLiteral(" cooling.mp4 ");
            QVERIFY(QuestionTable::save(rs, fields, QStringLiteral("X")));
            QCOMPARE(stored(*m_db, "Questions", "Video", 9), QStringLiteral("cooling.mp4"));
            break;
        }
        case Edit::Picture:
            QVERIFY(QuestionTable::setPicture(rs, QStringLiteral("burn.png")));
            break;
        case Edit::Answer:
            QVERIFY(QuestionTable::writeAnswer(rs, QStringLiteral("A")));
            break;
        case Edit::Delete:
            QVERIFY(rs.DeleteRecord());
            QVERIFY(rs.isEOF());
            break;
        }
        const QStringList after = tableText(*m_db, "Questions");
        // Index 7 is row 8, the twin; it has to survive unchanged along with the seven before it.
        QCOMPARE(after.mid(0, 8), before.mid(0, 8));
        if (edit == Edit::Delete)
            QCOMPARE(after.size(), 8);
        else
            QVERIFY(after.at(8) != before.at(8));
    }

    void failedStepUndoesTheWholeOperation_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("trigger");
        // Each trigger lets the operation's first rows through and stops a later one.
        QTest::newRow("remove: renumbering stops at the second row")
            << Step::Remove << "BEFORE UPDATE OF QNUM ON Questions WHEN NEW.QNUM = '2'";
        QTest::newRow("remove: the delete stops") << Step::Remove << "BEFORE DELETE ON Questions";
        // The test passes the order 6, 1, 4, so rows 6 and 1 are due 1 and 2 before row 4 is
        // stopped at 3.
        QTest::newRow("renumberQNUM stops at the third row")
            << Step::RenumberQNUM << "BEFORE UPDATE OF QNUM ON Questions WHEN NEW.QNUM = '3'";
        QTest::newRow("renumberCall stops at the second row")
            << Step::RenumberCall << "BEFORE UPDATE OF Call ON Questions WHEN NEW.Call = '2'";
        QTest::newRow("memory clear stops at Remember")
            << Step::ClearMemory << "BEFORE UPDATE OF Remember ON Questions";
        QTest::newRow("memory clear stops at the high scores")
            << Step::ClearMemory << "BEFORE UPDATE ON Chapters";
    }
    void failedStepUndoesTheWholeOperation()
    {
        QFETCH(Step, step);
        QFETCH(QString, trigger);
        // RAISE(ABORT) takes back only the statement that failed; earlier statements of the same
        // transaction stay in place until it is rolled back, which the operation must see to
        // itself. In the first data row, removing question 1 leaves row 3 to get QNUM 1 and row 6
        // to get 2, where the trigger stops it.
        Fixture::exec(m_db->DatabaseFile(),
                      QStringLiteral("CREATE TRIGGER stop %1 BEGIN SELECT RAISE(ABORT, 'stopped'); "
                                     "END;")
                          .arg(trigger));
        const QStringList questions = tableText(*m_db, "Questions");
        const QStringList chapters = tableText(*m_db, "Chapters");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped")));
        bool ok = true;
        switch (step) {
        case Step::Remove:
            ok = QuestionTable::remove(*m_db, 1);
            break;
        case Step::RenumberQNUM:
            ok = QuestionTable::renumberQNUM(*m_db, {6, 1, 4});
            break;
        case Step::RenumberCall:
            ok = QuestionTable::renumberCall(*m_db, {6, 1, 4});
            break;
        case Step::ClearMemory:
            ok = QuestionTable::clearQuestionMemoryAndHighScores(*m_db);
            break;
        }
        QVERIFY(!ok);
        QCOMPARE(tableText(*m_db, "Questions"), questions);
        QCOMPARE(tableText(*m_db, "Chapters"), chapters);
        // Nothing is left open: the next change is kept.
        QVERIFY(QuestionTable::clearSnoop(*m_db));
        // A second connection sees only committed changes. Were the failed transaction still open,
        // it would still read the `C` and `A` of rows 1 and 4.
        Database other;
        QVERIFY(QuestionDatabase::connect(other));
        QCOMPARE(other.readValue(QStringLiteral("SELECT group_concat(Snoop, '') FROM Questions"))
                     .value_or(QString()),
                 QString());
    }

    // The next number is the highest plus one, compared as numbers. Réanimation has 2 and 7, so 8
    // comes next although it has two questions; a chapter without questions starts at 1.
    void insertTakesTheNextNumbers_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<qint64>("qnum");
        // Highest QNUM 10 of three questions, "5" highest as text.
        QTest::newRow("quote") << kDoctors << qint64(11);
        QTest::newRow("other case, blanks") << QStringLiteral(" doctor's orders ") << qint64(11);
        QTest::newRow("accent") << QStringLiteral("RÉANIMATION") << qint64(8);
        QTest::newRow("new chapter") << QStringLiteral("Poisoning") << qint64(1);
    }
    void insertTakesTheNextNumbers()
    {
        QFETCH(QString, chapter);
        QFETCH(qint64, qnum);
        QuestionFields fields;
        fields.Question = QStringLiteral("  Which antidote?  ");
        fields.Answer = QStringLiteral("C");
        fields.Chapter = chapter;
        // The caller's numbers are ignored: the checks below expect the next free ones in place of
        // 999.
        fields.QNUM = QStringLiteral("999");
        fields.Call = QStringLiteral("999");
        const QStringList before = tableText(*m_db, "Questions");

        // Highest Call 40 of nine questions, "9" highest as text.
        for (qint64 call : {41, 42}) {
            // The second pass shows that the first insert is counted: Call goes from 41 to 42, and
            // QNUM moves on with it, for Doctor's Orders from 11 to 12.
            const qint64 rowid = QuestionTable::insert(*m_db, fields);
            QVERIFY(rowid > 9);
            QCOMPARE(stored(*m_db, "Questions", "Call", rowid), QString::number(call));
            QCOMPARE(stored(*m_db, "Questions", "QNUM", rowid), QString::number(qnum + call - 41));
            // The name is kept as typed apart from outer blanks: `doctor's orders` is not changed
            // to the spelling already in the table, yet it is numbered with that chapter.
            QCOMPARE(stored(*m_db, "Questions", "Chapter", rowid), chapter.trimmed());
            QCOMPARE(stored(*m_db, "Questions", "Question", rowid),
                     QStringLiteral("Which antidote?"));
            // `R` is what the Unanswered filter looks for, so a new question counts as unanswered.
            QCOMPARE(stored(*m_db, "Questions", "Remember", rowid), QStringLiteral("R"));
        }
        QCOMPARE(tableText(*m_db, "Questions").mid(0, 9), before);
    }

    void removeRenumbersItsChapter_data()
    {
        QTest::addColumn<qint64>("rowid");
        QTest::addColumn<Ids>("renumbered"); // the chapter's rows that get QNUM 1, 2, ...
        // Rows 1 and 6 had QNUM 5 and 10 and get 1 and 2, so earlier gaps close as well.
        QTest::newRow("middle") << qint64(3) << Ids{1, 6};
        QTest::newRow("first") << qint64(1) << Ids{3, 6};
        QTest::newRow("chapter stored in two cases") << qint64(4) << Ids{7};
        // Row 9 has the same text as the removed row 8 but must remain; its QNUM goes from 2 to 1.
        QTest::newRow("identical twin") << qint64(8) << Ids{9};
    }
    void removeRenumbersItsChapter()
    {
        QFETCH(qint64, rowid);
        QFETCH(Ids, renumbered);
        // This record set is read before the removal and must go on giving the old values after
        // it.
        const RecordSet before = QuestionTable::chapter(*m_db, QStringLiteral("All"));
        QVERIFY(QuestionTable::remove(*m_db, rowid));

        const RecordSet after = QuestionTable::chapter(*m_db, QStringLiteral("All"));
        QCOMPARE(after.RecordCount(), 8);
        QVERIFY(!after.rowids().contains(rowid));
        for (int row = 0; row < after.RecordCount(); ++row) {
            const qint64 id = after.rowidAt(row);
            const int was = before.rowids().indexOf(id);
            const int number = renumbered.indexOf(id);
            QCOMPARE(after.valueAt(row, QStringLiteral("QNUM")),
                     number >= 0 ? QString::number(number + 1)
                                 : before.valueAt(was, QStringLiteral("QNUM")));
            // Call runs over the whole bank and keeps its gap when a question goes.
            QCOMPARE(after.valueAt(row, QStringLiteral("Call")),
                     before.valueAt(was, QStringLiteral("Call")));
        }
    }

    void removeOfMissingRowChangesNothing()
    {
        const QStringList before = tableText(*m_db, "Questions");
        QVERIFY(!QuestionTable::remove(*m_db, 99));
        QCOMPARE(tableText(*m_db, "Questions"), before);
    }

    void renumberFollowsTheGivenOrder_data()
    {
        QTest::addColumn<bool>("call");
        QTest::newRow("QNUM") << false;
        QTest::newRow("Call") << true;
    }
    void renumberFollowsTheGivenOrder()
    {
        QFETCH(bool, call);
        const QString column = call ? QStringLiteral("Call") : QStringLiteral("QNUM");
        const QStringList before
            = columnOf(QuestionTable::chapter(*m_db, QStringLiteral("All")), column);
        // The order lists rowids across chapters: row 6 gets 1, row 1 gets 2 and row 4 gets 3. For
        // QNUM the column goes from 5, 2, 2, 1, 7, 10, 4, 2, 2 to 2, 2, 2, 3, 7, 1, 4, 2, 2; rows
        // not listed keep their value, even if it is now a duplicate.
        const Ids order{6, 1, 4};
        QVERIFY(call ? QuestionTable::renumberCall(*m_db, order)
                     : QuestionTable::renumberQNUM(*m_db, order));
        QStringList expected = before;
        for (int i = 0; i < order.size(); ++i)
            expected[order.at(i) - 1] = QString::number(i + 1);
        QCOMPARE(columnOf(QuestionTable::chapter(*m_db, QStringLiteral("All")), column), expected);
    }

    void markTopUpContinuesTheIDs_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<Ids>("ids");
        // `rows` is the total wanted, not the number to add. Three marks exist, so 6 adds three,
        // numbered on from the highest ID: 6, 7, 8. The gap at 3 and 4 stays.
        QTest::newRow("short by three") << 6 << Ids{1, 2, 5, 6, 7, 8};
        QTest::newRow("short by one") << 4 << Ids{1, 2, 5, 6};
        QTest::newRow("exactly enough") << 3 << Ids{1, 2, 5};
        // Surplus marks are not removed.
        QTest::newRow("more than enough") << 1 << Ids{1, 2, 5};
    }
    void markTopUpContinuesTheIDs()
    {
        QFETCH(int, rows);
        QFETCH(Ids, ids);
        const QStringList before = tableText(*m_db, "Mark");
        QVERIFY(MarkTable::topUp(*m_db, rows));
        QCOMPARE(MarkTable::all(*m_db).rowids(), ids);
        QCOMPARE(tableText(*m_db, "Mark").mid(0, 3), before);
        // COALESCE turns a NULL into the text `null`, which counts as not empty. Without it NULL
        // <> '' would be NULL, and a new mark with NULL in XX would slip through.
        QCOMPARE(m_db->readValue(QStringLiteral("SELECT count(*) FROM Mark WHERE ID > 5 AND "
                                                "COALESCE(XX, 'null') <> ''"))
                     .value_or(QString()),
                 QStringLiteral("0"));
    }

    void markWalkStopsAtTheEnd()
    {
        RecordSet marks = MarkTable::all(*m_db);
        QStringList walked;
        // The limit of 10 ends the loop should isEOF() never become true.
        for (; !marks.isEOF() && walked.size() < 10; marks.MoveNext())
            walked << marks.Field(QStringLiteral("ID"));
        QCOMPARE(walked, (QStringList{"1", "2", "5"}));
        // Moving on past the end stays at the end, where fields read as empty text and mark()
        // refuses, as there is no current row to write.
        marks.MoveNext();
        QVERIFY(marks.isEOF());
        QCOMPARE(marks.Field(QStringLiteral("XX")), QString());
        QCOMPARE(marks.Field(QStringLiteral("ID")), QString());
        const QStringList before = tableText(*m_db, "Mark");
        QVERIFY(!MarkTable::mark(marks));
        QCOMPARE(tableText(*m_db, "Mark"), before);
    }

    void markSetsTheCurrentRowAndClearEmptiesAll()
    {
        RecordSet marks = MarkTable::all(*m_db);
        marks.MoveLast();
        QVERIFY(MarkTable::mark(marks));
        QCOMPARE(columnOf(MarkTable::all(*m_db), QStringLiteral("XX")),
                 (QStringList{"X", "", "X"}));
        QVERIFY(MarkTable::clear(*m_db));
        QCOMPARE(columnOf(MarkTable::all(*m_db), QStringLiteral("XX")), (QStringList{"", "", ""}));
        // A record set reads NULL as empty text too, so the SQL count is needed to show that
        // clear() stored empty text in all three rows.
        QCOMPARE(m_db->readValue(QStringLiteral("SELECT count(*) FROM Mark WHERE XX = ''"))
                     .value_or(QString()),
                 QStringLiteral("3"));
    }

private:
};

TARNWICK_TEST_MAIN(QuestionTableTest)
#include "tst_questiontable.moc"
