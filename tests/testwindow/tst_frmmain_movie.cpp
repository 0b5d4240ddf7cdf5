#include "Folders.h"
#include "MediaBackend.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"

#include <QProcess>
#include <QSlider>
#include <QTextStream>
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

// Milliseconds by which the module slows down the first frame's conversion in a process.
const char kFirstPicturePause[] = "TARNWICK_FIRST_PICTURE_PAUSE_MS";

// The shipped movie: 320 by 240, ten pictures a second for four seconds.
const QSize kMovie(320, 240);
const int kLength = 4000;

QStringList s_probeLog;

void recordProbe(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_probeLog << message;
}

// Plays the shipped movie once in a player of its own and says how it went: 0 when it showed
// its first picture; otherwise why not, on standard output, with 1 when the sound and movie
// module cannot be loaded, 2 when the movie cannot be decoded, 3 when nothing came. Run in a
// process of its own (the test's executable with --probe), so that the tests meet the module
// unused.
int probe()
{
    qInstallMessageHandler(recordProbe);
    const QString movie
        = Folders::findAppFile(QStringLiteral("Video"), QStringLiteral("compressions.avi"));
    QWidget window;
    auto *player = new MoviePlayer(&window);
    player->setController(true);
    bool failed = false;
    QObject::connect(player, &MoviePlayer::CannotPlay, [&failed] { failed = true; });
    window.show();
    player->setMovie(movie);
    const bool ended
        = QTest::qWaitFor([&] { return player->movieSize().isValid() || failed; }, 20000);
    QTextStream out(stdout);
    out << s_probeLog.join(u' ');
    if (!MediaBackend::instance())
        return 1;
    if (!ended)
        return 3; // neither a picture nor a failure: a fault of its own, not a skip
    return player->movieSize().isValid() ? 0 : 2;
}

} // namespace

// The test window's movie player on the real sound and movie module.
class TestWindowMovieTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A machine without the module or without a decoder for the movie skips every test,
    // saying which. The probe plays it in a process of its own: played here, it would set up
    // what the first movie of a process sets up before the tests, and hide its faults.
    void initTestCase()
    {
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe")});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromUtf8(probe.readAllStandardOutput());
        if (probe.exitCode() == 1)
            QSKIP(
                qPrintable(QStringLiteral("The sound and movie module cannot be loaded: ") + said));
        if (probe.exitCode() == 2)
            QSKIP(qPrintable(QStringLiteral("This machine cannot decode the shipped movie "
                                            "(Motion JPEG in AVI, GStreamer's good plugins): ")
                             + said));
        QVERIFY2(probe.exitCode() == 0, qPrintable(said));
        // The first picture converted here, in the first test, is as slow as on a slow
        // machine: longer than the player waits for its hand-over of a frame.
        qputenv(kFirstPicturePause, "400");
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

int main(int argc, char **argv)
{
    QTemporaryDir home;
    prepareTestEnvironment(home);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc > 1 && qstrcmp(argv[1], "--probe") == 0)
        return probe();
    TestWindowMovieTest test;
    return TestMain::run(&test, argc, argv, true);
}
#include "tst_frmmain_movie.moc"
