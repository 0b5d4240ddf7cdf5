#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The columns of a row to insert; columns left out take the schema's default (NULL).
class DatabaseRecord
{
public:
    void Column(const QString &name, const QString &value);
    const QList<QPair<QString, QString>> &columns() const { return m_columns; }

private:
    QList<QPair<QString, QString>> m_columns;
};
