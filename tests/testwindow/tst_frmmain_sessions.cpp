/*
 * Checks how a test is left, resumed, saved as a session and loaded again, both in what the window
 * shows and in what it stores in Settings1, Chapters, Remember and Clone. open() builds the window
 * on a bank of four questions and connects m_db beside it, answer() plays letters through the
 * option buttons, and push() presses a button by name. query() then reads the tables over that
 * second connection, so stored rows are checked apart from the window's fields. Questions the
 * window asks are answered from m_messages: a test queues false to decline, and with nothing
 * queued the action goes ahead.
 */
#include "Database.h"
#include "DatabaseFaults.h"
#include "ExpectedSqlErrors.h"
#include "Fixture.h"
#include "ListBox.h"
#include "MultiColumnListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QHeaderView>
#include <QLabel>

namespace {

// "Burns" holds three questions numbered by position, "Bleeding" one; nothing is answered
// yet. Burns has a high score of 50 and 10 minutes and 1 hour of study.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '5', '1', '83', '6', '2', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '50', '10', '1');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', '', '', '', '', 'R', '', '', '', ''),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'C', 'Burns', '3', '3',
   '1', '', '', '', '', 'R', '', 'Loosely.', '', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '4',
   '1', '', '', '', '', 'R', '', '', '', '');
)";

const QString kCloned = QStringLiteral("Cloning Operation Completed");

} // namespace

