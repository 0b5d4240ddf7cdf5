#include "Pictures.h"

#include "Folders.h"

#include <QFileInfo>
#include <QHash>

Pictures::Picture Pictures::load(const QString &fileName)
{
    static QHash<QString, Picture> cache;
    if (const auto found = cache.constFind(fileName); found != cache.constEnd())
        return found.value();
    const QString path = Folders::resources() + u'/' + fileName;
    // Checking first keeps a missing file silent; the reader tells the format by content,
    // which the names without an extension need.
    if (!QFileInfo(path).isFile())
        return {};
    auto pixmap = std::make_shared<QPixmap>();
    if (!pixmap->load(path) || pixmap->isNull())
        return {};
    Picture picture = std::move(pixmap);
    cache.insert(fileName, picture);
    return picture;
}

#define TARNWICK_PICTURE(accessor, fileName)                                                       \
    Pictures::Picture Pictures::accessor()                                                         \
    {                                                                                              \
        return load(QStringLiteral(fileName));                                                     \
    }

TARNWICK_PICTURE(sunset, "sunset")
TARNWICK_PICTURE(beach1, "beach1.jpg")
TARNWICK_PICTURE(Bluff, "Bluff.jpg")
TARNWICK_PICTURE(Cherry, "Cherry.jpg")
TARNWICK_PICTURE(Beach3, "Beach3.jpg")
TARNWICK_PICTURE(Beach22, "Beach22.jpg")
TARNWICK_PICTURE(Beach4, "Beach4.jpg")
TARNWICK_PICTURE(Dune2, "Dune2.jpg")
TARNWICK_PICTURE(Gray, "Gray.jpg")
TARNWICK_PICTURE(Apple2, "Apple2")
TARNWICK_PICTURE(White, "White.jpg")
TARNWICK_PICTURE(Marrowdale11, "Marrowdale11.jpg")
TARNWICK_PICTURE(Marrowdale13, "Marrowdale13.jpg")
TARNWICK_PICTURE(Dune3, "Dune3.jpg")
TARNWICK_PICTURE(beach1C, "beach1C.jpg")
TARNWICK_PICTURE(Beach3c, "Beach3c.jpg")
TARNWICK_PICTURE(Beach22c, "Beach22c.jpg")
TARNWICK_PICTURE(Beach4c, "Beach4c.jpg")
TARNWICK_PICTURE(Apple2c, "Apple2c.jpg")
TARNWICK_PICTURE(Dune3c, "Dune3c.jpg")
TARNWICK_PICTURE(Bluffc, "Bluffc.jpg")
TARNWICK_PICTURE(Grayc, "Grayc.jpg")
TARNWICK_PICTURE(Cherryc, "Cherryc.jpg")
TARNWICK_PICTURE(Whitec, "Whitec.jpg")
TARNWICK_PICTURE(sunsetc, "sunsetc.jpg")
TARNWICK_PICTURE(Bluff_med, "Bluff_med.jpg")
TARNWICK_PICTURE(radOn, "radOn.jpg")
TARNWICK_PICTURE(radOff, "radOff.jpg")
TARNWICK_PICTURE(lighthouseTerms2, "lighthouseTerms2.jpg")
TARNWICK_PICTURE(Terminology, "Terminology.jpg")
TARNWICK_PICTURE(Fire, "Fire.jpg")
TARNWICK_PICTURE(FireC, "FireC")
TARNWICK_PICTURE(vocabulary, "vocabulary.jpg")
TARNWICK_PICTURE(breakers, "breakers")
TARNWICK_PICTURE(BreakersC, "BreakersC")
TARNWICK_PICTURE(MarrowdaleNitec, "MarrowdaleNitec.jpg")
TARNWICK_PICTURE(MarrowdaleNite, "MarrowdaleNite.jpg")
TARNWICK_PICTURE(back1, "back1.jpg")
TARNWICK_PICTURE(Plasma, "Plasma.jpg")
TARNWICK_PICTURE(Beach5, "Beach5.jpg")
TARNWICK_PICTURE(Plasmac, "Plasmac.jpg")
TARNWICK_PICTURE(bluec, "bluec.jpg")
TARNWICK_PICTURE(Beach5c, "Beach5c.jpg")
TARNWICK_PICTURE(popcycle, "popcycle.jpg")
TARNWICK_PICTURE(green_glass, "green_glass.png")
TARNWICK_PICTURE(blue_glass, "blue_glass.png")
TARNWICK_PICTURE(yellow_glass, "yellow_glass.png")
TARNWICK_PICTURE(red_glass, "red_glass.png")
TARNWICK_PICTURE(MOX5_Mac, "MOX5_Mac1.jpg")
TARNWICK_PICTURE(AboutMOX5, "About-MOX51.jpg")
