#include "Chart123Data.h"
#include "Fixture.h"
#include "Folders.h"
#include "HistoryTable.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextAreaChecks.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmRemember.h"

#include <QFile>
#include <QHeaderView>

namespace {

// The user "Pat" and four answered questions, one of them wrongly: an overall score of 75.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Airway');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Pat');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Head tilt?', 'a', 'b', 'c', 'd', 'A', 'Airway', '1', '1', '1', '', '', '', 'A', 'X', ''),
  ('Jaw thrust?', 'a', 'b', 'c', 'd', 'B', 'Airway', '2', '2', '1', 'X', '', '', 'A', 'X', ''),
  ('Cool water?', 'a', 'b', 'c', 'd', 'C', 'Burns', '1', '3', '1', '', '', '', 'C', 'X', ''),
  ('Pulse where?', 'a', 'b', 'c', 'd', 'D', 'Cardiac', '1', '4', '1', '', '', '', 'D', 'X', '');
)";

// Airway (high score 85), Burns (none stored: its only test scored 0), Cardiac (70), in that
// order.
const char kChapters[] = R"(
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Airway', '85', '10', '1'),
  ('Burns', 'E', '5', '0'), ('Cardiac', '70', '20', '0');
)";

// Airway scores 80 and 90, its newest session stored in capitals; Burns 0; Cardiac 60.
// The first session in stored order is Burns', on 1/2/26.
const char kHistory[] = R"(
INSERT INTO Remember (Score, Chapter, Date) VALUES ('0', 'Burns', '1/2/26'),
  ('80', 'Airway', '1/5/26'), ('60', 'Cardiac', '1/7/26'), ('90', 'AIRWAY', '1/9/26');
)";

// Airway's test stored its high score; Burns and Cardiac were tested only with every chapter
// loaded, so they keep none.
const char kSessionsAlone[] = R"(
INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', '85'), ('Burns', 'E'), ('Cardiac', 'E');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('85', 'Airway', '1/2/26'),
  ('100', 'Burns', '1/3/26'), ('30', 'Cardiac', '1/4/26'), ('40', 'Burns', '1/5/26'),
  ('90', 'Cardiac', '1/6/26');
)";

const QString kNothingSaid = QStringLiteral(
    " You have nothing to graph here yet.  Go back to the table of contents window and select "
    "a chapter to work on.");
const QString kNothingShown = QStringLiteral(
    " You have nothing to graph here sport. Go back to the Table Of Contents window and select "
    "a chapter to work on.");

QStringList rowOf(MultiColumnListBox *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->ColumnCount(); ++column)
        cells << list->Cell(row, column);
    return cells;
}

QList<QStringList> rowsOf(MultiColumnListBox *list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << rowOf(list, row);
    return rows;
}

// The List1 row of a listed chapter without sessions.
QStringList unstudied(const QString &chapter, const QString &line)
{
    QStringList cells{chapter, "100", line};
    for (int column = 3; column < 12; ++column)
        cells << QStringLiteral("0");
    return cells;
}

// Everything the overall view shows, and what the other views take from it.
QStringList overallView(frmRemember *w)
{
    QStringList shown;
    for (MultiColumnListBox *list : {w->List1(), w->List2()}) {
        for (int column = 0; column < list->ColumnCount(); ++column)
            shown << list->objectName() + QStringLiteral(" heading: ") + list->Heading(column);
        for (const QStringList &row : rowsOf(list))
            shown << list->objectName() + QStringLiteral(": ") + row.join(u'|');
        shown << list->objectName() + QStringLiteral(" chosen: ") + fmt0(list->ListIndex());
    }
    const std::shared_ptr<Chart123Data> chart = w->Chart123Canvas1()->iChart123->ChartData.shared();
    for (int row = 0; row <= chart->Rows(); ++row)
        shown << QStringLiteral("chart: %1 %2")
                     .arg(chart->RowTitle.value(row))
                     .arg(chart->ChartData(row, 0));
    for (QWidget *field : std::initializer_list<QWidget *>{w->txtK(), w->txtNum(), w->txtCount3()})
        shown << field->objectName() + QStringLiteral(": ")
                + static_cast<TextField *>(field)->text();
    for (Label *label : {w->lblTitle(), w->lblGraph(), w->lblName(), w->staCount()})
        shown << label->objectName() + QStringLiteral(": ") + label->text();
    shown << QStringLiteral("txtCoach: ") + w->txtCoach()->toPlainText();
    shown << QStringLiteral("cmdWorst enabled: ") + fmt0(w->cmdWorst()->isEnabled());
    shown << QStringLiteral("cmdClearChapter enabled: ") + fmt0(w->cmdClearChapter()->isEnabled());
    return shown;
}

