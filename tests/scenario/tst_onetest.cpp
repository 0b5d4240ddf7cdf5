#include "Database.h"
#include "Fixture.h"
#include "ListBox.h"
#include "MenuBarModel.h"
#include "MultiColumnListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Values.h"
#include "Window.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmNR.h"
#include "frmRemember.h"
#include "frmSplash.h"
#include "frmTerms.h"
#include "frmVocab.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include <cstdio>

// One test at a time, across the windows: seeded random walks of what a user does (every
// launch of the table of contents, the simulated-exam chooser and the results window's drill;
// answering, moving, choosing another chapter and reordering in the test window; Exit, File >
// Exit and the close boxes; quitting and starting again; the printing centre, opened from the
// test window and from the vocabulary builder and left by Exit or its close box; the results
// window and the terminology library; every command of the three menu bars), checked after
// every step against what the user did: which windows are open, the chapter on show in the
// table of contents, and what is filed where, which changes only when a test the walk took
// ends.

namespace {

struct ChapterSpec
{
    const char *name;
    int questions;
    const char *highScore;
};

// Every chapter has questions, so that no launch waits on the offer to add some. The high
// scores go from none to high, so that a test's score beats some and not others.
const ChapterSpec kChapters[] = {
    {"Roofs", 4, "E"},
    {"Walls", 3, "40"},
    {"Floors", 3, "80"},
    {"NR - Airway, Respiration, And Ventilation", 2, "20"},
    {"NR - Cardiology And Resuscitation", 2, "60"},
    {"NR - Trauma", 2, ""},
    {"NR - Medical And OB-Gyn", 2, "90"},
    {"NR - EMS Operations", 1, "30"},
    {"NR - All Categories", 3, "70"},
};

const QString kAll = QStringLiteral("All");

// The bank: questions answered wrongly and in the Elephant memory here and there, a few marked
// new, updated or as scenarios; the last session on "Walls".
QString bankSql()
{
    QString sql = QStringLiteral(
        "INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, "
        "Count, Total, Chapter) VALUES ('System', '0', '#000000', 'Bypass Answer Button', '1', "
        "'1', '50', '2', '1', 'Walls');"
        "INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Tester');");
    int call = 0;
    for (const ChapterSpec &chapter : kChapters) {
        const QString name = QString::fromLatin1(chapter.name);
        sql += QStringLiteral("INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES "
                              "('%1', '%2', '0', '0');")
                   .arg(name, QString::fromLatin1(chapter.highScore));
        for (int n = 1; n <= chapter.questions; ++n) {
            ++call;
            const QString wrong = call % 3 == 0 ? QStringLiteral("X") : QString();
            const QString memo = call % 5 == 1 ? QStringLiteral("NTQ")
                : call % 7 == 2                ? QStringLiteral("CodeRQ")
                : call % 4 == 3                ? QStringLiteral("SCQ")
                                               : QString();
            sql += QStringLiteral(
                       "INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, "
                       "Call, FF, X, Elephant, E, Snoop, Remember, Memo) VALUES ('%1 question "
                       "%2?', 'a', 'b', 'c', 'd', '%3', '%1', '%2', '%4', '1', '%5', '%5', '%5', "
                       "'', '%6', '%7');")
                       .arg(name)
                       .arg(n)
                       .arg(QChar(u'A' + call % 4))
                       .arg(call)
                       .arg(wrong, call % 2 ? QStringLiteral("R") : QStringLiteral("X"), memo);
        }
    }
    return sql;
}

// A chapter's stored high score and study time.
struct Stored
{
    QString line;
    qint64 minutes = 0; // hours included
};

// What the database holds that a finished test may change.
struct Snapshot
{
    QHash<QString, Stored> chapters; // by upper-cased name
    int historyRows = 0;
};

// What the open test has done, as the user did it.
struct TestModel
{
    QPointer<frmMain> window;
    QString chapter; // the chapter its results belong to, or "All"
    bool singleChapter = false; // every question of its set is of that chapter
    QSet<QString> answeredChapters; // upper-cased
    QSet<int> answeredInPass; // positions, from 0, answered since the set was loaded
    qint64 studySeconds = 0; // clock time counted by its study timer
};

// How the open test is left: by its Exit button, or stored only (File > Exit, close box,
// quitting).
enum class Ending { Exit, StoreOnly };

class Scenario
{
public:
    Scenario(quint32 seed, ScriptedMessages &messages, TestClock &clock, RecordingQuit &quit,
             ScriptedProgress &progress)
        : m_random(seed), m_messages(messages), m_clock(clock), m_quit(quit), m_progress(progress)
    {
        // The checks' own connection; it holds no lock between its statements.
        Fixture::connect(m_db);
    }

    // Runs `steps` random steps; false, with failure() saying why and after which steps, at
    // the first that breaks a rule.
    bool run(int steps)
    {
        start();
        for (int step = 0; step < steps && m_failure.isEmpty(); ++step) {
            act();
            if (m_failure.isEmpty())
                checkWindows();
            if (m_failure.isEmpty())
                checkFiled();
        }
        // The last test ends as the user ends it.
        if (m_failure.isEmpty() && m_test.window && m_test.window->isVisible())
            testExit();
        return m_failure.isEmpty();
    }

    QString failure() const
    {
        return m_failure + QStringLiteral("\nSteps:\n  ") + m_steps.join(QStringLiteral("\n  "));
    }

private:
    // --- The program starting, as main() starts it after the start window --------------------

    void start()
    {
        WindowRegistry::closeAll();
        settle();
        m_quit.clear();
        m_test = {};
        m_centreTest = nullptr;
        m_contents = frmContents::instance();
        m_contents->Show();
        settle();
        refile();
    }

    // --- Choosing and doing a step ----------------------------------------------------------

