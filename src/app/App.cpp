#include "App.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name: the window system would add it to every window's title, and the
    // titles are the designed ones (the start window's is empty).
    setApplicationName(QStringLiteral("tarnwick"));
    // Desktops match the windows to the installed .desktop file and its icon by this name.
    setDesktopFileName(QStringLiteral("example.marrowdale.Tarnwick"));
    setQuitOnLastWindowClosed(false);
}
