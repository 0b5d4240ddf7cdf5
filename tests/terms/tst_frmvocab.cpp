/*
 * Drives the vocabulary builder window, frmVocab, against a small database that is installed
 * afresh before each test. A test changes the file if its case needs it, opens the window with
 * instance(), chooses a row, calls the double-click or button handler directly and then compares
 * four things: the rows of both lists, the two count boxes, the stored Vocab rows and the recorded
 * messages. The order matters, because the lists are filled when the window is created: SQL run
 * before instance() shapes what it displays, while SQL run afterwards makes the file differ from
 * the open window.
 */
#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmVocab.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Terms stored out of order: one with surrounding blanks, one with an apostrophe, one accented.
// The test (Vocab), also out of order, holds three of them, two only as case twins.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state)
VALUES ('System', '0', '10', '#cc0000', '#0000cc', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('C1', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF)
VALUES ('Question 1', 'A1', 'B1', 'C1', 'D1', 'A', 'C1', '1', '1', '1');
INSERT INTO Terms (terms, def, chapter) VALUES
  ('Pulse', 'Beat felt at an artery', 'C1'),
  ('apnea', 'Absence of breathing', 'C1'),
  ('  Sepsis  ', '  Body-wide response to infection  ', 'C1'),
  ('Bradycardia', 'Slow heart rate', 'C1'),
  ('réanimation', 'Bringing back to life', 'C1'),
  ('Cyanosis', 'Blue skin', 'C1'),
  ('Beck''s triad', 'Signs of tamponade', 'C1');
INSERT INTO Vocab (Terms, Def) VALUES ('Pulse', 'Heartbeat'),
  ('RÉANIMATION', 'Resuscitation'), ('APNEA', 'No breathing');
)";

// What List1 shows for the seven Terms rows of kBank: trimmed and sorted without regard to case. A
// plain character-code sort would put "apnea" after "Sepsis", and the untrimmed "  Sepsis  " would
// come first.
const QStringList kList1{"apnea", "Beck's triad", "Bradycardia", "Cyanosis",
                         "Pulse", "réanimation",  "Sepsis"};
// The same sorting applied to Vocab, whose stored order is Pulse, RÉANIMATION, APNEA.
const QStringList kList2{"APNEA", "Pulse", "RÉANIMATION"};
// Vocab as "term|definition", in stored order.
const QStringList kVocab{"Pulse|Heartbeat", "RÉANIMATION|Resuscitation", "APNEA|No breathing"};

// Messages are compared character for character, so the double space after the question mark and
// the blank before it count.
const QString kClearQuestion = QStringLiteral(
    "Do you really want to delete this vocabulary test ?  This process cannot be undone.");
const QString kTermGone = QStringLiteral("This term is no longer in the terminology library.");
const QStringList kHelp{
    "To create and save a custom vocabulary test, double click on a word in the left list box "
    "and it will be transfered to the right list box and be added to your test.",
    "To remove a word from the test, double click on the word you want to delete in the right "
    "list box.",
    "To start a new test, click on the clear list button and all words will be erased from your "
    "custom test."};

// The word passed in is the one already in the test, spelled as it is there: double-clicking
// "apnea" asks about "APNEA".
QString duplicateQuestion(const QString &word)
{
    return QStringLiteral("You already have the word ") + word
        + QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?");
}

// Reads the rows from top to bottom, so comparing the result checks the order as well as the
// content.
QStringList rows(const ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Reads the table through a Database of its own, so a test sees what was really stored and not
// what the window believes. Ordering by rowid gives insertion order, with a newly added word last.
QStringList vocab()
{
    Database db;
    Fixture::connect(db);
    const RecordSet rs = db.query(QStringLiteral("SELECT Terms, Def FROM Vocab ORDER BY rowid"));
    QStringList result;
    for (int row = 0; row < rs.RecordCount(); ++row)
        result << rs.valueAt(row, QStringLiteral("Terms")) + u'|'
                + rs.valueAt(row, QStringLiteral("Def"));
    return result;
}

// Changes the file behind the open window's back, as the library window or another program may.
void behind(const QString &sql)
{
    // A null or empty string means the case needs no change, so data rows can leave the column as
    // QString().
    if (!sql.isEmpty())
        Fixture::exec(Folders::databaseFile(), sql);
}

// Chooses the first row showing `text`, as a click does.
void choose(ListBox *list, const QString &text)
{
    // The match is exact and case-sensitive, so "apnea" does not find "APNEA". A text that is not
    // in the list gives -1 and fails here, with the text as the message.
    const int row = rows(list).indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    list->setCurrentRow(row);
    QCOMPARE(list->ListIndex(), row);
}

// Works on its own copy, so shared constants such as kList1 stay as they are. Only the first match
// goes: of two equal rows one remains.
QStringList without(QStringList list, const QString &text)
{
    list.removeOne(text);
    return list;
}

} // namespace

