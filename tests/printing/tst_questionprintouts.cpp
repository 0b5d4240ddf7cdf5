#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "PdfWords.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "frmBuild.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

namespace {

// "Forms": a question in markup with a lower-case letter and notes, then one with neither
// letter nor notes. "Key" and "Pics": two questions each, changed by the tests. "Long": 12
// one-line questions, all "A". Title colour red, text colour blue, print size 10.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state)
VALUES ('System', '0', '10', '#cc0000', '#0000cc', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours)
VALUES ('Empty', '', '0', '0'), ('Forms', '', '0', '0'), ('Key', '', '0', '0'),
  ('Pics', '', '0', '0'), ('Long', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo)
VALUES ('<b>x</b>', 'Alpha', 'Beta', 'Gamma', 'Delta', 'b', 'Forms', '1', '1', '1',
    'See <i>notes</i>'),
  ('Second?', 'W', 'X', 'Y', 'Z', '', 'Forms', '2', '2', '1', ''),
  ('Key one?', 'a1', 'b1', 'c1', 'd1', 'A', 'Key', '1', '1', '1', 'K1'),
  ('Key two?', 'a2', 'b2', 'c2', 'd2', 'A', 'Key', '2', '2', '1', 'K2'),
  ('Pic one?', 'a1', 'b1', 'c1', 'd1', 'A', 'Pics', '1', '1', '1', ''),
  ('Pic two?', 'a2', 'b2', 'c2', 'd2', 'A', 'Pics', '2', '2', '1', '');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo)
SELECT 'Long ' || i, 'a', 'b', 'c', 'd', 'A', 'Long', i, i, '1', 'n' FROM n;
)";

const QColor kTextColour(QStringLiteral("#0000cc"));
const QString kFooter = QStringLiteral("Marrowdale Software");

const QStringList kJobs{"questions", "answers", "notes", "both", "key", "pictures"};

// Pictures in the user's "Pictures" folder, by name: their width and height in pixels.
const struct
{
    const char *name;
    int width, height;
} kPictures[]
    = {{"small.png", 40, 20}, {"wide.png", 936, 100}, {"tall.png", 100, 1090}, {"x.png", 30, 30}};

} // namespace

