#pragma once

#include "Pictures.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// One named look of the program. A plain row of the catalogue: a window that takes its
// look from the skin reads the columns it needs.
struct Skin
{
    // The text colours of the table of contents' labels: all white, all black, or white
    // with the chapter panel's labels black.
    enum class Labels { White, Black, Mix };

    QString name;
    // The table of contents' backdrop.
    Pictures::Picture (*contentsPicture)();
    Labels contentsLabels;
    // The rows of the table of contents' lists; an invalid fill means no fill at all.
    QColor listSelectedFill;
    QColor listOtherFill;
    QColor listText;
};

// The catalogue of skins, in the order the skin pop-up offers them.
class Skins
{
public:
    static const QList<Skin> &all();
    // The skin of that name, matched as a whole text without regard to letter case (blanks
    // count, so " Apple" is no skin); null when there is none.
    static const Skin *find(const QString &name);
    static QStringList names();
};
