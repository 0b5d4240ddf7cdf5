// The module libtarnwick-media.so: sound and movies through QMediaPlayer, speech through
// QTextToSpeech. The program loads it with its first sound or speech (MediaBackend).

#include "MediaBackend.h"
#include "MediaService.h"
#include "SpeechService.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTextToSpeech>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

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
        // A picture area appears only for a movie that has pictures; a sound leaves the
        // control's area as it is.
        if (m_area) {
            QObject::connect(&m_player, &QMediaPlayer::hasVideoChanged, m_area,
                             [this](bool has) { showPictures(has); });
        }
        m_player.setSource(QUrl::fromLocalFile(file));
    }
    ~QtPlayback() override { delete m_video; }

    void play() override { m_player.play(); }
    void stop() override { m_player.stop(); }

private:
    void showPictures(bool has)
    {
        if (!has || m_video || !m_area)
            return;
        m_video = new QVideoWidget(m_area);
        auto *layout = new QVBoxLayout(m_area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_video);
        m_player.setVideoOutput(m_video);
        m_video->show();
    }

    QPointer<QWidget> m_area;
    std::unique_ptr<QAudioOutput> m_audio;
    QMediaPlayer m_player; // after the output it plays into
    QPointer<QVideoWidget> m_video;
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

QtMessageHandler s_passOn = nullptr;

// Qt's sound layer reports a missing sound server in a warning of its own when it first looks
// for devices; the program's own line says what that means for the user instead.
void withoutSoundServerWarning(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    s_passOn(type, context, message);
}

class QtMediaBackend : public MediaBackend
{
public:
    bool audioOutputPresent() override
    {
        s_passOn = qInstallMessageHandler(withoutSoundServerWarning);
        const bool present = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(s_passOn);
        return present;
    }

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
