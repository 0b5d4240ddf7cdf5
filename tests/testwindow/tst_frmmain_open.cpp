/*
 * Drives the test window from its opening to its closing on the fixture's installed data, and
 * compares what its controls show with what the tests read from the database themselves. Each test
 * goes through openOn, which fills two fields of the table of contents before it asks for the
 * window, so whatever the opening should meet has to be stored or set before that call. The
 * program's questions are answered from m_messages, whose lists also record what was asked and
 * shown. init renews the data, the connection and those lists before each test; cleanup closes the
 * windows while the connection is still there.
 */
#include "ChapterTable.h"
#include "Database.h"
#include "DatabaseFaults.h"
#include "ExpectedSqlErrors.h"
#include "Fixture.h"
#include "MenuBar2.h"
#include "PushButton.h"
#include "QuestionTable.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>

namespace {

// The mixed letter case matters: toUpper() has to give a different text for the letter case row.
// The opening test also checks that this chapter holds more than one question.
const QString kAirway = QStringLiteral("NR - Airway, Respiration, And Ventilation");

// Goes through Qt's property system, so the same helper reads labels and text fields without
// knowing their class. The name must belong to an existing control, because the result of the
// lookup is used at once; a control without a text property would give an empty string.
QString text(frmMain *w, const char *name)
{
    return w->control<QWidget>(QString::fromLatin1(name))->property("text").toString();
}

// isHidden looks at the control's own flag, where isVisible would also be false as long as a
// parent or the window itself is not on screen. The answer therefore does not depend on whether
// the window was shown.
bool shown(frmMain *w, const char *name)
{
    return !w->control<QWidget>(QString::fromLatin1(name))->isHidden();
}

} // namespace

