/*
 * Drives the results window through its buttons, fields and timer, then checks three things: what
 * the database file holds, what the window shows, and what was asked, shown or spoken. Each case
 * starts from a freshly installed bank with the table of contents open, since the results window
 * takes the user's name from there and the drill takes its chapter from there. Replies to
 * questions are queued before a button is pushed, because the checks come straight after the push
 * with no waiting. Stored rows are read back over a separate connection, so a change counts only
 * once it has reached the database.
 */
#include "Chart123Data.h"
#include "Fixture.h"
#include "Folders.h"
#include "MultiColumnListBox.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextArea.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmRemember.h"

#include <QPointer>

namespace {

// Sessions in three chapters, one of them named to break out of a quoted SQL text and one
// stored in another letter case. Recall holds the user's name and one review entry.
// Question memory: Roofs 1 and Walls 3; Fences has none.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Roofs');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Pat'), (NULL, 'Notes');
INSERT INTO Chapters (Chapter, Line) VALUES ('Roofs', '80'), ('Walls', '90'),
  ('x'' OR ''a''=''a', '70'), ('Fences', 'E');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('80', 'Roofs', '1/2/26'),
  ('60', 'roofs', '1/3/26'), ('90', 'Walls', '1/4/26'), ('70', 'x'' OR ''a''=''a', '1/5/26'),
  ('50', 'Roofs', '1/6/26');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1', 'X', '', 'X', 'B', 'X', ''),
  ('Ridge height?', 'a', 'b', 'c', 'd', 'C', 'Roofs', '2', '2', '1', '', '', '', 'C', 'X', ''),
  ('Brick or stone?', 'a', 'b', 'c', 'd', 'A', 'Walls', '1', '3', '1', 'X', '', 'X', 'C', 'X', ''),
  ('Post depth?', 'a', 'b', 'c', 'd', 'D', 'Fences', '1', '4', '1', '', '', '', 'D', 'X', '');
)";

// Pasted unescaped between quotes, this name would turn a condition on Chapter into Chapter = 'x'
// OR 'a'='a', which is true for each row. The bank stores it with doubled quotes, so the stored
// text equals this constant.
const QString kHostile = QStringLiteral("x' OR 'a'='a");
// The Chapter column of Remember in insertion order, with the stored letter case kept. A row that
// is lost, added or respelled shows up as a difference.
const QStringList kAllSessions{"Roofs", "roofs", "Walls", kHostile, "Roofs"};
// Chapters.Line in insertion order: Roofs, Walls, the quoted name, Fences. Fences already has E,
// the value an erase writes, so it looks the same before and after.
const QStringList kAllLines{"80", "90", "70", "E"};
// Erasing everything keeps the four chapter rows and overwrites only their Line, so the list stays
// four long.
const QStringList kErasedLines{"E", "E", "E", "E"};

} // namespace

