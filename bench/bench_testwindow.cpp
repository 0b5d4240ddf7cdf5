// Times the test window on a large bank: its opening on one chapter, and with the whole bank
// loaded, the reload of the whole bank and its first question, Next and Back, the text search
// over the whole bank, and one answer; each beside the bare-SQLite floor of reading or
// writing the same rows. It also reports the process's memory with the whole bank loaded,
// beside the size of the bank's file.
//
//   bench_testwindow BANK.rsd

#include "Database.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TextField.h"
#include "WindowBench.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace bench;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A connection set up as Database::Connect sets up its own.
sqlite3 *openLikeTheProgram(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 2000);
    const QByteArray pragmas = "PRAGMA synchronous = FULL; PRAGMA cache_size = -"
        + QByteArray::number(Database::kPageCacheKiB)
        + "; PRAGMA mmap_size = " + QByteArray::number(Database::kMemoryMapBytes);
    sqlite3_exec(db, pragmas.constData(), nullptr, nullptr, nullptr);
    return db;
}

// Runs `sql` on `db` and reads every cell of every row as text; the rows read.
qint64 readAll(sqlite3 *db, const char *sql, const QByteArray &bound = {})
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (!bound.isNull())
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    qint64 rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            sqlite3_column_bytes(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

// What the opening on one chapter reads and writes, with bare sqlite3 calls on a connection
// of its own: the marks cleared, the bank and the marks counted, every mark, the chapters, the
// chapter's questions through the index for its one stored spelling, and the settings row
// read and written back. No window.
void bareOpening(const QString &file, const QByteArray &chapter)
{
    sqlite3 *db = openLikeTheProgram(file);
    sqlite3_exec(db, "UPDATE Mark SET XX = ''", nullptr, nullptr, nullptr);
    readAll(db, "SELECT count(*) FROM Questions");
    readAll(db, "SELECT count(*) FROM Mark");
    readAll(db, "SELECT rowid, * FROM Mark ORDER BY rowid");
    readAll(db, "SELECT rowid, * FROM Chapters ORDER BY rowid");
    readAll(db, "SELECT rowid, * FROM Questions WHERE Chapter = ?1 ORDER BY rowid", chapter);
    readAll(db, "SELECT rowid, * FROM Settings1 ORDER BY rowid");
    sqlite3_exec(db,
                 "UPDATE Settings1 SET fontmain = fontmain, fontbold = fontbold, "
                 "backcolor = backcolor WHERE rowid = (SELECT min(rowid) FROM Settings1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
}

// The two durable writes of one answer with bare sqlite3 calls, on the settings the program
// uses: the question's five memory columns and its position's mark, each its own commit.
void bareAnswer(const QString &file, qint64 question, qint64 mark)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const auto run = [db](const char *sql, const std::vector<QByteArray> &texts, qint64 rowid) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        int i = 0;
        for (const QByteArray &text : texts)
            sqlite3_bind_text(stmt, ++i, text.constData(), int(text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(stmt, ++i, rowid);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    };
    const QByteArray x("X");
    run("UPDATE Questions SET X = ?, Elephant = ?, E = ?, Snoop = ?, Remember = ? WHERE rowid = ?",
        {x, x, x, QByteArray("A"), x}, question);
    run("UPDATE Mark SET XX = ? WHERE rowid = ?", {x}, mark);
    sqlite3_close_v2(db);
}

// The chapter of the bank's first question, as stored.
QString firstChapter(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Chapter FROM Questions ORDER BY rowid LIMIT 1", -1, &stmt,
                       nullptr);
    QString chapter;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        chapter = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)),
                                    sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return chapter;
}

// The process's memory as the kernel counts it (/proc/self/status), in MiB: the peak of its
// resident set (VmHWM), the resident set now (VmRSS), its anonymous part (RssAnon: the heap
// and the rest of what no file backs) and its pages of files (RssFile: the libraries, and the
// bank's pages that each connection's memory map has touched, counted once per connection).
struct Memory
{
    double peak = 0, resident = 0, anonymous = 0, file = 0;
};

Memory memoryNow()
{
    Memory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return memory;
    const auto mib = [](const QByteArray &line) {
        return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    };
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            memory.peak = mib(line);
        else if (line.startsWith("VmRSS:"))
            memory.resident = mib(line);
        else if (line.startsWith("RssAnon:"))
            memory.anonymous = mib(line);
        else if (line.startsWith("RssFile:"))
            memory.file = mib(line);
    }
    return memory;
}

// Closes the test window as its own direct close does, filing nothing, and deletes it, so
// that the next request builds and opens a new one.
void closeTestWindow()
{
    if (WindowRegistry::isOpen<frmMain>())
        frmMain::instance()->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void row(const QString &operation, double ours, double floor, double limit, double maxRatio = 0)
{
    ratioLine(operation, ours, floor, limit, 48, 2, 24, maxRatio);
}

} // namespace

