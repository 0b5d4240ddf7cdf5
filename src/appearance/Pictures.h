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

    // One accessor for each entry of PictureList.h, named as there: Pictures::sunset() ...
#define TARNWICK_PICTURE(accessor, fileName) static Picture accessor();
#include "PictureList.h"
#undef TARNWICK_PICTURE

private:
    static Picture load(const QString &fileName);
};
