#include "CheckBox.h"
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

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Terms 1-30 ("Term i", "Definition i"); a vocabulary list of 13 rows whose twelfth holds
// markup and whose last has no definition. Title colour red, text colour blue, body size 10.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state)
VALUES ('System', '0', '10', '#cc0000', '#0000cc', 'Bypass Answer Button');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('C1', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF)
VALUES ('Question 1', 'A1', 'B1', 'C1', 'D1', 'A', 'C1', '1', '1', '1');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO Terms (terms, def, chapter) SELECT 'Term ' || i, 'Definition ' || i, 'C1' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
INSERT INTO Vocab (Terms, Def) SELECT 'Word ' || i, 'Meaning ' || i FROM n;
INSERT INTO Vocab (Terms, Def) VALUES ('<b>x</b>', '<i>y</i>'), ('Empty', '');
)";
constexpr int kTerms = 30;
constexpr int kVocab = 13;

const QColor kTitleColour(QStringLiteral("#cc0000"));
const QColor kTextColour(QStringLiteral("#0000cc"));
const QString kFooter = QStringLiteral("Marrowdale Software");
const QString kUnderline = QString(75, u'_') + u' ';
const QString kJeopardy = QStringLiteral(")  The Answer Is -->  ");
const QString kNotNumeric = QStringLiteral("You must enter a numeric value.");

// The four term tests as the printing centre offers them.
struct TermJob
{
    const char *name;
    PushButton *(frmBuild::*button)() const;
    TextField *(frmBuild::*countField)() const; // null: the vocabulary list
    bool jeopardy;
    int reserveLines;
    const char *defaultTitle;
};

const TermJob kJobs[] = {
    {"custom", &frmBuild::cmCustomTest, nullptr, false, 10, "Custom Vocab Test"},
    {"custom jeopardy", &frmBuild::cmdCustomJeopardy, nullptr, true, 10,
     "Custom Jeopardy Vocab Test"},
    {"random", &frmBuild::cmdTermTest, &frmBuild::txtRanTest, false, 5, "Random Terminology Test"},
    {"random jeopardy", &frmBuild::cmdRanJep, &frmBuild::txtJep, true, 5, "Random Jeopardy Test"},
};

const TermJob *jobNamed(const QString &name)
{
    for (const TermJob &job : kJobs) {
        if (name == QLatin1String(job.name))
            return &job;
    }
    return nullptr;
}

// Vocabulary row i (from 1) as the custom tests print it.
QString vocabEntry(int i, bool jeopardy)
{
    static const QStringList terms{"<b>x</b>", "Empty"};
    static const QStringList defs{"<i>y</i>", ""};
    const QString term = i <= 11 ? QStringLiteral("Word %1").arg(i) : terms.at(i - 12);
    const QString def = i <= 11 ? QStringLiteral("Meaning %1").arg(i) : defs.at(i - 12);
    return QString::number(i) + (jeopardy ? kJeopardy + def : QStringLiteral(") ") + term);
}

} // namespace

