#include "Fixture.h"
#include "Folders.h"
#include "ImageWell.h"
#include "MagicSpeller.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmSplash.h"

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    void cleanup() { WindowRegistry::closeAll(); }

    void launchShowsTheContentsAndHidesTheStartWindow()
    {
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        QVERIFY(splash->isVisible());
        QCOMPARE(media.opened, QStringList{Folders::appFolder() + QStringLiteral("/splash1.aif")});
        QCOMPARE(media.plays, 1);
        QCOMPARE(MagicSpeller_maxSuggestions, 5);
        QVERIFY(!splash->control<PushButton>(QStringLiteral("cmdEncrypt"))->isVisibleTo(splash));
        QVERIFY(!splash->control<PushButton>(QStringLiteral("PushButton1"))->isVisibleTo(splash));

        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        QVERIFY(WindowRegistry::isOpen<frmContents>());
        QVERIFY(frmContents::instance()->isVisible());
        QVERIFY(!splash->isVisible());
        QCOMPARE(media.stops, 1);
        QVERIFY(!splash->control<Timer>(QStringLiteral("Timer1"))->isCounting());
        // The start window stays, hidden, until the program ends.
        QCOMPARE(frmSplash::instance(), splash);
    }

    // The word list and the connection wait for the start window's first drawing, and a
    // launch that comes sooner does them first.
    void wordListAndConnectionFollowTheFirstDrawing_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("drawn, then launched") << true;
        QTest::newRow("launched at once") << false;
    }
    void wordListAndConnectionFollowTheFirstDrawing()
    {
        QFETCH(bool, drawn);
        RecordingMedia media;
        MagicSpeller_reset();
        frmSplash *splash = frmSplash::instance();
        QVERIFY(!MagicSpellerDB);
        QVERIFY(!splash->MOX5D.isConnected());
        if (drawn) {
            QVERIFY(QTest::qWaitForWindowExposed(splash));
            QTRY_VERIFY(splash->MOX5D.isConnected());
            QVERIFY(MagicSpellerDB);
        }
        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        QVERIFY(MagicSpellerDB);
        QVERIFY(splash->MOX5D.isConnected());
        QCOMPARE(MagicSpeller_maxSuggestions, 5);
    }

    void autoLaunchShowsTheContentsAndClosesTheStartWindow()
    {
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        auto *timer = splash->control<Timer>(QStringLiteral("Timer1"));
        QCOMPARE(timer->Period(), 15000);
        QCOMPARE(timer->mode(), Timer::Single);
        QVERIFY(timer->isCounting());
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
        timer->fire();
        QVERIFY(WindowRegistry::isOpen<frmContents>());
        QVERIFY(frmContents::instance()->isVisible());
        QVERIFY(!WindowRegistry::isOpen<frmSplash>());
        QCOMPARE(media.stops, 1);
    }

    void exitQuitsWithoutTheContents()
    {
        RecordingQuit quits;
        RecordingMedia media;
        frmSplash::instance()->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        QCOMPARE(quits.codes, QList<int>{0});
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
    }

    // A database that cannot be opened is said once, as the start window gets ready, and
    // the program ends at once with nothing left on screen: neither the launch nor the
    // automatic launch, while the message is up or later, brings the message back or shows a
    // window, and the start window stays on show behind the message until it is answered.
    void refusedDatabaseIsSaidOnceAndEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("file"); // what stands at the database's place
        QTest::addColumn<bool>("drawn"); // the start window drawn before the launch
        QTest::newRow("missing, launched at once") << QByteArray() << false;
        QTest::newRow("empty file, drawn first") << QByteArray("") << true;
        QTest::newRow("text file, launched at once") << QByteArray("not a database\n") << false;
        QTest::newRow("text file, drawn first") << QByteArray("not a database\n") << true;
    }
    void refusedDatabaseIsSaidOnceAndEndsTheProgram()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, drawn);
        RecordingQuit quits;
        RecordingMedia media;
        ScriptedMessages messages;
        QFile::remove(Folders::databaseFile());
        if (!file.isNull()) {
            QFile bad(Folders::databaseFile());
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write(file);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open")));
        QPointer<frmSplash> splash;
        bool behindTheMessage = false;
        messages.whileShown = [&](const QString &) {
            QVERIFY(splash);
            splash->control<Timer>(QStringLiteral("Timer1"))->fire();
            splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
            QCoreApplication::processEvents();
            behindTheMessage = splash && splash->isVisible();
        };
        splash = frmSplash::instance();
        if (drawn)
            QTRY_VERIFY(!messages.shown.isEmpty());
        // A refusal that took the start window away fails here rather than on its first use,
        // so that the other cases still run.
        QVERIFY(splash);
        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        splash->control<Timer>(QStringLiteral("Timer1"))->fire();

        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("Cannot open the database.  Aborting.")});
        QVERIFY(behindTheMessage);
        QCOMPARE(quits.codes.size(), 1);
        QVERIFY(quits.codes.first() != 0);
        for (const QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
        QCOMPARE(QFile::exists(Folders::databaseFile()), !file.isNull());
    }

    void startWindowLayout()
    {
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        QCOMPARE(splash->content()->size(), QSize(850, 578));
        QVERIFY(!splash->menuWidget());
        // The desktop names it by the program's title, never by the file's name.
        QCOMPARE(splash->windowTitle(), QStringLiteral("Tarnwick Version 5.0"));
        QVERIFY(!(splash->windowFlags() & Qt::WindowCloseButtonHint));
        auto *well = splash->control<ImageWell>(QStringLiteral("Canvas4"));
        QCOMPARE(well->geometry(), QRect(0, 0, 853, 516));
        QVERIFY(well->Image()); // the shipped splash picture
        QCOMPARE(splash->control<PushButton>(QStringLiteral("cmdLaunch"))->text(),
                 QStringLiteral("Launch Program"));
        // Return is no way to launch: the start window has no default button.
        splash->Show();
        QTest::keyClick(splash, Qt::Key_Return);
        QVERIFY(!WindowRegistry::find(&frmContents::staticMetaObject));
    }
};

TARNWICK_WINDOW_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
