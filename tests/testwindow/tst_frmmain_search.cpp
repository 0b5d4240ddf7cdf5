/*
 * Drives the main test window against a bank of six questions and checks what a text search, a
 * jump to a question by its stem and a random draw leave on show. The bank is installed afresh
 * before each test, and open() must come before a test touches the window, since the other helpers
 * read through m_window. Expected sets come from stems(), which asks the database directly, while
 * setStems() reads the window's own record set, so the two sides of a comparison do not share a
 * path. After a change of set, verifyOnFirstRow() checks that every counter went back to the start
 * together.
 */
#include "Database.h"
#include "ElasticCanvas.h"
#include "Fixture.h"
#include "Label.h"
#include "Pictures.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmInput.h"
#include "frmMain.h"

#include <QPlainTextEdit>

namespace {

// Three chapters. "Burns" holds three questions numbered by position, one with a word only
// in its notes and one with a quote; "Bleeding" one; "Soins d'été" (a quote and accents in
// its name) two, one with a percent sign. No Mark rows: the opening adds them.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state)
VALUES ('System', '0', '#000000', 'Bypass Answer Button');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Soins d''été', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', 'Lavender oil is no remedy.'),
  ('What is the patient''s first need?', 'Air', 'Food', 'Rest', 'Talk', 'A', 'Burns', '3', '3',
   '1', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '4',
   '1', ''),
  ('Is 50% of the skin burnt critical?', 'Yes', 'No', 'Maybe', 'Never', 'A', 'Soins d''été',
   '1', '5', '1', ''),
  ('Où appliquer la crème?', 'Sur la brûlure', 'Nulle part', 'Aux yeux', 'Au dos', 'A',
   'Soins d''été', '2', '6', '1', '');
)";

const QString kBurns = QStringLiteral("Burns");
// A single quote here, where the SQL above doubles it: stems() binds the name as a parameter, so
// nothing in it is escaped.
const QString kSummer = QStringLiteral("Soins d'été");

} // namespace

