#include "Fixture.h"
#include "ListBox.h"
#include "MultiColumnListBox.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmNR.h"
#include "frmRemember.h"

#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>

// On a real X server with a window manager (see with-x-server beside this file), what the
// headless tests cannot see: after every launch the test window is the active window and the
// top of the stack, also after a question of the launch has had the focus; and the window
// manager's close of the table of contents ends the program.

namespace {

// "Roofs": one question unanswered, one answered wrongly (in both memories), one answered
// right and marked new. "Walls": answered right. The last session was on "Walls".
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '2', '0', '100', '2', '2', 'Walls');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Tester');
INSERT INTO Chapters (Chapter, Line) VALUES ('Roofs', '60'), ('Walls', '90'), ('NR - Trauma', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1', '', '', '', '', 'R', ''),
  ('Flashing is?', 'a', 'b', 'c', 'd', 'B', 'Roofs', '2', '2', '1', 'X', 'X', 'X', 'A', 'X',
   'SCQ'),
  ('Ridge height?', 'a', 'b', 'c', 'd', 'C', 'Roofs', '3', '3', '1', '', '', '', 'C', 'X',
   'NTQ'),
  ('Brick or stone?', 'a', 'b', 'c', 'd', 'A', 'Walls', '1', '4', '1', 'X', 'X', 'X', 'B', 'X',
   'CodeRQ'),
  ('Splint or sling?', 'a', 'b', 'c', 'd', 'A', 'NR - Trauma', '1', '5', '1', '', '', '', '',
   'R', '');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('60', 'Roofs', '12/1/26'),
  ('90', 'Walls', '12/2/26');
)";

// A window property of the root window, as the window manager keeps it: a list of windows.
QList<WId> rootWindows(const char *property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
    if (!xprop.waitForFinished(5000))
        return {};
    // NAME(WINDOW): window id # 0x1200007, 0x1400003
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const int hash = out.indexOf(u'#');
    QList<WId> windows;
    if (hash < 0)
        return windows;
    for (const QString &id : out.mid(hash + 1).split(u',', Qt::SkipEmptyParts))
        windows << WId(id.trimmed().toULongLong(nullptr, 0));
    return windows;
}

// Active for Qt and for the window manager, and above every other window.
bool inFront(QWidget *window)
{
    if (!window || !window->isVisible() || QApplication::activeWindow() != window)
        return false;
    const QList<WId> stacking = rootWindows("_NET_CLIENT_LIST_STACKING");
    return rootWindows("_NET_ACTIVE_WINDOW") == QList<WId>{window->winId()} && !stacking.isEmpty()
        && stacking.last() == window->winId();
}

} // namespace

class StackingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!rootWindows("_NET_SUPPORTING_WM_CHECK").isEmpty(), "no window manager runs");
    }
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        m_contents = frmContents::instance();
        m_contents->Show();
        QVERIFY(QTest::qWaitForWindowActive(m_contents, kWait));
    }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_quit.clear();
    }

    void launchedTestIsInFront_data()
    {
        QTest::addColumn<QString>("launch");
        QTest::addColumn<bool>("overOpenTest");
        for (const char *launch :
             {"Load Chapter", "double-click on the chapter", "Load All Chapters",
              "Load Unanswered Questions Only", "Load Questions From Elephant Memory",
              "Load Incorrect Questions Only", "double-click on a question", "New Questions",
              "Updated Questions", "Scenario Questions", "Print Test Results", "Resume Test",
              "chooser: Launch Chapter", "results: drill"}) {
            QTest::addRow("%s", launch) << QString::fromLatin1(launch) << false;
            QTest::addRow("%s over an open test", launch) << QString::fromLatin1(launch) << true;
        }
    }
    void launchedTestIsInFront()
    {
        QFETCH(QString, launch);
        QFETCH(bool, overOpenTest);
        if (overOpenTest) {
            m_contents->cmdMistakes()->Push();
            QTRY_VERIFY_WITH_TIMEOUT(inFront(frmMain::instance()), kWait);
            // The user goes back to the table of contents, which stays on show.
            m_contents->Show();
            QTRY_VERIFY_WITH_TIMEOUT(inFront(m_contents), kWait);
        }
        choose(QStringLiteral("Roofs"));
        const QHash<QString, std::function<void()>> pushes{
            {"Load Chapter", [this] { m_contents->cmdLoadChapter()->Push(); }},
            {"double-click on the chapter", [this] { m_contents->List1_DoubleClick(); }},
            {"Load All Chapters", [this] { m_contents->cmdLoadAll()->Push(); }},
            {"Load Unanswered Questions Only", [this] { m_contents->PushButton1()->Push(); }},
            {"Load Questions From Elephant Memory", [this] { m_contents->PushButton2()->Push(); }},
            {"Load Incorrect Questions Only", [this] { m_contents->cmdMistakes()->Push(); }},
            {"double-click on a question",
             [this] {
                 m_contents->List2()->setCurrentRow(0);
                 m_contents->List2_DoubleClick();
             }},
            {"New Questions", [this] { m_contents->cmdFindNew()->Push(); }},
            {"Updated Questions", [this] { m_contents->cmdChange()->Push(); }},
            {"Scenario Questions", [this] { m_contents->cmdScene()->Push(); }},
            {"Print Test Results", [this] { m_contents->cmdPrint()->Push(); }},
            // The question takes the focus first, and gives it back as it closes.
            {"Resume Test",
             [this] {
                 answerWhenActive(QMessageBox::Yes);
                 m_contents->cmdReLoad()->Push();
             }},
            {"chooser: Launch Chapter",
             [this] {
                 m_contents->cmdNR()->Push();
                 frmNR *chooser = frmNR::instance();
                 QVERIFY(QTest::qWaitForWindowActive(chooser, kWait));
                 chooser->List1()->setCurrentRow(
                     frmNR::chapterNames().indexOf(QStringLiteral("NR - Trauma")));
                 chooser->cmdLaunch()->Push();
             }},
            {"results: drill",
             [this] {
                 m_contents->cmdCharts()->Push();
                 frmRemember *results = frmRemember::instance();
                 QVERIFY(QTest::qWaitForWindowActive(results, kWait));
                 results->List1()->setListIndex(0);
                 results->PushButton2()->Push();
             }},
        };
        pushes.value(launch)();
        QPointer<frmMain> test = WindowRegistry::openInstance<frmMain>();
        QVERIFY2(test, "no test window was launched");
        QTRY_VERIFY_WITH_TIMEOUT(inFront(test), kWait);
        // And it stays there once every event of the launch has run.
        QCoreApplication::processEvents();
        QVERIFY(inFront(test));
    }

    // The window manager's close of the table of contents ends the program, and the test in
    // progress ends as its Exit ends it: its history row is filed.
    void closingTheContentsEndsTheProgram()
    {
        m_contents->cmdMistakes()->Push();
        frmMain *test = frmMain::instance();
        QTRY_VERIFY_WITH_TIMEOUT(inFront(test), kWait);
        const QString letter = test->rs.Field(QStringLiteral("Answer"));
        test->control<RadioButton>(QStringLiteral("opt") + letter)->setValue(true);
        const QString history = stored("SELECT COUNT(*) FROM Remember");

        QProcess wmctrl;
        wmctrl.start(
            QStringLiteral("wmctrl"),
            {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(m_contents->winId())});
        QVERIFY(wmctrl.waitForFinished(kWait));
        QCOMPARE(wmctrl.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_quit.codes, QList<int>{0}, kWait);
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(stored("SELECT COUNT(*) FROM Remember"), QString::number(history.toInt() + 1));
    }

private:
    static constexpr int kWait = 10000;

    void choose(const QString &chapter)
    {
        ListBox *list = m_contents->List1();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == chapter)
                list->setCurrentRow(row);
        }
    }

    // Answers the next question once the window manager has made it the active window.
    void answerWhenActive(QMessageBox::StandardButton answer)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !inFront(box))
                return;
            poll->stop();
            poll->deleteLater();
            box->button(answer)->click();
        });
        poll->start(20);
    }

    static QString stored(const char *sql)
    {
        Database db;
        Fixture::connect(db);
        return db.readValue(QString::fromLatin1(sql)).value_or(QString());
    }

    QPointer<frmContents> m_contents;
    RecordingQuit m_quit;
    RecordingPrint m_print;
    ScriptedProgress m_progress;
    RecordingSpeech m_speech;
    RecordingMedia m_media;
};

TARNWICK_REALX_TEST_MAIN(StackingTest)
#include "tst_stacking.moc"
