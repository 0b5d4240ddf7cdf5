/*
 * Drives the panel of the main window that copies the shown question into another chapter, and
 * checks the result both on screen and in the stored rows. A test opens the panel with
 * cmdTransfer, picks a row of List1, pushes cmdAdd, then reads the text fields and queries the
 * bank over a connection of its own. The pick has to come before the push, since cmdAdd stays
 * disabled until a chapter is chosen. The window shows the first Burns question throughout, so
 * that row is the source of each copy.
 */
#include "Database.h"
#include "DatabaseFaults.h"
#include "ExpectedSqlErrors.h"
#include "Fixture.h"
#include "ListBox.h"
#include "PushButton.h"
#include "QuestionTable.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "Timer.h"
#include "frmMain.h"

namespace {

// The shown question (Burns 1) has every column that a copy keeps, with quotes and accents.
// Shock's numbers have a gap, so that "highest + 1" and "count + 1" differ, and so do the
// bank numbers (the highest Call is 9 in a bank of five).
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Shock', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Brûlures d''été', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Empty', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach,
  Picture, Video, Remember, X)
VALUES
  ('Don''t put "ice" on l''œdème?', 'Glace « pilée »', 'Running water', 'Butter', 'Oil', 'B',
   'Burns', '1', '1', '2', 'Twenty minutes.', 'Cool it, don''t freeze it.', 'burn.png',
   'burn.avi', 'X', 'X'),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', '', '', '', '', 'R', ''),
  ('Pale and cold skin?', 'Shock', 'Fever', 'Sleep', 'Cold', 'A', 'Shock', '1', '3', '1', '',
   '', '', '', 'R', ''),
  ('Raise the legs?', 'Yes', 'No', 'Never', 'Maybe', 'A', 'Shock', '5', '9', '1', '', '', '',
   '', 'R', ''),
  ('Eau froide?', 'Oui', 'Non', 'Jamais', 'Peut-être', 'A', 'Brûlures d''été', '1', '4', '1',
   '', '', '', '', 'R', '');
)";

// In the order of the INSERT statements, which is also the expected order of the list. The tests
// use a list row as an index here: row 1 is Shock and row 3 is the chapter without questions.
const QStringList kChapters{"Burns", "Shock", "Brûlures d'été", "Empty"};

// The background of the message field tells its state as well as the text does; it is read from
// the Base role of the palette.
QColor messageColour(frmMain *window)
{
    return window->control<TextField>(QStringLiteral("txtMessage"))
        ->palette()
        .color(QPalette::Base);
}

// Each call opens its own connection, so the number comes from the stored rows and not from the
// window. A failed read gives -1, which no expected count can match.
int questionCount()
{
    Database db;
    Fixture::connect(db);
    return db.readNumber(QStringLiteral("SELECT COUNT(*) FROM Questions")).value_or(-1);
}

} // namespace

