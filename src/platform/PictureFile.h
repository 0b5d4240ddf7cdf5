#pragma once

#include <QImage>
#include <QString>

// Pictures that the program opens by file name from a folder of the application folder
// ("Pictures" for the questions' pictures and the skill sheets).
class PictureFile
{
public:
    // The picture `name` of `subfolder`, the user's copy first (Folders::findAppFile), read
    // afresh and turned upright as its file says; null when the file is missing or is not a
    // picture.
    static QImage read(const QString &subfolder, const QString &name);
};
