/*
 * Replays a seeded sequence of tests, clearings, renames and additions against a fresh database,
 * then compares what the results window displays with figures worked out here. The walk writes
 * through the table classes, and the stored rows are then read back into plain chapter records
 * that do their own arithmetic. Two comparison functions turn those records into expected table
 * rows, list rows, chart rows and advice text, and return a list of differences instead of
 * stopping at the first. The overall view is compared before a table row is selected, because both
 * views share the second list, the chart, the total and the advice box.
 */
#include "ChapterTable.h"
#include "Chart123Data.h"
#include "Database.h"
#include "Fixture.h"
#include "HistoryTable.h"
#include "QuestionTable.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmRemember.h"

#include <QRandomGenerator>

#include <algorithm>

// Random score histories, built as the program builds them, and the results window opened on
// each: every figure of its chapter table, its worst-first list and chart, its total, its
// advice, and each chapter's latest sessions, against figures computed here from the stored
// rows. The seeds are fixed; RESULTS_SEEDS=n walks the seeds 1 to n.

namespace {

// The user "Pat" and one question per chapter, two of them answered wrongly: an overall score
// below 100, so that the advice names the worst chapters.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Airway');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Pat');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Airway', 'E', '10', '1'),
  ('Burns', 'E', '5', '0'), ('Cardiac', 'E', '20', '0'), ('Drowning', 'E', '0', '0'),
  ('Eyes', 'E', '0', '2'), ('Fractures', 'E', '45', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Head tilt?', 'a', 'b', 'c', 'd', 'A', 'Airway', '1', '1', '1', '', '', '', 'A', 'X', ''),
  ('Cool water?', 'a', 'b', 'c', 'd', 'C', 'Burns', '1', '2', '1', 'X', '', '', 'A', 'X', ''),
  ('Pulse where?', 'a', 'b', 'c', 'd', 'D', 'Cardiac', '1', '3', '1', '', '', '', 'D', 'X', ''),
  ('Rescue how?', 'a', 'b', 'c', 'd', 'B', 'Drowning', '1', '4', '1', 'X', '', '', 'C', 'X', ''),
  ('Flush how?', 'a', 'b', 'c', 'd', 'A', 'Eyes', '1', '5', '1', '', '', '', '', 'R', ''),
  ('Splint when?', 'a', 'b', 'c', 'd', 'B', 'Fractures', '1', '6', '1', '', '', '', 'B', 'X', '');
)";

// One row of the Remember table. The chapter is kept in the spelling it was filed under, since the
// window is expected to show that spelling, which can differ in letter case from the name in
// Chapters.
struct Session
{
    QString chapter; // as stored
    qint64 score = 0;
    QString date;
};

// A chapter as the stored rows describe it, and the figures computed from them.
struct Chapter
{
    QString name;
    QString line;
    QList<Session> sessions; // oldest first

