#pragma once

#include "Clock.h"
#include "MediaService.h"
#include "QuitService.h"
#include "SpeechService.h"
#include "UrlService.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// A clock that stands still until the test moves it. Installs itself for its lifetime.
class TestClock : public Clock
{
public:
    TestClock() { install(this); }
    ~TestClock() override { install(nullptr); }
    QDateTime now() const override { return time; }
    qint64 msecs() const override { return elapsed; }

    QDateTime time{QDate(2026, 12, 17), QTime(9, 5, 7)};
    qint64 elapsed = 0;
};

// Records quit requests instead of ending the test.
class RecordingQuit : public QuitService
{
public:
    RecordingQuit() { install(this); }
    ~RecordingQuit() override { install(nullptr); }
    void quit(int exitCode) override { codes << exitCode; }

    QList<int> codes;
};

// Records what is opened, played and stopped instead of making a sound.
class RecordingMedia : public MediaService
{
public:
    RecordingMedia() { install(this); }
    ~RecordingMedia() override { install(nullptr); }

    std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *) override
    {
        opened << file;
        return std::make_unique<Playback>(this);
    }

    QStringList opened;
    int plays = 0;
    int stops = 0;

private:
    struct Playback : MediaPlayback
    {
        explicit Playback(RecordingMedia *media) : m_media(media) {}
        void play() override { ++m_media->plays; }
        void stop() override { ++m_media->stops; }
        RecordingMedia *m_media;
    };
};

// Records the addresses it is asked to open; `accept` says whether the desktop takes them.
class RecordingUrls : public UrlService
{
public:
    RecordingUrls() { install(this); }
    ~RecordingUrls() override { install(nullptr); }
    bool open(const QUrl &url) override
    {
        opened << url;
        return accept;
    }

    QList<QUrl> opened;
    bool accept = true;
};

// Records what would be spoken instead of speaking it: each text as given, an interrupting
// call as "[stop]" followed by its text unless that is blank.
class RecordingSpeech : public SpeechService
{
public:
    RecordingSpeech() { install(this); }
    ~RecordingSpeech() override { install(nullptr); }
    void speak(const QString &text, bool interrupt) override
    {
        if (interrupt) {
            said << QStringLiteral("[stop]");
            if (text.trimmed().isEmpty())
                return;
        }
        said << text;
    }

    QStringList said;
};
