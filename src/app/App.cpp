#include "App.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("tarnwick"));
    setApplicationDisplayName(QStringLiteral("Tarnwick"));
    // Desktops match the windows to the installed .desktop file and its icon by this name.
    setDesktopFileName(QStringLiteral("example.marrowdale.Tarnwick"));
    setQuitOnLastWindowClosed(false);
}
