/*
 * Drives a test window over a five-question bank and checks what each way of loading puts on show
 * and where the move buttons then go. init opens the window on Burns; a test changes the set
 * through choose or runLoader and reads the outcome back from the window's own controls, mostly
 * through expectPosition. Some tests change the bank over a second database connection after the
 * window has loaded its set. The tests and helpers share m_window, and choosing All replaces the
 * window it points to, so no control fetched earlier may be used after that.
 */
#include "Database.h"
#include "Fixture.h"
#include "PopupMenu.h"
#include "ProgressBar.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>
#include <QRegularExpression>

#include <functional>

namespace {

// "Burns" holds three questions of levels 1, 2, 1 with a marker in two of the notes;
// "Bleeding" two level-2 questions, one marked in other letter case; "Empty" none.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '1', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Empty', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Remember)
VALUES
  ('Cool a burn with?', 'Ice', 'Water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1', 'NTQ', 'R'),
  ('A blister should be?', 'Intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2', '2',
   '', 'R'),
  ('Cover a burn with?', 'Wool', 'Tape', 'Film', 'Towel', 'C', 'Burns', '3', '3', '1',
   'a SCQ case', 'R'),
  ('Press a wound with?', 'Feather', 'Nothing', 'Pen', 'Pad', 'D', 'Bleeding', '1', '4', '2',
   'coderq', 'R'),
  ('Raise a bleeding arm?', 'Yes', 'No', 'Never', 'Later', 'A', 'Bleeding', '2', '5', '2', '',
   'R');
)";

} // namespace

