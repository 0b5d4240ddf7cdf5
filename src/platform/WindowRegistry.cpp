/*
 * Keeps one table of open windows, keyed by the meta-object of their class. Its QPointers read as
 * null once a window is deleted, and forget() sweeps out such entries too.
 */
#include "WindowRegistry.h"

#include <QHash>

namespace {
QHash<const QMetaObject *, QPointer<Window>> &windows()
{
    static QHash<const QMetaObject *, QPointer<Window>> open;
    return open;
}
} // namespace

Window *WindowRegistry::find(const QMetaObject *windowClass)
{
    return windows().value(windowClass);
}

void WindowRegistry::add(const QMetaObject *windowClass, Window *window)
{
    windows().insert(windowClass, window);
}

void WindowRegistry::forget(Window *window)
{
    for (auto it = windows().begin(); it != windows().end();) {
        if (it.value() == window || it.value().isNull())
            it = windows().erase(it);
        else
            ++it;
    }
}

void WindowRegistry::closeAll()
{
    const auto open = windows().values();
    // Emptied before the deletions, because ~Window calls forget(), which would otherwise change
    // the table during the walk.
    windows().clear();
    for (const QPointer<Window> &window : open)
        delete window.data();
}
