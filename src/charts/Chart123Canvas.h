#pragma once

#include "Canvas.h"
#include "Chart123.h"
#include "ControlDesign.h"

#include <QImage>

#include <memory>

// The control that shows a chart: it opens with the chart in the blue theme, renders it into
// a buffered picture on Redraw and repaints from that picture while its size stays the same.
// A window that holds it sets the chart's type and data and then calls Redraw.
class Chart123Canvas : public Canvas
{
    Q_OBJECT
public:
    explicit Chart123Canvas(QWidget *parent = nullptr, bool antiAlias = false);

    // The design entry of a chart canvas, for a window's layout table.
    static ControlDesign design(const QString &name, const QRect &rect, bool antiAlias = false);

    std::shared_ptr<Chart123> iChart123;
    // Render at twice the size and halve the picture afterwards.
    bool AntiAlisis = false;
    // The picture of the last rendering: the chart laid out at the control's size, in the
    // device pixels of the surface it was painted on (devicePixelRatio tells how many).
    QImage pblp;

    // Renders the chart afresh and shows it at once.
    void Redraw();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Event_Open();
    // Renders the chart into pblp at the control's present size, `ratio` device pixels to
    // the control's pixel.
    void renderChart(qreal ratio);

    QSize m_renderedSize; // the control's size when pblp was rendered
    qreal m_renderedRatio = 0;
};