// What the results window changes in stored data (erasing results, the user's name) and
// how it leaves: Read, Exit, the stopwatch and the drill of the question memory.
class FrmRememberEraseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bank has to be installed before the first window is created, and the table of contents
    // has to exist with its name filled in before the results window opens.
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        m_contents = frmContents::instance();
        m_contents->Show();
        m_contents->txtEnterName()->setText(QStringLiteral("Pat"));
        m_window = frmRemember::instance();
        // One row in each list shows what is emptied.
        m_window->List1()->DeleteAllRows();
        m_window->List2()->DeleteAllRows();
        m_window->List1()->AddRow({"Roofs", "50", "80"});
        m_window->List2()->AddRow({"1", "Roofs", "63", "3"});
        // Both buttons are switched on by hand, so that finding them disabled after a full erase
        // proves that the erase did it.
        m_window->cmdWorst()->setEnabled(true);
        m_window->cmdClearChapter()->setEnabled(true);
        // Comes last, so that anything spoken while the windows were opening is not counted as
        // speech of the case.
        m_speech.said.clear();
    }
    // The windows close first and the recorders are emptied afterwards, so whatever closing may
    // add does not leak into the next case. An unused reply must go too, or it could answer a
    // later question.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_messages.asked.clear();
        m_messages.answers.clear();
        m_speech.said.clear();
    }

    // The spoken question is the name followed by a text that starts with a blank, so an empty
    // name leaves that blank in front. A refusal is both spoken and shown, with different capitals
    // in the two texts; a completed erase is shown but not spoken.
    void eraseAll_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("shown");

        const QString question = QStringLiteral(
            " are you sure you want to delete the saved results from all your sessions?  This "
            "action cannot be undone!");
        QTest::newRow("yes") << true << "Pat" << QStringList{"Pat" + question}
                             << QStringList{"All data has been erased. You can now resume "
                                            "studying and the building a new database of test "
                                            "results"};
        QTest::newRow("no") << false << "Pat"
                            << QStringList{"Pat" + question,
                                           "Record Deletion has been cancelled Pat"}
                            << QStringList{"Record Deletion Has Been Cancelled Pat"};
        QTest::newRow("no, without a name")
            << false << "" << QStringList{question, "Record Deletion has been cancelled "}
            << QStringList{"Record Deletion Has Been Cancelled "};
    }
    // One body serves both replies: yes selects either the emptied state or the untouched one in
    // each comparison, and the checks after the early return apply to a finished erase only.
    void eraseAll()
    {
        QFETCH(bool, yes);
        QFETCH(QString, name);
        QFETCH(QStringList, said);
        QFETCH(QStringList, shown);
        m_contents->txtEnterName()->setText(name);
        // Has to be set before the push, because the question is asked and answered while Push is
        // still running.
        m_messages.answers = {yes};

        m_window->cmdErase()->Push();

        QCOMPARE(m_speech.said, said);
        QCOMPARE(m_messages.asked,
                 QStringList{"Do you really want to delete all your session "
                             "records?  This action cannot be undone! "});
        QCOMPARE(m_messages.shown, shown);
        QCOMPARE(sessions(), yes ? QStringList() : kAllSessions);
        // Results live in two tables: the session rows are deleted, while the chapter rows stay
        // and have their Line reset to E.
        QCOMPARE(lines(), yes ? kErasedLines : kAllLines);
        QCOMPARE(m_window->List1()->ListCount(), yes ? 0 : 1);
        QCOMPARE(m_window->List2()->ListCount(), yes ? 0 : 1);
        QCOMPARE(m_window->cmdWorst()->isEnabled(), !yes);
        QCOMPARE(m_window->cmdClearChapter()->isEnabled(), !yes);
        if (!yes)
            return;
        // The window shows the empty results at once: no chapter in the chart or the advice,
        // no dates in the title.
        QCOMPARE(m_window->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(m_window->lblTitle()->text(), QStringLiteral("Study Results For Pat"));
        // An empty chart reports -1 rows, not 0, so this tells a cleared chart from one that still
        // holds a row.
        QCOMPARE(m_window->Chart123Canvas1()->iChart123->ChartData.shared()->Rows(), -1);
        const QString coach = m_window->txtCoach()->toPlainText();
        QVERIFY(coach.startsWith(QLatin1String("Summary And Recommendations For Pat")));
        // The search ignores letter case because the bank holds both Roofs and roofs, and neither
        // spelling may survive in the advice.
        for (const QString &chapter : {QStringLiteral("Roofs"), QStringLiteral("Walls"), kHostile})
            QVERIFY2(!coach.contains(chapter, Qt::CaseInsensitive), qPrintable(chapter));
    }

    // numBefore and numAfter are the text of txtNum around the push. A confirmed erase lowers it
    // by one, however many sessions were deleted.
    void eraseChapter_data()
    {
        QTest::addColumn<QString>("chapter"); // txtK
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("numBefore");
        QTest::addColumn<QString>("numAfter");
        QTest::addColumn<QStringList>("sessionsAfter");
        QTest::addColumn<QStringList>("linesAfter");

        // ROOFS matches Roofs, roofs and Roofs, so three of the five sessions go and the first
        // Line becomes E. The number still drops by just one, from 4 to 3.
        QTest::newRow("other letter case")
            << "ROOFS" << true << "4"
            << "3" << QStringList{"Walls", kHostile} << QStringList{"E", "90", "70", "E"};
        // Only the one session and the one Line under exactly this name may change; if the name
        // were read as SQL, the other chapters would be hit as well. Starting from 0, the number
        // goes to -1.
        QTest::newRow("a name that breaks out of quotes")
            << kHostile << true << "0"
            << "-1" << QStringList{"Roofs", "roofs", "Walls", "Roofs"}
            << QStringList{"80", "90", "E", "E"};
        // Text that is not a number counts as 0, so txtNum ends at -1. No session matches and the
        // Line is E already, so the stored data looks unchanged although the erase was confirmed.
        QTest::newRow("a chapter without sessions") << "Fences" << true << "txtNum"
                                                    << "-1" << kAllSessions << kAllLines;
        QTest::newRow("no") << "Roofs" << false << "4"
                            << "4" << kAllSessions << kAllLines;
    }
    // The chapter comes from txtK, not from the row in List1, and the question repeats it as typed
    // there: ROOFS, not the stored Roofs.
    void eraseChapter()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, yes);
        QFETCH(QString, numBefore);
        QFETCH(QString, numAfter);
        QFETCH(QStringList, sessionsAfter);
        QFETCH(QStringList, linesAfter);
        m_window->txtK()->setText(chapter);
        m_window->txtNum()->setText(numBefore);
        m_messages.answers = {yes};

        m_window->cmdClearChapter()->Push();

        QCOMPARE(m_messages.asked,
                 QStringList{"Do you really want to reset your Studying Results "
                             "for chapter   "
                             + chapter + " ?  This process cannot be undone."});
        // Unlike the full erase, a chapter erase that succeeds gives no notice and speaks nothing,
        // and neither does a refused one.
        QCOMPARE(m_messages.shown, QStringList());
        QCOMPARE(m_speech.said, QStringList());
        QCOMPARE(m_window->txtNum()->text(), numAfter);
        QCOMPARE(sessions(), sessionsAfter);
        QCOMPARE(lines(), linesAfter);
        // Nothing is rebuilt: the chapter stays listed and can be erased again.
        QCOMPARE(m_window->List1()->ListCount(), 1);
        QVERIFY(m_window->cmdClearChapter()->isEnabled());
    }

    // A write that fails half way is undone whole and reported; the window stays as it was.
    void failedErase_data()
    {
        // Each erase writes to both Chapters and Remember. Locking one table and then the other
        // means that, whichever is written first, one of the two cases fails after the other table
        // has already been changed, which is what puts the rollback to the test.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("breakage"); // SQL run on the file behind the window's back
        QTest::addColumn<QString>("message");

        // RAISE(ABORT) undoes only the statement that fired the trigger and leaves an open
        // transaction open. Earlier writes therefore come back only if the erase itself rolls them
        // back.
        const QString lockChapters = QStringLiteral(
            "CREATE TRIGGER locked BEFORE UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, "
            "'locked'); END;");
        const QString lockHistory = QStringLiteral(
            "CREATE TRIGGER locked BEFORE DELETE ON Remember BEGIN SELECT RAISE(ABORT, "
            "'locked'); END;");
        const QString all
            = QStringLiteral("Your results could not be erased. Nothing has been changed.");
        const QString roofs
            = QStringLiteral("The results of Roofs could not be erased. Nothing has been changed.");
        QTest::newRow("all, scores locked") << "cmdErase" << lockChapters << all;
        QTest::newRow("all, history locked") << "cmdErase" << lockHistory << all;
        QTest::newRow("chapter, scores locked") << "cmdClearChapter" << lockChapters << roofs;
        QTest::newRow("chapter, history locked") << "cmdClearChapter" << lockHistory << roofs;
    }
    // No reply is queued here, so the case depends on an unscripted question letting the erase go
    // ahead; otherwise the failure message would not appear.
    void failedErase()
    {
        QFETCH(QString, button);
        QFETCH(QString, breakage);
        QFETCH(QString, message);
        // The trigger goes in after init has opened the windows, so it affects the erase and not
        // their start.
        Fixture::exec(Folders::databaseFile(), breakage);
        m_window->txtK()->setText(QStringLiteral("Roofs"));
        m_window->txtNum()->setText(QStringLiteral("4"));
        // Must be announced before the push. Qt Test also fails the case if the warning never
        // comes, so this proves that the trigger really fired.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("SQL error.*locked")));

        m_window->control<PushButton>(button)->Push();

        QCOMPARE(m_messages.shown, QStringList{message});
        QCOMPARE(sessions(), kAllSessions);
        QCOMPARE(lines(), kAllLines);
        // The number is lowered only for an erase that was stored, so it must still read 4 here.
        QCOMPARE(m_window->txtNum()->text(), QStringLiteral("4"));
        QCOMPARE(m_window->List1()->ListCount(), 1);
        QCOMPARE(m_window->List2()->ListCount(), 1);
        QVERIFY(m_window->cmdWorst()->isEnabled());
    }

    // Recall keeps the user's name in the Chapter column of its first row. The Notes row is listed
    // in the expected values to show that a rename leaves other rows alone.
    void changeName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("breakage"); // SQL run on the file first
        QTest::addColumn<QStringList>("recallAfter");
        QTest::addColumn<QString>("nameAfter"); // of the table of contents
        QTest::addColumn<QStringList>("shown");

        const QStringList failed{"Your name could not be changed. The old one stays."};
        // The name is stored exactly as typed, with no trimming; the next case shows that an empty
        // name is accepted too.
        QTest::newRow("blanks kept")
            << "  Sam Lee "
            << "" << QStringList{"  Sam Lee ", "Notes"} << "  Sam Lee " << QStringList();
        QTest::newRow("empty") << ""
                               << "" << QStringList{"", "Notes"} << "" << QStringList();
        QTest::newRow("write refused")
            << "Sam"
            << "CREATE TRIGGER locked BEFORE UPDATE ON Recall BEGIN SELECT RAISE(ABORT, "
               "'locked'); END;"
            << QStringList{"Pat", "Notes"} << "Pat" << failed;
        // With the table empty, an UPDATE matches no row and yet raises no SQL error. The window
        // must still report a failure and keep the old name, so a statement without an error is
        // not enough to count as success.
        QTest::newRow("no settings row")
            << "Sam"
            << "DELETE FROM Recall" << QStringList() << "Pat" << failed;
    }
    // Follows the whole path of a rename: the button reveals the hidden field, typing changes
    // nothing yet, and Return stores the name and passes it on to the table of contents.
    void changeName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, breakage);
        QFETCH(QStringList, recallAfter);
        QFETCH(QString, nameAfter);
        QFETCH(QStringList, shown);
        if (!breakage.isEmpty())
            Fixture::exec(Folders::databaseFile(), breakage);
        TextField *field = m_window->txtChangeName();
        QVERIFY(field->isHidden());

        m_window->cmdChangeName()->Push();
        QVERIFY(field->isVisible());
        QTest::keyClicks(field, typed);
        // Typing alone stores nothing.
        QCOMPARE(m_contents->txtEnterName()->text(), QStringLiteral("Pat"));
        // Only the trigger cases log an SQL warning. Expecting one after DELETE FROM Recall would
        // fail the test, as no statement breaks there.
        if (breakage.startsWith(QLatin1String("CREATE")))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("SQL error.*locked")));
        QTest::keyClick(field, Qt::Key_Return);

        QCOMPARE(recall(), recallAfter);
        QCOMPARE(m_contents->txtEnterName()->text(), nameAfter);
        QCOMPARE(m_messages.shown, shown);
        // A name that was not stored stays in the field, to be tried again.
        QCOMPARE(field->isVisible(), !shown.isEmpty());
        // The text stays in the field after success as well; success only hides the field.
        QCOMPARE(field->text(), typed);
    }

    // Leaving by Exit adds a [stop] entry after the two readings, while the close box ends the
    // window without one. An empty how stands for the close box.
    void readAndLeave_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("said");

        const QString advice = QStringLiteral("Pat, your scores are rising. Keep going.");
        QTest::newRow("Exit") << "cmdExit" << QStringList{advice, advice, "[stop]"};
        QTest::newRow("close box") << "" << QStringList{advice, advice};
    }
    void readAndLeave()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, said);
        // The advice is read whichever view is on show, and a second Read does not cut the
        // first off.
        m_window->txtCoach()->hide();
        // A fixed text replaces the computed advice, so the expected speech does not depend on the
        // scores in the bank.
        m_window->txtCoach()->setPlainText(
            QStringLiteral("Pat, your scores are rising. Keep going."));
        m_window->cmdRead()->Push();
        m_window->cmdRead()->Push();

        if (how.isEmpty())
            m_window->close();
        else
            m_window->control<PushButton>(how)->Push();

        QCOMPARE(m_speech.said, said);
        // The window may be gone by now, so the registry is asked instead of m_window.
        QVERIFY(!WindowRegistry::isOpen<frmRemember>());
        QVERIFY(m_contents->isVisible());
        QCOMPARE(m_messages.shown, QStringList());
    }

    // Carrying happens only at exactly 60, checked on every tick. 59 seconds and 59 minutes become
    // 60 and carry twice, giving 0, 0 and one more hour; 61 seconds and 75 minutes are past the
    // mark, so only the seconds move on. Empty seconds count as 0, and fields that receive no
    // carry are not rewritten.
    void stopwatch_data()
    {
        QTest::addColumn<QStringList>("before"); // seconds, minutes, hours
        QTest::addColumn<QStringList>("after");

        QTest::newRow("a second") << QStringList{"0", "0", "0"} << QStringList{"1", "0", "0"};
        QTest::newRow("empty fields") << QStringList{"", "", ""} << QStringList{"1", "", ""};
        QTest::newRow("a minute") << QStringList{"59", "7", "0"} << QStringList{"0", "8", "0"};
        QTest::newRow("an hour") << QStringList{"59", "59", "3"} << QStringList{"0", "0", "4"};
        QTest::newRow("minutes at 60 carry without a new minute")
            << QStringList{"30", "60", "0"} << QStringList{"31", "0", "1"};
        QTest::newRow("past 60 nothing carries")
            << QStringList{"61", "75", "0"} << QStringList{"62", "75", "0"};
    }
    void stopwatch()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const QList<TextField *> fields{m_window->txtSeconds(), m_window->txtMinutes(),
                                        m_window->txtHours()};
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(before[i]);
        // The timer must be idle, or a real tick could be added to the one fired by hand.
        QVERIFY(!m_window->Timer100()->isCounting());

        // Runs a single tick at once, so the case needs no waiting and no real second.
        m_window->Timer100()->fire();

        QStringList now;
        for (const TextField *field : fields)
            now << field->text();
        QCOMPARE(now, after);
    }

    // The expected calls are Call values: question 1 of Roofs and question 3 of Walls are the ones
    // in memory. The chapter is matched without regard to letter case, so roofs still finds
    // question 1.
    void drill_data()
    {
        QTest::addColumn<QString>("chapter"); // the table of contents' current chapter
        QTest::addColumn<QString>("openOn"); // a test window open before; empty: none
        QTest::addColumn<QStringList>("calls"); // the drilled set; empty: no test window after
        QTest::addColumn<QStringList>("shown");

        const QStringList none;
        QTest::newRow("every chapter") << "All"
                                       << "" << QStringList{"1", "3"} << none;
        QTest::newRow("one chapter") << "Roofs"
                                     << "" << QStringList{"1"} << none;
        QTest::newRow("test window open on another chapter") << "roofs"
                                                             << "Walls" << QStringList{"1"} << none;
        QTest::newRow("test window open on every chapter") << "Walls"
                                                           << "All" << QStringList{"3"} << none;
        QTest::newRow("nothing in memory")
            << "Fences"
            << "" << none
            << QStringList{"You have no incorrectly answered questions currently stored."};
    }
    // The drill must follow the chapter that is current at the push, not the one an open test was
    // started on, so the two are set to different values where a test is open.
    void drill()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, openOn);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, shown);
        QPointer<frmMain> before;
        if (!openOn.isEmpty()) {
            // Set before the test window is created so that it opens on this chapter; the chapter
            // to drill replaces it afterwards.
            m_contents->txtK()->setText(openOn);
            before = frmMain::instance();
            before->Show();
        }
        m_contents->txtK()->setText(chapter);

        m_window->PushButton2()->Push();

        QCOMPARE(m_messages.shown, shown);
        QVERIFY(WindowRegistry::isOpen<frmRemember>());
        QVERIFY(m_window->isVisible());
        // Checked before frmMain::instance() is called below, because that call would create a
        // window itself and hide a drill that opened none.
        QCOMPARE(WindowRegistry::isOpen<frmMain>(), !calls.isEmpty());
        if (calls.isEmpty()) {
            QVERIFY(m_contents->isVisible());
            return;
        }
        // A test open before has ended through its Exit: the drill opens a window afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The pointer clears itself when the old window is destroyed, which needs the deferred
        // deletions to have run. In cases without an earlier test it was null from the start.
        QVERIFY(!before);
        frmMain *test = frmMain::instance();
        QVERIFY(test->isVisible());
        QCOMPARE(test->txtK()->text(), chapter);
        QStringList drilled;
        for (int row = 0; row < test->rs.RecordCount(); ++row)
            drilled << test->rs.valueAt(row, QStringLiteral("Call"));
        // Order counts as well as content: the set has to start with the question that the window
        // shows first.
        QCOMPARE(drilled, calls);
        QCOMPARE(test->control<TextField>(QStringLiteral("txtCall"))->text(), calls.first());
    }

