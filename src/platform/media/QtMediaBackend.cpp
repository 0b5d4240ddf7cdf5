// The module libtarnwick-media.so: sound and movies through QMediaPlayer, speech through
// QTextToSpeech. The program loads it with its first sound or speech (MediaBackend).

#include "MediaBackend.h"
#include "MediaService.h"
#include "SpeechService.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QTextToSpeech>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace {

std::mutex s_passOnLock;
QtMessageHandler s_passOn = nullptr; // the handler that was there before this module's

// Qt's own notes on how it works here, which its media layer logs as warnings when it first
// meets the machine: a missing sound server (the program's own line says what that means for
// the user), and pictures of a movie converted without GL where the display has none. Both
// come in Qt's default category, with every other warning, so they are told by their text.
void withoutQtNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("PulseAudioService:"))
            || message.contains(QLatin1String("No RHI backend. Using CPU conversion"))))
        return;
    QtMessageHandler passOn = nullptr;
    {
        // Messages come from any thread; one that comes while the handler is being installed
        // waits until it knows where to pass on.
        const std::lock_guard lock(s_passOnLock);
        passOn = s_passOn;
    }
    passOn(type, context, message);
}

// Installed once, when the module starts, in front of whatever handler the process has then.
void leaveOutQtNotes()
{
    const std::lock_guard lock(s_passOnLock);
    s_passOn = qInstallMessageHandler(withoutQtNotes);
}

// The first frame converted in a process on a GL display sets up the converter, which takes a
// tenth of a second on a fast machine and can take longer than the player waits for its
// hand-over (below). TARNWICK_FIRST_PICTURE_PAUSE_MS makes that first conversion so much
// slower, so that the tests of the first movie meet a slow machine on any machine.
void pauseBeforeTheFirstConversion()
{
    static std::once_flag first;
    std::call_once(first, [] {
        const int ms = qEnvironmentVariableIntValue("TARNWICK_FIRST_PICTURE_PAUSE_MS");
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    });
}

// A movie's pictures, drawn from the frames that the player hands over. Qt's own video widget
// waits on the event loop for its drawing surface, and hangs where drawing is not accelerated
// (a virtual display, the headless platforms). One per area, made with the first picture
// shown there and kept for the area's life, so that every movie fills it the same way.
class VideoSurface : public QWidget
{
    Q_OBJECT
public:
    static VideoSurface *existing(QWidget *area)
    {
        return area->findChild<VideoSurface *>(QString(), Qt::FindDirectChildrenOnly);
    }
    static VideoSurface *of(QWidget *area)
    {
        if (VideoSurface *surface = existing(area))
            return surface;
        auto *surface = new VideoSurface(area);
        auto *layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(surface);
        surface->show();
        return surface;
    }

    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (m_picture.isNull())
            return;
        QRect target(QPoint(), m_picture.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != m_picture.size());
        painter.drawImage(target, m_picture);
    }

private:
    explicit VideoSurface(QWidget *area) : QWidget(area) { setAttribute(Qt::WA_OpaquePaintEvent); }

    QImage m_picture;
};

// Where the movie's frame rate is unknown until its first picture, a step moves this far.
constexpr qint64 kShortStepMicroseconds = 100'000;

