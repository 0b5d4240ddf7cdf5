#pragma once

#include "Window.h"

#include <QMetaObject>

// The single instances of the window classes. instance<W>() returns the open window of
// class W or builds one; a window counts as open from the moment its building starts,
// so a second request during the build gets the same window.
class WindowRegistry
{
public:
    template<class W>
    static W *instance()
    {
        if (W *open = openInstance<W>())
            return open;
        W *window = new W;
        add(&W::staticMetaObject, window);
        try {
            window->open();
        } catch (...) {
            forget(window);
            window->deleteLater();
            throw;
        }
        return window;
    }

    // The open window of class W, or null: unlike instance<W>(), it never builds one.
    template<class W>
    static W *openInstance()
    {
        return static_cast<W *>(find(&W::staticMetaObject));
    }

    template<class W>
    static bool isOpen()
    {
        return openInstance<W>() != nullptr;
    }

    static Window *find(const QMetaObject *windowClass);
    static void forget(Window *window);
    // Deletes every window at once (tests start each case afresh).
    static void closeAll();

private:
    static void add(const QMetaObject *windowClass, Window *window);
};