    void act()
    {
        frmMain *test = m_test.window;
        const bool testShown = test && test->isVisible();
        const bool contentsShown = m_contents->isVisible();
        frmNR *chooser = WindowRegistry::openInstance<frmNR>();
        frmRemember *results = WindowRegistry::openInstance<frmRemember>();
        const auto shown = [](Window *window) { return window && window->isVisible(); };

        QList<std::function<void()>> choices;
        if (testShown) {
            // The user spends most of the time answering and moving on.
            for (int i = 0; i < 12; ++i)
                choices << [this] { answer(); };
            for (int i = 0; i < 4; ++i)
                choices << [this] { move(); };
            choices << [this] { think(); } << [this] { think(); } << [this] { switchChapter(); }
                    << [this] { switchChapter(); } << [this] { reload(); } << [this] { reload(); }
                    << [this] { testExit(); } << [this] { testExit(); }
                    << [this] { storeOnly(QStringLiteral("File > Exit"), false); }
                    << [this] { storeOnly(QStringLiteral("close box of the test"), true); }
                    << [this] { openCentreFromTest(); } << [this] { openTerms(false); }
                    << [this] { testMenu(); } << [this] { testMenu(); };
        }
        if (contentsShown) {
            for (int i = 0; i < 3; ++i)
                choices << [this] { contentsLaunch(); };
            choices << [this] { chooseChapter(); } << [this] { chooseChapter(); }
                    << [this] { quit(); };
            if (!chooser)
                choices << [this] { openChooser(); };
            if (!results)
                choices << [this] { openResults(); };
            choices << [this] { openTerms(true); } << [this] { contentsMenu(); };
        }
        if (chooser && chooser->isVisible())
            choices << [this] { chooserLaunch(); } << [this] { chooserLaunch(); }
                    << [this] { closeChooser(); };
        if (shown(results))
            choices << [this] { resultsDrill(); } << [this] { resultsChoose(); }
                    << [this] { resultsChoose(); } << [this] { resultsMenu(); }
                    << [this] { closeResults(); };
        if (shown(WindowRegistry::openInstance<frmBuild>()))
            choices << [this] { printInCentre(); } << [this] { printInCentre(); }
                    << [this] { leaveCentre(true); } << [this] { leaveCentre(false); };
        if (shown(WindowRegistry::openInstance<frmTerms>()))
            choices << [this] { openVocab(); } << [this] { closeTerms(); };
        if (shown(WindowRegistry::openInstance<frmVocab>()))
            choices << [this] { vocabPrint(); } << [this] { vocabPrint(); }
                    << [this] { closeVocab(); };
        if (choices.isEmpty()) {
            fail(QStringLiteral("no window is left to act in"));
            return;
        }
        choices.at(int(m_random.bounded(quint32(choices.size()))))();
        settle();
    }

    // --- In the test window --------------------------------------------------------------------

    void answer()
    {
        frmMain *test = m_test.window;
        if (test->rs.RecordCount() == 0)
            return;
        // A user who has studied: right more often than a guess.
        const QString letter = m_random.bounded(5u) < 3
            ? test->rs.Field(QStringLiteral("Answer")).trimmed().toUpper()
            : QString(QChar(u'A' + int(m_random.bounded(4u))));
        auto *option = test->control<RadioButton>(QStringLiteral("opt") + letter);
        const int position = test->rs.position();
        const QString chapter = test->rs.Field(QStringLiteral("Chapter"));
        log(QStringLiteral("answer %1 to position %2 (%3)")
                .arg(letter)
                .arg(position + 1)
                .arg(chapter));
        const bool alreadyChosen = option->Value();
        const qint64 countedBefore = field(test, "txtCount1");
        option->setValue(true);
        settle();
        if (alreadyChosen) // no new choice: nothing is judged
            return;
        const bool counts = !m_test.answeredInPass.contains(position);
        expect(field(test, "txtCount1") == countedBefore + (counts ? 1 : 0),
               counts ? QStringLiteral("a first answer to this position in the pass did not count")
                      : QStringLiteral("a second answer to this position in the pass counted"));
        m_test.answeredInPass.insert(position);
        m_test.answeredChapters.insert(chapter.trimmed().toUpper());
    }

