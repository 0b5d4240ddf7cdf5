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
    // A text colour scheme for a window's labels: all white, all black, or the window's own
    // fixed mix of white and black.
    enum class Labels { White, Black, Mix };

    QString name;
    // The table of contents' backdrop.
    Pictures::Picture (*contentsPicture)();
    Labels contentsLabels;
    // The rows of the table of contents' lists; an invalid fill means no fill at all.
    QColor listSelectedFill;
    QColor listOtherFill;
    QColor listText;
    // The test window's backdrop; null for a skin whose opening sets neither it nor the
    // question area's picture, which then keep their designed pictures.
    Pictures::Picture (*testBackdrop)();
    // Stretched over the whole test window at every paint; null: nothing is drawn over the
    // backdrop.
    Pictures::Picture (*testPaint)();
    // Behind the test window's question area.
    Pictures::Picture (*questionPicture)();
    Labels testLabels;
};

// The catalogue of skins, in the order the skin pop-up offers them.
class Skins
{
public:
    static const QList<Skin> &all();
    // The skin of that name, matched as a whole text without regard to letter case (blanks
    // count, so " Apple" is no skin); null when there is none.
    static const Skin *find(const QString &name);
    // The skin a window shows for the setting `name`: that skin, or the default skin, the one
    // the program ships with, when the name is no skin (unset, empty, or unknown), so that a
    // bad setting never leaves a window unreadable.
    static const Skin &shown(const QString &name);
    static QStringList names();
};

// Runs the label colour routine of `window` that `scheme` names: CallWhite, CallBlack or
// CallMixColors; every skinned window has the three.
template<class SkinnedWindow>
void colourLabels(SkinnedWindow &window, Skin::Labels scheme)
{
    switch (scheme) {
    case Skin::Labels::White:
        window.CallWhite();
        break;
    case Skin::Labels::Black:
        window.CallBlack();
        break;
    case Skin::Labels::Mix:
        window.CallMixColors();
        break;
    }
}
