/*
 * Drives the panel in frmMain that builds a random test from several chapters. Chapters go from
 * List11 to List12, a count goes into txtNum, and cmdCreate replaces the window's record set rs
 * with the drawn questions. Every case starts from the same small bank with the Burns set open,
 * and the panel and the question view take turns being hidden. A creation must either leave a
 * complete new set on its first row or show one message and leave the old set and its position
 * alone.
 */
#include "Database.h"
#include "Fixture.h"
#include "ListBox.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>
#include <QSet>

namespace {

// "Burns" holds three questions, "Bleeding" two (one stored in capitals), "Reader's Notes"
// one and "Empty" none; one question has no chapter at all. The QNUMs of the drawn
// chapters differ from each other, so that a question is known by its number.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '5', '1', '83', '6', '2', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Reader''s Notes', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Empty', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('A blister should be?', 'Intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('Cover a burn with?', 'Wool', 'Tape', 'Film', 'Towel', 'C', 'Burns', '3', '3', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('Press a wound with?', 'Feather', 'Nothing', 'Pen', 'Pad', 'D', 'Bleeding', '11', '4', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('Raise a bleeding arm?', 'Yes', 'No', 'Never', 'Maybe', 'A', 'BLEEDING', '12', '5', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('Read the notes?', 'Yes', 'No', 'Later', 'Never', 'A', 'Reader''s Notes', '21', '6', '1',
   '', '', '', '', 'R', '', '', '', ''),
  ('No chapter?', 'Yes', 'No', 'Later', 'Never', 'A', '', '31', '7', '1',
   '', '', '', '', 'R', '', '', '', '');
)";

// The exact wording expected for any count that is not a positive whole number, zero and negative
// ones included.
const QString kNotANumber = QStringLiteral("You must enter a numeric value.");

} // namespace

