#pragma once

#include <QWidget>

#include <memory>

class MediaPlayback;

// Plays a sound or a movie in its area; nothing happens when there is nothing to play.
class MoviePlayer : public QWidget
{
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget *parent = nullptr);
    ~MoviePlayer() override;
    void setMovie(const QString &file);
    QString Movie() const { return m_file; }
    void Play();
    void Stop();

private:
    QString m_file;
    std::unique_ptr<MediaPlayback> m_playback;
};
