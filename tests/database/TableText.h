#pragma once

#include "Database.h"
#include "RecordSet.h"

#include <QList>
#include <QStringList>

// Helpers that read tables back in the tests, bypassing the functions under test.

// Every row of `table` as one line of text, in stored order: comparing two snapshots shows
// whether an operation changed anything at all.
inline QStringList tableText(Database &db, const char *table)
{
    const RecordSet rs = db.select(QString::fromLatin1(table), QStringLiteral("ORDER BY rowid"));
    QStringList rows;
    for (int row = 0; row < rs.RecordCount(); ++row) {
        QStringList cells{QString::number(rs.rowidAt(row))};
        for (const QString &column : rs.columns())
            cells << rs.valueAt(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

// One column of every row of a record set.
inline QStringList columnOf(const RecordSet &rs, const QString &column)
{
    QStringList values;
    for (int row = 0; row < rs.RecordCount(); ++row)
        values << rs.valueAt(row, column);
    return values;
}

// One stored value, read directly.
inline QString stored(Database &db, const char *table, const char *column, qint64 rowid)
{
    return db
        .readValue(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                       .arg(QLatin1String(column), QLatin1String(table)),
                   {rowid})
        .value_or(QString());
}

// "null", "text", ... of one stored value: an empty text and NULL read alike otherwise.
inline QString storedType(Database &db, const char *table, const char *column, qint64 rowid)
{
    return db
        .readValue(QStringLiteral("SELECT typeof(%1) FROM %2 WHERE rowid = ?")
                       .arg(QLatin1String(column), QLatin1String(table)),
                   {rowid})
        .value_or(QString());
}

inline int rowCount(Database &db, const char *table)
{
    return db.readValue(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
        .value_or(QString())
        .toInt();
}
