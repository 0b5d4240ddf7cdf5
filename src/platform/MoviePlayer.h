#pragma once

#include <QWidget>

#include <memory>

class MediaPlayback;
class QSlider;
class QToolButton;

// Plays a sound or a movie in its area; nothing happens when there is nothing to play.
// With its controller, a movie waits on its first picture until the user plays it with the
// controller under the picture.
class MoviePlayer : public QWidget
{
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget *parent = nullptr);
    ~MoviePlayer() override;

    // The full controller: play and pause, position, a step back and forward, volume.
    void setController(bool shown);
    bool hasController() const;
    // The player takes the size of each movie it is given, its controller below it, within
    // its parent: a movie too large for that is scaled down in its proportions.
    void setAutoResize(bool on);

    void setMovie(const QString &file);
    QString Movie() const { return m_file; }
    void Play();
    void Stop();
    bool isPlaying() const { return m_playing; }
    // The size of the movie's pictures once it is open; empty before that, and for a sound.
    QSize movieSize() const { return m_movieSize; }

Q_SIGNALS:
    // The movie it was given cannot be played. Sent once for the movie, from the event loop.
    void CannotPlay();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildController();
    void opened(QSize picture, bool audible);
    void progressed(qint64 position, qint64 length);
    void playingChanged(bool playing);
    void fitToMovie();
    void playOrPause();
    void reportCannotPlay();

    QString m_file;
    std::unique_ptr<MediaPlayback> m_playback;
    QWidget *m_picture = nullptr;
    QWidget *m_controller = nullptr;
    QToolButton *m_play = nullptr;
    QToolButton *m_stepBack = nullptr;
    QToolButton *m_stepForward = nullptr;
    QSlider *m_position = nullptr;
    QSlider *m_volume = nullptr;
    QSize m_movieSize;
    int m_movies = 0; // movies given, to tell a late report from the current movie's
    bool m_autoResize = false;
    bool m_playing = false;
    bool m_showingPosition = false;
};
