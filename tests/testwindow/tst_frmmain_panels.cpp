/*
 * Checks how one open test window follows moves, answers and switches of mode, on a bank small
 * enough that each expected number can be read off kBank. The tests call the window's handlers or
 * push its buttons, then read its controls and, where something is stored, the rows through m_db.
 * The parts depend on one another: the position selects a Mark row, and the mark in that row
 * decides whether another answer counts. init opens a fresh window on "Burns" for each test, so
 * moves are counted from its first question.
 */
#include "ComboBox.h"
#include "Database.h"
#include "Fixture.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "ProgressBar.h"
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

#include <QLabel>

namespace {

// Two chapters. "Burns" holds three questions whose numbers are their positions and whose
// memories differ, so that each drill finds other rows; "Bleeding" holds one answered
// question. No Mark rows: the opening adds them, with the IDs 1, 2, 3 ...
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '5', '1', '83', '6', '2', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'X', '', '', '', ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', 'X', '', '', 'B', 'R', '', '', '', ''),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'C', 'Burns', '3', '3',
   '1', 'X', 'X', '', 'A', 'X', '', '', '', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '4',
   '1', '', '', '', 'D', 'X', '', '', '', '');
)";

} // namespace

// What the test window's panels hold and how they follow the shown question: the position
// and its Mark row, when an answer counts, which panel shows, and the hidden buttons that
// other windows push.
class TestWindowPanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window is opened on the new bank before m_db connects. The check of the number makes
    // sure that the start is the first question; if it fails, QtTest does not run the test
    // function.
    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("1"));
        Fixture::connect(m_db);
    }
    // Undoes init in reverse order: first the window, then the connection.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    // Each letter is one move: N next, P previous, F first, L last. "LP" goes from 1 to 3 and back
    // to 2.
    void positionAndMarkRowFollowTheMoves_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("position");
        QTest::newRow("next") << "N"
                              << "2";
        QTest::newRow("next twice") << "NN"
                                    << "3";
        QTest::newRow("back at the first stays") << "P"
                                                 << "1";
        QTest::newRow("last") << "L"
                              << "3";
        QTest::newRow("last, back") << "LP"
                                    << "2";
        QTest::newRow("next, first") << "NF"
                                     << "1";
    }
    // One expected text serves four controls, which works because in "Burns" the question numbers
    // equal the positions and the Mark IDs count from 1.
    void positionAndMarkRowFollowTheMoves()
    {
        QFETCH(QString, moves);
        QFETCH(QString, position);
        for (const QChar move : moves) {
            // A letter without a case here would be passed over in silence, so a new row of moves
            // has to keep to these four.
            switch (move.toLatin1()) {
            case 'N':
                m_window->cmdNext_Action();
                break;
            case 'P':
                m_window->cmdPrevious_Action();
                break;
            case 'F':
                m_window->cmdFirst_Action();
                break;
            case 'L':
                m_window->cmdLast_Action();
                break;
            }
        }
        QCOMPARE(label("txtSet"), position);
        QCOMPARE(m_window->txtQNUM()->text(), position);
        QCOMPARE(m_window->ProgressBar1()->Value(), position.toInt());
        // The n-th Mark row belongs to position n.
        QCOMPARE(field("txtKey"), position);
        // Going back at the first position says nothing, unlike going on at the last, which has a
        // message and a test of its own.
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Going on from the last position keeps it at 3, shows the message and ends the hiding of the
    // score: grp1 comes back and cmdCheat goes.
    void nextAtTheLastPositionSaysSoAndShowsAHiddenScore()
    {
        // The bank opens in another mode, so the mode's text and the two controls are set by hand
        // to the state that a hidden score has.
        label("txtOption", QStringLiteral("Don't Tell Me How I'm Doing"));
        control("grp1")->hide();
        control("cmdCheat")->show();
        m_window->cmdLast_Action();
        m_window->cmdNext_Action();
        QCOMPARE(label("txtSet"), QStringLiteral("3"));
        QCOMPARE(m_messages.shown, QStringList{QStringLiteral("This is the last question.")});
        QVERIFY(!control("grp1")->isHidden());
        QVERIFY(control("cmdCheat")->isHidden());
    }

    // The score is the percentage of counted answers that were right: one of one gives 100, none
    // of one gives 0. Letters are chosen in the order written, before the answer button is
    // pressed.
    void anAnswerCountsOncePerPositionInAPass_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("answerPresses");
        QTest::addColumn<QStringList>("tallies"); // correct, incorrect, count, score

        const QString bypass = QStringLiteral("Bypass Answer Button");
        const QString button = QStringLiteral("Use Answer Button");
        QTest::newRow("right") << bypass << "B" << 0 << QStringList{"1", "0", "1", "100"};
        QTest::newRow("wrong") << bypass << "A" << 0 << QStringList{"0", "1", "1", "0"};
        QTest::newRow("wrong, then right again on the position")
            << bypass << "AB" << 0 << QStringList{"0", "1", "1", "0"};
        QTest::newRow("answer button: chosen, not pressed")
            << button << "B" << 0 << QStringList{"0", "0", "0", "0"};
        QTest::newRow("answer button: pressed twice")
            << button << "B" << 2 << QStringList{"1", "0", "1", "100"};
        QTest::newRow("answer button: two choices, then pressed")
            << button << "AB" << 1 << QStringList{"1", "0", "1", "100"};
    }
    // In bypass mode the choice itself counts, so "AB" counts the wrong A and ignores the right B:
    // 0, 1, 1, 0. With the answer button a choice waits for the press, so "AB" and one press count
    // B: 1, 0, 1, 100.
    void anAnswerCountsOncePerPositionInAPass()
    {
        QFETCH(QString, mode);
        QFETCH(QString, letters);
        QFETCH(int, answerPresses);
        QFETCH(QStringList, tallies);
        label("txtOption", mode);
        for (const QChar letter : letters)
            choose(letter);
        // A second press on the same position must change nothing, which the row with two presses
        // checks.
        for (int i = 0; i < answerPresses; ++i)
            m_window->control<PushButton>(QStringLiteral("cmdAnswer2"))->Push();
        const QStringList shown{field("txtCorrect"), field("txtIncorrect"), field("txtCount1"),
                                field("txtScore")};
        QCOMPARE(shown, tallies);
        // The last choice is on record whether it counted or not.
        QCOMPARE(field("txtSnoop"), QString(letters.back()));
        // Number 1 is the right row because this test makes no move, and the chapter is named
        // because "Bleeding" has a number 1 as well. letters must not be empty, since back() needs
        // a last character.
        QCOMPARE(stored("SELECT Snoop FROM Questions WHERE QNUM = '1' AND Chapter = 'Burns'"),
                 QString(letters.back()));
    }

    // Compares the fields with the expected memory and then the stored row with the fields, so a
    // value that reached only one of the two is noticed. Question 1 starts with just Remember set,
    // so the other marks must come from the answers given here.
    void answeringWritesTheMemoryThroughItsFields()
    {
        choose(QLatin1Char('C'));
        const QStringList wrong{field("txtX"), field("txtElephant"), field("txtE"),
                                field("txtSnoop"), m_window->txtRemember()->text()};
        QCOMPARE(wrong, (QStringList{"X", "X", "X", "C", "X"}));
        QCOMPARE(row(1), wrong);

        choose(QLatin1Char('B'));
        // A right answer forgets the mistake but not that it was ever made.
        const QStringList right{field("txtX"), field("txtElephant"), field("txtE"),
                                field("txtSnoop"), m_window->txtRemember()->text()};
        QCOMPARE(right, (QStringList{"", "X", "X", "B", "X"}));
        QCOMPARE(row(1), right);
        QCOMPARE(field("txtSA"), QStringLiteral("Correct"));
        QVERIFY(!control("txtSA")->isHidden());
    }

    // Questions 1 and 2 are answered rightly, which makes two counted answers. Back on question 1
    // the wrong A is chosen, but the mark found there keeps it from counting: still 2 correct, 0
    // incorrect.
    void theMarkStaysWithItsPositionAcrossMoves()
    {
        choose(QLatin1Char('B'));
        QCOMPARE(label("lblX"), QStringLiteral("X"));
        // The bank has four questions and so four Mark rows, which gives three commas. COALESCE is
        // needed because group_concat leaves out NULL values, and a row without a mark would
        // vanish from the list.
        QCOMPARE(stored("SELECT group_concat(COALESCE(XX, ''), ',') FROM Mark"),
                 QStringLiteral("X,,,"));
        m_window->cmdNext_Action();
        QCOMPARE(label("lblX"), QString());
        choose(QLatin1Char('A'));
        QCOMPARE(field("txtCount1"), QStringLiteral("2"));
        m_window->cmdPrevious_Action();
        QCOMPARE(label("lblX"), QStringLiteral("X"));
        choose(QLatin1Char('A'));
        QCOMPARE(field("txtCount1"), QStringLiteral("2"));
        QCOMPARE(field("txtCorrect"), QStringLiteral("2"));
        QCOMPARE(field("txtIncorrect"), QStringLiteral("0"));
    }

    // The menu's entry "List Of Chapters" is a heading: choosing it leaves position 2 and the one
    // correct answer as they were. Choosing a real chapter loads its questions and sets the
    // tallies back.
    void choosingAChapterStartsANewPass()
    {
        choose(QLatin1Char('B'));
        m_window->cmdNext_Action();
        auto *chapters = m_window->control<PopupMenu>(QStringLiteral("cmb1"));
        chapters->setCurrentIndex(chapters->findText(QStringLiteral("List Of Chapters")));
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QCOMPARE(field("txtCorrect"), QStringLiteral("1"));

        chapters->setCurrentIndex(chapters->findText(QStringLiteral("Bleeding")));
        QCOMPARE(m_window->txtK()->text(), QStringLiteral("Bleeding"));
        QCOMPARE(m_window->txtChapter()->text(), QStringLiteral("Bleeding"));
        const QStringList tallies{field("txtCorrect"), field("txtIncorrect"), field("txtCount1"),
                                  field("txtScore")};
        QCOMPARE(tallies, (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        QCOMPARE(label("lblX"), QString());
        QCOMPARE(field("txtCount"), QStringLiteral("1"));
        QCOMPARE(m_window->ProgressBar1()->Maximum(), 1);
        // All four marks are gone, not just as many as the new chapter has questions. Otherwise an
        // old mark at position 1 would keep the first answer in "Bleeding" from counting.
        QCOMPARE(stored("SELECT group_concat(COALESCE(XX, ''), ',') FROM Mark"),
                 QStringLiteral(",,,"));
    }

    void notesOpenWithTheMemoryPanel_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("copyShown");
        QTest::newRow("locked") << "Locked" << false;
        QTest::newRow("unlocked") << "Unlocked" << true;
        QTest::newRow("new") << "New" << false;
    }
    // The same handler opens and closes. The state is written into its label before the first call
    // and decides about cmdCopy alone; the second call hides the button together with both panels.
    void notesOpenWithTheMemoryPanel()
    {
        QFETCH(QString, state);
        QFETCH(bool, copyShown);
        label("lblState", state);
        m_window->cmdNotes_Action();
        QVERIFY(!control("grpNotes")->isHidden());
        QVERIFY(!control("grp2")->isHidden());
        QCOMPARE(!control("cmdCopy")->isHidden(), copyShown);
        m_window->cmdNotes_Action();
        for (const char *name : {"grpNotes", "grp2", "cmdCopy"})
            QVERIFY2(control(name)->isHidden(), name);
    }

    // Follows one path through the panels: chapters, recall, chapters again, then Cancel. At each
    // step the panel before must be gone, and Canvas1 returns only with Cancel.
    void sidePanelsTakeTheQuestionPanelsPlaceOneAtATime()
    {
        QCOMPARE(m_window->RandomMultiple_Action(), false);
        QVERIFY(!control("canChapters")->isHidden());
        QVERIFY(control("Canvas1")->isHidden());
        // The chapters come in the order in which the bank stores them; sorted by name, "Bleeding"
        // would be first.
        QCOMPARE(rows("List11"), (QStringList{"Burns", "Bleeding"}));
        QCOMPARE(field("txtCount2"), QStringLiteral("0"));

        m_window->cmdRecall_Action();
        QVERIFY(control("canChapters")->isHidden());
        QVERIFY(!control("CanRecall")->isHidden());
        for (const char *name : {"Canvas1", "GroupBox14"})
            QVERIFY2(control(name)->isHidden(), name);
        // Recall also disables the button that opened it. The next step checks that changing to
        // the chapters panel enables that button again.
        for (const char *name : {"cmdRecall", "cmdClone"})
            QVERIFY2(!control(name)->isEnabled(), name);

        m_window->RandomMultiple_Action();
        QVERIFY(control("CanRecall")->isHidden());
        QVERIFY(!control("GroupBox14")->isHidden());
        QVERIFY(control("cmdRecall")->isEnabled());

        m_window->control<PushButton>(QStringLiteral("cmdCancel1"))->Push();
        QVERIFY(control("canChapters")->isHidden());
        QVERIFY(!control("Canvas1")->isHidden());
    }

    // The list still has two rows after the second call, so toggling the panel did not append the
    // chapters again. The third call opens the panel once more to let Cancel close it.
    void builderPanelTogglesAndListsTheChapters()
    {
        m_window->cmdTransfer_Action();
        QVERIFY(!control("grpQuizwright")->isHidden());
        QCOMPARE(rows("List1"), (QStringList{"Burns", "Bleeding"}));
        m_window->cmdTransfer_Action();
        QVERIFY(control("grpQuizwright")->isHidden());
        QCOMPARE(rows("List1"), (QStringList{"Burns", "Bleeding"}));
        m_window->cmdTransfer_Action();
        m_window->control<PushButton>(QStringLiteral("cmdCancel"))->Push();
        QVERIFY(control("grpQuizwright")->isHidden());
    }

    void cheatShowsTheScoreOnlyWhenTheUserInsists_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("caption");
        QTest::newRow("yes") << true << "I am disappointed"
                             << "Hide score?";
        QTest::newRow("no") << false << "You are truly bold?"
                            << "Cheat";
    }
    // The score is hidden first because the bank's mode shows it. The answer is queued before the
    // push, since the question is asked while Push runs.
    void cheatShowsTheScoreOnlyWhenTheUserInsists()
    {
        QFETCH(bool, yes);
        QFETCH(QString, said);
        QFETCH(QString, caption);
        auto *cheat = m_window->control<PushButton>(QStringLiteral("cmdCheat"));
        control("grp1")->hide();
        m_messages.answers << yes;
        cheat->Push();
        QCOMPARE(m_messages.shown, QStringList{said});
        QCOMPARE(cheat->text(), caption);
        QCOMPARE(!control("grp1")->isHidden(), yes);
        // After Yes the button has become a switch: the next push hides the score and restores the
        // caption, and the number of questions asked stays at one.
        if (yes) {
            // Hiding again asks nothing.
            cheat->Push();
            QCOMPARE(cheat->text(), QStringLiteral("Cheat"));
            QVERIFY(control("grp1")->isHidden());
            QCOMPARE(m_messages.asked.size(), 1);
        }
    }

    // Showing the placeholder in the list must not be taken for a choice of typeface, so the
    // settings row has to keep the "System" that kBank gave it.
    void typefacePanelOpensOnItsPlaceholderWithoutStoringIt()
    {
        m_window->lblFont_MouseDown(0, 0);
        QVERIFY(!control("canFont")->isHidden());
        QCOMPARE(m_window->control<ComboBox>(QStringLiteral("cmb2"))->currentText(),
                 QStringLiteral("Select A New Type Face"));
        QCOMPARE(stored("SELECT fontmain FROM Settings1"), QStringLiteral("System"));
    }

    // The expected values follow from kBank. In "Burns", question 2 is the one whose Remember is
    // not X and the first with X set, and question 3 is the one with Elephant set. The 5 is the
    // settings row's Correct.
    void hiddenButtonsThatOtherWindowsPush_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Each loads its own set or reads its own values, which the field then shows.
        // clang-format off
        QTest::newRow("cmdUnanswered") << "cmdUnanswered" << "txtQNUM" << "2";
        QTest::newRow("cmdElephant") << "cmdElephant" << "txtQNUM" << "3";
        QTest::newRow("cmdResume2") << "cmdResume2" << "txtCorrect" << "5";
        QTest::newRow("cmdResume3") << "cmdResume3" << "txtQNUM" << "2";
        QTest::newRow("cmdFindFast") << "cmdFindFast" << "txtQNUM" << "3";
        QTest::newRow("cmdReport") << "cmdReport" << "txtChapterLook" << "Burns";
        QTest::newRow("cmdReport2") << "cmdReport2" << "txtN" << "2";
        QTest::newRow("cmdSave2") << "cmdSave2" << "txtTeach" << "Cool it";
        // clang-format on
    }
    // Both texts are set for every row, although just two rows depend on them: cmdFindFast has to
    // find question 3 by its wording, and cmdSave2 has to trim the spaces around "Cool it".
    void hiddenButtonsThatOtherWindowsPush()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        frmContents::instance()->txtQuestion()->setText(QStringLiteral("Cover a burn with?"));
        m_window->txtTeach()->setText(QStringLiteral("  Cool it "));
        auto *pushed = m_window->control<PushButton>(button);
        QVERIFY(pushed);
        // Being hidden is part of what is tested: a user cannot click these buttons, yet Push has
        // to work on them as other windows use it.
        QVERIFY(pushed->isHidden());
        pushed->Push();
        QCOMPARE(m_window->control<QWidget>(field)->property("text").toString(), value);
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(WindowRegistry::isOpen<frmMain>());
    }

    // The settings row holds Total 2 and the tallies 5, 1, 83 and 6, where 83 is five of six in
    // whole percent. The position, the question and the Mark key must all arrive at 2 together.
    void resumeWalksToTheQuestionReached()
    {
        // No answer is queued, and the checks below find the test resumed, so an unscripted
        // question does not stop it here.
        m_window->cmdResume2()->Push();
        QCOMPARE(m_messages.asked,
                 QStringList{"Are you sure you would like to resume the last saved test? "});
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("2"));
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QCOMPARE(field("txtKey"), QStringLiteral("2"));
        const QStringList tallies{field("txtCorrect"), field("txtIncorrect"), field("txtScore"),
                                  field("txtCount1")};
        QCOMPARE(tallies, (QStringList{"5", "1", "83", "6"}));
    }

    // The window is open on "Burns", which has stored mistakes, but the drill takes its chapter
    // from the table of contents. The one question of "Bleeding" has an empty X, so nothing is
    // found and the window closes.
    void aDrillWithoutQuestionsSaysSoAndReturnsToTheContents()
    {
        frmContents::instance()->txtK()->setText(QStringLiteral("Bleeding"));
        m_window->cmdResume3()->Push();
        QCOMPARE(m_messages.shown,
                 QStringList{"You have no incorrectly answered questions currently stored."});
        QVERIFY(frmContents::instance()->isVisible());
        QVERIFY(!m_window->isVisible());
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
    }