    // A Line of "E" alone keeps a chapter out of the table until it has a session. Both parts of
    // the test are needed: a test over every chapter files a session without storing a high score,
    // so a chapter can have sessions while its Line is still "E". A Line with other content, even
    // an empty one, lists the chapter with no sessions at all.
    bool listed() const { return line != QLatin1String("E") || !sessions.isEmpty(); }
    qint64 count() const { return sessions.size(); }
    // Averages the last n sessions, or all of them when there are fewer. The integer division
    // drops the fraction: for scores 50, 70 and 81 with n = 2, from is 1, the sum is 151 and the
    // result 75.
    qint64 averageOfNewest(qsizetype n) const
    {
        const qsizetype from = std::max<qsizetype>(0, sessions.size() - n);
        qint64 sum = 0;
        for (qsizetype i = from; i < sessions.size(); ++i)
            sum += sessions[i].score;
        // With no sessions, from equals the size, so the test returns 0 before the division could
        // divide by zero.
        return sessions.size() == from ? 0 : sum / (sessions.size() - from);
    }
    qint64 average() const { return averageOfNewest(sessions.size()); }
    // Starts from 100, the top of the score range, so a chapter without sessions reports a low
    // score of 100, not 0.
    qint64 lowest() const
    {
        qint64 low = 100;
        for (const Session &s : sessions)
            low = std::min(low, s.score);
        return low;
    }
    // The stored high score wins when there is one, and is returned as the text it was stored as.
    // Only for "E" is the best session used: scores 40 and 65 give 65, and no sessions give 0.
    QString highest() const
    {
        if (line != QLatin1String("E"))
            return line;
        qint64 high = 0;
        for (const Session &s : sessions)
            high = std::max(high, s.score);
        return fmt0(high);
    }
    // Both ends are included, so the bands passed by row() meet without overlapping: 69 counts in
    // 50 to 69 and 70 counts in 70 to 79.
    qint64 within(qint64 from, qint64 to) const
    {
        return std::count_if(sessions.cbegin(), sessions.cend(),
                             [&](const Session &s) { return s.score >= from && s.score <= to; });
    }
    // The cells stand in the column order of the window's chapter table. The two comparison
    // functions pick cells by position, such as 1 for the low score, 2 for the high score and 11
    // for the session count, so a change of order here must be carried through to them.
    QStringList row() const
    {
        return {name,
                fmt0(lowest()),
                highest(),
                fmt0(averageOfNewest(10)),
                fmt0(averageOfNewest(5)),
                fmt0(average()),
                fmt0(within(0, 49)),
                fmt0(within(50, 69)),
                fmt0(within(70, 79)),
                fmt0(within(80, 99)),
                fmt0(within(100, 100)),
                fmt0(count())};
    }
};

// Every chapter in stored order with its sessions, read with queries of this test's own.
QList<Chapter> storedChapters(Database &db)
{
    QList<Chapter> chapters;
    // The order by rowid matters: the expected table is compared row by row, and the numbers in
    // the worst-first list are positions in this order.
    const RecordSet rows
        = db.query(QStringLiteral("SELECT Chapter, Line FROM Chapters ORDER BY rowid"));
    for (int row = 0; row < rows.RecordCount(); ++row) {
        Chapter chapter{rows.valueAt(row, QStringLiteral("Chapter")),
                        rows.valueAt(row, QStringLiteral("Line")),
                        {}};
        // Folding both sides to upper case gathers sessions filed as "AIRWAY" under the chapter
        // "Airway". Ordering by rowid gives the oldest first, which the averages of the newest
        // sessions and the latest-sessions list depend on.
        const RecordSet history = db.query(
            QStringLiteral("SELECT Chapter, Score, Date FROM Remember WHERE UPPER(Chapter) = "
                           "UPPER(?) ORDER BY rowid"),
            {chapter.name.trimmed()});
        for (int s = 0; s < history.RecordCount(); ++s)
            chapter.sessions.append({history.valueAt(s, QStringLiteral("Chapter")),
                                     val(history.valueAt(s, QStringLiteral("Score"))),
                                     history.valueAt(s, QStringLiteral("Date"))});
        chapters << chapter;
    }
    return chapters;
}

// Copies every displayed cell as text, so a list can be compared with the expected rows in one
// step, including the number of rows and columns.
QList<QStringList> rowsOf(const MultiColumnListBox *list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->ListCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells << list->Cell(row, column);
        rows << cells;
    }
    return rows;
}

// Flattens rows for a failure message, with a bar between cells and a semicolon between rows: two
// rows of two cells become "a|b; c|d".
QString joined(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(u'|');
    return lines.join(QStringLiteral("; "));
}

// The chart's rows as "title value".
QStringList chartRows(frmRemember *w)
{
    // Holding the shared pointer keeps the chart data alive while its rows are read.
    const std::shared_ptr<Chart123Data> chart = w->Chart123Canvas1()->iChart123->ChartData.shared();
    QStringList rows;
    // The loop includes the row numbered Rows(), so that value is used as the index of the last
    // row, not as a count.
    for (int row = 0; row <= chart->Rows(); ++row)
        rows << chart->RowTitle.value(row) + u' ' + fmt0(qint64(chart->ChartData(row, 0)));
    return rows;
}

