#include "ReportWriter.h"

#include "PrintService.h"

#include <QPointF>

#include <algorithm>

namespace {

struct Line
{
    qreal x;
    QFont font;
    QString text;
};

// Lines that share one baseline: a caption and its value, or one line of a paragraph.
struct Row
{
    QList<Line> lines;
    qreal height;
    bool gap; // dropped at the top of a page
};

struct Placed
{
    qreal y;
    Line line;
};

} // namespace

ReportWriter::ReportWriter(const QFont &body, const QString &title, const QString &userLine)
    : m_body(body), m_title(title), m_userLine(userLine)
{}

void ReportWriter::beginGroup()
{
    ++m_groups;
    m_inGroup = true;
}

void ReportWriter::endGroup()
{
    m_inGroup = false;
}

void ReportWriter::addText(const QString &text, Style style, qreal indent)
{
    m_items.append({Item::Text, style, indent, text, {}, m_inGroup ? m_groups : ++m_groups});
}

void ReportWriter::addField(const QString &caption, const QString &value)
{
    m_items.append(
        {Item::Field, Style::Body, 0, caption, value, m_inGroup ? m_groups : ++m_groups});
}

void ReportWriter::addGap()
{
    m_items.append({Item::Gap, Style::Body, 0, {}, {}, m_inGroup ? m_groups : ++m_groups});
}

QFont ReportWriter::font(Style style) const
{
    QFont f = m_body;
    switch (style) {
    case Style::Body:
        break;
    case Style::Bold:
        f.setBold(true);
        break;
    case Style::Italic:
        f.setItalic(true);
        break;
    case Style::Heading:
        f.setBold(true);
        f.setPointSizeF(qRound(m_body.pointSizeF() * 1.4));
        break;
    }
    return f;
}

QList<QString> ReportWriter::wrap(const PrintPage &page, const QFont &font, const QString &text,
                                  qreal width) const
{
    QList<QString> lines;
    const auto fits = [&](const QString &line) { return page.textWidth(font, line) <= width; };
    // A word wider than the line is cut where it reaches the edge.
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
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QString current = words.first();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString candidate = current + QLatin1Char(' ') + words.at(i);
            // A word that fits no line starts where it is and is cut at the edge.
            if (fits(candidate) || current.trimmed().isEmpty() || !fits(words.at(i))) {
                current = candidate;
                continue;
            }
            push(current.trimmed());
            current = words.at(i);
            // The blanks at a break are dropped, not carried to the next line.
            while (current.isEmpty() && i + 1 < words.size())
                current = words.at(++i);
        }
        push(current.trimmed().isEmpty() ? QString() : current);
    }
    return lines;
}

int ReportWriter::print(PrintJob &job)
{
    const QSizeF area = job.size();
    const QFont heading = font(Style::Heading);
    const QFont body = font(Style::Body);
    QFont small = body;
    small.setPointSizeF(qMax(6.0, body.pointSizeF() - 1));
    const qreal spacing = job.lineSpacing(body);
    const qreal em = job.textWidth(body, QStringLiteral("M"));

    // Header: title, user line, a rule; footer: the page number on the last line.
    const qreal userY = job.lineSpacing(heading);
    const qreal ruleY = userY + spacing + spacing / 4;
    const qreal top = ruleY + spacing * 0.75;
    const qreal footerY = area.height() - job.lineSpacing(small);
    const qreal bottom = footerY - spacing;

    // The values of all fields start in one column, after the widest caption when it
    // leaves them room.
    qreal captions = 0;
    for (const Item &item : m_items) {
        if (item.kind == Item::Field)
            captions = qMax(captions, job.textWidth(font(item.style), item.text));
    }
    const qreal valueX = qMin(captions + em, area.width() * 0.62);
    const QFont valueFont = font(Style::Bold);

    // Each group becomes rows of measured lines.
    QList<QList<Row>> groups;
    int lastGroup = -1;
    for (const Item &item : m_items) {
        if (item.group != lastGroup) {
            groups.append(QList<Row>());
            lastGroup = item.group;
        }
        QList<Row> &rows = groups.last();
        const QFont f = font(item.style);
        switch (item.kind) {
        case Item::Gap:
            rows.append(Row{{}, spacing / 2, true});
            break;
        case Item::Text:
            for (const QString &text : wrap(job, f, item.text, area.width() - item.indent)) {
                Row row{{}, job.lineSpacing(f), false};
                if (!text.isEmpty())
                    row.lines.append({item.indent, f, text});
                rows.append(row);
            }
            break;
        case Item::Field: {
            const QList<QString> caption = wrap(job, f, item.text.trimmed(), valueX - em);
            const QList<QString> value = wrap(job, valueFont, item.value, area.width() - valueX);
            for (qsizetype i = 0; i < qMax(caption.size(), value.size()); ++i) {
                Row row{{}, qMax(job.lineSpacing(f), job.lineSpacing(valueFont)), false};
                if (i < caption.size())
                    row.lines.append({0, f, caption.at(i)});
                if (i < value.size())
                    row.lines.append({valueX, valueFont, value.at(i)});
                rows.append(row);
            }
            break;
        }
        }
    }

    QList<QList<Placed>> pages{{}};
    qreal y = top;
    const auto breakPage = [&] {
        pages.append(QList<Placed>());
        y = top;
    };
    for (const QList<Row> &rows : std::as_const(groups)) {
        qreal height = 0;
        for (const Row &row : rows)
            height += row.height;
        if (y > top && y + height > bottom && height <= bottom - top)
            breakPage();
        for (const Row &row : rows) {
            if (row.gap && y == top)
                continue;
            // Only a group taller than a page splits.
            if (y > top && y + row.height > bottom)
                breakPage();
            for (const Line &line : row.lines)
                pages.last().append(Placed{y, line});
            y += row.height;
        }
    }
    // Gaps alone leave no page behind.
    if (pages.size() > 1 && pages.last().isEmpty())
        pages.removeLast();

    const int count = int(pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0)
            job.newPage();
        job.drawText({0, 0}, heading, m_title);
        job.drawText({0, userY}, body, m_userLine);
        job.drawLine({0, ruleY}, {area.width(), ruleY});
        for (const Placed &placed : std::as_const(pages.at(p)))
            job.drawText({placed.line.x, placed.y}, placed.line.font, placed.line.text);
        const QString number = QStringLiteral("Page %1 of %2").arg(p + 1).arg(count);
        job.drawText({(area.width() - job.textWidth(small, number)) / 2, footerY}, small, number);
    }
    job.finish();
    return count;
}