// Which set each loader puts on show, and how the four buttons move through it: the
// counter, the question and the Mark row always stand on the same position.
class TestWindowSetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("1"));
    }
    void cleanup() { closeTestWindow(m_messages); }

    // An empty loader means that choosing the chapter is itself the load under test. The counts
    // come from kBank, where FF holds the level: Burns with 1, 2, 1 gives two rows at level 1, and
    // the bank with 1, 2, 1, 2, 2 gives three at level 2, the blister question first.
    // aLoadedSetIsANewPass runs over the same rows.
    void eachLoaderStartsItsSetOnTheFirstPosition_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("loader");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("chapter") << "Bleeding"
                                 << "" << 2 << "Press a wound with?";
        QTest::newRow("all") << "All"
                             << "" << 5 << "Cool a burn with?";
        QTest::newRow("level 1 of a chapter") << "Burns"
                                              << "level1" << 2 << "Cool a burn with?";
        QTest::newRow("level 2 of the bank") << "All"
                                             << "level2" << 3 << "A blister should be?";
        QTest::newRow("both levels") << "Burns"
                                     << "both" << 3 << "Cool a burn with?";
        QTest::newRow("order of the bank") << "All"
                                           << "order" << 5 << "Cool a burn with?";
        QTest::newRow("reload chapter") << "Bleeding"
                                        << "reloadChapter" << 2 << "Press a wound with?";
        QTest::newRow("reload chapter, all") << "All"
                                             << "reloadChapter" << 5 << "Cool a burn with?";
        QTest::newRow("reload database") << "Burns"
                                         << "reloadDatabase" << 3 << "Cool a burn with?";
        // This loader and the updated one look past the chapter on show: with Bleeding chosen the
        // NTQ note of Burns is found, and with Burns chosen the coderq note of Bleeding.
        QTest::newRow("new, whole bank") << "Bleeding"
                                         << "new" << 1 << "Cool a burn with?";
        QTest::newRow("updated, any case") << "Burns"
                                           << "updated" << 1 << "Press a wound with?";
        QTest::newRow("scenario inside text") << "Burns"
                                              << "scenario" << 1 << "Cover a burn with?";
    }
    void eachLoaderStartsItsSetOnTheFirstPosition()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, loader);
        QFETCH(int, count);
        QFETCH(QString, first);
        choose(chapter);
        m_window->cmdNext_Action(); // away from the first position
        runLoader(loader);
        // runLoader did nothing for an empty loader, so the load happens here. The chapter is
        // already the current one, which makes choose call cmb1_Change directly.
        if (loader.isEmpty() && chapter != QLatin1String("All"))
            choose(chapter); // the chapter choice itself, from the second position
        if (loader.isEmpty() && chapter == QLatin1String("All"))
            m_window->cmdFirst_Action(); // the opening leaves the bar to the first move
        QCOMPARE(m_window->txtQuestion()->toPlainText(), first);
        expectPosition(1, count);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Every load starts a new pass: an answer to position 1 of the new set counts, although
    // position 1 of the set before was answered.
    void aLoadedSetIsANewPass_data() { eachLoaderStartsItsSetOnTheFirstPosition_data(); }
    // Answers A, loads, then answers B, reading the tally and lblX on the way. lblX shows an X for
    // an answered position, right or wrong: at level 1 of Burns the key is B, so A is wrong and B
    // is right, and both leave an X.
    void aLoadedSetIsANewPass()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, loader);
        choose(chapter);
        auto answer = [this](const char *letter) {
            m_window->control<RadioButton>(QStringLiteral("opt") + QLatin1String(letter))
                ->setValue(true);
        };
        answer("A");
        QCOMPARE(label("lblX"), QStringLiteral("X"));
        const int counted = field("txtCount1").toInt();
        QCOMPARE(counted, 1);
        // Choosing All would close this window and open another, so that row goes to Burns instead
        // and the same window loads the second set.
        if (loader.isEmpty())
            choose(chapter == QLatin1String("All") ? QStringLiteral("Burns") : chapter);
        else
            runLoader(loader);
        // The load itself has to clear the label; an X left over from the first set would
        // otherwise satisfy the last check.
        QCOMPARE(label("lblX"), QString());
        answer("B");
        // A chapter chosen in the window begins its tallies afresh; the other loads go on.
        QCOMPARE(field("txtCount1").toInt(), loader.isEmpty() ? 1 : counted + 1);
        QCOMPARE(label("lblX"), QStringLiteral("X"));
    }

    // Checks the content and not the order, since a random order cannot be predicted: the Call
    // values are gathered in one walk and sorted before they are compared. Sorting them as text
    // works because they are single digits.
    void randomOrderHoldsTheSameQuestions()
    {
        choose(QStringLiteral("All"));
        m_window->cmdNext_Action();
        m_window->QuestionsRamdomizeQuestions_Action();
        expectPosition(1, 5);
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            seen << field("txtCall");
            m_window->cmdNext_Action();
        }
        seen.sort();
        QCOMPARE(seen, (QStringList{"1", "2", "3", "4", "5"}));
    }

    void filterThatFindsNothingKeepsTheSetOnShow_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }
    void filterThatFindsNothingKeepsTheSetOnShow()
    {
        QFETCH(int, level);
        choose(QStringLiteral("Bleeding"));
        // Both Bleeding questions are level 2, so the level 1 filter finds nothing in the bank as
        // it stands. For level 2 the whole bank is turned to level 1, after the window has loaded
        // its set, so that the filter's own query comes back empty.
        if (level == 2) {
            Database db;
            Fixture::connect(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET FF = '1'")));
        }
        // Position 2 tells a kept set from a reloaded one, as a load would go back to position 1.
        m_window->cmdNext_Action();
        if (level == 1)
            QVERIFY(m_window->QuestionsDisplayLevel1QuestionsOnly_Action());
        else
            QVERIFY(m_window->QuestionsDisplayLevel2QuestionsOnly_Action());
        QCOMPARE(m_messages.shown,
                 QStringList{QStringLiteral("THERE ARE NO LEVEL %1 QUESTIONS.").arg(level)});
        QVERIFY(WindowRegistry::isOpen<frmMain>());
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Raise a bleeding arm?"));
        expectPosition(2, 2);
    }

    // drill is the case number in the test's switch. Call 3 belongs to Burns and call 4 to
    // Bleeding, so the same flags give one question by chapter and two over the bank; with All on
    // show the chapter drill takes in the whole bank. The last row flags only Elephant and then
    // drills on X, which finds nothing.
    void menuDrillsLoadTheMemoryOrKeepTheSet_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("drill");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("calls");
        const QString wrong = QStringLiteral("UPDATE Questions SET X = 'X' WHERE Call IN (3, 4)");
        const QString elephant
            = QStringLiteral("UPDATE Questions SET Elephant = 'x' WHERE Call IN (2, 5)");
        QTest::newRow("incorrect, this chapter") << "Burns" << 0 << wrong << QStringList{"3"};
        QTest::newRow("incorrect, chapter while all on show")
            << "All" << 0 << wrong << QStringList{"3", "4"};
        QTest::newRow("incorrect, whole bank") << "Burns" << 1 << wrong << QStringList{"3", "4"};
        QTest::newRow("elephant, this chapter") << "Bleeding" << 2 << elephant << QStringList{"5"};
        QTest::newRow("elephant, whole bank") << "Burns" << 3 << elephant << QStringList{"2", "5"};
        QTest::newRow("none keeps the set") << "Burns" << 1 << elephant << QStringList{};
    }
    void menuDrillsLoadTheMemoryOrKeepTheSet()
    {
        QFETCH(QString, chapter);
        QFETCH(int, drill);
        QFETCH(QString, flags);
        QFETCH(QStringList, calls);
        choose(chapter);
        m_window->cmdNext_Action();
        const QString shown = m_window->txtQuestion()->toPlainText();
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(flags));
        switch (drill) {
        case 0:
            QVERIFY(m_window->QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action());
            break;
        case 1:
            QVERIFY(
                m_window->QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action());
            break;
        case 2:
            QVERIFY(m_window->QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action());
            break;
        default:
            QVERIFY(m_window->QuestionsAllElephant_Action());
        }
        QVERIFY(WindowRegistry::isOpen<frmMain>());
        if (calls.isEmpty()) {
            QCOMPARE(m_messages.shown,
                     QStringList{QStringLiteral(
                         "You have no incorrectly answered questions currently stored.")});
            QCOMPARE(m_window->txtQuestion()->toPlainText(), shown);
            expectPosition(2, chapter == QLatin1String("Burns") ? 3 : 2);
            return;
        }
        expectPosition(1, int(calls.size()));
        QStringList seen;
        // seen is not sorted here, so the walk checks the order of the drill as well as its
        // content.
        for (qsizetype i = 0; i < calls.size(); ++i) {
            seen << field("txtCall");
            m_window->cmdNext_Action();
        }
        QCOMPARE(seen, calls);
    }

    // Renaming the table makes the reload's statement fail while the window holds five questions.
    // That set has to survive in full: cmdLast still reaches 5 of 5 with the table gone under its
    // old name.
    void failedStatementKeepsTheSetOnShow()
    {
        openOn(QStringLiteral("All"));
        m_window->cmdNext_Action();
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(QStringLiteral("ALTER TABLE Questions RENAME TO Gone")));
        // Qt Test must be told of the warning before the reload prints it, and it fails the test
        // if no matching warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Questions")));
        m_window->ReloadDatabase();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("A blister should be?"));
        expectPosition(2, 5);
        m_window->cmdLast_Action();
        expectPosition(5, 5);
    }

    // The two ends differ: Previous on the first question stays there silently, whereas each Next
    // on the last one stays there and adds a message, so two presses give two entries.
    void movesStopAtBothEnds()
    {
        m_window->cmdPrevious_Action();
        expectPosition(1, 3);
        QVERIFY(m_messages.shown.isEmpty());
        m_window->cmdLast_Action();
        expectPosition(3, 3);
        m_window->cmdNext_Action();
        m_window->cmdNext_Action();
        QCOMPARE(m_messages.shown, QStringList(2, QStringLiteral("This is the last question.")));
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Cover a burn with?"));
        expectPosition(3, 3);
        m_window->cmdPrevious_Action();
        expectPosition(2, 3);
        m_window->cmdFirst_Action();
        expectPosition(1, 3);
    }

    void lastOfTheWholeBankTakesTheMarkRowAlong()
    {
        choose(QStringLiteral("All"));
        m_window->cmdLast_Action();
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Raise a bleeding arm?"));
        expectPosition(5, 5);
    }

    void emptyChapterShowsNothingAndDoesNotMove()
    {
        choose(QStringLiteral("Empty"));
        QCOMPARE(m_window->txtChapter()->text(), QString());
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QString());
        QCOMPARE(field("txtCount"), QStringLiteral("0"));
        QCOMPARE(m_window->ProgressBar1()->Maximum(), 0);
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        // None of the four moves may change the position or speak up, not even Next, which reports
        // the last question in a filled set.
        m_window->cmdNext_Action();
        m_window->cmdLast_Action();
        m_window->cmdPrevious_Action();
        m_window->cmdFirst_Action();
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        QCOMPARE(m_window->txtChapter()->text(), QString());
        QVERIFY(m_messages.shown.isEmpty());
        // A loader that leaves the empty chapter brings back a set to move through.
        choose(QStringLiteral("Burns"));
        m_window->cmdNext_Action();
        expectPosition(2, 3);
    }

    void displayRestoresASavedSessionsTalliesOnce()
    {
        // A loaded session's rows carry its tallies; Questions rows do not, so read them
        // as empty, and a plain display leaves the tallies alone.
        field("txtCorrect", QStringLiteral("7"));
        // A value that a plain display must replace: finding the field empty afterwards shows that
        // UpdateDisplay did refill it, while the 7 in txtCorrect has to come through untouched.
        field("txtCloneTell", QStringLiteral("other"));
        m_window->UpdateDisplay();
        QCOMPARE(field("txtCloneTell"), QString());
        QCOMPARE(field("txtCorrect"), QStringLiteral("7"));
    }

