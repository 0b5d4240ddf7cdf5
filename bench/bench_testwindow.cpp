// Times the test window on a large bank: loading the whole bank into the window and showing
// its first question, Next and Back, the text search over the whole bank, and one answer;
// each beside the bare-SQLite floor of reading or writing the same rows.
//
//   bench_testwindow BANK.rsd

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
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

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

} // namespace

using namespace bench;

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

    frmContents::instance()->txtK()->setText(QStringLiteral("All"));
    frmMain *window = frmMain::instance();

    heading(QStringLiteral("Test window benchmark: %1 questions loaded (\"All\"); median of 7 "
                           "runs, in ms")
                .arg(window->rs.RecordCount()));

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