    void move()
    {
        static const char *const kButtons[] = {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"};
        const char *button = kButtons[m_random.bounded(4u)];
        log(QString::fromLatin1(button));
        m_test.window->control<PushButton>(QString::fromLatin1(button))->Push();
    }

    // Time passes and the study timer counts it.
    void think()
    {
        const int seconds = int(m_random.bounded(1u, 400u));
        log(QStringLiteral("think %1 s").arg(seconds));
        m_clock.elapsed += seconds * 1000;
        m_test.studySeconds += seconds;
        m_test.window->control<PushButton>(QStringLiteral("cmdTime"))->Push();
    }

    void switchChapter()
    {
        frmMain *test = m_test.window;
        auto *chapters = test->control<PopupMenu>(QStringLiteral("cmb1"));
        if (chapters->count() < 2)
            return;
        const int index = 1 + int(m_random.bounded(quint32(chapters->count() - 1)));
        const QString chapter = chapters->itemText(index);
        log(QStringLiteral("choose \"%1\" in the test window").arg(chapter));
        chapters->setCurrentIndex(index);
        test->cmb1_Change();
        // A new pass over another set, with the tallies from 0: the test is now of this
        // chapter, and what was answered before counts no more.
        m_test.chapter = chapter;
        m_test.singleChapter = true;
        m_test.answeredChapters.clear();
        m_test.answeredInPass.clear();
        expect(test->txtK()->text() == chapter, QStringLiteral("the test window's chapter"));
    }

    // Loads the set of the test's chapter again (SQLite's random order would make the walk
    // differ from run to run).
    void reload()
    {
        const bool levels = m_random.bounded(2u) == 0;
        log(levels ? QStringLiteral("Questions > Display Level 1 Questions Only")
                   : QStringLiteral("Questions > Order Questions"));
        if (levels)
            m_test.window->QuestionsDisplayLevel1QuestionsOnly_Action();
        else
            m_test.window->QuestionsOrderQuestions_Action();
        m_test.answeredInPass.clear();
    }

    void testExit()
    {
        log(QStringLiteral("Exit"));
        const Snapshot before = snapshot();
        const TestModel ended = m_test;
        const Ended facts = endingFacts();
        m_test.window->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        settle();
        checkEnded(ended, facts, before, Ending::Exit);
        m_test = {};
        expect(m_contents->isVisible(), QStringLiteral("Exit shows the table of contents"));
    }

    void storeOnly(const QString &how, bool closeBox)
    {
        log(how);
        const Snapshot before = snapshot();
        const TestModel ended = m_test;
        const Ended facts = endingFacts();
        if (closeBox)
            m_test.window->close();
        else
            m_test.window->FileExit_Action();
        settle();
        checkEnded(ended, facts, before, Ending::StoreOnly);
        m_test = {};
        expect(m_contents->isVisible(), QStringLiteral("leaving shows the table of contents"));
    }

    // --- In the table of contents ------------------------------------------------------------

    void chooseChapter()
    {
        ListBox *list = m_contents->List1();
        const int row = int(m_random.bounded(quint32(list->count() + 1)));
        if (row == list->count()) {
            log(QStringLiteral("Find All"));
            m_contents->Reset_MouseDown(0, 0);
            return;
        }
        log(QStringLiteral("choose \"%1\"").arg(list->item(row)->text()));
        list->setCurrentRow(row);
    }

    enum class Route {
        LoadChapter,
        DoubleClickChapter,
        LoadAll,
        Unanswered,
        Elephant,
        Incorrect,
        Resume,
        DoubleClickIncorrect,
        NewQuestions,
        UpdatedQuestions,
        ScenarioQuestions,
        PrintTestResults,
        Print,
    };

    void contentsLaunch()
    {
        const auto route = Route(m_random.bounded(quint32(Route::Print) + 1));
        const QString chosen = m_contents->txtK()->text();
        switch (route) {
        case Route::LoadChapter: {
            // The chapter on show: the chosen row, or the label when none is chosen.
            const QString onShow = m_contents->List1()->chosenText().isEmpty()
                ? m_contents->txtChapter()->text()
                : m_contents->List1()->chosenText();
            if (!m_contents->cmdLoadChapter()->isEnabled() || onShow.isEmpty())
                return;
            launch(QStringLiteral("Load Chapter"), onShow, !isAll(onShow), true,
                   [this] { m_contents->cmdLoadChapter()->Push(); });
            break;
        }
        case Route::DoubleClickChapter: {
            const QListWidgetItem *row = m_contents->List1()->currentItem();
            if (!row || !row->isSelected())
                return;
            // Without a click that changes the row, "Find All" may still be current.
            launch(QStringLiteral("double-click on the chapter"), chosen, !isAll(chosen), true,
                   [this] { m_contents->List1_DoubleClick(); });
            break;
        }
        case Route::LoadAll:
            launch(QStringLiteral("Load All Chapters"), kAll, false, true,
                   [this] { m_contents->cmdLoadAll()->Push(); });
            break;
        case Route::Unanswered:
            if (m_contents->txtUn()->text() == QLatin1String("0") || chosen.isEmpty())
                return;
            launch(QStringLiteral("Load Unanswered Questions Only"), chosen, !isAll(chosen), true,
                   [this] { m_contents->PushButton1()->Push(); });
            break;
        case Route::Elephant:
            if (chosen.isEmpty())
                return;
            launch(QStringLiteral("Load Questions From Elephant Memory"), chosen, !isAll(chosen),
                   true, [this] { m_contents->PushButton2()->Push(); });
            break;
        case Route::Incorrect:
            if (chosen.isEmpty())
                return;
            launch(QStringLiteral("Load Incorrect Questions Only"), chosen, !isAll(chosen), false,
                   [this] { m_contents->cmdMistakes()->Push(); });
            break;
        case Route::Resume: {
            // The last session is the open test's once it has ended.
            const QString last = m_test.window ? m_test.chapter : lastSessionChapter();
            const bool yes = m_random.bounded(4u) != 0;
            m_messages.answers = {yes};
            launch(yes ? QStringLiteral("Resume Test, Yes") : QStringLiteral("Resume Test, No"),
                   last, !isAll(last), false, [this] { m_contents->cmdReLoad()->Push(); });
            m_messages.answers.clear();
            break;
        }
        case Route::DoubleClickIncorrect: {
            ListBox *list = m_contents->List2();
            QList<int> rows;
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->text().isEmpty())
                    rows << i;
            }
            if (rows.isEmpty() || chosen.isEmpty())
                return;
            list->setCurrentRow(rows.at(int(m_random.bounded(quint32(rows.size())))));
            launch(QStringLiteral("double-click on \"%1\"").arg(list->currentItem()->text()),
                   chosen, !isAll(chosen), false, [this] { m_contents->List2_DoubleClick(); });
            break;
        }
        case Route::NewQuestions:
        case Route::UpdatedQuestions:
        case Route::ScenarioQuestions: {
            const char *names[] = {"New Questions", "Updated Questions", "Scenario Questions"};
            const char *buttons[] = {"cmdFindNew", "cmdChange", "cmdScene"};
            const int which = int(route) - int(Route::NewQuestions);
            // The set is of every chapter; the results are filed as the opening chapter's.
            launch(QString::fromLatin1(names[which]), chosen, false, false, [this, buttons, which] {
                m_contents->control<PushButton>(QString::fromLatin1(buttons[which]))->Push();
            });
            break;
        }
        case Route::PrintTestResults: {
            const QString last = m_test.window ? m_test.chapter : lastSessionChapter();
            launch(QStringLiteral("Print Test Results"), last, !isAll(last), false,
                   [this] { m_contents->cmdPrint()->Push(); });
            break;
        }
        case Route::Print:
            launch(QStringLiteral("Print"), QString(), false, false,
                   [this] { m_contents->cmdReport2()->Push(); });
            break;
        }
    }

    void quit()
    {
        switch (m_random.bounded(3u)) {
        case 0:
            quitBy(QStringLiteral("File > Quit"), [this] { m_contents->FileQuit_Action(); });
            break;
        case 1:
            quitBy(QStringLiteral("Exit of the table of contents"),
                   [this] { m_contents->cmdExit()->Push(); });
            break;
        default:
            quitBy(QStringLiteral("close box of the table of contents"),
                   [this] { m_contents->close(); });
        }
    }

    // Quitting ends the test in progress as its Exit button does.
    void quitBy(const QString &name, const std::function<void()> &push)
    {
        log(name);
        const Snapshot before = snapshot();
        const TestModel ended = m_test;
        const Ended facts = endingFacts();
        push();
        settle();
        if (!expect(m_quit.codes == QList<int>{0}, QStringLiteral("the program quits")))
            return;
        checkEnded(ended, facts, before, Ending::Exit);
        log(QStringLiteral("start the program again"));
        start();
    }