// The random test over several chapters: choosing the chapters, the count, and the set that
// the test window then holds.
class TestWindowBuilderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row too, so each row gets a fresh window and bank, whatever the
    // previous one created or dropped.
    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        // The three Burns questions are the starting point that expectSetUntouched and the
        // clear-box case compare against.
        QCOMPARE(m_window->rs.RecordCount(), 3);
        // A connection of the test's own, through which a case can change the database behind the
        // window's back.
        Fixture::connect(m_db);
    }
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    void chaptersMoveBetweenTheListsByDoubleClick()
    {
        m_window->RandomMultiple_Action();
        // isHidden() is used rather than isVisible() because it tells whether the control itself
        // was hidden. Children of a window that is not on screen count as not visible in any case.
        QVERIFY(!control("canChapters")->isHidden());
        QVERIFY(control("Canvas1")->isHidden());
        // The chapters come in the order the bank inserts them, not sorted: Burns stands before
        // Bleeding.
        QCOMPARE(rows("List11"), (QStringList{"Burns", "Bleeding", "Reader's Notes", "Empty"}));

        // Nothing selected: nothing moves.
        m_window->List11_DoubleClick();
        QCOMPARE(rows("List12"), QStringList());

        doubleClick("List11", "Bleeding");
        doubleClick("List11", "Burns");
        // Two rows are still in List11 here. Had the selection slipped to a neighbour, Reader's
        // Notes or Empty would move as well.
        m_window->List11_DoubleClick(); // the selection went with the row
        QCOMPARE(rows("List11"), (QStringList{"Reader's Notes", "Empty"}));
        QCOMPARE(rows("List12"), (QStringList{"Bleeding", "Burns"}));
        QCOMPARE(field("txtCount2"), QStringLiteral("2"));
        // txtList keeps the text of the row selected last, even though that row has left List11.
        QCOMPARE(field("txtList"), QStringLiteral("Burns"));

        // A chapter moved back goes to the end of the available list.
        doubleClick("List12", "Bleeding");
        QCOMPARE(rows("List11"), (QStringList{"Reader's Notes", "Empty", "Bleeding"}));
        QCOMPARE(rows("List12"), QStringList{"Burns"});
        QCOMPARE(field("txtCount2"), QStringLiteral("1"));
        m_window->List12_DoubleClick(); // the selection went with the row
        QCOMPARE(rows("List12"), QStringList{"Burns"});

        // Opened again, the panel starts from nothing chosen, so the count agrees.
        m_window->control<PushButton>(QStringLiteral("cmdCancel1"))->Push();
        QVERIFY(control("canChapters")->isHidden());
        for (const char *name : {"Canvas1", "txtA", "txtB", "txtC", "txtD"})
            QVERIFY2(!control(name)->isHidden(), name);
        // Opening fills List11 afresh and empties List12. Burns, still chosen when the panel was
        // cancelled, is therefore available again and not listed on both sides.
        m_window->RandomMultiple_Action();
        QCOMPARE(rows("List11"), (QStringList{"Burns", "Bleeding", "Reader's Notes", "Empty"}));
        QCOMPARE(rows("List12"), QStringList());
        QCOMPARE(field("txtCount2"), QStringLiteral("0"));
        QCOMPARE(field("txtList"), QString());
    }

    void createdTestIsTheNewSet_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("size");
        // The draw is random, so a row names the pool and the size, not the exact questions. Where
        // the size equals the pool, as with 4 out of 1, 2, 3 and 21, every question must appear.
        QTest::addColumn<QList<int>>("drawnFrom"); // the QNUMs that may be drawn
        QTest::newRow("one of a chapter") << QStringList{"Burns"} << "1" << 1 << QList{1, 2, 3};
        // Reader's Notes also carries an apostrophe, which must survive being used in a database
        // statement.
        QTest::newRow("two chapters, whole")
            << QStringList{"Burns", "Reader's Notes"} << "4" << 4 << QList{1, 2, 3, 21};
        // Blanks around the number are ignored, and 50 is cut down to the three questions Burns
        // has.
        QTest::newRow("more than there are, blanks around")
            << QStringList{"Burns"} << " 50 " << 3 << QList{1, 2, 3};
        // The count is larger than 2147483647, the top of a 32-bit int. It has to be treated as
        // "more than there are", giving 3, and not refused or wrapped to another number.
        QTest::newRow("beyond a 32-bit count")
            << QStringList{"Burns"} << "99999999999" << 3 << QList{1, 2, 3};
        // The blanks are trimmed and letter case is ignored on both sides, so the row finds
        // question 11 under 'Bleeding' and question 12 under 'BLEEDING'.
        QTest::newRow("any case, stored in any case")
            << QStringList{"  bleeding "} << "9" << 2 << QList{11, 12};
        // Counting the chapter twice would give four rows; each question may be drawn only once,
        // so two remain.
        QTest::newRow("listed twice, drawn once")
            << QStringList{"Bleeding", "Bleeding"} << "9" << 2 << QList{11, 12};
        // The empty row must not match the question stored with an empty chapter: QNUM 31 stays
        // out and only 21 is drawn.
        QTest::newRow("an empty row beside a chapter")
            << QStringList{"", "Reader's Notes"} << "9" << 1 << QList{21};
    }
    void createdTestIsTheNewSet()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, count);
        QFETCH(int, size);
        QFETCH(QList<int>, drawnFrom);
        m_window->cmdNext_Action(); // the new set must not start where this one stood
        m_window->RandomMultiple_Action();
        // Rows are put into List12 directly, since List11 never offers ones such as "  bleeding "
        // or an empty text.
        list("List12")->addItems(chosen);
        field("txtNum", count);
        m_window->control<PushButton>(QStringLiteral("cmdCreate"))->Push();

        QCOMPARE(m_messages.shown, QStringList());
        QCOMPARE(m_window->rs.RecordCount(), size);
        // A set drops repeats, so its size equals the row count only if no question was drawn
        // twice.
        QSet<int> drawn;
        for (int row = 0; row < size; ++row)
            drawn << m_window->rs.valueAt(row, QStringLiteral("QNUM")).toInt();
        QCOMPARE(drawn.size(), size);
        for (int qnum : std::as_const(drawn))
            QVERIFY2(drawnFrom.contains(qnum), qPrintable(QString::number(qnum)));
        // Position, question and Mark row together on the first row.
        QCOMPARE(m_window->rs.position(), 0);
        // Which question comes first varies from run to run, so the expected number is read from
        // the set itself.
        QCOMPARE(m_window->txtQNUM()->text(), m_window->rs.valueAt(0, QStringLiteral("QNUM")));
        // The labels and the progress bar count from 1 while position() counts from 0, so row 0
        // shows as 1.
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        QCOMPARE(field("txtKey"), QStringLiteral("1"));
        QCOMPARE(field("txtCount"), QString::number(size));
        QCOMPARE(m_window->ProgressBar1()->Value(), 1);
        QCOMPARE(m_window->ProgressBar1()->Maximum(), size);
        QVERIFY(control("canChapters")->isHidden());
        QVERIFY(!control("Canvas1")->isHidden());
        // The rest of the window stays: the chapter and the chosen list.
        QCOMPARE(m_window->txtK()->text(), QStringLiteral("Burns"));
        // The list stays exactly as entered, blanks, repeats and empty rows included; tidying
        // happens only for the draw.
        QCOMPARE(rows("List12"), chosen);
    }

    void refusalsKeepTheSetAndThePanel_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        // A count that is no number is emptied. When the chapters are the reason, the 5 stays, so
        // it need not be typed again.
        QTest::addColumn<QString>("countAfter");
        const QStringList burns{"Burns"};
        QTest::newRow("empty count") << burns << "" << kNotANumber << "";
        QTest::newRow("zero") << burns << "0" << kNotANumber << "";
        QTest::newRow("negative") << burns << "-5" << kNotANumber << "";
        QTest::newRow("letters") << burns << "abc" << kNotANumber << "";
        // A fraction is refused as a whole, not cut to 2.
        QTest::newRow("fraction") << burns << "2.5" << kNotANumber << "";
        QTest::newRow("nothing chosen") << QStringList() << "5"
                                        << "Choose at least one chapter to include in the test."
                                        << "5";
        // List12 does hold a row here, but a blank one names no chapter, so it is treated like an
        // empty list.
        QTest::newRow("only blank rows chosen")
            << QStringList{" "} << "5"
            << "Choose at least one chapter to include in the test."
            << "5";
        // This chapter is in the Chapters table but no question belongs to it, so the refusal
        // comes only after the bank has been searched.
        QTest::newRow("no questions in the chapters")
            << QStringList{"Empty"} << "5"
            << "There are no questions in the chosen chapters."
            << "5";
    }
    void refusalsKeepTheSetAndThePanel()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, count);
        QFETCH(QString, message);
        QFETCH(QString, countAfter);
        // Moves to the second question, so a refusal that wrongly went back to the first row would
        // be noticed.
        m_window->cmdNext_Action();
        m_window->RandomMultiple_Action();
        list("List12")->addItems(chosen);
        field("txtNum", count);
        m_window->control<PushButton>(QStringLiteral("cmdCreate"))->Push();

        // Comparing the whole list also proves that only one message was shown.
        QCOMPARE(m_messages.shown, QStringList{message});
        QCOMPARE(field("txtNum"), countAfter);
        expectSetUntouched();
    }

    void failedStatementSaysSoAndKeepsTheSet()
    {
        m_window->cmdNext_Action();
        m_window->RandomMultiple_Action();
        list("List12")->addItem(QStringLiteral("Burns"));
        field("txtNum", QStringLiteral("2"));
        // Dropped only after the panel is filled and valid input is in place, so neither the
        // opening nor the input checks stop the case before the database is asked.
        QVERIFY(m_db.SQLExecute(QStringLiteral("DROP TABLE Questions")));
        // Finding the chapter's spellings fails, so no test is drawn.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL error:")));
        m_window->control<PushButton>(QStringLiteral("cmdCreate"))->Push();

        QCOMPARE(m_messages.shown, QStringList{"Error: Record Set returns NIL"});
        expectSetUntouched();
    }

    void oneReturnCreatesOneTest_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("refused") << "abc" << QStringList{kNotANumber};
        QTest::newRow("created") << "2" << QStringList();
    }
    void oneReturnCreatesOneTest()
    {
        QFETCH(QString, count);
        QFETCH(QStringList, messages);
        // This case sends a real key press to the count field, so the window is shown first; the
        // other cases call the window's methods or push its buttons directly.
        m_window->show();
        m_window->RandomMultiple_Action();
        list("List12")->addItem(QStringLiteral("Bleeding"));
        field("txtNum", count);
        QTest::keyClick(control("txtNum"), Qt::Key_Return);
        // A second creation would say the emptied count is no number, or draw again.
        QCOMPARE(m_messages.shown, messages);
        // The panel closes exactly when a test was created, that is, when no message is expected.
        QCOMPARE(control("canChapters")->isHidden(), messages.isEmpty());
        if (messages.isEmpty())
            QCOMPARE(m_window->rs.RecordCount(), 2);
    }

    void clearBoxStartsTheChoiceAgain()
    {
        m_window->RandomMultiple_Action();
        doubleClick("List11", "Empty");
        m_window->control<PushButton>(QStringLiteral("cmdClear"))->Push();
        QCOMPARE(rows("List11"), (QStringList{"Burns", "Bleeding", "Reader's Notes", "Empty"}));
        QCOMPARE(rows("List12"), QStringList());
        QCOMPARE(field("txtCount2"), QStringLiteral("0"));
        // Clearing sets txtCount to 0 although the open set still has its three questions, as the
        // next check shows.
        QCOMPARE(field("txtCount"), QStringLiteral("0"));
        QCOMPARE(m_window->rs.RecordCount(), 3);
        QVERIFY(!control("canChapters")->isHidden());
    }

    void helpSpeaksAndItsCaptionAlternates()
    {
        // Has to exist before the first push, so that it records all that is said during the case.
        RecordingSpeech speech;
        auto *help = m_window->control<PushButton>(QStringLiteral("cmdHelp"));
        QStringList captions;
        // The first push speaks, the second stops the speech and the third speaks again from the
        // beginning. The caption is read after each push, so it names what the next push will do.
        for (int i = 0; i < 3; ++i) {
            help->Push();
            captions << help->text();
        }
        QCOMPARE(captions, (QStringList{"Stop", "Help", "Stop"}));
        const QStringList instructions{
            "To make a random test from multiple chapters, double click on a chapter title in "
            "the left list box and it will transfer to the right list box.",
            "Then enter the number of questions you would like to select from your chapters.",
            "Finally, click the Create Test Button."};
        // Seven entries in all: three sentences, the stop, and the same three sentences once more.
        QCOMPARE(speech.said, instructions + QStringList{"[stop]"} + instructions);
    }

