#include "Database.h"
#include "Fixture.h"
#include "ListBox.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>
#include <QPointer>

namespace {

// "Roofs": one question unanswered, one answered wrongly (in both memories), one answered
// right and marked new. "Walls": two answered right. The last session was on "Walls".
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '2', '0', '100', '2', '2', 'Walls');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Roofs', 'E'), ('Walls', '90'), ('Empty', 'E');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1', '', '', '', '', 'R', ''),
  ('Flashing is?', 'a', 'b', 'c', 'd', 'B', 'Roofs', '2', '2', '1', 'X', 'X', 'X', 'A', 'X', ''),
  ('Ridge height?', 'a', 'b', 'c', 'd', 'C', 'Roofs', '3', '3', '1', '', '', '', 'C', 'X',
   'NTQ'),
  ('Brick or stone?', 'a', 'b', 'c', 'd', 'A', 'Walls', '1', '4', '1', '', '', '', 'A', 'X', ''),
  ('Mortar mix?', 'a', 'b', 'c', 'd', 'B', 'Walls', '2', '5', '1', '', '', '', 'B', 'X', '');
)";

} // namespace

// Every way the table of contents starts the test window: the chapter or set it opens on,
// and which windows are on screen afterwards.
class ContentsLaunchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        m_contents = frmContents::instance();
        m_contents->Show();
    }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_messages.asked.clear();
        m_messages.answers.clear();
        m_speech.reset();
        m_print.reset();
    }

    void launches_data()
    {
        QTest::addColumn<QString>("chapter"); // chosen in the list; "All" through Find All
        QTest::addColumn<QString>("launch");
        QTest::addColumn<QString>("testChapter"); // empty: no test window afterwards
        QTest::addColumn<QStringList>("calls"); // the test's set, by bank number
        QTest::addColumn<bool>("contentsShown");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("overOpenTest"); // a test of "Walls" is on show before

        const QStringList none;
        const struct
        {
            const char *name;
            const char *chapter;
            const char *launch;
            const char *testChapter;
            QStringList calls;
            bool contentsShown;
            QStringList messages;
        } rows[] = {
            {"load chapter", "Roofs", "cmdLoadChapter", "Roofs", {"1", "2", "3"}, false, none},
            {"double-click on the chapter",
             "Roofs",
             "List1",
             "Roofs",
             {"1", "2", "3"},
             false,
             none},
            {"load all chapters",
             "Roofs",
             "cmdLoadAll",
             "All",
             {"1", "2", "3", "4", "5"},
             false,
             none},
            {"unanswered", "Roofs", "PushButton1", "Roofs", {"1"}, false, none},
            {"unanswered: none",
             "Walls",
             "PushButton1",
             "",
             none,
             true,
             {"There are no unanswered questions for Walls ."}},
            {"unanswered over all chapters", "All", "PushButton1", "All", {"1"}, false, none},
            {"elephant", "Roofs", "PushButton2", "Roofs", {"2"}, false, none},
            {"elephant: none, the chapter instead",
             "Walls",
             "PushButton2",
             "Walls",
             {"4", "5"},
             false,
             {"You have no Elephant Memory questions currently stored.\n\nQuestion Database "
              "Resetting."}},
            {"incorrect", "Roofs", "cmdMistakes", "Roofs", {"2"}, true, none},
            {"incorrect: none",
             "Walls",
             "cmdMistakes",
             "",
             none,
             true,
             {"You have no incorrectly answered questions currently stored."}},
            {"resume the last session", "Roofs", "cmdReLoad", "Walls", {"5"}, true, none},
            {"a question answered wrongly", "Roofs", "List2", "Roofs", {"2", "3"}, true, none},
            {"new questions", "Roofs", "cmdFindNew", "Roofs", {"3"}, true, none},
        };
        for (const auto &row : rows) {
            for (const bool overOpenTest : {false, true}) {
                QTest::addRow("%s%s", row.name, overOpenTest ? ", over an open test" : "")
                    << row.chapter << row.launch << row.testChapter << row.calls
                    << row.contentsShown << row.messages << overOpenTest;
            }
        }
    }
    // Over a test on show, a launch first ends that test through its Exit, so the old test's
    // results go to its own chapter; it then loads its own set in a window made afresh.
    void launches()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, launch);
        QFETCH(QString, testChapter);
        QFETCH(QStringList, calls);
        QFETCH(bool, contentsShown);
        QFETCH(QStringList, messages);
        QFETCH(bool, overOpenTest);
        QPointer<frmMain> open;
        if (overOpenTest) {
            // The last session resumed ("Walls", on its second question), answered rightly.
            m_contents->cmdReLoad()->Push();
            open = frmMain::instance();
            QCOMPARE(open->txtK()->text(), QStringLiteral("Walls"));
            open->control<RadioButton>(QStringLiteral("optB"))->setValue(true);
            QCOMPARE(open->control<TextField>(QStringLiteral("txtScore"))->text(),
                     QStringLiteral("100"));
        }
        choose(chapter);
        runLaunch(launch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(m_messages.shown, messages);
        if (overOpenTest && launch == QLatin1String("PushButton1") && testChapter.isEmpty()) {
            // Refused before anything happened: the test goes on.
            QVERIFY(open && open->isVisible());
            return;
        }
        if (overOpenTest) {
            QVERIFY(!open);
            QCOMPARE(stored("SELECT Chapter FROM Settings1"), QStringLiteral("Walls"));
            QCOMPARE(stored("SELECT Score || ' ' || Chapter FROM Remember ORDER BY rowid DESC"),
                     QStringLiteral("100 Walls"));
            QCOMPARE(stored("SELECT Line FROM Chapters WHERE Chapter = 'Walls'"),
                     QStringLiteral("100"));
        }
        QCOMPARE(m_contents->isVisible(), contentsShown);
        QCOMPARE(WindowRegistry::isOpen<frmMain>(), !testChapter.isEmpty());
        if (testChapter.isEmpty())
            return;
        frmMain *test = frmMain::instance();
        QVERIFY(test->isVisible());
        // The launch's own chapter, not the one that an ended test made current.
        QCOMPARE(test->txtK()->text(), testChapter);
        QStringList seen;
        for (int i = 0; i < calls.size(); ++i) {
            if (i > 0)
                test->cmdNext_Action();
            seen << test->control<TextField>(QStringLiteral("txtCall"))->text();
        }
        QCOMPARE(seen, calls);
    }

    void choosingAChapterSetsTheButtonsAndFigures()
    {
        choose(QStringLiteral("Roofs"));
        QCOMPARE(m_contents->txtNewChapter()->text(), QStringLiteral("Roofs"));
        QVERIFY(m_contents->cmdDelete()->isEnabled());
        QVERIFY(m_contents->cmdLoadChapter()->isEnabled());
        QCOMPARE(m_contents->txtUn()->text(), QStringLiteral("1"));

        choose(QStringLiteral("All"));
        QCOMPARE(m_contents->txtK()->text(), QStringLiteral("All"));
        QVERIFY(!m_contents->cmdLoadChapter()->isEnabled());
        // Find All chooses no row; the list keeps its place.
        QVERIFY(m_contents->List1()->selectedItems().isEmpty());
        QCOMPARE(m_contents->List1()->currentItem()->text(), QStringLiteral("Roofs"));

        // No row: nothing current, nothing to load or delete.
        choose(QStringLiteral("Roofs"));
        m_contents->List1()->clearSelection();
        QCOMPARE(m_contents->txtK()->text(), QString());
        QVERIFY(!m_contents->cmdDelete()->isEnabled());
        m_contents->List1_DoubleClick();
        m_contents->cmdLoadChapter()->Push();
        QCOMPARE(m_messages.shown,
                 QStringList{"There is no chapter selected. Please create or select a chapter "
                             "first."});
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        m_contents->List2()->clearSelection();
        m_contents->List2_DoubleClick();
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
    }

    // A chapter made current by another window (the results window, the chooser, the end of a
    // test: each sets txtK and txtChapter and pushes cmdGet) is the row chosen, and the one
    // Load Chapter loads; "All" leaves no row chosen and Load Chapter off. The Source field,
    // the high score and its labels follow it as they follow a pick in the list.
    void theChapterMadeCurrentElsewhereIsTheOneChosen()
    {
        struct Current
        {
            const char *chapter, *row, *highScore;
        };
        choose(QStringLiteral("Roofs"));
        for (const Current &current : {Current{"walls", "Walls", "90"}, Current{"All", "", ""},
                                       Current{"Roofs", "Roofs", "E"}, Current{"Gone", "", ""},
                                       Current{"Walls", "Walls", "90"}}) {
            const QString chapter = QString::fromLatin1(current.chapter);
            m_contents->txtK()->setText(chapter);
            m_contents->txtChapter()->setText(chapter);
            m_contents->cmdGet()->Push();
            const bool all = chapter == QLatin1String("All");
            const QString row = QString::fromLatin1(current.row);
            const QString highScore = QString::fromLatin1(current.highScore);
            QCOMPARE(m_contents->List1()->chosenText(), row);
            QCOMPARE(m_contents->txtNewChapter()->text(), row);
            QCOMPARE(m_contents->cmdLoadChapter()->isEnabled(), !all);
            QCOMPARE(m_contents->cmdDelete()->isEnabled(), !row.isEmpty());
            QCOMPARE(m_contents->txtK()->text(), chapter);
            QCOMPARE(m_contents->txtLastScore()->text(), highScore);
            QCOMPARE(m_contents->lblScore()->text(),
                     highScore.isEmpty() ? QString() : QStringLiteral("High Score -->"));
            QCOMPARE(m_contents->lblPercent()->isVisibleTo(m_contents), !highScore.isEmpty());
        }
        // A new chapter's name being typed stays when another window changes the chapter.
        m_contents->cmdNew()->Push();
        m_contents->txtNewChapter()->setText(QStringLiteral("Gutters"));
        m_contents->txtK()->setText(QStringLiteral("Roofs"));
        m_contents->txtChapter()->setText(QStringLiteral("Roofs"));
        m_contents->cmdGet()->Push();
        QCOMPARE(m_contents->txtNewChapter()->text(), QStringLiteral("Gutters"));
        QCOMPARE(m_contents->txtLastScore()->text(), QStringLiteral("E"));
        m_contents->cmdCancel()->Push();
        m_contents->txtK()->setText(QStringLiteral("Walls"));
        m_contents->txtChapter()->setText(QStringLiteral("Walls"));
        m_contents->cmdGet()->Push();
        m_contents->cmdLoadChapter()->Push();
        QCOMPARE(frmMain::instance()->txtK()->text(), QStringLiteral("Walls"));
        QCOMPARE(frmMain::instance()->rs.RecordCount(), 2);
    }

    void printingMakesItsChapterCurrentAndLeavesNoTestWindow()
    {
        choose(QStringLiteral("Roofs"));
        m_contents->txtChapter()->setText(QStringLiteral("Walls"));
        m_contents->cmdReport2()->Push();
        QCOMPARE(m_contents->txtK()->text(), QStringLiteral("Walls"));
        QCOMPARE(m_contents->txtChapter()->text(), QStringLiteral("Walls"));
        QVERIFY(m_contents->staCount()->text().startsWith(QLatin1String("Walls has 2")));
        QCOMPARE(m_print.titles.size(), 1);
        // The test window made to print holds no test: none is left behind, hidden.
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QVERIFY(m_contents->isVisible());

        // Nor does one made for a chapter without questions wait to offer adding some.
        choose(QStringLiteral("Empty"));
        m_contents->cmdReport2()->Push();
        QTest::qWait(50);
        QVERIFY(m_messages.asked.isEmpty());
        QVERIFY(!WindowRegistry::isOpen<frmMain>());

        // Print Test Results reports the last session's chapter, made current.
        choose(QStringLiteral("Roofs"));
        m_contents->cmdPrint()->Push();
        QCOMPARE(m_print.titles.size(), 3);
        QCOMPARE(m_contents->txtK()->text(), QStringLiteral("Walls"));
        QCOMPARE(m_contents->txtChapter()->text(), QStringLiteral("Walls"));
        QVERIFY(m_contents->isVisible());
        QVERIFY(frmMain::instance()->isVisible());
        QCOMPARE(frmMain::instance()->txtK()->text(), QStringLiteral("Walls"));
    }

    // A test window made only to print a chapter without questions is no test the user
    // opened: it offers no questions to add, not even while the print dialog keeps the event
    // loop running, and nothing of it stays on screen.
    void printingAnEmptyChapterAsksNothingAndLeavesOnlyTheContents()
    {
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        choose(QStringLiteral("Empty"));
        m_print.dialogWait = 100;
        m_contents->cmdReport2()->Push();
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.finished);
        QTest::qWait(50);
        QCOMPARE(m_messages.asked, QStringList());
        QCOMPARE(m_messages.shown, QStringList());
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QList<QWidget *> onScreen;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                onScreen << window;
        }
        QCOMPARE(onScreen, QList<QWidget *>{m_contents});
        QCOMPARE(m_contents->txtK()->text(), QStringLiteral("Empty"));
    }

    void loadAllIsRefusedOnlyForAnEmptyBank()
    {
        WindowRegistry::closeAll();
        Fixture::installFromSql(QStringLiteral(
            "INSERT INTO Settings1 (state, Chapter) VALUES ('Bypass Answer Button', 'All');"
            "INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');"));
        m_contents = frmContents::instance();
        m_contents->cmdLoadAll()->Push();
        QCOMPARE(m_messages.shown,
                 QStringList{"Does not appear to be any questions available.  Please make sure "
                             "you have created a chapter and have added questions."});
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(m_contents->txtK()->text(), QStringLiteral("All"));
    }

    void theUsersNameIsAskedForSpokenToAndStored()
    {
        QVERIFY(m_contents->cmdCharts()->isEnabled());
        m_contents->cmdCharts_Action();
        QVERIFY(!m_contents->txtEnterName()->isHidden());
        QVERIFY(m_contents->cmdReport2()->isHidden());
        QCOMPARE(m_speech.said.size(), 1);
        // Asked in writing too, beside the field, in the place of the button that asked.
        QVERIFY(m_contents->lblEnterName()->isVisible());
        QCOMPARE(m_contents->lblEnterName()->text(),
                 QStringLiteral("Please enter your name in the box below."));
        QVERIFY(m_contents->cmdCharts()->isHidden());
        m_contents->txtEnterName()->setText(QStringLiteral("Ann O'Neil"));
        QVERIFY(!m_contents->txtEnterName_KeyDown(QStringLiteral("\r")));
        QCOMPARE(m_speech.said.last(),
                 QStringLiteral("Thank you Ann O'Neil_. I will make a note of that."));
        QVERIFY(m_contents->txtEnterName()->isHidden());
        QVERIFY(m_contents->lblEnterName()->isHidden());
        QVERIFY(!m_contents->cmdCharts()->isHidden());
        Database db;
        Fixture::connect(db);
        QCOMPARE(db.readValue(QStringLiteral("SELECT Chapter FROM Recall ORDER BY rowid"))
                     .value_or(QString()),
                 QStringLiteral("Ann O'Neil"));

        // The name given is the one the reports print.
        m_contents->cmdPrint()->Push();
        QVERIFY(m_print.texts().contains(QStringLiteral("Report For User: Ann O'Neil")));
    }

private:
    // The launch by its control's name; the two lists by a double-click on their first row.
    void runLaunch(const QString &launch)
    {
        if (launch == QLatin1String("List1")) {
            m_contents->List1_DoubleClick();
        } else if (launch == QLatin1String("List2")) {
            m_contents->List2()->setCurrentRow(0);
            m_contents->List2_DoubleClick();
        } else {
            m_contents->control<PushButton>(launch)->Push();
        }
    }
    static QString stored(const char *sql)
    {
        Database db;
        Fixture::connect(db);
        return db.readValue(QString::fromLatin1(sql)).value_or(QString());
    }

    // A row of the chapter list, or "All" through Find All.
    void choose(const QString &chapter)
    {
        if (chapter == QLatin1String("All")) {
            m_contents->Reset_MouseDown(0, 0);
            return;
        }
        ListBox *list = m_contents->List1();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == chapter)
                list->setCurrentRow(i);
        }
    }

    ScriptedMessages m_messages;
    RecordingPrint m_print;
    RecordingSpeech m_speech;
    RecordingQuit m_quit;
    TestClock m_clock;
    frmContents *m_contents = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(ContentsLaunchTest)
#include "tst_contents_launch.moc"
