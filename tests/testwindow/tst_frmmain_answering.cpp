/*
 * Drives the test window as a user would, by control name and menu command, and checks what that
 * leaves in the database, the tallies, the light, the speech record and the message list. Qt Test
 * calls init and cleanup around each test function and each data row, so a row starts on question
 * 1 of a freshly opened "Burns" chapter. A slot ending in _data fills the table for the slot of
 * the same name without that ending. The window works through its own connection, while the
 * helpers row, memory and stored read the results back through m_db. Expected values rest on the
 * rows of kBank, where a Burns question's Call equals its position in the chapter.
 */
#include "Canvas.h"
#include "CheckBox.h"
#include "Database.h"
#include "DatabaseFaults.h"
#include "ElasticCanvas.h"
#include "Fixture.h"
#include "Pictures.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>

namespace {

// "Burns" holds four questions: a plain one, one whose answer is stored in lower case with
// memories already set (some in lower case), one whose fourth option covers the others, and
// one without an answer. "Bleeding" holds one question that is in every memory.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state)
VALUES ('System', '0', '#000000', 'Bypass Answer Button');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '90', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '75', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, XX, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'R', '', '', 'Ten minutes at least.', '', ''),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'c', 'Burns', '2', '2',
   '1', 'X', 'x', '', 'A', 'X', '', '', '', '', ''),
  ('Which are burns?', 'Scalds', 'Sunburn', 'Frostbite', 'All the above.', 'D', 'Burns', '3',
   '3', '1', 'x', 'X', 'X', 'B', 'x', '', '', '', '', ''),
  ('Untitled', 'One', 'Two', 'Three', 'Four', '', 'Burns', '4', '4', '1', '', '', '', '', 'R',
   '', '', '', '', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '5',
   '1', 'X', 'X', 'X', 'D', 'X', 'X', '', '', '', '');
)";

// The window knows its answer modes by these exact texts: they are the contents of the txtOption
// label and of Settings1.state. kBank spells this first one out again, so the two must change
// together.
const QString kBypass = QStringLiteral("Bypass Answer Button");
const QString kButton = QStringLiteral("Use Answer Button");
const QString kTurbo = QStringLiteral("Turbo-Answer");
const QString kDontTell = QStringLiteral("Don't Tell Me How I'm Doing");
const QString kShowCorrect = QStringLiteral("Show Only Correct Answer");

// The one message expected after a reset that succeeds; memoryResets compares the whole list of
// messages with it.
const QString kTakeEffect
    = QStringLiteral("Please exit out of chapter for changes to take effect.");

// The reading of question 2 that a move onto it starts while speech is on.
const QStringList kReadingOfQuestion2{
    "Cover a burn with?", "A!", "Cotton wool.", "B!", "Tape.", "C!",
    "Cling film.",        "D!", "A towel."};

} // namespace

