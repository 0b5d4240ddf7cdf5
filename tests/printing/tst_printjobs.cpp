/*
 * Pushes the print jobs through their buttons and checks which texts land on the page, where they
 * stand, and in what size, colour and family. A test calls open() to load the bank and show one
 * chapter, types into the controls it cares about, calls run() with a job name, then reads the
 * result from the recorders. The job name is a plain string shared by the data rows, gridRow(),
 * isDisplayWalk() and run(), so a new job has to be added in step. The recorders and window
 * pointers are members shared by the tests, and cleanup() puts them back after each data row. Two
 * tests print to a PDF instead and read it back with command-line tools.
 */
#include "CheckBox.h"
#include "Database.h"
#include "Fixture.h"
#include "PdfWords.h"
#include "PrintService.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Rectangle.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "Values.h"
#include "frmBuild.h"
#include "frmMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// Chapters of 1, 4, 5, 25, 26, 100 and 101 questions named after their size ("Question i of
// C26"), whose correct letters run A, b, C, d, A, b ...; "Empty" has none. "Mixed" holds the
// odd ones: markup in the texts, a letter outside A to D, an empty correct option, lower case.
// Title colour red, text colour blue.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state)
VALUES ('System', '0', '10', '#cc0000', '#0000cc', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours)
VALUES ('Empty', '', '0', '0'), ('C1', '', '0', '0'), ('C4', '', '0', '0'), ('C5', '', '0', '0'),
  ('C25', '', '0', '0'), ('C26', '', '0', '0'), ('C100', '', '0', '0'), ('C101', '', '0', '0'),
  ('Mixed', '', '0', '0');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 101),
  sizes(chapter, size) AS (VALUES ('C1', 1), ('C4', 4), ('C5', 5), ('C25', 25), ('C26', 26),
    ('C100', 100), ('C101', 101))
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF)
SELECT 'Question ' || i || ' of ' || chapter, 'A' || i, 'B' || i, 'C' || i, 'D' || i,
  CASE i % 2 WHEN 0 THEN lower(substr('ABCD', (i - 1) % 4 + 1, 1))
    ELSE substr('ABCD', (i - 1) % 4 + 1, 1) END,
  chapter, i, i, '1'
FROM sizes JOIN n ON i <= size ORDER BY size, i;
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF)
VALUES ('<b>x</b>', 'Alpha', '<i>Beta</i>', 'Gamma', 'Delta', 'b', 'Mixed', '1', '1', '1'),
  ('Bad letter?', 'One', 'Two', 'Three', 'Four', 'E', 'Mixed', '2', '2', '1'),
  ('Empty option?', 'Yes', 'No', '', 'Maybe', 'C', 'Mixed', '3', '3', '1'),
  ('Last one?', 'W', 'X', 'Y', 'Z', 'd', 'Mixed', '4', '4', '1');
)";

// These repeat fontColor and backcolor from the settings row in kBank. open() compares both with
// the rectangles of the build window, so changing a colour in one place alone fails there first.
const QColor kTitleColour(QStringLiteral("#cc0000"));
const QColor kTextColour(QStringLiteral("#0000cc"));
// The PDF test looks for the first word of this text by itself, because it walks the page word by
// word. Changing the text means changing that word too.
const QString kFooter = QStringLiteral("Marrowdale Software");

// The correct letter of question i of a generated chapter, as stored.
QString storedLetter(int i)
{
    // Follows the CASE expression in kBank and must change together with it. Question 2 gives
    // index 1 and an even number, so "b"; question 5 gives index 0 and an odd number, so "A";
    // question 101 gives "A" again.
    const QString letter = QString(QLatin1Char("ABCD"[(i - 1) % 4]));
    return i % 2 == 0 ? letter.toLower() : letter;
}

