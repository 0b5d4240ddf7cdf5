#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

// Tells a text control whether a user's input event changed its text, by comparing the text
// before and after the event: moves, Copy and Select All change nothing, and neither does
// typing over a selection the same characters.
class TextEditWatch
{
public:
    // Delivers `event` through `deliver` and answers its result; `changed` tells whether
    // `text` reads differently afterwards.
    template<class Text, class Deliver>
    bool deliver(QObject *control, QEvent *event, Text text, Deliver deliver, bool &changed)
    {
        changed = false;
        if (m_watching || !mayEdit(event->type()))
            return deliver();
        m_watching = true;
        const QString before = text();
        const QPointer<QObject> alive(control);
        const bool result = deliver();
        if (!alive)
            return result;
        m_watching = false;
        changed = text() != before;
        return result;
    }

private:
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
