#pragma once

#include <QImage>
#include <QList>

// Labelled line drawings that questions of the shipped bank show.
class QuestionArt
{
public:
    static QImage airwayAdjuncts(QSize size);
    static QImage ecgStrip(QSize size);
    static QImage tractionSplint(QSize size);
    static QImage ruleOfNines(QSize size);
    static QImage handPosition(QSize size);
    static QImage tourniquet(QSize size);
    // The frames of a short movie of chest compressions at 110 a minute, seen from the side.
    static QList<QImage> compressionFrames(QSize size, int framesPerSecond, int seconds);
};
