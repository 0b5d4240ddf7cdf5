#include "QuestionDatabase.h"

#include "Database.h"
#include "Folders.h"
#include "QuitService.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace {

// Anything at all at the database's place, a link that leads nowhere included: it stands for
// the user's own file, so it is never replaced, and opening it tells what is wrong with it.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool QuestionDatabase::installShipped()
{
    const QString target = Folders::databaseFile();
    if (somethingAt(target))
        return true;
    const QString shipped = Folders::appFolder() + QStringLiteral("/MOX5D.rsd");
    const auto refused = [&](const QString &reason) {
        qWarning().noquote() << "Cannot install" << shipped << "as" << target << ":" << reason;
    };
    if (!QDir().mkpath(Folders::dataFolder())) {
        refused(QStringLiteral("its folder cannot be made"));
        return false;
    }
    QFile source(shipped);
    if (!source.open(QIODevice::ReadOnly)) {
        refused(source.errorString());
        return false;
    }
    // Written to a temporary file and renamed, so that a half-written copy never
    // stands where the program looks for its database.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) != source.size()) {
        refused(copy.errorString());
        return somethingAt(target);
    }
    if (somethingAt(target)) {
        refused(QStringLiteral("another file stands there now"));
        return true;
    }
    if (!copy.commit()) {
        refused(copy.errorString());
        return somethingAt(target);
    }
    return true;
}

namespace {

struct TableColumns
{
    const char *table;
    QStringList columns;
};

// Every table of the question database with the columns that the program reads.
const QList<TableColumns> &requiredSchema()
{
    static const QList<TableColumns> schema{
        {"Questions",
         {"Question", "Answer", "QNUM",     "A",      "B",     "C",        "D",  "Chapter",
          "Picture",  "Call",   "E",        "picbox", "X",     "Memo",     "FF", "Elephant",
          "Snoop",    "Photo",  "D_Strip1", "Video",  "Teach", "Remember", "XX"}},
        {"Mark", {"ID", "Key", "XX"}},
        {"Settings1",
         {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
          "Images",   "state",    "Call",     "Correct",   "Incorrect", "Score",   "Count",
          "Total",    "Chapter",  "Date1",    "Time1",     "User",      "First"}},
        {"Recall", {"Chapter", "Count", "Time", "Correct", "Incorrect", "Score", "QNUM", "Call"}},
        {"Chapters", {"Chapter", "Line", "Minutes", "Hours"}},
        {"Remember", {"Score", "Chapter", "Date"}},
        {"Clone", {"Date",   "Time",  "ID",       "Question", "Answer",  "QNUM",     "A",
                   "B",      "C",     "D",        "Chapter",  "Picture", "Call",     "E",
                   "picbox", "X",     "Memo",     "Page",     "FF",      "Elephant", "Snoop",
                   "Clone",  "Right", "Wrong",    "Bookmark", "Total",   "Score",    "D_Strip1",
                   "Video",  "Teach", "Remember", "XX",       "MarkLast"}},
        {"Terms", {"ID", "terms", "def", "chapter"}},
        {"Vocab", {"ID", "Terms", "Def", "Extra"}},
    };
    return schema;
}

// The first table or column that the program reads and the file lacks; empty when none.
QString missingFromSchema(Database &db)
{
    // Every column of every plain table, in one statement: a view of a table's name could
    // read without end (a recursive one) and a virtual table may be anything, so neither
    // counts as the table. Names match without regard to case, as SQLite's do.
    const RecordSet rs = db.query(QStringLiteral(
        "SELECT t.name AS tableName, c.name AS columnName FROM pragma_table_list AS t "
        "JOIN pragma_table_info(t.name) AS c WHERE t.schema = 'main' AND t.type = 'table'"));
    QHash<QString, QSet<QString>> present;
    const int tableColumn = rs.columnOf(QStringLiteral("tableName"));
    const int columnColumn = rs.columnOf(QStringLiteral("columnName"));
    for (int row = 0; row < rs.RecordCount(); ++row)
        present[rs.valueAt(row, tableColumn).toLower()] << rs.valueAt(row, columnColumn).toLower();
    for (const TableColumns &required : requiredSchema()) {
        const QString table = QString::fromLatin1(required.table);
        const auto columns = present.constFind(table.toLower());
        if (columns == present.constEnd())
            return QStringLiteral("table ") + table;
        for (const QString &column : required.columns) {
            if (!columns->contains(column.toLower()))
                return QStringLiteral("column %1.%2").arg(table, column);
        }
    }
    return {};
}

} // namespace

bool QuestionDatabase::connect(Database &db)
{
    db.setDatabaseFile(Folders::databaseFile());
    if (!db.Connect())
        return false;
    const QString missing = missingFromSchema(db);
    if (!missing.isEmpty()) {
        qWarning().noquote() << "Cannot open" << db.DatabaseFile() << ": no" << missing;
        db.Disconnect();
        return false;
    }
    // A file from before the index finds its chapters through it from now on.
    if (!db.SQLExecute(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS QuestionsByChapter ON Questions (Chapter)"))) {
        db.Disconnect();
        return false;
    }
    return true;
}

bool QuestionDatabase::connectOrAbort(Database &db)
{
    // Said once: a window that opens while the program ends says nothing more.
    if (aborting())
        return false;
    if (connect(db))
        return true;
    Abort(1, QStringLiteral("Cannot open the database.  Aborting."));
    return false;
}

bool QuestionDatabase::isAll(const QString &chapter)
{
    return chapter.trimmed().compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}