// The first `n` rows of a list as the chart shows them: column 0 over the value in column 2.
QStringList chartOf(const QList<QStringList> &rows)
{
    QStringList chart;
    // The chart is expected to hold ten rows at most, however long the list is. Column 2 is the
    // average in the worst-first list and the score in a chapter's session list, so the one
    // function serves both views.
    for (qsizetype row = 0; row < rows.size() && row < 10; ++row)
        chart << rows[row][0] + u' ' + fmt0(val(rows[row][2]));
    return chart;
}

// What a user does that changes the history, done through the program's database layer.
class HistoryWalk
{
public:
    // The database is held by reference and must outlive the walk. All choices come from the one
    // seeded generator, so a seed gives the same history on each run; adding, removing or
    // reordering a draw changes the history behind every seed.
    HistoryWalk(Database &db, quint32 seed) : m_db(db), m_random(seed) {}

    void run()
    {
        // The upper bound is exclusive, so a walk has 10 to 69 steps.
        const int steps = int(m_random.bounded(10u, 70u));
        for (int step = 0; step < steps; ++step) {
            // The roll is 0 to 99, so the widths of the bands are percentages: 45 for a test of
            // one chapter, 40 for a test over every chapter, 3 for clearing all, 4 for clearing a
            // chapter, 4 for a rename, 2 for the memory reset and 2 for an addition.
            const quint32 roll = m_random.bounded(100u);
            if (roll < 45)
                test(true);
            else if (roll < 85)
                test(false);
            else if (roll < 88)
                clearAll();
            else if (roll < 92)
                clearChapter();
            else if (roll < 96)
                rename();
            else if (roll < 98)
                resetMemory();
            else
                add();
        }
    }

    // The steps in the order they were done, printed after a mismatch so that the history can be
    // followed by hand.
    QStringList log;

private:
    QString anyChapter()
    {
        // The list is read again for each draw, so chapters added or renamed by earlier steps can
        // be chosen under their present names. The draw needs at least one row: the bank starts
        // with six chapters and no step here deletes one.
        const RecordSet rows = ChapterTable::list(m_db);
        return rows.valueAt(int(m_random.bounded(quint32(rows.RecordCount()))),
                            QStringLiteral("Chapter"));
    }
    // 0 and 100 often, the edges of the score bands now and then.
    qint64 anyScore()
    {
        // Scores on either side of each band boundary, where an off-by-one comparison in the
        // window would put a session in the wrong column. The remaining boundary value, 100, has
        // its own case below.
        static const qint64 kEdges[] = {49, 50, 69, 70, 79, 80, 99};
        switch (m_random.bounded(5u)) {
        case 0:
            return 0;
        case 1:
            return 100;
        case 2:
            return kEdges[m_random.bounded(quint32(std::size(kEdges)))];
        default:
            // Reached for two of the five draws. The bound is exclusive, so 101 allows the whole
            // range from 0 to 100.
            return m_random.bounded(101);
        }
    }