// Leaving a test, the score history, resuming the last test and the saved sessions.
class TestWindowSessionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // There is no matching init(), because open() installs the bank. m_db stays connected until
    // here since several tests still query after the window has closed.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    void exitHandsTheFinishedTestOver_data()
    {
        QTest::addColumn<QString>("letters"); // answered one per question from the first
        QTest::addColumn<QString>("stored"); // Correct|Incorrect|Score in Settings1
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("highScore");
        QTest::addColumn<QString>("highScoreCaption");
        QTest::addColumn<QString>("incorrect"); // the statistics of the chapter
        // The first two answers of Burns are B and A, so both letters are right. The third
        // question stays unanswered and does not lower the score: 2 of 2 gives 100, which beats
        // the stored 50.
        QTest::newRow("beats the high score") << "BA"
                                              << "2|0|100"
                                              << "100"
                                              << "100"
                                              << "New High Score --> "
                                              << "0";
        // The second letter is wrong: 1 of 2 gives 50. That equals the stored 50, and an equal
        // score is not announced as a new high score.
        QTest::newRow("below the high score") << "BB"
                                              << "1|1|50"
                                              << "50"
                                              << "50"
                                              << "High Score -->"
                                              << "1";
    }
    void exitHandsTheFinishedTestOver()
    {
        QFETCH(QString, letters);
        QFETCH(QString, stored);
        QFETCH(QString, score);
        QFETCH(QString, highScore);
        QFETCH(QString, highScoreCaption);
        QFETCH(QString, incorrect);
        open(QStringLiteral("Burns"));
        answer(letters);
        // These are added to the stored study time of 10 minutes and 1 hour, which makes the 15
        // and 3 expected below.
        field("txtMinutes")->setText(QStringLiteral("5"));
        field("txtHours")->setText(QStringLiteral("2"));
        push("cmdExit");

        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        // Total is 3 because two answers moved the test on to the third question.
        QCOMPARE(query("SELECT Correct, Incorrect, Score, Total, Chapter FROM Settings1"),
                 QStringList{stored + QStringLiteral("|3|Burns")});
        QCOMPARE(query("SELECT Line, Minutes, Hours FROM Chapters WHERE Chapter = 'Burns'"),
                 QStringList{highScore + QStringLiteral("|15|3")});
        // The history keeps the score of this test, also when it is not a new best.
        QCOMPARE(history(), QStringList{score + QStringLiteral("|Burns|12/17/26")});

        frmContents *contents = frmContents::instance();
        QVERIFY(contents->isVisible());
        QCOMPARE(contents->txtLastScore()->text(), highScore);
        QCOMPARE(contents->control<QLabel>(QStringLiteral("lblScore"))->text(), highScoreCaption);
        QCOMPARE(contents->txtMinutes()->text(), QStringLiteral("15"));
        QCOMPARE(contents->txtHours()->text(), QStringLiteral("3"));
        // Only the start and the percentage are checked, so the wording between them may change
        // without breaking the test.
        const QString shown = contents->control<QLabel>(QStringLiteral("staScores2"))->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Burns")), qPrintable(shown));
        QVERIFY2(shown.contains(score + QLatin1Char('%')), qPrintable(shown));
        QCOMPARE(contents->txtN()->text(), incorrect);
        QVERIFY(m_messages.shown.isEmpty());
    }

    void scoreHistoryHasOneRowPerTestLeftByExit_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("fromLast"); // answer from the last question on
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("fileExit");
        QTest::addColumn<QString>("reached"); // Total in Settings1
        QTest::addColumn<QStringList>("rows");
        // One right answer moves the test to question 2, so that is the place stored while the
        // score is 100.
        QTest::newRow("Exit after answers")
            << "Burns" << false << "B" << false << "2" << QStringList{"100|Burns|12/17/26"};
        // Without an answer there is no score to record, but the place reached is still stored.
        QTest::newRow("Exit with nothing answered")
            << "Burns" << false << "" << false << "1" << QStringList{};
        // The last question of the bank belongs to Bleeding. Its answer D is right, and the
        // history files the score under that chapter and not under "All".
        QTest::newRow("Exit over every chapter: the question's chapter")
            << "All" << true << "D" << false << "4" << QStringList{"100|Bleeding|12/17/26"};
        // The same answers as in the first row, but this way out stores the session and adds no
        // history.
        QTest::newRow("File > Exit") << "Burns" << false << "B" << true << "2" << QStringList{};
    }
    void scoreHistoryHasOneRowPerTestLeftByExit()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, fromLast);
        QFETCH(QString, letters);
        QFETCH(bool, fileExit);
        QFETCH(QString, reached);
        QFETCH(QStringList, rows);
        open(chapter);
        // Next has nowhere to go after the last question, so the place stored is still 4, its
        // number in the bank.
        if (fromLast)
            m_window->cmdLast_Action();
        answer(letters);
        if (fileExit)
            QCOMPARE(m_window->FileExit_Action(), false);
        else
            push("cmdExit");
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(history(), rows);
        // Every way out stores the session, with the bank number for every chapter.
        QCOMPARE(query("SELECT Chapter, Total FROM Settings1"),
                 QStringList{chapter + QLatin1Char('|') + reached});
        // The one answer scored 100, yet the high score stays at 50 and the minutes at 10: File >
        // Exit does not touch the chapter's figures.
        if (fileExit) {
            QCOMPARE(query("SELECT Line, Minutes FROM Chapters WHERE Chapter = 'Burns'"),
                     QStringList{"50|10"});
        }
    }

    void resumeLandsOnTheQuestionReached_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("shownChapter");
        QTest::newRow("chapter") << "Burns"
                                 << "3"
                                 << "3"
                                 << "Burns";
        // Over every chapter, Total is the number in the bank; 4 is the only question of Bleeding.
        QTest::newRow("every chapter, by bank number") << "All"
                                                       << "4"
                                                       << "4"
                                                       << "Bleeding";
        // No question of Burns has the number 9, so the resumed test starts at its first one.
        QTest::newRow("question gone: the first") << "Burns"
                                                  << "9"
                                                  << "1"
                                                  << "Burns";
    }
    void resumeLandsOnTheQuestionReached()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, total);
        QFETCH(QString, position);
        QFETCH(QString, shownChapter);
        // Opened on another chapter, so that the rows for Burns and "All" can pass only if the
        // resume really changes the set.
        open(QStringLiteral("Bleeding"));
        // Written after open(), so the place to resume is the one given by the data row and not
        // one left by the opening.
        QVERIFY(m_db.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Total = ?"),
                                {chapter, total}));
        // Short of rows, as after the bank grew: the resumed set tops them up.
        QVERIFY(m_db.SQLExecute(QStringLiteral("DELETE FROM Mark")));
        m_window->cmdResume2()->Push();
        QCOMPARE(label("txtSet"), position);
        QCOMPARE(m_window->txtChapter()->text(), shownChapter);
        QCOMPARE(m_window->txtK()->text(), chapter);
        QCOMPARE(field("txtKey")->text(), position);
        // The score comes from the Settings1 row of the bank, since nothing has been answered in
        // this test.
        QCOMPARE(field("txtScore")->text(), QStringLiteral("83"));
        // Every question of the resumed set has its Mark row, so each answer counts.
        QVERIFY(m_db.readNumber(QStringLiteral("SELECT COUNT(*) FROM Mark")).value_or(-1)
                >= m_window->rs.RecordCount());
        QVERIFY(WindowRegistry::isOpen<frmMain>());
    }

    void resumeDeclinedReturnsToTheContents()
    {
        open(QStringLiteral("Burns"));
        // Has to be queued before the press, because the question is asked while Push() is still
        // running.
        m_messages.answers << false;
        m_window->cmdResume2()->Push();
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QVERIFY(frmContents::instance()->isVisible());
    }

    void savedSessionIsListedAndLoadedAtTheQuestionReached_data()
    {
        QTest::addColumn<bool>("reachedGone");
        QTest::addColumn<QString>("position");
        QTest::newRow("question reached") << false << "2";
        QTest::newRow("question reached gone: the first") << true << "1";
    }
    void savedSessionIsListedAndLoadedAtTheQuestionReached()
    {
        QFETCH(bool, reachedGone);
        QFETCH(QString, position);
        open(QStringLiteral("Burns"));
        // B is right for the first question, so the session is saved at question 2 with 1 right, 0
        // wrong and a score of 100.
        answer(QStringLiteral("B"));
        push("cmdClone");
        QCOMPARE(m_messages.shown, QStringList{kCloned});
        QCOMPARE(label("txtSet"), QStringLiteral("2")); // the test goes on where it was
        // A session is one Clone row per question. The session number, the place reached and the
        // tallies are repeated on each row; only Call differs.
        QCOMPARE(query("SELECT Bookmark, Call, MarkLast, Right, Wrong, Score FROM Clone "
                       "ORDER BY rowid"),
                 (QStringList{"1|1|2|1|0|100", "1|2|2|1|0|100", "1|3|2|1|0|100"}));
        // B is wrong for question 2 and C right for question 3, so the window now stands at 2
        // right and 1 wrong. Loading must bring back 1 and 0, which proves that the tallies come
        // from the save.
        answer(QStringLiteral("BC")); // tallies move on after the save
        if (reachedGone)
            QVERIFY(m_db.SQLExecute(QStringLiteral("DELETE FROM Clone WHERE Call = '2'")));

        push("cmdRecall");
        QCOMPARE(sessions(), QStringList{"1"});
        QCOMPARE(list()->Cell(0, 3), QStringLiteral("Burns"));
        QCOMPARE(list()->Cell(0, 4), QStringLiteral("100"));
        // Load stays disabled until a row is chosen; the choice also fills in the number and the
        // chapter of the session.
        QVERIFY(!control("cmdLoad")->isEnabled());
        list()->setListIndex(0);
        QCOMPARE(field("txtID")->text(), QStringLiteral("1"));
        QCOMPARE(field("txtChapter2")->text(), QStringLiteral("Burns"));
        QVERIFY(control("cmdLoad")->isEnabled());

        // A double click asks for confirmation and then loads, and the window returns from the
        // session panel to the question.
        m_window->List2_DoubleClick();
        QCOMPARE(m_messages.asked.last(),
                 QStringLiteral("Are you sure you would like to resume Saved Session 1? "));
        QCOMPARE(label("txtSet"), position);
        QCOMPARE(m_window->txtQNUM()->text(), position);
        const QStringList tallies{field("txtCorrect")->text(), field("txtIncorrect")->text(),
                                  field("txtScore")->text()};
        QCOMPARE(tallies, (QStringList{"1", "0", "100"}));
        QVERIFY(control("CanRecall")->isHidden());
        QVERIFY(!control("Canvas1")->isHidden());
        QVERIFY(control("cmdRecall")->isEnabled());
        QCOMPARE(m_window->txtK()->text(), QStringLiteral("Burns"));

        // Answers now go to the session's rows, not to the bank.
        m_window->cmdFirst_Action();
        answer(QStringLiteral("D"));
        QCOMPARE(query("SELECT Snoop, X FROM Clone WHERE Call = '1'"), QStringList{"D|X"});
        // The bank keeps the B given before the save, with X empty because it was right, while the
        // session's row has the new wrong D.
        QCOMPARE(query("SELECT Snoop, X FROM Questions WHERE Call = '1'"), QStringList{"B|"});
    }

    // The list shows its five headings over the columns, and each cell whole: the widest
    // time and a long date of a long month.
    void sessionListShowsHeadingsAndWholeCells()
    {
        open(QStringLiteral("Burns"));
        push("cmdClone");
        // Changed before the list is opened, so that it reads these long texts and has to size its
        // columns for them.
        QVERIFY(m_db.SQLExecute(QStringLiteral("UPDATE Clone SET Time = '10:58:58 PM', "
                                               "Date = 'Wednesday, September 30, 2026'")));
        push("cmdRecall");
        // Column widths and the viewport have their real sizes only once the window has been laid
        // out on screen.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        MultiColumnListBox *sessionList = list();
        QVERIFY(sessionList->isVisible());
        QStringList headings;
        for (int column = 0; column < sessionList->ColumnCount(); ++column)
            headings << sessionList->Heading(column);
        // This also fixes the number of columns at five, which the loop below relies on.
        QCOMPARE(headings, (QStringList{"ID", "Time", "Date", "Chapter", "Score"}));
        QVERIFY(!sessionList->header()->isHidden());
        QCOMPARE(sessionList->ListCount(), 1);
        const QFontMetrics metrics(sessionList->font());
        for (int column = 0; column < 5; ++column) {
            const QString cell = sessionList->Cell(0, column);
            QVERIFY2(!cell.isEmpty(), qPrintable(headings.at(column)));
            // The cell's text and the view's padding on both sides fit in its column.
            QVERIFY2(sessionList->columnWidth(column) >= metrics.horizontalAdvance(cell) + 8,
                     qPrintable(cell));
            // The right edge of each column must lie within the viewport, so that no cell has to
            // be scrolled into view.
            QVERIFY(sessionList->header()->sectionViewportPosition(column)
                        + sessionList->columnWidth(column)
                    <= sessionList->viewport()->width());
        }
    }

    void sessionsAreNumberedAfterTheHighestAndDeleted()
    {
        open(QStringLiteral("Burns"));
        // Each save stores a new session beside the earlier ones, although the test has not moved
        // in between.
        for (const char *number : {"1", "2", "3"}) {
            push("cmdClone");
            QCOMPARE(field("txtCloneNum")->text(), QLatin1String(number));
        }
        push("cmdRecall");
        QCOMPARE(sessions(), (QStringList{"1", "2", "3"}));

        // The index counts from 0, so this chooses session 3.
        list()->setListIndex(2);
        // The queued refusal is used up by the first press. The second press finds nothing queued,
        // and the deletion goes through.
        m_messages.answers << false;
        push("cmdDelete2");
        QCOMPARE(m_messages.asked.last(),
                 QStringLiteral("Do you really want to delete Session ID 3? "));
        QCOMPARE(sessions(), (QStringList{"1", "2", "3"}));
        push("cmdDelete2");
        QCOMPARE(sessions(), (QStringList{"1", "2"}));
        QCOMPARE(query("SELECT DISTINCT Bookmark FROM Clone"), (QStringList{"1", "2"}));
        // The chosen session is gone, so its number is cleared and the button disabled; another
        // row has to be chosen before the next deletion.
        QCOMPARE(field("txtID")->text(), QString());
        QVERIFY(!control("cmdDelete2")->isEnabled());

        push("cmdCancel2");
        push("cmdClone");
        // The number is one more than the highest still stored. With session 3 deleted the highest
        // is 2, so 3 is given out again.
        QCOMPARE(field("txtCloneNum")->text(), QStringLiteral("3"));

        push("cmdRecall");
        // A row is chosen so that its number and chapter are filled in, and the test can see them
        // cleared once everything is deleted.
        list()->setListIndex(0);
        m_messages.answers << false;
        push("cmdDeleteAll");
        QCOMPARE(m_messages.asked.last(),
                 QStringLiteral("Do you really want to delete all save Sessions? "));
        // Three sessions of three questions each make nine rows, all still there after the
        // refusal.
        QCOMPARE(query("SELECT count(*) FROM Clone"), QStringList{"9"});
        push("cmdDeleteAll");
        QCOMPARE(query("SELECT count(*) FROM Clone"), QStringList{"0"});
        QCOMPARE(sessions(), QStringList{});
        QCOMPARE(field("txtID")->text(), QString());
        QCOMPARE(field("txtChapter2")->text(), QString());
    }

    // A read that fails is said once and never shown as an empty chapter, an empty list or
    // a count; a session is never filed under a number guessed without the stored ones.
    void failedReadsAreSaidNotShownAsData_data()
    {
        // action selects the branch taken in the test, fault is a piece of the SQL text that is
        // made to fail, and shown is the one message expected.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::newRow("resume: the chapter cannot be read")
            << "resume"
            << "FROM \"Questions\""
            << "The questions could not be read. The last test cannot be resumed.";
        QTest::newRow("session list: the sessions cannot be read")
            << "list"
            << "FROM Clone"
            << "The saved sessions could not be read.";
        QTest::newRow("save: the session numbers cannot be read")
            << "save"
            << "MAX(CAST(Bookmark"
            << "The session could not be saved.";
        // Without WHERE this piece fits every such count of Questions; the two rows that follow
        // name the narrower one.
        QTest::newRow("chapter choice: the bank cannot be counted")
            << "choose"
            << "SELECT count(*) FROM Questions"
            << "The number of questions could not be read.";
        // This row and the next use the same fault but differ in when it starts: here already at
        // the pick, there only after it.
        QTest::newRow("builder: the chapter picked cannot be counted")
            << "pick"
            << "SELECT count(*) FROM Questions WHERE"
            << "The number of questions could not be read.";
        QTest::newRow("builder: the chapter copied into cannot be counted")
            << "add"
            << "SELECT count(*) FROM Questions WHERE"
            << "The number of questions could not be read.";
    }
    void failedReadsAreSaidNotShownAsData()
    {
        QFETCH(QString, action);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        open(QStringLiteral("Burns"));
        push("cmdClone"); // session 1, beside which no second one may be filed as 1
        // Drops the message of the successful save, so that the comparison below sees only what
        // the failure said.
        m_messages.shown.clear();
        const QStringList sessionsBefore = query("SELECT Bookmark FROM Clone");
        // The count has to be filled in before the fault, or finding it empty afterwards would
        // prove nothing.
        QVERIFY(!field("txtSqlCall")->text().isEmpty());
        // Opens the builder and picks a chapter in its list. value(0) gives a null item if the
        // name is not found, where at(0) would stop the program.
        const auto pickBleeding = [this] {
            push("cmdTransfer");
            auto *chapters = m_window->control<ListBox>(QStringLiteral("List1"));
            chapters->setCurrentItem(
                chapters->findItems(QStringLiteral("Bleeding"), Qt::MatchExactly).value(0));
        };
        // The copy is picked before the fault, which is the add's own count.
        if (action == QLatin1String("add"))
            pickBleeding();
        {
            // The block limits the fault to the action. The checks after it read "FROM Clone"
            // themselves, which is the very text that fails in the session list row.
            const ExpectedSqlErrors errors;
            const DatabaseFaults::Scope faults;
            DatabaseFaults::failMatching(fault);
            if (action == QLatin1String("resume")) {
                m_window->cmdResume2()->Push();
            } else if (action == QLatin1String("list")) {
                push("cmdRecall");
            } else if (action == QLatin1String("save")) {
                push("cmdClone");
            } else if (action == QLatin1String("pick")) {
                pickBleeding();
            } else if (action == QLatin1String("add")) {
                push("cmdAdd");
            } else {
                auto *chapters = m_window->control<PopupMenu>(QStringLiteral("cmb1"));
                // The user's choice, once: the change handler runs on it.
                chapters->setCurrentIndex(chapters->findText(QStringLiteral("Bleeding")));
            }
            // Makes sure that the fault was hit; a statement reworded so that it no longer matches
            // would otherwise leave the failure untested.
            QVERIFY(errors.count() > 0);
        }
        QCOMPARE(m_messages.shown, QStringList{shown});
        // For the save this is the main point: no row was added, under number 1 or any other.
        QCOMPARE(query("SELECT Bookmark FROM Clone"), sessionsBefore);
        if (action == QLatin1String("resume")) {
            QVERIFY(!WindowRegistry::isOpen<frmMain>());
            QVERIFY(frmContents::instance()->isVisible());
        } else if (action == QLatin1String("list")) {
            // The panel stays closed, since an open empty one would look as if there were no
            // sessions.
            QVERIFY(control("CanRecall")->isHidden());
        } else if (action == QLatin1String("pick") || action == QLatin1String("add")) {
            // Empty and not 0, which would read as a chapter without questions.
            QCOMPARE(field("txtQuestionCount")->text(), QString());
        } else if (action == QLatin1String("choose")) {
            QCOMPARE(field("txtSqlCall")->text(), QString());
            // Only the count is lost: the choice of chapter itself still takes effect.
            QCOMPARE(m_window->txtK()->text(), QStringLiteral("Bleeding"));
        }
    }

    void emptySetIsNotSaved()
    {
        open(QStringLiteral("Burns"));
        // Emptied directly, because each chapter of the bank has at least one question.
        m_window->rs = RecordSet();
        push("cmdClone");
        QCOMPARE(m_messages.shown,
                 QStringList{QStringLiteral("There are no questions to save as a session.")});
        QCOMPARE(query("SELECT count(*) FROM Clone"), QStringList{"0"});
    }

