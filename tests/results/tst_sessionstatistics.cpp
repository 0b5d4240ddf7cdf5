/*
 * Tests the figures worked out from a chapter's session scores, first as a plain calculation and
 * then through the window that shows them. The table test hands lists of score texts, oldest
 * first, to sessionStatistics and compares the outcome as name=value texts. The window tests
 * install a small database, show the contents, open frmRemember, put a chapter in txtK, call the
 * window's methods and read the results back from its fields. After each test the windows are
 * closed, so none is carried into the next.
 */
#include "Fixture.h"
#include "ScriptedMessages.h"
#include "SessionStatistics.h"
#include "TestMain.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmRemember.h"

namespace {

// Every figure by name, so that a failure shows which one is wrong.
QStringList named(const SessionStatistics &f)
{
    return {"lowest=" + fmt0(f.lowest),      "highest=" + fmt0(f.highest),
            "all=" + fmt0(f.averageAll),     "last10=" + fmt0(f.averageLast10),
            "last5=" + fmt0(f.averageLast5), "under50=" + fmt0(f.under50),
            "under70=" + fmt0(f.under70),    "over80=" + fmt0(f.over80),
            "over90=" + fmt0(f.over90),      "got100=" + fmt0(f.got100),
            "count=" + fmt0(f.count)};
}

// Builds an expected result. The bands are, in order, below 50, 50 to 69, 70 to 79, 80 to 99 and
// exactly 100, so the field called over80 counts the seventies and over90 counts 80 to 99. The
// list must hold five entries, as each is read by its index.
SessionStatistics figures(qint64 lowest, qint64 highest, qint64 all, qint64 last10, qint64 last5,
                          QList<qint64> bands, qint64 count)
{
    // The values go in by position, so this order has to follow the fields of SessionStatistics.
    // They are all plain numbers, and the compiler would not notice two of them swapped.
    return {lowest,   highest,  all,      last10,   last5, bands[0],
            bands[1], bands[2], bands[3], bands[4], count};
}

QStringList repeated(const QString &score, int times)
{
    QStringList scores;
    for (int i = 0; i < times; ++i)
        scores << score;
    return scores;
}

// The user "Pat" and one chapter, "Roofs", with sessions stored under its name in any
// letter case, beside rows of other chapters that must not be read with it.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Roofs');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Pat');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Roofs', '55', '5', '1'),
  ('Doors', '70', '40', '2');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1', '', '', '', '', 'R', '');
INSERT INTO Remember (Score, Chapter, Date) VALUES
  ('49', 'Roofs', '1/1/26'), ('0', 'Roofs ', '1/2/26'), ('50', 'ROOFS', '1/3/26'),
  ('69', 'roofs', '1/4/26'), ('0', 'Roof', '1/5/26'), ('70', 'Roofs', '1/6/26'),
  ('79', 'Roofs', '1/7/26'), ('80', 'RooFs', '1/8/26'), ('99', 'Roofs', '1/9/26'),
  ('100', 'Roofs', '1/10/26'), ('10', 'Doors ', '1/11/26');
)";

} // namespace

// Makes the struct known to Qt's meta-type system, which the test table uses to store and fetch
// its columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SessionStatistics)

class SessionStatisticsTest : public QObject
{
    Q_OBJECT

    frmRemember *open()
    {
        // The database is put in place before either window is asked for, so that both work on
        // this bank.
        Fixture::installFromSql(QString::fromUtf8(kBank));
        frmContents::instance()->Show();
        return frmRemember::instance();
    }

private Q_SLOTS:
    void cleanup() { WindowRegistry::closeAll(); }

