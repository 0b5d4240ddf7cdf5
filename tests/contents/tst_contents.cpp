/*
 * Tests the table of contents window against a small question bank written in SQL. A test changes
 * rows or fields, acts on the window through its buttons, list and menu handlers, and then reads
 * both the window's fields and the database. The bank is installed anew before a test, and the
 * windows are closed after it, so the first call of frmContents::instance() in a test opens the
 * window on the rows as they are then. Rows that the opening has to see must therefore be written
 * before that call. Messages, their answers and requests to quit go to recording objects, which
 * lets a test refuse or accept a question and go on after the program was told to end.
 */
#include "ChapterTable.h"
#include "Fixture.h"
#include "Folders.h"
#include "MenuBar1.h"
#include "Pictures.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RecallTable.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// "Roofs" has 100 questions, "Walls" 3, "Empty" none; the settings row holds a finished
// session on "Walls". Each test sets the memory flags it needs.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  balloon, Date1, Time1, Total, Chapter, skin, First, User)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '8', '2', '80', '10', '12:05',
  'Tuesday, December 15, 2026', '9:30:00 AM', '3', 'Walls', 'Fire', 'Ada', 'Quill');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Ada Quill');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES
  ('Roofs', 'E', '50', '1'), ('Walls', '75', '40', '0'), ('Empty', '', '', '');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember)
SELECT 'Roof question ' || i, 'a', 'b', 'c', 'd', 'A', 'Roofs', i, i, '1', '', '', '', '', 'R'
FROM n;
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember) VALUES
  ('Brick or stone?', 'a', 'b', 'c', 'd', 'A', 'Walls', '1', '101', '1', 'X', '', '', 'B', 'X'),
  ('Mortar mix?', 'a', 'b', 'c', 'd', 'A', 'Walls', '2', '102', '1', '', '', '', 'A', 'X'),
  ('Damp course?', 'a', 'b', 'c', 'd', 'A', 'Walls', '3', '103', '1', '', '', '', '', 'R');
)";

// Joins and splits the multi-line texts of the statistics and the last session.
const QChar kLineBreak = u'\n';

} // namespace