// Answering in the test window: what a choice writes and counts in each answer mode, the
// light, what is spoken, the mode commands, and the resets of the question memory.
class TestWindowAnsweringTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, so no tally, flag or mode carries over from one row to the
    // next.
    void init()
    {
        // The window is opened on the bank first, and only then does the test connect to it for
        // its own reads and writes.
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        Fixture::connect(m_db);
        // lightShown tells colours apart by comparing with these pictures. If one failed to load,
        // a light without a picture would compare equal to it and be reported as that colour.
        QVERIFY(Pictures::green_glass() && Pictures::red_glass() && Pictures::blue_glass());
        // Drops whatever opening the window may have recorded, so the tests can compare the
        // complete list of what was said.
        m_speech.said.clear();
    }
    void cleanup()
    {
        // The window goes before the test's own connection. m_messages is handed over here,
        // whereas init resets nothing but the speech record.
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    // Each row makes one choice. A wrong one sets X, Elephant and E to "X"; a right one empties X
    // and E but leaves Elephant as it was. Either way Snoop takes the letter and Remember becomes
    // "X".
    void aChoiceIsJudgedRecordedCountedLitAndSpoken_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("flags"); // X, Elephant, E, Snoop, Remember
        QTest::addColumn<QStringList>("tallies"); // correct, incorrect, count, score
        QTest::addColumn<QString>("light");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<int>("positionAfter");
        QTest::addColumn<QString>("shownAfter"); // "A" correct letter, "S" result

        // What a wrong choice on question 1 says: its stored answer is B, whose text is "Running
        // water". The blank after "B!" is part of the expected text.
        const QStringList wrongAt1{"[stop]", "Incorrect!", "The Correct Answer was B! ",
                                   "Running water"};
        // One right choice out of one gives the tallies 1, 0, 1 and a score of 100.
        QTest::newRow("bypass, right") << kBypass << 1 << "B" << QStringList{"", "", "", "B", "X"}
                                       << QStringList{"1", "0", "1", "100"} << "green"
                                       << QStringList{"[stop]", "Correct!"} << 1 << "AS";
        QTest::newRow("bypass, wrong")
            << kBypass << 1 << "A" << QStringList{"X", "X", "X", "A", "X"}
            << QStringList{"0", "1", "1", "0"} << "red" << wrongAt1 << 1 << "AS";
        // Question 2 stores "c" and starts with X "X", Elephant "x" and Snoop "A". Choosing C is
        // right in spite of the case: X is emptied, Snoop becomes "C", and the lower-case "x" in
        // Elephant stays untouched.
        QTest::newRow("answer stored in lower case")
            << kBypass << 2 << "C" << QStringList{"", "x", "", "C", "X"}
            << QStringList{"1", "0", "1", "100"} << "green" << QStringList{"[stop]", "Correct!"}
            << 2 << "AS";
        // With no letter to name, the speech ends after "Incorrect!", where wrongAt1 goes on with
        // the correct answer. The choice still counts as wrong.
        QTest::newRow("no stored answer: never right")
            << kBypass << 4 << "A" << QStringList{"X", "X", "X", "A", "X"}
            << QStringList{"0", "1", "1", "0"} << "red" << QStringList{"[stop]", "Incorrect!"} << 4
            << "AS";
        // There is no second "[stop]" between the verdict and the reading of question 2. One there
        // would cut the verdict off.
        QTest::newRow("turbo: the result is heard before the next question")
            << kTurbo << 1 << "C" << QStringList{"X", "X", "X", "C", "X"}
            << QStringList{"0", "1", "1", "0"} << "red" << wrongAt1 + kReadingOfQuestion2 << 2
            << "S";
        // The red light is not the verdict on B, which was right and is counted as 1 of 1. By the
        // time it is read, question 2 is on show.
        QTest::newRow("don't tell: moves on, shows nothing")
            << kDontTell << 1 << "B" << QStringList{"", "", "", "B", "X"}
            << QStringList{"1", "0", "1", "100"} << "red"
            << QStringList{"[stop]", "Correct!"} + kReadingOfQuestion2 << 2 << "";
        // The light and the speech still give the verdict; it is the two answer labels that stay
        // hidden.
        QTest::newRow("show only correct: stays, shows nothing")
            << kShowCorrect << 1 << "B" << QStringList{"", "", "", "B", "X"}
            << QStringList{"1", "0", "1", "100"} << "green" << QStringList{"[stop]", "Correct!"}
            << 1 << "";
        // The flags are written at once, as for a wrong choice, but the tallies stay at 0, the
        // light is blue and nothing is said until the Answer button is pressed.
        QTest::newRow("answer button: recorded, waits for Answer")
            << kButton << 1 << "A" << QStringList{"X", "X", "X", "A", "X"}
            << QStringList{"0", "0", "0", "0"} << "blue" << QStringList{} << 1 << "";
    }
    // Compares complete lists, so an extra spoken phrase or a changed flag fails a row just as a
    // missing one does.
    void aChoiceIsJudgedRecordedCountedLitAndSpoken()
    {
        QFETCH(QString, mode);
        QFETCH(int, position);
        QFETCH(QString, letter);
        QFETCH(QStringList, flags);
        QFETCH(QStringList, tallies);
        QFETCH(QString, light);
        QFETCH(QStringList, spoken);
        QFETCH(int, positionAfter);
        QFETCH(QString, shownAfter);
        // Position 1 is on show after init, so position 4 takes three steps. They are made before
        // the mode and speech are set, which keeps them out of the result.
        for (int i = 1; i < position; ++i)
            m_window->cmdNext_Action();
        // Writes the label and nothing else. Settings1 and the visibility of the controls stay as
        // they were, which is enough here because the choice is judged by the label's text.
        label("txtOption", mode);
        speech(true);
        // Switching speech on may itself be recorded, so the list is emptied again just before the
        // choice.
        m_speech.said.clear();

        choose(letter);

        // Works because Call and position are the same number for the Burns questions.
        QCOMPARE(row(position), flags);
        QCOMPARE(tallies4(), tallies);
        QCOMPARE(lightShown(), light);
        QCOMPARE(m_speech.said, spoken);
        QCOMPARE(label("txtSet"), QString::number(positionAfter));
        // isHidden looks at the widget's own state. isVisible would also depend on whether its
        // parents are on screen.
        QCOMPARE(!control("txtAnswer")->isHidden(), shownAfter.contains(u'A'));
        QCOMPARE(!control("txtSA")->isHidden(), shownAfter.contains(u'S'));
        QVERIFY(m_messages.shown.isEmpty());
        // Where the choice was counted, the question must also be marked in the Mark table. The
        // answer button row has a count of 0 and is left out.
        if (tallies.at(2) == QLatin1String("1")) {
            QCOMPARE(stored("SELECT XX FROM Mark WHERE ID = ?", position), QStringLiteral("X"));
        }
    }

    // A letter stored by hand with a blank before it is still the answer: judged, lit, spoken
    // and shown by its letter.
    void anAnswerStoredWithABlankIsItsLetter()
    {
        // The window is already open on the old answer "B" when the bank is changed through m_db.
        QVERIFY(
            m_db.SQLExecute(QStringLiteral("UPDATE Questions SET Answer = ' B' WHERE Call = 1")));
        // Runs between the change and the choice, so that the window orders its questions again
        // from the changed bank.
        QVERIFY(m_window->runMenuHandler(QStringLiteral("QuestionsOrderQuestions")));
        speech(true);
        m_speech.said.clear();
        choose(QStringLiteral("A"));
        QCOMPARE(lightShown(), QStringLiteral("red"));
        QCOMPARE(
            m_speech.said,
            (QStringList{"[stop]", "Incorrect!", "The Correct Answer was B! ", "Running water"}));
        // Choosing B after A is judged anew: the result text and the light both change from wrong
        // to right.
        choose(QStringLiteral("B"));
        QCOMPARE(field("txtSA"), QStringLiteral("Correct"));
        QCOMPARE(lightShown(), QStringLiteral("green"));
        // Leaves just the correct option visible. The blank in " B" must not keep the letter from
        // being found.
        m_window->CallAnswerShow();
        QCOMPARE(visibleOptions(), QStringLiteral("B"));
    }

    // In this mode a choice is provisional: it can be replaced freely, and the press of cmdAnswer2
    // counts the letter chosen at that moment.
    void theAnswerButtonCountsTheChoiceThatStands()
    {
        label("txtOption", kButton);
        speech(true);
        auto *answer = m_window->control<PushButton>(QStringLiteral("cmdAnswer2"));
        // Pressed before any choice, it has nothing to complete.
        answer->Push();
        QCOMPARE(tallies4(), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(label("lblX"), QString());
        QVERIFY(m_speech.said.isEmpty());

        // A is wrong and B is right. The tallies 1, 0, 1, 100 after the press show that the
        // replaced A was not counted.
        choose(QStringLiteral("A"));
        choose(QStringLiteral("B"));
        QCOMPARE(lightShown(), QStringLiteral("blue"));
        answer->Push();
        QCOMPARE(tallies4(), (QStringList{"1", "0", "1", "100"}));
        QCOMPARE(lightShown(), QStringLiteral("green"));
        // The whole record since speech was switched on: neither the early press nor the choices
        // of A and B said anything.
        QCOMPARE(m_speech.said, (QStringList{"[stop]", "Correct!"}));
        // A second press marks and speaks again but counts nothing.
        choose(QStringLiteral("C"));
        answer->Push();
        QCOMPARE(tallies4(), (QStringList{"1", "0", "1", "100"}));
        // The flags follow the last choice even though the tallies no longer move: C is wrong, so
        // X, Elephant and E are set again.
        QCOMPARE(row(1), (QStringList{"X", "X", "X", "C", "X"}));
        QCOMPARE(lightShown(), QStringLiteral("red"));
    }

    // Each row sets the tallies as they stand before one more right answer, so the score is that
    // of correctBefore + 1.
    void scoreIsAWholePercentage_data()
    {
        QTest::addColumn<QString>("correctBefore");
        QTest::addColumn<QString>("incorrectBefore");
        QTest::addColumn<QString>("score");
        QTest::newRow("97 of 97") << "96"
                                  << "0"
                                  << "100";
        // One right and one wrong become two right of three: 200 / 3 is 66.67, and the fraction is
        // cut off rather than rounded to 67.
        QTest::newRow("2 of 3") << "1"
                                << "1"
                                << "66";
        // "none" is read as 0, so the right choice makes it 1 of 1.
        QTest::newRow("tally without a number counts from 0") << "none"
                                                              << "0"
                                                              << "100";
    }
    void scoreIsAWholePercentage()
    {
        QFETCH(QString, correctBefore);
        QFETCH(QString, incorrectBefore);
        QFETCH(QString, score);
        // txtCount1 is left at 0 on purpose of nothing but these two fields being needed: the
        // score comes from correct and incorrect. With 2 and 1 the count reads 1, yet the score is
        // 66.
        field("txtCorrect", correctBefore);
        field("txtIncorrect", incorrectBefore);
        choose(QStringLiteral("B"));
        QCOMPARE(field("txtScore"), score);
    }

    // Unlike cmdAnswer2, which counts a question once, cmdAnswer adds to the tallies at each
    // press.
    void theHiddenCheckCountsEveryPress()
    {
        auto *check = m_window->control<PushButton>(QStringLiteral("cmdAnswer"));
        QVERIFY(check->isHidden());
        // No option chosen: only Remember, the count and a score of 0 of 0.
        check->Push();
        // Nothing is chosen, so neither correct nor incorrect grows. The score of 0 of 0 has to
        // come out as 0 instead of failing on a division by zero.
        QCOMPARE(tallies4(), (QStringList{"0", "0", "1", "0"}));
        QCOMPARE(row(1), (QStringList{"", "", "", "", "X"}));
        option("A")->setValue(true);
        // Taken after the choice, because in bypass mode choosing A already counts as one wrong
        // answer. Measured from here, the two presses must add exactly 2.
        const QStringList afterChoice = tallies4();
        check->Push();
        check->Push();
        QCOMPARE(field("txtIncorrect").toInt(), afterChoice.at(1).toInt() + 2);
        QCOMPARE(row(1), (QStringList{"X", "X", "X", "A", "X"}));
    }

    // With no question on show, a choice and the Answer button must neither count nor write, and
    // the radio button must not stay set.
    void nothingShownNothingAnswered()
    {
        // Empties the window's record set in memory; the bank keeps its five questions.
        // UpdateDisplay then has to present the empty set.
        m_window->rs = RecordSet();
        m_window->UpdateDisplay();
        const QStringList before = memory();
        choose(QStringLiteral("A"));
        m_window->control<PushButton>(QStringLiteral("cmdAnswer2"))->Push();
        QCOMPARE(tallies4(), (QStringList{"0", "0", "0", "0"}));
        QVERIFY(!option("A")->Value());
        // Compares all five questions, so a write that landed on some other row would be noticed
        // as well.
        QCOMPARE(memory(), before);
    }

    // Makes one wrong and one right choice, then reads both back with nothing of the old session
    // left open.
    void theMemoryOutlivesTheWindowAndItsConnection()
    {
        choose(QStringLiteral("A"));
        m_window->cmdNext_Action();
        choose(QStringLiteral("C"));
        // From here on the test reads through m_db alone and leaves m_window untouched.
        WindowRegistry::closeAll();
        m_db.Disconnect();
        // A new connection sees just what was really committed to the database, not something
        // still pending on an old one.
        Fixture::connect(m_db);
        QCOMPARE(row(1), (QStringList{"X", "X", "X", "A", "X"}));
        QCOMPARE(row(2), (QStringList{"", "x", "", "C", "X"}));
    }

    // The trigger makes SQLite abort each UPDATE of Questions, so the window's attempt to store
    // the choice fails.
    void aFailedWriteSaysSo()
    {
        QVERIFY(m_db.SQLExecute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Questions "
                                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // Must be announced before the choice. Qt Test also fails the test if the warning does not
        // come, so this checks that the error is logged.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^SQL error:.*refused")));
        choose(QStringLiteral("A"));
        QCOMPARE(m_messages.shown, QStringList{"Your answer could not be stored."});
        // Exactly the values kBank gave question 1, including the "R" in Remember.
        QCOMPARE(row(1), (QStringList{"", "", "", "", "R"}));
    }

    // Tallies far beyond 64 bits count on without overflowing: the score stays a percentage.
    void hugeTalliesKeepTheScoreAPercentage_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("incorrect");
        QTest::addColumn<QString>("score");
        // Twenty digits, just under 10^20, while an unsigned 64-bit number ends near 1.8 * 10^19.
        const QString huge = QStringLiteral("99999999999999999999");
        QTest::newRow("right ones") << huge << "0"
                                    << "100";
        // The right choice adds 1 to one of two equal tallies. The share is a hair above one half,
        // and 50 once the fraction is cut off.
        QTest::newRow("both") << huge << huge << "50";
        // One right answer among some 10^20 wrong ones is far below one percent, so the score is
        // 0.
        QTest::newRow("wrong ones") << "0" << huge << "0";
    }
    void hugeTalliesKeepTheScoreAPercentage()
    {
        QFETCH(QString, correct);
        QFETCH(QString, incorrect);
        QFETCH(QString, score);
        field("txtCorrect", correct);
        field("txtIncorrect", incorrect);
        // Gives the count a huge value too, in the rows where correct is huge, since the choice
        // adds to it as well.
        field("txtCount1", correct);
        choose(QStringLiteral("B"));
        QCOMPARE(field("txtScore"), score);
    }

    // The labels, the pictures and the radio buttons are three ways to the same choice. The test
    // follows which of them move together and when.
    void labelsAndPicturesChooseThroughTheRadioButtons()
    {
        // In this mode the choices below leave the tallies alone and stay on the question, so the
        // letters can be changed one after another.
        label("txtOption", kButton);
        m_window->lblA_MouseDown(0, 0);
        QVERIFY(option("A")->Value());
        QCOMPARE(picturesOn(), QStringLiteral("A"));
        // The result text is filled in at the choice, although in this mode its label stays hidden
        // until the Answer button is pressed.
        QCOMPARE(field("txtSA"), QStringLiteral("Incorrect"));
        // The letter already chosen judges nothing again.
        field("txtSA", QString());
        m_window->lblA_MouseDown(0, 0);
        QCOMPARE(field("txtSA"), QString());

        m_window->lblC_MouseDown(0, 0);
        QVERIFY(option("C")->Value() && !option("A")->Value());
        QCOMPARE(picturesOn(), QStringLiteral("C"));

        // A click on a radio button leaves the pictures; a picture's press chooses its letter
        // once the press is over.
        option("D")->setValue(true);
        QCOMPARE(picturesOn(), QStringLiteral("C"));
        m_window->radB_MouseDown(0, 0);
        QCOMPARE(picturesOn(), QStringLiteral("B"));
        // The picture has already changed to B while the chosen letter is still D, so the choice
        // must not happen inside the mouse handler.
        QVERIFY(option("D")->Value());
        // Runs the event loop until the delayed choice arrives. A plain QVERIFY would look too
        // early.
        QTRY_VERIFY(option("B")->Value());
        QCOMPARE(field("txtSnoop"), QStringLiteral("B"));
    }

    void drillsLaunchedFromOtherWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before"); // a statement run first, or none
        QTest::addColumn<QString>("message"); // none when the drill finds questions
        QTest::addColumn<QStringList>("calls"); // questions on show afterwards
        QTest::addColumn<QString>("chapter"); // the drill's, in the table of contents
        // Questions 1 and 4 are the Burns questions with "R" in Remember; 2 and 3 hold "X" and "x"
        // there.
        QTest::newRow("unanswered") << "cmdUnanswered"
                                    << ""
                                    << "" << QStringList{"1", "4"} << "Burns";
        // With "X" in Remember throughout, nothing is left to drill: the window closes and the
        // table of contents takes its place.
        QTest::newRow("unanswered, none: back to the contents")
            << "cmdUnanswered"
            << "UPDATE Questions SET Remember = 'X'"
            << "You have no unanswered questions currently stored." << QStringList{} << "Burns";
        // Question 2 holds "x" in Elephant and question 3 holds "X"; both must be found.
        QTest::newRow("elephant, flags in either case") << "cmdElephant"
                                                        << ""
                                                        << "" << QStringList{"2", "3"} << "Burns";
        const QString noElephant = QStringLiteral(
            "You have no Elephant Memory questions currently stored.\n\nQuestion Database "
            "Resetting.");
        QTest::newRow("elephant, none: the whole chapter instead")
            << "cmdElephant"
            << "UPDATE Questions SET Elephant = ''" << noElephant << QStringList{"1", "2", "3", "4"}
            << "Burns";
        // The window was opened on Burns, but the chapter named in the contents is Bleeding. The
        // fallback has to load that one, whose single question has Call 5.
        QTest::newRow("elephant, none: the chapter the drill looked in")
            << "cmdElephant"
            << "UPDATE Questions SET Elephant = ''" << noElephant << QStringList{"5"} << "Bleeding";
        QTest::newRow("incorrect") << "cmdResume3"
                                   << ""
                                   << "" << QStringList{"2", "3"} << "Burns";
    }
    void drillsLaunchedFromOtherWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, message);
        QFETCH(QStringList, calls);
        QFETCH(QString, chapter);
        if (!before.isEmpty())
            QVERIFY(m_db.SQLExecute(before));
        // The drill takes its chapter from the contents window, not from the chapter m_window was
        // opened on.
        frmContents::instance()->txtK()->setText(chapter);
        m_window->control<PushButton>(button)->Push();
        QCOMPARE(m_messages.shown, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(WindowRegistry::isOpen<frmMain>(), !calls.isEmpty());
        // Without questions the test window is closed, so the test returns before it would touch
        // m_window again.
        if (calls.isEmpty()) {
            QVERIFY(frmContents::instance()->isVisible());
            return;
        }
        QStringList seen;
        // Reads a question's Call before moving on, so the list is in the order the window shows
        // them. The step after the last question is made but not read.
        for (int i = 0; i < calls.size(); ++i) {
            seen << field("txtCall");
            m_window->cmdNext_Action();
        }
        QCOMPARE(seen, calls);
    }

    // The menu hides the item of the mode in force. "Show Only Correct Answer" is the exception:
    // its item stays visible, so hiddenItem is empty there.
    void modeCommandsStoreAndPresentTheirMode_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hiddenItem");
        QTest::addColumn<QString>("shown"); // of cmdAnswer2, grp1, cmdCheat
        QTest::newRow("use answer button")
            << "mnuUserAnswerButton" << kButton << "mnuUserAnswerButton"
            << "cmdAnswer2 grp1";
        QTest::newRow("bypass") << "mnuBipassAnswerButton" << kBypass << "mnuBipassAnswerButton"
                                << "grp1";
        QTest::newRow("turbo") << "OptionsTurboAnswer" << kTurbo << "OptionsTurboAnswer"
                               << "grp1";
        QTest::newRow("don't tell") << "OptionsDontTell" << kDontTell << "OptionsDontTell"
                                    << "cmdCheat";
        QTest::newRow("show only correct, chosen again")
            << "OptionShowCorrect" << kShowCorrect << ""
            << "grp1";
    }
    void modeCommandsStoreAndPresentTheirMode()
    {
        QFETCH(QString, command);
        QFETCH(QString, mode);
        QFETCH(QString, hiddenItem);
        QFETCH(QString, shown);
        // From "Show Only Correct Answer", which shows only option B here.
        QVERIFY(m_window->runMenuHandler(QStringLiteral("OptionShowCorrect")));
        QCOMPARE(visibleOptions(), QStringLiteral("B"));
        QVERIFY(m_window->runMenuHandler(command));
        // The mode has to reach the settings table as well as the label.
        QCOMPARE(stored("SELECT state FROM Settings1"), mode);
        QCOMPARE(label("txtOption"), mode);
        // Goes through all five items, so one still hidden from an earlier mode is caught too.
        for (const char *name : {"mnuUserAnswerButton", "mnuBipassAnswerButton",
                                 "OptionsTurboAnswer", "OptionsDontTell", "OptionShowCorrect"})
            QCOMPARE(item(QLatin1String(name))->isVisible(), hiddenItem != QLatin1String(name));
        for (const char *name : {"cmdAnswer2", "grp1", "cmdCheat"})
            QCOMPARE(!control(name)->isHidden(), shown.split(u' ').contains(QLatin1String(name)));
        // Choosing "Show Only Correct Answer" a second time must leave B alone on show.
        QCOMPARE(visibleOptions(),
                 mode == kShowCorrect ? QStringLiteral("B") : QStringLiteral("ABCD"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Position picks the stored answer; lastOption replaces the text of option D to try other
    // wordings.
    void showOnlyCorrectAnswerShowsWhatIsRight_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("lastOption"); // empty: as stored
        QTest::addColumn<QString>("visible");
        QTest::newRow("B") << 1 << ""
                           << "B";
        QTest::newRow("lower-case c") << 2 << ""
                                      << "C";
        // The answer is D and its text "All the above." covers the others, so hiding A, B and C
        // would hide part of the answer.
        QTest::newRow("D covering the others") << 3 << ""
                                               << "ABCD";
        QTest::newRow("D, the other wording") << 3 << "All of the above"
                                              << "ABCD";
        // The wording is matched exactly: "All the above." and "All of the above" cover the
        // others, but "All of the above." is an ordinary option, so D stands alone.
        QTest::newRow("D, other wording with a stop") << 3 << "All of the above."
                                                      << "D";
        // Without an answer the visibility is left as it was. The walk comes from question 3,
        // which shows all four.
        QTest::newRow("no answer: as the question before") << 4 << ""
                                                           << "ABCD";
    }
    void showOnlyCorrectAnswerShowsWhatIsRight()
    {
        QFETCH(int, position);
        QFETCH(QString, lastOption);
        QFETCH(QString, visible);
        // The mode is set before the moves, so each question on the way is presented in it. The
        // last row depends on that.
        QVERIFY(m_window->runMenuHandler(QStringLiteral("OptionShowCorrect")));
        for (int i = 1; i < position; ++i)
            m_window->cmdNext_Action();
        if (!lastOption.isEmpty()) {
            // The move has already judged the stored text, so the check is run again by hand after
            // the new text is put in.
            m_window->txtD()->setPlainText(lastOption);
            m_window->CallAnswerShow();
        }
        QCOMPARE(visibleOptions(), visible);
    }

    void readingAloud_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("every option, after stopping")
            << kBypass << 2 << QStringList{"[stop]"} + kReadingOfQuestion2;
        // In this mode the reading has no "[stop]" in front and no letters: just the stem and the
        // text of the right option.
        QTest::newRow("show only correct: the right one, queued")
            << kShowCorrect << 1 << QStringList{"Cool a burn with?", "Running water."};
        // Reading adds a full stop to each option. The stored text "All the above." already ends
        // in one, hence the two.
        QTest::newRow("show only correct: all four when D covers them")
            << kShowCorrect << 3
            << QStringList{"Which are burns?", "Scalds.", "Sunburn.", "Frostbite.",
                           "All the above.."};
        QTest::newRow("show only correct, no answer: the stem")
            << kShowCorrect << 4 << QStringList{"Untitled"};
    }
    void readingAloud()
    {
        QFETCH(QString, mode);
        QFETCH(int, position);
        QFETCH(QStringList, spoken);
        label("txtOption", mode);
        for (int i = 1; i < position; ++i)
            m_window->cmdNext_Action();
        // Speech is off at this point, so the moves said nothing. The Read button below speaks all
        // the same.
        QVERIFY(m_speech.said.isEmpty());
        m_window->control<PushButton>(QStringLiteral("cmdRead"))->Push();
        QCOMPARE(m_speech.said, spoken);
    }

    void speechButtons()
    {
        m_window->lblSpeak_MouseDown(0, 0);
        QVERIFY(speaking());
        m_window->lblSpeak_MouseDown(0, 0);
        QVERIFY(!speaking());
        m_window->control<PushButton>(QStringLiteral("cmdStop"))->Push();
        m_window->cmdTeach2()->Push();
        // The four presses together leave two stops and then the Teach text of question 1, which
        // is read although speech is off by then.
        QCOMPARE(m_speech.said, (QStringList{"[stop]", "[stop]", "Ten minutes at least."}));
    }

    // Each row names a reset by its button or menu command and says which columns it changes, in
    // which rows, and what is on show afterwards.
    void memoryResets_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("question"); // empty: asks nothing
        QTest::addColumn<QString>("changes"); // column=value ..., on the rows of `scope`
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("highScoresCleared");
        QTest::addColumn<int>("setAfter"); // questions on show afterwards

        const QString questionMemory = QStringLiteral(
            "Are you sure you want to delete the Question Memory For The Entire Database? ");
        const QString elephant = QStringLiteral(
            "Are you sure you want to delete the Elephant Memory For The Entire Database? ");
        QTest::newRow("Snoop Clear") << "cmdClearSnoop"
                                     << "Are you sure you want to reset the Snoop Memory? "
                                     << "Snoop="
                                     << "All" << false << 4;
        // This button also empties the Line column of Chapters. The menu command in the next row
        // asks the same question but leaves the high scores alone.
        QTest::newRow("Question Memory Clear, with the high scores")
            << "cmdClearMemory" << questionMemory << "X= Remember=R"
            << "All" << true << 4;
        QTest::newRow("Question Memory, whole bank")
            << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase" << questionMemory
            << "X= Remember=R"
            << "All" << false << 4;
        QTest::newRow("Elephant Clear") << "cmdClearElephant" << elephant << "Elephant="
                                        << "All" << false << 4;
        QTest::newRow("Elephant, whole bank") << "ClearAllElephantMemory" << elephant << "Elephant="
                                              << "All" << false << 4;
        QTest::newRow("Question Memory, this chapter")
            << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"
            << "Are you sure you want to delete the Question Memory For This Chapter? "
            << "X= Remember=R"
            << "Burns" << false << 4;
        QTest::newRow("Elephant, this chapter")
            << "ClearElephantChapter"
            << "Are you sure you want to delete the Elephant Memory For This Chapter? "
            << "Elephant="
            << "Burns" << false << 4;
        // Asks nothing first, and afterwards the window holds all five questions of the bank
        // rather than the four of Burns.
        QTest::newRow("question markers") << "ClearMarkers"
                                          << ""
                                          << "Remember=R"
                                          << "All" << false << 5;
    }
    void memoryResets()
    {
        QFETCH(QString, command);
        QFETCH(QString, question);
        QFETCH(QString, changes);
        QFETCH(QString, scope);
        QFETCH(bool, highScoresCleared);
        QFETCH(int, setAfter);
        const QStringList before = memory();
        const QString lines = stored("SELECT group_concat(Line, ',') FROM Chapters");
        // Moves to question 2, so that a reset that starts over at question 1 can be told from one
        // that stays.
        m_window->cmdNext_Action();

        // Answered No, nothing changes and nothing is said.
        if (!question.isEmpty()) {
            m_messages.answers << false;
            runCommand(command);
            QCOMPARE(m_messages.asked.size(), 1);
            // The confirmation goes on after a blank line; that remainder is not compared.
            QVERIFY(m_messages.asked.first().startsWith(question + QLatin1String("\n\n")));
            QVERIFY(m_messages.shown.isEmpty());
            QCOMPARE(memory(), before);
        }

        // The markers reset asks nothing and leaves this answer unused.
        m_messages.answers << true;
        runCommand(command);
        QCOMPARE(m_messages.shown, QStringList{kTakeEffect});
        // The expected state is the old one with just the named cells replaced, so a change to
        // another column or row fails the comparison.
        QStringList expected = before;
        const char *columns[] = {"X", "Elephant", "E", "Snoop", "Remember", "XX"};
        for (int r = 0; r < expected.size(); ++r) {
            // memory() lists rows in the order of kBank, which puts the Bleeding question fifth,
            // at index 4. A reset of this chapter must pass it by.
            if (scope != QLatin1String("All") && r == 4) // the Bleeding question
                continue;
            // split keeps empty cells, so an index here still matches the column at the same
            // index.
            QStringList cells = expected[r].split(u'|');
            // With "X= Remember=R", question 2 goes from "X|x||A|X|" to "|x||A|R|".
            for (const QString &change : changes.split(u' ')) {
                const QString column = change.section(u'=', 0, 0);
                for (int c = 0; c < 6; ++c) {
                    // Compares the whole column name, so a change to X does not touch XX.
                    if (column == QLatin1String(columns[c]))
                        cells[c] = change.section(u'=', 1);
                }
            }
            expected[r] = cells.join(u'|');
        }
        QCOMPARE(memory(), expected);
        // Two emptied high scores join to a lone comma. group_concat skips NULL, so this also
        // shows that they are empty strings.
        QCOMPARE(stored("SELECT group_concat(Line, ',') FROM Chapters"),
                 highScoresCleared ? QStringLiteral(",") : lines);
        QCOMPARE(field("txtCount"), QString::number(setAfter));
        // A chapter or markers reset shows its set again from the first question; the
        // whole-bank resets leave the question on show.
        const bool reloaded = command.contains(QLatin1String("Chapter"))
            || command == QLatin1String("ClearMarkers");
        QCOMPARE(label("txtSet"), reloaded ? QStringLiteral("1") : QStringLiteral("2"));
        QCOMPARE(m_window->txtQNUM()->text(), reloaded ? QStringLiteral("1") : QStringLiteral("2"));
    }

    // With "All" loaded there is no single chapter to clear, so both commands refuse with a
    // message, before any question is asked.
    void chapterResetsRefuseTheWholeBank()
    {
        m_window->txtK()->setText(QStringLiteral("All"));
        const QStringList before = memory();
        m_window->ClearElephantChapter_Action();
        m_window->QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(m_messages.shown.size(), 2);
        QVERIFY(m_messages.shown.first().startsWith(QLatin1String("All chapters are loaded.")));
        QCOMPARE(memory(), before);
    }

    // Whichever statement of a reset fails, the refused trigger or an injected fault of
    // the database layer, the reset changes nothing and says so.
    void aResetThatFailsChangesNothingAndSaysSo_data()
    {
        // A text that begins with CREATE TRIGGER is run against the bank; another text is a
        // pattern for the statements that are to fail.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault"); // a trigger of the file, or statements that fail
        const QString chapterRead = QStringLiteral("WITH RECURSIVE names");
        const QString write = QStringLiteral("UPDATE Questions");
        // This command changes Questions and Chapters. When the write to Chapters is refused, the
        // change to Questions must be undone with it.
        QTest::newRow("Question Memory Clear: the high scores refused")
            << "cmdClearMemory"
            << "CREATE TRIGGER refuse BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, "
               "'refused'); END";
        QTest::newRow("Question Memory Clear: the high scores")
            << "cmdClearMemory" << QStringLiteral("UPDATE Chapters");
        QTest::newRow("Question Memory, this chapter: the chapter cannot be read")
            << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter" << chapterRead;
        QTest::newRow("Elephant, this chapter: the chapter cannot be read")
            << "ClearElephantChapter" << chapterRead;
        QTest::newRow("Question Memory, whole bank")
            << "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase" << write;
        QTest::newRow("Elephant, whole bank") << "ClearAllElephantMemory" << write;
        QTest::newRow("Snoop Clear") << "cmdClearSnoop" << write;
        QTest::newRow("question markers") << "ClearMarkers" << write;
        // Fails before a single row is touched, and has to end in the same message as a failure
        // halfway.
        QTest::newRow("the transaction cannot begin")
            << "ClearElephantChapter" << QStringLiteral("BEGIN IMMEDIATE");
    }
    void aResetThatFailsChangesNothingAndSaysSo()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        // Lives until the function ends, also when a failed check returns early.
        const DatabaseFaults::Scope faults;
        if (fault.startsWith(QLatin1String("CREATE TRIGGER")))
            QVERIFY(m_db.SQLExecute(fault));
        else
            DatabaseFaults::failMatching(fault);
        // Taken with the fault already in place; these reads match none of the patterns above.
        const QStringList before = memory();
        const QString lines = stored("SELECT group_concat(Line, ',') FROM Chapters");
        // Yes is the answer that lets the reset go on to the failing statement.
        m_messages.answers << true;
        // Either source of failure will do: "refused" is the trigger's text, "injected" that of
        // the database layer.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^SQL error:.*(refused|injected)")));
        runCommand(command);
        // Ends the injected faults before the checks below use the database again.
        DatabaseFaults::reset();
        QCOMPARE(m_messages.shown,
                 QStringList{"The memory could not be cleared. Nothing was changed."});
        QCOMPARE(memory(), before);
        QCOMPARE(stored("SELECT group_concat(Line, ',') FROM Chapters"), lines);
    }