    // --- The simulated-exam chooser and the results window ------------------------------------

    void openChooser()
    {
        log(QStringLiteral("National Registry Simulation Test"));
        m_contents->cmdNR()->Push();
    }

    void chooserLaunch()
    {
        frmNR *chooser = frmNR::instance();
        const int row = int(m_random.bounded(quint32(chooser->List1()->count())));
        chooser->List1()->setCurrentRow(row);
        const QString chapter = chooser->txtChapter()->text();
        launch(QStringLiteral("chooser: Launch Chapter \"%1\"").arg(chapter), chapter, true, true,
               [chooser] { chooser->cmdLaunch()->Push(); });
        expect(!WindowRegistry::isOpen<frmNR>(), QStringLiteral("the chooser closes on a launch"));
    }

    void closeChooser()
    {
        log(QStringLiteral("chooser: Exit"));
        frmNR::instance()->cmdExit()->Push();
    }

    void openResults()
    {
        log(QStringLiteral("Results"));
        m_contents->cmdCharts()->Push();
    }

    void resultsDrill()
    {
        frmRemember *results = frmRemember::instance();
        MultiColumnListBox *list = results->List1();
        if (list->ListCount() == 0)
            return;
        list->setListIndex(int(m_random.bounded(quint32(list->ListCount()))));
        const QString chapter = m_contents->txtK()->text();
        launch(QStringLiteral("results: drill of \"%1\"").arg(chapter), chapter, !isAll(chapter),
               false, [results] { results->PushButton2()->Push(); });
    }

    void resultsChoose()
    {
        MultiColumnListBox *list = frmRemember::instance()->List1();
        if (list->ListCount() == 0)
            return;
        const int row = int(m_random.bounded(quint32(list->ListCount())));
        log(QStringLiteral("results: choose \"%1\"").arg(list->Cell(row, 0)));
        list->setListIndex(row);
    }

    void closeResults()
    {
        log(QStringLiteral("results: Exit"));
        frmRemember::instance()->cmdExit()->Push();
    }

    // --- The printing centre, the terminology library and the vocabulary builder ----------

    void openCentreFromTest()
    {
        log(QStringLiteral("Print (test window)"));
        noteCentreOpening();
        m_test.window->control<PushButton>(QStringLiteral("cmdBuild"))->Push();
    }

    // Which test window the printing centre about to open finds on show, if it opens anew.
    void noteCentreOpening()
    {
        if (!WindowRegistry::isOpen<frmBuild>())
            m_centreTest = m_test.window && m_test.window->isVisible() ? m_test.window : nullptr;
    }

    // One print job: it prints the open test's set, or the current chapter's when no test is
    // open, and leaves no test window behind.
    void printInCentre()
    {
        static const char *const kJobs[]
            = {"cmdAnswers",  "cmdAnswerSheet",   "cmdCorrection", "cmdFlash1",
               "PushButton1", "cmdPrintPictures", "cmdBuild"};
        const char *job = kJobs[m_random.bounded(quint32(std::size(kJobs)))];
        log(QStringLiteral("printing centre: %1").arg(QString::fromLatin1(job)));
        frmBuild *centre = frmBuild::instance();
        if (qstrcmp(job, "cmdBuild") == 0)
            centre->optNotesAnswers()->setValue(true);
        const int expected = m_test.window ? m_test.window->rs.RecordCount()
                                           : questionCount(m_contents->txtK()->text());
        const int jobs = m_progress.totals.size();
        centre->control<PushButton>(QString::fromLatin1(job))->Push();
        settle();
        if (expect(m_progress.totals.size() == jobs + 1, QStringLiteral("nothing was printed")))
            expect(m_progress.totals.last() == expected,
                   QStringLiteral("%1 questions were printed, not %2")
                       .arg(m_progress.totals.last())
                       .arg(expected));
    }

    void leaveCentre(bool exit)
    {
        log(exit ? QStringLiteral("printing centre: Exit")
                 : QStringLiteral("printing centre: close box"));
        const bool backToTest = m_centreTest && m_centreTest == m_test.window;
        frmBuild *centre = frmBuild::instance();
        if (exit)
            centre->cmdExit()->Push();
        else
            centre->close();
        settle();
        m_centreTest = nullptr;
        expect(!WindowRegistry::isOpen<frmBuild>(), QStringLiteral("the printing centre is open"));
        if (exit && backToTest)
            expect(m_test.window->isVisible()
                       && QTest::qWaitForWindowActive(m_test.window.data(), 2000),
                   QStringLiteral("Exit of the printing centre does not take the test up"));
    }

    void openTerms(bool fromContents)
    {
        log(fromContents ? QStringLiteral("Terminology (table of contents)")
                         : QStringLiteral("Terminology (test window)"));
        if (fromContents)
            m_contents->cmdTerms()->Push();
        else
            m_test.window->control<PushButton>(QStringLiteral("cmdTerms"))->Push();
    }

    void closeTerms()
    {
        leave(QStringLiteral("terminology"), frmTerms::instance(), frmTerms::instance()->cmdExit());
    }

    // Leaves the window by its Exit button or by its close box.
    void leave(const QString &name, Window *window, PushButton *exitButton)
    {
        const bool exit = m_random.bounded(2u) == 0;
        log(name + (exit ? QStringLiteral(": Exit") : QStringLiteral(": close box")));
        if (exit)
            exitButton->Push();
        else
            window->close();
    }

    void openVocab()
    {
        log(QStringLiteral("terminology: Create Custom Test"));
        frmTerms::instance()->cmdCreate()->Push();
    }

    void vocabPrint()
    {
        log(QStringLiteral("vocabulary builder: Print"));
        noteCentreOpening();
        frmVocab::instance()->cmdPirint()->Push();
    }

    void closeVocab()
    {
        leave(QStringLiteral("vocabulary builder"), frmVocab::instance(),
              frmVocab::instance()->cmdExit());
    }

    // --- The menu bars ------------------------------------------------------------------------

    // A command of the window's menu bar, chosen at random among all of them.
    QString anyCommand(Window *window)
    {
        QStringList names;
        for (const MenuDesign &menu : window->menuBarModel()->menus()) {
            for (const MenuItemDesign &item : menu.items) {
                if (item.text != QLatin1String("-"))
                    names << item.name;
            }
        }
        return names.at(int(m_random.bounded(quint32(names.size()))));
    }

