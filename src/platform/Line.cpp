#include "Line.h"

#include <QPainter>

Line::Line(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(const QLine &line)
{
    m_line = line;
    // The widget covers the line's bounding box, one pixel wider each way.
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1);
    setGeometry(box);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(m_line.translated(-pos()));
}
