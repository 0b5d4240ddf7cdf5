// Times the test window on a large bank: loading the whole bank into the window and showing
// its first question, Next and Back, the text search over the whole bank, and one answer;
// each beside the bare-SQLite floor of reading or writing the same rows.
//
//   bench_testwindow BANK.rsd

#include "MediaService.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The start window's sound and the question videos stay silent while timed.
class Silence : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &, QWidget *) override { return nullptr; }
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double timed(const std::function<void()> &work, int runs)
{
    work(); // warms the caches
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// Reads every column of every row of `sql` with bare sqlite3 calls.
qint64 bareRead(const QString &file, const char *sql, const QByteArray &bound = {})
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (!bound.isNull())
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    qint64 rows = 0, bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows + (bytes & 0);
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

void line(const QString &operation, double ours, double floor, double limit)
{
    out() << QStringLiteral("%1 %2 %3  < %4 ms  %5")
                 .arg(operation, -44)
                 .arg(ours, 9, 'f', 2)
                 .arg(floor < 0 ? QStringLiteral("-") : QString::number(floor, 'f', 2), 9)
                 .arg(limit)
                 .arg(ours < limit ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
          << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: bench_testwindow BANK.rsd" << Qt::endl;
        return 2;
    }
    Silence silence;
    MediaService::install(&silence);
    const QString data = QDir::homePath() + QStringLiteral("/Documents/Marrowdale Data");
    QDir().mkpath(data);
    const QString file = data + QStringLiteral("/MOX5D.rsd");
    if (!QFile::copy(app.arguments().at(1), file)) {
        QTextStream(stderr) << "cannot copy the bank" << Qt::endl;
        return 2;
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);

    frmContents::instance()->txtK()->setText(QStringLiteral("All"));
    frmMain *window = frmMain::instance();

    out() << "Test window benchmark: " << window->rs.RecordCount()
          << " questions loaded (\"All\"); median of 7 runs, in ms" << Qt::endl
          << Qt::endl
          << QStringLiteral("%1 %2 %3  %4")
                 .arg(QStringLiteral("operation"), -44)
                 .arg(QStringLiteral("ours ms"), 9)
                 .arg(QStringLiteral("floor ms"), 9)
                 .arg(QStringLiteral("target"))
          << Qt::endl;

    const double load = timed([&] { window->ReloadDatabase(); }, 7);
    const double loadFloor
        = timed([&] { bareRead(file, "SELECT rowid, * FROM Questions ORDER BY rowid"); }, 7);
    line(QStringLiteral("load the whole bank and show question 1"), load, loadFloor, 300);

    auto *next = window->control<PushButton>(QStringLiteral("cmdNext"));
    auto *back = window->control<PushButton>(QStringLiteral("cmdPrevious"));
    line(QStringLiteral("Next"), timed([&] { next->Push(); }, 7), -1, 5);
    line(QStringLiteral("Back"), timed([&] { back->Push(); }, 7), -1, 5);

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
    line(QStringLiteral("search the whole bank (\"airway\", %1 found)")
             .arg(window->rs.RecordCount()),
         search, searchFloor, 150);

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
    line(QStringLiteral("answer and move on (\"Turbo-Answer\")"), answer, answerFloor, 5);

    WindowRegistry::closeAll();
    return 0;
}