// Reaching questions by their text, and the random tests of a chapter and of the bank.
class TestWindowSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, not only once per function, so a row never sees the changes
    // of the row before it. The bank must go through fromUtf8, or the searches for accented text
    // would have nothing to match.
    void init() { Fixture::installFromSql(QString::fromUtf8(kBank)); }
    // Runs after a failed test as well. m_window keeps its old value here, so the next test has to
    // call open() before it uses the pointer.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_messages.asked.clear();
    }

    void searchBoxOpensWithTheCounterAndClosesOnLeaving()
    {
        // With three questions in the chapter, 2 is neither the first position nor the size of the
        // set, so a 2 in lblB has to be the place reached.
        open(kBurns);
        m_window->cmdNext_Action();
        m_window->control<PushButton>(QStringLiteral("cmdSearch"))->Push();
        // isHidden() tells the box's own state. isVisible() would also depend on the window around
        // it being on screen.
        QVERIFY(!m_window->txtInput()->isHidden());
        QVERIFY(!button("cmdSearch")->isEnabled());
        QCOMPARE(label("lblB"), QStringLiteral("2"));
        // Keys other than Return only edit the text.
        QVERIFY(!m_window->txtInput_KeyDown(QStringLiteral("a")));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("2"));
        // The handler is called directly, so the test needs no real change of focus.
        m_window->txtInput_LostFocus();
        QVERIFY(m_window->txtInput()->isHidden());
        QVERIFY(button("cmdSearch")->isEnabled());
    }

    void theSearchTakesItsReturnKey()
    {
        open(kBurns);
        // Real key events are sent in this test instead of calling the handler, so the window has
        // to be on screen before the typing starts.
        m_window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // A panel whose default button would take a Return that reached the window.
        m_window->control<QWidget>(QStringLiteral("canChapters"))->show();
        m_window->cmdSearch_Action();
        QTest::keyClicks(m_window->txtInput(), QStringLiteral("lavender"));
        QTest::keyClick(m_window->txtInput(), Qt::Key_Return);
        // "lavender" stands only in the notes of the second question, so the set shrinks from
        // three rows to this one.
        QCOMPARE(setStems(), QStringList{"A blister should be?"});
        QVERIFY(m_messages.shown.isEmpty());
        // An empty List12 is the sign that the Return ended at the search box and did not press
        // the panel's button as well.
        QCOMPARE(m_window->control<QWidget>(QStringLiteral("List12"))->property("count"), 0);
    }

    void searchFindsOverTheWholeBank_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // stems in stored order; none: the chapter's
        QTest::newRow("notes only") << kBurns << "lavender" << QStringList{"A blister should be?"};
        QTest::newRow("either case") << kBurns << "BLISTER" << QStringList{"A blister should be?"};
        // Bleeding itself has no match. "burn" is found as a word in one stem and inside "burnt"
        // in another, while the remaining questions of Burns stay out, so the name of the chapter
        // is not searched.
        QTest::newRow("other chapters too")
            << QStringLiteral("Bleeding") << "burn"
            << QStringList{"Cool a burn with?", "Is 50% of the skin burnt critical?"};
        QTest::newRow("a quote") << kBurns << "patient's"
                                 << QStringList{"What is the patient's first need?"};
        QTest::newRow("accents") << kBurns << "crème" << QStringList{"Où appliquer la crème?"};
        QTest::newRow("percent sign")
            << kBurns << "50%" << QStringList{"Is 50% of the skin burnt critical?"};
        // An empty list stands for the fallback: the test expects the whole set of the open
        // chapter, which is all six questions when the chapter is "All".
        QTest::newRow("no match") << kBurns << "tourniquet" << QStringList{};
        QTest::newRow("no match, whole bank")
            << QStringLiteral("All") << "tourniquet" << QStringList{};
        QTest::newRow("no match, accented chapter") << kSummer << "tourniquet" << QStringList{};
        // The count of six at the end of the test shows that this text was compared and not run.
        QTest::newRow("statement-like text")
            << kBurns << "'; DELETE FROM Questions; --" << QStringList{};
    }
    void searchFindsOverTheWholeBank()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        open(chapter);
        // Starting from the second row makes the return to the first one visible. Bleeding has a
        // single question, so there is no second row to go to.
        if (stems(chapter).size() > 1)
            m_window->cmdNext_Action();
        m_window->cmdSearch_Action();
        m_window->txtInput()->setText(text);
        // The handler returns true for a key it has used up, as here, and false for one it leaves
        // to the edit box.
        QVERIFY(m_window->txtInput_KeyDown(QStringLiteral("\r")));

        QStringList expected = found;
        if (expected.isEmpty())
            expected = stems(chapter);
        QCOMPARE(setStems(), expected);
        // The chapter stays the window's, whatever the set holds.
        QCOMPARE(m_window->txtK()->text(), chapter);
        QVERIFY(m_window->txtInput()->text().isEmpty());
        QVERIFY(m_window->txtInput()->isHidden());
        QVERIFY(button("cmdSearch")->isEnabled());
        verifyOnFirstRow(expected);
        // The second First, once the event has ended, leaves it there.
        QTRY_COMPARE(m_window->control<Timer>(QStringLiteral("Timer5"))->mode(), Timer::Off);
        // QTRY_COMPARE keeps the event loop running while it waits, so the timer has fired by now
        // and the whole check is worth repeating.
        verifyOnFirstRow(expected);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Questions")), 6);
        QVERIFY(m_messages.shown.isEmpty());
    }

    void findOneMovesThePositionToTheQuestion_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("position"); // 1 when it is not found
        QTest::newRow("a few rows in, with a quote")
            << kBurns << "What is the patient's first need?" << 3;
        QTest::newRow("accents") << kSummer << "Où appliquer la crème?" << 2;
        QTest::newRow("the first") << kBurns << "Cool a burn with?" << 1;
        // This question is in the bank but in another chapter: the jump looks only through the
        // loaded set and leaves the position at 1.
        QTest::newRow("not in the set") << kBurns << "Press a wound with?" << 1;
        // The jump needs the whole stem, unlike the search, which accepts a part of it.
        QTest::newRow("only a part of the stem") << kBurns << "A blister" << 1;
    }
    void findOneMovesThePositionToTheQuestion()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, wanted);
        QFETCH(int, position);
        open(chapter);
        frmContents::instance()->txtQuestion()->setText(wanted);
        m_window->cmdFindFast()->Push();
        const QStringList chapterStems = stems(chapter);
        // position counts from 1 and the list from 0, so position 3 is compared with element 2.
        QCOMPARE(m_window->txtQuestion()->toPlainText(), chapterStems.at(position - 1));
        QCOMPARE(label("txtSet"), QString::number(position));
        // The Mark row of the found position, so that an answer there counts there.
        QCOMPARE(field("txtKey"), QString::number(position));
        // The bar is checked only when the stem was found. In the not-found rows the position is 1
        // because nothing moved.
        if (wanted == chapterStems.at(position - 1))
            QCOMPARE(m_window->ProgressBar1()->Value(), position);
        // Next proves that the cursor itself moved and not just the text. From position 2 of 3 it
        // would show element 2 and the counter 3; from the last position there is nowhere to go.
        if (position < chapterStems.size()) {
            m_window->cmdNext_Action();
            QCOMPARE(m_window->txtQuestion()->toPlainText(), chapterStems.at(position));
            QCOMPARE(label("txtSet"), QString::number(position + 1));
        }
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A question before the one on show is found too, and comes with its own buttons, no
    // choice and its own light, as after a move of the navigation buttons.
    void findOneLooksBackAndShowsTheFoundQuestionWhole()
    {
        {
            // Stored before open(), so that the set the window loads already holds the teaching
            // text and the picture of the first question.
            Database db;
            Fixture::connect(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET Teach = 'Ten minutes.', "
                                                 "Picture = 'burn.png' WHERE Call = '1'")));
        }
        open(kBurns);
        // The last question has A as its answer and no teaching text, which gives a red light and
        // a hidden button for the jump to undo.
        m_window->cmdLast_Action();
        auto *optionC = m_window->control<RadioButton>(QStringLiteral("optC"));
        optionC->setValue(true); // wrong: the light turns red
        QVERIFY(m_window->cmdTeach2()->isHidden());
        QVERIFY(light() == Pictures::red_glass());

        frmContents::instance()->txtQuestion()->setText(QStringLiteral("Cool a burn with?"));
        m_window->cmdFindFast()->Push();
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Cool a burn with?"));
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        QCOMPARE(field("txtKey"), QStringLiteral("1"));
        QCOMPARE(m_window->ProgressBar1()->Value(), 1);
        QVERIFY(!m_window->cmdTeach2()->isHidden());
        QVERIFY(!m_window->cmdPicture()->isHidden());
        // The first question got a picture but no video, so one button appears and the other stays
        // away: each follows its own column.
        QVERIFY(m_window->cmdVideo()->isHidden());
        QVERIFY(!optionC->Value());
        QVERIFY(light() == Pictures::blue_glass());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void randomCounts_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("wholeBank");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("size"); // 0: refused, the set stays
        QTest::newRow("zero") << kBurns << false << "0" << 0;
        QTest::newRow("negative") << kBurns << false << "-5" << 0;
        QTest::newRow("a word") << kBurns << false << "abc" << 0;
        // Only whole numbers are accepted; the fraction is refused, not rounded.
        QTest::newRow("a fraction") << kBurns << false << "7.5" << 0;
        QTest::newRow("empty") << kBurns << true << "" << 0;
        QTest::newRow("one") << kBurns << false << "1" << 1;
        QTest::newRow("two of three") << kBurns << false << "2" << 2;
        QTest::newRow("more than the chapter") << kBurns << false << "99" << 3;
        // Twenty digits do not fit an int, yet they are a valid count: the entry is cut down to
        // the three questions available, just like 99.
        QTest::newRow("beyond any int") << kBurns << false << "99999999999999999999" << 3;
        QTest::newRow("quote and accents in the chapter") << kSummer << false << "5" << 2;
        QTest::newRow("bank, one") << kBurns << true << "1" << 1;
        QTest::newRow("bank, more than it holds") << kBurns << true << "40" << 6;
        QTest::newRow("bank, negative") << kBurns << true << "-5" << 0;
    }
    void randomCounts()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, wholeBank);
        QFETCH(QString, entry);
        QFETCH(int, size);
        open(chapter);
        // On the second row a refused entry must leave the counter at 2, and an accepted one must
        // bring it back to 1.
        m_window->cmdNext_Action();
        const QStringList before = setStems();
        // The prompt window is left out: the entry goes straight into the field that both calls
        // read.
        m_window->txtInput()->setText(entry);
        if (wholeBank)
            m_window->CallRandomAll();
        else
            m_window->CallRandomChapter();
        if (size == 0) {
            QCOMPARE(m_messages.shown, QStringList{"You must enter a numeric value."});
            QCOMPARE(setStems(), before);
            QCOMPARE(label("txtSet"), QStringLiteral("2"));
            QCOMPARE(m_window->txtK()->text(), chapter);
            return;
        }
        QVERIFY(m_messages.shown.isEmpty());
        const QStringList drawn = setStems();
        QCOMPARE(drawn.size(), size);
        // Stems are unique in the bank, so a set as large as the list means that no question was
        // drawn twice.
        QCOMPARE(QSet<QString>(drawn.cbegin(), drawn.cend()).size(), size);
        const QStringList pool = stems(wholeBank ? QStringLiteral("All") : chapter);
        for (const QString &stem : drawn)
            QVERIFY2(pool.contains(stem), qPrintable(stem));
        // A draw from the bank turns the window's chapter into "All"; a draw from the chapter
        // leaves it alone.
        QCOMPARE(m_window->txtK()->text(), wholeBank ? QStringLiteral("All") : chapter);
        // The order of a draw cannot be known beforehand, so the first row is checked against the
        // window's own set.
        verifyOnFirstRow(drawn);
    }

    void aRandomTestOfAnEmptyChapterKeepsTheSet()
    {
        open(kBurns);
        // The name is changed behind the loaded set. With a valid entry of 5, the refusal can then
        // come only from the lack of questions, and it has its own message.
        m_window->txtK()->setText(QStringLiteral("No such chapter"));
        m_window->txtInput()->setText(QStringLiteral("5"));
        m_window->CallRandomChapter();
        QCOMPARE(m_messages.shown, QStringList{"There are no questions to choose from."});
        QCOMPARE(setStems(), stems(kBurns));
    }

    void menuCommandsOpenThePromptOnTheirRoute_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("route");
        QTest::newRow("current chapter") << "RandomFromCurrent"
                                         << "1";
        QTest::newRow("whole bank") << "RandomAll"
                                    << "2";
    }
    // The command only opens the prompt and leaves the route in txtTrace; the set must stay as it
    // was until a number is given.
    void menuCommandsOpenThePromptOnTheirRoute()
    {
        QFETCH(QString, command);
        QFETCH(QString, route);
        open(kBurns);
        QVERIFY(m_window->hasMenuHandler(command));
        m_window->runMenuHandler(command);
        QVERIFY(WindowRegistry::isOpen<frmInput>());
        frmInput *prompt = frmInput::instance();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->lblTitle()->text(),
                 QStringLiteral("How Many Questions Would Like For This Test?"));
        QCOMPARE(prompt->txtTrace()->text(), route);
        QVERIFY(prompt->txtInput()->text().isEmpty());
        QCOMPARE(setStems(), stems(kBurns));
    }

    void hiddenInputButtonLoadsTenOfTheChapterAndOpensThePrompt()
    {
        open(kBurns);
        // Moved off the first row, so that the final check can tell a reloaded set from one left
        // where it was.
        m_window->cmdNext_Action();
        m_window->control<PushButton>(QStringLiteral("cmdInput"))->Push();
        QCOMPARE(frmInput::instance()->txtTrace()->text(), QStringLiteral("1"));
        // Fewer than ten in the chapter: all of them.
        QCOMPARE(setStems().size(), 3);
        verifyOnFirstRow(setStems());
    }

