#include "ListBox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace {
constexpr int kCellsRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
} // namespace

// Draws each row in the colours that the list's owner gives, and a row of several cells in
// the list's columns.
class RowPainter : public QStyledItemDelegate
{
public:
    explicit RowPainter(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        if (m_list->m_rowFill) {
            const bool selected = row.state.testFlag(QStyle::State_Selected);
            const QColor fill = m_list->m_rowFill(selected);
            if (fill.isValid())
                painter->fillRect(row.rect, fill);
            // The fill stands in for the style's highlight, or there is none.
            row.state &= ~QStyle::State_Selected;
        }
        const QColor text = m_list->m_rowText ? m_list->m_rowText() : QColor();
        if (text.isValid())
            row.palette.setColor(QPalette::Text, text);
        if (m_list->m_columnWidths.isEmpty()) {
            QStyledItemDelegate::paint(painter, row, index);
            return;
        }
        initStyleOption(&row, index);
        row.text.clear();
        QStyle *style = row.widget ? row.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        const QStringList cells = index.data(kCellsRole).toStringList();
        QRect cell = option.rect.adjusted(2, 0, 0, 0);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(row.palette.color(row.state.testFlag(QStyle::State_Selected)
                                              ? QPalette::HighlightedText
                                              : QPalette::Text));
        const QList<int> &widths = m_list->m_columnWidths;
        for (int column = 0; column < cells.size(); ++column) {
            const int width
                = column < widths.size() ? widths.at(column) : option.rect.right() - cell.left();
            cell.setWidth(width - 4);
            painter->drawText(
                cell, Qt::AlignLeft | Qt::AlignVCenter,
                option.fontMetrics.elidedText(cells.at(column), Qt::ElideRight, cell.width()));
            cell.moveLeft(cell.left() + width);
        }
        painter->restore();
    }

private:
    ListBox *m_list;
};

void useReadableHighlight(QAbstractItemView *list)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Highlight, QColor(32, 96, 150));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(palette);
}

void ListBox::usePainter()
{
    if (!dynamic_cast<RowPainter *>(itemDelegate()))
        setItemDelegate(new RowPainter(this));
    viewport()->update();
}

void ListBox::setRowPainter(std::function<QColor(bool)> fill, std::function<QColor()> text)
{
    m_rowFill = std::move(fill);
    m_rowText = std::move(text);
    usePainter();
}

void ListBox::setColumnWidths(const QList<int> &widths)
{
    m_columnWidths = widths;
    usePainter();
}

void ListBox::addRow(const QStringList &cells)
{
    // The row's text is the whole row, for whoever reads it as one text.
    auto *item = new QListWidgetItem(cells.join(u'\t'));
    item->setData(kCellsRole, cells);
    addItem(item);
}

QStringList ListBox::rowCells(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->data(kCellsRole).toStringList() : QStringList();
}

void ListBox::addRow(const QString &text, const QVariant &tag)
{
    auto *item = new QListWidgetItem(text);
    item->setData(kTagRole, tag);
    addItem(item);
}

QVariant ListBox::RowTag(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->data(kTagRole) : QVariant();
}

int ListBox::RowWithTag(const QVariant &tag) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(kTagRole) == tag)
            return row;
    }
    return -1;
}

void ListBox::RemoveRow(int row)
{
    QListWidgetItem *it = item(row);
    if (!it)
        return;
    if (it->isSelected() || currentRow() == row)
        setCurrentRow(-1, QItemSelectionModel::Clear);
    // Another chosen row stays chosen as it moves up, which Qt would report as a change.
    const QSignalBlocker quiet(this);
    delete takeItem(row);
}

int ListBox::ListIndex() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

QString ListBox::chosenText() const
{
    const int chosen = ListIndex();
    return chosen < 0 ? QString() : item(chosen)->text();
}

void ListBox::Sort()
{
    // QListWidget's own sort compares with case and is not stable. The rows are taken out
    // and put back, one change of the selection at most.
    clearSelection();
    std::vector<std::pair<QString, QListWidgetItem *>> rows;
    rows.reserve(size_t(count()));
    while (count() > 0) {
        QListWidgetItem *it = takeItem(0);
        rows.emplace_back(it->text().toUpper(), it);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[key, it] : rows)
        addItem(it);
    setCurrentRow(-1, QItemSelectionModel::Clear);
}

void ListBox::setCursorRow(int row)
{
    QListWidgetItem *it = item(row);
    if (!it)
        return;
    // A list on show scrolls to its new current row; this one stays where it is. Qt's view
    // scrolls there (QAbstractItemView::currentChanged) only while autoScroll is on, which is
    // documented for drags alone: the list's test checks that it still governs this.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    setCurrentItem(it, QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

void ListBox::setReorderable(bool on)
{
    m_reorderable = on;
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(on ? Qt::MoveAction : Qt::IgnoreAction);
}

void ListBox::paintEvent(QPaintEvent *event)
{
    if (m_rowFill) {
        const QColor fill = m_rowFill(false);
        if (fill.isValid())
            QPainter(viewport()).fillRect(event->rect(), fill);
    }
    QListWidget::paintEvent(event);
}
