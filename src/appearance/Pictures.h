#pragma once

#include <QPixmap>

#include <memory>

// The program's own pictures, loaded by file name from Folders::resources() on first use and
// kept for the life of the process: one shared object per file, so that callers can tell
// "the same picture" by comparing handles. A missing or unreadable file gives a null handle,
// is not remembered, and is tried again on the next call. Use from the GUI thread only.
class Pictures
{
public:
    using Picture = std::shared_ptr<const QPixmap>;

    static Picture sunset();
    static Picture beach1();
    static Picture Bluff();
    static Picture Cherry();
    static Picture Beach3();
    static Picture Beach22();
    static Picture Beach4();
    static Picture Dune2();
    static Picture Gray();
    static Picture Apple2();
    static Picture White();
    static Picture Marrowdale11();
    static Picture Marrowdale13();
    static Picture Dune3();
    static Picture beach1C();
    static Picture Beach3c();
    static Picture Beach22c();
    static Picture Beach4c();
    static Picture Apple2c();
    static Picture Dune3c();
    static Picture Bluffc();
    static Picture Grayc();
    static Picture Cherryc();
    static Picture Whitec();
    static Picture sunsetc();
    static Picture Bluff_med();
    static Picture radOn();
    static Picture radOff();
    static Picture lighthouseTerms2();
    static Picture Terminology();
    static Picture Fire();
    static Picture FireC();
    static Picture vocabulary();
    static Picture breakers();
    static Picture BreakersC();
    static Picture MarrowdaleNitec();
    static Picture MarrowdaleNite();
    static Picture back1();
    static Picture Plasma();
    static Picture Beach5();
    static Picture Plasmac();
    static Picture bluec();
    static Picture Beach5c();
    static Picture popcycle();
    static Picture green_glass();
    static Picture blue_glass();
    static Picture yellow_glass();
    static Picture red_glass();
    static Picture MOX5_Mac(); // "MOX5_Mac1.jpg"
    static Picture AboutMOX5(); // "About-MOX51.jpg"

private:
    static Picture load(const QString &fileName);
};
