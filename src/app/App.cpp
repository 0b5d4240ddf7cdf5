#include "App.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tarnwick"));
    setApplicationDisplayName(QStringLiteral("Tarnwick"));
    setQuitOnLastWindowClosed(false);
}
