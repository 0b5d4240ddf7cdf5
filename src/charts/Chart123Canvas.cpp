#include "Chart123Canvas.h"

#include "modThemeStyle.h"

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

QSize Chart123Canvas::targetSize() const
{
    // The picture matches the screen's pixels, so that it is shown unscaled.
    const qreal ratio = devicePixelRatioF();
    return QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
}

void Chart123Canvas::render()
{
    const QSize size = targetSize();
    const int scale = AntiAlisis ? 2 : 1;
    QImage picture;
    if (!size.isEmpty())
        picture = QImage(size * scale, QImage::Format_RGB32);
    m_renderedSize = size;
    if (picture.isNull()) {
        pblp = QImage();
        return;
    }
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        iChart123->Draw(painter, 0, 0, picture.width(), picture.height());
    }
    if (AntiAlisis) {
        QImage half = modThemeStyle::ScalePictureHalf(picture);
        // Should halving fail, the full picture is shown scaled down instead.
        pblp = half.isNull() ? picture : half;
    } else {
        pblp = picture;
    }
}

void Chart123Canvas::Redraw()
{
    render();
    repaint();
}

void Chart123Canvas::paintEvent(QPaintEvent *)
{
    if (pblp.isNull() || m_renderedSize != targetSize())
        render();
    QPainter painter(this);
    if (pblp.isNull())
        return;
    painter.drawImage(rect(), pblp);
}