// Qt Test calls each private slot as a test and runs it once for each row of the slot of the same
// name ending in _data. Since init() and cleanup() surround every row, no case depends on what
// another left in the database.
class FrmVocabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bank holds accented letters, so its bytes must be read as UTF-8 for "réanimation" to
    // equal the expected lists.
    void init() { Fixture::installFromSql(QString::fromUtf8(kBank)); }
    void cleanup()
    {
        // Windows close first, so whatever they report while closing is wiped by the resets below.
        // The next instance() then builds a new window that reads the newly installed bank.
        WindowRegistry::closeAll();
        m_messages.reset();
        m_speech.reset();
        m_print.reset();
        m_progress.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("list1");
        QTest::addColumn<QStringList>("list2");
        QTest::addColumn<QString>("wordCount");
        QTest::addColumn<QString>("count");
        QTest::newRow("both lists sorted, words of the test in both")
            << QString() << kList1 << kList2 << "7"
            << "3";
        // With both tables empty the count boxes must read "0" and not stay blank.
        QTest::newRow("empty tables")
            << "DELETE FROM Terms; DELETE FROM Vocab;" << QStringList() << QStringList() << "0"
            << "0";
    }
    void opening()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, list1);
        QFETCH(QStringList, list2);
        QFETCH(QString, wordCount);
        QFETCH(QString, count);
        // Must come before instance(), since an open window does not read the tables again when
        // shown.
        behind(before);
        frmVocab *w = frmVocab::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(rows(w->List1()), list1);
        QCOMPARE(rows(w->List2()), list2);
        QCOMPARE(w->txtCountWords()->text(), wordCount);
        QCOMPARE(w->txtCount()->text(), count);
        // -1 means that no row is chosen. Opening must not preselect one, or a double-click
        // handler would have a word to act on.
        QCOMPARE(w->List1()->ListIndex(), -1);
        QCOMPARE(w->List2()->ListIndex(), -1);
        QCOMPARE(w->cmdHelp()->text(), QStringLiteral("Help"));
    }

    void choosingARowTakesItsText_data()
    {
        QTest::addColumn<bool>("right"); // List2, else List1
        QTest::addColumn<QString>("text");
        QTest::newRow("left") << false << "Beck's triad";
        QTest::newRow("left, accented") << false << "réanimation";
        QTest::newRow("right") << true << "RÉANIMATION";
    }
    void choosingARowTakesItsText()
    {
        QFETCH(bool, right);
        QFETCH(QString, text);
        frmVocab *w = frmVocab::instance();
        // A choice in either list goes to txtK, but only a choice in List2 also fills txtTerms1;
        // after a choice on the left that box is still empty.
        choose(right ? w->List2() : w->List1(), text);
        QCOMPARE(w->txtK()->text(), text);
        QCOMPARE(w->txtTerms1()->text(), right ? text : QString());
        // Choosing only: neither the lists nor the table change.
        QCOMPARE(rows(w->List1()), kList1);
        QCOMPARE(rows(w->List2()), kList2);
        QCOMPARE(vocab(), kVocab);
    }

    void addingATerm_data()
    {
        QTest::addColumn<QString>("word"); // the row of List1 double-clicked
        QTest::addColumn<QString>("otherChoice"); // a row chosen in List2 before the double-click
        QTest::addColumn<QString>("typedCount"); // typed over Count first; null: as opened
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question"); // empty: none asked
        QTest::addColumn<QString>("added"); // the new Vocab row; empty: none
        QTest::addColumn<QString>("count");

        // Terms holds both the word and its definition with two blanks on each side; the row
        // written to Vocab has neither. The count goes from 3 to 4.
        QTest::newRow("new term, stored trimmed")
            << "Sepsis" << QString() << QString() << true << QString()
            << "Sepsis|Body-wide response to infection"
            << "4";
        QTest::newRow("new term with an apostrophe")
            << "Beck's triad" << QString() << QString() << true << QString()
            << "Beck's triad|Signs of tamponade"
            << "4";
        // Choosing APNEA on the right last leaves it in txtK. The word added must still come from
        // the row chosen in List1, which is Bradycardia.
        QTest::newRow("the double-clicked word, not the last chosen")
            << "Bradycardia"
            << "APNEA" << QString() << true << QString() << "Bradycardia|Slow heart rate"
            << "4";
        // The new count is worked out from the text in the box, not from the rows of List2. "abc"
        // counts as 0, so one addition gives 1 although the test then has four words.
        QTest::newRow("count not a number") << "Bradycardia" << QString() << "abc" << true
                                            << QString() << "Bradycardia|Slow heart rate"
                                            << "1";
        // By the same rule a typed 7 becomes 8.
        QTest::newRow("count typed over") << "Bradycardia" << QString() << "7" << true << QString()
                                          << "Bradycardia|Slow heart rate"
                                          << "8";
        QTest::newRow("duplicate, No") << "Pulse" << QString() << QString() << false
                                       << duplicateQuestion("Pulse") << QString() << "3";
        // The second Pulse row takes its definition from the library, "Beat felt at an artery",
        // and not from the row already in the test, "Heartbeat".
        QTest::newRow("duplicate, Yes")
            << "Pulse" << QString() << QString() << true << duplicateQuestion("Pulse")
            << "Pulse|Beat felt at an artery"
            << "4";
        // A word differing only in case counts as a duplicate. After Yes it is stored in the
        // library's spelling, so "apnea" and "APNEA" stand side by side.
        QTest::newRow("case twin, No") << "apnea" << QString() << QString() << false
                                       << duplicateQuestion("APNEA") << QString() << "3";
        QTest::newRow("case twin, Yes")
            << "apnea" << QString() << QString() << true << duplicateQuestion("APNEA")
            << "apnea|Absence of breathing"
            << "4";
        // The comparison must also match é with É, which SQLite's built-in NOCASE does not do, as
        // it folds ASCII letters only.
        QTest::newRow("accented case twin, No")
            << "réanimation" << QString() << QString() << false
            << duplicateQuestion(QStringLiteral("RÉANIMATION")) << QString() << "3";
    }
    void addingATerm()
    {
        QFETCH(QString, word);
        QFETCH(QString, otherChoice);
        QFETCH(QString, typedCount);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(QString, added);
        QFETCH(QString, count);
        frmVocab *w = frmVocab::instance();
        // Tests for null and not for empty, so a case could also type an empty count.
        if (!typedCount.isNull())
            w->txtCount()->setText(typedCount);
        choose(w->List1(), word);
        if (!otherChoice.isEmpty())
            choose(w->List2(), otherChoice);
        // An answer is supplied even where no question is expected; the comparison of asked below
        // shows whether one was put.
        m_messages.answers = {answer};

        w->List1_DoubleClick();

        QCOMPARE(m_messages.asked, question.isEmpty() ? QStringList() : QStringList{question});
        QVERIFY(m_messages.shown.isEmpty());
        // This box keeps the number of terms read at opening. It does not drop to 6 when a row
        // leaves List1.
        QCOMPARE(w->txtCountWords()->text(), QStringLiteral("7"));
        QCOMPARE(w->txtCount()->text(), count);
        // After No, the table and both lists must be exactly as they were at opening.
        if (added.isEmpty()) {
            QCOMPARE(vocab(), kVocab);
            QCOMPARE(rows(w->List1()), kList1);
            QCOMPARE(rows(w->List2()), kList2);
            return;
        }
        // Exactly one row is added, behind the stored ones, and the existing row of a duplicate is
        // kept.
        QCOMPARE(vocab(), kVocab + QStringList{added});
        // The row moves to the end of the test; other rows keep their places.
        QCOMPARE(rows(w->List1()), without(kList1, word));
        QCOMPARE(rows(w->List2()), kList2 + QStringList{word});
        QCOMPARE(w->N, count.toInt());
    }

    void removingAWord_data()
    {
        QTest::addColumn<QString>("before"); // run before the window opens
        QTest::addColumn<QString>("addFirst"); // a row of List1 moved across first
        QTest::addColumn<QString>("behindSql"); // run just before the double-click
        QTest::addColumn<QString>("word"); // the row of List2 double-clicked
        QTest::addColumn<QStringList>("vocabAfter");
        QTest::addColumn<QStringList>("list1");
        QTest::addColumn<QStringList>("list2");
        QTest::addColumn<QString>("count");

        // The removed word goes to the end of List1 even though its twin "apnea" is already there;
        // the two are not merged, and the list is not sorted again.
        QTest::newRow("a word also in the library list")
            << QString() << QString() << QString() << "APNEA"
            << QStringList{"Pulse|Heartbeat", "RÉANIMATION|Resuscitation"}
            << kList1 + QStringList{"APNEA"} << QStringList{"Pulse", "RÉANIMATION"} << "2";
        // The window opens with four words, Pulse twice. One double-click deletes a single row,
        // the one stored first, so "Pulse|Heartbeat" goes, "Pulse|Copy" stays and the count falls
        // from 4 to 3.
        QTest::newRow("one of two duplicates")
            << "INSERT INTO Vocab (Terms, Def) VALUES ('Pulse', 'Copy')" << QString() << QString()
            << "Pulse"
            << QStringList{"RÉANIMATION|Resuscitation", "APNEA|No breathing", "Pulse|Copy"}
            << kList1 + QStringList{"Pulse"} << kList2 << "3";
        // Vocab holds the word trimmed, the library with its blanks.
        QTest::newRow("a word added with blanks in the library")
            << QString() << "Sepsis" << QString() << "Sepsis" << kVocab
            << without(kList1, "Sepsis") + QStringList{"Sepsis"} << kList2 << "3";
        // When no stored row can be deleted, the word stays in List2 and the count stays at 3, so
        // the lists change only along with the table.
        QTest::newRow("no Vocab row for the word")
            << QString() << QString() << "DELETE FROM Vocab WHERE Terms = 'APNEA'"
            << "APNEA" << QStringList{"Pulse|Heartbeat", "RÉANIMATION|Resuscitation"} << kList1
            << kList2 << "3";
    }
    void removingAWord()
    {
        QFETCH(QString, before);
        QFETCH(QString, addFirst);
        QFETCH(QString, behindSql);
        QFETCH(QString, word);
        QFETCH(QStringList, vocabAfter);
        QFETCH(QStringList, list1);
        QFETCH(QStringList, list2);
        QFETCH(QString, count);
        behind(before);
        frmVocab *w = frmVocab::instance();
        // Moving the word across through the window makes the stored row the one the builder
        // itself writes. For Sepsis the count goes from 3 to 4 and back to 3.
        if (!addFirst.isEmpty()) {
            choose(w->List1(), addFirst);
            w->List1_DoubleClick();
        }
        // Runs once the window is open, so List2 still shows a word whose row has just been
        // deleted.
        behind(behindSql);
        choose(w->List2(), word);
        QCOMPARE(w->txtTerms1()->text(), word);

        w->List2_DoubleClick();

        // Unlike clearing the whole test, removing one word asks nothing.
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(vocab(), vocabAfter);
        QCOMPARE(rows(w->List1()), list1);
        QCOMPARE(rows(w->List2()), list2);
        QCOMPARE(w->txtCount()->text(), count);
        QCOMPARE(w->txtCountWords()->text(), QStringLiteral("7"));
    }

    // A stale txtK or txtTerms1 must not stand in for a chosen row.
    void aDoubleClickWithoutAChosenRowDoesNothing_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("left") << false;
        QTest::newRow("right") << true;
    }
    void aDoubleClickWithoutAChosenRowDoesNothing()
    {
        QFETCH(bool, right);
        frmVocab *w = frmVocab::instance();
        // Both boxes get words that could be acted on: Bradycardia could be added and Pulse
        // removed. A handler that took its word from a box and not from the chosen row would
        // change the table here.
        w->txtK()->setText(right ? QStringLiteral("Pulse") : QStringLiteral("Bradycardia"));
        w->txtTerms1()->setText(QStringLiteral("Pulse"));
        QCOMPARE((right ? w->List2() : w->List1())->ListIndex(), -1);

        if (right)
            w->List2_DoubleClick();
        else
            w->List1_DoubleClick();

        QVERIFY(m_messages.asked.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(vocab(), kVocab);
        QCOMPARE(rows(w->List1()), kList1);
        QCOMPARE(rows(w->List2()), kList2);
        QCOMPARE(w->txtCount()->text(), QStringLiteral("3"));
    }

    // The library window may delete a term while the builder is open.
    void aTermGoneFromTheLibraryIsNotAdded()
    {
        frmVocab *w = frmVocab::instance();
        choose(w->List1(), QStringLiteral("Bradycardia"));
        // The deletion follows the choice, so List1 still offers the term and only the lookup made
        // on the double-click can find it missing.
        behind(QStringLiteral("DELETE FROM Terms WHERE terms = 'Bradycardia'"));

        w->List1_DoubleClick();

        QCOMPARE(m_messages.shown, QStringList{kTermGone});
        QVERIFY(m_messages.asked.isEmpty());
        QCOMPARE(vocab(), kVocab);
        // The row stays in List1 after the message; the list is not brought up to date with the
        // library.
        QCOMPARE(rows(w->List1()), kList1);
        QCOMPARE(rows(w->List2()), kList2);
        QCOMPARE(w->txtCount()->text(), QStringLiteral("3"));
    }

    void clearingTheTest_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("addFirst");
        QTest::addColumn<bool>("answer");
        QTest::newRow("No") << QString() << QString() << false;
        QTest::newRow("Yes") << QString() << QString() << true;
        // The library list is not refilled: the moved word stays out of it.
        QTest::newRow("Yes after an addition") << QString() << "Bradycardia" << true;
        // The question is asked even when there is nothing to delete.
        QTest::newRow("empty test, Yes") << "DELETE FROM Vocab" << QString() << true;
    }
    void clearingTheTest()
    {
        QFETCH(QString, before);
        QFETCH(QString, addFirst);
        QFETCH(bool, answer);
        behind(before);
        frmVocab *w = frmVocab::instance();
        if (!addFirst.isEmpty()) {
            choose(w->List1(), addFirst);
            w->List1_DoubleClick();
        }
        // The comparison values are taken after the optional addition, since that moves a row and
        // raises the count to 4.
        const QStringList vocabBefore = vocab();
        const QStringList list1 = rows(w->List1());
        const QStringList list2 = rows(w->List2());
        const QString count = w->txtCount()->text();
        // Set just before clearing. The addition above asks nothing, so the single question
        // recorded below belongs to the clear button.
        m_messages.answers = {answer};

        w->cmdClear_Action();

        QCOMPARE(m_messages.asked, QStringList{kClearQuestion});
        QCOMPARE(rows(w->List1()), list1);
        // Yes must empty the table, the list and the count together; No must leave all three at
        // the values taken above.
        QCOMPARE(vocab(), answer ? QStringList() : vocabBefore);
        QCOMPARE(rows(w->List2()), answer ? QStringList() : list2);
        QCOMPARE(w->txtCount()->text(), answer ? QStringLiteral("0") : count);
        QCOMPARE(w->txtCountWords()->text(), QStringLiteral("7"));
    }

    // One button serves both purposes, and its caption tells which comes next: "Help" speaks the
    // three texts, "Stop" ends the speech.
    void helpThenStop()
    {
        frmVocab *w = frmVocab::instance();
        w->cmdHelp_Action();
        QCOMPARE(w->cmdHelp()->text(), QStringLiteral("Stop"));
        // Queued one behind the other: nothing interrupts.
        QCOMPARE(m_speech.said, kHelp);

        w->cmdHelp_Action();
        QCOMPARE(w->cmdHelp()->text(), QStringLiteral("Help"));
        // The recorder notes a stop as "[stop]" behind the spoken texts, so this also shows that
        // the second press repeats none of them.
        QCOMPARE(m_speech.said, kHelp + QStringList{"[stop]"});
    }

    // The table is the only hand-over: the printing centre prints Vocab in stored order,
    // whatever order the builder's list shows.
    void printHandsOverToThePrintingCentre()
    {
        frmContents::instance()->txtK()->setText(QStringLiteral("C1"));
        frmMain::instance();
        // A QPointer turns null when its object is destroyed, which lets the test check further
        // down that the window is really gone.
        QPointer<frmVocab> w = frmVocab::instance();
        // Vocab then holds Pulse, RÉANIMATION, APNEA, Sepsis, Bradycardia. Removing APNEA closes
        // the gap and leaves the order that is expected on paper.
        for (const char *word : {"Sepsis", "Bradycardia"}) {
            choose(w->List1(), QString::fromUtf8(word));
            w->List1_DoubleClick();
        }
        choose(w->List2(), QStringLiteral("APNEA"));
        w->List2_DoubleClick();

        w->cmdPirint_Action();

        QVERIFY(WindowRegistry::isOpen<frmBuild>());
        frmBuild *build = frmBuild::instance();
        QVERIFY(build->isVisible());
        QVERIFY(!WindowRegistry::isOpen<frmVocab>());
        // Qt carries out a deleteLater() only when its event is delivered. No event loop runs
        // between these lines, so the pending deletions are delivered by hand before the pointer
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        build->cmCustomTest_Action();

        QVERIFY(m_print.finished);
        QStringList entries;
        // Keeps only printed texts that begin with a number, a bracket and a blank, such as "1)
        // Pulse", so other text on the page does not affect the comparison.
        const QRegularExpression entry(QStringLiteral("^\\d+\\) "));
        for (const QString &text : m_print.texts()) {
            if (entry.match(text).hasMatch())
                entries << text;
        }
        QCOMPARE(entries,
                 (QStringList{"1) Pulse", "2) RÉANIMATION", "3) Sepsis", "4) Bradycardia"}));
    }

    void showingAgainKeepsTheListsAndExitReadsAfresh()
    {
        QPointer<frmVocab> w = frmVocab::instance();
        choose(w->List1(), QStringLiteral("Bradycardia"));
        w->List1_DoubleClick();
        // Added while the window is open, so it shows whether a later instance() reads the library
        // again.
        behind(QStringLiteral("INSERT INTO Terms (terms, def) VALUES ('Wound', 'Broken skin')"));

        // A second call returns the same window with its moved row in place and Wound not shown,
        // so the word count is still 7.
        QCOMPARE(frmVocab::instance(), w.data());
        QCOMPARE(rows(w->List1()), without(kList1, "Bradycardia"));
        QCOMPARE(rows(w->List2()), kList2 + QStringList{"Bradycardia"});
        QCOMPARE(w->txtCount()->text(), QStringLiteral("4"));
        QCOMPARE(w->txtCountWords()->text(), QStringLiteral("7"));

        w->cmdExit_Action();
        QVERIFY(!WindowRegistry::isOpen<frmVocab>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        // The new window reads both tables. Bradycardia is back in List1, because adding it to the
        // test never removed it from Terms, and in List2 it now takes its sorted place. The word
        // count is 7 plus Wound, 8.
        frmVocab *fresh = frmVocab::instance();
        QCOMPARE(rows(fresh->List1()), kList1 + QStringList{"Wound"});
        QCOMPARE(rows(fresh->List2()),
                 (QStringList{"APNEA", "Bradycardia", "Pulse", "RÉANIMATION"}));
        QCOMPARE(fresh->txtCount()->text(), QStringLiteral("4"));
        QCOMPARE(fresh->txtCountWords()->text(), QStringLiteral("8"));
    }

private:
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    RecordingPrint m_print;
    ScriptedProgress m_progress;
    RecordingQuit m_quit;
};

// The moc include below has to stay, because the class using Q_OBJECT is defined in this .cpp file
// and not in a header.
TARNWICK_WINDOW_TEST_MAIN(FrmVocabTest)
#include "tst_frmvocab.moc"