// Speech and message boxes recorded as usual and also, by kind, in one log, so that their
// order shows.
class SpeechAndMessages : public RecordingSpeech, public ScriptedMessages
{
public:
    void speak(const QString &text, bool interrupt) override
    {
        order << QStringLiteral("speech");
        RecordingSpeech::speak(text, interrupt);
    }
    void message(const QString &text) override
    {
        order << QStringLiteral("message");
        ScriptedMessages::message(text);
    }
    void clear()
    {
        order.clear();
        said.clear();
        shown.clear();
        asked.clear();
    }

    QStringList order;
};

} // namespace

using Rows = QList<QStringList>;

// The results window's opening and its rebuild ("Show Me My Worst Chapters"): the chapter
// results table, the worst-first list and its chart, the hand-off to the table of contents,
// the titles and the overall advice.
class RememberStatisticsTest : public QObject
{
    Q_OBJECT

    // The table of contents on screen first, as the program opens the results window.
    frmRemember *open(const QString &sql)
    {
        Fixture::installFromSql(QString::fromUtf8(kBank) + sql);
        frmContents::instance()->Show();
        m_user.clear();
        return frmRemember::instance();
    }
    frmRemember *openAbc()
    {
        return open(QString::fromUtf8(kChapters) + QString::fromUtf8(kHistory));
    }
    QString today() const { return shortDate(m_clock.time.date()); }

private Q_SLOTS:
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_user.clear();
        m_quit.clear();
    }

    // Everything the opening leaves for the other views, on the chapters A, B, C.
    void openingFillsTheOverallView()
    {
        frmRemember *window = openAbc();
        frmContents *contents = frmContents::instance();

        // Burns, whose only test scored 0, keeps no high score but is listed, with 0 as its
        // best.
        const Rows table{{"Airway", "80", "85", "85", "85", "85", "0", "0", "0", "2", "0", "2"},
                         {"Burns", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
                         {"Cardiac", "60", "70", "60", "60", "60", "0", "1", "0", "0", "0", "1"}};
        QCOMPARE(rowsOf(window->List1()), table);
        // Worst first; "#" keeps the place in the stored order, the name the history's.
        const Rows worst{
            {"2", "Burns", "0", "1"}, {"3", "Cardiac", "60", "1"}, {"1", "AIRWAY", "85", "2"}};
        QCOMPARE(rowsOf(window->List2()), worst);
        QCOMPARE(window->List2()->Heading(2), QStringLiteral("Avg. Score"));
        QCOMPARE(window->List2()->Heading(3), QStringLiteral("Sessions"));
        QCOMPARE(window->txtNum()->text(), QStringLiteral("3"));
        QCOMPARE(window->txtCount3()->text(), QStringLiteral("4"));
        QCOMPARE(window->txtK()->text(), QStringLiteral("All"));

        const std::shared_ptr<Chart123Data> chart
            = window->Chart123Canvas1()->iChart123->ChartData.shared();
        QCOMPARE(chart->Rows(), 2);
        QCOMPARE(chart->RowTitle.mid(0, 3), (QStringList{"2", "3", "1"}));
        QCOMPARE(chart->ChartData(0, 0), 0.0);
        QCOMPARE(chart->ChartData(1, 0), 60.0);
        QCOMPARE(chart->ChartData(2, 0), 85.0);

        QCOMPARE(window->lblGraph()->text(), QStringLiteral("Lowest Scored Chapters For Pat"));
        QCOMPARE(window->lblName()->text(),
                 QStringLiteral("This is a list of the top 10 worst scoring chapters for Pat"));
        QVERIFY2(window->txtCoach()->toPlainText().startsWith(
                     QLatin1String("Summary And Recommendations For Pat")),
                 qPrintable(window->txtCoach()->toPlainText().left(80)));
        QVERIFY(window->txtCoach()->toPlainText().contains(
            QLatin1String("you have completed 4 sessions")));
        window->txtCoach()->show();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        expectWrapped(window->txtCoach());
        QVERIFY(window->cmdWorst()->isEnabled());
        for (TextField *field : {window->txtSeconds(), window->txtMinutes(), window->txtHours()})
            QCOMPARE(field->text(), QStringLiteral("0"));

        QCOMPARE(contents->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(contents->txtChapter()->text(), QStringLiteral("All"));
        QCOMPARE(contents->txtDScoreAll()->text(), QStringLiteral("75"));
        QVERIFY(!contents->staCount()->text().isEmpty());
        QCOMPARE(window->staCount()->text(), contents->staCount()->text());

        // The opening says nothing when there is something to chart.
        QCOMPARE(m_user.order, QStringList());
    }

    // The rows of both lists, whatever the chapters and sessions hold.
    void chapterRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<Rows>("table"); // List1, in the stored order of Chapters
        QTest::addColumn<Rows>("worst"); // List2, lowest average first

        const Rows abcTable{
            {"Airway", "80", "85", "85", "85", "85", "0", "0", "0", "2", "0", "2"},
            {"Burns", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
            {"Cardiac", "60", "70", "60", "60", "60", "0", "1", "0", "0", "0", "1"}};
        const Rows abcWorst{
            {"2", "Burns", "0", "1"}, {"3", "Cardiac", "60", "1"}, {"1", "AIRWAY", "85", "2"}};

        // A chapter never tested (its high score emptied by a memory reset, or stored without
        // any session) has no average: it is no worst chapter.
        QTest::newRow("a listed chapter without sessions, empty Line")
            << QString::fromUtf8(kChapters)
                + "INSERT INTO Chapters (Chapter, Line) VALUES ('Eyes', '');"
                + QString::fromUtf8(kHistory)
            << Rows{abcTable[0], abcTable[1], abcTable[2], unstudied("Eyes", "")} << abcWorst;
        QTest::newRow("no history at all")
            << "INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', '0'), ('Burns', 'E');"
            << Rows{unstudied("Airway", "0")} << Rows{};
        // A 0 never replaces the "E" of a chapter without a high score: the sessions list
        // it, here as the last chapter, whose row the per-chapter methods build.
        QTest::newRow("only scores of 0, the last chapter")
            << "INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', '85'), ('Burns', 'E'),"
               " ('Cardiac', 'E');"
               "INSERT INTO Remember (Score, Chapter, Date) VALUES ('85', 'Airway', '1/2/26'),"
               " ('0', 'burns', '1/3/26'), ('0', 'Burns', '1/4/26');"
            << Rows{{"Airway", "85", "85", "85", "85", "85", "0", "0", "0", "1", "0", "1"},
                    {"Burns", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0", "2"}}
            << Rows{{"2", "Burns", "0", "2"}, {"1", "Airway", "85", "1"}};
        // Tests over every chapter file their sessions under the chapter of the question on
        // show and store no high score: the best of those sessions stands in for it, in a
        // row built from the history's figures (Burns) and in one built by the methods
        // (Cardiac).
        QTest::newRow("sessions alone, no high score stored")
            << QString::fromUtf8(kSessionsAlone)
            << Rows{{"Airway", "85", "85", "85", "85", "85", "0", "0", "0", "1", "0", "1"},
                    {"Burns", "40", "100", "70", "70", "70", "1", "0", "0", "0", "1", "2"},
                    {"Cardiac", "30", "90", "60", "60", "60", "1", "0", "0", "1", "0", "2"}}
            << Rows{{"3", "Cardiac", "60", "2"},
                    {"2", "Burns", "70", "2"},
                    {"1", "Airway", "85", "1"}};
        QTest::newRow("a name with a quote")
            << "INSERT INTO Chapters (Chapter, Line) VALUES ('Burns'' Care', '75');"
               "INSERT INTO Remember (Score, Chapter, Date) VALUES ('50', 'Burns'' Care', "
               "'1/2/26'), ('70', 'BURNS'' CARE', '1/3/26'), ('10', 'Burns', '1/4/26');"
            << Rows{{"Burns' Care", "50", "75", "60", "60", "60", "0", "1", "1", "0", "0", "2"}}
            << Rows{{"1", "BURNS' CARE", "60", "2"}};
        QTest::newRow("a name that would rewrite a query")
            << "INSERT INTO Chapters (Chapter, Line) VALUES ('x'' OR ''a''=''a', '9'),"
               " ('Airway', '85');"
               "INSERT INTO Remember (Score, Chapter, Date) VALUES ('100', 'Airway', '1/2/26');"
            << Rows{unstudied("x' OR 'a'='a", "9"),
                    {"Airway", "100", "85", "100", "100", "100", "0", "0", "0", "0", "1", "1"}}
            << Rows{{"2", "Airway", "100", "1"}};
        // The rows of every chapter but the last are built from the history's figures, the
        // last one's through the per-chapter methods: the same sessions give the same row.
        QString twelve = "INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', '90'), "
                         "('Cardiac', '90');";
        const QStringList scores{"40", "",    "100", "55", "72", "-5",
                                 "85", "100", "",    "66", "79", "93"};
        for (const QString &chapter : {QStringLiteral("Airway"), QStringLiteral("Cardiac")}) {
            for (int i = 0; i < scores.size(); ++i)
                twelve += QStringLiteral("INSERT INTO Remember (Score, Chapter, Date) VALUES "
                                         "('%1', '%2', '1/%3/26');")
                              .arg(scores[i], chapter)
                              .arg(i + 1);
        }
        const QStringList figures{"-5", "90", "71", "84", "57", "4", "2", "2", "2", "2", "12"};
        QTest::newRow("the same sessions in the first and the last chapter")
            << twelve << Rows{QStringList{"Airway"} + figures, QStringList{"Cardiac"} + figures}
            << Rows{{"1", "Airway", "57", "12"}, {"2", "Cardiac", "57", "12"}};
    }
    void chapterRows()
    {
        QFETCH(QString, sql);
        QFETCH(Rows, table);
        QFETCH(Rows, worst);

        frmRemember *window = open(sql);
        QCOMPARE(rowsOf(window->List1()), table);
        QCOMPARE(rowsOf(window->List2()), worst);
        QCOMPARE(window->txtNum()->text(), fmt0(table.size()));
        qint64 sessions = 0;
        for (const QStringList &row : table)
            sessions += val(row[11]);
        QCOMPARE(window->txtCount3()->text(), fmt0(sessions));
        // The advice names the chapters of the worst-first list and no other.
        const QString coach = window->txtCoach()->toPlainText();
        for (const QStringList &row : table) {
            const bool named
                = coach.contains(u' ' + row[0] + QStringLiteral(" - "), Qt::CaseInsensitive);
            QVERIFY2(named == (row[11] != QLatin1String("0")), qPrintable(row[0]));
        }
    }

    // "Coach Me" names the lowest averages first however the user has sorted the list.
    void coachMeNamesTheWorstWhateverTheSort_data()
    {
        QTest::addColumn<QList<int>>("clicks"); // headings of List2, in order
        QTest::newRow("running number") << QList<int>{0};
        QTest::newRow("chapter name") << QList<int>{1};
        QTest::newRow("average, highest first") << QList<int>{2};
        QTest::newRow("sessions, then again") << QList<int>{3, 3};
    }
    void coachMeNamesTheWorstWhateverTheSort()
    {
        QFETCH(QList<int>, clicks);
        frmRemember *window = openAbc();
        for (int column : clicks)
            Q_EMIT window->List2()->header()->sectionClicked(column);
        QVERIFY(rowsOf(window->List2()).value(0).value(1) == QLatin1String("AIRWAY"));

        window->Seg1()->setSelected(1);
        window->Seg1_Action(1);

        // The area may give its carriage returns back as line feeds.
        const QString coach = window->txtCoach()->toPlainText().replace(u'\r', u'\n');
        QVERIFY2(coach.contains(
                     QStringLiteral("\n1) Burns - 0 %\n2) Cardiac - 60 %\n3) AIRWAY - 85 %\n")),
                 qPrintable(coach));
    }

    // The opening's title carries the overall score, unless nothing is answered, the
    // rebuild's does not; both end with the range from the first stored session to today,
    // unless there is no session.
    void titles_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<QString>("title"); // the date range without today

        QTest::newRow("opening") << true << true << false
                                 << "Study Results For Pat  -  75%\r Between 1/2/26 And ";
        QTest::newRow("opening, no history")
            << false << true << false << "Study Results For Pat  -  75%";
        QTest::newRow("opening, nothing answered")
            << true << false << false << "Study Results For Pat\r Between 1/2/26 And ";
        QTest::newRow("opening, nothing yet") << false << false << false << "Study Results For Pat";
        QTest::newRow("rebuild") << true << true << true
                                 << "Study Results For Lee\r Between 1/2/26 And ";
        QTest::newRow("rebuild, no history") << false << true << true << "Study Results For Lee";
    }
    void titles()
    {
        QFETCH(bool, history);
        QFETCH(bool, answered);
        QFETCH(bool, rebuild);
        QFETCH(QString, title);

        frmRemember *window
            = open(QString::fromUtf8(kChapters) + (history ? QString::fromUtf8(kHistory) : "")
                   + (answered ? "" : "UPDATE Questions SET Remember = 'R';"));
        if (rebuild) {
            // The rebuild reads the name afresh.
            frmContents::instance()->txtEnterName()->setText(QStringLiteral("Lee"));
            window->cmdWorst()->Push();
        }
        QCOMPARE(window->lblTitle()->text(), history ? title + today() : title);
    }

    // With every chapter unlisted (no session yet) the opening tells the user by voice, then
    // by a message, and still writes the title and the advice; the rebuild charts the empty
    // list quietly.
    void nothingListed()
    {
        frmRemember *window = open(
            "INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', 'E'), ('Cardiac', 'E');");
        frmContents *contents = frmContents::instance();

        QCOMPARE(m_user.said, QStringList{"Pat" + kNothingSaid});
        QCOMPARE(m_user.shown, QStringList{"Pat" + kNothingShown});
        QCOMPARE(m_user.order, (QStringList{"speech", "message"}));
        QVERIFY(!window->cmdWorst()->isEnabled());
        QCOMPARE(window->lblGraph()->text(), QStringLiteral("No Results To Graph Pat"));
        QCOMPARE(window->List1()->ListCount(), 0);
        QCOMPARE(window->List2()->ListCount(), 0);
        QCOMPARE(window->txtCount3()->text(), QString());
        QCOMPARE(window->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(window->lblTitle()->text(), QStringLiteral("Study Results For Pat  -  75%"));
        // The advice says there is no session yet, and lists no worst chapter.
        const QString coach = window->txtCoach()->toPlainText().replace(u'\r', u'\n');
        QVERIFY2(coach.startsWith(QLatin1String("Summary And Recommendations For Pat\n\nYou have "
                                                "not completed any sessions yet, and have spent")),
                 qPrintable(coach));
        QVERIFY2(!coach.contains(QLatin1String("worst scoring")), qPrintable(coach));
        QCOMPARE(contents->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(contents->txtChapter()->text(), QStringLiteral("All"));

        m_user.clear();
        window->cmdWorst()->Push();
        QCOMPARE(m_user.said, QStringList{"[stop]"});
        QCOMPARE(m_user.shown, QStringList());
        QCOMPARE(window->lblGraph()->text(), QStringLiteral("Lowest Scored Chapters For Pat"));
        QCOMPARE(window->List1()->ListCount(), 0);
        QCOMPARE(window->List2()->ListCount(), 0);
        QCOMPARE(window->Chart123Canvas1()->iChart123->ChartData.shared()->Rows(), -1);
        QVERIFY(!window->cmdWorst()->isEnabled());
    }

    // The rebuild after a chapter choice returns to the overall view, with the lists built
    // afresh each time and the stopwatch left alone.
    void rebuildReturnsToTheOverallView()
    {
        frmRemember *window = openAbc();
        frmContents *contents = frmContents::instance();
        const Rows table = rowsOf(window->List1());
        const Rows worst = rowsOf(window->List2());
        const QString coach = window->txtCoach()->toPlainText();
        window->List1()->setListIndex(0);
        QCOMPARE(contents->txtK()->text(), QStringLiteral("Airway"));
        QVERIFY(window->cmdClearChapter()->isEnabled());
        QCOMPARE(window->List2()->Heading(2), QStringLiteral("Score"));
        window->txtSeconds()->setText(QStringLiteral("7"));

        for (int pass = 0; pass < 2; ++pass) {
            m_user.clear();
            window->cmdWorst()->Push();

            QCOMPARE(m_user.said, QStringList{"[stop]"});
            QCOMPARE(m_user.shown, QStringList());
            QVERIFY(!window->cmdClearChapter()->isEnabled());
            QCOMPARE(window->List2()->Heading(2), QStringLiteral("Avg. Score"));
            QCOMPARE(window->List2()->Heading(3), QStringLiteral("Sessions"));
            QCOMPARE(rowsOf(window->List1()), table);
            QCOMPARE(rowsOf(window->List2()), worst);
            QCOMPARE(window->txtNum()->text(), QStringLiteral("3"));
            QCOMPARE(window->txtCount3()->text(), QStringLiteral("4"));
            QCOMPARE(window->txtK()->text(), QStringLiteral("All"));
            QCOMPARE(window->lblGraph()->text(), QStringLiteral("Lowest Scored Chapters For Pat"));
            QCOMPARE(window->Chart123Canvas1()->iChart123->ChartData.shared()->RowTitle.mid(0, 3),
                     (QStringList{"2", "3", "1"}));
            QCOMPARE(window->txtCoach()->toPlainText(), coach);
            QCOMPARE(contents->txtK()->text(), QStringLiteral("All"));
            QCOMPARE(contents->txtChapter()->text(), QStringLiteral("All"));
            QCOMPARE(window->staCount()->text(), contents->staCount()->text());
            QCOMPARE(window->txtSeconds()->text(), QStringLiteral("7"));
        }
    }

    // A test filed while the window waits behind the table of contents (here the drill of
    // its "Load Incorrectly Answered Questions Only") leaves it as it was, while the test runs
    // and after its Exit, until "Tell Me How I'm Doing" brings it forward: then it shows what
    // a window opened afresh shows.
    void broughtForwardAfterAFiledTest()
    {
        frmRemember *window = openAbc();
        frmContents *contents = frmContents::instance();
        window->List1()->setListIndex(0); // Airway, whose "Jaw thrust?" is in the memory
        const QStringList before = overallView(window);

        window->PushButton2()->Push();
        frmMain *test = WindowRegistry::openInstance<frmMain>();
        QVERIFY(test);
        QCOMPARE(test->rs.Field(QStringLiteral("Question")), QStringLiteral("Jaw thrust?"));
        test->control<RadioButton>(QStringLiteral("optB"))->setValue(true);
        QCOMPARE(overallView(window), before);
        test->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        Database db;
        Fixture::connect(db);
        QCOMPARE(HistoryTable::all(db).RecordCount(), 5);
        QCOMPARE(overallView(window), before);
        QCOMPARE(window->txtK()->text(), QStringLiteral("Airway"));

        contents->cmdCharts()->Push();
        QCOMPARE(frmRemember::instance(), window);
        QVERIFY(window->isVisible());
        const QStringList shown = overallView(window);
        QVERIFY2(shown.contains(QStringLiteral("List1: Airway|80|100|90|90|90|0|0|0|2|1|3")),
                 qPrintable(shown.join(u'\n')));
        QVERIFY(shown.contains(QStringLiteral("txtCount3: 5")));
        QVERIFY(shown.contains(QStringLiteral("txtK: All")));

        window->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(overallView(frmRemember::instance()), shown);
    }

    // Brought forward with its figures current, the window stays as the user left it.
    void broughtForwardUnchanged()
    {
        frmRemember *window = openAbc();
        window->List1()->setListIndex(2);
        const QStringList before = overallView(window);
        frmContents::instance()->cmdCharts()->Push();
        QCOMPARE(frmRemember::instance(), window);
        QCOMPARE(overallView(window), before);
        QCOMPARE(window->txtK()->text(), QStringLiteral("Cardiac"));
    }

    // "Coach Me" on a chapter needs a chosen row; without one the advice stays as it was.
    void chapterAdviceNeedsAChosenRow()
    {
        frmRemember *window = openAbc();
        const QString marker = QStringLiteral("advice so far");
        window->List1()->setListIndex(1);
        window->txtCoach()->setPlainText(marker);
        window->CallTotalResultsChapter();
        QVERIFY(window->txtCoach()->toPlainText() != marker);

        window->List1()->setListIndex(-1);
        QCOMPARE(window->List1()->ListIndex(), -1);
        window->txtCoach()->setPlainText(marker);
        window->CallTotalResultsChapter();
        QCOMPARE(window->txtCoach()->toPlainText(), marker);
    }

    // "Coach Me" on a chapter that only sessions list reports the best of them as its highest
    // score, never one below its lowest.
    void chapterAdviceOfSessionsAlone_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("scores");
        QTest::newRow("from the history's figures")
            << 1 << "Lowest Score: 40%.\nHighest Score: 100%.";
        QTest::newRow("from the methods") << 2 << "Lowest Score: 30%.\nHighest Score: 90%.";
    }
    void chapterAdviceOfSessionsAlone()
    {
        QFETCH(int, row);
        QFETCH(QString, scores);
        frmRemember *window = open(QString::fromUtf8(kSessionsAlone));
        window->List1()->setListIndex(row);
        window->Seg1()->setSelected(1);
        window->Seg1_Action(1);
        const QString coach = window->txtCoach()->toPlainText().replace(u'\r', u'\n');
        QVERIFY2(coach.contains(scores), qPrintable(coach));
    }

    // Without its database the window says so and quits with an error code.
    void failedConnectionAborts_data()
    {
        QTest::addColumn<bool>("missing"); // else unreadable
        QTest::newRow("missing") << true;
        QTest::newRow("unreadable") << false;
    }
    void failedConnectionAborts()
    {
        QFETCH(bool, missing);
        Fixture::installFromSql(QString::fromUtf8(kBank) + QString::fromUtf8(kChapters)
                                + QString::fromUtf8(kHistory));
        frmContents::instance()->Show();
        m_user.clear();
        const auto openWindow = [&] {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open")));
            frmRemember *window = frmRemember::instance();
            QCOMPARE(m_user.shown, QStringList{"Cannot open the database.  Aborting."});
            QCOMPARE(m_quit.codes.size(), 1);
            QVERIFY(m_quit.codes.first() != 0);
            QCOMPARE(window->List1()->ListCount(), 0);
        };
        if (missing) {
            QVERIFY(QFile::remove(Folders::databaseFile()));
            openWindow();
            return;
        }
        const QString file = Folders::databaseFile();
        Fixture::withoutRootPrivileges([&] {
            QVERIFY(QFile::setPermissions(file, QFile::Permissions()));
            openWindow();
        });
    }

private:
    SpeechAndMessages m_user;
    RecordingQuit m_quit;
    TestClock m_clock;
};

TARNWICK_WINDOW_TEST_MAIN(RememberStatisticsTest)
#include "tst_frmremember_statistics.moc"
