#pragma once

#include <QImage>

// The skins' window backgrounds, toned so that the skins' white or black labels read on
// them, and the lighter question-area pictures made from the scenes.
class Backdrops
{
public:
    enum class Scene {
        Sunset,
        Beach1,
        Beach3,
        Beach22,
        Beach4,
        Beach5,
        Bluff,
        Cherry,
        Dune2,
        Dune3,
        Gray,
        Apple,
        MarrowdaleSpring,
        MarrowdaleAutumn,
        MarrowdaleNight,
        Fire,
        Breakers,
        Plasma,
        BlueLinen,
        Popcycle,
    };

    static QImage skin(Scene scene, QSize size);
    // A soft, washed-out band of the skin, so that dark question text on it stays readable.
    static QImage questionArea(Scene scene, QSize size);
};