// The grid row of item n whose stored letter is `letter`.
QString gridRow(const QString &job, int n, const QString &letter)
{
    // The index alone does not prove a valid letter: an empty string is found at 0 and "BC" at 1.
    // That is why the uses below also ask for a length of one.
    const int index = QStringLiteral("ABCD").indexOf(letter.toUpper());
    const QString number = QString::number(n) + QStringLiteral(")  ");
    // The answer list raises a valid letter to upper case and prints anything else as stored, so
    // "b" becomes "B" while "E" stays "E".
    if (job == QLatin1String("answers"))
        return number + (letter.size() == 1 && index >= 0 ? letter.toUpper() : letter);
    // The sheet keeps all four letters. The key puts an X in place of the correct one, so item 2
    // with "b" reads "2)  A   X   C   D"; a letter outside A to D leaves the row as on the sheet.
    QStringList letters{"A", "B", "C", "D"};
    if (job == QLatin1String("key") && letter.size() == 1 && index >= 0)
        letters[index] = QStringLiteral("X");
    return number + letters.join(QStringLiteral("   "));
}

// Tells the jobs that leave the test window on question 1 from the grid jobs, which leave it where
// it was. The prefix covers both sides of the flash cards.
bool isDisplayWalk(const QString &job)
{
    return job.startsWith(QLatin1String("flash")) || job == QLatin1String("single");
}

} // namespace

