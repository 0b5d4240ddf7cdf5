/*
 * Turns text placed by its baseline and pictures into the drawing calls of a PrintJob, which it
 * holds by reference and which must outlive it. Drawing and measuring share wrapText, so
 * StringHeight and DrawString agree as long as typeface and size stay the same between the two
 * calls. Page breaks are left to the caller: nothing here compares y with Height.
 */
#include "PrinterGraphics.h"

#include "PrintService.h"
#include "TextSize.h"

#include <QFontDatabase>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace {

const qreal kDefaultSize = 12;

} // namespace

QStringList wrapText(const PrintPage &page, const QFont &font, const QString &text, qreal width)
{
    QString flat = text;
    // Pairs go first: replacing lone returns first would turn "a\r\nb" into three lines with an
    // empty one between.
    flat.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    flat.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = flat.split(QLatin1Char('\n'));
    if (width <= 0)
        return paragraphs;

    QStringList lines;
    const auto fits = [&](const QString &line) { return page.textWidth(font, line) <= width; };
    // Cuts characters off the end until the piece fits, then goes on with the rest. A piece keeps
    // at least one character, so the loop ends even at a width narrower than that. With letters 6
    // wide and a width of 25, ten letters become 4, 4 and 2.
    const auto push = [&](QString line) {
        while (line.size() > 1 && !fits(line)) {
            qsizetype cut = line.size() - 1;
            while (cut > 1 && !fits(line.left(cut)))
                --cut;
            lines.append(line.left(cut));
            line = line.mid(cut);
        }
        lines.append(line);
    };
    for (const QString &paragraph : paragraphs) {
        // Most paragraphs fit a line whole: one measure instead of one per word.
        if (!paragraph.trimmed().isEmpty() && fits(paragraph)) {
            lines.append(paragraph);
            continue;
        }
        // A run of blanks yields empty words, which put the blanks back when joined within a line.
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString current = words.first();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString candidate = current + QLatin1Char(' ') + words.at(i);
            // A word that fits no line starts where it is and is cut at the edge, rather than
            // leaving a short line before it.
            if (fits(candidate) || current.trimmed().isEmpty() || !fits(words.at(i))) {
                current = candidate;
                continue;
            }
            push(current.trimmed());
            // Empty words after the break are skipped, so the new line does not start with blanks.
            current = words.at(i);
            while (current.isEmpty() && i + 1 < words.size())
                current = words.at(++i);
        }
        push(current.trimmed().isEmpty() ? QString() : current);
    }
    return lines;
}

PrinterGraphics::PrinterGraphics(PrintJob &job) : m_job(job)
{
    // Gives m_font a face and a size before the first text.
    setTextFont(QString());
}

void PrinterGraphics::setTextFont(const QString &family)
{
    // The program's stored typeface may name a font this machine lacks; Qt would then pick a
    // substitute by its own rules, which differ between the screen and the PDF engine.
    const bool usable = !family.isEmpty() && family != QLatin1String("System")
        && QFontDatabase::hasFamily(family);
    m_family = usable ? family : systemFamily();
    // A new QFont has Qt's default size, so the current one is set again.
    m_font = QFont(m_family);
    m_font.setPointSizeF(m_size);
}

void PrinterGraphics::setTextSize(qreal points)
{
    m_size = points > 0 ? points : kDefaultSize;
    m_font.setPointSizeF(m_size);
}

qreal PrinterGraphics::DrawString(const QString &text, qreal x, qreal y, qreal wrapWidth, bool)
{
    const QStringList lines = wrap(text, wrapWidth);
    const qreal spacing = TextHeight();
    // The job places text by its top: with an ascent of 9, a baseline at 100 gives 91.
    qreal top = y - m_job.ascent(m_font);
    for (const QString &line : lines) {
        if (!line.isEmpty())
            m_job.drawText(QPointF(x, top), m_font, line, m_colour);
        top += spacing;
    }
    return lines.size() * spacing;
}

qreal PrinterGraphics::TextHeight() const
{
    return m_job.lineSpacing(m_font);
}

qreal PrinterGraphics::StringHeight(const QString &text, qreal wrapWidth) const
{
    return wrap(text, wrapWidth).size() * TextHeight();
}

QStringList PrinterGraphics::wrap(const QString &text, qreal wrapWidth) const
{
    return wrapText(m_job, m_font, text, wrapWidth);
}

qreal PrinterGraphics::Width() const
{
    return m_job.size().width();
}

qreal PrinterGraphics::Height() const
{
    return m_job.size().height();
}

void PrinterGraphics::NextPage()
{
    m_job.newPage();
}

void PrinterGraphics::DrawPicture(const QImage &picture, qreal x, qreal y, qreal width,
                                  qreal height)
{
    m_job.drawPicture(QRectF(x, y, width, height), picture);
}

void PrinterGraphics::DrawPicture(const QImage &picture, qreal x, qreal y, qreal width,
                                  qreal height, int sourceX, int sourceY, int sourceWidth,
                                  int sourceHeight)
{
    // Also keeps the divisions below from dividing by zero.
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const QRect source(sourceX, sourceY, sourceWidth, sourceHeight);
    const QRect shown = source.intersected(picture.rect());
    if (shown.isEmpty())
        return;
    // The scale comes from the whole source asked for, not the part shown. A 100-pixel-wide
    // picture with source x -50 and width 100, drawn 200 wide at x 0, has scale 2: its left 50
    // pixels land at 100, 100 wide.
    const qreal across = width / sourceWidth;
    const qreal down = height / sourceHeight;
    const QRectF target(x + (shown.x() - sourceX) * across, y + (shown.y() - sourceY) * down,
                        shown.width() * across, shown.height() * down);
    m_job.drawPicture(target, shown == picture.rect() ? picture : picture.copy(shown));
}