private:
    // Asks for the common base class, so any kind of control can be checked for being hidden.
    QWidget *control(const char *name) const
    {
        return m_window->control<QWidget>(QString::fromLatin1(name));
    }
    ListBox *list(const char *name) const
    {
        return m_window->control<ListBox>(QString::fromLatin1(name));
    }
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    // The overload with a text writes the field; the one with only a name reads it.
    void field(const char *name, const QString &text)
    {
        m_window->control<TextField>(QString::fromLatin1(name))->setText(text);
    }
    QStringList rows(const char *name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->item(i)->text();
        return texts;
    }
    // A double-click on a row: its first click selects it.
    void doubleClick(const char *name, const QString &text)
    {
        // The text must match exactly one row. A failing QCOMPARE returns only from this helper:
        // the case is marked as failed, but its remaining lines still run.
        const QList<QListWidgetItem *> found = list(name)->findItems(text, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list(name)->setCurrentItem(found.first());
        // Selecting a row must already have copied its text to txtList, before the double-click
        // handler is called.
        QCOMPARE(field("txtList"), text);
        // Any name other than List11 goes to the List12 handler, so only these two lists may be
        // passed.
        QString::fromLatin1(name) == QStringLiteral("List11") ? m_window->List11_DoubleClick()
                                                              : m_window->List12_DoubleClick();
    }
    // The Burns set, still on its second question, with the panel open.
    void expectSetUntouched()
    {
        // Holds only if the caller has gone one question forward with cmdNext_Action and then
        // opened the panel. The second Burns question has QNUM 2, so number and position are both
        // 2.
        QCOMPARE(m_window->rs.RecordCount(), 3);
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("2"));
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QVERIFY(!control("canChapters")->isHidden());
        QVERIFY(control("Canvas1")->isHidden());
    }

    ScriptedMessages m_messages;
    // Set by init for each case and closed in cleanup, so it must not be used between the two.
    frmMain *m_window = nullptr;
    Database m_db;
};

// As the test class is declared in this source file, its moc output has to be included below.
TARNWICK_WINDOW_TEST_MAIN(TestWindowBuilderTest)

#include "tst_frmmain_builder.moc"