// The print jobs of the printing centre on the recording page, whose metrics are fixed (a
// line is 1.25 times the size, the baseline the size below the top), so every place is exact.
class PrintJobsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A typeface that differs from the application's, to tell who sets one.
        m_family = otherFontFamily();
    }
    // Runs after every data row, also when a check failed, so nothing recorded or half open
    // reaches the next one.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_print.reset();
        // eachJobDrawsItsFurniture() raises the height to 757. The row at which the single-column
        // sheet breaks is worked out for 720, so the height has to come back.
        m_print.pageSize = {540, 720};
        m_progress.reset();
        m_speech.said.clear();
        // Just one test connects m_db; after the others there is nothing to close.
        if (m_db.isConnected())
            m_db.Disconnect();
    }

    void gridsPlaceFourColumnsOf25Rows_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        for (const char *job : {"answers", "sheet", "key"}) {
            // The counts sit on the borders of the grid: 0 still prints a page with title, footer
            // and number, 25 fills the first column, 26 opens the second, 100 fills the page and
            // 101 puts one row on the next.
            for (const auto &[count, pages] : {std::pair{0, 1},
                                               {1, 1},
                                               {25, 1},
                                               {26, 1},
                                               // The break comes with the 100th row.
                                               {100, 2},
                                               {101, 2}}) {
                QTest::addRow("%s, %d", job, count) << QString::fromLatin1(job) << count << pages;
            }
        }
    }
    void gridsPlaceFourColumnsOf25Rows()
    {
        QFETCH(QString, job);
        QFETCH(int, count);
        QFETCH(int, pages);
        open(count == 0 ? QStringLiteral("Empty") : QStringLiteral("C%1").arg(count));
        useFamily();

        run(job);

        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), pages);
        const qreal margin = job == QLatin1String("answers") ? 40 : 30;
        // useFamily() has typed another family into the font field, yet the key is expected in the
        // system family. The answer list and the sheet follow the field.
        const QString family = job == QLatin1String("key") ? systemFamily() : m_family;
        QStringList rows;
        for (int page = 0; page < pages; ++page) {
            const auto &texts = m_print.pages.at(page);
            // Title, footer and page number are drawn first on each page, in that order, so the
            // rows start at index 3.
            QVERIFY(texts.size() >= 3);
            QCOMPARE(
                m_print.texts(page).mid(0, 3),
                (QStringList{m_build->txtTestTitle()->text(), kFooter, QString::number(page + 1)}));
            for (qsizetype i = 3; i < texts.size(); ++i) {
                // Numbered from the rows gathered so far, not from the index on the page, so the
                // count runs on over the page break.
                const int n = int(rows.size()) + 1;
                const auto &row = texts.at(i);
                // Item n: page (n-1) div 100, column ((n-1) mod 100) div 25 a quarter of the
                // 540-point page apart, line (n-1) mod 25 two lines of 12.5 apart from 50.
                QCOMPARE(page, (n - 1) / 100);
                QCOMPARE(row.at.x(), margin + (n - 1) % 100 / 25 * 135);
                QCOMPARE(row.baseline(), 50 + (n - 1) % 25 * 25.0);
                QCOMPARE(row.size, 10.0);
                QCOMPARE(row.colour, kTextColour);
                QCOMPARE(row.family, family);
                rows << row.text;
            }
        }
        QStringList expected;
        for (int n = 1; n <= count; ++n)
            expected << gridRow(job, n, storedLetter(n));
        // Comparing the whole list also catches a missing or surplus row, which the checks on
        // single rows would let through.
        QCOMPARE(rows, expected);
        // The page count includes a page that was begun and got no rows, so 100 questions report
        // 2.
        QCOMPARE(m_build->txtP()->text(), QString::number(pages));
    }

    // The stored letters of "Mixed" are b, E, C and d. Question 3 is marked at C although its
    // option C has no text: the grids go by the letter and not by the option.
    void gridsShowLettersOutsideAToDAsTheJobSays_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("answer list: the stored text")
            << "answers" << QStringList{"1)  B", "2)  E", "3)  C", "4)  D"};
        QTest::newRow("sheet") << "sheet"
                               << QStringList{"1)  A   B   C   D", "2)  A   B   C   D",
                                              "3)  A   B   C   D", "4)  A   B   C   D"};
        QTest::newRow("key: unmarked") << "key"
                                       << QStringList{"1)  A   X   C   D", "2)  A   B   C   D",
                                                      "3)  A   B   X   D", "4)  A   B   C   X"};
    }
    void gridsShowLettersOutsideAToDAsTheJobSays()
    {
        QFETCH(QString, job);
        QFETCH(QStringList, rows);
        open(QStringLiteral("Mixed"));
        run(job);
        QCOMPARE(m_print.texts(0).mid(3), rows);
    }

    void eachJobDrawsItsFurniture_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<qreal>("margin"); // 0: no furniture
        QTest::addColumn<QColor>("pageNumberColour");
        QTest::newRow("answer list") << "answers" << 40.0 << kTitleColour;
        QTest::newRow("answer sheet") << "sheet" << 30.0 << kTitleColour;
        QTest::newRow("correction key") << "key" << 30.0 << kTitleColour;
        // The one job with a page number in the text colour; the three grids draw it in the title
        // colour.
        QTest::newRow("single-column sheet") << "single" << 50.0 << kTextColour;
        QTest::newRow("flash cards, side 1") << "flash1" << 0.0 << QColor();
        QTest::newRow("flash cards, side 2") << "flash2" << 0.0 << QColor();
    }
    void eachJobDrawsItsFurniture()
    {
        QFETCH(QString, job);
        QFETCH(qreal, margin);
        QFETCH(QColor, pageNumberColour);
        // A4's printable area, which the footer's place fits.
        m_print.pageSize = {540, 757};
        open(QStringLiteral("C1"));
        // Typed and not stored: a job reads the controls as they stand.
        m_build->txtTestTitle()->setText(QStringLiteral("Typed title"));

        run(job);

        const auto &page = m_print.pages.value(0);
        if (margin == 0) {
            QCOMPARE(m_print.texts(0).size(), 1); // the card alone
            return;
        }
        QCOMPARE(m_print.texts(0).mid(0, 3), (QStringList{"Typed title", kFooter, "1"}));
        // Title and footer share the job's margin, while the page number stands at 300 whatever
        // the margin is. The order is the drawing order compared just above, which also ensures
        // that three entries exist for at().
        const struct
        {
            qreal x, baseline, size;
            QColor colour;
        } expected[] = {{margin, 20, 15, kTitleColour},
                        {margin, 730, 10, kTitleColour},
                        {300, 730, 10, pageNumberColour}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(page.at(i).at.x(), expected[i].x);
            QCOMPARE(page.at(i).baseline(), expected[i].baseline);
            QCOMPARE(page.at(i).size, expected[i].size);
            QCOMPARE(page.at(i).colour, expected[i].colour);
        }
    }

    // Side 1 prints the question, side 2 the text of the option its stored letter names. Question
    // 2 stores "b" and prints "B2", so the case of the letter must not matter.
    void flashCardsFillFourSlotsAPage_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("printSize");
        QTest::addColumn<QStringList>("cards"); // "page/slot text", in drawing order
        QTest::addColumn<int>("pages");
        QTest::newRow("1, side 1") << "flash1"
                                   << "C1"
                                   << "14" << QStringList{"1/1 Question 1 of C1"} << 1;
        QTest::newRow("1, side 2, size 0 prints at 12") << "flash2"
                                                        << "C1"
                                                        << "0" << QStringList{"1/1 A1"} << 1;
        // The page after the fourth card is begun, and stays empty.
        QTest::newRow("4, side 1") << "flash1"
                                   << "C4"
                                   << "14"
                                   << QStringList{"1/1 Question 1 of C4", "1/2 Question 2 of C4",
                                                  "1/3 Question 3 of C4", "1/4 Question 4 of C4"}
                                   << 2;
        QTest::newRow("4, side 2")
            << "flash2"
            << "C4"
            << "14" << QStringList{"1/1 A1", "1/2 B2", "1/3 C3", "1/4 D4"} << 2;
        QTest::newRow("5, side 1")
            << "flash1"
            << "C5"
            << "14"
            << QStringList{"1/1 Question 1 of C5", "1/2 Question 2 of C5", "1/3 Question 3 of C5",
                           "1/4 Question 4 of C5", "2/1 Question 5 of C5"}
            << 2;
        QTest::newRow("5, side 2, negative size prints at 12")
            << "flash2"
            << "C5"
            << "-3" << QStringList{"1/1 A1", "1/2 B2", "1/3 C3", "1/4 D4", "2/1 A5"} << 2;
        // Text prints as written, markup and all.
        QTest::newRow("markup, side 1")
            << "flash1"
            << "Mixed"
            << "14"
            << QStringList{"1/1 <b>x</b>", "1/2 Bad letter?", "1/3 Empty option?", "1/4 Last one?"}
            << 2;
        // A bad letter and an empty option leave their slots empty; nothing is repeated.
        QTest::newRow("bad letter and empty option, side 2")
            << "flash2"
            << "Mixed"
            << "14" << QStringList{"1/1 <i>Beta</i>", "1/4 Z"} << 2;
    }
    void flashCardsFillFourSlotsAPage()
    {
        QFETCH(QString, job);
        QFETCH(QString, chapter);
        QFETCH(QString, printSize);
        QFETCH(QStringList, cards);
        QFETCH(int, pages);
        open(chapter);
        useFamily();
        m_build->txtPrintFont()->setText(printSize);

        run(job);

        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), pages);
        // A size of zero or less falls back to 12, so both "0" and "-3" are expected at 12 points.
        const qreal size = val(printSize) > 0 ? qreal(val(printSize)) : 12;
        QStringList drawn;
        for (int page = 0; page < m_print.pages.size(); ++page) {
            for (const auto &card : m_print.pages.at(page)) {
                QCOMPARE(card.at.x(), 150.0);
                // Turns the baseline back into a slot number: 75, 250, 425 and 600 give 1, 2, 3
                // and 4. A text that stood elsewhere, say at 260, would give a fraction and fail
                // the next check. This works because each card here fits on one line.
                const qreal slot = (card.baseline() - 75) / 175 + 1;
                QCOMPARE(slot, qreal(qRound(slot)));
                QCOMPARE(card.size, size);
                QCOMPARE(card.colour, kTextColour);
                QCOMPARE(card.family, m_family);
                drawn << QStringLiteral("%1/%2 %3").arg(page + 1).arg(slot).arg(card.text);
            }
        }
        QCOMPARE(drawn, cards);
    }

    void flashCardsWrapWithinTheirSlot()
    {
        open(QStringLiteral("C1"));
        m_build->txtPrintFont()->setText(QStringLiteral("10"));
        // 288 points hold 57 characters of 5 points: the question runs on in a second line.
        Database db;
        Fixture::connect(db);
        QVERIFY(
            db.SQLExecute(QStringLiteral("UPDATE Questions SET Question = ? WHERE Chapter = ?"),
                          {QString(40, u'a') + u' ' + QString(40, u'b'), QStringLiteral("C1")}));
        // The row was changed after open() had shown the chapter, so the window has to load it
        // again before the job prints it.
        m_main->ReloadChapter();
        run(QStringLiteral("flash1"));
        // The text is 40 + 1 + 40 = 81 characters long. It breaks at the space, which belongs to
        // neither line.
        QCOMPARE(m_print.texts(0), (QStringList{QString(40, u'a'), QString(40, u'b')}));
        QCOMPARE(m_print.pages.at(0).at(1).baseline(), 75 + 12.5);
    }

    void singleColumnSheetBreaksBeforeTheReserve()
    {
        // 25 questions are enough to cross the break. Row 23 would stand at 50 + 22 * 25 = 600,
        // and 600 + 112.5 = 712.5 passes the bottom at 707.
        open(QStringLiteral("C25"));
        m_build->txtTestTitle()->setText(QStringLiteral("Custom"));
        m_build->txtPrintFont()->setText(QStringLiteral("14")); // the rows stay at 10 points
        useFamily();

        run(QStringLiteral("single"));

        // A row needs its own 12.5 points and eight lines more below it: the 22nd row stands
        // at 575 (575 + 112.5 stays above the body's bottom at 707), the 23rd opens page 2
        // under its chapter's title.
        QCOMPARE(m_print.pages.size(), 2);
        // The title typed into the build window heads the first page only; the second takes the
        // chapter's name. The letters stand one space apart here, against three in the grids.
        QStringList first{"Custom", kFooter, "1"};
        for (int n = 1; n <= 22; ++n)
            first << QStringLiteral("%1)  A B C D").arg(n);
        QCOMPARE(m_print.texts(0), first);
        QCOMPARE(
            m_print.texts(1),
            (QStringList{"C25", kFooter, "2", "23)  A B C D", "24)  A B C D", "25)  A B C D"}));
        for (int page = 0; page < 2; ++page) {
            const auto &texts = m_print.pages.at(page);
            for (qsizetype i = 3; i < texts.size(); ++i) {
                QCOMPARE(texts.at(i).at.x(), 50.0);
                QCOMPARE(texts.at(i).baseline(), 50 + (i - 3) * 25.0);
                QCOMPARE(texts.at(i).size, 10.0);
                QCOMPARE(texts.at(i).colour, kTextColour);
                QCOMPARE(texts.at(i).family, m_family);
            }
        }
        // This job reports into the test window, questions in txtN and pages in txtP, whereas the
        // grids write their page count into txtP of the build window.
        QCOMPARE(m_main->txtN()->text(), QStringLiteral("25"));
        QCOMPARE(m_main->txtP()->text(), QStringLiteral("2"));
    }

    void singleColumnSheetOfNothingDrawsNothing()
    {
        open(QStringLiteral("Empty"));
        m_main->txtP()->setText(QStringLiteral("untouched"));
        run(QStringLiteral("single"));
        // Unlike an empty grid, which still gets its title, footer and page number, this job
        // finishes with one blank page and leaves the page count alone.
        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), 1);
        QVERIFY(m_print.pages.at(0).isEmpty());
        QCOMPARE(m_main->txtP()->text(), QStringLiteral("untouched"));
    }

    void aCancelledDialogChangesNothing_data() { jobs(); }
    void aCancelledDialogChangesNothing()
    {
        QFETCH(QString, job);
        open(QStringLiteral("C26"));
        // Two steps lead to question 3. Starting away from question 1 makes it visible if a job
        // moves the window, since a display walk would end on 1.
        m_main->cmdNext_Action();
        m_main->cmdNext_Action();
        // A marker text that no job would write shows whether a field was touched; an equal number
        // could hide it.
        for (TextField *field : {m_build->txtP(), m_main->txtP(), m_main->txtN()})
            field->setText(QStringLiteral("untouched"));
        m_print.cancel = true;

        run(job);

        // One title proves that the job did reach the print dialog. No progress label may appear
        // before the dialog is accepted.
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pages.isEmpty());
        QVERIFY(m_progress.labels.isEmpty());
        for (TextField *field : {m_build->txtP(), m_main->txtP(), m_main->txtN()})
            QCOMPARE(field->text(), QStringLiteral("untouched"));
        expectShown(3);
    }

    // After every job, finished or cancelled half-way, the test window's cursor, Mark row and
    // position stand on the question it shows, so the next answer marks that question.
    void theTestWindowStaysInStepWithWhatItShows_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("cancelAt"); // -1: runs to its end
        for (const char *job : {"answers", "sheet", "key", "flash1", "flash2", "single"}) {
            QTest::addRow("%s", job) << QString::fromLatin1(job) << -1;
            QTest::addRow("%s, cancelled at item 3", job) << QString::fromLatin1(job) << 3;
        }
    }
    void theTestWindowStaysInStepWithWhatItShows()
    {
        QFETCH(QString, job);
        QFETCH(int, cancelAt);
        open(QStringLiteral("C26"));
        m_main->cmdNext_Action();
        m_main->cmdNext_Action();
        m_progress.cancelAt = cancelAt;

        run(job);

        // One progress run over the 26 questions of the chapter, also when it is cancelled on the
        // way.
        QCOMPARE(m_progress.totals, QList<int>{26});
        if (cancelAt < 0) {
            QVERIFY(m_print.finished && !m_print.aborted);
            QCOMPARE(m_progress.steps.size(), 26);
        } else {
            // Nothing printed, no page left behind.
            QVERIFY(m_print.aborted && !m_print.finished);
            QVERIFY(m_print.pages.isEmpty());
            // The cancel at item 3 takes effect at once: no fourth step follows.
            QCOMPARE(m_progress.steps, (QList<int>{1, 2, 3}));
        }
        // A display walk ends on the first question, a record walk where it began.
        const int shown = isDisplayWalk(job) ? 1 : 3;
        expectShown(shown);

        // Answering is the real probe. The choice is stored in Snoop of the current question and
        // an X in its Mark row, so a cursor left elsewhere by the job would mark the wrong
        // question.
        m_main->control<RadioButton>(QStringLiteral("optA"))->setValue(true);
        // The member is used rather than a local connection so that cleanup() can close it even
        // when a check below ends the test early.
        Fixture::connect(m_db);
        // group_concat lists every matching row, so an additional wrong mark would show up as
        // well, for example as "1,3" instead of "3".
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(QNUM) FROM Questions "
                                               "WHERE Chapter = ? AND Snoop = ?"),
                                {QStringLiteral("C26"), QStringLiteral("A")})
                     .value_or(QString()),
                 QString::number(shown));
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(ID) FROM Mark WHERE XX = ?"),
                                {QStringLiteral("X")})
                     .value_or(QString()),
                 QString::number(shown));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The move back to the first question that ends a display walk is no move of the user's:
    // it reads nothing aloud, and the choice on show stays.
    void aDisplayWalkEndsQuietly_data()
    {
        QTest::addColumn<QString>("job");
        for (const char *job : {"flash1", "flash2", "single"})
            QTest::addRow("%s", job) << QString::fromLatin1(job);
    }
    void aDisplayWalkEndsQuietly()
    {
        QFETCH(QString, job);
        open(QStringLiteral("C26"));
        m_main->cmdNext_Action();
        m_main->cmdNext_Action();
        // With speech switched on, a move that counted as the user's would be heard and recorded.
        m_main->control<CheckBox>(QStringLiteral("chkSpeak"))->setChecked(true);
        auto *chosen = m_main->control<RadioButton>(QStringLiteral("optB"));
        chosen->setValue(true);
        // Drops what the moves and the choice above may have said, so that only speech from the
        // job itself is compared.
        m_speech.reset();

        run(job);

        expectShown(1);
        QVERIFY(chosen->Value());
        QCOMPARE(m_speech.said, QStringList{});
    }

    void helpReadsTheFiveInstructionsAndStopStopsThem()
    {
        open(QStringLiteral("C1"));
        // Compared character by character, including the double spaces and the space that opens
        // the third text.
        const QStringList instructions{
            "When making flashcards it is important that you know that the software does not "
            "automatically format the paper for you.  Its simply reads your questions and "
            "converts them to flashcards in the same order they are displayed.",
            "So. it is important that you follow these directions. First, print side one of the "
            "flash cards. Remove the paper from the printer and take the first sheet on top and "
            "lay it on a table.",
            " Place the next sheet in the stack on top of the sheet on the table.  Repeat this "
            "until all the sheets are on the table.",
            "The paper should now placed back into the print in the correct orientation.",
            "Print side two.  You paper should be in the correct order.",
        };
        PushButton *help = m_build->cmdRead();
        QCOMPARE(help->text(), QStringLiteral("Help"));
        // The button toggles, and its caption names what the next push will do. The first push
        // hands over all five texts, the second records a stop, and the third starts again from
        // the first text.
        help->Push();
        QCOMPARE(m_speech.said, instructions);
        QCOMPARE(help->text(), QStringLiteral("Stop"));
        help->Push();
        QCOMPARE(m_speech.said, instructions + QStringList{"[stop]"});
        QCOMPARE(help->text(), QStringLiteral("Help"));
        help->Push();
        QCOMPARE(m_speech.said, instructions + QStringList{"[stop]"} + instructions);
    }

    // On both papers the print dialog offers, with its margins, the footer and the page
    // number of every page lie inside the printable area: on US Letter they rise above 730.
    void footerLiesInsideThePrintableArea_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("job");
        for (const auto &[paper, name] :
             {std::pair{QPageSize::Letter, "US Letter"}, {QPageSize::A4, "A4"}}) {
            for (const char *job : {"answers", "single"})
                QTest::addRow("%s, %s", name, job) << int(paper) << QString::fromLatin1(job);
        }
    }
    void footerLiesInsideThePrintableArea()
    {
        QFETCH(int, paper);
        QFETCH(QString, job);
        if (pdftotextProgram().isEmpty())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("footer.pdf"));
        open(QStringLiteral("C101"));
        {
            // The block limits the PDF printer to this one run, so it is gone before the file is
            // read.
            PdfPrint pdf(file, QPageSize::PageSizeId(paper));
            run(job);
        }
        const QRectF printable = printableArea(QPageSize::PageSizeId(paper));
        // Both jobs spread 101 questions over at least two pages, so at least two footers must
        // turn up. Without this count a file with no words would pass the loop.
        int footers = 0;
        qreal lowest = 0;
        for (const PdfWord &word : pdfWords(file)) {
            QVERIFY2(word.box.top() >= printable.top() && word.box.bottom() <= printable.bottom(),
                     qPrintable(word.text));
            // Heights grow downwards, so the largest bottom edge belongs to the lowest word. On A4
            // it has to pass 730 below the printable top, because letters standing on a baseline
            // at 730 reach beneath it.
            lowest = qMax(lowest, word.box.bottom());
            footers += word.text == QStringLiteral("Marrowdale");
        }
        QVERIFY(footers >= 2);
        // Where the page leaves room, the footer keeps its place at 730 points.
        if (paper == QPageSize::A4)
            QVERIFY(lowest > printable.top() + 730);
    }

    void answerSheetPrintsToPdf()
    {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdfinfo.isEmpty() || pdftotext.isEmpty())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        open(QStringLiteral("C101"));
        {
            PdfPrint pdf(file);
            m_build->cmdAnswerSheet()->Push();
        }

        // pdfinfo prints one property a line; the multiline option lets ^ and $ match at each line
        // instead of at the ends of the whole output.
        const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                       QRegularExpression::MultilineOption);
        QCOMPARE(pages.match(programOutput(pdfinfo, {file})).captured(1), QStringLiteral("2"));
        // In drawing order: 1 to 101, each with its four letters.
        const QString text
            = programOutput(pdftotext, {QStringLiteral("-raw"), file, QStringLiteral("-")});
        QStringList numbers;
        // Accepts any run of white space between the letters, since the extracted text need not
        // keep the three spaces of the row.
        const QRegularExpression row(QStringLiteral("(\\d+)\\)\\s+A\\s+B\\s+C\\s+D"));
        for (const auto &match : row.globalMatch(text))
            numbers << match.captured(1);
        QStringList expected;
        for (int n = 1; n <= 101; ++n)
            expected << QString::number(n);
        QCOMPARE(numbers, expected);
        QCOMPARE(text.count(kFooter), 2);
    }