    // A finished test: a test of one chapter files its score under that chapter and stores a
    // new high score when it beats the stored one, as the table of contents does; a test over
    // every chapter files its score under the chapter of the question on show, whose name may
    // be spelt in other letter case, and stores no high score.
    void test(bool oneChapter)
    {
        const QString chapter = anyChapter();
        const qint64 score = anyScore();
        // About one in four tests over every chapter is filed in upper case. For a test of one
        // chapter the condition ends early and nothing is drawn from the generator.
        const QString filedAs
            = !oneChapter && m_random.bounded(4u) == 0 ? chapter.toUpper() : chapter;
        // The day counter rises with each test, so no two sessions of a walk share a date and a
        // session shown in the wrong place also shows the wrong date.
        const QString date = shortDate(QDate(2026, 1, 1).addDays(++m_day));
        // A failed check leaves only this function, not the walk, so run() goes on to its next
        // step. The calling test therefore asks whether a failure was recorded before it compares
        // anything.
        QVERIFY(HistoryTable::append(m_db, fmt0(score), filedAs, date));
        // A score that only equals the stored one is not saved again, because the comparison is
        // strict.
        if (oneChapter
            && score > val(ChapterTable::find(m_db, chapter).Field(QStringLiteral("Line"))))
            QVERIFY(ChapterTable::saveHighScore(m_db, chapter, score));
        log << QStringLiteral("%1 test %2 filed as \"%3\"")
                   .arg(oneChapter ? QStringLiteral("chapter") : QStringLiteral("All"), fmt0(score),
                        filedAs);
    }
    void clearAll()
    {
        QVERIFY(ChapterTable::clearAllStudyStatistics(m_db));
        log << QStringLiteral("Clear All Study Statistics");
    }
    void clearChapter()
    {
        const QString chapter = anyChapter();
        QVERIFY(ChapterTable::clearStudyStatistics(m_db, chapter));
        log << QStringLiteral("clear \"%1\"").arg(chapter);
    }
    void rename()
    {
        const QString from = anyChapter();
        // The running number keeps each new name unused, which the expected Done result relies on.
        // Names grow with repeated renames: "Burns" can become "Burns 1" and later "Burns 1 2".
        const QString to = from + QStringLiteral(" %1").arg(++m_renames);
        QCOMPARE(ChapterTable::rename(m_db, from, to), ChapterTable::Change::Done);
        log << QStringLiteral("rename \"%1\" to \"%2\"").arg(from, to);
    }
    // The question memory reset, which empties every stored high score.
    void resetMemory()
    {
        QVERIFY(QuestionTable::clearQuestionMemoryAndHighScores(m_db));
        log << QStringLiteral("reset the question memory");
    }
    void add()
    {
        // Numbered separately from the renames, so a second addition asks for "Added 2" and does
        // not clash with the first.
        const QString chapter = QStringLiteral("Added %1").arg(++m_added);
        QCOMPARE(ChapterTable::add(m_db, chapter), ChapterTable::Change::Done);
        log << QStringLiteral("add \"%1\"").arg(chapter);
    }

    Database &m_db;
    QRandomGenerator m_random;
    int m_day = 0;
    int m_renames = 0;
    int m_added = 0;
};

} // namespace

// Runs one data row per seed. The comparison functions are static and take the window and the
// computed records, so they hold no state between seeds.
class RememberHistoriesTest : public QObject
{
    Q_OBJECT

