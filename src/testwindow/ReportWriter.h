#pragma once

#include <QFont>
#include <QList>
#include <QString>

class PrintJob;
class PrintPage;

// A printed report, collected first and laid out when printed: every page carries the
// title, the user line and "Page n of m"; long texts wrap within the page; the lines of a
// group stay on one page whenever the group fits on one.
class ReportWriter
{
public:
    enum class Style { Body, Bold, Italic, Heading };

    // `body` is the print font; headings and the page furniture are sized from it.
    ReportWriter(const QFont &body, const QString &title, const QString &userLine);

    // Lines given between these two are kept together.
    void beginGroup();
    void endGroup();
    // A paragraph; line breaks in `text` start new lines.
    void addText(const QString &text, Style style = Style::Body, qreal indent = 0);
    // A caption and its value in bold, the values of a report aligned in one column.
    void addField(const QString &caption, const QString &value);
    // A gap of half a line.
    void addGap();

    // Draws the report on `job` and finishes it; returns the number of pages.
    int print(PrintJob &job);

private:
    struct Item
    {
        enum Kind { Text, Field, Gap } kind;
        Style style;
        qreal indent;
        QString text;
        QString value;
        int group;
    };

    QFont font(Style style) const;
    QList<QString> wrap(const PrintPage &page, const QFont &font, const QString &text,
                        qreal width) const;

    QFont m_body;
    QString m_title;
    QString m_userLine;
    QList<Item> m_items;
    int m_groups = 0;
    bool m_inGroup = false;
};
