#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "SqliteConnection.h"

// The rows of one select, read whole into memory, with a cursor. A RecordSet is a handle:
// copies share the rows and the cursor. Field names match without regard to case; NULL
// and every field of a missing row read as empty text. Edit/Update and DeleteRecord
// write the current row back by its rowid.
class RecordSet
{
public:
    RecordSet(); // an empty result
    // The result of a statement that could not run: empty, and failed() says so.
    static RecordSet failure();

    // Reads every row of a prepared statement, then finalizes it. With a table, the
    // statement's first column is the rowid of that table's rows; without one, every
    // column is a field and the rows cannot be written back.
    static RecordSet read(std::shared_ptr<SqliteConnection> conn, const QString &table,
                          Statement stmt);

    int RecordCount() const;
    // The statement failed to prepare or to run to its end; an empty result is not a failure.
    bool failed() const;
    bool isEOF() const; // no current row after the last move forward (or no rows at all)
    bool isBOF() const; // moved back before the first row
    bool hasRow() const { return !isEOF() && !isBOF(); }

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    int position() const; // index of the current row, 0-based
    void moveTo(int index);

    QString Field(const QString &column) const;
    qint64 rowid() const; // -1 without a current row
    QString table() const;
    QStringList columns() const;
    bool hasColumn(const QString &column) const;

    // Reads any row without moving the cursor.
    QString valueAt(int row, const QString &column) const;
    // The same by the column's place, for walks over many rows that look each name up once:
    // columnOf gives -1 for a name the result lacks, whose cells then read as empty.
    int columnOf(const QString &column) const;
    QString valueAt(int row, int column) const;
    // A cell's UTF-8 as stored, valid while the record set lives: for keys that need no text.
    QByteArrayView utf8At(int row, int column) const;
    qint64 rowidAt(int row) const;
    QList<qint64> rowids() const;

    // Edit starts staging changes of the current row, SetField stages one column and
    // Update writes the staged columns in one UPDATE ... WHERE rowid = ?. Each returns
    // false (and changes nothing) without a current row or a table to write to.
    bool Edit();
    bool SetField(const QString &column, const QString &value);
    bool Update();
    // Deletes the current row; the cursor then stands on the row that followed it.
    bool DeleteRecord();

private:
    // A row's cells: the UTF-8 of every column back to back, and where each one ends.
    struct Row
    {
        qint64 rowid = -1;
        const quint32 *ends = nullptr; // one per column, in one of the state's blocks
        const char *text = nullptr;
    };
    struct State
    {
        std::shared_ptr<SqliteConnection> conn;
        QString table;
        QStringList columns;
        QHash<QString, int> index; // lower-cased column name -> column
        QHash<QString, int> spelled; // the names as the statement gave them -> column
        std::vector<Row> rows;
        int pos = 0;
        bool failed = false;
        bool editing = false;
        QList<QPair<int, QString>> staged;

        State() = default;
        State(const State &) = delete;
        State &operator=(const State &) = delete;
        ~State();

        // The rows' cells live in blocks that never move once made, so that reading a
        // large result copies each byte once.
        std::vector<std::pair<std::unique_ptr<char[]>, size_t>> blocks;
        char *unused = nullptr;
        size_t unusedSize = 0;
        // A row's cells from the text and length of each column.
        void storeCells(Row &row, const std::vector<std::pair<const char *, quint32>> &cells);
    };

    void setCell(Row &row, int column, const QString &value);
    static QByteArrayView cell(const Row &row, int column);

    std::shared_ptr<State> d;
};
