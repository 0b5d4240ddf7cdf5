#pragma once

#include <QColor>
#include <QString>

// A window's own design settings.
struct WindowSettings
{
    enum Frame {
        Document, // an ordinary window
        Floating, // stays above the program's other windows
        ModelessDialog, // a dialog that leaves the other windows usable
    };

    QString title;
    int width = 600; // size of the content area
    int height = 400;
    Frame frame = Document;
    bool resizable = true;
    bool closeButton = true;
    bool minimizeButton = true;
    bool maximizeButton = true;
    bool centred = true;
    bool menuBarVisible = true;
    bool visible = true; // shown as soon as it is built
    QColor backColour; // under the backdrop; invalid: the platform's
};
