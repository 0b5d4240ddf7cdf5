// Times the opening of the results window on a bank with a long score history, the table of
// contents open on it: from the instance request to its return, when the chapter table, the
// worst-first list, the chart, the table of contents' "All" statistics and the advice are
// filled. Beside it, the bare-SQLite floor of the figures that the chapter table shows: one
// grouped aggregate over the history, read on a connection set up like the program's.
//
//   bench_results BANK.rsd

#include "ChapterHistory.h"
#include "Database.h"
#include "HistoryTable.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "SpeechService.h"
#include "UnicodeUpper.h"
#include "WindowBench.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmRemember.h"

#include <QApplication>
#include <QFileInfo>
#include <QSysInfo>

using namespace bench;

namespace {

// A message box would wait for a click that never comes; a run with one is reported.
class CountedMessages : public MessageService
{
public:
    void message(const QString &) override { ++shown; }
    bool askYesNo(const QString &) override
    {
        ++shown;
        return false;
    }
    int shown = 0;
};

class QuietSpeech : public SpeechService
{
public:
    void speak(const QString &, bool) override {}
};

// Per upper-cased chapter: sessions, sum, lowest and the five bands of the chapter table.
const char kFloorSql[]
    = "SELECT upper(Chapter), count(*), sum(s), min(s), sum(s < 50), sum(s >= 50 AND s < 70), "
      "sum(s >= 70 AND s < 80), sum(s >= 80 AND s < 100), sum(s = 100) "
      "FROM (SELECT Chapter, CAST(Score AS INTEGER) AS s FROM Remember) GROUP BY upper(Chapter)";

struct FloorResult
{
    qint64 chapters = 0;
    qint64 sessions = 0;
};

// The floor's connection, set up as Database::Connect sets up its own.
sqlite3 *openFloor(const QString &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    registerUnicodeUpper(db);
    const QByteArray pragmas = "PRAGMA synchronous = FULL; PRAGMA cache_size = -"
        + QByteArray::number(Database::kPageCacheKiB)
        + "; PRAGMA mmap_size = " + QByteArray::number(Database::kMemoryMapBytes);
    sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    return db;
}

// Reads every cell of the grouped aggregate as text, as a record set would.
FloorResult floorAggregate(sqlite3 *db)
{
    FloorResult result;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, kFloorSql, -1, &stmt, nullptr) != SQLITE_OK) {
        QTextStream(stderr) << "floor: " << sqlite3_errmsg(db) << Qt::endl;
        return result;
    }
    qint64 bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++result.chapters;
        result.sessions += sqlite3_column_int64(stmt, 1);
    }
    sqlite3_finalize(stmt);
    return result;
}

void row(const QString &operation, double ours, double floor, double limit, double maxRatio = 0)
{
    ratioLine(operation, ours, floor, limit, 52, 2, 24, maxRatio);
}