    // What the overall view shows that differs from the stored rows.
    static QStringList overallMismatches(frmRemember *w, const QList<Chapter> &chapters)
    {
        QStringList wrong;
        QList<QStringList> table;
        QList<QStringList> worst;
        qint64 total = 0;
        int listed = 0;
        // Builds the expected table and worst-first list in one pass. Unlisted chapters are
        // skipped before the counter rises, so the number in a worst-first row is the chapter's
        // one-based place in the displayed table. Chapters without sessions take a place in the
        // table but have no worst-first row.
        for (const Chapter &chapter : chapters) {
            if (!chapter.listed())
                continue;
            ++listed;
            table << chapter.row();
            total += chapter.count();
            // The name shown is the spelling of the newest session: if "Airway" was last filed as
            // "AIRWAY", this row reads "AIRWAY" while the table still reads "Airway".
            if (chapter.count() > 0)
                worst << QStringList{fmt0(listed), chapter.sessions.last().chapter,
                                     fmt0(chapter.average()), fmt0(chapter.count())};
        }
        // Sorting by number matters, since as text "100" would come before "35". The stable sort
        // leaves chapters with equal averages in table order, so there is exactly one right answer
        // to compare with.
        std::stable_sort(
            worst.begin(), worst.end(),
            [](const QStringList &a, const QStringList &b) { return val(a[2]) < val(b[2]); });

        const QList<QStringList> shownTable = rowsOf(w->List1());
        if (shownTable != table)
            wrong << QStringLiteral("chapter table: %1\n  expected: %2")
                         .arg(joined(shownTable), joined(table));
        // Said without the figures computed here: what any user would check by eye.
        for (const Chapter &chapter : chapters) {
            if (!chapter.sessions.isEmpty()
                && std::none_of(shownTable.cbegin(), shownTable.cend(),
                                [&](const QStringList &row) { return row[0] == chapter.name; }))
                wrong << QStringLiteral("\"%1\" has sessions but is not listed").arg(chapter.name);
        }
        for (const QStringList &row : shownTable) {
            // Rows without sessions are passed over because their low score is the starting value
            // of 100, which would exceed a lower stored high score. An empty high score gives
            // nothing to compare with.
            if (val(row[11]) > 0 && !row[2].isEmpty() && val(row[1]) > val(row[2]))
                wrong << QStringLiteral("\"%1\": low %2 above high %3").arg(row[0], row[1], row[2]);
        }
        const QList<QStringList> shownWorst = rowsOf(w->List2());
        if (shownWorst != worst)
            wrong << QStringLiteral("worst first: %1\n  expected: %2")
                         .arg(joined(shownWorst), joined(worst));
        if (chartRows(w) != chartOf(worst))
            wrong << QStringLiteral("chart: %1\n  expected: %2")
                         .arg(chartRows(w).join(u','), chartOf(worst).join(u','));
        // Two kinds of nothing are told apart: with no listed chapter the box must be empty, but
        // with listed chapters that have no sessions it must show a formatted zero.
        const QString totalShown = listed == 0 ? QString() : fmt0(total);
        if (w->txtCount3()->text() != totalShown)
            wrong << QStringLiteral("Total Sessions %1, expected %2")
                         .arg(w->txtCount3()->text(), totalShown);

        // Carriage returns become line feeds so that the expected phrases match whichever line
        // ending the text box gives back.
        const QString coach = w->txtCoach()->toPlainText().replace(u'\r', u'\n');
        QStringList said;
        if (total > 0) {
            said << QStringLiteral("you have completed %1 sessions").arg(total);
            // At most five chapters are looked for, numbered from the worst. An average of 35 for
            // "Burns" in first place is sought as "1) Burns - 35 %" on a line of its own. Each
            // phrase is searched for separately, so neighbouring entries may share a line break.
            for (qsizetype r = 0; r < worst.size() && r < 5; ++r)
                said
                    << QStringLiteral("\n%1) %2 - %3 %\n").arg(r + 1).arg(worst[r][1], worst[r][2]);
        }
        for (const QString &text : std::as_const(said)) {
            if (!coach.contains(text))
                wrong << QStringLiteral("overall advice lacks \"%1\"").arg(text);
        }
        return wrong;
    }

