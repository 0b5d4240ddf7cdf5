#include "CheckBox.h"
#include "Database.h"
#include "Fixture.h"
#include "PdfWords.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmRead.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// "Walk": four questions "Qn?" with the options "an" to "dn", all answered "A", notes "nn"
// and no teaching text. "Empty" has none. Title colour red, text colour blue, print size 10.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state)
VALUES ('System', '0', '10', '#cc0000', '#0000cc', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours)
VALUES ('Walk', '', '0', '0'), ('Empty', '', '0', '0');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4)
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo)
SELECT 'Q' || i || '?', 'a' || i, 'b' || i, 'c' || i, 'd' || i, 'A', 'Walk', i, i, '1',
  'n' || i FROM n;
)";

constexpr int kQuestions = 4;
const QString kWalk = QStringLiteral("Walk");
const QString kFooter = QStringLiteral("Marrowdale Software");
const QString kReviewJob = QStringLiteral("Print Chapter Review");
const QColor kTextColour(QStringLiteral("#0000cc"));

// The item of "Walk" question `question` as the narrative's `form` shows it, numbered `n`.
QString walkItem(const QString &form, int n, int question)
{
    const QString head = QStringLiteral("Q%1? \r\r").arg(question);
    const QString answer = QStringLiteral("a%1 \r\r").arg(question);
    if (form == QLatin1String("unnumbered"))
        return head + answer;
    QString text = QString::number(n) + QStringLiteral(") ") + head;
    if (form == QLatin1String("show-all"))
        text += QStringLiteral("A) a%1 \rB) b%1 \rC) c%1 \rD) d%1 \r\r").arg(question);
    return text + answer;
}

// The items of "Walk" from question `first` to the last, numbered from 1.
QStringList walkItems(const QString &form, int first)
{
    QStringList items;
    for (int question = first; question <= kQuestions; ++question)
        items << walkItem(form, question - first + 1, question);
    return items;
}

} // namespace

