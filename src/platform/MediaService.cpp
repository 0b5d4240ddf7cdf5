#include "MediaService.h"

#include "AudioOutput.h"
#include "FirstPaint.h"
#include "MediaBackend.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Starting the media framework takes a tenth of a second, and most of a second on a first
// run while it scans its plugins, so a playback whose window is not on screen yet starts
// once that window has been drawn: the window never waits for its sound. The framework
// itself comes with the first playback that starts (MediaBackend).
class DeferredPlayback : public QObject, public MediaPlayback
{
public:
    DeferredPlayback(const QString &file, QWidget *area) : m_file(file), m_area(area) {}

    void play() override
    {
        m_playing = true;
        if (m_playback) {
            m_playback->play();
        } else if (!m_waiting) {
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
    }
    void stop() override
    {
        m_playing = false;
        if (m_playback)
            m_playback->stop();
    }

private:
    void start()
    {
        m_waiting = false;
        if (!m_playing || m_playback)
            return;
        // Asked first, before the player, whose creation would look for devices itself.
        const bool sound = AudioOutput::available();
        MediaBackend *backend = MediaBackend::instance();
        if (!backend)
            return;
        m_playback = backend->open(m_file, m_area, sound);
        if (m_playback)
            m_playback->play();
    }

    QString m_file;
    QPointer<QWidget> m_area;
    bool m_playing = false;
    bool m_waiting = false;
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