// Closes the results window and deletes it, so that the next request builds a new one.
void closeResults()
{
    if (WindowRegistry::isOpen<frmRemember>())
        frmRemember::instance()->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    PrivateHome home;
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: bench_results BANK.rsd" << Qt::endl;
        return 2;
    }
    Silence silence;
    MediaService::install(&silence);
    QuietSpeech speech;
    SpeechService::install(&speech);
    CountedMessages messages;
    MessageService::install(&messages);
    const QString file = installBank(app.arguments().at(1));
    if (file.isEmpty())
        return 2;
    sqlite3 *bare = openFloor(file);
    if (!bare) {
        QTextStream(stderr) << "cannot open the bank" << Qt::endl;
        return 2;
    }

    frmContents *contents = frmContents::instance();
    contents->Show();

    const FloorResult expected = floorAggregate(bare);
    Database db;
    QuestionDatabase::connect(db);
    const qint64 questions = QuestionTable::count(db, QStringLiteral("All"));
    out() << QStringLiteral("Results window benchmark: %1, %2 questions, %3 sessions in %4 "
                            "chapters; median of 7 runs, in ms")
                 .arg(QFileInfo(app.arguments().at(1)).fileName())
                 .arg(questions)
                 .arg(expected.sessions)
                 .arg(expected.chapters)
          << Qt::endl
          << databaseMachineLine()
          << Qt::endl
          << "floor: one grouped aggregate over Remember (count, sum, lowest, five bands per "
             "upper-cased chapter) and the table of contents' statistics of the whole bank, "
             "bare sqlite3"
          << Qt::endl
          << Qt::endl
          << ratioHeading(52);

    // Each run closes the previous window first, untimed, so that the request builds a new one.
    std::vector<double> opens;
    for (int run = 0; run <= 7; ++run) {
        closeResults();
        QElapsedTimer timer;
        timer.start();
        frmRemember::instance();
        if (run > 0) // the first warms the caches
            opens.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double open = median(opens);
    // The opening also shows the table of contents' statistics of the whole bank: its floor
    // is the aggregate beside the bare statistics of the bank.
    const double aggregate = timed([bare] { floorAggregate(bare); }, 7);
    const double floor = timed(
        [bare] {
            floorAggregate(bare);
            bareStatistics(bare);
        },
        7);
    row(QStringLiteral("open the results window (request to filled)"), open, floor,
        limitForBank(300, questions), 1.5);

    frmRemember *window = frmRemember::instance();
    row(QStringLiteral("  rebuild (\"Show Me My Worst Chapters\")"),
        timed([window] { window->cmdWorst()->Push(); }, 7), floor, 0);
    row(QStringLiteral("  table of contents' \"All\" statistics (cmdGet)"),
        timed(
            [contents] {
                contents->txtChapter()->setText(QStringLiteral("All"));
                contents->txtK()->setText(QStringLiteral("All"));
                contents->cmdGet()->Push();
            },
            7),
        -1, 0);
    row(QStringLiteral("  the history read (HistoryTable::sessions)"),
        timed([&db] { HistoryTable::sessions(db); }, 7), -1, 0);
    row(QStringLiteral("  the same, grouped by chapter (ChapterHistory)"),
        timed([&db] { ChapterHistory history(HistoryTable::sessions(db)); }, 7), aggregate, 0);
    row(QStringLiteral("  chart of the worst-first list (cmdGraph1)"),
        timed([window] { window->cmdGraph1()->Push(); }, 7), -1, 0);
    row(QStringLiteral("  overall advice (CallTotalResultsAll)"),
        timed([window] { window->CallTotalResultsAll(); }, 7), -1, 0);

    // What the window holds after a fresh opening, so that a fast figure is not an empty one.
    closeResults();
    window = frmRemember::instance();
    const int listed = window->List1()->ListCount();
    const int worst = window->List2()->ListCount();
    const int charted = window->Chart123Canvas1()->iChart123->ChartData->Rows() + 1;
    out() << Qt::endl
          << QStringLiteral("filled: List1 %1 rows, List2 %2 rows, chart %3 rows, txtNum %4, "
                            "txtCount3 %5, staCount %6 characters, advice %7 characters")
                 .arg(listed)
                 .arg(worst)
                 .arg(charted)
                 .arg(window->txtNum()->text(), window->txtCount3()->text())
                 .arg(window->staCount()->text().size())
                 .arg(window->txtCoach()->toPlainText().size())
          << Qt::endl
          << QStringLiteral("title: %1").arg(window->lblTitle()->text().replace(u'\r', u'/'))
          << Qt::endl;
    if (listed != expected.chapters || worst != expected.chapters
        || window->txtCount3()->text() != QString::number(expected.sessions))
        out() << QStringLiteral("ours and floor disagree: the floor finds %1 chapters with %2 "
                                "sessions")
                     .arg(expected.chapters)
                     .arg(expected.sessions)
              << Qt::endl;
    if (messages.shown > 0)
        out() << QStringLiteral("%1 message boxes were shown").arg(messages.shown) << Qt::endl;

    closeResults();
    sqlite3_close_v2(bare);
    WindowRegistry::closeAll();
    return 0;
}
