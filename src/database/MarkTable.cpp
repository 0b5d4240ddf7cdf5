#include "MarkTable.h"

#include "Database.h"
#include "Values.h"

RecordSet MarkTable::all(Database &db)
{
    return db.select(QStringLiteral("Mark"), QStringLiteral("ORDER BY rowid"));
}

bool MarkTable::clear(Database &db)
{
    return db.SQLExecute(QStringLiteral("UPDATE Mark SET XX = ''"));
}

bool MarkTable::mark(RecordSet &marks)
{
    return marks.Edit() && marks.SetField(QStringLiteral("XX"), QStringLiteral("X"))
        && marks.Update();
}

bool MarkTable::topUp(Database &db, int rows)
{
    // A count that cannot be read is no count of 0: it would add rows that are there. Nor is
    // a count of rows wanted that could not be read (-1) a count of nothing to add.
    if (rows < 0)
        return false;
    const RecordSet counted = db.query(QStringLiteral("SELECT count(*) AS n FROM Mark"));
    if (counted.failed())
        return false;
    const qint64 missing = rows - val(counted.Field(QStringLiteral("n")));
    if (missing <= 0)
        return true;
    // One statement: the rows arrive together or not at all.
    return db.SQLExecute(QStringLiteral("WITH RECURSIVE n(id, k) AS ("
                                        " SELECT COALESCE(MAX(ID), 0) + 1, 1 FROM Mark"
                                        " UNION ALL SELECT id + 1, k + 1 FROM n WHERE k < ?)"
                                        " INSERT INTO Mark (ID, XX) SELECT id, '' FROM n"),
                         {missing});
}
