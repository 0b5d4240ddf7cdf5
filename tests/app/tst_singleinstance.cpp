#include "Folders.h"
#include "SingleInstance.h"
#include "TestMain.h"

#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include <csignal>
#include <memory>

// One program per user: a second start brings the first forward and ends; a lock left by a
// program that ended, however it ended, stops no one.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(Folders::databaseFile() + QStringLiteral(".lock")); }

    void aSecondStartBringsTheFirstForward()
    {
        QWidget window;
        window.show();
        window.setWindowState(Qt::WindowMinimized);
        SingleInstance first(Folders::databaseFile());
        QVERIFY(first.claim());
        QCOMPARE(first.lockFile(), Folders::dataFolder() + QStringLiteral("/MOX5D.rsd.lock"));
        QSignalSpy cameForward(&first, &SingleInstance::cameForward);
        for (int start = 1; start <= 2; ++start) {
            SingleInstance later(Folders::databaseFile());
            QVERIFY(!later.claim());
            QTRY_COMPARE(cameForward.size(), start);
            QVERIFY(!(window.windowState() & Qt::WindowMinimized));
            window.setWindowState(Qt::WindowMinimized);
        }
    }

    // The request file goes with the program that answered it; a later start that only
    // asked leaves it to the first.
    void theRequestFileGoesWithTheFirstProgram()
    {
        auto first = std::make_unique<SingleInstance>(Folders::databaseFile());
        QVERIFY(first->claim());
        const QString requests = first->requestFile();
        QVERIFY(QFile::exists(requests));
        {
            SingleInstance later(Folders::databaseFile());
            QVERIFY(!later.claim());
        }
        QVERIFY(QFile::exists(requests));
        first.reset();
        QVERIFY(!QFile::exists(requests));
        QVERIFY(!QFile::exists(Folders::databaseFile() + QStringLiteral(".lock")));
    }

    void theLockOfAProgramThatEndedIsTakenOver_data()
    {
        QTest::addColumn<bool>("killed"); // else it ended as a program ends
        QTest::newRow("ended") << false;
        QTest::newRow("killed") << true;
    }
    void theLockOfAProgramThatEndedIsTakenOver()
    {
        QFETCH(bool, killed);
        if (killed) {
            // The lock of a process that is gone, as a killed program leaves it.
            QProcess gone;
            gone.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(gone.waitForStarted());
            QDir().mkpath(Folders::dataFolder());
            QFile lock(Folders::databaseFile() + QStringLiteral(".lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(gone.processId()) + '\n'
                       + QCoreApplication::applicationName().toUtf8() + '\n'
                       + QSysInfo::machineHostName().toUtf8() + '\n');
            lock.close();
            ::kill(pid_t(gone.processId()), SIGKILL);
            QVERIFY(gone.waitForFinished());
        } else {
            SingleInstance ended(Folders::databaseFile());
            QVERIFY(ended.claim());
        }
        SingleInstance next(Folders::databaseFile());
        QVERIFY(next.claim());
    }

    // The program itself: the second start ends at once with success while the first runs
    // on; once the first is killed, a new start runs.
    void theProgramRunsOncePerUser()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const auto start = [&](QProcess &program) {
            program.setProcessEnvironment(environment);
            program.setProgram(QStringLiteral(TARNWICK_PROGRAM));
            program.start();
            QVERIFY(program.waitForStarted());
        };
        const QString lockFile = Folders::databaseFile() + QStringLiteral(".lock");
        const auto holder = [&] {
            QFile lock(lockFile);
            return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
        };

        QProcess first;
        start(first);
        QTRY_COMPARE_WITH_TIMEOUT(holder(), first.processId(), 20000);
        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished());
        QProcess third;
        start(third);
        QTRY_COMPARE_WITH_TIMEOUT(holder(), third.processId(), 20000);
        QCOMPARE(third.state(), QProcess::Running);
        third.kill();
        QVERIFY(third.waitForFinished());
    }
};

TARNWICK_TEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
