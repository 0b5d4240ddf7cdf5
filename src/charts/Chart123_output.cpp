// The ways a finished chart leaves its canvas: its legend, a picture file and a printed page.

#include "Chart123.h"

#include "FileChooser.h"
#include "MessageService.h"
#include "PrintService.h"
#include "modThemeStyle.h"

#include <QPainter>

namespace {

// Beyond these a picture of the chart is not made: it would take hundreds of megabytes.
constexpr int kLargestSide = 10000;
constexpr qint64 kLargestArea = 50'000'000;
// Pixels per unit of a printed page: 288 dots to the inch.
constexpr int kPrintScale = 4;

} // namespace

QImage Chart123::picture(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide
        || qint64(width) * height > kLargestArea)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, 0, 0, width, height);
    return image;
}

void Chart123::ExportChart(float width, float height)
{
    const QString file
        = ChooseFileToSave(QStringLiteral("Export Chart"), QStringLiteral("PNG pictures"),
                           QStringLiteral("png"), QStringLiteral("chart.png"));
    if (file.isEmpty())
        return;
    const QImage image = picture(toInt32(width), toInt32(height));
    if (image.isNull() || !image.save(file, "PNG"))
        MsgBox(QStringLiteral("The chart could not be saved as \"%1\".").arg(file));
}

std::shared_ptr<Group2D> Chart123::DrawLegend(QPainter &g)
{
    const ThemeStyle &legend = *ChartLegend;
    const Chart123Data &table = *ChartData;
    const int rows = table.Rows();
    const bool across = legend.Align == 2 || legend.Align == 3;
    const bool down = legend.Align == 0 || legend.Align == 1;
    float margin = 0;
    float stepAcross = 0;
    float stepDown = 0;
    if (across || down) {
        const double size = across ? legend.width : legend.height;
        margin = float(size * 0.05);
        const float rest = float(size - double(margin));
        // An empty table draws no entry, so the step is not worked out.
        const float step = rows >= 0 ? float(double(rest) / (rows + 1)) : 0;
        (across ? stepAcross : stepDown) = step;
    }

    Group2D background;
    modThemeStyle::DrawFill(background, legend);
    DrawObject(g, background, 0, 0);

    auto markers = std::make_shared<Group2D>();
    const auto entry = [&](int row, double cx, double cy) {
        modThemeStyle::DrawDataPoint(*markers, table.RowDataPointer.value(row), RGB(0, 0, 0),
                                     table.RowStyle.value(row)->FillColor, toInt32(cx), toInt32(cy),
                                     15, 15, QString());
    };
    if (across) {
        double cx = legend.x + double(margin) / 2;
        const double cy = legend.y + double(legend.height) / 2;
        for (int row = 0; row <= rows; ++row) {
            entry(row, cx, cy);
            DrawString(g, table.RowTitle.value(row), toInt32(cx + 15), toInt32(cy + 5),
                       toInt32(stepAcross));
            cx += stepAcross;
        }
    } else if (down) {
        const double cx = legend.x + 15.0;
        double cy = legend.y + double(margin) / 2 + double(stepDown) / 2;
        for (int row = 0; row <= rows; ++row) {
            entry(row, cx, cy);
            DrawString(g, table.RowTitle.value(row), toInt32(cx), toInt32(cy),
                       toInt32(legend.width));
            cy += stepDown;
        }
    }
    DrawObject(g, *markers, 0, 0);
    return markers;
}

void Chart123::Print()
{
    std::unique_ptr<PrintJob> job = PrintService::current().begin(QStringLiteral("Chart"));
    if (!job)
        return;
    // The chart is laid out at the page's size in points and drawn once into a picture finer
    // than the page's units, which the page then shows over its whole printable area.
    const int width = toInt32(job->size().width());
    const int height = toInt32(job->size().height());
    if (width > 0 && height > 0) {
        QImage image(width * kPrintScale, height * kPrintScale, QImage::Format_RGB32);
        if (!image.isNull()) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(kPrintScale, kPrintScale);
            Draw(painter, 0, 0, width, height);
            painter.end();
            job->drawPicture(QRectF(0, 0, width, height), image);
        }
    }
    if (!job->finish())
        MsgBox(QStringLiteral("The chart could not be printed."));
}