private:
    // Has to come first in a test: it sets m_main and m_build, which run() and the other helpers
    // use without a check.
    void open(const QString &chapter)
    {
        m_main = openTestWindow(kBank, chapter);
        m_build = frmBuild::instance();
        QCOMPARE(m_build->recTitleColor()->FillColor(), kTitleColour);
        QCOMPARE(m_build->recTextColor()->FillColor(), kTextColour);
    }
    void useFamily()
    {
        if (m_family.isEmpty())
            QSKIP("only one typeface is installed");
        m_build->txtFont()->setText(m_family);
    }
    void run(const QString &job)
    {
        // The names mislead here: AnswerSheet() prints the single-column sheet, called directly
        // and not through a button, while cmdAnswerSheet prints the four-column grid.
        const QHash<QString, std::function<void()>> jobs{
            {"answers", [this] { m_build->cmdAnswers()->Push(); }},
            {"sheet", [this] { m_build->cmdAnswerSheet()->Push(); }},
            {"key", [this] { m_build->cmdCorrection()->Push(); }},
            {"flash1", [this] { m_build->cmdFlash1()->Push(); }},
            {"flash2", [this] { m_build->cmdFlash2()->Push(); }},
            {"single", [this] { m_build->AnswerSheet(); }},
        };
        // An unknown name has to stop here, because value() would return an empty function and
        // calling that throws.
        QVERIFY(jobs.contains(job));
        jobs.value(job)();
    }
    void jobs()
    {
        QTest::addColumn<QString>("job");
        for (const char *job : {"answers", "sheet", "key", "flash1", "flash2", "single"})
            QTest::newRow(job) << QString::fromLatin1(job);
    }
    // The test window shows the question at `position` of C26, with its cursor, Mark row and
    // position counter there.
    void expectShown(int position)
    {
        QCOMPARE(m_main->txtQuestion()->toPlainText(),
                 QStringLiteral("Question %1 of C26").arg(position));
        expectStandsOn(m_main, position);
    }

    RecordingPrint m_print;
    // cancelAt is the item at which the job is cancelled, with -1 for a job that runs to its end.
    // It is set after open() and before run().
    ScriptedProgress m_progress;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    Database m_db;
    // Empty when no second typeface is installed; useFamily() then skips, as the family could not
    // be told from the application's own.
    QString m_family;
    frmMain *m_main = nullptr;
    frmBuild *m_build = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(PrintJobsTest)
#include "tst_printjobs.moc"