// The builder that copies the shown question into a chapter chosen from a list.
class TestWindowCustomTestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window is opened on Burns for each test, and the pointers are fetched again because the
    // controls belong to that window. The check ends the test before a null pointer could be used.
    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        m_list = m_window->control<ListBox>(QStringLiteral("List1"));
        m_add = m_window->control<PushButton>(QStringLiteral("cmdAdd"));
        QVERIFY(m_list && m_add);
    }
    void cleanup() { closeTestWindow(m_messages); }

    void panelOpensWithTheChaptersAndAddsNothingWithoutAPick()
    {
        push(QStringLiteral("cmdTransfer"));
        QVERIFY(!m_window->control<QWidget>(QStringLiteral("grpQuizwright"))->isHidden());
        QStringList rows;
        for (int row = 0; row < m_list->count(); ++row)
            rows << m_list->item(row)->text();
        QCOMPARE(rows, kChapters);
        QVERIFY(!m_add->isEnabled());
        QVERIFY(m_window->control<TextField>(QStringLiteral("txtSelectChapter"))->isReadOnly());
        // Pushed although it is disabled: the count must still be the five questions of the bank.
        m_add->Push();
        QCOMPARE(questionCount(), 5);

        // Row 1 is Shock, which holds two questions numbered 1 and 5. The panel must therefore
        // show 2, the count, and not 5, the highest number.
        m_list->setCurrentRow(1);
        QVERIFY(m_add->isEnabled());
        QCOMPARE(field("txtMessage"), QStringLiteral("Ready"));
        QCOMPARE(messageColour(m_window), QColor(64, 128, 0));
        QCOMPARE(field("txtSelectChapter"), QStringLiteral("Shock"));
        QCOMPARE(field("txtQuestionCount"), QStringLiteral("2"));
        // The bank's figure is a count too: five rows, although the highest Call is 9.
        QCOMPARE(field("txtDatabaseCount"), QStringLiteral("5"));
        // A new question that is still being typed has no row to copy yet.
        m_window->AddMode = true;
        m_add->Push();
        QCOMPARE(questionCount(), 5);
        m_window->AddMode = false;

        // Closing and opening again starts without a pick; Cancel closes.
        push(QStringLiteral("cmdTransfer"));
        // The same button opens and closes the panel, so the second push hides it and the third
        // shows it again.
        QVERIFY(m_window->control<QWidget>(QStringLiteral("grpQuizwright"))->isHidden());
        push(QStringLiteral("cmdTransfer"));
        // Filling the list again must replace its rows; appending them would give eight here.
        QCOMPARE(m_list->count(), kChapters.size());
        QVERIFY(!m_add->isEnabled());
        QVERIFY(field("txtSelectChapter").isEmpty());
        push(QStringLiteral("cmdCancel"));
        QVERIFY(m_window->control<QWidget>(QStringLiteral("grpQuizwright"))->isHidden());
    }

    // A chapter picked is counted, never read: with no question row readable, each pick shows
    // its chapter's number and the bank's, as the test counts them in the stored rows.
    void aPickedChapterIsCountedWithoutReadingIt()
    {
        // Two more Burns questions, one spelt in capitals, which the chapter counts as its own.
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(
            QStringLiteral("INSERT INTO Questions (Question, A, Answer, Chapter, QNUM, Call) "
                           "VALUES ('Cool for how long?', 'Twenty minutes', 'A', 'BURNS', '3', "
                           "'5'), ('Remove rings?', 'Yes', 'A', 'Burns', '4', '6')")));
        // Read before any fault is set. The expected counts are made from these rows in the test
        // itself, so they don't depend on how the window counts.
        const RecordSet stored = db.query(QStringLiteral("SELECT Chapter FROM Questions"));
        QVERIFY(!stored.failed());
        // The window opens again on the grown bank.
        m_window->Close();
        m_window = frmMain::instance();
        // The pointers taken in init() belong to the window just closed, so they are replaced
        // before the next push.
        m_list = m_window->control<ListBox>(QStringLiteral("List1"));
        m_add = m_window->control<PushButton>(QStringLiteral("cmdAdd"));
        push(QStringLiteral("cmdTransfer"));
        for (int row = 0; row < m_list->count(); ++row) {
            const QString chapter = m_list->item(row)->text();
            int inChapter = 0;
            // Both names are folded to capitals, so 'BURNS' counts for Burns: two questions from
            // the bank and the two added make 4, out of 7 in all.
            for (int question = 0; question < stored.RecordCount(); ++question) {
                inChapter += stored.valueAt(question, QStringLiteral("Chapter")).toUpper()
                    == chapter.toUpper();
            }
            {
                // The inner block limits the fault to the pick itself. A failure count of 0 then
                // means that the pick ran no statement of the matched form.
                const DatabaseFaults::Scope faults;
                DatabaseFaults::failMatching(QStringLiteral("SELECT rowid, * FROM \"Questions\""));
                m_list->setCurrentRow(row);
                QCOMPARE(DatabaseFaults::failureCount(), 0);
            }
            QCOMPARE(field("txtSelectChapter"), chapter);
            QCOMPARE(field("txtQuestionCount"), QString::number(inChapter));
            QCOMPARE(field("txtDatabaseCount"), QString::number(stored.RecordCount()));
        }
        QCOMPARE(m_messages.shown, QStringList());
        // The fault does fail a read of question rows, so the picks above made none.
        const ExpectedSqlErrors errors;
        const DatabaseFaults::Scope faults;
        DatabaseFaults::failMatching(QStringLiteral("SELECT rowid, * FROM \"Questions\""));
        QVERIFY(QuestionTable::chapter(db, QStringLiteral("Burns")).failed());
    }

    // Each row names a list position and the QNUM expected for the copy. Shock has 1 and 5, so the
    // copy gets 6 and not 3; the empty chapter starts at 1; Burns already has 1 and 2, so its copy
    // gets 3.
    void copyKeepsTheQuestionAndTakesTheNextNumbers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("qnum");
        QTest::newRow("after the highest, not the count") << 1 << "6";
        QTest::newRow("into an empty chapter") << 3 << "1";
        QTest::newRow("quotes and accents in the name") << 2 << "2";
        QTest::newRow("into its own chapter") << 0 << "3";
    }
    void copyKeepsTheQuestionAndTakesTheNextNumbers()
    {
        QFETCH(int, row);
        QFETCH(QString, qnum);
        push(QStringLiteral("cmdTransfer"));
        m_list->setCurrentRow(row);
        m_add->Push();

        // The message changes as soon as the button is pushed and stays until Timer2 fires.
        QCOMPARE(field("txtMessage"), QStringLiteral("Working"));
        QCOMPARE(messageColour(m_window), QColor(0, 128, 255));
        auto *timer = m_window->control<Timer>(QStringLiteral("Timer2"));
        QCOMPARE(timer->mode(), Timer::Single);
        QVERIFY(timer->isCounting());
        // Fired by hand, so the test needn't wait for the interval.
        timer->fire();
        QCOMPARE(field("txtMessage"), QStringLiteral("Ready"));

        Database db;
        Fixture::connect(db);
        // The highest Call in the bank is 9, so the copy must have 10. Finding exactly one such
        // row also shows that the number was not given twice.
        RecordSet copy = db.query(QStringLiteral("SELECT * FROM Questions WHERE Call = ?"),
                                  {QStringLiteral("10")});
        QCOMPARE(copy.RecordCount(), 1);
        // Two columns differ from the source on purpose: Remember goes from 'X' to 'R' and X is
        // emptied. The others listed must arrive unchanged, quotes and accents included.
        const QList<std::pair<const char *, QString>> expected{
            {"Chapter", kChapters[row]},
            {"QNUM", qnum},
            {"Question", QStringLiteral("Don't put \"ice\" on l'œdème?")},
            {"A", QStringLiteral("Glace « pilée »")},
            {"D", QStringLiteral("Oil")},
            {"Answer", QStringLiteral("B")},
            {"Memo", QStringLiteral("Twenty minutes.")},
            {"FF", QStringLiteral("2")},
            {"Teach", QStringLiteral("Cool it, don't freeze it.")},
            {"Picture", QStringLiteral("burn.png")},
            {"Video", QStringLiteral("burn.avi")},
            {"Remember", QStringLiteral("R")},
            {"X", QString()},
        };
        for (const auto &[column, value] : expected)
            QCOMPARE(copy.Field(QString::fromLatin1(column)), value);
        // Every question keeps a Mark row for its position.
        QVERIFY(db.readNumber(QStringLiteral("SELECT COUNT(*) FROM Mark")).value_or(-1) >= 6);
        // Five questions and the copy make six, in both fields that show the size of the bank.
        QCOMPARE(field("txtSqlCall"), QStringLiteral("6"));
        QCOMPARE(field("txtDatabaseCount"), QStringLiteral("6"));
        // Shock alone has a gap in its numbers, so its count after the copy (2 + 1 = 3) differs
        // from the new QNUM of 6. In the other chapters the two are equal.
        QCOMPARE(field("txtQuestionCount"), row == 1 ? QStringLiteral("3") : qnum);
        // The shown question stays as it was.
        QCOMPARE(m_window->txtChapter()->text(), QStringLiteral("Burns"));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("1"));
    }

private:
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    void push(const QString &name) { m_window->control<PushButton>(name)->Push(); }

    // Qt Test runs the test functions on one object, so these members outlast a single test.
    // init() sets the three pointers again each time.
    ScriptedMessages m_messages;
    frmMain *m_window = nullptr;
    ListBox *m_list = nullptr;
    PushButton *m_add = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowCustomTestTest)
#include "tst_frmmain_customtest.moc"
