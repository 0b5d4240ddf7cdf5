#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

// Every test runs headless with its own empty HOME, so that Documents, the per-user data
// folders and the trash are private to it, whatever the environment says.
inline void prepareTestEnvironment(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toUtf8());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
}

#define TARNWICK_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        prepareTestEnvironment(home);                                                              \
        QApplication app(argc, argv);                                                              \
        app.setQuitOnLastWindowClosed(false);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
