#pragma once

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

#include <functional>

// Gives a list a highlight on which its chosen row's text reads well, focused or not: the
// desktop's own may be too pale for white text.
void useReadableHighlight(QAbstractItemView *list);

// A list of rows of one line each. Change tells that the selection changed, by the user or
// by code.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr) : QListWidget(parent)
    {
        // Rows of one line are all as high as the first, so showing a list of thousands
        // does not lay out every row's text to learn its height.
        setUniformItemSizes(true);
        useReadableHighlight(this);
        connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::Change);
    }

    // From now on the list takes text dropped on it, and tells it with DropObject.
    void AcceptTextDrop()
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(false);
    }

    // Lets the owner colour the rows, asked afresh each time a row is drawn. `fill` gives
    // the fill of the selected row (true) or of the others, the empty space below the last
    // row included (false); an invalid colour leaves the list's own background and shows no
    // selection highlight, while a valid fill of the selected row is its highlight. `text`
    // gives the text colour of every row; invalid keeps the list's own.
    void setRowPainter(std::function<QColor(bool selected)> fill, std::function<QColor()> text);

    // Rows of several cells, laid out in columns of these widths; the cells after the last
    // width take the rest of the row.
    void setColumnWidths(const QList<int> &widths);
    void addRow(const QStringList &cells);
    // The cells of a row added by addRow; empty for any other row.
    QStringList rowCells(int row) const;

    // A row of one text that carries a tag of its owner's, such as the key of the record it
    // shows. RowTag is invalid for a row without one; RowWithTag is -1 when no row has it.
    void addRow(const QString &text, const QVariant &tag);
    QVariant RowTag(int row) const;
    int RowWithTag(const QVariant &tag) const;
    // Removes that row; -1 or a row past the end removes nothing. A chosen row leaves
    // nothing chosen, rather than the row that moves into its place; removing another row
    // keeps the choice and tells of no change.
    void RemoveRow(int row);

    // The chosen row, or -1 when none is chosen (a current row that is not selected does
    // not count), and its text, empty when none is.
    int ListIndex() const;
    QString chosenText() const;

    // Puts the list's cursor on `row` without choosing it or scrolling: ListIndex stays -1
    // and no Change is told. A focused list marks the row there, and the keys move on from
    // it. -1 or a row past the end changes nothing.
    void setCursorRow(int row);

    // Sorts the rows by their text in ascending order without regard to letter case; rows
    // whose texts are equal so keep their order. Nothing is chosen afterwards.
    void Sort();

    // The user may drag rows to other places in the list. Only the order shown changes:
    // no signal tells of it.
    void setReorderable(bool on);

Q_SIGNALS:
    void Change();
    // `action` is 1 for a copy, 2 for a move, 3 for a link.
    void DropObject(const QString &item, int action);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Only text is taken, and the list itself never changes: what a drop does is its
    // handler's business.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (m_reorderable && event->source() == this)
            QListWidget::dragEnterEvent(event);
        else
            takeText(event);
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (m_reorderable && event->source() == this)
            QListWidget::dragMoveEvent(event);
        else
            takeText(event);
    }
    void dropEvent(QDropEvent *event) override
    {
        if (m_reorderable && event->source() == this) {
            QListWidget::dropEvent(event);
            return;
        }
        if (!takeText(event))
            return;
        const Qt::DropAction action = event->dropAction();
        Q_EMIT DropObject(event->mimeData()->text(),
                          action == Qt::LinkAction       ? 3
                              : action == Qt::MoveAction ? 2
                                                         : 1);
    }

private:
    friend class RowPainter;
    std::function<QColor(bool)> m_rowFill;
    std::function<QColor()> m_rowText;
    QList<int> m_columnWidths;
    bool m_reorderable = false;
    void usePainter();

    static bool takeText(QDropEvent *event)
    {
        if (!event->mimeData()->hasText()) {
            event->ignore();
            return false;
        }
        event->acceptProposedAction();
        return true;
    }
};
