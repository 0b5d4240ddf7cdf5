#pragma once

#include "Service.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// One opened sound or movie.
class MediaPlayback
{
public:
    // What a playback tells the control that shows it, on the event loop's thread. Any of
    // them may be left empty.
    struct Reports
    {
        // Ready, before it first plays: the size of its pictures (empty for a sound) and
        // whether the machine can let it be heard.
        std::function<void(QSize picture, bool audible)> opened;
        // Where it stands and how long it is, in milliseconds.
        std::function<void(qint64 position, qint64 length)> progressed;
        std::function<void(bool playing)> playingChanged;
        // The file is no sound or movie that this machine can play; said once.
        std::function<void(const QString &reason)> failed;
    };

    virtual ~MediaPlayback() = default;
    virtual void setReports(Reports reports) = 0;
    // Opens the movie and shows its first picture, without playing it.
    virtual void cue() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Ends playing and goes back to the start.
    virtual void stop() = 0;
    virtual void seek(qint64 position) = 0;
    // Moves by `pictures` pictures (back when negative) and stays paused there.
    virtual void step(int pictures) = 0;
    // From 0, silent, to 1, full.
    virtual void setVolume(float volume) = 0;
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
