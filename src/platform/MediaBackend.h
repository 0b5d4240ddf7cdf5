#pragma once

#include <QString>

#include <functional>
#include <memory>

class MediaPlayback;
class QWidget;
class SpeechEngine;

// Sound, movies and speech through Qt Multimedia and Qt TextToSpeech. They live in a module of
// their own (libtarnwick-media.so), loaded with the first sound or speech: their libraries
// are a good part of the program's own start, and its first window needs none of them.
class MediaBackend
{
public:
    virtual ~MediaBackend() = default;

    // The loaded module's back end; null when the module cannot be loaded, which is said
    // once, in one line. Loaded on the first call, from the event loop's thread.
    static MediaBackend *instance();

    // Whether the machine has a sound output.
    virtual bool audioOutputPresent() = 0;
    // A sound or movie that plays into the default output when `sound`, and shows its
    // pictures in `area` (null: none). A file that cannot be played plays nothing.
    virtual std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *area,
                                                bool sound) = 0;
    // A speech engine that reports each utterance's end and its failures through the two
    // calls; null when none can speak.
    virtual std::unique_ptr<SpeechEngine> speechEngine(std::function<void()> ended,
                                                       std::function<void()> failed) = 0;
};

// The function the module exports under C linkage, by this name: its back end, which the
// module owns.
using MediaBackendEntry = MediaBackend *(*)();
inline constexpr char kMediaBackendEntry[] = "tarnwick_media_backend";