// The question print-outs on the recording page, whose metrics are fixed: at the print size
// 10 a line is 12.5 high, the baseline 10 below its top, and the page 540 by 720.
class QuestionPrintoutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString pictures = Folders::userAppFolder() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(pictures));
        for (const auto &picture : kPictures) {
            QImage image(picture.width, picture.height, QImage::Format_RGB32);
            image.fill(Qt::green);
            QVERIFY(image.save(pictures + u'/' + QLatin1String(picture.name)));
        }
        // A bigger "x.png" beside the folder, which a name with "../" must not reach.
        QImage outside(60, 60, QImage::Format_RGB32);
        outside.fill(Qt::red);
        QVERIFY(outside.save(Folders::userAppFolder() + QStringLiteral("/x.png")));
        QFile corrupt(pictures + QStringLiteral("/corrupt.png"));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("not a picture at all");
        // A picture whose data ends half-way.
        QFile whole(pictures + QStringLiteral("/small.png"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile truncated(pictures + QStringLiteral("/truncated.png"));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        truncated.write(whole.readAll().chopped(int(whole.size() / 2)));
    }
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_print.reset();
        m_print.pageSize = {540, 720};
        m_progress.reset();
        if (m_db.isConnected())
            m_db.Disconnect();
    }

    void buildTestPrintsTheChosenForm_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines"); // "baseline text"
        QTest::newRow("without answers")
            << "optNoAnswers"
            << "Print Test Without Answers"
            << QStringList{"50 1) <b>x</b>", "75 A) Alpha",      "87.5 B) Beta", "100 C) Gamma",
                           "112.5 D) Delta", "137.5 2) Second?", "162.5 A) W",   "175 B) X",
                           "187.5 C) Y",     "200 D) Z"};
        QTest::newRow("with answers")
            << "optAnswers"
            << "Print Test With Answers"
            << QStringList{"50 1) <b>x</b>",   "75 A) Alpha",    "87.5 B) Beta",
                           "100 C) Gamma",     "112.5 D) Delta", "137.5 Answer -->  b",
                           "162.5 2) Second?", "187.5 A) W",     "200 B) X",
                           "212.5 C) Y",       "225 D) Z",       "250 Answer -->  "};
        QTest::newRow("with notes")
            << "optNotes"
            << "Print Test With Notes But No Answers"
            << QStringList{"50 1) <b>x</b>",   "75 A) Alpha",    "87.5 B) Beta",
                           "100 C) Gamma",     "112.5 D) Delta", "137.5 Notes) See <i>notes</i>",
                           "162.5 2) Second?", "187.5 A) W",     "200 B) X",
                           "212.5 C) Y",       "225 D) Z",       "250 Notes) "};
        QTest::newRow("with notes and answers") << "optNotesAnswers"
                                                << "Print Test With Notes And Answers"
                                                << QStringList{"50 1) <b>x</b>",
                                                               "75 A) Alpha",
                                                               "87.5 B) Beta",
                                                               "100 C) Gamma",
                                                               "112.5 D) Delta",
                                                               "137.5 Answer -->  b",
                                                               "162.5 Notes) See <i>notes</i>",
                                                               "187.5 2) Second?",
                                                               "212.5 A) W",
                                                               "225 B) X",
                                                               "237.5 C) Y",
                                                               "250 D) Z",
                                                               "275 Answer -->  ",
                                                               "300 Notes) "};
    }
    void buildTestPrintsTheChosenForm()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        open(QStringLiteral("Forms"));
        m_build->txtTestTitle()->setText(QStringLiteral("My test"));
        QVERIFY(!m_build->cmdBuild()->isEnabled());
        m_build->control<RadioButton>(option)->setValue(true);
        QVERIFY(m_build->cmdBuild()->isEnabled());

        m_build->cmdBuild()->Push();

        QCOMPARE(m_print.titles, QStringList{name});
        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), 1);
        QCOMPARE(m_print.texts(0).mid(0, 3), (QStringList{"My test", kFooter, "1"}));
        QCOMPARE(body(0), lines);
        for (const auto &text : m_print.pages.at(0).mid(3)) {
            QCOMPARE(text.at.x(), 50.0);
            QCOMPARE(text.size, 10.0);
            QCOMPARE(text.colour, kTextColour);
        }
    }

    void buildTestWithNoChoiceDoesNothing()
    {
        open(QStringLiteral("Forms"));
        m_build->cmdBuild()->Push();
        QVERIFY(m_print.titles.isEmpty());
    }

    // A question needs its first line and 13 lines more below it: at 10 points 175 in all,
    // above the body's bottom, 10 points over the footer that a page of this height raises to
    // 3 above its end. Each row sets the page's height so that the 4th question just fits, or
    // misses by one.
    void aQuestionBreaksBeforeItsReserve_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<int>("onFirstPage");
        // y of the 4th question: 50 + 3 × the height of a question with its blank lines.
        for (const auto &[job, question] : {std::pair{"questions", 87.5},
                                            {"answers", 112.5},
                                            {"notes", 112.5},
                                            {"both", 137.5},
                                            {"key", 87.5}}) {
            const qreal bottom = 50 + 3 * question + 175;
            QTest::addRow("%s, just fits", job) << QString::fromLatin1(job) << bottom + 13 << 4;
            QTest::addRow("%s, one over", job) << QString::fromLatin1(job) << bottom + 12 << 3;
        }
    }
    void aQuestionBreaksBeforeItsReserve()
    {
        QFETCH(QString, job);
        QFETCH(qreal, pageHeight);
        QFETCH(int, onFirstPage);
        open(QStringLiteral("Long"));
        m_print.pageSize.setHeight(pageHeight);

        run(job);

        QCOMPARE(numbered(0).size(), onFirstPage);
        QCOMPARE(m_print.texts(1).mid(0, 4),
                 (QStringList{"Long", kFooter, "2",
                              QStringLiteral("%1) Long %1").arg(onFirstPage + 1)}));
        QCOMPARE(m_print.pages.at(1).at(3).baseline(), 50.0);
    }

    // Notes longer than the reserve go on over the page break, line by line: the page ends
    // with the last line that ends above the body's bottom, 707 here, and the next page goes on
    // at 50 under the test's furniture.
    void aLongNoteGoesOnOnTheNextPage()
    {
        QStringList note;
        for (int n = 1; n <= 60; ++n)
            note << QStringLiteral("n%1").arg(n);
        updateFirst(QStringLiteral("Key"),
                    QStringLiteral("UPDATE Questions SET Memo = ? WHERE Question = 'Key one?'"),
                    {note.join(u'\r')});

        m_build->PushButton1()->Push();

        QCOMPARE(m_print.pages.size(), 2);
        // "Notes) n1" at 112.5, then one line every 12.5.
        QCOMPARE(body(0).mid(0, 4),
                 (QStringList{"50 1) Key one?", "75 A) a1", "112.5 Notes) n1", "125 n2"}));
        QCOMPARE(body(0).last(), QStringLiteral("687.5 n47"));
        QCOMPARE(m_print.texts(1).mid(0, 3), (QStringList{"Key", kFooter, "2"}));
        QCOMPARE(body(1).mid(0, 2), (QStringList{"50 n48", "62.5 n49"}));
        QVERIFY(body(1).contains(QStringLiteral("200 n60")));
        QVERIFY(body(1).contains(QStringLiteral("225 2) Key two?")));
    }

    // Notes that fill three pages go on from page to page, line by line, on both papers the
    // print dialog offers: no body line reaches into the footer's band or below the printable
    // area, and no word of them is lost.
    void longNotesBreakAboveTheFooter_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("job");
        for (const auto &[paper, name] :
             {std::pair{QPageSize::Letter, "US Letter"}, {QPageSize::A4, "A4"}}) {
            for (const char *job : {"notes", "both", "key"})
                QTest::addRow("%s, %s", name, job) << int(paper) << QString::fromLatin1(job);
        }
    }
    void longNotesBreakAboveTheFooter()
    {
        QFETCH(int, paper);
        QFETCH(QString, job);
        if (pdftotextProgram().isEmpty())
            QSKIP("poppler-utils is not installed");
        // 35 paragraphs of 60 words, each about four lines: some 140 lines.
        QStringList noteWords;
        QStringList paragraphs;
        for (int paragraph = 0; paragraph < 35; ++paragraph) {
            QStringList words;
            for (int word = 0; word < 60; ++word)
                words << QStringLiteral("w%1").arg(noteWords.size() + word + 1);
            noteWords << words;
            paragraphs << words.join(u' ');
        }
        updateFirst(QStringLiteral("Key"),
                    QStringLiteral("UPDATE Questions SET Memo = ? WHERE Question = 'Key one?'"),
                    {paragraphs.join(QStringLiteral("\r\n"))});
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("notes.pdf"));
        {
            PdfPrint pdf(file, QPageSize::PageSizeId(paper));
            run(job);
        }

        const QList<PdfWord> words = pdfWords(file);
        QVERIFY(!words.isEmpty());
        const int pages = words.last().page + 1;
        // The footer's band: from the top of "Marrowdale Software" and the page number down.
        QList<qreal> bandTop(pages, 0);
        for (const PdfWord &word : words) {
            if (word.text == QLatin1String("Marrowdale"))
                bandTop[word.page] = word.box.top();
        }
        const QRectF printable = printableArea(QPageSize::PageSizeId(paper));
        const QStringList footer{QStringLiteral("Marrowdale"), QStringLiteral("Software")};
        QStringList printedNotes;
        for (const PdfWord &word : words) {
            QVERIFY2(bandTop[word.page] > 0, qPrintable(QString::number(word.page)));
            const bool inFooter = footer.contains(word.text)
                || (word.text == QString::number(word.page + 1)
                    && qAbs(word.box.top() - bandTop[word.page]) < 1);
            const QString where = QStringLiteral("%1 on page %2 at %3")
                                      .arg(word.text)
                                      .arg(word.page + 1)
                                      .arg(word.box.bottom());
            QVERIFY2(word.box.top() >= printable.top() && word.box.bottom() <= printable.bottom(),
                     qPrintable(where));
            if (!inFooter)
                QVERIFY2(word.box.bottom() <= bandTop[word.page], qPrintable(where));
            if (word.text.startsWith(u'w'))
                printedNotes << word.text;
        }
        QCOMPARE(printedNotes, noteWords);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    }

    // Lines wrap at 468 where the printable area leaves room for that beside the margin of
    // 50, as US Letter's does, and at the area's right edge where it does not, as A4's; a
    // picture wider than the lines shrinks to the same width. At 10 points a character is 5
    // wide here, so the question's long word is cut after as many as the width holds.
    void linesWrapWithinThePrintableWidth_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<qreal>("pageWidth");
        QTest::addColumn<qreal>("lineWidth");
        for (const QString &job : kJobs) {
            for (const auto &[name, page, line] : {std::tuple{"wide", 540.0, 468.0},
                                                   {"US Letter", 526.96, 468.0},
                                                   {"A4", 510.24, 460.24},
                                                   {"narrow", 300.0, 250.0}})
                QTest::addRow("%s, %s", qPrintable(job), name) << job << page << line;
        }
    }
    void linesWrapWithinThePrintableWidth()
    {
        QFETCH(QString, job);
        QFETCH(qreal, pageWidth);
        QFETCH(qreal, lineWidth);
        const QString question(200, u'x');
        updateFirst(QStringLiteral("Pics"),
                    QStringLiteral("UPDATE Questions SET Question = ?, Picture = ? "
                                   "WHERE Question = 'Pic one?'"),
                    {question, QStringLiteral("wide.png")});
        m_print.pageSize.setWidth(pageWidth);

        run(job);

        const QString first = QStringLiteral("1) ") + question;
        const int perLine = int(lineWidth / 5);
        QCOMPARE(body(0).mid(0, 2),
                 (QStringList{QStringLiteral("50 ") + first.left(perLine),
                              QStringLiteral("62.5 ") + first.mid(perLine, perLine)}));
        if (job == QLatin1String("pictures")) {
            QCOMPARE(m_print.pictures.size(), 1);
            QCOMPARE(m_print.pictures.at(0).target.width(), lineWidth);
        }
    }

    // On both papers the print dialog offers, no word of a question print-out passes the
    // printable area's right edge. On US Letter the lines keep their 468: the long word cut
    // at the lines' end reaches further than A4's area would allow.
    void wordsStayLeftOfTheRightMargin_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("job");
        for (const auto &[paper, name] :
             {std::pair{QPageSize::Letter, "US Letter"}, {QPageSize::A4, "A4"}}) {
            for (const QString &job : kJobs)
                QTest::addRow("%s, %s", name, qPrintable(job)) << int(paper) << job;
        }
    }
    void wordsStayLeftOfTheRightMargin()
    {
        QFETCH(int, paper);
        QFETCH(QString, job);
        if (pdftotextProgram().isEmpty())
            QSKIP("poppler-utils is not installed");
        updateFirst(QStringLiteral("Key"),
                    QStringLiteral("UPDATE Questions SET Question = ?, A = ?, B = ?, C = ?, D = ?, "
                                   "Memo = ? WHERE Question = 'Key one?'"),
                    {numberedWords("q", 40) + u' ' + QString(300, u'i'), numberedWords("a", 30),
                     numberedWords("b", 30), numberedWords("c", 30), numberedWords("d", 30),
                     numberedWords("n", 60)});
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("margin.pdf"));
        {
            PdfPrint pdf(file, QPageSize::PageSizeId(paper));
            run(job);
        }

        const QList<PdfWord> printed = pdfWords(file);
        const QRectF printable = printableArea(QPageSize::PageSizeId(paper));
        const QStringList past = wordsPastTheRight(printed, printable);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QStringLiteral(", "))));
        static const QRegularExpression questionWord(QStringLiteral("^q\\d+$"));
        int questionWords = 0;
        for (const PdfWord &word : printed)
            questionWords += questionWord.match(word.text).hasMatch();
        QCOMPARE(questionWords, 40);
        if (paper == QPageSize::Letter)
            QVERIFY(rightmost(printed) > printable.left() + printableArea(QPageSize::A4).width());
    }

    void numbersRunOverEveryChapter_data()
    {
        QTest::addColumn<QString>("job");
        for (const QString &job : kJobs)
            QTest::newRow(qPrintable(job)) << job;
    }
    void numbersRunOverEveryChapter()
    {
        QFETCH(QString, job);
        open(QStringLiteral("All"));
        QCOMPARE(m_build->txtTestTitle()->text(), QStringLiteral("All Chapters"));

        run(job);

        QVERIFY(m_print.finished);
        QStringList expected;
        const QStringList questions = setInOrder(QStringLiteral("Question"));
        for (int n = 1; n <= questions.size(); ++n)
            expected << QStringLiteral("%1) %2").arg(n).arg(questions.at(n - 1));
        QStringList printed;
        for (int page = 0; page < m_print.pages.size(); ++page)
            printed << numbered(page);
        QCOMPARE(printed, expected);
        QCOMPARE(questions.size(), 18);
        QVERIFY(m_print.pages.size() > 1);
        if (job != QLatin1String("pictures")) {
            for (int page = 0; page < m_print.pages.size(); ++page)
                QCOMPARE(m_print.texts(page).value(0), QStringLiteral("All Chapters"));
        }
    }

    void answerKeyPrintsTheCorrectOption_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("optionD");
        QTest::addColumn<QStringList>("lines"); // "baseline text"
        for (const char *optionD : {"All the above.", "all the above.", "All of the above"}) {
            const QString d = QString::fromLatin1(optionD);
            // One option, two blank lines, the notes, one blank line.
            for (const auto &[letter, line] :
                 {std::pair{"A", "A) a1"}, {"b", "B) b1"}, {"C", "C) c1"}}) {
                QTest::addRow("%s, %s", letter, optionD)
                    << QString::fromLatin1(letter) << d
                    << QStringList{"50 1) Key one?",  QStringLiteral("75 ") + QLatin1String(line),
                                   "112.5 Notes) K1", "137.5 2) Key two?",
                                   "162.5 A) a2",     "200 Notes) K2"};
            }
            // Only "All the above." in any case opens the four options; a single D has one
            // blank line below it.
            const QStringList withD = d.startsWith(QLatin1String("All of"))
                ? QStringList{"50 1) Key one?",  "75 D) " + d, "100 Notes) K1",
                              "125 2) Key two?", "150 A) a2",  "187.5 Notes) K2"}
                : QStringList{"50 1) Key one?",  "75 A) a1",      "87.5 B) b1",
                              "100 C) c1",       "112.5 D) " + d, "150 Notes) K1",
                              "175 2) Key two?", "200 A) a2",     "237.5 Notes) K2"};
            QTest::addRow("D, %s", optionD) << QStringLiteral("D") << d << withD;
            QTest::addRow("empty, %s", optionD)
                << QString() << d
                << QStringList{"50 1) Key one?", "75 Notes) K1", "100 2) Key two?", "125 A) a2",
                               "162.5 Notes) K2"};
        }
    }
    void answerKeyPrintsTheCorrectOption()
    {
        QFETCH(QString, letter);
        QFETCH(QString, optionD);
        QFETCH(QStringList, lines);
        updateFirst(QStringLiteral("Key"),
                    QStringLiteral("UPDATE Questions SET Answer = ?, D = ? "
                                   "WHERE Question = 'Key one?'"),
                    {letter, optionD});

        m_build->PushButton1()->Push();

        QCOMPARE(m_print.titles, QStringList{"Print Question And Correct Answer"});
        QCOMPARE(body(0), lines);
    }

    void picturesPrintBelowTheirQuestion_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRectF>("target"); // null: none
        QTest::addColumn<QString>("next"); // where the second question stands: "page baseline"
        // The options end at 125; a picture goes 12.5 lower, and the next question three lines
        // below it.
        QTest::newRow("none") << QString() << QRectF() << "1 137.5";
        QTest::newRow("small, at its own size")
            << "small.png" << QRectF(50, 137.5, 40, 20) << "1 195";
        QTest::newRow("wider than the lines: to 468")
            << "wide.png" << QRectF(50, 137.5, 468, 50) << "1 225";
        // The body ends 10 points above the footer, which this 720-point page raises to 717:
        // 707 - 50 less the question's 87.5 and the 37.5 below the picture leave 532, and the
        // picture keeps its shape. The question just fills the page.
        QTest::newRow("taller than the page: to fit it")
            << "tall.png" << QRectF(50, 137.5, 50.0 * 532 / 545, 532) << "2 50";
        QTest::newRow("missing") << "nothere.png" << QRectF() << "1 137.5";
        QTest::newRow("corrupt") << "corrupt.png" << QRectF() << "1 137.5";
        QTest::newRow("truncated") << "truncated.png" << QRectF() << "1 137.5";
        QTest::newRow("a path: its file name in Pictures")
            << "../x.png" << QRectF(50, 137.5, 30, 30) << "1 205";
    }
    void picturesPrintBelowTheirQuestion()
    {
        QFETCH(QString, picture);
        QFETCH(QRectF, target);
        QFETCH(QString, next);
        updateFirst(QStringLiteral("Pics"),
                    QStringLiteral("UPDATE Questions SET Picture = ? WHERE Question = 'Pic one?'"),
                    {picture});

        m_build->cmdPrintPictures()->Push();

        QCOMPARE(m_print.titles, QStringList{"Print Questions With Images"});
        QVERIFY(m_print.finished);
        QCOMPARE(
            body(0).mid(0, 5),
            (QStringList{"50 1) Pic one?", "75 A) a1", "87.5 B) b1", "100 C) c1", "112.5 D) d1"}));
        if (target.isNull()) {
            QVERIFY(m_print.pictures.isEmpty());
        } else {
            QCOMPARE(m_print.pictures.size(), 1);
            QCOMPARE(m_print.pictures.at(0).target, target);
        }
        const QStringList where = next.split(u' ');
        const int page = where.at(0).toInt() - 1;
        QCOMPARE(m_print.pages.size(), page + 1);
        QVERIFY(body(page).contains(where.at(1) + QStringLiteral(" 2) Pic two?")));
        if (page > 0)
            QCOMPARE(m_print.texts(page).mid(0, 3), (QStringList{"Pics", kFooter, "2"}));
    }

    // Without pictures a question takes its lines and two blank ones: 87.5 at 10 points, 105
    // at 12, above the body's bottom 13 over the page's end. Later pages carry the chapter of
    // the question that opens them.
    void picturesBreakWholeQuestionsUnderTheirChapter_data()
    {
        QTest::addColumn<QString>("printSize");
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("skipped"); // pages before the first question
        QTest::newRow("two just fit") << "10" << 238.0 << 2 << 0;
        QTest::newRow("one unit over") << "10" << 237.0 << 1 << 0;
        // The first question is measured at 12 points too, so it leaves page 1 empty.
        QTest::newRow("first at the print size") << "12" << 167.0 << 1 << 1;
    }
    void picturesBreakWholeQuestionsUnderTheirChapter()
    {
        QFETCH(QString, printSize);
        QFETCH(qreal, pageHeight);
        QFETCH(int, perPage);
        QFETCH(int, skipped);
        open(QStringLiteral("All"));
        m_build->txtPrintFont()->setText(printSize);
        m_print.pageSize.setHeight(pageHeight);

        m_build->cmdPrintPictures()->Push();

        const QStringList chapters = setInOrder(QStringLiteral("Chapter"));
        const int items = int(chapters.size());
        QCOMPARE(m_print.pages.size(), (items - 1) / perPage + 1 + skipped);
        QCOMPARE(m_print.texts(0).value(0), QStringLiteral("All Chapters"));
        if (skipped)
            QCOMPARE(m_print.texts(0).size(), 3);
        for (int n = 1; n <= items; ++n) {
            const int page = (n - 1) / perPage + skipped;
            QVERIFY2(
                numbered(page).value((n - 1) % perPage).startsWith(QStringLiteral("%1) ").arg(n)),
                qPrintable(QString::number(n)));
            if (page > 0 && (n - 1) % perPage == 0) {
                QCOMPARE(m_print.texts(page).mid(0, 3),
                         (QStringList{chapters.at(n - 1), kFooter, QString::number(page + 1)}));
                QCOMPARE(m_print.pages.at(page).at(3).baseline(), 50.0);
            }
        }
    }

    void anEmptySetPrintsNothingAndLeavesTheWindow_data() { jobs(); }
    void anEmptySetPrintsNothingAndLeavesTheWindow()
    {
        QFETCH(QString, job);
        open(QStringLiteral("Empty"));
        const QString shown = m_main->txtQuestion()->toPlainText();
        const QString position = m_main->control<QLabel>(QStringLiteral("txtSet"))->text();
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            field->setText(QStringLiteral("untouched"));

        run(job);

        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), 1);
        QVERIFY(m_print.pages.at(0).isEmpty());
        QVERIFY(m_print.pictures.isEmpty());
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            QCOMPARE(field->text(), QStringLiteral("untouched"));
        QCOMPARE(m_main->txtQuestion()->toPlainText(), shown);
        QCOMPARE(m_main->control<QLabel>(QStringLiteral("txtSet"))->text(), position);
        QVERIFY(m_messages.shown.isEmpty());
    }

    void aCancelledDialogChangesNothing_data() { jobs(); }
    void aCancelledDialogChangesNothing()
    {
        QFETCH(QString, job);
        open(QStringLiteral("Long"));
        m_main->cmdNext_Action();
        m_main->cmdNext_Action();
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            field->setText(QStringLiteral("untouched"));
        m_print.cancel = true;

        run(job);

        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pages.isEmpty());
        QVERIFY(m_progress.labels.isEmpty());
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            QCOMPARE(field->text(), QStringLiteral("untouched"));
        expectShown(3);
    }

    // After every job, finished or cancelled half-way, the test window's cursor, Mark row and
    // position stand on the first question, which it shows, so the next answer marks it.
    void anAnswerAfterAJobMarksTheQuestionShown_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("cancelAt"); // -1: runs to its end
        for (const QString &job : kJobs) {
            QTest::newRow(qPrintable(job)) << job << -1;
            QTest::newRow(qPrintable(job + QStringLiteral(", cancelled at item 3"))) << job << 3;
        }
    }
    void anAnswerAfterAJobMarksTheQuestionShown()
    {
        QFETCH(QString, job);
        QFETCH(int, cancelAt);
        open(QStringLiteral("Long"));
        m_main->cmdNext_Action();
        m_main->cmdNext_Action();
        m_progress.cancelAt = cancelAt;

        run(job);

        QCOMPARE(m_progress.totals, QList<int>{12});
        if (cancelAt < 0) {
            QVERIFY(m_print.finished && !m_print.aborted);
            QCOMPARE(m_progress.steps.size(), 12);
        } else {
            // Nothing printed, no page left behind.
            QVERIFY(m_print.aborted && !m_print.finished);
            QVERIFY(m_print.pages.isEmpty());
            QCOMPARE(m_progress.steps, (QList<int>{1, 2, 3}));
        }
        expectShown(1);

        m_main->control<RadioButton>(QStringLiteral("optA"))->setValue(true);
        Fixture::connect(m_db);
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(QNUM) FROM Questions "
                                               "WHERE Chapter = ? AND Snoop = ?"),
                                {QStringLiteral("Long"), QStringLiteral("A")})
                     .value_or(QString()),
                 QStringLiteral("1"));
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(ID) FROM Mark WHERE XX = ?"),
                                {QStringLiteral("X")})
                     .value_or(QString()),
                 QStringLiteral("1"));
        QVERIFY(m_messages.shown.isEmpty());
    }

