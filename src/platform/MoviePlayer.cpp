#include "MoviePlayer.h"

#include "MediaService.h"

MoviePlayer::MoviePlayer(QWidget *parent) : QWidget(parent) {}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::setMovie(const QString &file)
{
    m_playback.reset();
    m_file = file;
    m_playback = MediaService::current().open(file, this);
}

void MoviePlayer::Play()
{
    if (m_playback)
        m_playback->play();
}

void MoviePlayer::Stop()
{
    if (m_playback)
        m_playback->stop();
}