private:
    // Finds a control as a plain QWidget, which is enough to ask whether it is hidden or enabled.
    // The callers use the result unchecked, so the name has to exist.
    QWidget *control(const char *name) const
    {
        return m_window->control<QWidget>(QString::fromLatin1(name));
    }
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    // Writes straight into the label, as no button or menu item is involved. This is enough to
    // change the mode or the state because the handlers look at txtOption and lblState when they
    // run.
    void label(const char *name, const QString &text)
    {
        m_window->control<QLabel>(QString::fromLatin1(name))->setText(text);
    }
    // The prefix of a name does not tell which helper fits: txtSet and txtOption are labels and
    // are read with label(), while txtKey and the tallies are text fields.
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    // Returns the list's texts from top to bottom, so a comparison covers the order and the number
    // of rows as well as the words.
    QStringList rows(const char *name) const
    {
        QStringList texts;
        auto *list = m_window->control<ListBox>(QString::fromLatin1(name));
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Chooses a letter as a click does: its radio button becomes set.
    void choose(QChar letter)
    {
        // Cleared first so that setting it is a change even when the letter is already chosen.
        // Without that, choosing the same letter twice would be one choice. The letter completes
        // the name: B gives optB.
        auto *radio = m_window->control<RadioButton>(QStringLiteral("opt") + letter);
        radio->setValue(false);
        radio->setValue(true);
    }
    // A read without a result becomes an empty string. The tests that use this expect some text,
    // so such a read fails them.
    QString stored(const char *sql)
    {
        return m_db.readValue(QString::fromLatin1(sql)).value_or(QString());
    }
    // Gives the five memory columns in the order in which the answering test lists its fields,
    // because the two lists are compared as wholes. The number is bound as text, the form in which
    // kBank stores it.
    QStringList row(int qnum)
    {
        RecordSet r = m_db.query(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember FROM "
                                                "Questions WHERE Chapter = 'Burns' AND QNUM = ?"),
                                 {QString::number(qnum)});
        return {r.Field(QStringLiteral("X")), r.Field(QStringLiteral("Elephant")),
                r.Field(QStringLiteral("E")), r.Field(QStringLiteral("Snoop")),
                r.Field(QStringLiteral("Remember"))};
    }

    ScriptedMessages m_messages;
    RecordingPrint m_print;
    // Set anew by init and not owned here. cleanup closes the window, so the pointer is of use
    // only during one test.
    frmMain *m_window = nullptr;
    Database m_db;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowPanelsTest)

#include "tst_frmmain_panels.moc"
