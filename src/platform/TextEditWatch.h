#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

// Tells a text control whether the user changed its text, by comparing the text before and
// after an input event or an editing command: moves, Copy and Select All change nothing, and
// neither does typing over a selection the same characters.
class TextEditWatch
{
public:
    // Delivers `event` through `deliver` and answers its result; `changed` tells whether
    // `text` reads differently afterwards.
    template<class Text, class Deliver>
    bool deliver(QObject *control, QEvent *event, Text text, Deliver deliver, bool &changed)
    {
        changed = false;
        if (!mayEdit(event->type()))
            return deliver();
        return watch(control, text, deliver, changed);
    }

    // Runs `command`, an editing command that the user chose outside the control's own
    // events (the Edit menu's Cut, Paste, Undo …); `changed` as above. A command run inside
    // a watched event (a context menu's item) is part of that event and is told there.
    template<class Text, class Command>
    void command(QObject *control, Text text, Command command, bool &changed)
    {
        watch(
            control, text,
            [&] {
                command();
                return true;
            },
            changed);
    }

private:
    template<class Text, class Run>
    bool watch(QObject *control, Text text, Run run, bool &changed)
    {
        changed = false;
        if (m_watching)
            return run();
        m_watching = true;
        const QString before = text();
        const QPointer<QObject> alive(control);
        const bool result = run();
        if (!alive)
            return result;
        m_watching = false;
        changed = text() != before;
        return result;
    }

    static bool mayEdit(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease: // a middle-click paste
            return true;
        default:
            return false;
        }
    }

    bool m_watching = false; // an event inside the watched one is part of it
};