private:
    QWidget *control(const char *name) const
    {
        return m_window->control<QWidget>(QString::fromLatin1(name));
    }
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    // The two-argument forms of label and field write, the one-argument forms read.
    void label(const char *name, const QString &text)
    {
        m_window->control<QLabel>(QString::fromLatin1(name))->setText(text);
    }
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    void field(const char *name, const QString &text)
    {
        m_window->control<TextField>(QString::fromLatin1(name))->setText(text);
    }
    QAction *item(const QString &name) const { return m_window->menuItem(name); }
    RadioButton *option(const QString &letter) const
    {
        return m_window->control<RadioButton>(QStringLiteral("opt") + letter);
    }
    // Chooses a letter as a click on its radio button does.
    void choose(const QString &letter) { option(letter)->setValue(true); }
    void speech(bool on)
    {
        m_window->control<CheckBox>(QStringLiteral("chkSpeak"))->setChecked(on);
    }
    bool speaking() const
    {
        return m_window->control<CheckBox>(QStringLiteral("chkSpeak"))->isChecked();
    }
    // Names that begin with "cmd" are buttons and are pressed; others are run through the menu.
    // The tables can therefore mix both kinds.
    void runCommand(const QString &command)
    {
        if (command.startsWith(QLatin1String("cmd")))
            m_window->control<PushButton>(command)->Push();
        else
            QVERIFY(m_window->runMenuHandler(command));
    }
    // The order is that of the tallies column: correct, incorrect, count, score.
    QStringList tallies4() const
    {
        return {field("txtCorrect"), field("txtIncorrect"), field("txtCount1"), field("txtScore")};
    }
    // Returns "none" when the picture is not one of the three, so a wrong picture shows up in the
    // failure message.
    QString lightShown() const
    {
        const auto picture
            = m_window->control<ElasticCanvas>(QStringLiteral("Light1"))->SourceImage();
        if (picture == Pictures::green_glass())
            return QStringLiteral("green");
        if (picture == Pictures::red_glass())
            return QStringLiteral("red");
        return picture == Pictures::blue_glass() ? QStringLiteral("blue") : QStringLiteral("none");
    }
    // Joins the letters of all pictures that are on. Two on at once would read "AC", so comparing
    // with one letter also checks that the others are off.
    QString picturesOn() const
    {
        QString on;
        for (const char *letter : {"A", "B", "C", "D"}) {
            if (m_window->control<Canvas>(QStringLiteral("rad") + QLatin1String(letter))->Backdrop()
                == Pictures::radOn())
                on += QLatin1String(letter);
        }
        return on;
    }
    // Judged by the text fields txtA to txtD, not by the radio buttons.
    QString visibleOptions() const
    {
        QString visible;
        for (const char *letter : {"A", "B", "C", "D"}) {
            if (!m_window->control<QWidget>(QStringLiteral("txt") + QLatin1String(letter))
                     ->isHidden())
                visible += QLatin1String(letter);
        }
        return visible;
    }
    // An id of 0 means that the statement has no placeholder. When no value comes back the result
    // is an empty string, the same as for an empty cell.
    QString stored(const char *sql, int id = 0)
    {
        return m_db.readValue(QString::fromLatin1(sql), id ? SqlParams{id} : SqlParams{})
            .value_or(QString());
    }
    // The memory of the question at `call` in the bank, as its columns hold it.
    QStringList row(int call)
    {
        // Call is stored as text, so it is bound as text. The columns come back in the order of
        // the flags lists: X, Elephant, E, Snoop, Remember.
        RecordSet r = m_db.query(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember FROM "
                                                "Questions WHERE Call = ?"),
                                 {QString::number(call)});
        return {r.Field(QStringLiteral("X")), r.Field(QStringLiteral("Elephant")),
                r.Field(QStringLiteral("E")), r.Field(QStringLiteral("Snoop")),
                r.Field(QStringLiteral("Remember"))};
    }
    // Every question's memory, "X|Elephant|E|Snoop|Remember|XX", in stored order.
    QStringList memory()
    {
        // Covers the whole bank, whatever the window shows, so tests can compare it before and
        // after to prove that nothing else changed.
        QStringList rows;
        RecordSet r = m_db.query(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember, XX FROM "
                                                "Questions ORDER BY rowid"));
        for (r.MoveFirst(); r.hasRow(); r.MoveNext()) {
            QStringList cells;
            for (const char *column : {"X", "Elephant", "E", "Snoop", "Remember", "XX"})
                cells << r.Field(QLatin1String(column));
            rows << cells.join(u'|');
        }
        return rows;
    }

    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    // Set by init for each test and not deleted here; the window is closed through closeTestWindow
    // or the registry.
    frmMain *m_window = nullptr;
    Database m_db;
};

// The .moc file included below is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
TARNWICK_WINDOW_TEST_MAIN(TestWindowAnsweringTest)

#include "tst_frmmain_answering.moc"
