/*
 * Finds a picture file and decodes it anew on each call, keeping nothing between calls.
 */
#include "PictureFile.h"

#include "Folders.h"

#include <QImageReader>

QImage PictureFile::read(const QString &subfolder, const QString &name)
{
    const QString path = Folders::findAppFile(subfolder, name);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // QImageReader ignores the stored orientation by default.
    reader.setAutoTransform(true);
    return reader.read();
}
