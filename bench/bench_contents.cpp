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
#include "QuestionTable.h"
#include "SettingsTable.h"
#include "WindowBench.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QApplication>
#include <QFileInfo>

using namespace bench;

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
    int questions = 0;
    {
        Database db;
        if (!QuestionDatabase::connect(db))
            return 2;
        LastSession session;
        session.Chapter = QStringLiteral("All");
        SettingsTable::saveLastSession(db, session);
        chapter = ChapterTable::list(db).Field(QStringLiteral("Chapter"));
        questions = QuestionTable::count(db, QStringLiteral("All"));
    }
    const auto row = [](const QString &operation, double ours, double floor, double limit,
                        double maxRatio = 0) {
        ratioLine(operation, ours, floor, limit, 44, 2, 24, maxRatio);
    };

    out() << QStringLiteral("Table of contents benchmark: %1, %2 questions; median of 7 runs, "
                            "in ms")
                 .arg(QFileInfo(app.arguments().at(1)).fileName())
                 .arg(questions)
          << Qt::endl
          << Qt::endl
          << ratioHeading(44);

    const double open = timed(
        [] {
            frmContents::instance();
            WindowRegistry::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        7);
    row(QStringLiteral("open (statistics of the whole bank)"), open, -1,
        limitForBank(100, questions));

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
    row(QStringLiteral("statistics of the whole bank"),
        timed([&] { statistics(QStringLiteral("All")); }, 7),
        timed([&] { bareStatistics(bare); }, 7), limitForBank(100, questions), 1.5);
    row(QStringLiteral("statistics of one chapter (%1 questions)")
            .arg(contents->txtDQuestionsChapter()->text().isEmpty()
                     ? QStringLiteral("?")
                     : contents->txtDQuestionsChapter()->text()),
        timed([&] { statistics(chapter); }, 7),
        timed([&] { bareStatistics(bare, chapter.toUtf8()); }, 7), 20);

    sqlite3_close_v2(bare);
    WindowRegistry::closeAll();
    return 0;
}
