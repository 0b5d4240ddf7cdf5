#pragma once

#include <functional>

class QWidget;

// Work that a window's first appearance does not need: it runs from the event loop right
// after the window has first been drawn, so that the drawing reaches the screen first, or
// at the next turn of the loop when the window is on screen already. It is dropped when
// the window goes first.
class FirstPaint
{
public:
    static void after(QWidget *window, std::function<void()> work);
};
