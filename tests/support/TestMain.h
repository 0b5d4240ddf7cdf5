#pragma once

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Every test runs headless with its own empty HOME, so that Documents, the per-user data
// folders and the trash are private to it, whatever the environment says.
inline void prepareTestEnvironment(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toUtf8());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    // A private runtime folder: without one Qt warns that it falls back to a shared one.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
}

namespace TestMain {

inline QtMessageHandler testlibHandler = nullptr;

// Makes every warning of the main thread a failure of the test function that logged it,
// unless that function announced it with QTest::ignoreMessage. Qt forgets fail-on-warning
// patterns after each test function, so the pattern is given again with each warning,
// before Qt's own handler weighs the warning against the announced ones.
inline void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && QThread::currentThread() == qApp->thread())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    testlibHandler(type, context, message);
}

inline int run(QObject *test, int argc, char **argv, bool warningsFail)
{
    // qExec in three steps, so that our handler goes in after Qt's own.
    QTest::qInit(test, argc, argv);
    if (warningsFail)
        testlibHandler = qInstallMessageHandler(failOnWarning);
    const int failures = QTest::qRun();
    QTest::qCleanup();
    return failures;
}

} // namespace TestMain

#define TARNWICK_TEST_MAIN_ON(TestClass, warningsFail, platform)                                   \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        prepareTestEnvironment(home);                                                              \
        qputenv("QT_QPA_PLATFORM", platform);                                                      \
        QApplication app(argc, argv);                                                              \
        app.setQuitOnLastWindowClosed(false);                                                      \
        TestClass test;                                                                            \
        return TestMain::run(&test, argc, argv, warningsFail);                                     \
    }

#define TARNWICK_TEST_MAIN_WITH(TestClass, warningsFail)                                           \
    TARNWICK_TEST_MAIN_ON(TestClass, warningsFail, "offscreen")

#define TARNWICK_TEST_MAIN(TestClass) TARNWICK_TEST_MAIN_WITH(TestClass, false)
// For tests of windows: any warning that the test does not expect fails it (see
// TestMain::failOnWarning).
#define TARNWICK_WINDOW_TEST_MAIN(TestClass) TARNWICK_TEST_MAIN_WITH(TestClass, true)
// For the tests on the X server and window manager that with-x-server started.
#define TARNWICK_REALX_TEST_MAIN(TestClass) TARNWICK_TEST_MAIN_ON(TestClass, false, "xcb")
