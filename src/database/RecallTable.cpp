/*
 * Keeps the settings and the narrative entries of the Recall table apart, though both use the same
 * columns. The settings row is whichever row has the lowest rowid at the time, and look-ups,
 * changes and deletions of entries admit only rowids above it. The settings row must therefore
 * exist before addEntry is first called, or the new entry would take its place.
 */
#include "RecallTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "Values.h"

namespace {

const QString kTable = QStringLiteral("Recall");
// With rowids 1, 4 and 7 stored this gives 1, so 4 and 7 are entries. On an empty table MIN gives
// NULL, and a comparison with NULL matches no row.
const QString kSettingsRow = QStringLiteral("(SELECT MIN(rowid) FROM Recall)");

} // namespace

RecordSet RecallTable::settingsRow(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid LIMIT 1"));
}

bool RecallTable::setWindowMode(Database &db, const QString &mode)
{
    return db.SQLExecute(
        QStringLiteral("UPDATE Recall SET Count = ? WHERE rowid = ") + kSettingsRow, {mode});
}

bool RecallTable::setUserName(Database &db, const QString &name)
{
    return db.SQLExecute(
        QStringLiteral("UPDATE Recall SET Chapter = ? WHERE rowid = ") + kSettingsRow, {name});
}

RecordSet RecallTable::entries(Database &db)
{
    return db.select(kTable,
                     QStringLiteral("WHERE rowid > ") + kSettingsRow
                         + QStringLiteral(" ORDER BY rowid"));
}

int RecallTable::entryCount(Database &db)
{
    return int(
        db.readNumber(QStringLiteral("SELECT count(*) FROM Recall WHERE rowid > ") + kSettingsRow)
            .value_or(-1));
}

RecordSet RecallTable::entry(Database &db, qint64 rowid)
{
    return db.select(kTable, QStringLiteral("WHERE rowid = ? AND rowid > ") + kSettingsRow,
                     {rowid});
}

RecordSet RecallTable::findEntry(Database &db, const QString &title)
{
    // The title is trimmed because addEntry and updateEntry store it trimmed; duplicates all come
    // back, lowest rowid first.
    return db.select(kTable,
                     QStringLiteral("WHERE rowid > ") + kSettingsRow
                         + QStringLiteral(" AND UPPER(Chapter) = UPPER(?) ORDER BY rowid"),
                     {title.trimmed()});
}

qint64 RecallTable::addEntry(Database &db, const QString &title, const QString &text)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Chapter"), title.trimmed());
    record.Column(QStringLiteral("Time"), text.trimmed());
    return db.InsertRecord(kTable, record);
}

bool RecallTable::updateEntry(Database &db, qint64 rowid, const QString &title, const QString &text)
{
    // An UPDATE that matches no row is no SQL error, so the change count is what turns an unknown
    // rowid, or that of the settings row, into false. It has to be read before another write
    // replaces it.
    return db.SQLExecute(QStringLiteral("UPDATE Recall SET Chapter = ?, Time = ? WHERE rowid = ? "
                                        "AND rowid > ")
                             + kSettingsRow,
                         {title.trimmed(), text.trimmed(), rowid})
        && db.changes() == 1;
}

bool RecallTable::deleteEntry(Database &db, qint64 rowid)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Recall WHERE rowid = ? AND rowid > ")
                             + kSettingsRow,
                         {rowid})
        && db.changes() == 1;
}
