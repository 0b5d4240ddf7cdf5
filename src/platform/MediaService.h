#pragma once

#include "Service.h"

#include <QString>

#include <memory>

class QWidget;

// One opened sound or movie.
class MediaPlayback
{
public:
    virtual ~MediaPlayback() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// Sound and movie playback. A missing file or no output device plays nothing; it is
// never an error. A playback in a window that is not on screen yet starts sounding once the
// window has been drawn, so that the media framework never delays a window's appearance.
class MediaService : public Service<MediaService>
{
public:
    virtual ~MediaService() = default;
    // `video` receives the picture of a movie; null for sound only. Returns null when
    // the file cannot be played.
    virtual std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *video) = 0;
};