private:
    // One column of the stored rows, in stored order, read through a connection of the test's.
    static QStringList column(const QString &sql, const QString &name)
    {
        // A new connection for each call sees committed data only, so a change still pending in
        // the window's own connection would not pass as stored.
        Database db;
        Fixture::connect(db);
        const RecordSet rs = db.query(sql);
        QStringList values;
        for (int row = 0; row < rs.RecordCount(); ++row)
            values << rs.valueAt(row, name);
        return values;
    }
    // Sorting by rowid gives insertion order, which lets the result be compared with kAllSessions
    // item by item, duplicates included.
    static QStringList sessions()
    {
        return column(QStringLiteral("SELECT Chapter FROM Remember ORDER BY rowid"),
                      QStringLiteral("Chapter"));
    }
    static QStringList lines()
    {
        return column(QStringLiteral("SELECT Line FROM Chapters ORDER BY rowid"),
                      QStringLiteral("Line"));
    }
    static QStringList recall()
    {
        return column(QStringLiteral("SELECT Chapter FROM Recall ORDER BY rowid"),
                      QStringLiteral("Chapter"));
    }

    // Stands in for the dialogs, which would otherwise block the test: asked collects the
    // questions, shown the notices, and answers holds the replies to give.
    ScriptedMessages m_messages;
    // Collects spoken texts in order, with [stop] as the entry for speech being halted.
    RecordingSpeech m_speech;
    // Set again by init for each case; neither window pointer should be used once cleanup has
    // closed the windows.
    frmContents *m_contents = nullptr;
    frmRemember *m_window = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(FrmRememberEraseTest)
#include "tst_frmremember_erase.moc"