    // Runs the command as the window's menu runs it; an editing command without a handler of
    // the window's acts on the focused field, and is left out.
    void runCommand(Window *window, const QString &name, const QList<bool> &answers = {})
    {
        log(QStringLiteral("%1: menu %2")
                .arg(QString::fromLatin1(window->metaObject()->className()), name));
        m_messages.answers = answers;
        if (window->hasMenuHandler(name))
            window->runMenuHandler(name);
        m_messages.answers.clear();
        settle();
    }

    void contentsMenu()
    {
        const QString name = anyCommand(m_contents);
        if (name == QLatin1String("FileQuit") || name == QLatin1String("FileEnd")) {
            quitBy(QStringLiteral("frmContents: menu ") + name,
                   [this, name] { m_contents->runMenuHandler(name); });
            return;
        }
        if (name == QLatin1String("Options_Upgrade")) {
            // Declined: the walk goes on with its database.
            runCommand(m_contents, name, {false});
            return;
        }
        const bool resetsTime = name.startsWith(QLatin1String("mnuDeleteStudy"))
            || name.startsWith(QLatin1String("mnuResetTime"));
        const bool yes = m_random.bounded(2u) == 0;
        runCommand(m_contents, name, {yes});
        // Headless, a maximised window never becomes the active one: the walk, which checks
        // that every launched test does, goes back to the normal size.
        if (name == QLatin1String("mnuMax"))
            runCommand(m_contents, QStringLiteral("mnuNormal"));
        closeStrays();
        if (resetsTime && yes)
            refileWith(QStringLiteral("a reset of the study time"), false, true);
    }

    void testMenu()
    {
        frmMain *test = m_test.window;
        const QString name = anyCommand(test);
        if (name == QLatin1String("FileExit")) {
            storeOnly(QStringLiteral("frmMain: menu FileExit"), false);
            return;
        }
        runCommand(test, name);
        // The walk answers as the bypass mode judges; editing ends unsaved.
        if (name == QLatin1String("mnuUserAnswerButton") || name.startsWith(QLatin1String("Option"))
            || name == QLatin1String("OptionShowCorrect"))
            runCommand(test, QStringLiteral("mnuBipassAnswerButton"));
        if (name == QLatin1String("QuestionsUnlockQuestions"))
            runCommand(test, QStringLiteral("QuestionsLockQuestions"), {false});
        closeStrays();
        if (!expect(m_test.window && m_test.window->isVisible(),
                    QStringLiteral("a menu command left the test")))
            return;
        followSet();
    }

    void resultsMenu()
    {
        const bool yes = m_random.bounded(2u) == 0;
        runCommand(frmRemember::instance(), anyCommand(frmRemember::instance()), {yes});
        closeStrays();
        refileWith(QStringLiteral("a command of the results window"), true, false);
    }

    // After a command that may load another set: the passes and chapters as the test window now
    // holds them.
    void followSet()
    {
        frmMain *test = m_test.window;
        const RecordSet marks = m_db.query(QStringLiteral("SELECT XX FROM Mark ORDER BY rowid"));
        m_test.answeredInPass.clear();
        for (int row = 0; row < test->rs.RecordCount() && row < marks.RecordCount(); ++row) {
            if (marks.valueAt(row, QStringLiteral("XX")) == QLatin1String("X"))
                m_test.answeredInPass.insert(row);
        }
        if (!sameText(test->txtK()->text(), m_test.chapter)) {
            m_test.chapter = test->txtK()->text();
            m_test.singleChapter = false;
        }
        for (int row = 0; row < test->rs.RecordCount(); ++row) {
            if (!sameText(test->rs.valueAt(row, QStringLiteral("Chapter")), m_test.chapter))
                m_test.singleChapter = false;
        }
    }

