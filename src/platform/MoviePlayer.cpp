/*
 * Plays one movie or sound at a time through a playback obtained from MediaService, and keeps a
 * strip of controls in step with it. Commands go down to the playback from the public methods and
 * the controls, and do nothing while there is no playback. State comes back through the callbacks
 * that setMovie installs, which update the button, the slider and the stored picture size. With
 * automatic resizing on, both the opened report and a resize of the parent lead to fitToMovie.
 */
#include "MoviePlayer.h"

#include "MediaService.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

const char kPlay[] = "Play";
const char kPause[] = "Pause";

} // namespace

MoviePlayer::MoviePlayer(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    // The picture takes all spare height, and the whole area while the controller is hidden, since
    // layouts skip hidden widgets.
    layout->addWidget(m_picture, 1);
    buildController();
    layout->addWidget(m_controller);
    m_controller->hide();
}

// Defined here because the header only forward-declares MediaPlayback, and unique_ptr needs the
// full type to delete it. As a member, the playback goes before the base class deletes m_picture,
// which it was given.
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::buildController()
{
    m_controller = new QWidget(this);
    m_controller->setObjectName(QStringLiteral("controller"));
    m_controller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_controller->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(m_controller);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Both helpers append to the row, so the order of the calls below is the order on screen.
    const auto button
        = [this, row](const char *name, QStyle::StandardPixmap icon, const char *tip) {
              auto *made = new QToolButton(m_controller);
              made->setObjectName(QLatin1String(name));
              made->setIcon(style()->standardIcon(icon));
              made->setToolTip(QLatin1String(tip));
              made->setAccessibleName(QLatin1String(tip));
              made->setAutoRaise(true);
              made->setFocusPolicy(Qt::StrongFocus);
              row->addWidget(made);
              return made;
          };
    const auto slider = [this, row](const char *name, const char *tip) {
        auto *made = new QSlider(Qt::Horizontal, m_controller);
        made->setObjectName(QLatin1String(name));
        made->setToolTip(QLatin1String(tip));
        made->setAccessibleName(QLatin1String(tip));
        row->addWidget(made);
        return made;
    };

    m_play = button("play", QStyle::SP_MediaPlay, kPlay);
    m_position = slider("position", "Position in the movie");
    m_position->setRange(0, 0);
    m_position->setSingleStep(1000); // milliseconds
    m_stepBack = button("stepBack", QStyle::SP_MediaSeekBackward, "Back one frame");
    m_stepForward = button("stepForward", QStyle::SP_MediaSeekForward, "Forward one frame");
    auto *speaker = new QLabel(m_controller);
    speaker->setObjectName(QStringLiteral("speaker"));
    speaker->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16));
    row->addWidget(speaker);
    m_volume = slider("volume", "Volume");
    m_volume->setRange(0, 100);
    m_volume->setValue(100);
    m_volume->setFixedWidth(60);

    connect(m_play, &QToolButton::clicked, this, &MoviePlayer::playOrPause);
    connect(m_stepBack, &QToolButton::clicked, this, [this] {
        if (m_playback)
            m_playback->step(-1);
    });
    connect(m_stepForward, &QToolButton::clicked, this, [this] {
        if (m_playback)
            m_playback->step(1);
    });
    // Listening to valueChanged lets keys and clicks in the groove seek as well as dragging. It
    // also fires for changes made by code, hence the flag that progressed sets.
    connect(m_position, &QSlider::valueChanged, this, [this](int position) {
        if (m_playback && !m_showingPosition)
            m_playback->seek(position);
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int volume) {
        if (m_playback)
            m_playback->setVolume(float(volume) / 100);
    });
}

void MoviePlayer::setController(bool shown)
{
    // This neither cues nor resizes: setMovie and fitToMovie read the setting when they run, so
    // set it before setMovie for the movie to be cued.
    m_controller->setVisible(shown);
}

bool MoviePlayer::hasController() const
{
    // Not isVisible(), which would be false for a controller that is switched on while the player
    // or its window is not on show yet.
    return !m_controller->isHidden();
}

void MoviePlayer::setAutoResize(bool on)
{
    m_autoResize = on;
    // The parent's resizes are watched only while this is on. A movie that is already open is not
    // refitted at once.
    if (parentWidget() && on)
        parentWidget()->installEventFilter(this);
    else if (parentWidget())
        parentWidget()->removeEventFilter(this);
}

