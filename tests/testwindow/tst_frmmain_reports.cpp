/*
 * Pushes the two report buttons of an open test window and inspects what they drew: the wording,
 * position, size, typeface and colour of the texts, the page breaks, and the fields and cursors
 * left behind. Before a test runs, init opens the window on a small question bank; tests that need
 * a long list close it and open another on sixty missed questions. A push draws into m_print,
 * steps m_progress and leaves messages in m_messages, and the tests compare these records.
 * expectFurniture covers the first three texts of a page and expectBody the rest, so body checks
 * start at index 3.
 */
#include "CheckBox.h"
#include "Database.h"
#include "DatabaseFaults.h"
#include "ExpectedSqlErrors.h"
#include "Fixture.h"
#include "Folders.h"
#include "Label.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmRemember.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

namespace {

// "Burns" holds three questions, the last two answered wrongly (X); "Bleeding" one more
// wrong answer, with notes. The last session was in "Burns"; the print font is 9 points, the
// title colour kTitle and the text colour kText.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Correct,
  Incorrect, Score, Count, Total, Chapter, balloon, Date1, Time1, User, First)
VALUES ('System', '0', '9', '#993300', '#003366', 'Bypass Answer Button', '5', '1', '83', '6', '2',
  'Burns',
  '0:12:30', 'Thursday, December 17, 2026', '9:05:07 AM', 'Lee', 'Ann');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'X', '', '', '', ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', 'X', '', '', 'B', 'X', '', '', '', ''),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'C', 'Burns', '3', '3',
   '1', 'X', 'X', '', 'a', 'X', 'Loosely, in strips.', '', '', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '4',
   '1', 'X', '', '', 'B', 'X', 'Firmly.', '', '', '');
)";

// Sixty wrongly answered questions in "Long".
const char kLongList[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Chapter, User,
  First)
VALUES ('System', '0', '11', '#993300', '#003366', 'Bypass Answer Button', 'Long', 'Lee', 'Ann');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Long', '', '0', '0');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Snoop, Memo)
SELECT 'Question ' || i || '?', 'a', 'b', 'c', 'd', 'A', 'Long', i, i, '1', 'X', 'B', '' FROM n;
)";

// The settings rows of both banks carry these values, #993300 in fontColor and #003366 in
// backcolor, so a colour changed there must be changed here too.
const QColor kTitle(0x99, 0x33, 0x00);
const QColor kText(0x00, 0x33, 0x66);

// The frame's furniture: the title at baseline (50, 20) in 15 points, the footer at (50, 730)
// in 10 points, both in the title colour, and the page number at (300, 730) in 10 points and the
// text colour.
void expectFurniture(const QList<RecordingPrint::Text> &page, const QString &title, int number)
{
    // Guards the indexing below. A failed QVERIFY or QCOMPARE returns from this helper alone: the
    // test is marked as failed, yet its caller goes on with the next line.
    QVERIFY(page.size() >= 3);
    const struct
    {
        QString text;
        QPointF baseline;
        qreal size;
        QColor colour;
    } expected[] = {
        {title, {50, 20}, 15, kTitle},
        {QStringLiteral("Marrowdale Software"), {50, 730}, 10, kTitle},
        {QString::number(number), {300, 730}, 10, kText},
    };
    // Order counts as well as content: title, footer and page number must be the first three texts
    // drawn on the page, ahead of the body.
    for (int i = 0; i < 3; ++i) {
        const RecordingPrint::Text &text = page.at(i);
        QCOMPARE(text.text, expected[i].text);
        QCOMPARE(QPointF(text.at.x(), text.baseline()), expected[i].baseline);
        QCOMPARE(text.size, expected[i].size);
        QCOMPARE(text.colour, expected[i].colour);
    }
}

