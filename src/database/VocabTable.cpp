/*
 * Reads and edits the rows of table Vocab through the Database the caller passes in, keeping no
 * state between calls. Both queries return rows in rowid order.
 */
#include "VocabTable.h"

#include "Database.h"
#include "DatabaseRecord.h"

namespace {
const QString kTable = QStringLiteral("Vocab");
}

RecordSet VocabTable::list(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

RecordSet VocabTable::find(Database &db, const QString &word)
{
    // Both sides are trimmed and upper-cased, so a stored " paris" followed by a line feed is
    // found by "Paris ".
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(TRIM(Terms, char(32, 9, 10, 11, 12, 13))) "
                                    "= UPPER(?) ORDER BY rowid"),
                     {word.trimmed()});
}

qint64 VocabTable::add(Database &db, const QString &word, const QString &definition)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Terms"), word.trimmed());
    record.Column(QStringLiteral("Def"), definition.trimmed());
    return db.InsertRecord(kTable, record);
}

bool VocabTable::remove(Database &db, qint64 rowid)
{
    // Deleting a rowid that does not exist still succeeds as a statement, so the change count
    // decides.
    return db.SQLExecute(QStringLiteral("DELETE FROM Vocab WHERE rowid = ?"), {rowid})
        && db.changes() == 1;
}

bool VocabTable::clear(Database &db)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Vocab"));
}
