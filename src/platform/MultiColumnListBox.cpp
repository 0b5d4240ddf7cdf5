#include "MultiColumnListBox.h"

#include "ListBox.h"
#include "TextSize.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace {

const Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Thin dotted lines between rows and solid ones between columns.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        const QRect &r = option.rect;
        QPen pen(option.palette.color(QPalette::Mid), 0, Qt::DotLine);
        painter->setPen(pen);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        pen.setStyle(Qt::SolidLine);
        painter->setPen(pen);
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

// A cell's alignment with a vertical part, so right-aligned text stays centred in its row.
Qt::Alignment cellAlignment(Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

} // namespace

MultiColumnListBox::MultiColumnListBox(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // Rows of one line are all as high as the first, so long lists are not measured row by row.
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new GridDelegate(this));
    useReadableHighlight(this);
    // The list sorts itself through its owner's comparison, never through the view's.
    setSortingEnabled(false);
    QHeaderView *heading = header();
    heading->setStretchLastSection(false);
    heading->setMinimumSectionSize(0);
    heading->setSectionsMovable(false);
    heading->setSectionsClickable(true);
    heading->setSortIndicator(-1, Qt::AscendingOrder);
    connect(heading, &QHeaderView::sectionClicked, this, &MultiColumnListBox::headingClicked);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &MultiColumnListBox::reportSelection);
}

ControlDesign MultiColumnListBox::design(const QString &name, const QRect &rect,
                                         const QStringList &headings, bool border)
{
    return ControlDesign::custom(name, rect, [headings, border, rect](QWidget *parent) {
        auto *list = new MultiColumnListBox(parent);
        list->m_designWidth = rect.width();
        list->setHeadings(headings);
        if (!border)
            list->setFrameShape(QFrame::NoFrame);
        return list;
    });
}

QString MultiColumnListBox::Heading(int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    return headerItem()->text(column);
}

void MultiColumnListBox::setHeading(int column, const QString &text)
{
    if (column < 0)
        return;
    if (column >= columnCount())
        setColumnCount(column + 1);
    headerItem()->setText(column, text);
    applyColumnWidths();
}

void MultiColumnListBox::setHeadings(const QStringList &headings)
{
    setColumnCount(int(headings.size()));
    setHeaderLabels(headings);
    for (auto it = m_alignments.cbegin(); it != m_alignments.cend(); ++it) {
        if (it.key() < columnCount())
            headerItem()->setTextAlignment(it.key(), cellAlignment(it.value()));
    }
    applyColumnWidths();
}

void MultiColumnListBox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    // A design's widths are its own: set after the window was scaled, they are scaled too.
    m_widthsSetAt = m_designWidth > 0 ? m_designWidth : width();
    applyColumnWidths();
}

void MultiColumnListBox::applyColumnWidths()
{
    const int columns = columnCount();
    if (columns == 0)
        return;
    // Until the list is first shown its viewport keeps a stale size.
    const int available = isVisible() ? viewport()->width() : contentsRect().width();
    QList<int> widths(columns, -1);
    // Widths in pixels are the list's at its design width (or, for a list made without a
    // design, at the width it had when they were set); they grow and shrink with the list, as
    // the resizing base scales a window's controls.
    const double scale = m_widthsSetAt > 0 ? double(width()) / m_widthsSetAt : 1.0;
    const QStringList parts = m_columnWidths.split(u',');
    for (int column = 0; column < columns && column < parts.size(); ++column) {
        QString part = parts.at(column).trimmed();
        const bool percent = part.endsWith(u'%');
        if (percent)
            part.chop(1);
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (ok && value >= 0)
            widths[column] = percent ? int(available * value / 100.0) : int(value * scale);
    }
    int named = 0;
    int unnamed = 0;
    for (int width : std::as_const(widths)) {
        if (width < 0)
            ++unnamed;
        else
            named += width;
    }
    const int rest = std::max(0, available - named);
    // Spare pixels go one each to the first unnamed columns, so the shares fill the rest.
    int spare = unnamed ? rest % unnamed : 0;
    for (int column = 0; column < columns; ++column) {
        int width = widths.at(column);
        if (width < 0) {
            width = rest / unnamed + (spare > 0 ? 1 : 0);
            --spare;
        }
        setColumnWidth(column, width);
    }
    fitHeadings();
}

