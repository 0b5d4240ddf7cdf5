#include "MediaService.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

class QtPlayback : public MediaPlayback
{
public:
    QtPlayback(const QString &file, QWidget *area)
    {
        m_player.setAudioOutput(&m_audio);
        // A picture area appears only for a movie that has pictures; a sound leaves the
        // control's area as it is.
        if (area) {
            QObject::connect(&m_player, &QMediaPlayer::hasVideoChanged, area,
                             [this, area](bool has) {
                                 if (!has || m_video)
                                     return;
                                 m_video = new QVideoWidget(area);
                                 auto *layout = new QVBoxLayout(area);
                                 layout->setContentsMargins(0, 0, 0, 0);
                                 layout->addWidget(m_video);
                                 m_player.setVideoOutput(m_video);
                                 m_video->show();
                             });
        }
        m_player.setSource(QUrl::fromLocalFile(file));
    }
    ~QtPlayback() override { delete m_video; }
    void play() override { m_player.play(); }
    void stop() override { m_player.stop(); }

private:
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    QVideoWidget *m_video = nullptr;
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