    // Windows that a command opened on show and the walk does not use (the about box, the
    // review, a prompt, the spelling dialog) are closed as the user closes them.
    void closeStrays()
    {
        static const QStringList kWalked{"frmContents", "frmMain",  "frmRemember", "frmNR",
                                         "frmBuild",    "frmTerms", "frmVocab"};
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<Window *>(widget);
            const QString name
                = window ? QString::fromLatin1(window->metaObject()->className()) : QString();
            if (window && window->isVisible() && !kWalked.contains(name)) {
                log(QStringLiteral("close %1").arg(name));
                window->Close();
            }
        }
        settle();
    }

    // --- A launch, from wherever ------------------------------------------------------------

    // Runs `push`, a launch of a test on `chapter` (empty: a print-out, no test afterwards).
    // The open test ends first through its Exit; the launched test window is fresh, alone, on
    // show and in front, the table of contents hidden when `hidesContents`.
    void launch(const QString &name, const QString &chapter, bool singleChapter, bool hidesContents,
                const std::function<void()> &push)
    {
        log(name);
        const Snapshot before = snapshot();
        const TestModel ended = m_test;
        const Ended facts = endingFacts();
        m_messages.shown.clear();
        m_messages.asked.clear();
        push();
        settle();
        if (ended.window || facts.wasOpen) {
            if (!expect(!ended.window, QStringLiteral("the open test did not end")))
                return;
            checkEnded(ended, facts, before, Ending::Exit);
        }
        m_test = {};
        frmMain *test = WindowRegistry::openInstance<frmMain>();
        if (chapter.isEmpty()) {
            expect(!test, QStringLiteral("a print-out leaves no test window"));
            expect(m_contents->isVisible(), QStringLiteral("printing keeps the contents shown"));
            return;
        }
        if (!test) {
            // A drill that found nothing, or a resume declined, says so and shows the contents.
            expect(m_contents->isVisible(),
                   QStringLiteral("the contents after a launch of nothing"));
            expect(!m_messages.shown.isEmpty() || !m_messages.asked.isEmpty(),
                   QStringLiteral("a launch that does nothing says nothing"));
            return;
        }
        m_test.window = test;
        m_test.chapter = chapter;
        m_test.singleChapter = singleChapter;
        expect(test->isVisible(), QStringLiteral("the launched test window is shown"));
        expect(test->txtK()->text() == chapter,
               QStringLiteral("the launched test is of \"%1\", not \"%2\"")
                   .arg(test->txtK()->text(), chapter));
        expect(m_contents->isVisible() != hidesContents,
               hidesContents ? QStringLiteral("the launch leaves the contents shown")
                             : QStringLiteral("the launch hides the contents"));
        if (singleChapter) {
            for (int row = 0; row < test->rs.RecordCount(); ++row) {
                if (!expect(sameText(test->rs.valueAt(row, QStringLiteral("Chapter")), chapter),
                            QStringLiteral("the launched set of \"%1\" holds a question of \"%2\"")
                                .arg(chapter, test->rs.valueAt(row, QStringLiteral("Chapter")))))
                    return;
            }
        }
        expect(QTest::qWaitForWindowActive(test, 2000),
               QStringLiteral("the launched test window is not the active one"));
    }

    // --- Checks ------------------------------------------------------------------------------

    // What the test window shows as it ends.
    struct Ended
    {
        bool wasOpen = false;
        QString score;
        bool answered = false; // some answer is in its tallies
        QString chapterOnShow;
        qint64 studyMinutes = 0;
    };

    Ended endingFacts() const
    {
        Ended facts;
        frmMain *test = WindowRegistry::openInstance<frmMain>();
        if (!test)
            return facts;
        facts.wasOpen = true;
        facts.score = test->control<TextField>(QStringLiteral("txtScore"))->text().trimmed();
        facts.answered = field(test, "txtCorrect") + field(test, "txtIncorrect") > 0;
        facts.chapterOnShow = test->rs.hasRow()
            ? test->rs.Field(QStringLiteral("Chapter")).trimmed()
            : test->txtChapter()->text().trimmed();
        facts.studyMinutes = field(test, "txtHours") * 60 + field(test, "txtMinutes");
        return facts;
    }

    // A test ended: what it filed is checked, and is what stays filed until the next end.
    void checkEnded(const TestModel &ended, const Ended &facts, const Snapshot &before, Ending how)
    {
        checkEndedFiling(ended, facts, before, how);
        refile();
    }

    void checkEndedFiling(const TestModel &ended, const Ended &facts, const Snapshot &before,
                          Ending how)
    {
        if (!ended.window && !facts.wasOpen)
            return;
        const QString filed = ended.chapter.toUpper();
        Database &db = m_db;
        expect(db.readValue(QStringLiteral("PRAGMA integrity_check")).value_or(QString())
                   == QLatin1String("ok"),
               QStringLiteral("PRAGMA integrity_check"));
        expect(
            sameText(
                db.readValue(QStringLiteral("SELECT Chapter FROM Settings1")).value_or(QString()),
                ended.chapter),
            QStringLiteral("the session is stored under another chapter than \"%1\"")
                .arg(ended.chapter));
        if (ended.singleChapter) {
            for (const QString &answered : ended.answeredChapters) {
                expect(answered == filed,
                       QStringLiteral("questions of \"%1\" were answered in a test of \"%2\"")
                           .arg(answered, ended.chapter));
            }
        }
        const Snapshot after = snapshot();
        const bool exit = how == Ending::Exit;
        for (auto it = before.chapters.cbegin(); it != before.chapters.cend(); ++it) {
            const Stored &was = it.value();
            const Stored &now = after.chapters.value(it.key());
            const bool tested = exit && it.key() == filed;
            const QString line
                = tested && val(facts.score) > val(was.line) ? facts.score : was.line;
            expect(now.line == line,
                   QStringLiteral("the high score of \"%1\" is \"%2\", not \"%3\"")
                       .arg(it.key(), now.line, line));
            const qint64 minutes = was.minutes + (tested ? ended.studySeconds / 60 : 0);
            expect(now.minutes == minutes,
                   QStringLiteral("the study time of \"%1\" is %2 minutes, not %3")
                       .arg(it.key())
                       .arg(now.minutes)
                       .arg(minutes));
        }
        expect(facts.studyMinutes == ended.studySeconds / 60,
               QStringLiteral("the study timer counted %1 minutes, not %2")
                   .arg(facts.studyMinutes)
                   .arg(ended.studySeconds / 60));
        const bool history = exit && facts.answered && !facts.chapterOnShow.isEmpty()
            && !isAll(facts.chapterOnShow);
        if (!expect(after.historyRows == before.historyRows + (history ? 1 : 0),
                    QStringLiteral("%1 history rows were added")
                        .arg(after.historyRows - before.historyRows))
            || !history)
            return;
        const RecordSet last = db.query(
            QStringLiteral("SELECT Chapter, Score FROM Remember ORDER BY rowid DESC LIMIT 1"));
        expect(
            last.Field(QStringLiteral("Chapter")) == facts.chapterOnShow
                && last.Field(QStringLiteral("Score")) == facts.score,
            QStringLiteral("the history row is %1 for \"%2\"")
                .arg(last.Field(QStringLiteral("Score")), last.Field(QStringLiteral("Chapter"))));
        if (ended.singleChapter)
            expect(sameText(facts.chapterOnShow, ended.chapter),
                   QStringLiteral("the history row is not of the chapter tested"));
    }

    // After every step: one test window at most, the one the user launched; no window hidden
    // with nothing to bring it back; some window on show, or the program has quit.
    void checkWindows()
    {
        int testWindows = 0;
        bool anyShown = false;
        QStringList hidden;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<Window *>(widget);
            if (!window)
                continue;
            if (qobject_cast<frmMain *>(window))
                ++testWindows;
            if (window->isVisible())
                anyShown = true;
            else
                hidden << QString::fromLatin1(window->metaObject()->className());
        }
        expect(testWindows <= 1, QStringLiteral("%1 test windows").arg(testWindows));
        expect(WindowRegistry::openInstance<frmMain>() == m_test.window.data(),
               QStringLiteral("the test window is not the one launched"));
        const bool testShown = m_test.window && m_test.window->isVisible();
        // The table of contents waits hidden while a test is on show; its end shows it again.
        if (testShown)
            hidden.removeAll(QStringLiteral("frmContents"));
        expect(hidden.isEmpty(), QStringLiteral("hidden and orphaned: ") + hidden.join(u' '));
        expect(anyShown, QStringLiteral("no window is left, and the program goes on"));
        if (m_contents)
            checkChapterOnShow();
    }

    // After every step: what is filed is what the last end of a test left, and the last
    // session is the last test the walk ended.
    void checkFiled()
    {
        const Snapshot now = snapshot();
        expect(sessionRow() == m_session,
               QStringLiteral("the last session became %1, no test ended")
                   .arg(sessionRow().join(u'|')));
        for (auto it = m_filed.chapters.cbegin(); it != m_filed.chapters.cend(); ++it) {
            const Stored &stored = now.chapters.value(it.key());
            expect(stored.line == it.value().line && stored.minutes == it.value().minutes,
                   QStringLiteral("\"%1\" has high score \"%2\" and %3 minutes, no test ended")
                       .arg(it.key(), stored.line)
                       .arg(stored.minutes));
        }
        expect(now.historyRows == m_filed.historyRows,
               QStringLiteral("%1 history rows were added, no test ended")
                   .arg(now.historyRows - m_filed.historyRows));
    }

    void refile()
    {
        m_filed = snapshot();
        m_session = sessionRow();
    }

    // After a command that changes stored figures itself: the last session stays, the study
    // time goes to 0 if the command may reset it, and the high scores and the history change only
    // when the command may clear statistics.
    void refileWith(const QString &command, bool statistics, bool studyTime)
    {
        const Snapshot now = snapshot();
        expect(sessionRow() == m_session,
               QStringLiteral("%1 changed the last session").arg(command));
        for (auto it = m_filed.chapters.cbegin(); it != m_filed.chapters.cend(); ++it) {
            const Stored &stored = now.chapters.value(it.key());
            expect(statistics || stored.line == it.value().line,
                   QStringLiteral("%1 changed the high score of \"%2\"").arg(command, it.key()));
            expect(statistics || stored.minutes == it.value().minutes
                       || (studyTime && stored.minutes == 0),
                   QStringLiteral("%1 changed the study time of \"%2\"").arg(command, it.key()));
        }
        expect(statistics || now.historyRows == m_filed.historyRows,
               QStringLiteral("%1 changed the score history").arg(command));
        refile();
    }

    QStringList sessionRow()
    {
        const RecordSet row = m_db.query(QStringLiteral(
            "SELECT Correct, Incorrect, Score, Count, Total, Chapter, balloon, Date1, "
            "Time1 FROM Settings1"));
        QStringList values;
        for (const char *column : {"Correct", "Incorrect", "Score", "Count", "Total", "Chapter",
                                   "balloon", "Date1", "Time1"})
            values << row.Field(QString::fromLatin1(column));
        return values;
    }

    int questionCount(const QString &chapter)
    {
        return isAll(chapter)
            ? int(val(m_db.readValue(QStringLiteral("SELECT COUNT(*) FROM Questions"))
                          .value_or(QString())))
            : int(val(m_db.readValue(
                              QStringLiteral(
                                  "SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                              SqlParams{chapter})
                          .value_or(QString())));
    }

    // The table of contents shows the chapter it uses: the chosen row and the label are the
    // current chapter, and while that is "All" no row is chosen and Load Chapter is off.
    void checkChapterOnShow()
    {
        const QString current = m_contents->txtK()->text();
        const QString chosen = m_contents->List1()->chosenText();
        if (isAll(current)) {
            expect(chosen.isEmpty(),
                   QStringLiteral("\"All\" is current, \"%1\" is chosen").arg(chosen));
            expect(!m_contents->cmdLoadChapter()->isEnabled(),
                   QStringLiteral("\"All\" is current, Load Chapter is on"));
        } else if (!chosen.isEmpty()) {
            expect(sameText(chosen, current),
                   QStringLiteral("\"%1\" is current, \"%2\" is chosen").arg(current, chosen));
        }
        expect(m_contents->txtChapter()->text() == current,
               QStringLiteral("\"%1\" is current, \"%2\" is shown")
                   .arg(current, m_contents->txtChapter()->text()));
    }

    Snapshot snapshot()
    {
        Snapshot shot;
        Database &db = m_db;
        const RecordSet rows = db.query(QStringLiteral("SELECT Chapter, Line, Minutes, Hours FROM "
                                                       "Chapters ORDER BY rowid"));
        for (int row = 0; row < rows.RecordCount(); ++row) {
            Stored stored;
            stored.line = rows.valueAt(row, QStringLiteral("Line"));
            stored.minutes = val(rows.valueAt(row, QStringLiteral("Hours"))) * 60
                + val(rows.valueAt(row, QStringLiteral("Minutes")));
            shot.chapters.insert(rows.valueAt(row, QStringLiteral("Chapter")).toUpper(), stored);
        }
        shot.historyRows = int(
            val(db.readValue(QStringLiteral("SELECT COUNT(*) FROM Remember")).value_or(QString())));
        return shot;
    }

    QString lastSessionChapter()
    {
        return m_db.readValue(QStringLiteral("SELECT Chapter FROM Settings1")).value_or(QString());
    }

    // --- Helpers -----------------------------------------------------------------------------

    // Deletes the windows that closed. The rest of what waits for the event loop (painting,
    // the activation of a window, the one-shot timers of a click) runs at each launch, which
    // waits for its window to become active: painting the windows at every step would cost
    // most of the run.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static qint64 field(const frmMain *test, const char *name)
    {
        return val(test->control<TextField>(QString::fromLatin1(name))->text());
    }

    static bool sameText(const QString &a, const QString &b)
    {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    }

    static bool isAll(const QString &chapter) { return sameText(chapter, kAll); }

    void log(const QString &step) { m_steps << step; }

    bool expect(bool holds, const QString &rule)
    {
        if (!holds && m_failure.isEmpty())
            m_failure = QStringLiteral("after step %1: %2").arg(m_steps.size()).arg(rule);
        return holds;
    }
    void fail(const QString &rule) { expect(false, rule); }

    QRandomGenerator m_random;
    Database m_db;
    ScriptedMessages &m_messages;
    TestClock &m_clock;
    RecordingQuit &m_quit;
    ScriptedProgress &m_progress;
    QPointer<frmContents> m_contents;
    TestModel m_test;
    // The test window on show when the printing centre opened, the one its Exit takes up.
    QPointer<frmMain> m_centreTest;
    // What is filed and the last session, as the last end of a test left them.
    Snapshot m_filed;
    QStringList m_session;
    QStringList m_steps;
    QString m_failure;
};

} // namespace

class OneTestScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installFromSql(bankSql()); }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.reset();
        m_quit.clear();
    }

    void randomWalks_data()
    {
        QTest::addColumn<quint32>("seed");
        // Three walks in the suite; ONETEST_SEEDS=n walks the seeds 1 to n.
        const int seeds = qMax(3, qEnvironmentVariableIntValue("ONETEST_SEEDS"));
        for (quint32 seed = 1; seed <= quint32(seeds); ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomWalks()
    {
        QFETCH(quint32, seed);
        Scenario scenario(seed, m_messages, m_clock, m_quit, m_progress);
        const bool held = scenario.run(250);
        // In full on the error output: a test's message is cut short.
        if (!held)
            std::fprintf(stderr, "seed %u, %s\n", seed, qUtf8Printable(scenario.failure()));
        QVERIFY2(held, qPrintable(scenario.failure().section(u'\n', 0, 0)));
    }

    // As first reported: a test launched from the chooser, then Load Chapter of another
    // chapter, then Exit. Each test's results go to the chapter whose questions were answered.
    void chooserThenLoadChapterFileEachTestUnderItsChapter()
    {
        const QString trauma = QStringLiteral("NR - Trauma");
        frmContents *contents = frmContents::instance();
        contents->Show();
        contents->cmdNR()->Push();
        frmNR *chooser = frmNR::instance();
        chooser->List1()->setCurrentRow(frmNR::chapterNames().indexOf(trauma));
        chooser->cmdLaunch()->Push();
        QVERIFY(!contents->isVisible());
        QPointer<frmMain> first = frmMain::instance();
        QCOMPARE(first->txtK()->text(), trauma);
        answerRightly(first);

        choose(contents, QStringLiteral("Roofs"));
        contents->cmdLoadChapter()->Push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(lastHistoryRow(), (QStringList{"100", trauma}));
        QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = ?", trauma),
                 QStringLiteral("100"));
        frmMain *second = frmMain::instance();
        QCOMPARE(second->txtK()->text(), QStringLiteral("Roofs"));
        QCOMPARE(second->rs.Field(QStringLiteral("Chapter")), QStringLiteral("Roofs"));
        QVERIFY(!contents->isVisible());

        answerRightly(second);
        second->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        QCOMPARE(lastHistoryRow(), (QStringList{"100", "Roofs"}));
        QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = ?", QStringLiteral("Roofs")),
                 QStringLiteral("100"));
        QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = ?", trauma),
                 QStringLiteral("100"));
        QCOMPARE(stored("SELECT Chapter FROM Settings1"), QStringLiteral("Roofs"));
    }

    // Every way of quitting with a test open ends the test as its Exit button ends it
    // (session, study time, high score, history row), and the program quits.
    void quittingEndsTheTestAsItsExitDoes_data()
    {
        QTest::addColumn<int>("way");
        QTest::addRow("close box of the table of contents") << 0;
        QTest::addRow("File > Quit") << 1;
        QTest::addRow("close of the start window") << 2;
        QTest::addRow("File > End") << 3;
        QTest::addRow("Exit of the table of contents") << 4;
    }
    void quittingEndsTheTestAsItsExitDoes()
    {
        QFETCH(int, way);
        frmContents *contents = frmContents::instance();
        contents->Show();
        contents->cmdReLoad()->Push();
        QVERIFY(contents->isVisible());
        frmMain *test = frmMain::instance();
        answerRightly(test);
        m_clock.elapsed += 67 * 1000;
        test->control<PushButton>(QStringLiteral("cmdTime"))->Push();
        const int history = stored("SELECT COUNT(*) FROM Remember").toInt();

        if (way == 0)
            QVERIFY(!contents->close());
        else if (way == 1)
            contents->runMenuHandler(QStringLiteral("FileQuit"));
        else if (way == 2)
            QVERIFY(!frmSplash::instance()->close());
        else if (way == 3)
            contents->runMenuHandler(QStringLiteral("FileEnd"));
        else
            contents->cmdExit()->Push();
        QCOMPARE(m_quit.codes, QList<int>{0});
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(stored("SELECT Correct FROM Settings1"), QStringLiteral("2"));
        QCOMPARE(stored("SELECT Chapter FROM Settings1"), QStringLiteral("Walls"));
        QCOMPARE(stored("SELECT Minutes FROM Chapters WHERE Chapter = 'Walls'"),
                 QStringLiteral("1"));
        QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = 'Walls'"), QStringLiteral("66"));
        QCOMPARE(stored("SELECT COUNT(*) FROM Remember").toInt(), history + 1);
        QCOMPARE(lastHistoryRow(), (QStringList{"66", "Walls"}));
    }