// The term tests and the glossary on the recording page, whose metrics are fixed (a line is
// 1.25 times the size, the baseline the size below the top): at size 10 a test entry and its
// underline take 50 points, a glossary entry 25.
class TermPrintoutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A typeface that differs from the application's, to tell that the job sets it.
        m_family = otherFontFamily();
    }
    void init()
    {
        m_main = openTestWindow(kBank, QStringLiteral("C1"));
        m_build = frmBuild::instance();
        if (!m_family.isEmpty())
            m_build->txtFont()->setText(m_family);
        QVERIFY(m_build->optDefaultTitle()->Value());
    }
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_print.reset();
        m_print.pageSize = {540, 720};
        m_progress.reset();
        m_quit.clear();
    }

    void termTestsPrintTheirRows_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("entries"); // -1: the count is refused
        QTest::addColumn<QList<int>>("perPage");
        // Eleven entries fit a page with a reserve of 10 lines, twelve with 5.
        QTest::newRow("custom") << "custom" << QString() << kVocab << QList<int>{11, 2};
        QTest::newRow("custom jeopardy")
            << "custom jeopardy" << QString() << kVocab << QList<int>{11, 2};
        const struct
        {
            const char *count;
            int entries;
            QList<int> perPage;
        } counts[] = {{"", -1, {}},
                      {"abc", -1, {}},
                      {"2.5", -1, {}},
                      {"1e3", -1, {}},
                      {"x' OR '1'='1", -1, {}},
                      {"3 3", -1, {}},
                      {"-3", kTerms, {12, 12, 6}},
                      {"0", 0, {0}},
                      {"3", 3, {3}},
                      {" +3 ", 3, {3}},
                      {"31", kTerms, {12, 12, 6}},
                      {"99999999999999999999", kTerms, {12, 12, 6}}};
        for (const char *job : {"random", "random jeopardy"}) {
            for (const auto &count : counts)
                QTest::addRow("%s, \"%s\"", job, count.count)
                    << job << count.count << count.entries << count.perPage;
        }
    }
    void termTestsPrintTheirRows()
    {
        QFETCH(QString, job);
        QFETCH(QString, count);
        QFETCH(int, entries);
        QFETCH(QList<int>, perPage);
        const TermJob &term = *jobNamed(job);
        m_build->txtTestTitle()->setText(QStringLiteral("Before"));
        if (term.countField)
            (m_build->*term.countField)()->setText(count);

        (m_build->*term.button)()->Push();

        if (entries < 0) {
            QCOMPARE(m_messages.shown, QStringList{kNotNumeric});
            QCOMPARE(m_build->focusWidget(), (m_build->*term.countField)());
            QVERIFY(m_print.titles.isEmpty());
            QCOMPARE(m_build->txtTestTitle()->text(), QStringLiteral("Before"));
            QCOMPARE(m_build->rs.table(), QStringLiteral("Settings1"));
            return;
        }
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(m_print.finished);
        const QString title = QString::fromLatin1(term.defaultTitle);
        QCOMPARE(m_build->txtTestTitle()->text(), title);
        QStringList printed;
        QList<int> counts;
        layout(title, true, printed, counts);
        QCOMPARE(counts, perPage);
        QCOMPARE(printed.size(), entries);
        // Numbers run on across pages; a random test draws each term at most once.
        QSet<int> drawn;
        const QRegularExpression randomEntry(
            term.jeopardy ? QStringLiteral("^(\\d+)") + QRegularExpression::escape(kJeopardy)
                    + QStringLiteral("Definition (\\d+)$")
                          : QStringLiteral("^(\\d+)\\) Term (\\d+)$"));
        for (int n = 1; n <= entries; ++n) {
            const QString &entry = printed.at(n - 1);
            if (!term.countField) {
                QCOMPARE(entry, vocabEntry(n, term.jeopardy));
                continue;
            }
            const QRegularExpressionMatch match = randomEntry.match(entry);
            QVERIFY2(match.hasMatch(), qPrintable(entry));
            QCOMPARE(match.captured(1).toInt(), n);
            const int id = match.captured(2).toInt();
            QVERIFY(id >= 1 && id <= kTerms && !drawn.contains(id));
            drawn << id;
        }
        // The rows stay in rs, past the last; the last row is in both row fields.
        QCOMPARE(m_build->rs.RecordCount(), entries);
        QVERIFY(m_build->rs.isEOF());
        if (entries > 0) {
            const int last = m_build->rs.valueAt(entries - 1, QStringLiteral("ID")).toInt();
            const bool vocab = !term.countField;
            QCOMPARE(m_build->txtTerms()->text(),
                     vocab ? m_build->rs.valueAt(entries - 1, QStringLiteral("Terms"))
                           : QStringLiteral("Term %1").arg(last));
            QCOMPARE(m_build->txtDef()->text(),
                     vocab ? m_build->rs.valueAt(entries - 1, QStringLiteral("Def"))
                           : QStringLiteral("Definition %1").arg(last));
            QCOMPARE(m_build->txtN()->text(), QString::number(entries));
            QCOMPARE(m_build->txtP()->text(), QString::number(perPage.size()));
        }
    }

    // An entry stays on its page while y + its line + k lines reaches the body's bottom, 13
    // above the end of a page this high (the raised footer's 3, and its 10), and opens the
    // next page at one unit more. Entries stand 50 apart, the twelfth at y 600; a page higher
    // than 733 keeps its footer at 730, so the entry tried is the last one that can fit.
    void theReserveDecidesTheBreak_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<int>("onFirstPage");
        for (const TermJob &job : kJobs) {
            int entry = 12;
            qreal exact = 600 + 12.5 + job.reserveLines * 12.5 + 13;
            for (; exact > 733; exact -= 50)
                --entry;
            QTest::addRow("%s, equal", job.name) << job.name << exact << entry;
            QTest::addRow("%s, one over", job.name) << job.name << exact - 1 << entry - 1;
        }
    }
    void theReserveDecidesTheBreak()
    {
        QFETCH(QString, job);
        QFETCH(qreal, pageHeight);
        QFETCH(int, onFirstPage);
        m_print.pageSize.setHeight(pageHeight);
        const TermJob &term = *jobNamed(job);
        push(term, QStringLiteral("13"));
        QStringList printed;
        QList<int> counts;
        layout(QString::fromLatin1(term.defaultTitle), true, printed, counts);
        QCOMPARE(counts, (QList<int>{onFirstPage, 13 - onFirstPage}));
    }

    // The default title replaces the field's text and stays; a custom title prints as typed.
    void titlesFollowTheTitleChoice_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("defaultTitle");
        for (const char *job :
             {"custom", "custom jeopardy", "random", "random jeopardy", "glossary"}) {
            QTest::addRow("%s, default title", job) << job << true;
            QTest::addRow("%s, custom title", job) << job << false;
        }
    }
    void titlesFollowTheTitleChoice()
    {
        QFETCH(QString, job);
        QFETCH(bool, defaultTitle);
        if (!defaultTitle) {
            m_build->optCustomTitle()->setValue(true);
            QVERIFY(!m_build->optDefaultTitle()->Value());
        }
        m_build->txtTestTitle()->setText(QStringLiteral("Typed"));
        const TermJob *term = jobNamed(job);
        if (term)
            push(*term, QStringLiteral("13"));
        else
            m_build->cmdGlossary()->Push();

        const QString expected = !defaultTitle ? QStringLiteral("Typed")
            : term                             ? QString::fromLatin1(term->defaultTitle)
                                               : QStringLiteral("Glossary");
        QCOMPARE(m_build->txtTestTitle()->text(), expected);
        QStringList printed;
        QList<int> counts;
        layout(expected, term != nullptr, printed, counts);
        QCOMPARE(counts.size(), 2);
    }

    // Before the dialog the title and the rows are in place, and a cancel keeps them there:
    // the dialog's with the cursor on the first row, the progress's on the last row printed.
    void aCancelKeepsTheTitleAndTheRows_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("cancelAt"); // 0: in the print dialog
        for (const char *job :
             {"custom", "custom jeopardy", "random", "random jeopardy", "glossary"}) {
            QTest::addRow("%s, dialog", job) << job << 0;
            QTest::addRow("%s, at item 3", job) << job << 3;
        }
    }
    void aCancelKeepsTheTitleAndTheRows()
    {
        QFETCH(QString, job);
        QFETCH(int, cancelAt);
        m_print.cancel = cancelAt == 0;
        m_progress.cancelAt = cancelAt == 0 ? -1 : cancelAt;
        const TermJob *term = jobNamed(job);
        if (term)
            push(*term, QStringLiteral("13"));
        else
            m_build->cmdGlossary()->Push();

        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pages.isEmpty());
        QVERIFY(!m_print.finished);
        QCOMPARE(m_build->txtTestTitle()->text(),
                 term ? QString::fromLatin1(term->defaultTitle) : QStringLiteral("Glossary"));
        QCOMPARE(m_build->rs.table(),
                 term && !term->countField ? QStringLiteral("Vocab") : QStringLiteral("Terms"));
        QCOMPARE(m_build->rs.RecordCount(), term ? 13 : kTerms);
        QCOMPARE(m_build->rs.position(), cancelAt == 0 ? 0 : cancelAt - 1);
        QCOMPARE(m_progress.steps, cancelAt == 0 ? QList<int>{} : (QList<int>{1, 2, 3}));
        QVERIFY(m_messages.shown.isEmpty());
    }

    void glossaryListsEveryTermByTerm_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("not numbered") << false;
        QTest::newRow("numbered") << true;
    }
    void glossaryListsEveryTermByTerm()
    {
        QFETCH(bool, numbered);
        // Whatever chapter the terms belong to; letter case does not decide the order, and the
        // first stored of two equal terms comes first.
        replaceTerms({{"cyanosis", "Blue skin", "C9"},
                      {"Apnea", "No breathing", "C1"},
                      {"<b>x</b>", "<i>y</i>", ""},
                      {"apnea", "Second", "C2"},
                      {"Bradycardia", "", "C1"}});
        m_build->chkNumbered()->setChecked(numbered);

        m_build->cmdGlossary()->Push();

        const QStringList entries{"<b>x</b>  -  <i>y</i>", "Apnea  -  No breathing",
                                  "apnea  -  Second", "Bradycardia  -  ", "cyanosis  -  Blue skin"};
        QStringList expected;
        for (int n = 1; n <= entries.size(); ++n)
            expected << (numbered ? QStringLiteral("%1) ").arg(n) : QString()) + entries.at(n - 1);
        QStringList printed;
        QList<int> counts;
        layout(QStringLiteral("Glossary"), false, printed, counts);
        QCOMPARE(printed, expected);
        QCOMPARE(m_build->txtN()->text(), QStringLiteral("5"));
        QCOMPARE(m_build->txtTerms()->text(), QStringLiteral("cyanosis"));
        QCOMPARE(m_build->rs.RecordCount(), 5);
        QVERIFY(m_build->rs.isEOF());
    }

    void glossaryNumbersRunOnAcrossPages()
    {
        m_build->chkNumbered()->setChecked(true);
        m_build->cmdGlossary()->Push();
        // Twenty-four entries of 25 points fit above a reserve of five lines.
        QStringList printed;
        QList<int> counts;
        layout(QStringLiteral("Glossary"), false, printed, counts);
        QCOMPARE(counts, (QList<int>{24, 6}));
        QCOMPARE(printed.at(24).section(u')', 0, 0), QStringLiteral("25"));
        QCOMPARE(m_build->txtP()->text(), QStringLiteral("2"));
    }

    // On both papers the print dialog offers, no word of a term print-out passes the printable
    // area's right edge: not the long entries, nor the answer line, which at 14 points is
    // wider than the area leaves. On US Letter the entries keep their 468: the long word cut
    // at the lines' end reaches further than A4's area would allow.
    void wordsStayLeftOfTheRightMargin_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("job");
        for (const auto &[paper, name] :
             {std::pair{QPageSize::Letter, "US Letter"}, {QPageSize::A4, "A4"}}) {
            for (const char *job :
                 {"custom", "custom jeopardy", "random", "random jeopardy", "glossary"})
                QTest::addRow("%s, %s", name, job) << int(paper) << QString::fromLatin1(job);
        }
    }
    void wordsStayLeftOfTheRightMargin()
    {
        QFETCH(int, paper);
        QFETCH(QString, job);
        if (pdftotextProgram().isEmpty())
            QSKIP("poppler-utils is not installed");
        const QByteArray term = (numberedWords("t", 30) + u' ' + QString(200, u'i')).toUtf8();
        const QByteArray def = (numberedWords("d", 50) + u' ' + QString(200, u'i')).toUtf8();
        replaceTerms({{term.constData(), def.constData(), "C1"}, {"Short", "Brief", "C1"}});
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Vocab SET Terms = ?, Def = ? "
                                             "WHERE Terms = 'Word 1'"),
                              {QString::fromUtf8(term), QString::fromUtf8(def)}));
        m_build->txtPrintFont()->setText(QStringLiteral("14"));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("margin.pdf"));
        {
            PdfPrint pdf(file, QPageSize::PageSizeId(paper));
            if (const TermJob *test = jobNamed(job))
                push(*test, QStringLiteral("2"));
            else
                m_build->cmdGlossary()->Push();
        }

        const QList<PdfWord> printed = pdfWords(file);
        const QRectF printable = printableArea(QPageSize::PageSizeId(paper));
        const QStringList past = wordsPastTheRight(printed, printable);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QStringLiteral(", "))));
        bool underlined = false;
        for (const PdfWord &word : printed)
            underlined = underlined || word.text.startsWith(u'_');
        QCOMPARE(underlined, job != QLatin1String("glossary"));
        if (paper == QPageSize::Letter)
            QVERIFY(rightmost(printed) > printable.left() + printableArea(QPageSize::A4).width());
    }

    void emptyTablesPrintNothing_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("clear");
        QTest::newRow("custom, empty Vocab") << "custom"
                                             << "DELETE FROM Vocab";
        QTest::newRow("random, empty Terms") << "random"
                                             << "DELETE FROM Terms";
        QTest::newRow("glossary, empty Terms") << "glossary"
                                               << "DELETE FROM Terms";
    }
    void emptyTablesPrintNothing()
    {
        QFETCH(QString, job);
        QFETCH(QString, clear);
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(clear));
        m_build->txtP()->setText(QStringLiteral("untouched"));
        if (const TermJob *term = jobNamed(job))
            push(*term, QStringLiteral("5"));
        else
            m_build->cmdGlossary()->Push();
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), 1);
        QVERIFY(m_print.pages.at(0).isEmpty());
        QCOMPARE(m_build->rs.RecordCount(), 0);
        QCOMPARE(m_build->txtP()->text(), QStringLiteral("untouched"));
    }

    // A random test connects afresh and keeps that connection; the custom tests and the
    // glossary read through whichever connection the window holds. A file replaced under the
    // window shows which one that is.
    void randomTestsOpenTheirOwnConnection()
    {
        replaceFile();
        m_build->cmdGlossary()->Push();
        QCOMPARE(m_print.texts().mid(3, 1), QStringList{"Term 1  -  Definition 1"});
        m_build->txtJep()->setText(QStringLiteral("x"));
        m_build->cmdRanJep()->Push();
        QCOMPARE(m_messages.shown, QStringList{kNotNumeric});
        // Refused after the connection was made all the same.
        m_build->cmdGlossary()->Push();
        QCOMPARE(m_print.texts().mid(3), QStringList{"Replaced  -  New"});
        m_build->cmCustomTest()->Push();
        QCOMPARE(m_print.texts().mid(3, 1), QStringList{"1) New word"});
    }

    void randomTestsStopWhenTheDatabaseIsGone_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("random") << "random";
        QTest::newRow("random jeopardy") << "random jeopardy";
    }
    void randomTestsStopWhenTheDatabaseIsGone()
    {
        QFETCH(QString, job);
        m_build->txtTestTitle()->setText(QStringLiteral("Before"));
        QVERIFY(QFile::remove(Folders::databaseFile()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no such file")));
        push(*jobNamed(job), QStringLiteral("3"));
        QCOMPARE(m_messages.shown, QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(m_quit.codes, QList<int>{1});
        QVERIFY(m_print.titles.isEmpty());
        QCOMPARE(m_build->txtTestTitle()->text(), QStringLiteral("Before"));
    }

private:
    void push(const TermJob &job, const QString &count)
    {
        if (job.countField)
            (m_build->*job.countField)()->setText(count);
        (m_build->*job.button)()->Push();
    }

    // Checks every page of the last job: its furniture and, below it, each entry (and its
    // underline) at x 50 in the body size and the text colour, one under the other from y 50.
    // Gives the entries' texts and how many stand on each page.
    void layout(const QString &title, bool underlined, QStringList &entries, QList<int> &perPage)
    {
        const int linesPerEntry = underlined ? 2 : 1;
        const qreal step = underlined ? 50 : 25;
        for (int page = 0; page < m_print.pages.size(); ++page) {
            const auto &texts = m_print.pages.at(page);
            if (texts.isEmpty()) {
                QCOMPARE(m_print.pages.size(), 1);
                perPage << 0;
                continue;
            }
            QCOMPARE(m_print.texts(page).mid(0, 3),
                     (QStringList{title, kFooter, QString::number(page + 1)}));
            QCOMPARE(texts.at(0).colour, kTitleColour);
            QCOMPARE(texts.at(2).colour, kTextColour);
            QCOMPARE((texts.size() - 3) % linesPerEntry, 0);
            for (qsizetype i = 3; i < texts.size(); ++i) {
                const auto &text = texts.at(i);
                const qsizetype line = i - 3;
                QCOMPARE(text.at.x(), 50.0);
                QCOMPARE(text.baseline(),
                         50 + line / linesPerEntry * step + line % linesPerEntry * 25);
                QCOMPARE(text.size, 10.0);
                QCOMPARE(text.colour, kTextColour);
                if (!m_family.isEmpty())
                    QCOMPARE(text.family, m_family);
                if (line % linesPerEntry == 1)
                    QCOMPARE(text.text, kUnderline);
                else
                    entries << text.text;
            }
            perPage << int(texts.size() - 3) / linesPerEntry;
        }
    }

    struct Term
    {
        const char *term, *def, *chapter;
    };
    static void replaceTerms(const QList<Term> &terms)
    {
        Database db;
        Fixture::connect(db);
        QVERIFY(db.SQLExecute(QStringLiteral("DELETE FROM Terms")));
        for (const Term &term : terms)
            QVERIFY(db.SQLExecute(
                QStringLiteral("INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, ?)"),
                {QString::fromUtf8(term.term), QString::fromUtf8(term.def),
                 QString::fromUtf8(term.chapter)}));
    }
    // A new file in the database's place, with one term and one vocabulary word.
    static void replaceFile()
    {
        QByteArray bank(kBank);
        bank = bank.left(bank.indexOf("WITH RECURSIVE"));
        bank += "INSERT INTO Terms (terms, def) VALUES ('Replaced', 'New');\n"
                "INSERT INTO Vocab (Terms, Def) VALUES ('New word', 'New meaning');\n";
        Fixture::installFromSql(QString::fromUtf8(bank));
    }

    RecordingPrint m_print;
    ScriptedProgress m_progress;
    ScriptedMessages m_messages;
    RecordingQuit m_quit;
    RecordingSpeech m_speech;
    QString m_family;
    frmMain *m_main = nullptr;
    frmBuild *m_build = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TermPrintoutsTest)
#include "tst_termprintouts.moc"