int main(int argc, char **argv)
{
    PrivateHome home;
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: bench_testwindow BANK.rsd" << Qt::endl;
        return 2;
    }
    Silence silence;
    MediaService::install(&silence);
    const QString file = installBank(app.arguments().at(1));
    if (file.isEmpty())
        return 2;
    const double fileMiB = double(QFileInfo(file).size()) / kMiB;
    const Memory atStart = memoryNow();

    frmContents *contents = frmContents::instance();
    const QString chapter = firstChapter(file);
    contents->txtK()->setText(chapter);
    contents->txtChapter()->setText(chapter);

    // Each run closes the previous window first, untimed, so that the request builds a new one.
    std::vector<double> opens;
    qint64 questions = 0, inChapter = 0;
    for (int run = 0; run <= 7; ++run) {
        closeTestWindow();
        QElapsedTimer timer;
        timer.start();
        frmMain *window = frmMain::instance();
        if (run > 0) // the first warms the caches
            opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        questions = window->control<TextField>(QStringLiteral("txtSqlCall"))->text().toLongLong();
        inChapter = window->rs.RecordCount();
    }
    closeTestWindow();
    const QByteArray chapterUtf8 = chapter.toUtf8();
    const double openFloor = timed([&] { bareOpening(file, chapterUtf8); }, 7);

    out() << QStringLiteral("Test window benchmark: %1 (%2 MiB), %3 questions; median of 7 runs, "
                            "in ms")
                 .arg(QFileInfo(app.arguments().at(1)).fileName())
                 .arg(fileMiB, 0, 'f', 1)
                 .arg(questions)
          << Qt::endl
          << databaseMachineLine()
          << Qt::endl
          << "floor: the same rows read (and, for the opening and the answer, written) with "
             "bare sqlite3 calls; the opening's floor builds no window"
          << Qt::endl
          << Qt::endl
          << ratioHeading(48);
    row(QStringLiteral("open on one chapter (%1 questions)").arg(inChapter), median(opens),
        openFloor, limitForBank(100, questions), 1.5);

    // The whole bank loaded, as a test over "All" holds it.
    contents->txtK()->setText(QStringLiteral("All"));
    contents->txtChapter()->setText(QStringLiteral("All"));
    frmMain *window = frmMain::instance();
    const Memory withAll = memoryNow();

    const double load = timed([&] { window->ReloadDatabase(); }, 7);
    const double loadFloor
        = timed([&] { bareRead(file, "SELECT rowid, * FROM Questions ORDER BY rowid"); }, 7);
    row(QStringLiteral("load the whole bank and show question 1"), load, loadFloor,
        limitForBank(300, questions));

    auto *next = window->control<PushButton>(QStringLiteral("cmdNext"));
    auto *back = window->control<PushButton>(QStringLiteral("cmdPrevious"));
    row(QStringLiteral("Next"), timed([&] { next->Push(); }, 7), -1, 5);
    row(QStringLiteral("Back"), timed([&] { back->Push(); }, 7), -1, 5);

    const QString word = QStringLiteral("airway");
    const double search = timed(
        [&] {
            window->txtInput()->setText(word);
            window->txtInput_KeyDown(QStringLiteral("\r"));
        },
        7);
    const double searchFloor = timed(
        [&] {
            bareRead(file,
                     "SELECT rowid, * FROM Questions WHERE Question LIKE ?1 OR A LIKE ?1 OR "
                     "B LIKE ?1 OR C LIKE ?1 OR D LIKE ?1 OR Memo LIKE ?1 ORDER BY rowid",
                     QByteArray("%airway%"));
        },
        7);
    row(QStringLiteral("search the whole bank (\"airway\", %1 found)")
            .arg(window->rs.RecordCount()),
        search, searchFloor, limitForBank(150, questions));

    // One answer in "Turbo-Answer": judged, its memory written and committed, counted,
    // marked, lit, and the next question shown. Each run answers the next question.
    window->ReloadDatabase();
    window->control<QLabel>(QStringLiteral("txtOption"))->setText(QStringLiteral("Turbo-Answer"));
    auto *optionA = window->control<RadioButton>(QStringLiteral("optA"));
    const double answer = timed([&] { optionA->setValue(true); }, 7);
    qint64 floorRow = window->rs.RecordCount();
    const double answerFloor = timed(
        [&] {
            bareAnswer(file, floorRow, floorRow);
            --floorRow;
        },
        7);
    row(QStringLiteral("answer and move on (\"Turbo-Answer\")"), answer, answerFloor, 5);

    out() << Qt::endl
          << QStringLiteral("memory, MiB: before the first window: resident %1 (anonymous %2, "
                            "files %3); with \"All\" loaded (%4 questions): resident %5 "
                            "(anonymous %6, files %7), peak so far (VmHWM) %8")
                 .arg(atStart.resident, 0, 'f', 1)
                 .arg(atStart.anonymous, 0, 'f', 1)
                 .arg(atStart.file, 0, 'f', 1)
                 .arg(questions)
                 .arg(withAll.resident, 0, 'f', 1)
                 .arg(withAll.anonymous, 0, 'f', 1)
                 .arg(withAll.file, 0, 'f', 1)
                 .arg(withAll.peak, 0, 'f', 1)
          << Qt::endl
          << QStringLiteral("  the bank's file: %1 MiB; peak %2x the file, anonymous %3x; "
                            "anonymous grown by %4 MiB since before the first window")
                 .arg(fileMiB, 0, 'f', 1)
                 .arg(withAll.peak / fileMiB, 0, 'f', 2)
                 .arg(withAll.anonymous / fileMiB, 0, 'f', 2)
                 .arg(withAll.anonymous - atStart.anonymous, 0, 'f', 1)
          << Qt::endl;

    WindowRegistry::closeAll();
    return 0;
}