private:
    // The popup lists the chapters only; the whole bank is opened from the contents.
    void openOn(const QString &chapter)
    {
        // The order matters: the old m_window must not be used once the windows are closed, and
        // the chapter is handed over through txtK of the contents before the new window is asked
        // for.
        WindowRegistry::closeAll();
        frmContents::instance()->txtK()->setText(chapter);
        m_window = frmMain::instance();
    }
    void runLoader(const QString &loader)
    {
        // The table is built on each call because its lambdas capture this. A name that is not
        // listed yields an empty std::function, and calling that throws, so a new loader in the
        // data needs its entry here.
        const QHash<QString, std::function<void()>> loaders{
            {QString(), [] {}},
            {"level1", [this] { m_window->QuestionsDisplayLevel1QuestionsOnly_Action(); }},
            {"level2", [this] { m_window->QuestionsDisplayLevel2QuestionsOnly_Action(); }},
            {"both", [this] { m_window->QuestionsResetToDisplayBothLevels_Action(); }},
            {"order", [this] { m_window->QuestionsOrderQuestions_Action(); }},
            {"reloadChapter", [this] { m_window->ReloadChapter(); }},
            {"reloadDatabase", [this] { m_window->ReloadDatabase(); }},
            {"new", [this] { m_window->FindNew(); }},
            {"updated", [this] { m_window->FindChange(); }},
            {"scenario", [this] { m_window->FindScene(); }},
        };
        loaders.value(loader)();
    }
    void choose(const QString &chapter)
    {
        if (chapter == QLatin1String("All")) {
            openOn(chapter);
            return;
        }
        auto *chapters = m_window->control<PopupMenu>(QStringLiteral("cmb1"));
        // The match ignores case but takes the whole text. A missing chapter gives -1, and QVERIFY
        // then leaves choose before the popup is touched.
        const int row = chapters->findText(chapter, Qt::MatchFixedString);
        QVERIFY(row >= 0);
        // Setting the row that is already current reports no change and so would start no load;
        // calling the handler covers a chapter chosen twice.
        if (chapters->currentIndex() == row) {
            m_window->cmb1_Change();
            return;
        }
        chapters->setCurrentIndex(row);
    }
    // Checks that label, count, bar and Mark row agree. Positions start at 1 and the bar runs to
    // the count, so 2 of 3 means a value of 2 with a maximum of 3. The macros return from this
    // function only: a failure is recorded, but the calling test goes on.
    void expectPosition(int position, int count)
    {
        QCOMPARE(label("txtSet"), QString::number(position));
        QCOMPARE(field("txtCount"), QString::number(count));
        QCOMPARE(m_window->ProgressBar1()->Maximum(), count);
        QCOMPARE(m_window->ProgressBar1()->Value(), position);
        // Mark row n has the ID n: the Mark cursor is on the shown position.
        QCOMPARE(field("txtKey"), QString::number(position));
    }
    // The control is looked up anew at each call, so the result follows a window replaced by
    // openOn.
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    void field(const char *name, const QString &text)
    {
        m_window->control<TextField>(QString::fromLatin1(name))->setText(text);
    }

    // Qt Test runs all tests on one object, and they compare the whole list of shown messages, so
    // it has to be empty when a test begins.
    ScriptedMessages m_messages;
    frmMain *m_window = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowSetsTest)

#include "tst_frmmain_sets.moc"
