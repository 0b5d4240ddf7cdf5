#pragma once

#include "Service.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QColor;
class QFont;
class QImage;
class QPrinter;
class QRectF;
class QPointF;
class QString;

// The page of a print job that is being drawn. Every measure is in points, 72 to the inch,
// from the top-left corner of the printable area; fonts are given in points as well.
class PrintPage
{
public:
    virtual ~PrintPage() = default;
    // The printable area.
    virtual QSizeF size() const = 0;
    virtual qreal textWidth(const QFont &font, const QString &text) const = 0;
    // From the top of one line of text to the top of the next.
    virtual qreal lineSpacing(const QFont &font) const = 0;
    // From the top of a line of text to its baseline.
    virtual qreal ascent(const QFont &font) const = 0;
    // One line of text, its top-left corner at `topLeft`.
    virtual void drawText(const QPointF &topLeft, const QFont &font, const QString &text,
                          const QColor &colour)
        = 0;
    virtual void drawLine(const QPointF &from, const QPointF &to) = 0;
    // A picture stretched over `target`.
    virtual void drawPicture(const QRectF &target, const QImage &picture) = 0;
};

// A print job: drawn page by page, printed when finished.
class PrintJob : public PrintPage
{
public:
    virtual void newPage() = 0;
    // Ends the job; false when its output could not be made. A job that is dropped
    // unfinished is finished then.
    virtual bool finish() = 0;
    // Drops the job: nothing is printed and no file is written. Drawing afterwards is
    // ignored and finish() returns false.
    virtual void abort() = 0;
};

// Printing. The program prints through the print dialog, where the user may also choose
// to print to a PDF file; tests install a double.
class PrintService : public Service<PrintService>
{
public:
    virtual ~PrintService() = default;
    // Shows the print dialog; null when the user cancels it.
    virtual std::unique_ptr<PrintJob> begin(const QString &title);

    // Runs `dialog` (true: accepted) over `printer`, which first gets the printer and paper
    // accepted last in this run, so that each job offers them again. An accepted choice is
    // kept for the next job; a cancelled one is not.
    bool choosePrinter(QPrinter &printer, const std::function<bool(QPrinter &)> &dialog);

    // The document name of a job titled `title`, which the print dialog also proposes as the
    // name of a file to print to: a "/" would name a folder there, so it becomes "-".
    static QString documentName(const QString &title);

    // A job that writes `file` as PDF without asking, for tools and tests.
    static std::unique_ptr<PrintJob> pdf(const QString &file, const QString &title,
                                         QPageSize::PageSizeId paper = QPageSize::A4);

private:
    struct Choice
    {
        QString printer; // empty: printed to a file
        QPageSize paper;
    };
    std::optional<Choice> m_lastChoice;
};