private:
    void open(const QString &chapter)
    {
        // The chapter has to be in the contents window before the main window is fetched, because
        // the main window takes it from there.
        frmContents::instance()->txtK()->setText(chapter);
        m_window = frmMain::instance();
        QCOMPARE(m_window->txtK()->text(), chapter);
    }
    // The stems of a chapter (or "All") in stored order, read past the window.
    QStringList stems(const QString &chapter)
    {
        Database db;
        Fixture::connect(db);
        // ?1 is bound once and used twice: with "All" the first half is true for every row,
        // otherwise the chapter decides. Rowid order is the order of the INSERT above.
        RecordSet rows = db.query(
            QStringLiteral("SELECT Question FROM Questions WHERE ?1 = 'All' OR Chapter = ?1"
                           " ORDER BY rowid"),
            {chapter});
        QStringList result;
        for (int row = 0; row < rows.RecordCount(); ++row)
            result << rows.valueAt(row, QStringLiteral("Question"));
        return result;
    }
    // A number that cannot be read becomes -1, which no expected count equals.
    int count(const QString &sql)
    {
        Database db;
        Fixture::connect(db);
        return db.readNumber(sql).value_or(-1);
    }
    QStringList setStems() const
    {
        QStringList result;
        for (int row = 0; row < m_window->rs.RecordCount(); ++row)
            result << m_window->rs.valueAt(row, QStringLiteral("Question"));
        return result;
    }
    // The question cursor, the counter and the Mark cursor start together on the first row.
    void verifyOnFirstRow(const QStringList &set)
    {
        // The record set counts from 0, while the counter and the Mark key count from 1.
        QCOMPARE(m_window->rs.position(), 0);
        // value(0) yields an empty string for an empty set, where at(0) would stop the program.
        QCOMPARE(m_window->txtQuestion()->toPlainText(), set.value(0));
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
        QCOMPARE(field("txtKey"), QStringLiteral("1"));
        QCOMPARE(field("txtCount"), QString::number(set.size()));
        QCOMPARE(m_window->ProgressBar1()->Value(), 1);
        QCOMPARE(m_window->ProgressBar1()->Maximum(), set.size());
    }
    PushButton *button(const char *name) const
    {
        return m_window->control<PushButton>(QString::fromLatin1(name));
    }
    Pictures::Picture light() const
    {
        return m_window->control<ElasticCanvas>(QStringLiteral("Light1"))->SourceImage();
    }
    // For QLabel controls only. txtSet is one of them in spite of its prefix, so field() would ask
    // for it under the wrong type.
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }

    // Null until open() has run; the test does not delete the window, closeAll() in cleanup() ends
    // it.
    frmMain *m_window = nullptr;
    // Collects the messages shown and the questions asked. Tests compare the whole list, so an
    // unexpected extra message fails them too.
    ScriptedMessages m_messages;
};

// The class is defined in this source file, so its moc output must be included below it.
TARNWICK_WINDOW_TEST_MAIN(TestWindowSearchTest)
#include "tst_frmmain_search.moc"
