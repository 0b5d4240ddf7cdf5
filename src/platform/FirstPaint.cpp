/*
 * Runs work once a window has been drawn: through a zero timer if it is already exposed, else
 * through an event filter that waits for its first Paint.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Lives as a child of the window until its first paint.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *window, std::function<void()> work)
        : QObject(window), m_window(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // The filter sees the Paint before the window does, so the timer lets the drawing
            // finish first. With m_window as context, the work is dropped if the window is
            // destroyed.
            QTimer::singleShot(0, m_window, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_work;
};

bool isOnScreen(QWidget *window)
{
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

} // namespace

void FirstPaint::after(QWidget *window, std::function<void()> work)
{
    if (isOnScreen(window))
        QTimer::singleShot(0, window, std::move(work));
    else
        new PaintWatch(window, std::move(work));
}
