#pragma once

#include <QColor>
#include <QImage>

// The program's small pictures: option buttons, glass lights, the title card of the start
// and about windows, the title art of the terms and vocabulary windows, and the application
// icon.
class Artwork
{
public:
    static QImage optionButton(bool selected, QSize size);
    static QImage glassLight(const QColor &colour, int size); // with alpha
    // The program's title over a calm medical motif; the top-right corner stays dark and
    // plain for the labels drawn over it.
    static QImage titleCard(QSize size);
    static QImage titleBanner(const QString &text, const QColor &from, const QColor &to,
                              QSize size);
    static QImage lighthouse(QSize size);
    static QImage plain(const QColor &colour, QSize size);
    // The application icon: the title card's emblem on a rounded night-blue tile, with alpha.
    static QImage icon(int size);
};
