// Times the database layer on a large bank, each operation beside the same work done with
// bare sqlite3 calls on a second connection to the same file: the floor that no layer can
// beat. Runs on a scratch copy, so the generated bank stays as it was made.
//
//   bench_database BANK.rsd

#include "ChapterTable.h"
#include "Database.h"
#include "MarkTable.h"
#include "QuestionTable.h"
#include "RecordSet.h"
#include "UnicodeUpper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <variant>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString &message)
{
    QTextStream(stderr) << "bench_database: " << message << Qt::endl;
    return 2;
}

using Bind = std::variant<qint64, QByteArray>;
using Binds = std::vector<Bind>;

// A connection with nothing between the caller and sqlite3, set up as Database::Connect
// sets up its own.
class BareConnection
{
public:
    BareConnection() = default;
    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;
    ~BareConnection() { sqlite3_close_v2(m_db); }

    bool open(const QString &file)
    {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE,
                            nullptr)
            != SQLITE_OK)
            return false;
        sqlite3_busy_timeout(m_db, 2000);
        registerUnicodeUpper(m_db);
        const QByteArray cache
            = "PRAGMA cache_size = -" + QByteArray::number(Database::kPageCacheKiB);
        const QByteArray map
            = "PRAGMA mmap_size = " + QByteArray::number(Database::kMemoryMapBytes);
        return run("PRAGMA synchronous = FULL") >= 0 && run(cache.constData()) >= 0
            && run(map.constData()) >= 0;
    }

    // Prepares, binds, steps and reads every column of every row as text, then finalizes.
    // Gives the rows read (the rows changed for a statement without columns) or -1; the
    // first column of the first row goes to `first`.
    qint64 run(const char *sql, const Binds &binds = {}, std::vector<qint64> *firstRow = nullptr)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            QTextStream(stderr) << "floor: " << sqlite3_errmsg(m_db) << " in " << sql << Qt::endl;
            return -1;
        }
        for (size_t i = 0; i < binds.size(); ++i) {
            const int index = int(i) + 1;
            if (const auto *number = std::get_if<qint64>(&binds[i])) {
                sqlite3_bind_int64(stmt, index, *number);
            } else {
                const QByteArray &text = std::get<QByteArray>(binds[i]);
                sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_STATIC);
            }
        }
        const int columns = sqlite3_column_count(stmt);
        qint64 rows = 0;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                const unsigned char *text = sqlite3_column_text(stmt, c);
                m_bytesRead += sqlite3_column_bytes(stmt, c);
                if (firstRow && rows == 0)
                    firstRow->push_back(text ? std::atoll(reinterpret_cast<const char *>(text))
                                             : 0);
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            QTextStream(stderr) << "floor: " << sqlite3_errmsg(m_db) << " in " << sql << Qt::endl;
            return -1;
        }
        return columns == 0 ? sqlite3_changes(m_db) : rows;
    }

    // The sum of the first row's columns after the first (which is the rowid).
    qint64 sumOfColumns(const char *sql, const Binds &binds = {})
    {
        std::vector<qint64> row;
        if (run(sql, binds, &row) < 0 || row.empty())
            return -1;
        return std::accumulate(row.begin() + 1, row.end(), qint64(0));
    }

private:
    sqlite3 *m_db = nullptr;
    qint64 m_bytesRead = 0; // a use for every column read
};

// The SQL that the database layer runs for each operation, as the floor runs it.
namespace floorSql {
// A chapter's rows as the layer reads them before the chapter index: every row compared.
const char *const chapterScan
    = "SELECT rowid, * FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY rowid";
// Just the chapter's rows, through the index, for its one stored spelling.
const char *const chapter = "SELECT rowid, * FROM Questions WHERE Chapter = ? ORDER BY rowid";
const char *const bank = "SELECT rowid, * FROM Questions ORDER BY rowid";
#define STATISTICS                                                                                 \
    "SELECT rowid, count(*), COALESCE(sum(X IN ('X', 'x')), 0), "                                  \
    "COALESCE(sum(Remember IN ('R', 'r')), 0), COALESCE(sum(Remember IN ('X', 'x')), 0) "          \
    "FROM Questions"
const char *const statisticsScan = STATISTICS " WHERE UPPER(Chapter) = UPPER(?)";
const char *const statistics = STATISTICS " WHERE Chapter = ?";
const char *const statisticsAll = STATISTICS;
#undef STATISTICS
const char *const findChapter = "SELECT rowid, * FROM Chapters WHERE UPPER(Chapter) = UPPER(?) "
                                "ORDER BY rowid LIMIT 1";
const char *const wrongAnswer = "UPDATE \"Questions\" SET \"X\" = ?, \"Elephant\" = ?, \"E\" = ?, "
                                "\"Snoop\" = ?, \"Remember\" = ? WHERE rowid = ?";
const char *const mark = "UPDATE \"Mark\" SET \"XX\" = ? WHERE rowid = ?";
const char *const renameQuestions = "UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = "
                                    "UPPER(?)";
const char *const renameHistory = "UPDATE Remember SET Chapter = ? WHERE UPPER(Chapter) = "
                                  "UPPER(?)";
const char *const renameChapter = "UPDATE Chapters SET Chapter = ? WHERE UPPER(Chapter) = "
                                  "UPPER(?)";
} // namespace floorSql