private:
    static void choose(frmContents *contents, const QString &chapter)
    {
        ListBox *list = contents->List1();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == chapter)
                list->setCurrentRow(row);
        }
    }
    static void answerRightly(frmMain *test)
    {
        const QString letter = test->rs.Field(QStringLiteral("Answer"));
        test->control<RadioButton>(QStringLiteral("opt") + letter)->setValue(true);
    }
    static QString stored(const char *sql, const QString &value = {})
    {
        Database db;
        Fixture::connect(db);
        return db
            .readValue(QString::fromLatin1(sql), value.isNull() ? SqlParams{} : SqlParams{value})
            .value_or(QString());
    }
    static QStringList lastHistoryRow()
    {
        return {stored("SELECT Score FROM Remember ORDER BY rowid DESC LIMIT 1"),
                stored("SELECT Chapter FROM Remember ORDER BY rowid DESC LIMIT 1")};
    }

    ScriptedMessages m_messages;
    TestClock m_clock;
    RecordingQuit m_quit;
    RecordingPrint m_print;
    ScriptedProgress m_progress;
    RecordingSpeech m_speech;
    RecordingMedia m_media;
    RecordingUrls m_urls;
};

int main(int argc, char **argv)
{
    // Every answer and every end of a test commits, and a commit waits for the disk: in memory
    // the walks take a fraction of the time, and what they check is the same.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QTemporaryDir home;
    prepareTestEnvironment(home);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    OneTestScenario test;
    return TestMain::run(&test, argc, argv, false);
}
#include "tst_onetest.moc"