// The chapter review over the test window's question set: its narrative, its states and its
// speech, and its print-out on the recording page, whose metrics are fixed (at 10 points a
// line is 12.5 high, its baseline 10 below its top; the page is 540 by 720).
class FrmReadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_speech.reset();
        m_print.reset();
        m_print.pageSize = {540, 720};
        m_progress.reset();
        if (m_db.isConnected())
            m_db.Disconnect();
    }

    void itemText_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("teach");
        QTest::addColumn<QString>("expected");
        using Form = frmRead::Form;
        const auto row = [](const char *name, Form form, const char *letter, const char *d,
                            const char *teach, const QString &expected) {
            QTest::newRow(name) << int(form) << QString::fromUtf8(letter) << QString::fromUtf8(d)
                                << QString::fromUtf8(teach) << expected;
        };
        const QString choices = QStringLiteral("A) a \rB) b \rC) c \rD) %1 \r\r");

        row("numbered, A, teaching", Form::Numbered, "A", "d", "Why.",
            "7) Q? \r\ra \r\rWhy.\r\r\r");
        row("unnumbered, lower-case b", Form::Unnumbered, "b", "d", "", "Q? \r\rb \r\r");
        row("show-all, C, teaching", Form::ShowAll, "C", "d", "Why.",
            "7) Q? \r\r" + choices.arg("d") + "c \r\rWhy.\r\r\r");
        row("numbered, D", Form::Numbered, "D", "d", "", "7) Q? \r\rd \r\r");
        // The three choices above stand for an all-above D, which has no blank before its CRs.
        row("numbered, D all the above", Form::Numbered, "D", "All the above.", "",
            "7) Q? \r\ra \rb \rc \rAll the above.\r\r");
        row("unnumbered, d, ALL OF THE ABOVE.", Form::Unnumbered, "d", "ALL OF THE ABOVE.", "Why.",
            "Q? \r\ra \rb \rc \rALL OF THE ABOVE.\r\rWhy.\r\r\r");
        row("numbered, D all the above without its stop", Form::Numbered, "D", "All the above", "",
            "7) Q? \r\rAll the above \r\r");
        row("show-all, D all the above: once listed, once alone", Form::ShowAll, "D",
            "All the above.", "",
            "7) Q? \r\r" + choices.arg("All the above.") + "All the above. \r\r");
        row("numbered, no letter, teaching", Form::Numbered, "", "d", "Why.",
            "7) Q? \r\rWhy.\r\r\r");
        row("unnumbered, no letter", Form::Unnumbered, "", "d", "", "Q? \r\r");
        row("show-all, other letter", Form::ShowAll, "E", "d", "", "7) Q? \r\r" + choices.arg("d"));
    }
    void itemText()
    {
        QFETCH(int, form);
        QFETCH(QString, letter);
        QFETCH(QString, d);
        QFETCH(QString, teach);
        QFETCH(QString, expected);
        Fixture::installFromSql(QString());
        Fixture::connect(m_db);
        const RecordSet question
            = m_db.query(QStringLiteral("SELECT ? AS Question, ? AS A, ? AS B, ? AS C, ? AS D, "
                                        "? AS Answer, ? AS Teach"),
                         {"Q?", "a", "b", "c", d, letter, teach});
        QVERIFY(question.hasRow());

        QCOMPARE(frmRead::item(frmRead::Form(form), QStringLiteral("7"), question), expected);
    }

    // Where the test window stands when the review opens: its narrative starts there,
    // numbered from 1, silently; the test window then stands on its first question, so that
    // Read covers the whole set and an answer marks the question on show.
    void theWalkStartsAtTheQuestionShown_data()
    {
        QTest::addColumn<int>("shown");
        for (int shown : {1, 3, 4})
            QTest::addRow("question %d of 4", shown) << shown;
    }
    void theWalkStartsAtTheQuestionShown()
    {
        QFETCH(int, shown);
        openAt(shown);

        frmRead *review = frmRead::instance();

        QCOMPARE(narrative(review), walkItems(QStringLiteral("numbered"), shown).join(QString()));
        QCOMPARE(m_main->txtN()->text(), QString::number(kQuestions - shown + 1));
        QVERIFY(m_speech.said.isEmpty());
        expectShown(1);

        review->cmdRead()->Push();

        QCOMPARE(narrative(review), walkItems(QStringLiteral("numbered"), 1).join(QString()));
        QCOMPARE(m_main->txtN()->text(), QString::number(kQuestions));
        expectShown(1);

        m_main->control<RadioButton>(QStringLiteral("optA"))->setValue(true);
        Fixture::connect(m_db);
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(QNUM) FROM Questions "
                                               "WHERE Chapter = ? AND Snoop = ?"),
                                {kWalk, QStringLiteral("A")})
                     .value_or(QString()),
                 QStringLiteral("1"));
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT group_concat(ID) FROM Mark WHERE XX = ?"),
                                {QStringLiteral("X")})
                     .value_or(QString()),
                 QStringLiteral("1"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    void anEmptySetBuildsNothing()
    {
        m_main = openTestWindow(kBank, QStringLiteral("Empty"));
        m_main->txtN()->setText(QStringLiteral("untouched"));

        frmRead *review = frmRead::instance();
        review->PushButton1()->Push();

        QCOMPARE(narrative(review), QString());
        QCOMPARE(m_main->txtN()->text(), QStringLiteral("untouched"));
        QCOMPARE(m_speech.said, QStringList{"[stop]"});
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Each row opens the review on the first question, takes `before`, puts the test window
    // on question `at` and renames the chapter, then takes `action`. The buttons and txtGuide
    // follow the form; only the opening and "Number" take up the new chapter name.
    void states_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("first"); // the question the narrative starts at
        QTest::addColumn<QString>("speech"); // none, stop, build (cut, then items) or read
        QTest::addColumn<bool>("retitled");
        const QString number = QStringLiteral("Number");
        const QString dont = QStringLiteral("Don't Number");
        const QString all = QStringLiteral("Show Me All Answers");
        const QStringList fromUnnumbered{dont};
        const QStringList fromShowAll{all};

        QTest::newRow("open") << QStringList() << 3 << "Open"
                              << "numbered" << 3 << "none" << true;
        QTest::newRow("numbered, Number")
            << QStringList() << 3 << number << "numbered" << 3 << "build" << true;
        QTest::newRow("numbered, Don't Number")
            << QStringList() << 1 << dont << "unnumbered" << 1 << "build" << false;
        QTest::newRow("numbered, Show Me All Answers")
            << QStringList() << 2 << all << "show-all" << 2 << "build" << false;
        QTest::newRow("numbered, Read") << QStringList() << 1 << "Read"
                                        << "numbered" << 1 << "read" << true;
        QTest::newRow("numbered, Escape") << QStringList() << 1 << "Escape"
                                          << "numbered" << 1 << "read" << true;
        QTest::newRow("unnumbered, Read") << fromUnnumbered << 3 << "Read"
                                          << "unnumbered" << 3 << "read" << false;
        QTest::newRow("unnumbered, Number")
            << fromUnnumbered << 1 << number << "numbered" << 1 << "build" << true;
        QTest::newRow("show-all, Read") << fromShowAll << 1 << "Read"
                                        << "unnumbered" << 1 << "read" << false;
        QTest::newRow("show-all, Number")
            << fromShowAll << 1 << number << "numbered" << 1 << "build" << true;
        QTest::newRow("show-all, Don't Number")
            << fromShowAll << 1 << dont << "unnumbered" << 1 << "build" << false;
        // Stop only cuts the speech: the narrative stays as built from the first question.
        QTest::newRow("numbered, Stop") << QStringList() << 3 << "Stop"
                                        << "numbered" << 1 << "stop" << false;
        QTest::newRow("show-all, Stop") << fromShowAll << 3 << "Stop"
                                        << "show-all" << 1 << "stop" << false;
    }
    void states()
    {
        QFETCH(QStringList, before);
        QFETCH(int, at);
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(int, first);
        QFETCH(QString, speech);
        QFETCH(bool, retitled);
        openAt(1);
        frmRead *review = nullptr;
        if (action != QLatin1String("Open")) {
            review = frmRead::instance();
            for (const QString &step : before)
                press(review, step);
        }
        moveTo(at);
        frmContents::instance()->txtK()->setText(QStringLiteral("Renamed"));
        m_speech.reset();

        if (review)
            press(review, action);
        else
            review = frmRead::instance();

        QCOMPARE(narrative(review), walkItems(form, first).join(QString()));
        const bool numbered = form == QLatin1String("numbered");
        QCOMPARE(review->cmdNo()->isHidden(), !numbered);
        QCOMPARE(review->cmdYes()->isHidden(), numbered);
        QCOMPARE(review->txtGuide()->text(),
                 form == QLatin1String("show-all") ? QStringLiteral("Show All") : QString());
        QCOMPARE(review->windowTitle(),
                 QStringLiteral("Review of Chapter  - ") + (retitled ? "Renamed" : "Walk"));

        QStringList said;
        if (speech == QLatin1String("stop") || speech == QLatin1String("build"))
            said << QStringLiteral("[stop]");
        if (speech == QLatin1String("read"))
            said << QStringLiteral("[stop]") << QStringLiteral("[stop]");
        if (speech == QLatin1String("build") || speech == QLatin1String("read"))
            said << walkItems(form, first);
        QCOMPARE(m_speech.said, said);
        if (speech != QLatin1String("stop"))
            expectShown(1);
    }

    // A test window that reads each question it moves to cuts the speech as the walk ends on
    // the first question; the items are queued after that.
    void theTestWindowReadingLeavesTheItemsWhole()
    {
        openAt(1);
        frmRead *review = frmRead::instance();
        m_main->control<CheckBox>(QStringLiteral("chkSpeak"))->setChecked(true);
        m_speech.reset();

        review->cmdNo()->Push();

        const QStringList items = walkItems(QStringLiteral("unnumbered"), 1);
        const qsizetype firstItem = m_speech.said.size() - items.size();
        QCOMPARE(m_speech.said.mid(firstItem), items);
        QVERIFY(m_speech.said.mid(0, firstItem).count(QStringLiteral("[stop]")) > 1);
    }

    void theTestWindowOpensTheReview_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Review button") << kWalk << false << true;
        QTest::newRow("Review Chapter command") << kWalk << true << true;
        QTest::newRow("Review button on every chapter") << "All" << false << false;
    }
    void theTestWindowOpensTheReview()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, byMenu);
        QFETCH(bool, opens);
        m_main = openTestWindow(kBank, chapter);
        const auto open = [&] {
            if (byMenu)
                m_main->OptionsReviewMode_Action();
            else
                m_main->control<PushButton>(QStringLiteral("cmdReview1"))->Push();
        };

        open();

        QCOMPARE(WindowRegistry::isOpen<frmRead>(), opens);
        if (!opens) {
            QCOMPARE(m_messages.shown,
                     QStringList{"Cannot Use Review Mode When Selecting All Chapters. Select a "
                                 "single chapter to use this feature"});
            return;
        }
        frmRead *review = frmRead::instance();
        QVERIFY(review->isVisible());
        QCOMPARE(review->windowTitle(), QStringLiteral("Review of Chapter  - Walk"));
        QCOMPARE(narrative(review), walkItems(QStringLiteral("numbered"), 1).join(QString()));
        QVERIFY(review->txtGuide()->isHidden());

        // Opened again, the open review neither rebuilds nor speaks.
        moveTo(3);
        open();
        QCOMPARE(frmRead::instance(), review);
        QCOMPARE(m_main->txtN()->text(), QString::number(kQuestions));
        QVERIFY(m_speech.said.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Exit cuts the speech and shows the test window; the close box only closes. The review
    // closes with the test window.
    void leaving_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("testShown");
        QTest::newRow("Exit") << "Exit" << QStringList{"[stop]"} << true;
        QTest::newRow("close box") << "close box" << QStringList() << false;
        QTest::newRow("the test window's Exit") << "test window" << QStringList() << false;
    }
    void leaving()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, said);
        QFETCH(bool, testShown);
        openAt(1);
        frmRead *review = frmRead::instance();
        m_main->hide();

        if (how == QLatin1String("Exit"))
            review->cmdExit()->Push();
        else if (how == QLatin1String("close box"))
            review->close();
        else
            m_main->control<PushButton>(QStringLiteral("cmdExit"))->Push();

        QTRY_VERIFY(!WindowRegistry::isOpen<frmRead>());
        // What the test window does as it leaves is its own.
        if (how != QLatin1String("test window")) {
            QCOMPARE(m_speech.said, said);
            QCOMPARE(m_main->isVisible(), testShown);
        }
    }

    void aCancelledPrintChangesNothing()
    {
        openAt(1);
        frmRead *review = frmRead::instance();
        moveTo(3);
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            field->setText(QStringLiteral("untouched"));
        m_print.cancel = true;

        review->cmdPrint()->Push();

        QCOMPARE(m_print.titles, QStringList{kReviewJob});
        QVERIFY(m_print.pages.isEmpty());
        for (TextField *field : {m_main->txtP(), m_main->txtN()})
            QCOMPARE(field->text(), QStringLiteral("untouched"));
        expectShown(3);
    }

    // The first question's answer lines by its letter, in the body size (0 prints at 12):
    // one choice and two blank lines, or below an "All the above." D all four choices and
    // room measured on "D) Answer --> " and D; another D and one blank line; no letter, none.
    void printedAnswerLines_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("printSize");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QStringList>("lines"); // "baseline text"
        for (const auto &[letter, line] : {std::pair{"A", "A) a1"}, {"b", "B) b1"}, {"C", "C) c1"}})
            QTest::addRow("%s", letter)
                << letter << "d1"
                << "n1"
                << "10" << 10.0
                << QStringList{"50 1) Q1?", QStringLiteral("75 ") + QLatin1String(line),
                               "112.5 Notes) n1", "137.5 2) Q2?"};
        for (const char *d : {"All the above.", "all the above."})
            QTest::addRow("D, %s", d) << "D" << d << "n1"
                                      << "10" << 10.0 << QStringList{"50 1) Q1?",
                                                                     "75 A) a1",
                                                                     "87.5 B) b1",
                                                                     "100 C) c1",
                                                                     "112.5 D) " + QLatin1String(d),
                                                                     "150 Notes) n1",
                                                                     "175 2) Q2?"};
        // At 36 points "D) Answer --> All the above." takes two lines, the D line one.
        QTest::newRow("D, All the above., at 36 points")
            << "d"
            << "All the above."
            << "n1"
            << "36" << 36.0
            << QStringList{
                   "50 1) Q1?",    "140 A) a1", "185 B) b1", "230 C) c1", "275 D) All the above.",
                   "455 Notes) n1"};
        for (const char *d : {"All of the above.", "All the above"})
            QTest::addRow("D, %s", d) << "D" << d << "n1"
                                      << "10" << 10.0
                                      << QStringList{"50 1) Q1?", "75 D) " + QLatin1String(d),
                                                     "100 Notes) n1", "125 2) Q2?"};
        QTest::newRow("no letter, no notes")
            << ""
            << "d1"
            << ""
            << "10" << 10.0 << QStringList{"50 1) Q1?", "75 Notes) ", "100 2) Q2?"};
        QTest::newRow("other letter")
            << "E"
            << "d1"
            << "n1"
            << "10" << 10.0 << QStringList{"50 1) Q1?", "75 Notes) n1", "100 2) Q2?"};
        for (const char *printSize : {"0", "-2"})
            QTest::addRow("A, print size %s", printSize)
                << "A"
                << "d1"
                << "n1" << printSize << 12.0
                << QStringList{"50 1) Q1?", "80 A) a1", "125 Notes) n1", "155 2) Q2?"};
    }
    void printedAnswerLines()
    {
        QFETCH(QString, letter);
        QFETCH(QString, d);
        QFETCH(QString, notes);
        QFETCH(QString, printSize);
        QFETCH(qreal, size);
        QFETCH(QStringList, lines);
        m_main = openTestWindow(kBank, kWalk);
        Fixture::connect(m_db);
        QVERIFY(m_db.SQLExecute(QStringLiteral("UPDATE Questions SET Answer = ?, D = ?, Memo = ? "
                                               "WHERE Question = ?"),
                                {letter, d, notes, QStringLiteral("Q1?")}));
        m_main->ReloadChapter();
        frmRead *review = frmRead::instance();
        frmBuild::instance()->txtPrintFont()->setText(printSize);

        review->cmdPrint()->Push();

        QCOMPARE(m_print.titles, QStringList{kReviewJob});
        QVERIFY(m_print.finished);
        QCOMPARE(m_print.texts(0).mid(0, 3), (QStringList{kWalk, kFooter, "1"}));
        QCOMPARE(body(0).mid(0, lines.size()), lines);
        for (const auto &text : m_print.pages.at(0).mid(3)) {
            QCOMPARE(text.at.x(), 50.0);
            QCOMPARE(text.size, size);
            QCOMPARE(text.colour, kTextColour);
        }
    }

    // An item needs its first line and 13 lines more: 175 at 10 points, above the body's
    // bottom 13 over the page's end; an item takes 87.5. The page's height lets two items
    // fit, one, or not even the first, which then leaves page 1 with its furniture only.
    void printedPagesBreakBeforeAnItem_data()
    {
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<QStringList>("pages"); // the items on each page
        QTest::newRow("two fit") << 325.5 << QStringList{"1 2", "3 4"};
        QTest::newRow("one fits") << 325.0 << QStringList{"1", "2", "3", "4"};
        QTest::newRow("none fits on page 1") << 237.0 << QStringList{"", "1", "2", "3", "4"};
    }
    void printedPagesBreakBeforeAnItem()
    {
        QFETCH(qreal, pageHeight);
        QFETCH(QStringList, pages);
        openAt(1);
        frmRead *review = frmRead::instance();
        moveTo(3);
        m_print.pageSize.setHeight(pageHeight);

        review->cmdPrint()->Push();

        QCOMPARE(m_print.pages.size(), pages.size());
        for (int page = 0; page < pages.size(); ++page) {
            const QString number = QString::number(page + 1);
            QCOMPARE(m_print.texts(page).mid(0, 3), (QStringList{kWalk, kFooter, number}));
            QCOMPARE(m_print.pages.at(page).at(2).colour, kTextColour);
            QStringList items;
            for (const QString &line : numbered(page))
                items << line.section(u')', 0, 0);
            QCOMPARE(items.join(u' '), pages.at(page));
            if (page > 0 && !items.isEmpty())
                QVERIFY(body(page).first().startsWith(QStringLiteral("50 ")));
        }
        QCOMPARE(m_main->txtP()->text(), QString::number(pages.size()));
        QCOMPARE(m_main->txtN()->text(), QString::number(kQuestions));
        expectShown(1);
    }

    // On both papers the print dialog offers, no word of the review's print-out passes the
    // printable area's right edge, in every form of its answer lines. On US Letter the lines
    // keep their 468: the long word cut at the lines' end reaches further than A4's area
    // would allow.
    void printedWordsStayLeftOfTheRightMargin_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("d");
        for (const auto &[paper, name] :
             {std::pair{QPageSize::Letter, "US Letter"}, {QPageSize::A4, "A4"}}) {
            QTest::addRow("%s, A", name) << int(paper) << "A"
                                         << "";
            QTest::addRow("%s, D", name) << int(paper) << "D"
                                         << "";
            QTest::addRow("%s, all the above", name) << int(paper) << "D"
                                                     << "All the above.";
        }
    }
    void printedWordsStayLeftOfTheRightMargin()
    {
        QFETCH(int, paper);
        QFETCH(QString, letter);
        QFETCH(QString, d);
        if (pdftotextProgram().isEmpty())
            QSKIP("poppler-utils is not installed");
        m_main = openTestWindow(kBank, kWalk);
        Fixture::connect(m_db);
        QVERIFY(m_db.SQLExecute(
            QStringLiteral("UPDATE Questions SET Question = ?, A = ?, B = ?, C = ?, D = ?, "
                           "Answer = ?, Memo = ? WHERE Question = ?"),
            {numberedWords("q", 40) + u' ' + QString(300, u'i'), numberedWords("a", 30),
             numberedWords("b", 30), numberedWords("c", 30),
             d.isEmpty() ? numberedWords("d", 30) : d, letter, numberedWords("n", 60),
             QStringLiteral("Q1?")}));
        m_main->ReloadChapter();
        frmRead *review = frmRead::instance();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("review.pdf"));
        {
            PdfPrint pdf(file, QPageSize::PageSizeId(paper));
            review->cmdPrint()->Push();
        }

        const QList<PdfWord> printed = pdfWords(file);
        const QRectF printable = printableArea(QPageSize::PageSizeId(paper));
        const QStringList past = wordsPastTheRight(printed, printable);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QStringLiteral(", "))));
        QVERIFY(std::any_of(printed.begin(), printed.end(),
                            [](const PdfWord &word) { return word.text == QLatin1String("n60"); }));
        if (paper == QPageSize::Letter)
            QVERIFY(rightmost(printed) > printable.left() + printableArea(QPageSize::A4).width());
    }

    // In the show-all form the printing centre prints its questions with answers and notes
    // first; the review's own print-out is the same in every form.
    void printingInEachForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("numbered") << "" << QStringList{kReviewJob};
        QTest::newRow("unnumbered") << "Don't Number" << QStringList{kReviewJob};
        QTest::newRow("show-all") << "Show Me All Answers"
                                  << QStringList{"Print Test With Notes And Answers", kReviewJob};
    }
    void printingInEachForm()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, titles);
        openAt(1);
        frmRead *review = frmRead::instance();
        frmBuild *centre = frmBuild::instance();
        centre->hide();
        if (!form.isEmpty())
            press(review, form);

        review->cmdPrint()->Push();

        QCOMPARE(m_print.titles, titles);
        QCOMPARE(centre->isVisible(), titles.size() == 2);
        QCOMPARE(numbered(0), (QStringList{"1) Q1?", "2) Q2?", "3) Q3?", "4) Q4?"}));
        QCOMPARE(body(0).mid(0, 3), (QStringList{"50 1) Q1?", "75 A) a1", "112.5 Notes) n1"}));
        expectShown(1);
    }