class QtPlayback : public MediaPlayback
{
public:
    QtPlayback(const QString &file, QWidget *area, bool sound) : m_area(area)
    {
        // Without a sound output a player with an audio output fills the terminal with device
        // errors; without one it still shows a movie's pictures, quietly.
        if (sound) {
            m_audio = std::make_unique<QAudioOutput>();
            m_player.setAudioOutput(m_audio.get());
        }
        if (m_area) {
            m_player.setVideoOutput(&m_sink);
            // The player hands each frame to the event loop's thread and waits at most 300 ms
            // for this handler; one that takes longer fails the movie ("Internal data stream
            // error"). Converting a frame to a picture takes longer than that the first time in
            // a process on a GL display, where it sets up its converter, so a frame is only
            // kept here and drawn on the event loop's next pass, after the hand-over.
            QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, m_area.data(),
                             [this](const QVideoFrame &frame) { keep(frame); });
            // The movie shown before is not this one's first picture.
            if (VideoSurface *surface = VideoSurface::existing(m_area))
                surface->setPicture({});
        }
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error error, const QString &reason) {
                             if (error != QMediaPlayer::NoError)
                                 fail(reason);
                         });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player,
                         [this] { progressed(); });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player,
                         [this] { progressed(); });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player,
                         [this](QMediaPlayer::PlaybackState state) {
                             if (m_reports.playingChanged)
                                 m_reports.playingChanged(state == QMediaPlayer::PlayingState);
                         });
        m_player.setSource(QUrl::fromLocalFile(file));
    }
    // The player's last reports would reach a control that no longer wants them.
    ~QtPlayback() override
    {
        m_player.disconnect();
        m_sink.disconnect();
    }

    void setReports(Reports reports) override { m_reports = std::move(reports); }
    // Pausing a movie that has not played yet shows its first picture.
    void cue() override { m_player.pause(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void seek(qint64 position) override
    {
        m_player.setPosition(std::clamp<qint64>(position, 0, m_player.duration()));
    }
    // The player cannot step by pictures, so a step goes to the middle of the picture wanted,
    // as far from its neighbours as a seek can be.
    void step(int pictures) override
    {
        if (m_player.playbackState() != QMediaPlayer::PausedState)
            m_player.pause();
        const qint64 length = m_pictureLength > 0 ? m_pictureLength : kShortStepMicroseconds;
        const qint64 from = m_pictureLength > 0 ? m_pictureStart : m_player.position() * 1000;
        // Taken as reached at once, so that quick steps add up before their pictures arrive.
        m_pictureStart = std::clamp<qint64>(
            from + pictures * length, 0, std::max<qint64>(0, m_player.duration() * 1000 - length));
        seek((m_pictureStart + length / 2) / 1000);
    }
    void setVolume(float volume) override
    {
        if (m_audio)
            m_audio->setVolume(volume);
    }

private:
    // Only the newest frame is drawn: one that comes while another waits replaces it.
    void keep(const QVideoFrame &frame)
    {
        if (!frame.isValid())
            return;
        const bool waiting = m_frame.isValid();
        m_frame = frame;
        if (!waiting)
            QMetaObject::invokeMethod(
                &m_sink, [this] { show(); }, Qt::QueuedConnection);
    }

    void show()
    {
        const QVideoFrame frame = std::exchange(m_frame, QVideoFrame());
        if (!frame.isValid() || !m_area)
            return;
        m_pictureStart = frame.startTime();
        m_pictureLength
            = frame.endTime() > frame.startTime() ? frame.endTime() - frame.startTime() : 0;
        pauseBeforeTheFirstConversion();
        VideoSurface::of(m_area)->setPicture(frame.toImage());
        opened(frame.size());
    }

    void statusChanged(QMediaPlayer::MediaStatus status)
    {
        if (status == QMediaPlayer::InvalidMedia)
            fail(m_player.errorString());
        // A sound, or a movie with nowhere to show its pictures, is ready once loaded.
        else if (status == QMediaPlayer::LoadedMedia && (!m_area || !m_player.hasVideo()))
            opened(QSize());
    }

    void opened(QSize picture)
    {
        if (m_opened || m_failed)
            return;
        m_opened = true;
        if (m_reports.opened)
            m_reports.opened(picture, m_audio != nullptr);
    }

    void fail(const QString &reason)
    {
        if (m_failed)
            return;
        m_failed = true;
        if (m_reports.failed)
            m_reports.failed(reason);
    }

    void progressed()
    {
        if (m_reports.progressed)
            m_reports.progressed(m_player.position(), m_player.duration());
    }

    QPointer<QWidget> m_area;
    Reports m_reports;
    std::unique_ptr<QAudioOutput> m_audio;
    QVideoSink m_sink; // also ends the drawing of a kept frame with the playback
    QVideoFrame m_frame; // taken from the player, not drawn yet
    QMediaPlayer m_player; // after the outputs it plays into
    qint64 m_pictureStart = 0; // microseconds
    qint64 m_pictureLength = 0;
    bool m_opened = false;
    bool m_failed = false;
};

// Qt's engine reports the end of an utterance as a return to Ready after Speaking. Its changes
// of state come from the engine's own thread after the fact, so a Ready that comes before
// the current text has started belongs to one that was stopped.
class QtSpeechEngine : public SpeechEngine
{
public:
    QtSpeechEngine(std::unique_ptr<QTextToSpeech> tts, std::function<void()> ended,
                   std::function<void()> failed)
        : m_tts(std::move(tts)), m_ended(std::move(ended)), m_failed(std::move(failed))
    {
        QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, m_tts.get(),
                         [this](QTextToSpeech::State state) { changed(state); });
    }
    ~QtSpeechEngine() override { m_tts->disconnect(); }

    bool say(const QString &text) override
    {
        if (m_tts->state() == QTextToSpeech::Error)
            return false;
        m_active = true;
        m_started = false;
        m_tts->say(text);
        return true;
    }

    void stop() override
    {
        m_active = false;
        m_tts->stop();
    }

private:
    void changed(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            m_started = m_active;
            break;
        case QTextToSpeech::Ready:
            if (m_active && m_started) {
                m_active = false;
                m_ended();
            }
            break;
        case QTextToSpeech::Error:
            m_active = false;
            m_failed();
            break;
        case QTextToSpeech::Paused:
            break;
        }
    }

    std::unique_ptr<QTextToSpeech> m_tts;
    std::function<void()> m_ended;
    std::function<void()> m_failed;
    bool m_active = false;
    bool m_started = false;
};

class QtMediaBackend : public MediaBackend
{
public:
    QtMediaBackend() { leaveOutQtNotes(); }

    bool audioOutputPresent() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *area, bool sound) override
    {
        return std::make_unique<QtPlayback>(file, area, sound);
    }

    std::unique_ptr<SpeechEngine> speechEngine(std::function<void()> ended,
                                               std::function<void()> failed) override
    {
        const QString flite = QStringLiteral("flite");
        auto tts = QTextToSpeech::availableEngines().contains(flite)
            ? std::make_unique<QTextToSpeech>(flite)
            : std::make_unique<QTextToSpeech>();
        // With no audio device the engine loads in the Ready state with its fault noted, and
        // only fails on its first text.
        if (tts->state() == QTextToSpeech::Error
            || tts->errorReason() != QTextToSpeech::ErrorReason::NoError
            || tts->availableVoices().isEmpty())
            return nullptr;
        return std::make_unique<QtSpeechEngine>(std::move(tts), std::move(ended),
                                                std::move(failed));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT MediaBackend *tarnwick_media_backend()
{
    static QtMediaBackend backend;
    return &backend;
}

#include "QtMediaBackend.moc"