// The body, every text after the furniture: in the text colour and `family`, within the
// margins of 50, its first baseline at 50 and its last two body lines clear of the footer.
void expectBody(const QList<RecordingPrint::Text> &page, qreal bodySize, qreal pageWidth,
                const QString &family = systemFamily())
{
    // More than three, so that a page with nothing but its furniture fails and index 3 below
    // exists.
    QVERIFY(page.size() > 3);
    QCOMPARE(page.at(3).baseline(), 50.0);
    for (qsizetype i = 3; i < page.size(); ++i) {
        const RecordingPrint::Text &text = page.at(i);
        QVERIFY2(text.colour == kText && text.family == family, qPrintable(text.text));
        // Two sizes are allowed, the body's and a heading's at 1.4 times that, rounded: 9 gives
        // 12.6 and so 13, 11 gives 15.4 and so 15, 14 gives 19.6 and so 20.
        QVERIFY2(text.size == bodySize || text.size == qRound(bodySize * 1.4),
                 qPrintable(text.text));
        // Width is reckoned as half the point size per character. At 9 points that is 4.5, so a
        // line starting at 50 on a page 540 wide can hold 97 characters before it passes the limit
        // of 490.
        QVERIFY2(text.at.x() >= 50
                     && text.at.x() + text.size / 2 * text.text.size() <= pageWidth - 50,
                 qPrintable(text.text));
        // At 9 points the lowest baseline allowed is 730 - 22.5 = 707.5, at 14 points it is 695.
        QVERIFY2(text.baseline() >= 50 && text.baseline() <= 730 - 2 * bodySize * 1.25,
                 qPrintable(text.text));
    }
}

// The leading number counts the printed questions and is not QNUM: the question with QNUM 2 is the
// first one missed, so it prints as 1. The last two lines join the letters in Snoop and Answer
// with the text of the option they point to.
const QStringList kSecondQuestion{"1) A blister should be?",
                                  "A)  Left intact",
                                  "B)  Popped",
                                  "C)  Cut",
                                  "D)  Scraped",
                                  "You Selected--> B  -  Popped",
                                  "The Correct Answer--> A  -  Left intact"};
// Snoop holds a lower-case "a" here, which must be printed as stored and still find the text of
// option A. The notes line comes from Memo; the question above has an empty Memo and so no such
// line.
const QStringList kThirdQuestion{"2) Cover a burn with?",
                                 "A)  Cotton wool",
                                 "B)  Tape",
                                 "C)  Cling film",
                                 "D)  A towel",
                                 "You Selected--> a  -  Cotton wool",
                                 "The Correct Answer--> C  -  Cling film",
                                 "Notes: Loosely, in strips."};

// Whether `part` appears in `whole` as one unbroken run.
bool containsRun(const QStringList &whole, const QStringList &part)
{
    // A part longer than the whole gives no round of the loop and so false; an empty part matches
    // at once. The sizes are signed, so the sum needs no guard against wrapping round.
    for (qsizetype i = 0; i + part.size() <= whole.size(); ++i) {
        if (whole.mid(i, part.size()) == part)
            return true;
    }
    return false;
}

} // namespace

