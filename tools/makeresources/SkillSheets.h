#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The skill-sheet viewer's sixteen practice checklists: a titled sheet of numbered steps
// with a box to tick beside each, drawn portrait.
class SkillSheets
{
public:
    struct Sheet
    {
        QString file; // the name the viewer opens
        QImage picture;
    };
    static QList<Sheet> all(QSize size);
};
