#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QImage;

// Writes a silent Motion-JPEG movie as an AVI file: a RIFF/AVI container with one video
// stream whose frames are whole JPEG pictures, and an index of the frames. Every common
// player reads it without extra codecs.
class AviWriter
{
public:
    static QByteArray encode(const QList<QImage> &frames, int framesPerSecond);
    static bool write(const QString &path, const QList<QImage> &frames, int framesPerSecond);
};
