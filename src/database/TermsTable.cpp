/*
 * Looks up, edits and orders the rows of the Terms table. Searches by text can return several
 * rows, while changes and deletions take the rowid of one row, so terms with equal text stay
 * separate. Results that are not sorted or shuffled come in rowid order.
 */
#include "TermsTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "Values.h"

namespace {
const QString kTable = QStringLiteral("Terms");
}

RecordSet TermsTable::list(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

int TermsTable::count(Database &db)
{
    return int(db.readNumber(QStringLiteral("SELECT count(*) FROM Terms")).value_or(-1));
}

RecordSet TermsTable::find(Database &db, const QString &term)
{
    // The stored text is trimmed of blank, tab, line feed, vertical tab, form feed and
    // carriage return, as the given one is.
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(TRIM(terms, char(32, 9, 10, 11, 12, 13))) "
                                    "= UPPER(?) ORDER BY rowid"),
                     {term.trimmed()});
}

RecordSet TermsTable::row(Database &db, qint64 rowid)
{
    return db.select(kTable, QStringLiteral("WHERE rowid = ?"), {rowid});
}

RecordSet TermsTable::search(Database &db, const QString &pattern)
{
    // No wildcards are added and the pattern is not trimmed: "card" finds only that whole term,
    // "card%" also finds longer ones that begin with it.
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(terms) LIKE "
                                    "UPPER(?) ORDER BY rowid"),
                     {pattern});
}

qint64 TermsTable::add(Database &db, const QString &term, const QString &definition)
{
    DatabaseRecord record;
    // SQLite ignores case in column names, so "Terms" and "Def" here are the terms and def of the
    // UPDATE below. No look-up for an equal term is made first.
    record.Column(QStringLiteral("Terms"), term.trimmed());
    record.Column(QStringLiteral("Def"), definition.trimmed());
    return db.InsertRecord(kTable, record);
}

bool TermsTable::update(Database &db, qint64 rowid, const QString &term, const QString &definition)
{
    // SQLite counts a matched row as changed even if its values stay the same, so saving unaltered
    // text still returns true; a rowid that matches nothing returns false.
    return db.SQLExecute(QStringLiteral("UPDATE Terms SET terms = ?, def = ? WHERE rowid = ?"),
                         {term.trimmed(), definition.trimmed(), rowid})
        && db.changes() == 1;
}

bool TermsTable::remove(Database &db, qint64 rowid)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Terms WHERE rowid = ?"), {rowid})
        && db.changes() == 1;
}

RecordSet TermsTable::glossary(Database &db)
{
    // The rowid settles ties, so terms that differ only in case keep their stored order.
    return db.select(kTable, QStringLiteral("ORDER BY UPPER(terms), rowid"));
}

// A count of 0 gives no rows, one above the table's size gives them all, and -5 is raised to -1.
RecordSet TermsTable::random(Database &db, qint64 count)
{
    // SQLite reads a negative limit as none at all.
    return db.select(kTable,
                     QStringLiteral("ORDER BY random() "
                                    "LIMIT ?"),
                     {qMax(qint64(-1), count)});
}
