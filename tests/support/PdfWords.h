#pragma once

#include <QList>
#include <QPageSize>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The words of a PDF as pdftotext (poppler-utils) reads them, with their boxes in points from
// the sheet's top left. Tests that use it skip when pdftotext is not installed.

struct PdfWord
{
    int page; // from 0
    QRectF box;
    QString text;
};

inline QString pdftotextProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

inline QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every word of `file`, page by page in reading order.
inline QList<PdfWord> pdfWords(const QString &file)
{
    const QString boxes
        = programOutput(pdftotextProgram(), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QStringList pages = boxes.split(QStringLiteral("<page "));
    // What stands before the first page is the document's head.
    for (int page = 1; page < pages.size(); ++page) {
        for (const auto &match : word.globalMatch(pages.at(page))) {
            words.append(
                {page - 1,
                 QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                        QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
                 match.captured(5)});
        }
    }
    return words;
}

// The printable area of a sheet of `paper` with the margins that the print jobs ask for,
// 15 mm on each side.
inline QRectF printableArea(QPageSize::PageSizeId paper)
{
    const QSizeF sheet = QPageSize(paper).size(QPageSize::Point);
    const qreal margin = 15 / 25.4 * 72;
    return QRectF(margin, margin, sheet.width() - 2 * margin, sheet.height() - 2 * margin);
}

// The words that reach past the right edge of `area`, as "word (page n, right x)"; a word
// may touch the edge, give or take a rounding.
inline QStringList wordsPastTheRight(const QList<PdfWord> &words, const QRectF &area)
{
    QStringList past;
    for (const PdfWord &word : words) {
        if (word.box.right() > area.right() + 0.1)
            past << QStringLiteral("%1 (page %2, right %3)")
                        .arg(word.text)
                        .arg(word.page + 1)
                        .arg(word.box.right());
    }
    return past;
}

// The right edge of the word that reaches furthest right.
inline qreal rightmost(const QList<PdfWord> &words)
{
    qreal right = 0;
    for (const PdfWord &word : words)
        right = qMax(right, word.box.right());
    return right;
}

// `count` numbered words, "a1 a2 …", whose wrap points a test can tell apart.
inline QString numberedWords(const char *prefix, int count)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list << QLatin1String(prefix) + QString::number(n);
    return list.join(u' ');
}
