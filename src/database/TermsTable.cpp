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
    return int(val(db.selectValue(QStringLiteral("SELECT count(*) FROM Terms"))));
}

RecordSet TermsTable::find(Database &db, const QString &term)
{
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(terms) = UPPER(?) "
                                    "ORDER BY rowid"),
                     {term.trimmed()});
}

RecordSet TermsTable::search(Database &db, const QString &pattern)
{
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(terms) LIKE "
                                    "UPPER(?) ORDER BY rowid"),
                     {pattern});
}

qint64 TermsTable::add(Database &db, const QString &term, const QString &definition)
{
    if (term.trimmed().isEmpty())
        return -1;
    DatabaseRecord record;
    record.Column(QStringLiteral("Terms"), term.trimmed());
    record.Column(QStringLiteral("Def"), definition.trimmed());
    return db.InsertRecord(kTable, record);
}

bool TermsTable::update(Database &db, qint64 rowid, const QString &term, const QString &definition)
{
    if (term.trimmed().isEmpty())
        return false;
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
    return db.select(kTable, QStringLiteral("ORDER BY UPPER(terms), rowid"));
}

RecordSet TermsTable::random(Database &db, qint64 count)
{
    // SQLite reads a negative limit as none at all.
    return db.select(kTable,
                     QStringLiteral("ORDER BY random() "
                                    "LIMIT ?"),
                     {qMax(qint64(-1), count)});
}
