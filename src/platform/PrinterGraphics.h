#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class PrintJob;
class PrintPage;
class QImage;

// `text` as lines no wider than `width` on `page` in `font`: broken at blanks (the blanks at a
// break are dropped), a word wider than a whole line cut at the edge; carriage returns, line
// feeds and CR LF pairs always start a new line. A width of 0 or less only breaks at those.
// Empty text is one empty line.
QStringList wrapText(const PrintPage &page, const QFont &font, const QString &text, qreal width);

// A print job's current page as the print-outs draw on it: a current typeface, size and
// colour, and text placed by the baseline of its first line, wrapped within a width.
// Measures are points (72 to the inch) from the top left of the printable area. Text stays
// text in a PDF.
class PrinterGraphics
{
public:
    explicit PrinterGraphics(PrintJob &job);

    // "System", an empty name or a family that is not installed prints in the face that the
    // screen shows for "System".
    void setTextFont(const QString &family);
    QString TextFont() const { return m_family; }
    // 0 or less prints at 12 points.
    void setTextSize(qreal points);
    qreal TextSize() const { return m_size; }
    void setForeColor(const QColor &colour) { m_colour = colour; }
    QColor ForeColor() const { return m_colour; }
    // The font that the current settings draw with.
    QFont font() const { return m_font; }

    // Draws `text` with the baseline of its first line at y. With a wrap width above 0 the
    // text breaks at blanks into lines no wider than that (a word wider than a whole line is
    // cut at the edge); carriage returns and line feeds always start a new line. `condense`
    // is accepted and ignored: text is never squeezed. Empty lines draw nothing. Returns
    // the height drawn, which is StringHeight(text, wrapWidth).
    qreal DrawString(const QString &text, qreal x, qreal y, qreal wrapWidth = 0,
                     bool condense = false);
    // The height of one line in the current font.
    qreal TextHeight() const;
    // The height of `text` as DrawString would lay it out: its lines times TextHeight. Empty
    // text counts as one line.
    qreal StringHeight(const QString &text, qreal wrapWidth) const;
    // The lines DrawString draws.
    QStringList wrap(const QString &text, qreal wrapWidth) const;

    qreal Width() const;
    qreal Height() const;
    void NextPage();
    // A picture stretched over the rectangle.
    void DrawPicture(const QImage &picture, qreal x, qreal y, qreal width, qreal height);
    // The source rectangle of `picture`, in its pixels, stretched over the target rectangle.
    // A source reaching past the picture's edges keeps its scale: only the part on the
    // picture is drawn, over the matching part of the target, and nothing when none is.
    void DrawPicture(const QImage &picture, qreal x, qreal y, qreal width, qreal height,
                     int sourceX, int sourceY, int sourceWidth, int sourceHeight);

    PrintJob &job() { return m_job; }

private:
    PrintJob &m_job;
    QString m_family;
    qreal m_size = 12;
    QColor m_colour = Qt::black;
    // Kept whole rather than made for each text: a job draws thousands of texts in few fonts.
    QFont m_font;
};
