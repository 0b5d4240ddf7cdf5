#include "ReportWriter.h"

#include "PrintFrame.h"
#include "PrintService.h"
#include "PrinterGraphics.h"

#include <QFont>
#include <QPointF>

namespace {

// The baseline of the first body line, under the title.
// Body lines end this many body lines above the footer's baseline.
constexpr qreal kFooterClearance = 2;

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
    qreal ascent; // from the row's top to its baseline
    bool gap; // dropped at the top of a page
};

QFont styled(const QFont &body, ReportWriter::Style style)
{
    QFont f = body;
    switch (style) {
    case ReportWriter::Style::Body:
        break;
    case ReportWriter::Style::Bold:
        f.setBold(true);
        break;
    case ReportWriter::Style::Italic:
        f.setItalic(true);
        break;
    case ReportWriter::Style::Heading:
        f.setBold(true);
        f.setPointSizeF(qRound(body.pointSizeF() * 1.4));
        break;
    }
    return f;
}

} // namespace

int ReportWriter::groupOfNext()
{
    return m_inGroup ? m_groups : ++m_groups;
}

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
    m_items.append({Item::Text, style, indent, text, {}, groupOfNext()});
}

void ReportWriter::addField(const QString &caption, const QString &value)
{
    m_items.append({Item::Field, Style::Body, 0, caption, value, groupOfNext()});
}

void ReportWriter::addGap()
{
    m_items.append({Item::Gap, Style::Body, 0, {}, {}, groupOfNext()});
}

void ReportWriter::endItem()
{
    if (!m_items.isEmpty())
        m_items.last().endsItem = true;
}

bool ReportWriter::print(PrintRun &run) const
{
    PrinterGraphics &page = run.page();
    const PrintSettings &settings = run.settings();
    page.setTextFont(settings.typeface);
    run.drawFurniture();
    run.applyBody(settings.printSize);

    PrintJob &job = page.job();
    const QFont body = page.font();
    const QFont valueFont = styled(body, Style::Bold);
    const QColor colour = settings.textColour;
    const qreal spacing = job.lineSpacing(body);
    const qreal em = job.textWidth(body, QStringLiteral("M"));
    const qreal left = run.leftMargin();
    // The body keeps the same margin on the right as on the left.
    const qreal width = page.Width() - 2 * left;
    const qreal top = kBodyTop - job.ascent(body);
    const qreal lastBaseline = run.footerBaseline() - kFooterClearance * spacing;

    // The values of all fields start in one column, after the widest caption when it leaves
    // them room.
    qreal captions = 0;
    for (const Item &item : m_items) {
        if (item.kind == Item::Field)
            captions = qMax(captions, job.textWidth(styled(body, item.style), item.text));
    }
    const qreal valueX = qMin(captions + em, width * 0.62);

    const auto rowOf = [&](qreal height) { return Row{{}, height, 0, false}; };
    const auto addLine = [&](Row &row, qreal x, const QFont &font, const QString &text) {
        row.height = qMax(row.height, job.lineSpacing(font));
        row.ascent = qMax(row.ascent, job.ascent(font));
        if (!text.isEmpty())
            row.lines.append({left + x, font, text});
    };
    const auto measure = [&](const Item &item, QList<Row> &rows) {
        const QFont f = styled(body, item.style);
        switch (item.kind) {
        case Item::Gap:
            rows.append(Row{{}, spacing / 2, 0, true});
            break;
        case Item::Text:
            for (const QString &text : wrapText(job, f, item.text, width - item.indent)) {
                Row row = rowOf(0);
                addLine(row, item.indent, f, text);
                rows.append(row);
            }
            break;
        case Item::Field: {
            const QStringList caption = wrapText(job, f, item.text.trimmed(), valueX - em);
            const QStringList value = wrapText(job, valueFont, item.value, width - valueX);
            for (qsizetype i = 0; i < qMax(caption.size(), value.size()); ++i) {
                Row row = rowOf(0);
                addLine(row, 0, f, i < caption.size() ? caption.at(i) : QString());
                addLine(row, valueX, valueFont, i < value.size() ? value.at(i) : QString());
                rows.append(row);
            }
            break;
        }
        }
    };

    qreal y = top; // the top of the next row
    const auto breakPage = [&] {
        run.newPage(settings.title, settings.printSize);
        y = top;
    };
    int done = 0;
    for (qsizetype first = 0; first < m_items.size();) {
        qsizetype end = first;
        QList<Row> rows;
        int items = 0;
        for (; end < m_items.size() && m_items.at(end).group == m_items.at(first).group; ++end) {
            measure(m_items.at(end), rows);
            items += m_items.at(end).endsItem ? 1 : 0;
        }
        first = end;

        // From the group's top to its last baseline.
        qreal extent = 0;
        for (const Row &row : std::as_const(rows))
            extent += row.height;
        if (!rows.isEmpty())
            extent += rows.last().ascent - rows.last().height;
        if (y > top && y + extent > lastBaseline && top + extent <= lastBaseline)
            breakPage();
        for (const Row &row : std::as_const(rows)) {
            if (row.gap) {
                // A gap never opens a page.
                if (y > top)
                    y += row.height;
                continue;
            }
            // Only a group taller than a page splits.
            if (y > top && y + row.ascent > lastBaseline)
                breakPage();
            const qreal baseline = y + row.ascent;
            for (const Line &line : row.lines)
                job.drawText(QPointF(line.x, baseline - job.ascent(line.font)), line.font,
                             line.text, colour);
            y += row.height;
        }
        for (int i = 0; i < items; ++i) {
            if (!run.step(++done)) {
                run.abort();
                return false;
            }
        }
    }
    return true;
}