struct Target
{
    double limitMs = 0;
    double maxRatio = 0; // 0: no bound against the floor
};

struct Result
{
    QString operation;
    int runs = 0;
    double ours = 0;
    double floor = 0;
    Target target;
    bool agreed = true;

    double ratio() const { return floor > 0 ? ours / floor : 0; }
    bool passed() const
    {
        return ours < target.limitMs && (target.maxRatio <= 0 || ratio() <= target.maxRatio);
    }
    QString targetText() const
    {
        QString text = QStringLiteral("< %1 ms").arg(target.limitMs);
        if (target.maxRatio > 0)
            text += QStringLiteral(", <= %1x floor").arg(target.maxRatio);
        return text;
    }
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// One run of an operation; `run` tells which row or name to use. The answer (rows read,
// counts, rows changed) lets ours and the floor be checked for doing the same work.
using Work = std::function<qint64(int run)>;

class Bench
{
public:
    // A run of each first, unmeasured, to warm the caches; then ours and the floor one
    // after the other in each run, so that drift of the machine touches both alike.
    void measure(const QString &operation, int runs, Target target, const Work &ours,
                 const Work &floor)
    {
        ours(runs);
        floor(runs);
        std::vector<double> oursMs, floorMs;
        bool agreed = true;
        for (int run = 0; run < runs; ++run) {
            qint64 oursAnswer = 0, floorAnswer = 0;
            QElapsedTimer timer;
            timer.start();
            oursAnswer = ours(run);
            oursMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            floorAnswer = floor(run);
            floorMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            agreed = agreed && oursAnswer == floorAnswer && oursAnswer >= 0;
        }
        Result result{operation, runs, median(oursMs), median(floorMs), target, agreed};
        m_results.push_back(result);
        print(result);
    }

    static void printHeader()
    {
        out() << QStringLiteral("%1 %2 %3 %4 %5  %6 %7")
                     .arg(QStringLiteral("operation"), -40)
                     .arg(QStringLiteral("runs"), 4)
                     .arg(QStringLiteral("ours ms"), 9)
                     .arg(QStringLiteral("floor ms"), 9)
                     .arg(QStringLiteral("ratio"), 6)
                     .arg(QStringLiteral("target"), -24)
                     .arg(QStringLiteral("result"))
              << Qt::endl;
    }

    static void print(const Result &r)
    {
        QString verdict = r.passed() ? QStringLiteral("PASS") : QStringLiteral("FAIL");
        if (!r.agreed)
            verdict += QStringLiteral(" (ours and floor disagree)");
        out() << QStringLiteral("%1 %2 %3 %4 %5  %6 %7")
                     .arg(r.operation, -40)
                     .arg(r.runs, 4)
                     .arg(r.ours, 9, 'f', 2)
                     .arg(r.floor, 9, 'f', 2)
                     .arg(r.ratio(), 6, 'f', 2)
                     .arg(r.targetText(), -24)
                     .arg(verdict)
              << Qt::endl;
    }

