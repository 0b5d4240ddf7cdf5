/*
 * Paints a small triangle pointing right or left, scaled to the control and redrawn when its
 * facing changes.
 */
#include "PopupArrow.h"

#include <QPainter>
#include <QPolygon>

PopupArrow::PopupArrow(QWidget *parent) : QWidget(parent) {}

void PopupArrow::setFacing(int facing)
{
    m_facing = facing;
    update();
}

void PopupArrow::paintEvent(QPaintEvent *)
{
    // At most 8 pixels tall and half as wide, centred, whatever the control's size.
    const int height = qMax(2, qMin(8, qMin(this->height(), width() * 2)));
    const int half = height / 2;
    const QPoint centre = rect().center();
    const int top = centre.y() - half;
    const int bottom = top + height;
    // near is the left edge and far the right, whichever way the arrow faces. In a 20 by 20
    // control they are 7 and 11, with top 5 and bottom 13.
    const int near = centre.x() - half / 2;
    const int far = near + half;
    QPolygon triangle;
    if (m_facing == Right)
        triangle << QPoint(near, top) << QPoint(far, centre.y()) << QPoint(near, bottom);
    else
        triangle << QPoint(far, top) << QPoint(near, centre.y()) << QPoint(far, bottom);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An enabled arrow keeps the active colour even in an inactive window.
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(triangle);
}
