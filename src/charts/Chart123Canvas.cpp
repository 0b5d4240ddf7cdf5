#include "Chart123Canvas.h"

#include "modThemeStyle.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

Chart123Canvas::Chart123Canvas(QWidget *parent, bool antiAlias)
    : Canvas(parent), AntiAlisis(antiAlias)
{
    Event_Open();
}

ControlDesign Chart123Canvas::design(const QString &name, const QRect &rect, bool antiAlias)
{
    return ControlDesign::custom(
        name, rect, [antiAlias](QWidget *parent) { return new Chart123Canvas(parent, antiAlias); });
}

void Chart123Canvas::Event_Open()
{
    iChart123 = std::make_shared<Chart123>();
    Chart123 &chart = *iChart123;
    chart.ChartTheme->SetBlueTheme();
    chart.ChartType = 1;
    chart.ChartGrid->ChartData = chart.ChartData;
    chart.ChartGrid->Intervals = 18;
    chart.ChartGrid->Style->FillColor = RGB(255, 255, 255);
    chart.ChartGrid->Style->BorderWidth = 2;
    chart.ChartGrid->AltColor = RGB(92, 197, 109);
    chart.ChartGrid->AltColorTransparent = 70;
    chart.BackGround->Visible = true;
    chart.BackGround->FillTransparent = 100;
    chart.BackGround->Gradient = true;
    chart.BackGround->GradientColor = RGB(186, 204, 225);
    chart.BackGround->FillColor = RGB(48, 97, 163);
    // A title of blanks shows nothing but keeps the top band free for a caption laid over it.
    chart.ChartTitle->Text = QString(39, u' ');
    chart.ChartTitle->Visible = true;
    chart.ChartLegend->Align = 3;
    chart.ChartLegend->Gradient = true;
    chart.ChartLegend->FillColor = RGB(48, 97, 163);
    chart.ChartLegend->BorderWidth = 2;
    chart.ChartLegend->GradientColor = RGB(186, 204, 225);
    chart.ChartLegend->BorderTransparent = 100;
    chart.ChartLegend->Visible = true;
    chart.Style->Gradient = false;
    chart.Style->Shadow = false;
}

void Chart123Canvas::renderChart(qreal ratio)
{
    // Laid out at the control's own size, so text and bands keep their size on a dense
    // screen, and drawn at the screen's pixels, so it shows unscaled and sharp.
    const QSize logical = size();
    const QSize pixels(int(std::lround(logical.width() * ratio)),
                       int(std::lround(logical.height() * ratio)));
    const int scale = AntiAlisis ? 2 : 1;
    QImage picture;
    if (!pixels.isEmpty())
        picture = QImage(pixels * scale, QImage::Format_RGB32);
    m_renderedSize = logical;
    m_renderedRatio = ratio;
    if (picture.isNull()) {
        pblp = QImage();
        return;
    }
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.scale(qreal(pixels.width()) / logical.width(),
                      qreal(pixels.height()) / logical.height());
        iChart123->Draw(painter, 0, 0, logical.width() * scale, logical.height() * scale);
    }
    if (AntiAlisis) {
        QImage half = modThemeStyle::ScalePictureHalf(picture);
        // Should halving fail, the full picture is shown scaled down instead.
        pblp = half.isNull() ? picture : half;
    } else {
        pblp = picture;
    }
    pblp.setDevicePixelRatio(qreal(pblp.width()) / logical.width());
}

void Chart123Canvas::Redraw()
{
    renderChart(devicePixelRatioF());
    repaint();
}

void Chart123Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The surface painted on: the screen's, or a picture the control is rendered into.
    const QPaintDevice *surface
        = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = surface ? surface->devicePixelRatioF() : devicePixelRatioF();
    if (pblp.isNull() || m_renderedSize != size() || m_renderedRatio != ratio)
        renderChart(ratio);
    if (pblp.isNull())
        return;
    painter.drawImage(rect(), pblp);
}