private:
    // Opens the test window on "Walk" at question `shown`.
    void openAt(int shown)
    {
        m_main = openTestWindow(kBank, kWalk);
        moveTo(shown);
    }
    void moveTo(int shown)
    {
        m_main->cmdFirst_Action();
        for (int question = 1; question < shown; ++question)
            m_main->cmdNext_Action();
    }
    void press(frmRead *review, const QString &button)
    {
        const QHash<QString, std::function<void()>> buttons{
            {"Number", [review] { review->cmdYes()->Push(); }},
            {"Don't Number", [review] { review->cmdNo()->Push(); }},
            {"Show Me All Answers", [review] { review->PushButton1()->Push(); }},
            {"Read", [review] { review->cmdRead()->Push(); }},
            {"Escape", [review] { QTest::keyClick(review, Qt::Key_Escape); }},
            {"Stop", [review] { review->cmdStop()->Push(); }},
        };
        QVERIFY(buttons.contains(button));
        buttons.value(button)();
    }
    // The narrative as built: the text area keeps each CR as a line break.
    static QString narrative(const frmRead *review)
    {
        return review->txtRead()->toPlainText().replace(u'\n', u'\r');
    }
    // The body of a page below its furniture, as "baseline text".
    QStringList body(int page) const
    {
        QStringList lines;
        for (const auto &text : m_print.pages.value(page).mid(3))
            lines << QString::number(text.baseline()) + u' ' + text.text;
        return lines;
    }
    // The numbered first lines of the items on a page.
    QStringList numbered(int page) const
    {
        static const QRegularExpression first(QStringLiteral("^\\d+\\) "));
        return m_print.texts(page).mid(3).filter(first);
    }
    // The test window shows question `position` of "Walk", with its cursor, Mark row and
    // position counter there.
    void expectShown(int position)
    {
        QCOMPARE(m_main->txtQuestion()->toPlainText(), QStringLiteral("Q%1?").arg(position));
        expectStandsOn(m_main, position);
    }

    RecordingPrint m_print;
    ScriptedProgress m_progress;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    Database m_db;
    frmMain *m_main = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(FrmReadTest)
#include "tst_frmread.moc"
