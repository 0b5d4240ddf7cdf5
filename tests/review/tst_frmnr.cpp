/*
 * Tests the simulated exam window, frmNR, together with the contents window that opens it and the
 * test window it launches. Each test starts from a fresh bank with the contents on show; tests
 * that need other scores write them straight into the Chapters table and then look at what the
 * window displays. Messages, speech and the request to quit go to recording objects, which the
 * tests read and which are emptied after each test. The cases cover how scores are averaged, when
 * they are read again, and what launching, reading aloud, leaving and a missing database do.
 */
#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextAreaChecks.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmNR.h"

#include <QFile>
#include <QPointer>

namespace {

// The six exam chapters with no score yet, a chapter of the contents' own, and questions for
// "NR - Trauma" and that chapter.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state)
VALUES ('System', '0', '#000000', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES
  ('Roofs', '70', '0', '0'),
  ('NR - Airway, Respiration, And Ventilation', 'E', '0', '0'),
  ('NR - Cardiology And Resuscitation', 'E', '0', '0'),
  ('NR - Trauma', 'E', '0', '0'),
  ('NR - Medical And OB-Gyn', 'E', '0', '0'),
  ('NR - EMS Operations', 'E', '0', '0'),
  ('NR - All Categories', 'E', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1'),
  ('First step at a crash?', 'a', 'b', 'c', 'd', 'B', 'NR - Trauma', '1', '2', '1'),
  ('Splint a closed fracture?', 'a', 'b', 'c', 'd', 'C', 'NR - Trauma', '2', '3', '1');
)";

// The third exam chapter, at row 2 of the list, and the only one of the six with questions in the
// bank.
const QString kTrauma = QStringLiteral("NR - Trauma");
// Has to match the window's message letter for letter, since the launch test compares the whole
// text.
const QString kChoose = QStringLiteral("Please Select A Chapter");
// Stands for a chapter without its row in a table of stored scores.
const QString kNoRow = QStringLiteral("-");

// Stores the six exam chapters' scores in list order; kNoRow deletes the chapter's row.
void storeScores(const QStringList &lines)
{
    // Works on its own connection, beside any window that is already open. Such a window goes on
    // showing the old scores until a row is chosen.
    Database db;
    Fixture::connect(db);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The position in the list alone decides which chapter gets a score, so at most six
        // entries may be passed, the five categories first and the whole test last.
        const QString &name = frmNR::chapterNames().at(i);
        if (lines.at(i) == kNoRow)
            QVERIFY(
                db.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = ?"), {name}));
        else
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ? WHERE Chapter = ?"),
                                  {lines.at(i), name}));
    }
}

// The sixth field is txtScore1, the stored score of the whole test. It is easily confused with
// txtScore, which shows the average of the five categories.
QStringList shownScores(const frmNR *nr)
{
    return {nr->txt1()->text(), nr->txt2()->text(), nr->txt3()->text(),
            nr->txt4()->text(), nr->txt5()->text(), nr->txtScore1()->text()};
}

