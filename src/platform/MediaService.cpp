#include "MediaService.h"

#include "AudioOutput.h"
#include "FirstPaint.h"
#include "MediaBackend.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A file of sound alone, by its name and its first bytes.
bool isSound(const QString &file)
{
    return QMimeDatabase().mimeTypeForFile(file).name().startsWith(QLatin1String("audio/"));
}

// Starting the media framework takes a tenth of a second, and most of a second on a first
// run while it scans its plugins, so a playback whose window is not on screen yet starts
// once that window has been drawn: the window never waits for its sound. The framework
// itself comes with the first playback that starts (MediaBackend).
class DeferredPlayback : public QObject, public MediaPlayback
{
public:
    DeferredPlayback(const QString &file, QWidget *area) : m_file(file), m_area(area) {}

    void setReports(Reports reports) override
    {
        m_reports = reports;
        if (m_playback)
            m_playback->setReports(std::move(reports));
    }
    void cue() override
    {
        if (m_playback)
            m_playback->cue();
        else
            want(Cued);
    }
    void play() override
    {
        if (m_playback)
            m_playback->play();
        else
            want(Playing);
    }
    void pause() override
    {
        if (m_playback)
            m_playback->pause();
        else if (m_wanted == Playing)
            m_wanted = Cued;
    }
    void stop() override
    {
        m_wanted = Nothing;
        if (m_playback)
            m_playback->stop();
    }
    // Before the movie is open there is no place in it to go to.
    void seek(qint64 position) override
    {
        if (m_playback)
            m_playback->seek(position);
    }
    void step(int pictures) override
    {
        if (m_playback)
            m_playback->step(pictures);
    }
    void setVolume(float volume) override
    {
        m_volume = volume;
        if (m_playback)
            m_playback->setVolume(volume);
    }

private:
    enum Wanted { Nothing, Cued, Playing };

    void want(Wanted wanted)
    {
        m_wanted = std::max(m_wanted, wanted);
        if (m_waiting || m_silent)
            return;
        m_waiting = true;
        if (QWidget *window = m_area ? m_area->window() : nullptr) {
            const QPointer<DeferredPlayback> self(this);
            FirstPaint::after(window, [self] {
                if (self)
                    self->start();
            });
        } else {
            QTimer::singleShot(0, this, &DeferredPlayback::start);
        }
    }

    void start()
    {
        m_waiting = false;
        if (m_wanted == Nothing || m_playback)
            return;
        // Asked first, before the player, whose creation would look for devices itself.
        const bool sound = AudioOutput::available();
        // A player with no sound output leaves a sound track unconnected, which fails the whole
        // file, so a sound that cannot be heard is not opened at all: it is ready, silent.
        if (!sound && isSound(m_file)) {
            m_silent = true;
            if (m_reports.opened)
                m_reports.opened(QSize(), false);
            return;
        }
        MediaBackend *backend = MediaBackend::instance();
        if (!backend) {
            // The module has said why, once; the control still learns that nothing plays.
            if (m_reports.failed)
                m_reports.failed(QStringLiteral("the sound and movie module is missing"));
            return;
        }
        m_playback = backend->open(m_file, m_area, sound);
        if (!m_playback)
            return;
        m_playback->setReports(m_reports);
        m_playback->setVolume(m_volume);
        if (m_wanted == Playing)
            m_playback->play();
        else
            m_playback->cue();
    }

    QString m_file;
    QPointer<QWidget> m_area;
    Reports m_reports;
    Wanted m_wanted = Nothing;
    float m_volume = 1;
    bool m_waiting = false;
    bool m_silent = false; // a sound that nothing can play here
    std::unique_ptr<MediaPlayback> m_playback;
};

class QtMedia : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &file, QWidget *video) override
    {
        if (!QFileInfo(file).isFile())
            return nullptr;
        return std::make_unique<DeferredPlayback>(file, video);
    }
};

} // namespace

template<>
MediaService &Service<MediaService>::realInstance()
{
    static QtMedia media;
    return media;
}
