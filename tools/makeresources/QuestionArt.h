#pragma once

#include <QImage>

// Labelled line drawings that questions of the shipped bank show.
class QuestionArt
{
public:
    static QImage airwayAdjuncts(QSize size);
    static QImage ecgStrip(QSize size);
    static QImage tractionSplint(QSize size);
};