QStringList rows(const ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// The recording objects belong to the test object and outlive the single tests, so cleanup has to
// empty them or one test would see what another recorded.
class FrmNRTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The bank comes first because the contents window works from the database.
        Fixture::installFromSql(QString::fromUtf8(kBank));
        m_contents = frmContents::instance();
        m_contents->Show();
    }
    void cleanup()
    {
        // Closing comes before the resets, so that anything recorded while the windows close is
        // wiped as well.
        WindowRegistry::closeAll();
        m_messages.reset();
        m_speech.reset();
        m_quit.clear();
    }

    void theContentsOpenItAndStayOnShow()
    {
        QVERIFY(m_contents->cmdNR()->isEnabled());
        m_contents->cmdNR()->Push();
        QVERIFY(WindowRegistry::isOpen<frmNR>());
        frmNR *nr = frmNR::instance();
        QVERIFY(nr->isVisible());
        QVERIFY(m_contents->isVisible());
        QCOMPARE(nr->windowTitle(), QStringLiteral("National Registry Simulated Exam"));
        QCOMPARE(rows(nr->List1()), frmNR::chapterNames());
        // No row is chosen on opening, which is why the chapter field is empty and a launch at
        // this point has to ask for a choice.
        QCOMPARE(nr->List1()->ListIndex(), -1);
        QCOMPARE(nr->txtChapter()->text(), QString());
        // The labels name the chapters whose scores sit beside them.
        const QStringList labels{nr->txtAir()->text(), nr->txtHeart()->text(),
                                 nr->txtTra()->text(), nr->txtMed()->text(),
                                 nr->txtEMS()->text(), nr->txtAll()->text()};
        QCOMPARE(labels, frmNR::chapterNames());
        QCOMPARE(shownScores(nr), QStringList(6, QStringLiteral("E")));
        // With "E" in all five categories the sum is 0, and 0 / 5 = 0. The whole test has no score
        // either, so the total repeats that average.
        QCOMPARE(nr->txtScore()->text(), QStringLiteral("0"));
        QCOMPARE(nr->txtTotal()->text(), QStringLiteral("0"));
        // Wrapping depends on the width the text area really has, so the window must be laid out
        // and on screen before it is checked.
        QVERIFY(QTest::qWaitForWindowExposed(nr));
        expectWrapped(nr->control<QPlainTextEdit>(QStringLiteral("txtRead")));
    }

    void scores_data()
    {
        QTest::addColumn<QStringList>("stored"); // five categories, then the whole test
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("total");
        const auto row = [](const char *name, const QStringList &stored, const char *average,
                            const char *total) {
            QTest::newRow(name) << stored << QString::fromLatin1(average)
                                << QString::fromLatin1(total);
        };

        // The categories give 85 + 90 + 77 = 252, and 252 / 5 = 50.4 is cut to 50. The total is
        // the mean of that and the whole test, (50 + 81) / 2 = 65.5, cut to 65.
        row("no score and empty count 0; the total halves", {"85", "90", "77", "E", "", "81"}, "50",
            "65");
        row("whole test empty: the total is the average", {"85", "90", "77", "E", "", ""}, "50",
            "50");
        row("whole test never scored: the total is the average", {"85", "90", "77", "E", "", "E"},
            "50", "50");
        // One score of 90 gives 90 / 5 = 18. Dividing by the number of scored chapters would give
        // 90.
        row("always divided by five", {"90", "E", "E", "E", "E", ""}, "18", "18");
        row("fractions dropped: 449 / 5 and (89 + 90) / 2", {"90", "90", "90", "90", "89", "90"},
            "89", "89");
        row("all empty", QStringList(6, QString()), "0", "0");
        // The four rows that remain add up to 260, and 260 / 5 = 52. Without a row for the whole
        // test the total is that same average.
        row("chapters without their rows show empty and count 0",
            {"80", kNoRow, "70", "60", "50", kNoRow}, "52", "52");
    }
    void scores()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, average);
        QFETCH(QString, total);
        // The scores are stored before the window is made, since it reads them as it opens. For
        // the comparison the "-" marks are then turned into empty texts, which is what a field
        // shows for a chapter without a row.
        storeScores(stored);

        frmNR *nr = frmNR::instance();
        // Each field shows its chapter's score as stored.
        QCOMPARE(shownScores(nr), stored.replaceInStrings(kNoRow, QString()));
        QCOMPARE(nr->txtScore()->text(), average);
        QCOMPARE(nr->txtTotal()->text(), total);
    }

    void choosingARowRereadsTheScores()
    {
        frmNR *nr = frmNR::instance();
        storeScores({"90", "E", "E", "E", "E", "E"});
        // The score stored a moment ago is not on show yet. Without this check the test could not
        // tell a fresh read from a value that was there all along.
        QCOMPARE(nr->txt1()->text(), QStringLiteral("E"));

        nr->List1()->setCurrentRow(2);
        QCOMPARE(nr->txtChapter()->text(), kTrauma);
        QCOMPARE(nr->txt1()->text(), QStringLiteral("90"));
        QCOMPARE(nr->txtScore()->text(), QStringLiteral("18"));

        // In Qt this removes the selection but leaves row 2 the current row. The empty chapter
        // field shows that the window goes by the selection, and that losing it brings up no
        // message.
        nr->List1()->clearSelection();
        QCOMPARE(nr->txtChapter()->text(), QString());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void launch_data()
    {
        QTest::addColumn<int>("row"); // -1: none chosen
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("leftOver"); // a hidden test window of another chapter
        QTest::newRow("Launch without a choice") << -1 << false << false;
        QTest::newRow("double-click without a choice") << -1 << true << true;
        QTest::newRow("Launch") << 2 << false << false;
        QTest::newRow("Launch over a hidden test window") << 2 << false << true;
        QTest::newRow("double-click over a hidden test window") << 2 << true << true;
    }
    void launch()
    {
        QFETCH(int, row);
        QFETCH(bool, doubleClick);
        QFETCH(bool, leftOver);
        // A QPointer turns null when its window is deleted. A plain pointer could equal the
        // address of a new window and spoil the comparison at the end.
        QPointer<frmMain> hidden;
        if (leftOver) {
            // The chapter is set before the test window is made, so that the leftover belongs to
            // Roofs and not to the chapter launched later.
            m_contents->txtK()->setText(QStringLiteral("Roofs"));
            hidden = frmMain::instance();
            QVERIFY(!hidden->isVisible());
        }
        frmNR *nr = frmNR::instance();

        // A real double click needs a row to land on. Without one, the handler is called directly
        // further down.
        if (doubleClick && row >= 0) {
            QListWidget *list = nr->List1();
            const QPoint middle = list->visualItemRect(list->item(row)).center();
            // As the window system delivers one: QTest's double click is the second press alone.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle);
            // The events go to the viewport, the widget inside a list that receives the mouse. The
            // first click also selects the row, so the double click finds a chapter already
            // chosen.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middle);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, middle);
        } else {
            if (row >= 0)
                nr->List1()->setCurrentRow(row);
            if (doubleClick)
                nr->List1_DoubleClick();
            else
                nr->cmdLaunch()->Push();
        }

        // A launch hides the table of contents, as its own launches do.
        QCOMPARE(m_contents->isVisible(), row < 0);
        // A refused launch leaves everything as it was: the exam window stays open, no test window
        // is made, and a hidden one is neither shown nor replaced.
        if (row < 0) {
            QCOMPARE(m_messages.shown, QStringList{kChoose});
            QVERIFY(WindowRegistry::isOpen<frmNR>());
            QCOMPARE(WindowRegistry::isOpen<frmMain>(), leftOver);
            // The check on leftOver has to come first, because instance() makes a test window when
            // there is none.
            QVERIFY(!leftOver || (frmMain::instance() == hidden && !hidden->isVisible()));
            return;
        }
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!WindowRegistry::isOpen<frmNR>());
        QCOMPARE(m_contents->txtK()->text(), kTrauma);
        QCOMPARE(m_contents->txtChapter()->text(), kTrauma);
        frmMain *test = frmMain::instance();
        // A leftover window still holds Roofs, so the launch must put a new one in its place
        // instead of showing the old one again.
        QVERIFY(test != hidden);
        QVERIFY(test->isVisible());
        QCOMPARE(test->txtK()->text(), kTrauma);
        // The bank holds two questions for this chapter and one for Roofs, so a count of 2 shows
        // that the right chapter was loaded.
        QCOMPARE(test->rs.RecordCount(), 2);
    }

    void readQueuesTheNoteAndExitShowsTheContents()
    {
        frmNR *nr = frmNR::instance();
        // An entry is put in beforehand to show that the note is added behind speech already
        // waiting and does not replace it.
        m_speech.said << QStringLiteral("speech in progress");
        nr->cmdRead()->Push();
        QCOMPARE(m_speech.said,
                 (QStringList{QStringLiteral("speech in progress"), nr->txtRead()->toPlainText()}));
        // Guards the comparison above, which would also hold if the note were empty and an empty
        // text had been spoken.
        QVERIFY(!nr->txtRead()->toPlainText().isEmpty());

        // The contents are hidden first, so that finding them visible afterwards can only be the
        // work of the exit button.
        m_contents->hide();
        nr->cmdExit()->Push();
        QVERIFY(!WindowRegistry::isOpen<frmNR>());
        QVERIFY(m_contents->isVisible());

        // The close box shows nothing else.
        m_contents->hide();
        // The exit closed the earlier window, so instance() makes a new one here, and close() does
        // what the close box does.
        QVERIFY(frmNR::instance()->close());
        QVERIFY(!WindowRegistry::isOpen<frmNR>());
        QVERIFY(!m_contents->isVisible());
    }

    void aDatabaseThatWillNotOpenQuits()
    {
        // The window has to exist before the file goes, so that the failure comes from choosing a
        // row, which opens the database again to read the scores.
        frmNR *nr = frmNR::instance();
        QVERIFY(QFile::remove(Folders::databaseFile()));
        // Must be set up before the row is chosen. It accepts the one expected warning, and QTest
        // fails the test if that warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("MOX5D\\.rsd")));
        nr->List1()->setCurrentRow(0);
        QCOMPARE(m_messages.shown, QStringList{"Cannot open the database.  Aborting."});
        // The request to quit is only recorded, with exit code 1, so the test program itself keeps
        // running and can check it.
        QCOMPARE(m_quit.codes, QList<int>{1});
    }

private:
    frmContents *m_contents = nullptr;
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    RecordingQuit m_quit;
};

TARNWICK_WINDOW_TEST_MAIN(FrmNRTest)
#include "tst_frmnr.moc"
