#include "ListBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Draws each row in the colours that the list's owner gives.
class RowPainter : public QStyledItemDelegate
{
public:
    explicit RowPainter(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        const bool selected = row.state.testFlag(QStyle::State_Selected);
        const QColor fill = m_list->m_rowFill ? m_list->m_rowFill(selected) : QColor();
        if (fill.isValid())
            painter->fillRect(row.rect, fill);
        // The fill stands in for the style's highlight, or there is none.
        row.state &= ~QStyle::State_Selected;
        const QColor text = m_list->m_rowText ? m_list->m_rowText() : QColor();
        if (text.isValid())
            row.palette.setColor(QPalette::Text, text);
        QStyledItemDelegate::paint(painter, row, index);
    }

private:
    ListBox *m_list;
};

void ListBox::setRowPainter(std::function<QColor(bool)> fill, std::function<QColor()> text)
{
    m_rowFill = std::move(fill);
    m_rowText = std::move(text);
    if (!dynamic_cast<RowPainter *>(itemDelegate()))
        setItemDelegate(new RowPainter(this));
    viewport()->update();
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
