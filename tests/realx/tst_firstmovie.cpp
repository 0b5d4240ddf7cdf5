#include "ListBox.h"
#include "MediaBackend.h"
#include "MenuBar1.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>

// The first movie of a process, as a new user meets it on a real X server with GL: the
// program starts with its start sound, goes to the table of contents, loads the chapter with
// the shipped movie and shows it with V. Nothing of the sound and movie module has been used
// before (this executable runs this one test), so whatever it sets up on first use, it sets up
// here.

namespace {

const QString kChapter = QStringLiteral("NR - Cardiology And Resuscitation");
const QSize kMovie(320, 240);
const char kNoSound[] = "No sound output: the program plays no sound and reads nothing aloud.";

// Every line the process logs, from any thread.
QMutex s_logLock;
QStringList s_log;
QtMessageHandler s_passOn = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locked(&s_logLock);
        s_log << message;
    }
    s_passOn(type, context, message);
}

QStringList logged()
{
    QMutexLocker locked(&s_logLock);
    return s_log;
}

} // namespace

class FirstMovieTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The first conversion of a frame to a picture, which on GL sets up its converter, is
        // as slow as on a slow machine: longer than the player waits for its hand-over.
        qputenv("TARNWICK_FIRST_PICTURE_PAUSE_MS", "400");
        s_passOn = qInstallMessageHandler(record);
    }
    void cleanupTestCase()
    {
        WindowRegistry::closeAll();
        qInstallMessageHandler(s_passOn);
    }

    // Started as main starts the program; the start sound plays (or, with no sound output,
    // says once that nothing will be heard), then Launch Program, the chapter, Load Chapter,
    // and V: the movie waits on its first picture, at its size, with its controller.
    void theFirstMovieShowsItsFirstPicture()
    {
        QuestionDatabase::installShipped();
        MenuBar1::instance();
        frmSplash *splash = frmSplash::instance();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        // The start sound has its time, as a user reading the start window gives it.
        auto *sound = splash->control<MoviePlayer>(QStringLiteral("MoviePlayer1"));
        QSignalSpy soundFailed(sound, &MoviePlayer::CannotPlay);
        soundFailed.wait(3000);
        if (!MediaBackend::instance())
            QSKIP("The sound and movie module cannot be loaded");

        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        frmContents *contents = frmContents::instance();
        QVERIFY(QTest::qWaitForWindowExposed(contents));
        ListBox *chapters = contents->List1();
        for (int row = 0; row < chapters->count(); ++row) {
            if (chapters->item(row)->text() == kChapter)
                chapters->setCurrentRow(row);
        }
        contents->cmdLoadChapter()->Push();
        QPointer<frmMain> test = WindowRegistry::openInstance<frmMain>();
        QVERIFY(test);
        QVERIFY(QTest::qWaitForWindowExposed(test));
        QCOMPARE(test->txtK()->text(), kChapter);
        QVERIFY(test->cmdVideo()->isVisible());

        auto *player = test->control<MoviePlayer>(QStringLiteral("mov1"));
        bool failed = false;
        connect(player, &MoviePlayer::CannotPlay, this, [&failed] { failed = true; });
        test->cmdVideo()->Push();
        QTRY_VERIFY_WITH_TIMEOUT(
            player->movieSize().isValid() || failed || !m_messages.shown.isEmpty(), 20000);
        // A movie that fails does so a moment after its first picture, once the player has
        // heard from its own thread.
        QTest::qWait(1500);
        QCOMPARE(m_messages.shown, QStringList());
        QVERIFY(!failed);
        QCOMPARE(player->movieSize(), kMovie);
        QVERIFY(player->isVisible());
        QVERIFY(player->hasController());
        QVERIFY(player->findChild<QWidget *>(QStringLiteral("controller"))->isVisible());
        // Its first picture, drawn, and nothing plays on.
        const auto drawn
            = player->findChild<QWidget *>(QStringLiteral("picture"))->findChildren<QWidget *>();
        QCOMPARE(drawn.size(), 1);
        QTRY_COMPARE(drawn.first()->size(), kMovie);
        // The picture's white corner, within the rounding of the GL converter.
        QTRY_VERIFY(qGray(drawn.first()->grab().toImage().pixel(5, 5)) >= 250);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->findChild<QSlider *>(QStringLiteral("position"))->value(), 0);

        // Without a sound output the start sound said so in its one line, and nothing else
        // was said along the way.
        QCOMPARE(soundFailed.size(), 0);
        if (MediaBackend::instance()->audioOutputPresent())
            QVERIFY(!logged().join(u'\n').contains(QLatin1String("Cannot play")));
        else
            QCOMPARE(logged(), QStringList{QLatin1String(kNoSound)});
    }

private:
    ScriptedMessages m_messages;
    // Reading aloud would start the real speech engine, which is not under test here.
    RecordingSpeech m_speech;
};

TARNWICK_REALX_TEST_MAIN(FirstMovieTest)
#include "tst_firstmovie.moc"