// Opening the test window from the table of contents' fields, and leaving it by File > Exit.
class TestWindowOpenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data is installed before m_db connects to it. The three lists are cleared by hand
    // because QtTest runs all the tests on one object, so m_messages would otherwise carry
    // questions and unused answers from one test to the next.
    void init()
    {
        Fixture::installShipped();
        Fixture::connect(m_db);
        m_messages.asked.clear();
        m_messages.shown.clear();
        m_messages.answers.clear();
    }
    // QtTest calls this after a failed test too, so a window that an early return from QVERIFY
    // left open is closed here and cannot reach the next test.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_db.Disconnect();
    }

    // The second row matches the stored chapter name in everything but letter case, so the opening
    // has to find the same questions for it. "All" is not a chapter but asks for the whole bank.
    void opensOnTheChapterOfTheContents_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::newRow("chapter") << kAirway;
        QTest::newRow("chapter in other letter case") << kAirway.toUpper();
        QTest::newRow("the whole bank") << QStringLiteral("All");
    }
    // The expected values come from QuestionTable::chapter, asked with the same text as the
    // window. In the capitals row txtK keeps the text as given, while txtChapter shows the name
    // stored with the question.
    void opensOnTheChapterOfTheContents()
    {
        QFETCH(QString, chapter);
        frmMain *w = openOn(chapter);
        RecordSet expected = QuestionTable::chapter(m_db, chapter);
        const bool all = chapter == QLatin1String("All");
        // With a single question, the count and the progress bar's maximum could not tell a whole
        // set from its first row.
        QVERIFY(expected.RecordCount() > 1);
        QCOMPARE(w->txtK()->text(), chapter);
        QCOMPARE(w->txtQuestion()->toPlainText(), expected.Field(QStringLiteral("Question")));
        QCOMPARE(w->txtChapter()->text(), expected.Field(QStringLiteral("Chapter")));
        QCOMPARE(w->txtQNUM()->text(), expected.Field(QStringLiteral("QNUM")));
        // txtCount counts the opened set, while txtSqlCall counts the whole bank whichever chapter
        // is open. The two agree in the row for "All".
        QCOMPARE(text(w, "txtCount"), QString::number(expected.RecordCount()));
        QCOMPARE(text(w, "txtSqlCall"),
                 QString::number(QuestionTable::count(m_db, QStringLiteral("All"))));
        QCOMPARE(w->ProgressBar1()->maximum(), expected.RecordCount());
        QCOMPARE(text(w, "txtSet"), QStringLiteral("1"));
        for (const char *tally : {"txtCorrect", "txtIncorrect", "txtScore", "txtCount1"})
            QCOMPARE(text(w, tally), QStringLiteral("0"));
        QCOMPARE(text(w, "lblState"), QStringLiteral("Locked"));
        // Literal texts can match here only if the program reads a clock that stands still, which
        // is what m_clock is for. The time also fixes the format: no leading zero for the hour,
        // two digits for minutes and seconds.
        QCOMPARE(text(w, "lblDate"), QStringLiteral("Thursday, December 17, 2026"));
        QCOMPARE(text(w, "lblTime"), QStringLiteral("9:05:07 AM"));
        // The two renumbering items exclude each other: the whole bank offers one, a chapter the
        // other.
        QCOMPARE(w->RenumberDatabase()->isVisible(), all);
        QCOMPARE(w->RenumberQuestions()->isVisible(), !all);
        // Timer8 is the timer that an empty chapter arms to offer new questions, so a set with
        // questions has to leave it off.
        QCOMPARE(w->control<Timer>(QStringLiteral("Timer8"))->mode(), Timer::Off);
        QVERIFY(w->txtQuestion()->isReadOnly());
    }

    // The opening shows the bank's number of questions without reading the bank: with its
    // rows unreadable, every chapter opens on its first question and shows its own number and
    // the bank's, as the test counts them in the stored rows.
    void aChapterOpensWithoutReadingTheWholeBank()
    {
        // Copies of a chapter under its name in capitals, which count as the chapter's own.
        QVERIFY(m_db.SQLExecute(
            QStringLiteral("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, "
                           "Call) SELECT 'Copy: ' || Question, A, B, C, D, Answer, "
                           "upper(Chapter), QNUM, Call + 1000 FROM Questions WHERE Chapter = ?"),
            {kAirway}));
        // Read after the copies are stored, so that they are counted, and before any fault is set,
        // so that the read itself works. These rows are the yardstick for every opening below.
        const RecordSet bank = QuestionTable::chapter(m_db, QStringLiteral("All"));
        const RecordSet chapters = ChapterTable::list(m_db);
        QVERIFY(bank.RecordCount() > 0 && chapters.RecordCount() > 1);
        // The read of the whole bank, which no chapter's read contains: no WHERE.
        const QString wholeBank = QStringLiteral("SELECT rowid, * FROM \"Questions\"  ORDER BY");
        for (int chapter = 0; chapter < chapters.RecordCount(); ++chapter) {
            const QString name = chapters.valueAt(chapter, QStringLiteral("Chapter"));
            int first = -1, inChapter = 0;
            for (int row = 0; row < bank.RecordCount(); ++row) {
                // Both names are raised to capitals because the copies carry the chapter in
                // capitals. If rows 5, 6 and 9 match, first stays at 5 and inChapter ends at 3.
                if (bank.valueAt(row, QStringLiteral("Chapter")).toUpper() != name.toUpper())
                    continue;
                first = first < 0 ? row : first;
                ++inChapter;
            }
            // A chapter without a question would leave first at -1 and could not be used as an
            // index below, so each listed chapter must have at least one.
            QVERIFY(first >= 0);
            frmContents::instance(); // opened first: only the test window's opening is watched
            const DatabaseFaults::Scope faults;
            DatabaseFaults::failMatching(wholeBank);
            frmMain *w = openOn(name);
            // Checking the number of failures is stricter than checking the screen alone: a window
            // that tried the forbidden read and then coped with its failure would still be caught.
            QCOMPARE(DatabaseFaults::failureCount(), 0);
            QCOMPARE(text(w, "txtSqlCall"), QString::number(bank.RecordCount()));
            QCOMPARE(text(w, "txtCount"), QString::number(inChapter));
            QCOMPARE(w->txtQuestion()->toPlainText(),
                     bank.valueAt(first, QStringLiteral("Question")));
            QCOMPARE(m_messages.shown, QStringList());
            QCOMPARE(w->control<Timer>(QStringLiteral("Timer8"))->mode(), Timer::Off);
            // Closing within the loop gives each chapter an opening of its own. The table of
            // contents goes too, which is why each turn asks for it again before the fault is set.
            WindowRegistry::closeAll();
        }
        // The fault does fail a read of the whole bank, so the openings above made none.
        const ExpectedSqlErrors errors;
        const DatabaseFaults::Scope faults;
        DatabaseFaults::failMatching(wholeBank);
        // Guards the text of the fault itself. If the query were worded differently, say with one
        // space before ORDER BY instead of two, the fault would match nothing and the loop above
        // would pass without proving anything.
        QVERIFY(QuestionTable::chapter(m_db, QStringLiteral("All")).failed());
    }

    void theStoredWindowModeMaximisesOrRestores_data()
    {
        QTest::addColumn<QString>("detect");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("Max") << "Max" << true;
        QTest::newRow("Normal") << "Normal" << false;
        QTest::newRow("empty") << "" << false;
    }
    // The mode is put into the field before openOn, because the window takes it up while opening.
    // windowState is a set of flags, so the maximised flag is masked out and turned into a bool
    // before the comparison.
    void theStoredWindowModeMaximisesOrRestores()
    {
        QFETCH(QString, detect);
        QFETCH(bool, maximised);
        frmContents::instance()->txtDetect()->setText(detect);
        QCOMPARE(bool(openOn(kAirway)->windowState() & Qt::WindowMaximized), maximised);
    }

    // The No is queued before the window opens. The opening itself only unlocks the fields and
    // arms Timer8 for a single run; the question is asked once QTRY_COMPARE lets the event loop
    // run, and the answer then closes the window.
    void anEmptyChapterOpensReadyForANewQuestionAndOffersToAddSome()
    {
        QCOMPARE(ChapterTable::add(m_db, QStringLiteral("Empty One")), ChapterTable::Change::Done);
        m_messages.answers = {false};
        frmMain *w = openOn(QStringLiteral("Empty One"));
        QCOMPARE(text(w, "txtCount"), QStringLiteral("0"));
        QCOMPARE(w->txtChapter()->text(), QStringLiteral("Empty One"));
        QVERIFY(!w->txtQuestion()->isReadOnly());
        QVERIFY(!w->txtAnswer()->isReadOnly());
        QVERIFY(w->QuestionsLockQuestions()->isVisible());
        QVERIFY(!w->QuestionsUnlockQuestions()->isVisible());
        // The offer comes only after the opening and the launch are over.
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(w->control<Timer>(QStringLiteral("Timer8"))->mode(), Timer::Single);
        QTRY_COMPARE(m_messages.asked,
                     QStringList{QStringLiteral("There are no questions in Chapter Empty One, "
                                                "would you like to add some?")});
        // No: back to the table of contents.
        QTRY_VERIFY(!WindowRegistry::isOpen<frmMain>());
        QVERIFY(frmContents::instance()->isVisible());

        // The next test starts locked, with Unlock on offer again in the shared menu bar.
        frmMain *next = openOn(kAirway);
        QVERIFY(next->QuestionsUnlockQuestions()->isVisible());
        QVERIFY(!next->QuestionsLockQuestions()->isVisible());
    }

    // Each row gives the stored mode, whether cmdAnswer2, cmdCheat and grp1 show, and the menu
    // item that the mode hides. An empty item name matches none of the four, so with the last mode
    // all four have to be visible.
    void answerModeComesFromTheSettingsRow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("answer2");
        QTest::addColumn<bool>("cheat");
        QTest::addColumn<bool>("score");
        QTest::addColumn<QString>("hiddenItem");
        QTest::newRow("use") << "Use Answer Button" << true << false << true
                             << "mnuUserAnswerButton";
        QTest::newRow("bypass") << "Bypass Answer Button" << false << false << true
                                << "mnuBipassAnswerButton";
        QTest::newRow("turbo") << "Turbo-Answer" << false << false << true << "OptionsTurboAnswer";
        QTest::newRow("don't tell")
            << "Don't Tell Me How I'm Doing" << false << true << false << "OptionsDontTell";
        QTest::newRow("correct only") << "Show Only Correct Answer" << false << true << true << "";
    }
    void answerModeComesFromTheSettingsRow()
    {
        QFETCH(QString, mode);
        QFETCH(bool, answer2);
        QFETCH(bool, cheat);
        QFETCH(bool, score);
        QFETCH(QString, hiddenItem);
        // The mode has to be in the settings row before the opening reads it. Every menu action is
        // then hidden, so that the items expected to be visible must have been shown by this
        // opening and not by an earlier one.
        QVERIFY(SettingsTable::setAnswerMode(m_db, mode));
        for (QAction *item : MenuBar2::instance()->findChildren<QAction *>())
            item->setVisible(false);
        frmMain *w = openOn(kAirway);
        QCOMPARE(text(w, "txtOption"), mode);
        QCOMPARE(shown(w, "cmdAnswer2"), answer2);
        QCOMPARE(shown(w, "cmdCheat"), cheat);
        QCOMPARE(shown(w, "grp1"), score);
        for (const QString &item :
             {QStringLiteral("mnuUserAnswerButton"), QStringLiteral("mnuBipassAnswerButton"),
              QStringLiteral("OptionsTurboAnswer"), QStringLiteral("OptionsDontTell")}) {
            // Only the mode's own item is hidden, whatever an earlier test left.
            QCOMPARE(w->menuItem(item)->isVisible(), item != hiddenItem);
        }
    }

    // Leaves the Mark table with too few rows, all of them marked, so that one opening has to do
    // both jobs: blank the old marks and add rows until there are at least as many as questions in
    // the bank.
    void openingClearsTheMarksAndTopsThemUp()
    {
        const int questions = QuestionTable::count(m_db, QStringLiteral("All"));
        QVERIFY(m_db.SQLExecute(QStringLiteral("DELETE FROM Mark WHERE ID > 3")));
        QVERIFY(m_db.SQLExecute(QStringLiteral("UPDATE Mark SET XX = 'X'")));
        frmMain *w = openOn(QStringLiteral("All"));
        // A failed read becomes -1, which is below any number of questions, so it fails the
        // comparison instead of passing unnoticed.
        QCOMPARE(m_db.readNumber(QStringLiteral("SELECT count(*) FROM Mark")).value_or(-1)
                     >= questions,
                 true);
        // In SQL a comparison with NULL is not true, so marks cleared to NULL and marks cleared to
        // an empty text both count as cleared. A failed read gives an empty string, which differs
        // from "0".
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT count(*) FROM Mark WHERE XX <> ''"))
                     .value_or(QString()),
                 QStringLiteral("0"));
        QCOMPARE(w->wq.RecordCount() >= questions, true);
        QCOMPARE(text(w, "txtKey"), QStringLiteral("1"));
    }

    // The second column names the question's field that is expected in Total: its number within
    // the chapter, or its Call when the whole bank is open.
    void fileExitStoresTheLastSessionAndReturnsToTheContents_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("total");
        QTest::newRow("chapter") << kAirway << "QNUM";
        QTest::newRow("the whole bank") << "All"
                                        << "Call";
    }
    void fileExitStoresTheLastSessionAndReturnsToTheContents()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, total);
        // A best score of 10 lies below the 78 that the window is about to show, so it would
        // change if this way out handed the score over.
        QVERIFY(ChapterTable::saveHighScore(m_db, kAirway, 10));
        frmMain *w = openOn(chapter);
        // Read before leaving, because afterwards the window is no longer open to be asked for its
        // current question.
        const QString reached = w->rs.Field(total);
        // The spaces around the 7 are deliberate: the stored value is expected without them.
        setText(w, "txtCorrect", QStringLiteral(" 7 "));
        setText(w, "txtIncorrect", QStringLiteral("2"));
        setText(w, "txtScore", QStringLiteral("78"));
        setText(w, "txtCount1", QStringLiteral("9"));
        setText(w, "txtTimer2", QStringLiteral("03:15"));
        setText(w, "txtMinutes", QStringLiteral("3"));
        QVERIFY(m_db.SQLExecute(QStringLiteral("UPDATE Mark SET XX = 'X' WHERE ID < 5")));

        // False does not mean that the exit failed. The checks below find the session stored, the
        // marks cleared and the window closed.
        QVERIFY(!w->FileExit_Action());

        const RecordSet s = SettingsTable::row(m_db);
        const auto stored = [&s](const char *column) { return s.Field(QLatin1String(column)); };
        QCOMPARE(stored("Correct"), QStringLiteral("7"));
        QCOMPARE(stored("Incorrect"), QStringLiteral("2"));
        QCOMPARE(stored("Score"), QStringLiteral("78"));
        QCOMPARE(stored("Count"), QStringLiteral("9"));
        QCOMPARE(stored("balloon"), QStringLiteral("03:15"));
        QCOMPARE(stored("Date1"), QStringLiteral("Thursday, December 17, 2026"));
        QCOMPARE(stored("Time1"), QStringLiteral("9:05:07 AM"));
        QCOMPARE(stored("Total"), reached);
        QCOMPARE(stored("Chapter"), chapter);
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT count(*) FROM Mark WHERE XX <> ''"))
                     .value_or(QString()),
                 QStringLiteral("0"));
        // The menu hands over no best score and no study time; that is the Exit button's.
        QCOMPARE(ChapterTable::find(m_db, kAirway).Field(QStringLiteral("Line")),
                 QStringLiteral("10"));
        QCOMPARE(ChapterTable::studyTime(m_db, kAirway).minutes, 0);

        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        frmContents *contents = frmContents::instance();
        QVERIFY(contents->isVisible());
        QCOMPARE(contents->txtK()->text(), chapter);
        QCOMPARE(contents->txtChapter()->text(), chapter);
    }

    // close() returns false because the close event is not accepted, yet the window is gone from
    // the registry and its score is stored. The window leaves by its own route, not by Qt's
    // closing.
    void closingByTheWindowManagerLeavesAsFileExitDoes()
    {
        frmMain *w = openOn(kAirway);
        setText(w, "txtScore", QStringLiteral("55"));
        QVERIFY(!w->close());
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(SettingsTable::row(m_db).Field(QStringLiteral("Score")), QStringLiteral("55"));
        QVERIFY(frmContents::instance()->isVisible());
    }

    void fileExitOffersToSaveAPendingEdit_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("no: the edit is dropped") << false << false << true;
        QTest::newRow("yes: saved, then left") << true << true << true;
        QTest::newRow("yes, but the save is refused: stays") << true << false << false;
    }
    // A disabled cmdExit stands for a pending edit. After Yes the window leaves only if the save
    // has enabled the button again, which the connected lambda does for a save that works. After
    // No it leaves with the button still disabled.
    void fileExitOffersToSaveAPendingEdit()
    {
        QFETCH(bool, save);
        QFETCH(bool, saveWorks);
        QFETCH(bool, leaves);
        frmMain *w = openOn(kAirway);
        auto *cmdExit = w->control<PushButton>(QStringLiteral("cmdExit"));
        cmdExit->setEnabled(false); // as an edit of the shown question leaves it
        if (save && !saveWorks)
            w->txtAnswer()->clear(); // the real save refuses a question without a letter
        int saves = 0;
        connect(w->cmdSave2(), &PushButton::Action, w, [&] {
            ++saves;
            if (saveWorks)
                cmdExit->setEnabled(true);
        });
        m_messages.answers = {save};
        w->FileExit_Action();
        QCOMPARE(
            m_messages.asked,
            QStringList{QStringLiteral("Would you like to save the changes to this question?")});
        QCOMPARE(saves, save ? 1 : 0);
        QCOMPARE(!WindowRegistry::isOpen<frmMain>(), leaves);
    }

    // No window exists while the rows are made, so (-1, -1) is a marker that the test replaces
    // with a real spot once it has opened one.
    void aContextualClickOnTheSurfaceMovesOnWhileLocked_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("pushes");
        const QPoint surface(-1, -1); // a spot of the surface that no control covers
        QTest::newRow("secondary button, locked") << Qt::RightButton << "Locked" << surface << 1;
        QTest::newRow("plain click") << Qt::LeftButton << "Locked" << surface << 0;
        QTest::newRow("unlocked") << Qt::RightButton << "Unlocked" << surface << 0;
        QTest::newRow("on a control") << Qt::RightButton << "Locked" << QPoint(1000, 35) << 0;
    }
    void aContextualClickOnTheSurfaceMovesOnWhileLocked()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, state);
        QFETCH(QPoint, at);
        QFETCH(int, pushes);
        frmMain *w = openOn(kAirway);
        w->Show();
        if (at == QPoint(-1, -1))
            at = bareSpot(w->content());
        // A null point is (0, 0), which is what bareSpot returns when it finds nothing. Its search
        // starts at (4, 4), so a spot it did find cannot be mistaken for that.
        QVERIFY(!at.isNull());
        setText(w, "lblState", state);
        int nexts = 0;
        connect(w->control<PushButton>(QStringLiteral("cmdNext")), &PushButton::Action, w,
                [&] { ++nexts; });
        // The test's click goes straight to the widget it is given. childAt is null on the bare
        // surface, so the surface gets the click itself; over a control, the control gets it, with
        // the point converted to its own coordinates.
        QWidget *target = w->content()->childAt(at);
        QTest::mouseClick(target ? target : w->content(), button, {},
                          target ? target->mapFrom(w->content(), at) : at);
        QCOMPARE(nexts, pushes);
    }

