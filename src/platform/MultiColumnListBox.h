#pragma once

#include "ControlDesign.h"

#include <QHash>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

// A list of rows of several cells in columns, under a row of headings. Rows are reached by
// their place as displayed (0 first). Change tells that the selected row changed, by the
// user or by code, but not when code empties the list.
class MultiColumnListBox : public QTreeWidget
{
    Q_OBJECT
public:
    explicit MultiColumnListBox(QWidget *parent = nullptr);

    // The design entry of such a list: its columns, headed by `headings`.
    static ControlDesign design(const QString &name, const QRect &rect, const QStringList &headings,
                                bool border = true);

    int ColumnCount() const { return columnCount(); }
    QString Heading(int column) const;
    void setHeading(int column, const QString &text);
    void setHeadings(const QStringList &headings);
    // Widths as a design writes them, "390" or "30, 420": the columns named take those
    // pixels of the list's design width (in proportion when the list is scaled, before or
    // after), the others share the rest of the list's width equally.
    void setColumnWidths(const QString &widths);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    void AddRow(const QStringList &cells);
    int ListCount() const { return topLevelItemCount(); }
    QString Cell(int row, int column) const; // "" outside the list
    void setCell(int row, int column, const QString &text);
    void DeleteAllRows();
    // The selected row, -1 when none; setting -1 clears the selection. With no row selected
    // none is current either, so that none looks chosen.
    int ListIndex() const;
    void setListIndex(int row);

    // Sorting: the column and its direction (1 ascending, -1 descending), then Sort. Rows
    // that compare equal keep their order. A click on a heading sorts by that column,
    // turning the direction when it was already the sort column.
    int SortedColumn() const { return m_sortColumn; }
    void setSortedColumn(int column);
    int ColumnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void Sort();
    // The owner's comparison of two rows in a column: true when it decided, with `result`
    // -1, 0 or 1 for row1 before, with or after row2 in ascending order; false leaves the
    // two to the list's own comparison of the cells' text.
    std::function<bool(int row1, int row2, int column, int &result)> CompareRows;

Q_SIGNALS:
    void Change();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void applyColumnWidths();
    // Headings in the rows' face, smaller only where a heading would be wider than its column;
    // the sort arrow only where its heading shows whole beside it.
    void fitHeadings();
    void reportSelection();
    void forgetCurrentRow();
    void headingClicked(int column);

    int m_sortColumn = -1;
    QString m_columnWidths;
    int m_designWidth = 0; // 0: made without a design
    int m_widthsSetAt = 0; // the list's width that the pixel widths are given for
    QHash<int, int> m_sortDirections;
    QHash<int, Qt::Alignment> m_alignments;
    // The row last reported by Change, to report each change once.
    const QTreeWidgetItem *m_reported = nullptr;
};