// The table of contents: its opening, the statistics with the traffic light, the last
// session, high scores and study time, the window mode and the menus.
class ContentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds the database file before connecting, so m_db opens the new bank and not one changed
    // by the test before.
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Fixture::connect(m_db);
    }
    // Closes the windows while the database is still connected, then drops the connection. The
    // recorders are members of one object that serves the whole run, so what they hold would
    // otherwise count in the next test.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_db.Disconnect();
        m_messages.shown.clear();
        m_messages.asked.clear();
        m_messages.answers.clear();
        m_quit.clear();
    }

    void opensOnTheLastSession()
    {
        frmContents *contents = frmContents::instance();
        QCOMPARE(rows(contents->List1()), (QStringList{"Roofs", "Walls", "Empty"}));
        QCOMPARE(contents->txtK()->text(), QStringLiteral("Walls"));
        QCOMPARE(contents->txtChapter()->text(), QStringLiteral("Walls"));
        // The values come from the settings row in this order: chapter, date, time, balloon,
        // right, wrong, score, count. The blank entry at the end makes the text finish with a line
        // break.
        QCOMPARE(contents->staScores2()->text(),
                 QStringList({"Walls", "Tuesday, December 15, 2026", "9:30:00 AM", "12:05", "8",
                              "2", "80%", "10", ""})
                     .join(kLineBreak));
        QVERIFY(contents->staScores()->text().startsWith(
            QLatin1String("Last Chapter Accessed -\nDate Of Access -\n")));
        QCOMPARE(contents->txtUser()->text(), QStringLiteral("Ada Quill"));
        QCOMPARE(contents->txtEnterName()->text(), QStringLiteral("Ada Quill"));
        QCOMPARE(contents->txtSkin()->text(), QStringLiteral("Fire"));
        QCOMPARE(contents->windowTitle(),
                 QStringLiteral("Table Of Contents - Tarnwick Version 5.0 - Linux Version - "
                                "Normal"));
        openMenu(contents);
        QVERIFY(contents->mnuMax()->isEnabled());
        QVERIFY(!contents->mnuNormal()->isEnabled());
        // The high score and study time of the session's chapter.
        QCOMPARE(contents->txtLastScore()->text(), QStringLiteral("75"));
        // The session's own score of 80 is above the stored 75, yet the caption is the plain one:
        // opening the window shows the high score and does not set a new one.
        QCOMPARE(contents->lblScore()->text(), QStringLiteral("High Score -->"));
        QVERIFY(!contents->lblPercent()->isHidden());
        QCOMPARE(contents->txtMinutes()->text(), QStringLiteral("40"));
        QVERIFY(contents->staCount()->text().startsWith(
            QLatin1String("Walls has 3 questions.\n\n1  Incorrectly Answered Questions.\n")));
        // A wrong question takes two rows of the list, its text and a blank one.
        QCOMPARE(rows(contents->List2()), (QStringList{"Brick or stone?", ""}));
        QCOMPARE(contents->cmbSkin()->count(), 20);
        QCOMPARE(contents->cmbSkin()->currentText(), QStringLiteral("Available Skins"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Roofs falls into three groups: questions 1 to 25 are answered, 26 to 40 are marked
    // unanswered, and the other 60 have a blank mark. The last group counts in the chapter's 100
    // but in neither of the two tallies.
    void statisticsOfAChapter()
    {
        // The worked example: 25 answered, 3 of them wrong, 15 unanswered, 2h 5m studied.
        QVERIFY(m_db.SQLExecute(QStringLiteral(
            "UPDATE Questions SET Remember = CASE WHEN CAST(QNUM AS INTEGER) <= 25 THEN 'X' "
            "WHEN CAST(QNUM AS INTEGER) <= 40 THEN 'R' ELSE '' END, X = CASE WHEN "
            "CAST(QNUM AS INTEGER) <= 3 THEN 'X' ELSE '' END WHERE Chapter = 'Roofs'")));
        QVERIFY(m_db.SQLExecute(
            QStringLiteral("UPDATE Chapters SET Minutes = '5', Hours = '2' WHERE Chapter = "
                           "'Roofs'")));
        frmContents *contents = frmContents::instance();
        choose(QStringLiteral("Roofs"));
        // The figures follow from the update: 25 - 3 = 22 right, 22 / 25 = 88 percent, and 100 + 3
        // + 0 = 103 questions over the three chapters.
        const QStringList lines{"Roofs has 100 questions.",
                                "",
                                "3  Incorrectly Answered Questions.",
                                "22  Correctly Answered Questions.",
                                QString(36, u'-'),
                                "25  Total Questions Answered.",
                                "",
                                "15 Unanswered Questions.",
                                "",
                                "88%  From All Questions Answered",
                                "",
                                "Study Time: 2 Hours & 5 Minutes",
                                "",
                                "There are 103 Questions in Tarnwick Version 5.0",
                                "",
                                ""};
        QCOMPARE(contents->staCount()->text(), lines.join(kLineBreak));
        QCOMPARE(contents->txtDScoreAll()->text(), QStringLiteral("88"));
        QCOMPARE(contents->txtDQuestionsChapter()->text(), QStringLiteral("100"));
        QCOMPARE(contents->txtDTotalQuestions()->text(), QStringLiteral("103"));
        QCOMPARE(contents->txtUn()->text(), QStringLiteral("15"));
        // Three wrong questions with a blank row after each make six rows.
        QCOMPARE(contents->List2()->count(), 6);
        QCOMPARE(light(), QStringLiteral("green"));
    }

    void trafficLightBands_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("wrong"); // of the answered
        QTest::addColumn<int>("wrongBeforeReset"); // X set, not answered since the reset
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("light");
        // Without an answer there is no percentage to work out, so the field stays blank and the
        // light is blue. That differs from 0 percent, which is red.
        QTest::newRow("nothing answered") << 0 << 0 << 0 << ""
                                          << "0"
                                          << "blue";
        QTest::newRow("all right") << 10 << 0 << 0 << "100"
                                   << "10"
                                   << "green";
        // The lower edge of the green band belongs to it: 4 right of 5 is exactly 80.
        QTest::newRow("80 is green") << 5 << 1 << 0 << "80"
                                     << "4"
                                     << "green";
        QTest::newRow("70 is yellow") << 10 << 3 << 0 << "70"
                                      << "7"
                                      << "yellow";
        // A hundred answers are needed to reach 69, one below the yellow band, in whole percent.
        QTest::newRow("69 is red") << 100 << 31 << 0 << "69"
                                   << "69"
                                   << "red";
        QTest::newRow("all wrong is red") << 5 << 5 << 0 << "0"
                                          << "0"
                                          << "red";
        // Six questions carry a mistake but are marked unanswered again. The score rests on the 4
        // answered ones, all right, so it is 100 and not 4 out of 10.
        QTest::newRow("mistakes before a reset do not count") << 4 << 0 << 6 << "100"
                                                              << "4"
                                                              << "green";
    }
    void trafficLightBands()
    {
        QFETCH(int, answered);
        QFETCH(int, wrong);
        QFETCH(int, wrongBeforeReset);
        QFETCH(QString, percent);
        QFETCH(QString, correct);
        QFETCH(QString, light);
        // The parameters mark questions from both ends of the chapter: the first are answered, the
        // first of those wrong, and the last ones carry an old mistake. With 6 old mistakes these
        // are questions 95 to 100. The two ends must not overlap, or an old mistake would become a
        // counted one.
        QVERIFY(m_db.SQLExecute(
            QStringLiteral("UPDATE Questions SET Remember = CASE WHEN CAST(QNUM AS INTEGER) <= ? "
                           "THEN 'X' ELSE 'R' END, X = CASE WHEN CAST(QNUM AS INTEGER) <= ? OR "
                           "CAST(QNUM AS INTEGER) > 100 - ? THEN 'X' ELSE '' END WHERE Chapter = "
                           "'Roofs'"),
            {answered, wrong, wrongBeforeReset}));
        // The window opens on Walls, where one of the two answered questions is wrong: 50 percent,
        // a red light.
        frmContents *contents = frmContents::instance();
        // A run on another chapter first: nothing of it may show through.
        QCOMPARE(this->light(), QStringLiteral("red"));
        choose(QStringLiteral("Roofs"));
        QCOMPARE(contents->txtDScoreAll()->text(), percent);
        QCOMPARE(contents->txtXX()->text(), percent);
        QCOMPARE(contents->txtTC()->text(), correct);
        // This field counts the mistakes from before the reset as well, unlike the score: 0 + 6
        // gives 6 in the last row of the table while the percentage is 100.
        QCOMPARE(contents->txtN()->text(), QString::number(wrong + wrongBeforeReset));
        // The percentage line is left out of the text when nothing was answered.
        QCOMPARE(contents->staCount()->text().contains(QLatin1String("From All Questions")),
                 !percent.isEmpty());
        // The fetched column hides the method of the same name, hence the this-> in front of the
        // call.
        QCOMPARE(this->light(), light);
    }

    // Two fields select the whole bank, and the button then runs the count. Setting the fields
    // alone does not refresh the statistics.
    void statisticsOfTheWholeBank()
    {
        frmContents *contents = frmContents::instance();
        contents->txtK()->setText(QStringLiteral("ALL"));
        contents->txtChapter()->setText(QStringLiteral("All"));
        contents->cmdGet()->Push();
        const QStringList lines = contents->staCount()->text().split(kLineBreak);
        // The text for the whole bank is put together differently from a chapter's, with a blank
        // line before the dashes, and is compared letter for letter. Both answered questions are
        // in Walls, since Roofs is marked unanswered throughout.
        QCOMPARE(lines.mid(0, 6),
                 (QStringList{"All has 103 questions.", "", "1  Incorectly Answered Questions.",
                              "1  Correctly Answered Questions.", "", QString(36, u'-')}));
        // The whole bank's study time: 50m + 40m carry into an hour.
        QVERIFY(lines.contains(QStringLiteral("Study Time: 2 Hours & 30 Minutes")));
        // The count of the chapter of the last chapter run stays.
        QCOMPARE(contents->txtDQuestionsChapter()->text(), QStringLiteral("3"));
    }

    // A chapter without questions or a stored score must clear what the opening on Walls left in
    // the fields: score, caption and percent sign go together.
    void anEmptyChapterHasNothingToCount()
    {
        frmContents *contents = frmContents::instance();
        choose(QStringLiteral("Empty"));
        QVERIFY(contents->staCount()->text().startsWith(QLatin1String("Empty has 0 questions.")));
        QCOMPARE(contents->txtLastScore()->text(), QString());
        QCOMPARE(contents->lblScore()->text(), QString());
        QVERIFY(contents->lblPercent()->isHidden());
        QCOMPARE(light(), QStringLiteral("blue"));
    }

    void aFinishedTestStoresItsHighScoreAndStudyTime_data()
    {
        QTest::addColumn<QString>("chapter"); // of the finished test
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("line"); // stored afterwards
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("time"); // minutes, hours stored afterwards
        // Walls has 0h 40m stored and the test adds 1h 25m: 65 minutes carry into an hour and
        // leave 2h 5m.
        QTest::newRow("beats the high score") << "Walls"
                                              << "80"
                                              << "80"
                                              << "New High Score --> " << QStringList{"5", "2"};
        // A high score has to be beaten, not matched: 75 against 75 keeps the old caption. The
        // time is added all the same.
        QTest::newRow("equal: stays") << "Walls"
                                      << "75"
                                      << "75"
                                      << "High Score -->" << QStringList{"5", "2"};
        // The stored score of Roofs is the letter E, which counts as no score yet, so 72 is taken.
        // The time is 1h 50m + 1h 25m = 3h 15m.
        QTest::newRow("first score of a chapter")
            << "Roofs"
            << "72"
            << "72"
            << "New High Score --> " << QStringList{"15", "3"};
        // No row of Chapters is named All, so there is nowhere to keep a score or a time, and the
        // list of times stays empty.
        QTest::newRow("over every chapter: nothing stored") << "All"
                                                            << "90"
                                                            << ""
                                                            << "" << QStringList{};
    }
    // Plays the end of a test step by step. The session is stored first, because the score and the
    // time are booked on the chapter it names, while the window still shows Walls from its
    // opening.
    void aFinishedTestStoresItsHighScoreAndStudyTime()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, score);
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QFETCH(QStringList, time);
        frmContents *contents = frmContents::instance();
        // The test began on "Walls" and stored its session as the test window's exit does.
        LastSession session;
        session.Score = score;
        session.Chapter = chapter;
        QVERIFY(SettingsTable::saveLastSession(m_db, session));
        // SaveLastScore() and AddTimes() take no arguments. They work on these fields, which have
        // to be filled before the calls.
        contents->txtLastScore()->setText(score);
        contents->SaveLastScore();
        contents->txtNewMinutes()->setText(QStringLiteral("25"));
        contents->txtNewHours()->setText(QStringLiteral("1"));
        contents->AddTimes();
        contents->GetScore();
        contents->cmdGet()->Push();

        QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = ?", chapter), line);
        QCOMPARE(contents->txtLastScore()->text(), line);
        QCOMPARE(contents->lblScore()->text(), caption);
        // The row for All has no times to compare, and reading the first entry of its empty list
        // would go out of range.
        if (!time.isEmpty()) {
            QCOMPARE(stored("SELECT Minutes FROM Chapters WHERE Chapter = ?", chapter), time.at(0));
            QCOMPARE(stored("SELECT Hours FROM Chapters WHERE Chapter = ?", chapter), time.at(1));
            QCOMPARE(contents->txtMinutes()->text(), time.at(0));
        }
        // For Roofs and All this shows that the current chapter was taken over from the stored
        // session, as the test itself did not set this field.
        QCOMPARE(contents->txtK()->text(), chapter);
    }

    // A chapter made current by another window (the results window, the chooser, the end of a
    // test: each sets txtK and txtChapter and pushes cmdGet) shows its own study time as stored
    // then, however the other window spells its name; "All" and a chapter without a row show
    // none.
    void studyTimeOfAChapterMadeCurrentElsewhere()
    {
        frmContents *contents = frmContents::instance();
        QCOMPARE(contents->txtK()->text(), QStringLiteral("Walls"));
        // Time added to Roofs since the opening, as by a test in another program.
        QVERIFY(m_db.SQLExecute(
            QStringLiteral("UPDATE Chapters SET Minutes = '17', Hours = '3' WHERE Chapter = ?"),
            {QStringLiteral("Roofs")}));
        // The order makes a leftover visible: All follows Walls and must lose its 40 minutes, and
        // Gone follows ROOFS and must lose 17 minutes and 3 hours. The odd spellings have to find
        // the same rows as the proper ones.
        for (const char *current : {"Roofs", "Walls", "All", "empty", "ROOFS", "Gone", "walls"}) {
            const QString chapter = QString::fromLatin1(current);
            contents->txtK()->setText(chapter);
            contents->txtChapter()->setText(chapter);
            contents->cmdGet()->Push();
            // Works out the expected time straight from the table, comparing names without regard
            // to case. A name without a row leaves the fields of the record set blank, so the
            // check for failure below keeps a broken query from passing as such a name.
            const RecordSet row = m_db.query(QStringLiteral("SELECT Minutes, Hours FROM Chapters "
                                                            "WHERE UPPER(Chapter) = UPPER(?)"),
                                             {chapter});
            QVERIFY(!row.failed());
            QCOMPARE((QStringList{chapter, contents->txtMinutes()->text(),
                                  contents->txtHours()->text()}),
                     (QStringList{chapter, row.Field(QStringLiteral("Minutes")),
                                  row.Field(QStringLiteral("Hours"))}));
        }
    }

    void studyTimeResets_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("minutes"); // Roofs, Walls, Empty afterwards
        QTest::newRow("all chapters")
            << "mnuDeleteStudyAllChapters"
            << "Do you really want to reset the Study Time Timer For All Chapters?  This process "
               "cannot be undone."
            << QStringList{"", "", ""};
        // Walls is current, so its 40 minutes go and the 50 of Roofs stay.
        QTest::newRow("current chapter")
            << "mnuResetTimeCurrentChapter"
            << "Do you really want to reset the Study Time Timer For chapter Walls  This process "
               "cannot be undone."
            << QStringList{"50", "", ""};
    }
    void studyTimeResets()
    {
        QFETCH(QString, item);
        QFETCH(QString, question);
        QFETCH(QStringList, minutes);
        frmContents *contents = frmContents::instance();
        // The answers are used up in order: the first run of the menu item is refused and must
        // change nothing, the second is accepted.
        m_messages.answers << false << true;
        contents->runMenuHandler(item);
        QCOMPARE(minutesStored(), (QStringList{"50", "40", ""}));
        contents->runMenuHandler(item);
        QCOMPARE(m_messages.asked, (QStringList{question, question}));
        QCOMPARE(minutesStored(), minutes);
        // Walls is current and is reset in both rows of the table, so its field is blank either
        // way.
        QCOMPARE(contents->txtMinutes()->text(), QString());
        // The next test adds to nothing.
        LastSession session;
        // AddTimes() books on the chapter of the stored session, so this names Walls. A reset that
        // cleared just the window would show here: 40 + 10 gives 50 and not 10.
        session.Chapter = QStringLiteral("Walls");
        QVERIFY(SettingsTable::saveLastSession(m_db, session));
        contents->txtNewMinutes()->setText(QStringLiteral("10"));
        contents->txtNewHours()->setText(QStringLiteral("0"));
        contents->AddTimes();
        QCOMPARE(stored("SELECT Minutes FROM Chapters WHERE Chapter = ?", "Walls"),
                 QStringLiteral("10"));
    }

    // The mode lives in the Count field of the Recall row. The test follows it from the menu item
    // to the stored row, the window's field, the title and the state of the two menu items, and
    // then into a new window.
    void windowModeIsStoredAndShown()
    {
        frmContents *contents = frmContents::instance();
        contents->runMenuHandler(QStringLiteral("mnuMax"));
        QCOMPARE(RecallTable::settingsRow(m_db).Field(QStringLiteral("Count")),
                 QStringLiteral("Max"));
        QCOMPARE(contents->txtDetect()->text(), QStringLiteral("Max"));
        // The title written on a change of mode has two spaces before its last two dashes, where
        // the one from the opening has one, so the two texts cannot share a constant.
        QCOMPARE(contents->windowTitle(),
                 QStringLiteral("Table Of Contents - Tarnwick Version 5.0  - Linux Version  - "
                                "Max"));
        // Every opening of a menu computes the items afresh; they stay as the mode says.
        openMenu(contents);
        QVERIFY(!contents->mnuMax()->isEnabled());
        QVERIFY(contents->mnuNormal()->isEnabled());
        contents->runMenuHandler(QStringLiteral("mnuNormal"));
        openMenu(contents);
        QVERIFY(contents->mnuMax()->isEnabled());
        QVERIFY(!contents->mnuNormal()->isEnabled());
        // Goes back to Max, as the window opened below has to read that mode from the database.
        contents->runMenuHandler(QStringLiteral("mnuMax"));

        // The next opening maximises once the event loop runs.
        WindowRegistry::closeAll();
        // Lets the events left by the closing run before the window is created again.
        QTest::qWait(0);
        contents = frmContents::instance();
        QVERIFY(contents->windowTitle().endsWith(QLatin1String(" - Max")));
        QTRY_VERIFY(contents->isMaximized());
    }

    // Four ways out of the program have to end alike: the test window is closed, its counts are
    // stored, and the program is asked to quit.
    void quittingStoresATestInProgress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit") << "FileQuit";
        QTest::newRow("End") << "FileEnd";
        QTest::newRow("Exit") << "cmdExit";
        QTest::newRow("close box") << "close";
    }
    void quittingStoresATestInProgress()
    {
        QFETCH(QString, how);
        frmContents *contents = frmContents::instance();
        // The test window takes its chapter from this field, so it is set before that window is
        // created. Roofs also differs from the Walls of the settings row, which makes the stored
        // chapter tell.
        contents->txtK()->setText(QStringLiteral("Roofs"));
        frmMain *test = frmMain::instance();
        test->Show();
        // The bank holds 8 right answers from the last session, so a stored 7 can come from this
        // test alone.
        test->control<TextField>(QStringLiteral("txtCorrect"))->setText(QStringLiteral("7"));
        if (how == QLatin1String("cmdExit"))
            contents->cmdExit()->Push();
        else if (how == QLatin1String("close"))
            QVERIFY(!contents->close()); // the window stays until the program ends
        else
            contents->runMenuHandler(how);
        // One request with code 0: a way out that asked twice would give a list of two.
        QCOMPARE(m_quit.codes, QList<int>{0});
        // Asks the registry, because instance() would open a new test window.
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(stored("SELECT Correct FROM Settings1"), QStringLiteral("7"));
        QCOMPARE(stored("SELECT Chapter FROM Settings1"), QStringLiteral("Roofs"));
    }

    // Runs the menu item twice, refused and then accepted. A refusal leaves the file and the
    // program alone; an acceptance moves the file to the trash and asks the program to quit, after
    // which the next start installs a new copy.
    void replacingTheDatabase()
    {
        const QString file = Folders::databaseFile();
        frmContents *contents = frmContents::instance();
        m_messages.answers << false;
        contents->runMenuHandler(QStringLiteral("Options_Upgrade"));
        QCOMPARE(m_messages.shown,
                 QStringList{"No Changes were made to you database.  Operation cancelled"});
        QVERIFY(QFile::exists(file));
        QVERIFY(m_quit.codes.isEmpty());

        m_messages.shown.clear();
        m_messages.answers << true;
        // Lets go of the test's own connection before the file is moved away. cleanup()
        // disconnects once more.
        m_db.Disconnect();
        contents->runMenuHandler(QStringLiteral("Options_Upgrade"));
        QVERIFY(!QFile::exists(file));
        // On Linux the home trash keeps its files in this folder, so the old bank can still be
        // fetched back.
        QVERIFY(QFile::exists(QDir::homePath() + QStringLiteral("/.local/share/Trash/files/")
                              + QStringLiteral("MOX5D.rsd")));
        QCOMPARE(m_messages.shown.last(),
                 QStringLiteral("The program will now close.  The application will close. "
                                "Restart to complete the process."));
        QCOMPARE(m_quit.codes, QList<int>{0});

        // The next start installs the shipped database afresh.
        QVERIFY(QuestionDatabase::installShipped());
        QFile shipped(Fixture::shippedFile());
        QFile installed(file);
        QVERIFY(shipped.open(QIODevice::ReadOnly) && installed.open(QIODevice::ReadOnly));
        // Compares the two files byte for byte, so a partly written copy would fail.
        QCOMPARE(installed.readAll(), shipped.readAll());
    }

    // When the move fails, the database must stay where it is, the user must be told, and the
    // program must not quit, since the window still has its data to work on.
    void aDatabaseThatCannotGoToTheTrashStays()
    {
        // A file where the trash should be: nothing can be moved into it.
        const QString share = QDir::homePath() + QStringLiteral("/.local/share");
        // A trash folder left by another test would take the name that the blocking file needs.
        QDir(share + QStringLiteral("/Trash")).removeRecursively();
        QVERIFY(QDir().mkpath(share));
        QFile blocker(share + QStringLiteral("/Trash"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        frmContents *contents = frmContents::instance();
        m_messages.answers << true;
        // Has to stand before the call that causes the warning. It also makes the warning a
        // requirement: Qt Test fails the test if no message matches.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("trash")));
        contents->runMenuHandler(QStringLiteral("Options_Upgrade"));
        QVERIFY(QFile::exists(Folders::databaseFile()));
        QVERIFY(m_messages.shown.last().startsWith(
            QLatin1String("The database could not be moved to the trash")));
        QVERIFY(m_quit.codes.isEmpty());
        // The window goes on working on its database.
        choose(QStringLiteral("Roofs"));
        QVERIFY(contents->staCount()->text().startsWith(QLatin1String("Roofs has 100")));
        // Takes the blocking file away, so that a later test can move files to the trash again.
        QFile::remove(share + QStringLiteral("/Trash"));
    }

    void contentsMenuReachesItsHandlers()
    {
        frmContents *contents = frmContents::instance();
        // The items are enabled by the window in front, so this window must be active before
        // updateEnabled() is called. Activation may take a few turns of the event loop, hence the
        // waiting comparison.
        QApplication::setActiveWindow(contents);
        QTRY_COMPARE(Window::active(), contents);
        MenuBar1 *bar = MenuBar1::instance();
        bar->updateEnabled();
        // Passes the item's name as the message, which tells the items of the loop apart in a
        // failure.
        for (const char *item : {"HelpAboutFenwold", "Options_Upgrade", "FileQuit", "FileEnd",
                                 "mnuDeleteStudyAllChapters", "mnuResetTimeCurrentChapter"})
            QVERIFY2(bar->item(QLatin1String(item))->isEnabled(), item);
        QCOMPARE(contents->menuBar()->actions().size(), 4);
        bar->item(QStringLiteral("HelpAboutFenwold"))->trigger();
        QVERIFY(WindowRegistry::isOpen<frmAbout>());
    }

    // Loading a chapter swaps the windows: the test window appears on the first question of the
    // chosen chapter and the contents window hides.
    void loadChapterOpensTheTestWindowOnTheChosenChapter()
    {
        frmContents *contents = frmContents::instance();
        choose(QStringLiteral("Roofs"));
        contents->cmdLoadChapter()->Push();
        frmMain *test = frmMain::instance();
        // instance() alone would also create the window, so being visible is what shows that the
        // button opened it.
        QVERIFY(test->isVisible());
        QVERIFY(!contents->isVisible());
        QCOMPARE(test->txtK()->text(), QStringLiteral("Roofs"));
        QCOMPARE(test->txtQuestion()->toPlainText(), QStringLiteral("Roof question 1"));
        QVERIFY(m_messages.shown.isEmpty());
    }

private:
    // What a menu of the window does as it opens: the window in front decides the items.
    static void openMenu(frmContents *contents)
    {
        // A wait that runs out returns from this helper and not from the calling test, which is
        // marked as failed but still runs on.
        QApplication::setActiveWindow(contents);
        QTRY_COMPARE(Window::active(), contents);
        contents->menuBarModel()->updateEnabled();
    }
    static QStringList rows(const ListBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Choosing a row is enough to refresh the statistics, with no button to push. The name must be
    // spelled as in the list, since indexOf() gives -1 for one it does not find.
    void choose(const QString &chapter)
    {
        ListBox *list = frmContents::instance()->List1();
        list->setCurrentRow(rows(list).indexOf(chapter));
    }
    // Tells the colour by the picture shown. Any other picture gives a word that no test expects,
    // so it fails the comparison.
    QString light() const
    {
        const auto picture = frmContents::instance()->Light1()->SourceImage();
        if (picture == Pictures::green_glass())
            return QStringLiteral("green");
        if (picture == Pictures::yellow_glass())
            return QStringLiteral("yellow");
        if (picture == Pictures::red_glass())
            return QStringLiteral("red");
        return picture == Pictures::blue_glass() ? QStringLiteral("blue") : QStringLiteral("none");
    }
    // Reads one value straight from the database, so a test sees what was stored and not what the
    // window shows. Without a value the statement runs with no parameters and may hold no question
    // mark. A missing row reads as blank, which the test over every chapter relies on.
    QString stored(const char *sql, const QString &value = {})
    {
        return m_db
            .readValue(QString::fromLatin1(sql), value.isNull() ? SqlParams{} : SqlParams{value})
            .value_or(QString());
    }
    // Gives the minutes in the order of the chapter list, Roofs, Walls, Empty, on which the
    // expected lists depend.
    QStringList minutesStored()
    {
        QStringList minutes;
        const RecordSet rs = ChapterTable::list(m_db);
        for (int row = 0; row < rs.RecordCount(); ++row)
            minutes << rs.valueAt(row, QStringLiteral("Minutes"));
        return minutes;
    }

    TestClock m_clock;
    // Keeps the exit codes of requests to quit while the process runs on, so a test can look at
    // the database afterwards.
    RecordingQuit m_quit;
    RecordingSpeech m_speech;
    // Answers questions from the list a test fills in beforehand, and keeps the texts of questions
    // and messages apart, in asked and shown.
    ScriptedMessages m_messages;
    // Sets up rows behind the window's back and reads back what the window stored.
    Database m_db;
};

TARNWICK_WINDOW_TEST_MAIN(ContentsTest)
#include "tst_contents.moc"