    void figuresOfScores_data()
    {
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<SessionStatistics>("expected");

        // Without a score the lowest stays at its starting value of 100, while the averages are 0
        // instead of a division by zero.
        QTest::newRow("no sessions")
            << QStringList() << figures(100, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0);
        // The eight scores add up to 596, and 596 / 8 = 74.5 gives 74. The newest five, 70 to 100,
        // add up to 428, and 428 / 5 = 85.6 gives 85.
        QTest::newRow("a score at each band's edge")
            << QStringList{"49", "50", "69", "70", "79", "80", "99", "100"}
            << figures(49, 100, 74, 74, 85, {1, 2, 2, 2, 1}, 8);
        // All twelve give 780 / 12 = 65. The newest ten leave out both 40s and give 700 / 10 = 70,
        // and the newest five are all 80.
        QTest::newRow("newest ten and five of twelve")
            << QStringList{"40", "40"} + repeated("60", 5) + repeated("80", 5)
            << figures(40, 80, 65, 70, 80, {2, 5, 0, 5, 0}, 12);
        QTest::newRow("fewer sessions than the newest five")
            << QStringList{"70", "75", "80"} << figures(70, 80, 75, 75, 75, {0, 0, 2, 1, 0}, 3);
        QTest::newRow("whole part of the average")
            << QStringList{"73", "74"} << figures(73, 74, 73, 73, 73, {0, 0, 2, 0, 0}, 2);
        // An empty score is a 0 session for the whole history, but the newest ones skip it
        // and go on to the older sessions.
        QTest::newRow("empty score between others")
            << QStringList{"80", "", "60"} << figures(0, 80, 46, 70, 70, {1, 1, 0, 1, 0}, 3);
        // The whole history divides by both rows, 90 / 2 = 45, while the newest averages divide by
        // the one score that is filled in and stay at 90.
        QTest::newRow("empty newest score")
            << QStringList{"90", ""} << figures(0, 90, 45, 90, 90, {1, 0, 0, 1, 0}, 2);
        QTest::newRow("only empty scores")
            << QStringList{"", ""} << figures(0, 0, 0, 0, 0, {2, 0, 0, 0, 0}, 2);
        // The newest five are rows, not non-empty scores: the oldest row stays out.
        QTest::newRow("empty score inside the newest five")
            << QStringList{"10", "90", "90", "", "90", "90"}
            << figures(0, 90, 61, 74, 90, {2, 0, 0, 4, 0}, 6);
        // The 101 still counts in the averages, 191 / 2 = 95, and as the highest. The band counts
        // therefore need not add up to the number of sessions.
        QTest::newRow("above 100: in no band, never the lowest")
            << QStringList{"101", "90"} << figures(90, 101, 95, 95, 95, {0, 0, 0, 1, 0}, 2);
        QTest::newRow("negative: below 50, the lowest")
            << QStringList{"-5", "60"} << figures(-5, 60, 27, 27, 27, {1, 1, 0, 0, 0}, 2);
        // The sum is -11 and -11 / 2 = -5.5 gives -5, where rounding down would give -6. The
        // highest is -5 too, so it is not held at 0 from below.
        QTest::newRow("negative average drops its fraction toward zero")
            << QStringList{"-5", "-6"} << figures(-6, -5, -5, -5, -5, {2, 0, 0, 0, 0}, 2);
        // Far beyond 64 bits, many times over: held to the most a count can be.
        QTest::newRow("huge scores") << repeated(QStringLiteral("99999999999999999999"), 20)
                                     << figures(100, kMostCounted, kMostCounted, kMostCounted,
                                                kMostCounted, {0, 0, 0, 0, 0}, 20);
        // Text without a leading number counts as 0 and falls below 50; 72.9 is cut to 72 before
        // it is added, so the average is 72 / 2 = 36.
        QTest::newRow("text read by its leading number")
            << QStringList{"n/a", "72.9"} << figures(0, 72, 36, 36, 36, {1, 0, 1, 0, 0}, 2);
    }
    void figuresOfScores()
    {
        QFETCH(QStringList, scores);
        QFETCH(SessionStatistics, expected);
        QCOMPARE(named(sessionStatistics(scores)), named(expected));
    }

