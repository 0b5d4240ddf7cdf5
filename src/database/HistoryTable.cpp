/*
 * Reads and writes the rows of table Remember through Database, handing them back in rowid order,
 * the order in which they were added. Each write passes its result through counted(), which raises
 * one counter shared by the whole program. generation() hands that counter out, so a caller can
 * keep a figure together with the number it saw and compute it again once the number differs. A
 * new writing function has to go through counted() as well.
 */
#include "HistoryTable.h"

#include "Database.h"
#include "DatabaseRecord.h"

namespace {

const QString kTable = QStringLiteral("Remember");
quint64 changes = 0;

// A write that may have changed the history; counted whether or not it succeeded, since a
// figure computed again for nothing costs less than one that goes stale.
bool counted(bool result)
{
    ++changes;
    return result;
}

} // namespace

quint64 HistoryTable::generation()
{
    return changes;
}

RecordSet HistoryTable::all(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

// The name is trimmed and both sides go through UPPER, so " heart " finds rows stored as "Heart".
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
    // InsertRecord answers with a row id, so a value below 0 is a failed insert.
    return counted(db.InsertRecord(kTable, record) >= 0);
}

bool HistoryTable::renameChapter(Database &db, const QString &from, const QString &to)
{
    return counted(
        db.SQLExecute(QStringLiteral("UPDATE Remember SET Chapter = ? WHERE UPPER(Chapter) = "
                                     "UPPER(?)"),
                      {to.trimmed(), from.trimmed()}));
}

bool HistoryTable::deleteChapter(Database &db, const QString &chapter)
{
    return counted(
        db.SQLExecute(QStringLiteral("DELETE FROM Remember WHERE UPPER(Chapter) = UPPER(?)"),
                      {chapter.trimmed()}));
}

bool HistoryTable::deleteAll(Database &db)
{
    return counted(db.SQLExecute(QStringLiteral("DELETE FROM Remember")));
}