private:
    void open(const QString &chapter)
    {
        // This installs the bank as well as opening the window, so m_db can be connected only
        // after it.
        m_window = openTestWindow(kBank, chapter);
        Fixture::connect(m_db);
        m_speech.said.clear();
    }
    // Answers each letter at the shown question and moves to the next.
    void answer(const QString &letters)
    {
        for (const QChar letter : letters) {
            auto *radio = m_window->control<RadioButton>(QStringLiteral("opt") + letter);
            // Switched off first, so that choosing the letter is a change even when the button was
            // already on.
            radio->setValue(false);
            radio->setValue(true);
            m_window->cmdNext_Action();
        }
        // Next says this when an answer is given at the end of the set, as with "BC" from question
        // 2. It is taken out so that tests can compare the remaining messages exactly.
        m_messages.shown.removeAll(QStringLiteral("This is the last question."));
    }
    // Goes through the button itself and not its handler, so the connection between the two is
    // tested as well.
    void push(const char *button) { m_window->control<PushButton>(QLatin1String(button))->Push(); }
    // Typed as a plain QWidget, which is enough to ask whether something is hidden or enabled,
    // whatever kind of control it is.
    QWidget *control(const char *name) const
    {
        return m_window->control<QWidget>(QString::fromLatin1(name));
    }
    // Returns the field and not its text, because some tests also write to it, as with the minutes
    // and hours.
    TextField *field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name));
    }
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    MultiColumnListBox *list() const
    {
        return m_window->control<MultiColumnListBox>(QStringLiteral("List2"));
    }
    // The session number of each row of the session list.
    QStringList sessions() const
    {
        QStringList numbers;
        // The ID is the first of the five columns.
        for (int row = 0; row < list()->ListCount(); ++row)
            numbers << list()->Cell(row, 0);
        return numbers;
    }
    // Each row's columns joined by "|".
    QStringList query(const char *sql)
    {
        const RecordSet rows = m_db.query(QString::fromLatin1(sql));
        QStringList texts;
        for (int row = 0; row < rows.RecordCount(); ++row) {
            QStringList values;
            // Columns come in the order of the SELECT, so the expected texts depend on it: a
            // letter B with an empty second column gives "B|". Values are fetched by name, so each
            // column needs a distinct one.
            for (const QString &column : rows.columns())
                values << rows.valueAt(row, column);
            texts << values.join(QLatin1Char('|'));
        }
        return texts;
    }
    // The order here is not the table's but that of the expected texts, such as
    // "100|Burns|12/17/26".
    QStringList history() { return query("SELECT Score, Chapter, Date FROM Remember"); }

    // No test calls it by name. The history is compared with the fixed date 12/17/26, so the date
    // must come from this clock and not from the day of the run.
    TestClock m_clock;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    // Valid from open() until the window closes; after an exit or a declined resume, tests look
    // only at the contents window and the tables.
    frmMain *m_window = nullptr;
    // A connection of the test's own, used to read results and to change rows behind the window's
    // back.
    Database m_db;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowSessionsTest)

#include "tst_frmmain_sessions.moc"
