#include "PrintService.h"

#include "Headless.h"

#include <QApplication>
#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QPrintDialog>
#include <QPrinter>

#include <vector>

namespace {

// Margins asked for before the print dialog opens; the user may change them there.
const QMarginsF kMargins(15, 15, 15, 15);

// Draws on a printer or PDF writer. The pages are kept as drawing steps and painted only
// when the job finishes, so a job that is aborted never reaches the printer or leaves a file:
// neither print engine can take back what it has been given. The painter works in device
// pixels, so positions are scaled from points; fonts given in points are sized for the device
// by Qt itself.
class PainterJob : public PrintJob
{
public:
    // `device` is owned by `owner`, which the job keeps alive until it is finished.
    PainterJob(std::shared_ptr<void> owner, QPagedPaintDevice *device, const QSizeF &area)
        : m_owner(std::move(owner)), m_device(device), m_area(area),
          m_scale(device->logicalDpiY() / 72.0)
    {}
    ~PainterJob() override { finish(); }

    QSizeF size() const override { return m_area; }

    qreal textWidth(const QFont &font, const QString &text) const override
    {
        return metrics(font).horizontalAdvance(text) / m_scale;
    }
    qreal lineSpacing(const QFont &font) const override
    {
        return metrics(font).lineSpacing() / m_scale;
    }
    qreal ascent(const QFont &font) const override { return metrics(font).ascent() / m_scale; }
    void drawText(const QPointF &topLeft, const QFont &font, const QString &text,
                  const QColor &colour) override
    {
        add({Step::Text, topLeft, {}, {}, font, text, colour, {}});
    }
    void drawLine(const QPointF &from, const QPointF &to) override
    {
        add({Step::Line, from, to, {}, {}, {}, {}, {}});
    }
    void drawPicture(const QRectF &target, const QImage &picture) override
    {
        add({Step::Picture, {}, {}, target, {}, {}, {}, picture});
    }
    void newPage() override { add({Step::Page, {}, {}, {}, {}, {}, {}, {}}); }
    bool finish() override
    {
        if (m_state != State::Drawing)
            return m_ok;
        m_state = State::Finished;
        QPainter painter;
        if (painter.begin(m_device)) {
            for (const Step &step : std::as_const(m_steps))
                paint(painter, step);
            m_ok = painter.end();
        }
        m_steps.clear();
        return m_ok;
    }
    void abort() override
    {
        if (m_state != State::Drawing)
            return;
        m_state = State::Aborted;
        m_steps.clear();
    }

private:
    // Wrapping measures many times per line; making the metrics anew each time costs more
    // than the measuring.
    const QFontMetricsF &metrics(const QFont &font) const
    {
        const QString key = font.key();
        auto found = m_metrics.constFind(key);
        if (found == m_metrics.constEnd())
            found = m_metrics.insert(key, QFontMetricsF(font, m_device));
        return *found;
    }
    mutable QHash<QString, QFontMetricsF> m_metrics;

    struct Step
    {
        enum Kind { Text, Line, Picture, Page } kind;
        QPointF at; // a text's top left, a line's start
        QPointF to;
        QRectF target;
        QFont font;
        QString text;
        QColor colour;
        QImage picture;
    };
    enum class State { Drawing, Finished, Aborted };

    void add(Step &&step)
    {
        if (m_state == State::Drawing)
            m_steps.push_back(std::move(step));
    }
    void paint(QPainter &painter, const Step &step) const
    {
        switch (step.kind) {
        case Step::Text: {
            painter.setFont(step.font);
            painter.setPen(step.colour.isValid() ? step.colour : QColor(Qt::black));
            const QFontMetricsF metrics(step.font, m_device);
            painter.drawText(
                QPointF(step.at.x() * m_scale, step.at.y() * m_scale + metrics.ascent()),
                step.text);
            break;
        }
        case Step::Line:
            painter.setPen(QPen(Qt::black, 0.5 * m_scale));
            painter.drawLine(step.at * m_scale, step.to * m_scale);
            break;
        case Step::Picture:
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(step.target.topLeft() * m_scale, step.target.size() * m_scale),
                              step.picture);
            break;
        case Step::Page:
            m_device->newPage();
            break;
        }
    }

    std::shared_ptr<void> m_owner;
    QPagedPaintDevice *m_device;
    QSizeF m_area;
    qreal m_scale;
    std::vector<Step> m_steps;
    State m_state = State::Drawing;
    bool m_ok = false;
};

} // namespace

std::unique_ptr<PrintJob> PrintService::begin(const QString &title)
{
    if (isHeadless())
        return nullptr;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName(title));
    printer->setPageMargins(kMargins, QPageLayout::Millimeter);
    const bool accepted = choosePrinter(*printer, [&title](QPrinter &chosen) {
        QPrintDialog dialog(&chosen, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        // A report prints whole: no page range, selection or current page to choose.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile
                          | QAbstractPrintDialog::PrintShowPageSize);
        return dialog.exec() == QDialog::Accepted;
    });
    if (!accepted)
        return nullptr;
    const QSizeF area = printer->pageRect(QPrinter::Point).size();
    QPrinter *device = printer.get();
    return std::make_unique<PainterJob>(std::move(printer), device, area);
}

bool PrintService::choosePrinter(QPrinter &printer, const std::function<bool(QPrinter &)> &dialog)
{
    if (m_lastChoice) {
        // The printer first, so that the paper is set on the printer that prints it.
        printer.setPrinterName(m_lastChoice->printer);
        printer.setPageSize(m_lastChoice->paper);
    }
    if (!dialog(printer))
        return false;
    m_lastChoice = Choice{printer.printerName(), printer.pageLayout().pageSize()};
    return true;
}

QString PrintService::documentName(const QString &title)
{
    QString name = title;
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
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
