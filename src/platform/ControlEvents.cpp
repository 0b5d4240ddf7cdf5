/*
 * Turns the Qt events of one control into calls to hooks that its owner may set or leave empty.
 * The object is an event filter and a child of the control, and of returns the existing one or
 * makes it. Key and mouse presses are translated first; a true answer from keyDown or mouseDown
 * keeps the event from the control. The other hooks only listen.
 */
#include "ControlEvents.h"

#include "ListBox.h"
#include "TextArea.h"
#include "TextField.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ControlEvents::ControlEvents(QWidget *control) : QObject(control), m_control(control)
{
    // A scroll area receives its mouse events on the viewport, a separate child widget, so both
    // are watched.
    control->installEventFilter(this);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        area->viewport()->installEventFilter(this);
    // A list's double click is one on a row, not on the empty space below the rows.
    if (auto *list = qobject_cast<ListBox *>(control)) {
        // The hook is tested when the signal arrives, since it can only be set after construction.
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (doubleClick)
                doubleClick();
        });
    }
    const auto userEdited = [this] {
        if (edited)
            edited();
    };
    if (auto *field = qobject_cast<TextField *>(control))
        connect(field, &TextField::userEdited, this, userEdited);
    else if (auto *area = qobject_cast<TextArea *>(control))
        connect(area, &TextArea::userEdited, this, userEdited);
}

ControlEvents *ControlEvents::of(QWidget *control)
{
    // Direct children only, or the search could return the object of a control nested inside this
    // one.
    if (auto *existing = control->findChild<ControlEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(control);
}

// Gives a key as a string, with special keys as control characters: Left is character 28. Return
// (13) and Enter (3) stay distinct, while Tab and Backtab are the same.
QString ControlEvents::keyText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Delete:
        return QString(QChar(127));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    default:
        // Empty for a modifier pressed alone, such as Shift; eventFilter then calls no hook.
        return event->text();
    }
}

// A press that a scroll area's viewport did not take goes on to the scroll area itself; it
// has been seen already.
bool ControlEvents::passedOnByViewport(QObject *watched, QEvent *event) const
{
    auto *area = qobject_cast<QAbstractScrollArea *>(m_control);
    // With a viewport at (1, 1) sized 98 by 98, a press on the area at (50, 50) is a repeat, but
    // one at (0, 0) is on the frame and counts. The cast needs a mouse event, so call this for
    // presses only.
    return area && watched == area
        && area->viewport()->geometry().contains(
            static_cast<QMouseEvent *>(event)->position().toPoint());
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_control)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyDown) {
            const QString key = keyText(static_cast<QKeyEvent *>(event));
            if (!key.isEmpty() && keyDown(key))
                return true;
        }
        break;
    case QEvent::KeyRelease: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // A held key sends a release for each repeat; only the real one is reported.
        if (keyUp && !keyEvent->isAutoRepeat()) {
            const QString key = keyText(keyEvent);
            if (!key.isEmpty())
                keyUp(key);
        }
        break;
    }
    // Qt delivers the second press of a double click as a double-click event alone; the
    // design's mouse-down sees every press, the second one too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (passedOnByViewport(watched, event))
            break;
        if (mouseDown) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is relative to the watched widget. In a viewport at (2, 2), a press at
            // (10, 5) becomes (12, 7) in the control.
            const QPoint at
                = static_cast<QWidget *>(watched)->mapTo(m_control, mouse->position().toPoint());
            // Returning here also skips the double click below.
            if (mouseDown(at.x(), at.y()))
                return true;
        }
        // A list reports its double clicks through the signal connected in the constructor, so
        // calling the hook here would run it twice.
        if (event->type() == QEvent::MouseButtonDblClick && doubleClick
            && !qobject_cast<ListBox *>(m_control))
            doubleClick();
        break;
    // Focus that leaves with the whole window or for a menu stays with the control.
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The viewport is filtered too, but only the control's own focus counts.
        if (watched != m_control)
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const auto &handler = event->type() == QEvent::FocusIn ? gotFocus : lostFocus;
        if (handler)
            handler();
        break;
    }
    case QEvent::Enter:
        // Moving from the frame onto the viewport enters a second widget, which must not count
        // again.
        if (mouseEnter && watched == m_control)
            mouseEnter();
        break;
    default:
        break;
    }
    return false;
}