private:
    void open(const QString &chapter)
    {
        m_main = openTestWindow(kBank, chapter);
        m_build = frmBuild::instance();
    }
    // Opens `chapter` after changing its rows with `sql`.
    void updateFirst(const QString &chapter, const QString &sql, const SqlParams &values)
    {
        open(chapter);
        Fixture::connect(m_db);
        QVERIFY(m_db.SQLExecute(sql, values));
        m_main->ReloadChapter();
        m_build->txtTestTitle()->setText(chapter);
    }
    void run(const QString &job)
    {
        const QHash<QString, std::function<void()>> jobs{
            {"questions", [this] { m_build->optNoAnswers()->setValue(true); }},
            {"answers", [this] { m_build->optAnswers()->setValue(true); }},
            {"notes", [this] { m_build->optNotes()->setValue(true); }},
            {"both", [this] { m_build->optNotesAnswers()->setValue(true); }},
            {"key", [this] { m_build->PushButton1()->Push(); }},
            {"pictures", [this] { m_build->cmdPrintPictures()->Push(); }},
        };
        QVERIFY(jobs.contains(job));
        jobs.value(job)();
        if (m_build->cmdBuild()->isEnabled())
            m_build->cmdBuild()->Push();
    }
    void jobs()
    {
        QTest::addColumn<QString>("job");
        for (const QString &job : kJobs)
            QTest::newRow(qPrintable(job)) << job;
    }
    // The body of a page below its furniture, as "baseline text".
    QStringList body(int page) const
    {
        QStringList lines;
        for (const auto &text : m_print.pages.value(page).mid(3))
            lines << QString::number(text.baseline()) + u' ' + text.text;
        return lines;
    }
    // The numbered first lines of the questions on a page.
    QStringList numbered(int page) const
    {
        static const QRegularExpression first(QStringLiteral("^\\d+\\) "));
        return m_print.texts(page).mid(3).filter(first);
    }
    // A field of every question of the test window's set, in the set's order. The job has
    // left the cursor on the first question, and this leaves it there.
    QStringList setInOrder(const QString &field) const
    {
        RecordSet rs = m_main->rs;
        QStringList values;
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            values << rs.Field(field);
        rs.MoveFirst();
        return values;
    }
    // The test window shows the question at `position` of "Long", with its cursor, Mark row
    // and position counter there.
    void expectShown(int position)
    {
        QCOMPARE(m_main->txtQuestion()->toPlainText(), QStringLiteral("Long %1").arg(position));
        expectStandsOn(m_main, position);
    }

    RecordingPrint m_print;
    ScriptedProgress m_progress;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    Database m_db;
    frmMain *m_main = nullptr;
    frmBuild *m_build = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(QuestionPrintoutsTest)
#include "tst_questionprintouts.moc"
