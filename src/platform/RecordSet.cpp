#include "RecordSet.h"

#include "SqliteConnection.h"

#include <QDebug>

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace {

constexpr size_t kBlockSize = 1 << 20;

// Blocks of record sets that have gone, kept for the next ones. Memory handed back to the
// system comes back as fresh pages that fault in one by one, which costs a large result
// as much as reading it; a kept block is ready at once. A block is made only when none is
// kept, so the pool never holds more than the most that record sets held at once: a bank
// whose whole load takes 80 blocks reads it again without a fresh page. Pages marked free
// with madvise fault in again just the same, so a kept block is kept whole; past kMostKept
// blocks (a bank of about 600,000 questions) the rest go back to the system.
class BlockPool
{
public:
    static BlockPool &instance()
    {
        static auto *pool = new BlockPool; // never destroyed: record sets may outlive statics
        return *pool;
    }

    std::unique_ptr<char[]> take()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_blocks.empty()) {
                std::unique_ptr<char[]> block = std::move(m_blocks.back());
                m_blocks.pop_back();
                return block;
            }
        }
        return std::make_unique_for_overwrite<char[]>(kBlockSize);
    }

    void give(std::unique_ptr<char[]> block)
    {
        const std::lock_guard lock(m_mutex);
        if (m_blocks.size() < kMostKept)
            m_blocks.push_back(std::move(block));
    }

private:
    static constexpr size_t kMostKept = 256;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<char[]>> m_blocks;
};

} // namespace

RecordSet::RecordSet() : d(std::make_shared<State>()) {}

RecordSet RecordSet::failure()
{
    RecordSet rs;
    rs.d->failed = true;
    return rs;
}

void RecordSet::State::storeCells(Row &row,
                                  const std::vector<std::pair<const char *, quint32>> &cells)
{
    size_t textSize = 0;
    for (const auto &cell : cells)
        textSize += cell.second;
    const size_t endsSize = sizeof(quint32) * cells.size();
    const size_t size = endsSize + textSize;
    const size_t padding
        = (alignof(quint32) - reinterpret_cast<uintptr_t>(unused) % alignof(quint32))
        % alignof(quint32);
    if (!unused || padding + size > unusedSize) {
        const size_t blockSize = std::max(kBlockSize, size);
        blocks.emplace_back(blockSize == kBlockSize
                                ? BlockPool::instance().take()
                                : std::make_unique_for_overwrite<char[]>(blockSize),
                            blockSize);
        unused = blocks.back().first.get();
        unusedSize = blockSize;
    } else {
        unused += padding;
        unusedSize -= padding;
    }
    auto *ends = reinterpret_cast<quint32 *>(unused);
    char *text = unused + endsSize;
    quint32 end = 0;
    for (size_t c = 0; c < cells.size(); ++c) {
        if (cells[c].second > 0)
            std::memcpy(text + end, cells[c].first, cells[c].second);
        end += cells[c].second;
        ends[c] = end;
    }
    unused += size;
    unusedSize -= size;
    row.ends = ends;
    row.text = text;
}

RecordSet::State::~State()
{
    for (auto &[block, size] : blocks) {
        if (size == kBlockSize)
            BlockPool::instance().give(std::move(block));
    }
}

QByteArrayView RecordSet::cell(const Row &row, int column)
{
    const quint32 start = column > 0 ? row.ends[column - 1] : 0;
    return {row.text + start, qsizetype(row.ends[column] - start)};
}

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
    // Callers mostly name a column as the statement spells it: that look-up needs no
    // lower-cased copy, which a walk over a large result would make for every cell.
    for (const QString &name : std::as_const(s.columns))
        s.spelled.insert(name, s.index.value(name.toLower()));

    std::vector<std::pair<const char *, quint32>> cells(static_cast<size_t>(columnCount));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        row.rowid = first ? sqlite3_column_int64(stmt, 0) : -1;
        for (int c = 0; c < columnCount; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c + first));
            cells[size_t(c)] = {text, quint32(sqlite3_column_bytes(stmt, c + first))};
        }
        s.storeCells(row, cells);
        s.rows.push_back(row);
    }
    if (rc != SQLITE_DONE) {
        s.conn->logError(QString::fromUtf8(sqlite3_sql(stmt)));
        s.rows.clear();
        s.failed = true;
    }
    return rs;
}

int RecordSet::RecordCount() const
{
    return int(d->rows.size());
}

bool RecordSet::failed() const
{
    return d->failed;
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

int RecordSet::columnOf(const QString &column) const
{
    if (const auto spelled = d->spelled.constFind(column); spelled != d->spelled.constEnd())
        return *spelled;
    const auto it = d->index.constFind(column.toLower());
    if (it == d->index.constEnd()) {
        if (!d->columns.isEmpty())
            qWarning().noquote() << "No column" << column << "in a result of" << d->table;
        return -1;
    }
    return *it;
}

QString RecordSet::Field(const QString &column) const
{
    return valueAt(d->pos, column);
}

QString RecordSet::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= int(d->rows.size()))
        return {};
    return valueAt(row, columnOf(column));
}

QString RecordSet::valueAt(int row, int column) const
{
    return QString::fromUtf8(utf8At(row, column));
}

QByteArrayView RecordSet::utf8At(int row, int column) const
{
    if (row < 0 || row >= int(d->rows.size()) || column < 0 || column >= int(d->columns.size()))
        return {};
    return cell(d->rows[size_t(row)], column);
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
    const int c = columnOf(column);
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
    // The row is stored again with the new value; its old cells stay unused.
    const QByteArray utf8 = value.toUtf8();
    std::vector<std::pair<const char *, quint32>> cells(static_cast<size_t>(d->columns.size()));
    for (int c = 0; c < d->columns.size(); ++c) {
        const QByteArrayView text = c == column ? QByteArrayView(utf8) : cell(row, c);
        cells[size_t(c)] = {text.data(), quint32(text.size())};
    }
    d->storeCells(row, cells);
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