void MoviePlayer::setMovie(const QString &file)
{
    // The old playback goes before the controls are reset, so no reset can reach it.
    m_playback.reset();
    // Makes a failure report still waiting in the event loop stale.
    ++m_movies;
    m_file = file;
    m_movieSize = QSize();
    playingChanged(false);
    progressed(0, 0);
    m_playback = MediaService::current().open(file, m_picture);
    if (!m_playback) {
        reportCannotPlay();
        return;
    }
    MediaPlayback::Reports reports;
    reports.opened = [this](QSize picture, bool audible) { opened(picture, audible); };
    reports.progressed = [this](qint64 position, qint64 length) { progressed(position, length); };
    reports.playingChanged = [this](bool playing) { playingChanged(playing); };
    reports.failed = [this](const QString &reason) {
        qWarning("Cannot play %s: %s", qUtf8Printable(m_file), qUtf8Printable(reason));
        reportCannotPlay();
    };
    m_playback->setReports(std::move(reports));
    // The slider passes on only changes, so a new playback must be given the current setting: 75
    // becomes 0.75.
    m_playback->setVolume(float(m_volume->value()) / 100);
    // A player with a controller waits on the first picture for the user to play it.
    if (hasController())
        m_playback->cue();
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

void MoviePlayer::playOrPause()
{
    if (!m_playback)
        return;
    // m_playing follows the playback's reports, not the clicks, so the button acts on what was
    // last reported.
    if (m_playing)
        m_playback->pause();
    else
        m_playback->play();
}

void MoviePlayer::reportCannotPlay()
{
    // Later: the receiver may give the player another movie, which would end the playback that
    // is reporting while it reports. A report about a movie since replaced is dropped.
    const int movie = m_movies;
    // With the player as context, the call is dropped if the player is destroyed first. If movie 3
    // fails and movie 4 is set before the timer fires, the numbers differ and no signal is sent.
    QTimer::singleShot(0, this, [this, movie] {
        if (movie == m_movies)
            Q_EMIT CannotPlay();
    });
}

void MoviePlayer::opened(QSize picture, bool audible)
{
    m_movieSize = picture;
    // A disabled slider keeps its value, which setMovie then applies to the next movie.
    m_volume->setEnabled(audible);
    if (auto *speaker = m_controller->findChild<QLabel *>(QStringLiteral("speaker")))
        speaker->setPixmap(
            style()
                ->standardIcon(audible ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted)
                .pixmap(16, 16));
    if (m_autoResize)
        fitToMovie();
}

void MoviePlayer::progressed(qint64 position, qint64 length)
{
    // The slider's own changes seek; these only show where the movie is.
    m_showingPosition = true;
    // A shorter range can itself move the value, so the flag is set before this. Longer movies are
    // cut to INT_MAX milliseconds, about 24 days.
    m_position->setRange(0, int(std::min<qint64>(length, INT_MAX)));
    m_position->setPageStep(std::max(1, m_position->maximum() / 10));
    // While the user drags the handle, reports must not pull it away.
    if (!m_position->isSliderDown())
        m_position->setValue(int(std::min<qint64>(position, INT_MAX)));
    m_showingPosition = false;
}

void MoviePlayer::playingChanged(bool playing)
{
    m_playing = playing;
    m_play->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    const QString tip = QLatin1String(playing ? kPause : kPlay);
    m_play->setToolTip(tip);
    m_play->setAccessibleName(tip);
}

void MoviePlayer::fitToMovie()
{
    const bool controls = hasController();
    const int controllerHeight = controls ? m_controller->sizeHint().height() : 0;
    QSize picture = m_movieSize;
    if (const QWidget *parent = parentWidget()) {
        // At 0,0 in a 400 by 400 parent with a controller 30 high, the room is 400 by 370. A 640
        // by 480 picture becomes 400 by 300 and the player 400 by 330. With no room at all the
        // picture keeps its own size.
        const QSize room(parent->width() - x(), parent->height() - y() - controllerHeight);
        if (!room.isEmpty() && (picture.width() > room.width() || picture.height() > room.height()))
            picture.scale(room, Qt::KeepAspectRatio);
    }
    // A narrow picture does not squeeze the controls below their minimum width.
    const int width
        = std::max(picture.width(), controls ? m_controller->minimumSizeHint().width() : 0);
    resize(width, picture.height() + controllerHeight);
}

bool MoviePlayer::event(QEvent *event)
{
    // A movie that is out of sight is not heard either. Only the player's own hiding counts:
    // its window going out of sight is the window's business.
    if (event->type() == QEvent::HideToParent)
        Stop();
    return QWidget::event(event);
}

// The parent already has its new size when the event arrives, so fitToMovie can measure it. Before
// a movie opens its size is invalid and there is nothing to fit.
bool MoviePlayer::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden player keeps the size it was left at.
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_autoResize && !isHidden()
        && m_movieSize.isValid())
        fitToMovie();
    return QWidget::eventFilter(watched, event);
}
