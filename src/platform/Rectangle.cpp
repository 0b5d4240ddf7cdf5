/*
 * Stores two colours and a border width, and repaints the widget after each change.
 */
#include "Rectangle.h"

#include <QPainter>

Rectangle::Rectangle(QWidget *parent) : QWidget(parent) {}

void Rectangle::setFillColor(const QColor &colour)
{
    m_fill = colour;
    update();
}

void Rectangle::setBorderColor(const QColor &colour)
{
    m_border = colour;
    update();
}

void Rectangle::setBorderWidth(int pixels)
{
    m_borderWidth = qMax(0, pixels);
    update();
}

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_border);
    // The fill leaves the border showing: at width 1, a 10 by 10 widget gets an 8 by 8 fill.
    painter.fillRect(rect().adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth),
                     m_fill);
}