void MultiColumnListBox::fitHeadings()
{
    QHeaderView *heading = header();
    const int margin = heading->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading);
    const auto room = [&](int column) { return heading->sectionSize(column) - 2 * margin; };
    // The headings keep one face whatever the list shows and however it is sorted: the rows'
    // own, smaller only where a heading would not show whole in it.
    const auto fits = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        for (int column = 0; column < columnCount(); ++column) {
            const QString text = headerItem()->text(column);
            if (!text.isEmpty() && metrics.horizontalAdvance(text) > room(column))
                return false;
        }
        return true;
    };
    QFont fitted = font();
    fitted.setPixelSize(fittedPixelSize(font(), QFontInfo(font()).pixelSize(), fits));
    if (heading->font() != fitted)
        heading->setFont(fitted);
    // The sort arrow shares its column's room with the heading: it shows only where the
    // heading still shows whole beside it.
    const int sorted = heading->sortIndicatorSection();
    if (sorted < 0 || sorted >= columnCount())
        return;
    const int arrow
        = heading->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, heading) + margin;
    heading->setSortIndicatorShown(
        QFontMetrics(fitted).horizontalAdvance(headerItem()->text(sorted)) <= room(sorted) - arrow);
}

void MultiColumnListBox::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeadings();
}

void MultiColumnListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    m_alignments.insert(column, alignment);
    if (column >= columnCount())
        return;
    const Qt::Alignment cell = cellAlignment(alignment);
    headerItem()->setTextAlignment(column, cell);
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setTextAlignment(column, cell);
}

Qt::Alignment MultiColumnListBox::columnAlignment(int column) const
{
    return m_alignments.value(column, kDefaultAlignment);
}

void MultiColumnListBox::AddRow(const QStringList &cells)
{
    auto *item = new QTreeWidgetItem;
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column) {
        if (column < cells.size())
            item->setText(column, cells.at(column));
        const auto alignment = m_alignments.constFind(column);
        if (alignment != m_alignments.cend())
            item->setTextAlignment(column, cellAlignment(*alignment));
    }
    addTopLevelItem(item);
}

QString MultiColumnListBox::Cell(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return {};
    return item->text(column);
}

void MultiColumnListBox::setCell(int row, int column, const QString &text)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (item && column >= 0 && column < columnCount())
        item->setText(column, text);
}

void MultiColumnListBox::DeleteAllRows()
{
    // Emptying the list is the code's own doing, not a choice of a row.
    const QSignalBlocker blocker(this);
    clear();
    m_reported = nullptr;
}

int MultiColumnListBox::ListIndex() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void MultiColumnListBox::setListIndex(int row)
{
    QTreeWidgetItem *item = topLevelItem(row);
    if (!item) {
        clearSelection();
        forgetCurrentRow();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

void MultiColumnListBox::reportSelection()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    const QTreeWidgetItem *now = selected.isEmpty() ? nullptr : selected.first();
    if (now == m_reported)
        return;
    m_reported = now;
    Q_EMIT Change();
}

void MultiColumnListBox::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first row current when a list without a current row gets the focus, and
    // draws it so: a list where nothing is chosen stays without one.
    QTreeWidget::focusInEvent(event);
    if (selectedItems().isEmpty())
        forgetCurrentRow();
}

void MultiColumnListBox::forgetCurrentRow()
{
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void MultiColumnListBox::setSortedColumn(int column)
{
    m_sortColumn = column;
}

int MultiColumnListBox::ColumnSortDirection(int column) const
{
    return m_sortDirections.value(column, 1);
}

void MultiColumnListBox::setColumnSortDirection(int column, int direction)
{
    m_sortDirections.insert(column, direction < 0 ? -1 : 1);
}

void MultiColumnListBox::Sort()
{
    const int column = m_sortColumn;
    const int rows = topLevelItemCount();
    if (column < 0 || column >= columnCount() || rows < 2)
        return;
    const int direction = ColumnSortDirection(column);
    // Rows are compared by their places before the sort, the only places the owner knows.
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    const auto compare = [&](int row1, int row2) {
        int result = 0;
        if (!CompareRows || !CompareRows(row1, row2, column, result))
            result = QString::compare(Cell(row1, column), Cell(row2, column), Qt::CaseSensitive);
        return (result > 0) - (result < 0);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(a, b) * direction < 0; });

    // Moving the rows keeps the selected one selected; it is the same row, so no Change.
    const QSignalBlocker blocker(this);
    QTreeWidgetItem *current = currentItem();
    const QList<QTreeWidgetItem *> selected = selectedItems();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows);
    for (int row : std::as_const(order))
        items << topLevelItem(row);
    for (int row = rows - 1; row >= 0; --row)
        takeTopLevelItem(row);
    addTopLevelItems(items);
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *item : selected)
        item->setSelected(true);
    header()->setSortIndicator(column, direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    fitHeadings();
}

void MultiColumnListBox::headingClicked(int column)
{
    if (column == m_sortColumn)
        setColumnSortDirection(column, -ColumnSortDirection(column));
    m_sortColumn = column;
    Sort();
}

void MultiColumnListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}
