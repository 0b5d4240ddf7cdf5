/*
 * Sets a value by column name, ignoring case; a repeated name replaces its earlier value.
 */
#include "DatabaseRecord.h"

void DatabaseRecord::Column(const QString &name, const QString &value)
{
    for (auto &column : m_columns) {
        if (column.first.compare(name, Qt::CaseInsensitive) == 0) {
            column.second = value;
            return;
        }
    }
    m_columns.append({name, value});
}
