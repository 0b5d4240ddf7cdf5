#include "RecordSet.h"

#include "SqliteConnection.h"

#include <QDebug>

#include <sqlite3.h>

RecordSet::RecordSet() : d(std::make_shared<State>()) {}

RecordSet RecordSet::read(std::shared_ptr<SqliteConnection> conn, const QString &table,
                          Statement statement)
{
    sqlite3_stmt *stmt = statement.get();
    RecordSet rs;
    State &s = *rs.d;
    s.conn = std::move(conn);
    s.table = table;
    const int first = table.isEmpty() ? 0 : 1; // a table's rows carry their rowid first
    const int columnCount = sqlite3_column_count(stmt) - first;
    for (int c = 0; c < columnCount; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c + first));
        s.columns << name;
        if (!s.index.contains(name.toLower()))
            s.index.insert(name.toLower(), c); // a repeated name reads its first column
    }

    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        row.rowid = first ? sqlite3_column_int64(stmt, 0) : -1;
        row.firstCell = quint32(s.cells.size());
        for (int c = 0; c < columnCount; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c + first));
            const int size = sqlite3_column_bytes(stmt, c + first);
            s.cells.push_back({quint32(s.text.size()), quint32(size)});
            if (size > 0)
                s.text.append(text, size);
        }
        s.rows.push_back(row);
    }
    if (rc != SQLITE_DONE) {
        s.conn->logError(QString::fromUtf8(sqlite3_sql(stmt)));
        s.rows.clear();
        s.cells.clear();
        s.text.clear();
    }
    return rs;
}

int RecordSet::RecordCount() const
{
    return int(d->rows.size());
}

bool RecordSet::isEOF() const
{
    return d->pos >= int(d->rows.size());
}

bool RecordSet::isBOF() const
{
    return d->pos < 0;
}

void RecordSet::MoveFirst()
{
    d->pos = 0;
    d->editing = false;
}

void RecordSet::MoveNext()
{
    if (d->pos < int(d->rows.size()))
        ++d->pos;
    d->editing = false;
}

void RecordSet::MovePrevious()
{
    if (d->pos >= 0)
        --d->pos;
    d->editing = false;
}

void RecordSet::MoveLast()
{
    d->pos = d->rows.empty() ? 0 : int(d->rows.size()) - 1;
    d->editing = false;
}

int RecordSet::position() const
{
    return d->pos;
}

void RecordSet::moveTo(int index)
{
    d->pos = qBound(-1, index, int(d->rows.size()));
    d->editing = false;
}

int RecordSet::columnIndex(const QString &column) const
{
    const auto it = d->index.constFind(column.toLower());
    if (it == d->index.constEnd()) {
        if (!d->columns.isEmpty())
            qWarning().noquote() << "No column" << column << "in a result of" << d->table;
        return -1;
    }
    return *it;
}

QString RecordSet::cellText(const Row &row, int column) const
{
    const Cell &cell = d->cells[row.firstCell + quint32(column)];
    return QString::fromUtf8(d->text.constData() + cell.start, qsizetype(cell.length));
}

QString RecordSet::Field(const QString &column) const
{
    return valueAt(d->pos, column);
}

QString RecordSet::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= int(d->rows.size()))
        return {};
    const int c = columnIndex(column);
    return c < 0 ? QString() : cellText(d->rows[size_t(row)], c);
}

qint64 RecordSet::rowid() const
{
    return rowidAt(d->pos);
}

qint64 RecordSet::rowidAt(int row) const
{
    return (row < 0 || row >= int(d->rows.size())) ? -1 : d->rows[size_t(row)].rowid;
}

QList<qint64> RecordSet::rowids() const
{
    QList<qint64> ids;
    ids.reserve(qsizetype(d->rows.size()));
    for (const Row &row : d->rows)
        ids << row.rowid;
    return ids;
}

QString RecordSet::table() const
{
    return d->table;
}

QStringList RecordSet::columns() const
{
    return d->columns;
}

bool RecordSet::hasColumn(const QString &column) const
{
    return d->index.contains(column.toLower());
}

bool RecordSet::Edit()
{
    d->staged.clear();
    d->editing = hasRow() && d->conn && !d->table.isEmpty();
    return d->editing;
}

bool RecordSet::SetField(const QString &column, const QString &value)
{
    if (!d->editing)
        return false;
    const int c = columnIndex(column);
    if (c < 0)
        return false;
    for (auto &staged : d->staged) {
        if (staged.first == c) {
            staged.second = value;
            return true;
        }
    }
    d->staged.append({c, value});
    return true;
}

bool RecordSet::Update()
{
    if (!d->editing || !hasRow())
        return false;
    d->editing = false;
    if (d->staged.isEmpty())
        return true;
    // Column names come from the result itself, never from outside text.
    QStringList sets;
    QList<QVariant> values;
    for (const auto &[c, value] : std::as_const(d->staged)) {
        sets << SqliteConnection::quoted(d->columns.at(c)) + QLatin1String(" = ?");
        values << value;
    }
    Row &row = d->rows[size_t(d->pos)];
    values << row.rowid;
    const QString sql
        = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
              .arg(SqliteConnection::quoted(d->table), sets.join(QLatin1String(", ")));
    const bool ok = d->conn->execute(sql, values);
    if (ok) {
        for (const auto &[c, value] : std::as_const(d->staged))
            setCell(row, c, value);
    }
    d->staged.clear();
    return ok;
}

void RecordSet::setCell(Row &row, int column, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    Cell &cell = d->cells[row.firstCell + quint32(column)];
    cell.start = quint32(d->text.size());
    cell.length = quint32(utf8.size());
    d->text.append(utf8);
}

bool RecordSet::DeleteRecord()
{
    d->editing = false;
    if (!hasRow() || !d->conn || d->table.isEmpty())
        return false;
    const QString sql
        = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(SqliteConnection::quoted(d->table));
    if (!d->conn->execute(sql, {d->rows[size_t(d->pos)].rowid}))
        return false;
    d->rows.erase(d->rows.begin() + d->pos);
    return true;
}
