#include "HistoryTable.h"

#include "Database.h"
#include "DatabaseRecord.h"

namespace {
const QString kTable = QStringLiteral("Remember");
}

RecordSet HistoryTable::all(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

RecordSet HistoryTable::forChapter(Database &db, const QString &chapter)
{
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(Chapter) = "
                                    "UPPER(?) ORDER BY rowid"),
                     {chapter.trimmed()});
}

RecordSet HistoryTable::sessions(Database &db)
{
    return db.query(QStringLiteral(
        "SELECT Chapter, Date, Score FROM Remember WHERE Chapter IS NOT NULL ORDER BY rowid"));
}

RecordSet HistoryTable::first(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid LIMIT 1"));
}

bool HistoryTable::append(Database &db, const QString &score, const QString &chapter,
                          const QString &date)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Score"), score.trimmed());
    record.Column(QStringLiteral("Chapter"), chapter.trimmed());
    record.Column(QStringLiteral("Date"), date);
    return db.InsertRecord(kTable, record) >= 0;
}

bool HistoryTable::renameChapter(Database &db, const QString &from, const QString &to)
{
    return db.SQLExecute(QStringLiteral("UPDATE Remember SET Chapter = ? WHERE UPPER(Chapter) = "
                                        "UPPER(?)"),
                         {to.trimmed(), from.trimmed()});
}

bool HistoryTable::deleteChapter(Database &db, const QString &chapter)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Remember WHERE UPPER(Chapter) = UPPER(?)"),
                         {chapter.trimmed()});
}

bool HistoryTable::deleteAll(Database &db)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Remember"));
}