// The two printed reports of the test window, printed on a recording page.
class TestWindowReportsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and before each data row of those that have a
    // _data partner, so tests do not depend on the order they run in.
    void init()
    {
        // A4's printable area, which the footer's place fits.
        m_print.pageSize = {540, 757};
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
    }
    // Qt Test calls this after a failed test as well, so pages and progress steps recorded by one
    // test do not reach the next. The page size is set again in init.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_print.reset();
        m_progress.reset();
    }

    void lastSessionReportPrintsEachValueAfterItsCaption()
    {
        m_window->cmdReport()->Push();
        const QStringList texts = m_print.texts();
        // Listed in drawing order, and the indexes below count from here: 3 is the user line, 4
        // the heading, 5 and 6 the first caption and its value, 23 and 25 the two lines of the
        // wrapped caption with its value, 24, drawn between them.
        const QStringList expected{
            "Burns",
            "Marrowdale Software",
            "1",
            "Report For User: Ann Lee",
            "Last Test Session",
            "Chapter Name:",
            "Burns",
            "Date Of Access:",
            "Thursday, December 17, 2026",
            "Time Of Access:",
            "9:05:07 AM",
            "Time Duration:",
            "0:12:30",
            "Number Of Questions Answered Correctly:",
            "5",
            "Number Of Questions Answered Incorrectly:",
            "1",
            "Total Number Of Questions Answered:",
            "6",
            "Score:",
            "83",
            "Last Question Answered:",
            "6",
            // The longest caption wraps rather than push the values off the page.
            "Total Number Of Incorrectly Answered Questions Since Last",
            "2",
            "Reset:",
            "Total Number Of Questions In Application:",
            "4",
            "Burns Has A Total Of 3 Questions.",
        };
        QCOMPARE(texts, expected);
        QCOMPARE(m_print.titles, QStringList{"Test Results"});
        QCOMPARE(m_print.pages.size(), 1);
        QVERIFY(m_print.finished);
        const auto &page = m_print.pages.first();
        expectFurniture(page, QStringLiteral("Burns"), 1);
        expectBody(page, 9, m_print.pageSize.width());
        QCOMPARE(field("txtP"), QStringLiteral("1"));
        // The user line opens the body at the margin, the heading is larger and bold.
        QCOMPARE(page.at(3).at.x(), 50.0);
        QCOMPARE(page.at(4).size, 13.0);
        QVERIFY(page.at(4).bold);
        // The settings row's print font: captions in its size, values in bold.
        QCOMPARE(page.at(5).size, 9.0);
        QVERIFY(!page.at(5).bold);
        QVERIFY(page.at(6).bold);
        // Values line up in one column, right of every caption, on their caption's line.
        QCOMPARE(page.at(6).at.x(), page.at(24).at.x());
        QCOMPARE(page.at(6).at.y(), page.at(5).at.y());
        // Index 25 is "Reset:", the rest of the wrapped caption. It goes back to the left margin
        // and lies below the value, so the value stands beside the caption's first line.
        QCOMPARE(page.at(25).at.x(), 50.0);
        QVERIFY(page.at(25).at.y() > page.at(24).at.y());
        // The first line of the wrapped caption has 57 characters, 256.5 points wide at 4.5 each,
        // so the value column must start to the right of 306.5.
        QVERIFY(page.at(6).at.x() > 50 + 9.0 / 2 * expected.at(23).size());
        QCOMPARE(field("txtChapterLook"), QStringLiteral("Burns"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A count that cannot be read is said once and left out of the report, never printed as
    // a number.
    void aCountThatCannotBeReadIsLeftOutAndSaid()
    {
        {
            // Both guards are local to this block and are destroyed at its end, before the printed
            // texts are examined.
            const ExpectedSqlErrors errors;
            const DatabaseFaults::Scope faults;
            DatabaseFaults::failMatching(QStringLiteral("SELECT count(*) FROM Questions"));
            m_window->cmdReport()->Push();
            // Shows that the failing query was really run; without this the test could not tell a
            // handled failure from a count that was not asked for.
            QVERIFY(errors.count() > 0);
        }
        const QStringList texts = m_print.texts();
        // Comparing the whole list also rules out a second message for the same failure.
        QCOMPARE(m_messages.shown, QStringList{"The number of questions could not be read."});
        // The caption stays although its value is missing, while the sentence with the chapter's
        // total is dropped altogether.
        QVERIFY(texts.contains(QStringLiteral("Total Number Of Questions In Application:")));
        for (const QString &text : texts) {
            QVERIFY2(!text.contains(QLatin1String("-1")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("Has A Total Of")), qPrintable(text));
        }
        QVERIFY(m_print.finished);
    }

    // The name given in the results window heads both reports; the settings row's name
    // stands only while none is given.
    void theNameGivenHeadsTheReports()
    {
        Fixture::exec(Folders::databaseFile(),
                      QStringLiteral("INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '')"));
        frmRemember *results = frmRemember::instance();
        results->txtChangeName()->setText(QStringLiteral("Zoe Park"));
        // Setting the text is not enough: the carriage return handed to the key handler is what
        // makes the window take the name.
        results->txtChangeName_KeyDown(QStringLiteral("\r"));
        QCOMPARE(m_messages.shown, QStringList());
        for (PushButton *report : {m_window->cmdReport(), m_window->cmdReport2()}) {
            // Clears the previous report, so that index 3 belongs to the one pushed next. value(3)
            // yields an empty string when fewer texts were drawn, which fails the comparison
            // instead of stopping the program.
            m_print.reset();
            report->Push();
            QCOMPARE(m_print.texts().value(3), QStringLiteral("Report For User: Zoe Park"));
        }
    }

    // Qt Test pairs this with the function of the same name without _data and runs that once for
    // each row; QFETCH there reads the columns by these names.
    void theCheckBoxAddsTheIncorrectlyAnsweredQuestions_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("unchecked") << "Burns" << false << QStringList();
        QTest::newRow("chapter") << "Burns" << true
                                 << QStringList{"1) A blister should be?", "2) Cover a burn with?"};
        // Numbering runs on across chapters: the question from "Bleeding" has QNUM 1 but is the
        // third one missed, so it prints as 3.
        QTest::newRow("whole bank")
            << "All" << true
            << QStringList{"1) A blister should be?", "2) Cover a burn with?",
                           "3) Press a wound with?"};
    }
    void theCheckBoxAddsTheIncorrectlyAnsweredQuestions()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, checked);
        QFETCH(QStringList, questions);
        frmContents::instance()->chkQuestions()->setChecked(checked);
        // The window stays open on "Burns"; the report must follow the chapter that stands in txtK
        // when the button is pushed.
        m_window->txtK()->setText(chapter);
        m_window->cmdReport()->Push();
        const QStringList texts = m_print.texts();
        QStringList numbered;
        for (const QString &text : texts) {
            // Picks out the first lines of questions: option lines begin with a letter, and plain
            // values such as "83" have no bracket. The contains test comes first and also keeps
            // at(0) away from an empty text.
            if (text.contains(QLatin1String(") ")) && text.at(0).isDigit())
                numbered << text;
        }
        QCOMPARE(numbered, questions);
        QCOMPARE(texts.contains(QStringLiteral("Incorrectly Answered Questions")), checked);
        QVERIFY(texts.contains(chapter + QStringLiteral(" Has A Total Of ")
                               + (chapter == "All" ? "4" : "3") + " Questions."));
        if (checked) {
            // The whole bank names each question's chapter.
            QStringList withChapter = kThirdQuestion;
            // The chapter line belongs straight after the question and before option A, hence
            // index 1.
            if (chapter == "All")
                withChapter.insert(1, QStringLiteral("Chapter: Burns"));
            QVERIFY(containsRun(texts, withChapter));
            // After a report with questions, txtN holds how many were printed.
            QCOMPARE(field("txtN"), QString::number(questions.size()));
        }
    }

    void questionMemoryPrintOutListsEachQuestionInFull()
    {
        m_window->cmdReport2()->Push();
        QCOMPARE(m_print.titles, QStringList{"Question Memory"});
        const QStringList texts = m_print.texts();
        QCOMPARE(m_print.pages.size(), 1);
        expectFurniture(m_print.pages.first(), QStringLiteral("Burns"), 1);
        expectBody(m_print.pages.first(), 9, m_print.pageSize.width());
        QCOMPARE(texts.at(3), QStringLiteral("Report For User: Ann Lee"));
        // The table of contents' statistics, line by line.
        const QString statistics = frmContents::instance()->staCount()->text();
        // Pins the label's own wording first, so that the report is held to what the table of
        // contents shows. That statistic follows directly on the user line.
        QVERIFY(statistics.startsWith(QLatin1String("Burns has 3 questions.")));
        QCOMPARE(texts.at(4), QStringLiteral("Burns has 3 questions."));
        QVERIFY(texts.contains(QStringLiteral("2  Incorrectly Answered Questions.")));
        QVERIFY(containsRun(texts, kSecondQuestion));
        QVERIFY(containsRun(texts, kThirdQuestion));
        QVERIFY(m_print.finished);
        QCOMPARE(field("txtN"), QStringLiteral("2"));
        // The field is left with the text of the correct answer to the last question printed:
        // option C of "Cover a burn with?".
        QCOMPARE(field("txtSnoop2"), QStringLiteral("Cling film"));
        QCOMPARE(field("txtP"), QStringLiteral("1"));
    }

    void aLongListBreaksOntoNumberedPagesKeepingEachQuestionWhole()
    {
        // 60 wrong answers, one question long enough to wrap, one notes with a word wider
        // than the page.
        WindowRegistry::closeAll();
        m_window = openTestWindow(kLongList, QStringLiteral("Long"));
        // Eight times 45 characters make 360. At 11 points a character counts 5.5, so a line has
        // room for 80 and the question needs at least five lines. The 300 letters of the notes
        // hold no space, so they can be broken only inside the word.
        const QString longQuestion = QString(40, u'x').append(QStringLiteral(" wrap")).repeated(8);
        const QString longNotes(300, u'n');
        Database db;
        Fixture::connect(db);
        // The rows change after the window has been opened, so the report passes only if it prints
        // the stored text as it is at the time of the push.
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET Question = ? WHERE QNUM = ?"),
                              {longQuestion, QStringLiteral("7")}));
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET Memo = ? WHERE QNUM = ?"),
                              {longNotes, QStringLiteral("9")}));
        db.Disconnect();
        m_window->cmdReport2()->Push();

        const int pages = int(m_print.pages.size());
        // More than three pages give the loop below a first page, a last page and at least two
        // between them.
        QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
        QCOMPARE(field("txtP"), QString::number(pages));
        int expectedNumber = 1;
        for (int p = 0; p < pages; ++p) {
            const QStringList texts = m_print.texts(p);
            // Every page has the frame's furniture, later ones without the user line.
            expectFurniture(m_print.pages.at(p), QStringLiteral("Long"), p + 1);
            expectBody(m_print.pages.at(p), 11, m_print.pageSize.width());
            QCOMPARE(texts.at(3) == QLatin1String("Report For User: Ann Lee"), p == 0);
            // Each question starts and ends on the same page, in order.
            int starts = 0;
            for (const QString &text : texts) {
                // The expected number moves on only when exactly that number is met, so a skipped
                // or misplaced question leaves it stuck and the check for 61 after the loop fails.
                if (text.startsWith(QStringLiteral("%1) ").arg(expectedNumber))) {
                    ++starts;
                    ++expectedNumber;
                }
            }
            // As many answer lines as question starts on the page means that no question was
            // split. With six starts there must be six lines of each kind.
            QCOMPARE(texts.filter(QStringLiteral("The Correct Answer--> ")).size(), starts);
            QCOMPARE(texts.filter(QStringLiteral("You Selected--> ")).size(), starts);
            // A later page must open with a new question, not with the tail of an old one. If page
            // 2 holds questions 7 to 12, the expected number is now 13 with 6 starts, so the first
            // body text must begin with 7.
            if (p > 0)
                QVERIFY(
                    texts.at(3).startsWith(QStringLiteral("%1) ").arg(expectedNumber - starts)));
        }
        QCOMPARE(expectedNumber, 61);
        // The long texts wrap into lines that put them back together.
        const QStringList texts = m_print.texts();
        // With a regular expression indexOf needs the whole text to match, so this finds the first
        // line of question 7 alone. Its option A is then searched from there, since the same
        // option text occurs in all sixty questions.
        const qsizetype first = texts.indexOf(QRegularExpression(QStringLiteral("7\\) x+( .*)?")));
        QVERIFY(first > 0);
        const qsizetype options = texts.indexOf(QStringLiteral("A)  a"), first);
        QVERIFY(options - first > 1);
        // Lines broken at spaces lose that space, so joining with one must restore the question
        // exactly.
        QCOMPARE(texts.mid(first, options - first).join(u' '),
                 QStringLiteral("7) ") + longQuestion);
        // The word was cut between letters, so its pieces are joined with nothing between them.
        // The pattern also requires the word to start on the same line as its caption.
        QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^(Notes: )?n+$"))).join(QString()),
                 QStringLiteral("Notes: ") + longNotes);
    }

    void aCancelledDialogPrintsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cmdReport") << "cmdReport";
        QTest::newRow("cmdReport2") << "cmdReport2";
    }
    void aCancelledDialogPrintsNothing()
    {
        QFETCH(QString, button);
        m_print.cancel = true;
        frmContents::instance()->chkQuestions()->setChecked(true);
        m_window->control<PushButton>(button)->Push();
        // One title shows that the print dialog was reached, so the empty page list comes from the
        // cancelling and not from a push that did nothing.
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pages.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        // A text equal to the field's own name is what it holds until a report writes a page
        // number into it.
        QCOMPARE(field("txtP"), QStringLiteral("txtP"));
        QCOMPARE(field("txtN"), QString());
        // The print dialog has to be answered before any progress dialog is started.
        QVERIFY(m_progress.labels.isEmpty());
    }

    // One progress item per missed question printed; Cancel in the progress dialog stops the
    // report before its next question, prints nothing and leaves the window as it was.
    void theProgressCountsTheMissedQuestionsAndCancelStopsTheReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withQuestions");
        QTest::addColumn<int>("cancelAt"); // -1: runs to its end
        QTest::newRow("cmdReport") << "cmdReport" << true << -1;
        QTest::newRow("cmdReport, cancelled at 3") << "cmdReport" << true << 3;
        QTest::newRow("cmdReport, summary only") << "cmdReport" << false << -1;
        QTest::newRow("cmdReport2") << "cmdReport2" << true << -1;
        QTest::newRow("cmdReport2, cancelled at 1") << "cmdReport2" << true << 1;
        QTest::newRow("cmdReport2, cancelled at 59") << "cmdReport2" << true << 59;
    }
    void theProgressCountsTheMissedQuestionsAndCancelStopsTheReport()
    {
        QFETCH(QString, button);
        QFETCH(bool, withQuestions);
        QFETCH(int, cancelAt);
        WindowRegistry::closeAll();
        m_window = openTestWindow(kLongList, QStringLiteral("Long"));
        frmContents::instance()->chkQuestions()->setChecked(withQuestions);
        m_window->cmdNext_Action();
        // Gives the fields that a report writes recognisable contents, so that a change to them
        // shows up. shownState does not cover them, so they are compared one by one below.
        setField("txtN", "7");
        setField("txtSnoop2", "before");
        const QStringList before = shownState();
        m_progress.cancelAt = cancelAt;

        m_window->control<PushButton>(button)->Push();

        const int items = withQuestions ? 60 : 0;
        // One entry means that progress was started once per push. The summary alone still starts
        // it, with a total of 0 and no steps.
        QCOMPARE(m_progress.totals, QList<int>{items});
        QList<int> steps;
        // The step at which Cancel comes is itself recorded: cancelled at 3 gives 1, 2, 3 and no
        // 4, a full run gives 1 to 60.
        for (int n = 1; n <= (cancelAt < 0 ? items : cancelAt); ++n)
            steps << n;
        QCOMPARE(m_progress.steps, steps);
        QCOMPARE(shownState(), before);
        if (cancelAt < 0) {
            QVERIFY(m_print.finished && !m_print.aborted);
            QCOMPARE(field("txtP"), QString::number(m_print.pages.size()));
            // A summary without questions has no count to report and leaves the 7 set above in
            // place.
            QCOMPARE(field("txtN"), withQuestions ? QStringLiteral("60") : QStringLiteral("7"));
        } else {
            QVERIFY(m_print.aborted && !m_print.finished);
            // Holds even when cancelled at 59, where most of the list has already been worked
            // through: nothing of a stopped report is kept.
            QVERIFY(m_print.pages.isEmpty());
            QCOMPARE(field("txtP"), QStringLiteral("txtP"));
            QCOMPARE(field("txtN"), QStringLiteral("7"));
            QCOMPARE(field("txtSnoop2"), QStringLiteral("before"));
        }
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The settings row gives the typeface ("System" or one not installed: the application's)
    // and the body size (0 or less: 12 points); the printing centre need not be open.
    void theBodyTakesTypefaceAndSizeFromTheSettingsRow_data()
    {
        QTest::addColumn<QString>("typeface");
        // Held as text because that is how the settings row stores it, which also allows the empty
        // size of the last row.
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<qreal>("printed");
        QTest::newRow("System, 9") << "System"
                                   << "9" << false << 9.0;
        // The typeface is left empty here and filled in by the test, since which ones are
        // installed depends on the machine.
        QTest::newRow("installed, 14") << QString() << "14" << true << 14.0;
        QTest::newRow("missing, 0") << "No Such Typeface"
                                    << "0" << false << 12.0;
        QTest::newRow("System, empty") << "System"
                                       << "" << false << 12.0;
    }
    void theBodyTakesTypefaceAndSizeFromTheSettingsRow()
    {
        QFETCH(QString, typeface);
        QFETCH(QString, size);
        QFETCH(bool, installed);
        QFETCH(qreal, printed);
        const QString standard = systemFamily();
        if (installed) {
            typeface = otherFontFamily();
            if (typeface.isEmpty())
                QSKIP("only one typeface installed");
        }
        Database db;
        Fixture::connect(db);
        // fontItal is the column that gives the body size, fontmain the one that gives the
        // typeface. The change is made after the window has been opened, so it must be read when
        // the report is printed.
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Settings1 SET fontmain = ?, fontItal = ?"),
                              {typeface, size}));
        db.Disconnect();
        frmContents::instance()->chkQuestions()->setChecked(true);

        m_window->cmdReport()->Push();

        QVERIFY(!m_print.pages.isEmpty());
        for (int p = 0; p < m_print.pages.size(); ++p) {
            expectFurniture(m_print.pages.at(p), QStringLiteral("Burns"), p + 1);
            expectBody(m_print.pages.at(p), printed, m_print.pageSize.width(),
                       installed ? typeface : standard);
        }
        QVERIFY(m_print.texts().contains(QStringLiteral("Notes: Loosely, in strips.")));
    }

    void printingLeavesTheWindowOnItsQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cmdReport") << "cmdReport";
        QTest::newRow("cmdReport2") << "cmdReport2";
    }
    void printingLeavesTheWindowOnItsQuestion()
    {
        QFETCH(QString, button);
        frmContents::instance()->chkQuestions()->setChecked(true);
        // On the second question, one of those printed, reached by moving back and forth.
        m_window->cmdNext_Action();
        m_window->cmdNext_Action();
        m_window->cmdPrevious_Action();
        const QStringList before = shownState();
        // Two steps forward and one back from question 1 end on question 2. Checking this first
        // makes sure that the comparison at the end is made from the intended place.
        QCOMPARE(before.mid(0, 4), (QStringList{"2", "A blister should be?", "2", "2"}));
        m_window->control<PushButton>(button)->Push();
        // Proves that a report was printed, since an unchanged window would mean little if the
        // push had done nothing.
        QVERIFY(m_print.pages.size() == 1 && m_print.texts().size() > 10);
        QCOMPARE(shownState(), before);
    }

