#pragma once

#include <QList>
#include <QString>

class PrintRun;

// A printed report on the printing centre's page frame, collected first and laid out when
// printed: every page carries the frame's furniture; long texts wrap within the margins; the
// lines of a group stay on one page whenever the group fits on one.
class ReportWriter
{
public:
    enum class Style { Body, Bold, Italic, Heading };

    // Lines given between these two are kept together.
    void beginGroup();
    void endGroup();
    // A paragraph; line breaks in `text` start new lines.
    void addText(const QString &text, Style style = Style::Body, qreal indent = 0);
    // A caption and its value in bold, the values of a report aligned in one column.
    void addField(const QString &caption, const QString &value);
    // A gap of half a line.
    void addGap();
    // What was added since the last item makes one item of the run's progress.
    void endItem();

    // Draws the report on the run's pages in the run's typeface, print size and text colour
    // under the frame's furniture, stepping the progress after each item. False when the user
    // cancelled: the run is then aborted. A finished report is the caller's to finish().
    bool print(PrintRun &run) const;

private:
    struct Item
    {
        enum Kind { Text, Field, Gap } kind;
        Style style;
        qreal indent;
        QString text;
        QString value;
        int group;
        bool endsItem = false;
    };

    int groupOfNext();

    QList<Item> m_items;
    int m_groups = 0;
    bool m_inGroup = false;
};
