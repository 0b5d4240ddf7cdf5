#include "Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget *parent) : QWidget(parent) {}

void Canvas::setBackdrop(std::shared_ptr<const QPixmap> picture)
{
    setPicture(std::move(picture));
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (paintHook && paintHook(painter))
        return;
    // Scaled at every paint rather than cached: the size changes with every resize pass.
    if (m_backdrop && !m_backdrop->isNull())
        painter.drawPixmap(rect(), *m_backdrop);
}
