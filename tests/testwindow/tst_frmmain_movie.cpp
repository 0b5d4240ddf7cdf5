#include "Folders.h"
#include "MediaBackend.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"

#include <QSlider>
#include <QToolButton>

namespace {

// One question with the movie that the program ships, read from the application folder.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'CPR');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('CPR', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Video)
VALUES ('How deep are compressions?', '1 inch', '2 inches', '4 inches', '6 inches', 'B', 'CPR',
  '1', '1', '1', 'compressions.avi');
)";

// The shipped movie: 320 by 240, ten pictures a second for four seconds.
const QSize kMovie(320, 240);
const int kLength = 4000;

QString s_skipReason;
QStringList s_probeLog;

void recordProbe(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_probeLog << message;
}

} // namespace

// The test window's movie player on the real sound and movie module.
class TestWindowMovieTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Plays the shipped movie once in a player of its own: a machine without the module or
    // without a decoder for the movie skips every test, saying which.
    void initTestCase()
    {
        const QtMessageHandler before = qInstallMessageHandler(recordProbe);
        const QString movie
            = Folders::findAppFile(QStringLiteral("Video"), QStringLiteral("compressions.avi"));
        QWidget window;
        auto *player = new MoviePlayer(&window);
        player->setController(true);
        bool failed = false;
        connect(player, &MoviePlayer::CannotPlay, this, [&failed] { failed = true; });
        window.show();
        player->setMovie(movie);
        QTRY_VERIFY_WITH_TIMEOUT(player->movieSize().isValid() || failed, 20000);
        qInstallMessageHandler(before);
        if (!MediaBackend::instance())
            QSKIP(qPrintable(QStringLiteral("The sound and movie module cannot be loaded: ")
                             + s_probeLog.join(u' ')));
        if (failed)
            QSKIP(qPrintable(QStringLiteral("This machine cannot decode the shipped movie "
                                            "(Motion JPEG in AVI, GStreamer's good plugins): ")
                             + s_probeLog.join(u' ')));
    }

    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("CPR"));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_player = m_window->control<MoviePlayer>(QStringLiteral("mov1"));
        QVERIFY(m_player);
    }
    void cleanup() { closeTestWindow(m_messages); }

    // V opens the movie on its first picture, at its size, and leaves it there.
    void theFirstPictureIsReadBeforePlay()
    {
        showMovie();
        QCOMPARE(m_player->movieSize(), kMovie);
        QVERIFY(!m_player->isPlaying());
        QTRY_COMPARE(position()->maximum(), kLength);
        QCOMPARE(position()->value(), 0);
        QTest::qWait(300);
        QCOMPARE(position()->value(), 0);
        // The first picture is drawn, not a black area.
        const QImage shown = surface()->grab().toImage();
        QCOMPARE(shown.size(), kMovie);
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::white));
    }

    // The steps go to the next and the previous picture; play plays on from there and pauses.
    void theControllerStepsPlaysAndPauses()
    {
        showMovie();
        QTRY_COMPARE(position()->maximum(), kLength);
        button("stepForward")->click();
        QTRY_COMPARE(position()->value(), 150);
        button("stepForward")->click();
        QTRY_COMPARE(position()->value(), 250);
        button("stepBack")->click();
        QTRY_COMPARE(position()->value(), 150);
        QVERIFY(!m_player->isPlaying());

        button("play")->click();
        QTRY_VERIFY(m_player->isPlaying());
        QTRY_VERIFY(position()->value() > 400);
        button("play")->click();
        QTRY_VERIFY(!m_player->isPlaying());
        const int paused = position()->value();
        QTest::qWait(300);
        QCOMPARE(position()->value(), paused);
    }

    // Shown, hidden and shown again, the movie fills the same full-size picture every time,
    // drawn on the player's one surface.
    void everyShowingHasTheFullSize()
    {
        for (int showing = 1; showing <= 3; ++showing) {
            showMovie();
            const int controllerHeight = m_player->findChild<QWidget *>("controller")->height();
            QCOMPARE(m_player->size(), kMovie + QSize(0, controllerHeight));
            QCOMPARE(m_player->findChild<QWidget *>("picture")->findChildren<QWidget *>().size(),
                     1);
            QCOMPARE(surface()->geometry(), QRect(QPoint(0, 0), kMovie));
            m_window->cmdVideo()->Push();
            QVERIFY(!!m_player->isHidden());
            QCOMPARE(m_player->size(), QSize(1, 1));
        }
        QVERIFY(m_messages.shown.isEmpty());
    }

private:
    // Pushes V and waits until the player has laid the movie out.
    void showMovie()
    {
        m_window->cmdVideo()->Push();
        QVERIFY(!m_player->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m_player->movieSize().isValid(), 20000);
        QTRY_VERIFY(surface() && surface()->size() == kMovie);
    }

    QWidget *surface() const
    {
        const auto drawn = m_player->findChild<QWidget *>("picture")->findChildren<QWidget *>();
        return drawn.isEmpty() ? nullptr : drawn.first();
    }
    QSlider *position() const { return m_player->findChild<QSlider *>("position"); }
    QToolButton *button(const char *name) const
    {
        return m_player->findChild<QToolButton *>(QLatin1String(name));
    }

    ScriptedMessages m_messages;
    // Reading aloud would start the real speech engine, which is not under test here.
    RecordingSpeech m_speech;
    frmMain *m_window = nullptr;
    MoviePlayer *m_player = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowMovieTest)
#include "tst_frmmain_movie.moc"
