#include "PrintService.h"

#include "Headless.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Margins asked for before the print dialog opens; the user may change them there.
const QMarginsF kMargins(15, 15, 15, 15);

// Draws on a printer or PDF writer. The painter works in device pixels, so positions are
// scaled from points; fonts given in points are sized for the device by Qt itself.
class PainterJob : public PrintJob
{
public:
    // `device` is owned by `owner`, which the job keeps alive until it is finished.
    PainterJob(std::shared_ptr<void> owner, QPagedPaintDevice *device, const QSizeF &area)
        : m_owner(std::move(owner)), m_device(device), m_area(area),
          m_scale(device->logicalDpiY() / 72.0)
    {
        m_painter.begin(device);
    }
    ~PainterJob() override { finish(); }

    QSizeF size() const override { return m_area; }

    qreal textWidth(const QFont &font, const QString &text) const override
    {
        return QFontMetricsF(font, m_device).horizontalAdvance(text) / m_scale;
    }
    qreal lineSpacing(const QFont &font) const override
    {
        return QFontMetricsF(font, m_device).lineSpacing() / m_scale;
    }
    void drawText(const QPointF &topLeft, const QFont &font, const QString &text) override
    {
        if (!m_painter.isActive())
            return;
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, m_device);
        m_painter.drawText(QPointF(topLeft.x() * m_scale, topLeft.y() * m_scale + metrics.ascent()),
                           text);
    }
    void drawLine(const QPointF &from, const QPointF &to) override
    {
        if (!m_painter.isActive())
            return;
        m_painter.setPen(QPen(Qt::black, 0.5 * m_scale));
        m_painter.drawLine(from * m_scale, to * m_scale);
    }
    void drawPicture(const QRectF &target, const QImage &picture) override
    {
        if (!m_painter.isActive())
            return;
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(QRectF(target.topLeft() * m_scale, target.size() * m_scale), picture);
    }
    void newPage() override
    {
        if (m_painter.isActive())
            m_device->newPage();
    }
    bool finish() override
    {
        if (m_finished)
            return m_ok;
        m_finished = true;
        m_ok = m_painter.isActive() && m_painter.end();
        return m_ok;
    }

private:
    std::shared_ptr<void> m_owner;
    QPagedPaintDevice *m_device;
    QSizeF m_area;
    qreal m_scale;
    QPainter m_painter;
    bool m_finished = false;
    bool m_ok = false;
};

} // namespace

std::unique_ptr<PrintJob> PrintService::begin(const QString &title)
{
    if (isHeadless())
        return nullptr;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setPageMargins(kMargins, QPageLayout::Millimeter);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setWindowTitle(title);
    // A report prints whole: no page range, selection or current page to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const QSizeF area = printer->pageRect(QPrinter::Point).size();
    QPrinter *device = printer.get();
    return std::make_unique<PainterJob>(std::move(printer), device, area);
}

std::unique_ptr<PrintJob> PrintService::pdf(const QString &file, const QString &title,
                                            QPageSize::PageSizeId paper)
{
    auto writer = std::make_shared<QPdfWriter>(file);
    writer->setTitle(title);
    writer->setResolution(600);
    writer->setPageLayout(
        QPageLayout(QPageSize(paper), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
    const QSizeF area = writer->pageLayout().paintRect(QPageLayout::Point).size();
    QPdfWriter *device = writer.get();
    return std::make_unique<PainterJob>(std::move(writer), device, area);
}

template<>
PrintService &Service<PrintService>::realInstance()
{
    static PrintService service;
    return service;
}