    int missed() const
    {
        return int(std::count_if(m_results.begin(), m_results.end(),
                                 [](const Result &r) { return !r.passed() || !r.agreed; }));
    }
    int total() const { return int(m_results.size()); }

private:
    std::vector<Result> m_results;
};

// What a table-of-contents window computes for one entry.
qint64 oursStatistics(Database &db, const QString &chapter)
{
    const QuestionStatistics counts = QuestionTable::statistics(db, chapter);
    return counts.total + counts.incorrect + counts.unanswered + counts.answered
        + ChapterTable::find(db, chapter).RecordCount();
}

qint64 floorStatistics(BareConnection &bare, const QByteArray &chapter, const char *sql)
{
    return bare.sumOfColumns(sql, {chapter}) + bare.run(floorSql::findChapter, {chapter});
}

qint64 floorStatisticsAll(BareConnection &bare)
{
    return bare.sumOfColumns(floorSql::statisticsAll)
        + bare.run(floorSql::findChapter, {QByteArray("All")});
}

// "All" is the whole bank for the question functions; the chapter look-up finds no row.
qint64 oursStatisticsAll(Database &db)
{
    return oursStatistics(db, QStringLiteral("All"));
}

// The windows that can be open together, each with its own connection: the start window,
// the table of contents, the test window, the results, the printing centre, the terms and
// vocabulary windows, the review windows, the editor's dialogs: twelve at the most.
constexpr int kWindowsWithConnections = 12;

qint64 memoryBudget()
{
    return qint64(kWindowsWithConnections) * Database::kPageCacheKiB * 1024;
}

double mib(qint64 bytes)
{
    return double(bytes) / (1024 * 1024);
}

// Resident memory of this process (each shared page counted once, over all that map it)
// and its private part, in bytes, from the kernel's summary.
std::pair<qint64, qint64> residentAndPrivate()
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    qint64 resident = 0, privately = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        const qint64 bytes = parts.at(1).toLongLong() * 1024;
        if (parts.at(0) == "Pss:")
            resident = bytes;
        else if (parts.at(0) == "Private_Clean:" || parts.at(0) == "Private_Dirty:")
            privately += bytes;
    }
    return {resident, privately};
}

struct MemoryUse
{
    qint64 sqliteNow = 0;
    qint64 sqlitePeak = 0;
    qint64 residentGrowth = 0;
    qint64 privateGrowth = 0;
};

// Every window's connection open at once, each having done the heaviest reading a window
// does; the record sets are let go, as a window lets its old ones go.
MemoryUse memoryWithEveryWindowOpen(const QString &file, const QString &chapter)
{
    const auto [residentBefore, privateBefore] = residentAndPrivate();
    sqlite3_int64 now = 0, peak = 0;
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 1);
    std::vector<std::unique_ptr<Database>> windows;
    for (int i = 0; i < kWindowsWithConnections; ++i) {
        auto db = std::make_unique<Database>();
        db->setDatabaseFile(file);
        if (!db->Connect())
            return {};
        QuestionTable::chapter(*db, QStringLiteral("All"));
        QuestionTable::statistics(*db, QStringLiteral("All"));
        QuestionTable::chapter(*db, chapter);
        windows.push_back(std::move(db));
    }
    sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 0);
    const auto [residentAfter, privateAfter] = residentAndPrivate();
    return {now, peak, residentAfter - residentBefore, privateAfter - privateBefore};
}

// A copy of the bank to run on, removed when the run ends however it ends.
class ScratchCopy
{
public:
    explicit ScratchCopy(const QString &path) : m_path(path) { remove(); }
    ~ScratchCopy() { remove(); }
    ScratchCopy(const ScratchCopy &) = delete;
    ScratchCopy &operator=(const ScratchCopy &) = delete;

    bool copyFrom(const QString &bank)
    {
        return QFile::copy(bank, m_path)
            && QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    void remove()
    {
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral("-journal"));
    }
    QString m_path;
};