private:
    // Tries every eighth pixel, row by row. A surface 20 wide and 12 high would be tried at (4, 4)
    // and (12, 4). childAt passes over hidden children, so the window has to be shown before the
    // search.
    static QPoint bareSpot(QWidget *surface)
    {
        for (int y = 4; y < surface->height(); y += 8) {
            for (int x = 4; x < surface->width(); x += 8) {
                if (!surface->childAt(x, y))
                    return {x, y};
            }
        }
        return {};
    }
    // Both fields must be filled before instance() is called, since the window takes its chapter
    // from them as it opens. The caller does not own the result; cleanup closes it.
    frmMain *openOn(const QString &chapter)
    {
        frmContents *contents = frmContents::instance();
        contents->txtK()->setText(chapter);
        contents->txtChapter()->setText(chapter);
        return frmMain::instance();
    }
    // Writes the text without the control's class being known. On a control that declares no text
    // property Qt would merely attach a dynamic one, and nothing would change on screen.
    static void setText(frmMain *w, const char *name, const QString &value)
    {
        w->control<QWidget>(QString::fromLatin1(name))->setProperty("text", value);
    }

    // The tests' own connection, used to prepare rows before an opening and to read back what the
    // window stored.
    Database m_db;
    TestClock m_clock;
    ScriptedMessages m_messages;
    RecordingQuit m_quit;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowOpenTest)
#include "tst_frmmain_open.moc"