private:
    // What the window shows and where its cursor, Mark row and position stand.
    QStringList shownState() const
    {
        // The first four entries are compared by position in printingLeavesTheWindowOnItsQuestion,
        // so new ones belong at the end. txtP, txtN and txtSnoop2 are left out because a finished
        // report writes to them.
        return QStringList{m_window->txtQNUM()->text(),
                           m_window->txtQuestion()->toPlainText(),
                           field("txtSet"),
                           field("txtKey"),
                           field("lblX"),
                           QString::number(m_window->rs.position()),
                           QString::number(m_window->rs.RecordCount()),
                           QString::number(m_window->wq.position()),
                           QString::number(m_window->ProgressBar1()->value())};
    }
    void setField(const char *name, const char *text)
    {
        // Going through the "text" property lets one helper serve labels and text fields alike,
        // without naming the widget's class.
        m_window->control<QWidget>(QString::fromLatin1(name))
            ->setProperty("text", QString::fromLatin1(text));
    }
    QString field(const char *name) const
    {
        // Reading a property that the widget does not have gives an empty string, so a comparison
        // with an empty text does not prove that the property exists.
        return m_window->control<QWidget>(QString::fromLatin1(name))->property("text").toString();
    }

    // One test object serves the whole run, so these recorders outlive the single tests and have
    // to be emptied between them; cleanup resets the other two itself and hands this one to
    // closeTestWindow.
    ScriptedMessages m_messages;
    RecordingPrint m_print;
    ScriptedProgress m_progress;
    // A plain pointer that deletes nothing. After WindowRegistry::closeAll() it must be assigned
    // again before it is used, as the tests on the long list do.
    frmMain *m_window = nullptr;
};

// The class with Q_OBJECT is declared in a source file, so the code moc generates for it is
// included at the end, where the class is complete.
TARNWICK_WINDOW_TEST_MAIN(TestWindowReportsTest)
#include "tst_frmmain_reports.moc"