    // Each method reads the chapter in txtK whatever the letter case of its stored rows, but
    // not a name with a trailing blank or a shorter name, and fills its own field.
    void methodsFillTheirFields()
    {
        // The eight matching rows hold the same scores as the band edge case above. The near
        // misses, 'Roofs ' and 'Roof', both score 0, so reading either would pull the lowest down
        // from 49.
        frmRemember *window = open();
        window->txtK()->setText(QStringLiteral("roofs"));
        window->CalculateAverage();
        window->GetLowScore();
        window->Calculate50();
        window->Calculate70();
        window->Over80();
        window->Over90();
        window->Got100();
        window->Average10();
        window->Average5();

        // The fields stand in the same order as the expected texts below, and each text carries
        // its field's object name, so a result written to the wrong field shows up by name.
        const QList<TextField *> fields{window->txtLowScore(), window->txtAllSessions(),
                                        window->txtLast10(),   window->txtLast5(),
                                        window->txtUnder50(),  window->txtUnder70(),
                                        window->txtOver80(),   window->txtOver90(),
                                        window->txt100(),      window->txtCount2()};
        QStringList shown;
        for (TextField *field : fields)
            shown << field->objectName() + "=" + field->text();
        // The inner parentheses keep the commas of the braced list from being taken as separate
        // arguments of the macro.
        QCOMPARE(shown,
                 (QStringList{"txtLowScore=49", "txtAllSessions=74", "txtLast10=74", "txtLast5=85",
                              "txtUnder50=1", "txtUnder70=2", "txtOver80=2", "txtOver90=2",
                              "txt100=1", "txtCount2=8"}));
        // The newest five of eight: the walk's last step read the fifth newest row.
        QCOMPARE(window->txtDate()->text(), QStringLiteral("1/6/26"));
        // Counting back from the newest row, the scores are 100, 99, 80, 79 and 70. This holds
        // only because Average5 was the last method called; every walk moves the row that these
        // fields show.
        QCOMPARE(window->txtScore()->text(), QStringLiteral("70"));
        // The newest ten of eight: the walk went past the oldest row.
        window->Average10();
        // With no row under the walk the fields are blank instead of keeping the oldest row's
        // values. CalculateAverage then ends on the newest row, and the chapter appears as stored,
        // not as typed into txtK.
        QCOMPARE(window->txtChapter()->text(), QString());
        QCOMPARE(window->txtScore()->text(), QString());
        window->CalculateAverage();
        QCOMPARE(window->txtChapter()->text(), QStringLiteral("Roofs"));
        QCOMPARE(window->txtDate()->text(), QStringLiteral("1/10/26"));
        QCOMPARE(window->txtScore()->text(), QStringLiteral("100"));
    }

    // A listed chapter without sessions still shows numbers.
    void chapterWithoutSessions()
    {
        // The only session near this chapter is stored under 'Doors ' with a trailing blank. If it
        // were read, the count would be 1 and the lowest score 10.
        frmRemember *window = open();
        window->txtK()->setText(QStringLiteral("Doors"));
        window->CalculateAverage();
        window->Average10();
        window->Average5();
        window->GetLowScore();
        window->Calculate50();
        window->Got100();
        const QStringList shown{window->txtCount2()->text(),   window->txtAllSessions()->text(),
                                window->txtLast10()->text(),   window->txtLast5()->text(),
                                window->txtLowScore()->text(), window->txtUnder50()->text(),
                                window->txt100()->text()};
        // The lowest score shows 100, the value it starts from, and not 0 like the others.
        QCOMPARE(shown, (QStringList{"0", "0", "0", "0", "100", "0", "0"}));
    }

    // The method adds txtCount2 to whatever txtCount3 already holds. An empty total counts as 0,
    // so the first call gives 4 and the second 4 + 3 = 7; calling it twice for one chapter would
    // count that chapter twice.
    void totalSessionNumber()
    {
        frmRemember *window = open();
        window->txtCount3()->clear();
        window->txtCount2()->setText(QStringLiteral("4"));
        window->GetTotalSessionNumber();
        QCOMPARE(window->txtCount3()->text(), QStringLiteral("4"));
        window->txtCount2()->setText(QStringLiteral("3"));
        window->GetTotalSessionNumber();
        QCOMPARE(window->txtCount3()->text(), QStringLiteral("7"));
    }

private:
    ScriptedMessages m_messages;
};

// The include that follows brings in moc's output, which a Q_OBJECT class defined in a .cpp file
// needs in order to link.
TARNWICK_WINDOW_TEST_MAIN(SessionStatisticsTest)
#include "tst_sessionstatistics.moc"
