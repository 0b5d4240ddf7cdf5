#include "CheckBox.h"
#include "Database.h"
#include "Fixture.h"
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

#include <QLabel>

namespace {

// "Burns" holds three questions, the last two answered wrongly (X); "Bleeding" one more
// wrong answer, with notes. The last session was in "Burns"; the print font is 9 points.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, backcolor, state, Correct, Incorrect, Score,
  Count, Total, Chapter, balloon, Date1, Time1, User, First)
VALUES ('System', '0', '9', '#000000', 'Bypass Answer Button', '5', '1', '83', '6', '2', 'Burns',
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
INSERT INTO Settings1 (fontmain, fontbold, fontItal, state, Chapter, User, First)
VALUES ('System', '0', '11', 'Bypass Answer Button', 'Long', 'Lee', 'Ann');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Long', '', '0', '0');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Snoop, Memo)
SELECT 'Question ' || i || '?', 'a', 'b', 'c', 'd', 'A', 'Long', i, i, '1', 'X', 'B', '' FROM n;
)";

const QStringList kSecondQuestion{"1) A blister should be?",
                                  "A)  Left intact",
                                  "B)  Popped",
                                  "C)  Cut",
                                  "D)  Scraped",
                                  "You Selected--> B  -  Popped",
                                  "The Correct Answer--> A  -  Left intact"};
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
    void init() { m_window = openTestWindow(kBank, QStringLiteral("Burns")); }
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_print.cancel = false;
        m_print.titles.clear();
        m_print.pages.clear();
    }

    void lastSessionReportPrintsEachValueAfterItsCaption()
    {
        m_window->cmdReport()->Push();
        const QStringList texts = m_print.texts();
        const QStringList expected{
            "Burns",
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
            "Total Number Of Incorrectly Answered Questions Since Last Reset:",
            "2",
            "Total Number Of Questions In Application:",
            "4",
            "Burns Has A Total Of 3 Questions.",
            "Page 1 of 1",
        };
        QCOMPARE(texts, expected);
        QCOMPARE(m_print.pages.size(), 1);
        QVERIFY(m_print.finished);
        // The program's print font: captions in its size, values in bold.
        const auto &page = m_print.pages.first();
        QCOMPARE(page.at(3).size, 9.0);
        QVERIFY(!page.at(3).bold);
        QVERIFY(page.at(4).bold);
        // Values line up in one column, right of every caption.
        QCOMPARE(page.at(4).at.x(), page.at(22).at.x());
        QVERIFY(page.at(4).at.x() > 9.0 / 2 * expected.at(21).size());
        QCOMPARE(field("txtChapterLook"), QStringLiteral("Burns"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    void theCheckBoxAddsTheIncorrectlyAnsweredQuestions_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("unchecked") << "Burns" << false << QStringList();
        QTest::newRow("chapter") << "Burns" << true
                                 << QStringList{"1) A blister should be?", "2) Cover a burn with?"};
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
        m_window->txtK()->setText(chapter);
        m_window->cmdReport()->Push();
        const QStringList texts = m_print.texts();
        QStringList numbered;
        for (const QString &text : texts) {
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
            if (chapter == "All")
                withChapter.insert(1, QStringLiteral("Chapter: Burns"));
            QVERIFY(containsRun(texts, withChapter));
            QCOMPARE(field("txtN"), QString::number(questions.size()));
        }
    }

    void questionMemoryPrintOutListsEachQuestionInFull()
    {
        m_window->cmdReport2()->Push();
        QCOMPARE(m_print.titles, QStringList{"Question Memory"});
        const QStringList texts = m_print.texts();
        QCOMPARE(texts.mid(0, 2), (QStringList{"Burns", "Report For User: Ann Lee"}));
        // The table of contents' statistics, line by line.
        const QString statistics = frmContents::instance()->staCount()->text();
        QVERIFY(statistics.startsWith(QLatin1String("Burns has 3 questions.")));
        QCOMPARE(texts.at(2), QStringLiteral("Burns has 3 questions."));
        QVERIFY(texts.contains(QStringLiteral("2  Incorrectly Answered Questions.")));
        QVERIFY(containsRun(texts, kSecondQuestion));
        QVERIFY(containsRun(texts, kThirdQuestion));
        QCOMPARE(texts.last(), QStringLiteral("Page 1 of 1"));
        QCOMPARE(field("txtN"), QStringLiteral("2"));
        QCOMPARE(field("txtSnoop2"), QStringLiteral("Cling film"));
        QCOMPARE(field("txtP"), QStringLiteral("1"));
    }

    void aLongListBreaksOntoNumberedPagesKeepingEachQuestionWhole()
    {
        // 60 wrong answers, one question long enough to wrap, one notes with a word wider
        // than the page.
        WindowRegistry::closeAll();
        m_window = openTestWindow(kLongList, QStringLiteral("Long"));
        const QString longQuestion = QString(40, u'x').append(QStringLiteral(" wrap")).repeated(8);
        const QString longNotes(300, u'n');
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET Question = ? WHERE QNUM = ?"),
                              {longQuestion, QStringLiteral("7")}));
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Questions SET Memo = ? WHERE QNUM = ?"),
                              {longNotes, QStringLiteral("9")}));
        db.Disconnect();
        m_window->cmdReport2()->Push();

        const int pages = int(m_print.pages.size());
        QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
        QCOMPARE(field("txtP"), QString::number(pages));
        int expectedNumber = 1;
        for (int p = 0; p < pages; ++p) {
            const QStringList texts = m_print.texts(p);
            QCOMPARE(texts.mid(0, 2), (QStringList{"Long", "Report For User: Ann Lee"}));
            QCOMPARE(texts.last(), QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
            // Each question starts and ends on the same page, in order.
            int starts = 0;
            for (const QString &text : texts) {
                if (text.startsWith(QStringLiteral("%1) ").arg(expectedNumber))) {
                    ++starts;
                    ++expectedNumber;
                }
            }
            QCOMPARE(texts.filter(QStringLiteral("The Correct Answer--> ")).size(), starts);
            QCOMPARE(texts.filter(QStringLiteral("You Selected--> ")).size(), starts);
            // Everything lies within the printable area.
            for (const RecordingPrint::Text &text : std::as_const(m_print.pages.at(p))) {
                QVERIFY2(text.at.x() >= 0
                             && text.at.x() + text.size / 2 * text.text.size()
                                 <= m_print.pageSize.width(),
                         qPrintable(text.text));
                QVERIFY(text.at.y() + text.size * 1.25 <= m_print.pageSize.height());
            }
        }
        QCOMPARE(expectedNumber, 61);
        // The long texts wrap into lines that put them back together.
        const QStringList texts = m_print.texts();
        const qsizetype first = texts.indexOf(QRegularExpression(QStringLiteral("7\\) x+ .*")));
        QVERIFY(first > 0);
        const qsizetype options = texts.indexOf(QStringLiteral("A)  a"), first);
        QVERIFY(options - first > 1);
        QCOMPARE(texts.mid(first, options - first).join(u' '),
                 QStringLiteral("7) ") + longQuestion);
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
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pages.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(field("txtP"), QStringLiteral("txtP"));
        QCOMPARE(field("txtN"), QString());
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
        const auto state = [this] {
            return QStringList{m_window->txtQNUM()->text(),
                               m_window->txtQuestion()->toPlainText(),
                               field("txtSet"),
                               field("txtKey"),
                               field("lblX"),
                               QString::number(m_window->rs.position()),
                               QString::number(m_window->rs.RecordCount()),
                               QString::number(m_window->wq.position()),
                               QString::number(m_window->ProgressBar1()->value())};
        };
        const QStringList before = state();
        QCOMPARE(before.mid(0, 4), (QStringList{"2", "A blister should be?", "2", "2"}));
        m_window->control<PushButton>(button)->Push();
        QVERIFY(m_print.pages.size() == 1 && m_print.texts().size() > 10);
        QCOMPARE(state(), before);
    }

private:
    QString field(const char *name) const
    {
        return m_window->control<QWidget>(QString::fromLatin1(name))->property("text").toString();
    }

    ScriptedMessages m_messages;
    RecordingPrint m_print;
    frmMain *m_window = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowReportsTest)
#include "tst_frmmain_reports.moc"
