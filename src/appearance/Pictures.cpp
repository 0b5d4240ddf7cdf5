/*
 * Reads pictures from the resources folder by file name and keeps each loaded one in a cache for
 * the life of the process, so later calls share it without touching the disk. Entries of
 * PictureList.h become accessors that call load.
 */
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
    // Only successes are cached: a missing or unreadable file gives an empty picture and is tried
    // again on the next call.
    cache.insert(fileName, picture);
    return picture;
}

#define TARNWICK_PICTURE(accessor, fileName)                                                       \
    Pictures::Picture Pictures::accessor()                                                         \
    {                                                                                              \
        return load(QStringLiteral(fileName));                                                     \
    }
#include "PictureList.h"
#undef TARNWICK_PICTURE
