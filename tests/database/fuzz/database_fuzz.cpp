// libFuzzer entry point for the opening of the user's question database; the replay test runs
// it over the corpus too. Each input becomes the database file in a private Documents folder
// and is opened as the program opens it: the shipped copy's install (which leaves a file that
// is there alone), the connection with its check of the tables and columns and its index,
// then the reads that the table of contents makes when it opens, in its order, through the
// same statements. The file must either open, or be refused with the abort message and a
// non-zero exit code; a crash, a sanitizer report or a hang is a finding.
#include "ChapterTable.h"
#include "Database.h"
#include "Folders.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RecallTable.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "database opening: %s\n", what);
    std::abort();
}

// A private HOME for the whole run, so that no input ever lands in the user's Documents, and
// the message and quit doubles in place of the real ones.
struct Environment
{
    static bool prepare(const QTemporaryDir &home)
    {
        if (!home.isValid())
            fail("no temporary folder");
        prepareTestEnvironment(home);
        // The layer warns about every refused file; a run meets thousands.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }

    QTemporaryDir home;
    bool prepared = prepare(home);
    int argc = 1;
    char name[16] = "fuzz_database";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    ScriptedMessages messages;
    RecordingQuit quit;
};

Environment &environment()
{
    static Environment *environment = new Environment;
    return *environment;
}

// What the table of contents reads as it opens, with the chapter it shows.
void readAsTheContentsOpen(Database &db)
{
    const RecordSet chapters = ChapterTable::list(db);
    for (int row = 0; row < chapters.RecordCount(); ++row)
        chapters.valueAt(row, QStringLiteral("Chapter"));
    ChapterTable::totalStudyTime(db);
    const QString chapter = SettingsTable::row(db).Field(QStringLiteral("Chapter"));
    ChapterTable::find(db, chapter);
    RecallTable::settingsRow(db).Field(QStringLiteral("Count"));
    QuestionTable::count(db, QStringLiteral("All"));
    QuestionTable::statistics(db, chapter);
    QuestionTable::stems(db, QuestionFilter::Incorrect, chapter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Environment &env = environment();
    // A fresh folder: no journal of an earlier input may roll back into this one.
    QDir folder(Folders::dataFolder());
    if (!folder.removeRecursively() || !QDir().mkpath(folder.path()))
        fail("cannot make the data folder");
    QFile file(Folders::databaseFile());
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input");
    file.close();
    env.messages.reset();
    env.quit.clear();

    QuestionDatabase::installShipped();
    Database db;
    if (QuestionDatabase::connectOrAbort(db)) {
        if (!db.isConnected() || !env.messages.shown.isEmpty() || !env.quit.codes.isEmpty())
            fail("opened, yet not connected or with a message");
        readAsTheContentsOpen(db);
        db.Disconnect();
        return 0;
    }
    if (db.isConnected())
        fail("refused, yet left connected");
    if (env.messages.shown != QStringList{QStringLiteral("Cannot open the database.  Aborting.")})
        fail("refused without the abort message");
    if (env.quit.codes.size() != 1 || env.quit.codes.first() == 0)
        fail("refused without quitting with a non-zero code");
    return 0;
}
