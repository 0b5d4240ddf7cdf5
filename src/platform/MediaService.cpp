#include "MediaService.h"

#include "AudioOutput.h"
#include "FirstPaint.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Starting the media framework takes a tenth of a second, and most of a second on a first
// run while it scans its plugins, so a player whose window is not on screen yet starts once
// that window has been drawn: the window never waits for its sound.
class QtPlayback : public QObject, public MediaPlayback
{
public:
    QtPlayback(const QString &file, QWidget *area) : m_file(file), m_area(area) {}
    ~QtPlayback() override { delete m_video; }

    void play() override
    {
        m_playing = true;
        if (m_player) {
            m_player->play();
        } else if (!m_waiting) {
            m_waiting = true;
            if (QWidget *window = m_area ? m_area->window() : nullptr) {
                const QPointer<QtPlayback> self(this);
                FirstPaint::after(window, [self] {
                    if (self)
                        self->start();
                });
            } else {
                QTimer::singleShot(0, this, &QtPlayback::start);
            }
        }
    }
    void stop() override
    {
        m_playing = false;
        if (m_player)
            m_player->stop();
    }

private:
    void start()
    {
        m_waiting = false;
        if (!m_playing || m_player)
            return;
        // Asked first, before the player, whose creation would look for devices itself.
        // Without a sound output a player with an audio output fills the terminal with
        // device errors; without one it still shows a movie's pictures, quietly.
        const bool sound = AudioOutput::available();
        m_player = std::make_unique<QMediaPlayer>();
        if (sound) {
            m_audio = std::make_unique<QAudioOutput>();
            m_player->setAudioOutput(m_audio.get());
        }
        // A picture area appears only for a movie that has pictures; a sound leaves the
        // control's area as it is.
        if (m_area) {
            QObject::connect(m_player.get(), &QMediaPlayer::hasVideoChanged, m_area,
                             [this](bool has) {
                                 if (!has || m_video || !m_area)
                                     return;
                                 m_video = new QVideoWidget(m_area);
                                 auto *layout = new QVBoxLayout(m_area);
                                 layout->setContentsMargins(0, 0, 0, 0);
                                 layout->addWidget(m_video);
                                 m_player->setVideoOutput(m_video);
                                 m_video->show();
                             });
        }
        m_player->setSource(QUrl::fromLocalFile(m_file));
        m_player->play();
    }

    QString m_file;
    QPointer<QWidget> m_area;
    bool m_playing = false;
    bool m_waiting = false;
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player; // after the output it plays into
    QPointer<QVideoWidget> m_video;
};

class QtMedia : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *video) override
    {
        if (!QFileInfo(file).isFile())
            return nullptr;
        return std::make_unique<QtPlayback>(file, video);
    }
};

} // namespace

template<>
MediaService &Service<MediaService>::realInstance()
{
    static QtMedia media;
    return media;
}
