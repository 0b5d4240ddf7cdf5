// Times the table of contents on a large bank: its opening (controls, chapter list, last
// session, skin and the statistics of the whole bank) and a recomputation of the statistics
// for the whole bank and for one chapter; each statistics run beside the bare-SQLite floor
// of the same counts and list of questions, read on one connection with the program's own
// cache and memory map.
//
//   bench_contents BANK.rsd

#include "ChapterTable.h"
#include "Database.h"
#include "QuestionDatabase.h"
#include "SettingsTable.h"
#include "WindowBench.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QApplication>
#include <QFileInfo>

using namespace bench;

namespace {

// Reads every cell of `sql` on a connection opened once with the program's own settings.
qint64 readAll(sqlite3 *db, const QByteArray &sql, const QByteArray &chapter)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    if (!chapter.isNull())
        sqlite3_bind_text(stmt, 1, chapter.constData(), int(chapter.size()), SQLITE_STATIC);
    qint64 bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
    }
    sqlite3_finalize(stmt);
    return bytes;
}

// The counts and the incorrectly answered stems, as the statistics need them; `chapter`
// narrows them to one chapter when it is given.
void bareStatistics(sqlite3 *db, const QByteArray &chapter = {})
{
    const bool one = !chapter.isNull();
    readAll(db,
            QByteArray("SELECT count(*), sum(X IN ('X', 'x')), sum(Remember IN ('R', 'r')), "
                       "sum(Remember IN ('X', 'x')), sum((X IN ('X', 'x')) AND (Remember IN "
                       "('X', 'x'))) FROM Questions")
                + (one ? " WHERE Chapter = ?1" : ""),
            chapter);
    readAll(db, "SELECT count(*) FROM Questions", {});
    readAll(db,
            QByteArray("SELECT Question FROM Questions WHERE X IN ('X', 'x')")
                + (one ? " AND Chapter = ?1" : "") + " ORDER BY rowid",
            chapter);
}

} // namespace

int main(int argc, char **argv)
{
    PrivateHome home;
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: bench_contents BANK.rsd" << Qt::endl;
        return 2;
    }
    Silence silence;
    MediaService::install(&silence);
    const QString file = installBank(app.arguments().at(1));
    if (file.isEmpty())
        return 2;

    // The last session covered every chapter, so that the opening counts the whole bank.
    QString chapter;
    {
        Database db;
        if (!QuestionDatabase::connect(db))
            return 2;
        LastSession session;
        session.Chapter = QStringLiteral("All");
        SettingsTable::saveLastSession(db, session);
        chapter = ChapterTable::list(db).Field(QStringLiteral("Chapter"));
    }

    heading(QStringLiteral("Table of contents benchmark: %1; median of 7 runs, in ms")
                .arg(QFileInfo(app.arguments().at(1)).fileName()));

    const double open = timed(
        [] {
            frmContents::instance();
            WindowRegistry::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        7);
    line(QStringLiteral("open (statistics of the whole bank)"), open, -1, 100);

    sqlite3 *bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &bare, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray pragmas = QStringLiteral("PRAGMA cache_size = -%1; PRAGMA mmap_size = %2")
                                   .arg(Database::kPageCacheKiB)
                                   .arg(Database::kMemoryMapBytes)
                                   .toUtf8();
    sqlite3_exec(bare, pragmas.constData(), nullptr, nullptr, nullptr);

    frmContents *contents = frmContents::instance();
    const auto statistics = [contents](const QString &of) {
        contents->txtK()->setText(of);
        contents->txtChapter()->setText(of);
        contents->cmdGet()->Push();
    };
    line(QStringLiteral("statistics of the whole bank"),
         timed([&] { statistics(QStringLiteral("All")); }, 7),
         timed([&] { bareStatistics(bare); }, 7), 100);
    line(QStringLiteral("statistics of one chapter (%1 questions)")
             .arg(contents->txtDQuestionsChapter()->text().isEmpty()
                      ? QStringLiteral("?")
                      : contents->txtDQuestionsChapter()->text()),
         timed([&] { statistics(chapter); }, 7),
         timed([&] { bareStatistics(bare, chapter.toUtf8()); }, 7), 20);

    sqlite3_close_v2(bare);
    WindowRegistry::closeAll();
    return 0;
}