// Other work on the machine slows every figure; the header shows how busy it was.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readLine()).section(u' ', 0, 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return fail(QStringLiteral("usage: bench_database BANK.rsd"));
    const QFileInfo bank(args.at(1));
    if (!bank.isFile())
        return fail(QStringLiteral("no bank at ") + bank.filePath());
    // Beside the bank, not in /tmp: a tmpfs would make every commit's sync free.
    const QString scratch
        = bank.absolutePath() + u'/' + bank.completeBaseName() + QStringLiteral("-scratch.rsd");
    ScratchCopy copy(scratch);
    if (!copy.copyFrom(bank.absoluteFilePath()))
        return fail(QStringLiteral("cannot copy the bank to ") + scratch);

    Database db;
    db.setDatabaseFile(scratch);
    BareConnection bare;
    if (!db.Connect() || !bare.open(scratch))
        return fail(QStringLiteral("cannot open ") + scratch);

    const RecordSet chapters = ChapterTable::list(db);
    const int questions = QuestionTable::count(db, QStringLiteral("All"));
    if (chapters.RecordCount() < 2 || questions == 0)
        return fail(QStringLiteral("the bank needs questions in two chapters or more"));
    const QString chapter = chapters.valueAt(chapters.RecordCount() / 2, QStringLiteral("Chapter"));
    const QByteArray chapterUtf8 = chapter.toUtf8();

    out() << "Database benchmark, " << QDateTime::currentDateTime().toString(Qt::ISODate)
          << Qt::endl
          << "bank: " << QDir::current().relativeFilePath(bank.absoluteFilePath()) << " ("
          << QString::number(double(bank.size()) / (1024 * 1024), 'f', 1) << " MiB), " << questions
          << " questions in " << chapters.RecordCount() << " chapters" << Qt::endl
          << "SQLite " << sqlite3_libversion() << ", Qt " << qVersion() << ", "
          << TARNWICK_BUILD_TYPE << " build, " << QThread::idealThreadCount()
          << " cores, load average " << loadAverage() << Qt::endl
          << "each figure: median of its runs, in ms; floor: the same SQL through bare sqlite3 "
             "calls"
          << Qt::endl
          << Qt::endl;
    Bench::printHeader();
    Bench bench;
    // The time limits of the whole-bank figures are set for 50,000 questions and grow in
    // proportion for a larger bank; their ratio to the floor must hold at every size.
    const double scale = std::max(1.0, double(questions) / 50000);

    // Whether an integrity check at opening would fit in a tenth of the launch (about
    // 11 ms of the 108 ms that bench_launch measures): ours opens and checks, the floor is
    // the opening as the program does it.
    bench.measure(
        QStringLiteral("opening with quick_check"), 5, {11, 0},
        [&](int) {
            Database checked;
            checked.setDatabaseFile(scratch);
            return qint64(
                checked.Connect()
                && checked.readValue(QStringLiteral("PRAGMA quick_check")).value_or(QString())
                    == QLatin1String("ok"));
        },
        [&](int) {
            Database opened;
            opened.setDatabaseFile(scratch);
            return qint64(opened.Connect());
        });

    const int oneChapter = QuestionTable::count(db, chapter);
    const auto loadChapter
        = [&](int) { return qint64(QuestionTable::chapter(db, chapter).RecordCount()); };
    bench.measure(QStringLiteral("load one chapter (%1 q)").arg(oneChapter), 7, {5, 0}, loadChapter,
                  [&](int) { return bare.run(floorSql::chapter, {chapterUtf8}); });
    bench.measure(QStringLiteral("  the same beside a full scan"), 7, {5, 0}, loadChapter,
                  [&](int) { return bare.run(floorSql::chapterScan, {chapterUtf8}); });
    bench.measure(
        QStringLiteral("load whole bank (%1 q)").arg(questions), 5, {300 * scale, 1.5},
        [&](int) {
            return qint64(QuestionTable::chapter(db, QStringLiteral("All")).RecordCount());
        },
        [&](int) { return bare.run(floorSql::bank); });
    bench.measure(
        QStringLiteral("statistics of one chapter"), 7, {5, 0},
        [&](int) { return oursStatistics(db, chapter); },
        [&](int) { return floorStatistics(bare, chapterUtf8, floorSql::statistics); });
    bench.measure(
        QStringLiteral("  the same beside a full scan"), 7, {5, 0},
        [&](int) { return oursStatistics(db, chapter); },
        [&](int) { return floorStatistics(bare, chapterUtf8, floorSql::statisticsScan); });
    bench.measure(
        QStringLiteral("statistics of the whole bank"), 7, {50 * scale, 1.5},
        [&](int) { return oursStatisticsAll(db); }, [&](int) { return floorStatisticsAll(bare); });

    // Answers: each run answers another question of the loaded chapter, wrongly, so
    // that ours and the floor write the same five columns.
    RecordSet loaded = QuestionTable::chapter(db, chapter);
    const auto wrongLetter = [&](int row) {
        return loaded.valueAt(row, QStringLiteral("Answer")) == QLatin1String("A")
            ? QStringLiteral("B")
            : QStringLiteral("A");
    };
    const int answerRuns = qMin(7, loaded.RecordCount() / 2 - 1);
    bench.measure(
        QStringLiteral("answer: writeAnswer + commit"), answerRuns, {20, 0},
        [&](int run) {
            loaded.moveTo(run);
            return qint64(QuestionTable::writeAnswer(loaded, wrongLetter(run)));
        },
        [&](int run) {
            const int row = loaded.RecordCount() - 1 - run;
            const QByteArray x("X");
            return bare.run(floorSql::wrongAnswer,
                            {x, x, x, wrongLetter(row).toUtf8(), x, loaded.rowidAt(row)});
        });
    RecordSet marks = MarkTable::all(db);
    const int markRuns = qMin(7, marks.RecordCount() / 2 - 1);
    bench.measure(
        QStringLiteral("answer: MarkTable::mark + commit"), markRuns, {20, 0},
        [&](int run) {
            marks.moveTo(run);
            return qint64(MarkTable::mark(marks));
        },
        [&](int run) {
            return bare.run(floorSql::mark,
                            {QByteArray("X"), marks.rowidAt(marks.RecordCount() - 1 - run)});
        });

    // A chapter of 5,000 questions: the first rows move into the first chapter.
    const QString big = chapters.valueAt(0, QStringLiteral("Chapter"));
    const QString renamed = big + QStringLiteral(" (renamed)");
    const int moved = qMin(5000, questions);
    if (!db.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE rowid IN "
                                      "(SELECT rowid FROM Questions ORDER BY rowid LIMIT ?)"),
                       {big, moved}))
        return fail(QStringLiteral("cannot gather a chapter of %1 questions").arg(moved));
    const QByteArray bigUtf8 = big.toUtf8();
    const QByteArray renamedUtf8 = renamed.toUtf8();
    // Ours renames there, the floor back again.
    bench.measure(
        QStringLiteral("rename a chapter of %1 q").arg(moved), 5, {500, 0},
        [&](int) {
            return qint64(ChapterTable::rename(db, big, renamed) == ChapterTable::Change::Done);
        },
        [&](int) {
            if (bare.run(floorSql::findChapter, {bigUtf8}) != 0)
                return qint64(0);
            const bool ok = bare.run("BEGIN") >= 0
                && bare.run(floorSql::renameQuestions, {bigUtf8, renamedUtf8}) >= 0
                && bare.run(floorSql::renameHistory, {bigUtf8, renamedUtf8}) >= 0
                && bare.run(floorSql::renameChapter, {bigUtf8, renamedUtf8}) >= 0
                && bare.run("COMMIT") >= 0;
            return qint64(ok);
        });

    bench.measure(
        QStringLiteral("full memory reset"), 5, {500 * scale, 0},
        [&](int) { return qint64(QuestionTable::clearQuestionMemoryAndHighScores(db)); },
        [&](int) {
            const bool ok = bare.run("BEGIN") >= 0 && bare.run("UPDATE Questions SET X = ''") >= 0
                && bare.run("UPDATE Chapters SET Line = ''") >= 0
                && bare.run("UPDATE Questions SET Remember = 'R'") >= 0 && bare.run("COMMIT") >= 0;
            return qint64(ok);
        });

    const MemoryUse memory = memoryWithEveryWindowOpen(scratch, chapter);
    out() << Qt::endl
          << QStringLiteral("memory with %1 connections open, each having read the whole bank, "
                            "its statistics and a chapter:")
                 .arg(kWindowsWithConnections)
          << Qt::endl
          << QStringLiteral("  SQLite's own memory: %1 MiB now, %2 MiB at most; budget %3 MiB "
                            "(%4 x %5 MiB page cache): %6")
                 .arg(mib(memory.sqliteNow), 0, 'f', 1)
                 .arg(mib(memory.sqlitePeak), 0, 'f', 1)
                 .arg(mib(memoryBudget()), 0, 'f', 0)
                 .arg(kWindowsWithConnections)
                 .arg(Database::kPageCacheKiB / 1024)
                 .arg(memory.sqlitePeak <= memoryBudget() ? QStringLiteral("PASS")
                                                          : QStringLiteral("FAIL"))
          << Qt::endl
          << QStringLiteral("  the process's memory grew by %1 MiB (proportional set size), of "
                            "which %2 MiB private; the rest is the bank's file pages, mapped by "
                            "every connection and held once")
                 .arg(mib(memory.residentGrowth), 0, 'f', 1)
                 .arg(mib(memory.privateGrowth), 0, 'f', 1)
          << Qt::endl;
    const int missed = bench.missed() + (memory.sqlitePeak <= memoryBudget() ? 0 : 1);
    out() << Qt::endl
          << (missed == 0
                  ? QStringLiteral("all %1 targets met").arg(bench.total() + 1)
                  : QStringLiteral("%1 of %2 targets missed").arg(missed).arg(bench.total() + 1))
          << Qt::endl;
    // A missed target is a finding to read in the table, not a failure of the program.
    return 0;
}
