#pragma once

#include <QGuiApplication>

// Whether the program runs without a display (the offscreen or minimal platform), where
// nobody could answer a dialog, which would then wait for ever: services that ask the user
// count that as Cancel.
inline bool isHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