    // What the view of one chosen chapter shows that differs from its stored rows.
    static QStringList chapterMismatches(frmRemember *w, const Chapter &chapter)
    {
        QStringList wrong;
        const QString name = chapter.name;
        if (w->txtK()->text() != name)
            wrong << QStringLiteral("chose \"%1\", shows \"%2\"").arg(name, w->txtK()->text());
        // The newest sessions, at most ten, numbered newest first and listed oldest first.
        QList<QStringList> latest;
        const qsizetype listed = std::min<qsizetype>(10, chapter.sessions.size());
        // k is both the number shown and the distance from the end. With 12 sessions it runs from
        // 10 down to 1, taking index 2 first and index 11, the newest, last. With no sessions the
        // loop does not run and the list must be empty.
        for (qsizetype k = listed; k >= 1; --k) {
            const Session &s = chapter.sessions[chapter.sessions.size() - k];
            latest << QStringList{fmt0(k), s.chapter, fmt0(s.score), s.date};
        }
        if (rowsOf(w->List2()) != latest)
            wrong << QStringLiteral("\"%1\" sessions: %2\n  expected: %3")
                         .arg(name, joined(rowsOf(w->List2())), joined(latest));
        if (chartRows(w) != chartOf(latest))
            wrong << QStringLiteral("\"%1\" chart: %2\n  expected: %3")
                         .arg(name, chartRows(w).join(u','), chartOf(latest).join(u','));
        if (w->txtCount3()->text() != fmt0(chapter.count()))
            wrong << QStringLiteral("\"%1\" Total Sessions %2, expected %3")
                         .arg(name, w->txtCount3()->text(), fmt0(chapter.count()));

        // The advice is checked against the same cells as the table, so both places must agree on
        // one set of figures. Cell 7 counts scores from 50 to 69 only, although the sentence says
        // "Under 70%".
        const QStringList row = chapter.row();
        const QString coach = w->txtCoach()->toPlainText().replace(u'\r', u'\n');
        const QStringList said{
            QStringLiteral("Statistics For Chapter - %1\n").arg(name),
            QStringLiteral("The number of times you accessed this chapter: %1 times.").arg(row[11]),
            QStringLiteral("\nLowest Score: %1%.\nHighest Score: %2%.\nYour Overall Average Score "
                           "Is: %3%.\n")
                .arg(row[1], row[2], row[5]),
            QStringLiteral("\nAverage Score For The Last 10 Sessions: %1%.\nAverage Score For The "
                           "Last 5 Sessions: %2%.\n")
                .arg(row[3], row[4]),
            QStringLiteral("\nSessions You Scored Under 50%: %1.\nSessions You Scored Under 70%: "
                           "%2.\nSessions You Scored 70 - 79%: %3.\nSessions You Scored 80 - 99%: "
                           "%4.\nSessions You Scored 100%: %5.\n")
                .arg(row[6], row[7], row[8], row[9], row[10])};
        for (const QString &text : said) {
            if (!coach.contains(text))
                wrong << QStringLiteral("\"%1\" advice lacks \"%2\"").arg(name, text);
        }
        return wrong;
    }

private Q_SLOTS:
    // Runs after each seed, also a failed one, so the next seed gets a window built on its own
    // database.
    void cleanup() { WindowRegistry::closeAll(); }

    void figuresAgreeWithTheHistory_data()
    {
        QTest::addColumn<quint32>("seed");
        // An unset or non-numeric variable reads as 0, so eight seeds are the minimum;
        // RESULTS_SEEDS=3 still runs eight, and 50 runs fifty.
        const int seeds = qMax(8, qEnvironmentVariableIntValue("RESULTS_SEEDS"));
        for (quint32 seed = 1; seed <= quint32(seeds); ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void figuresAgreeWithTheHistory()
    {
        QFETCH(quint32, seed);
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Database db;
        Fixture::connect(db);
        HistoryWalk walk(db, seed);
        walk.run();
        if (QTest::currentTestFailed())
            return;
        // Read after the last step of the walk and before the window opens, so both describe the
        // same rows.
        const QList<Chapter> chapters = storedChapters(db);

        frmContents::instance()->Show();
        frmRemember *window = frmRemember::instance();
        // Must come before the loop below, which replaces the overall figures with those of a
        // single chapter.
        QStringList wrong = overallMismatches(window, chapters);
        for (int row = 0; row < window->List1()->ListCount(); ++row) {
            const QString name = window->List1()->Cell(row, 0);
            // The name is matched exactly, letter case included, because the table should show the
            // spelling stored in Chapters.
            const auto chapter = std::find_if(chapters.cbegin(), chapters.cend(),
                                              [&](const Chapter &c) { return c.name == name; });
            if (chapter == chapters.cend())
                continue; // the table is wrong, and said so
            // Selecting the row is what switches the window to that chapter, as a click would; the
            // comparison on the next line reads the result.
            window->List1()->setListIndex(row);
            wrong << chapterMismatches(window, *chapter);
        }
        // The test's own messages are cut short: the walk and every mismatch go to the log.
        if (!wrong.isEmpty()) {
            qInfo().noquote() << "after:" << walk.log.join(QStringLiteral(", "));
            qInfo().noquote() << wrong.join(u'\n');
        }
        // value(0) gives an empty string for an empty list, so the message can be formed even when
        // nothing is wrong.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.value(0)));
    }

private:
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    TestClock m_clock;
};

// The class is declared in a source file, so the generated moc code has to be included after it,
// at the end of the file.
TARNWICK_WINDOW_TEST_MAIN(RememberHistoriesTest)
#include "tst_frmremember_histories.moc"
