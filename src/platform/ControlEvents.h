#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// The events of one control that carry arguments or answer with a result: keys, mouse
// presses, focus and the pointer entering. It watches the control (and a scroll area's
// viewport, where mouse events arrive) so that the control classes stay plain Qt widgets.
// Handlers run at once, inside the event.
class ControlEvents : public QObject
{
    Q_OBJECT
public:
    // The events of `control`, made on first use; they live as long as the control.
    static ControlEvents *of(QWidget *control);

    // A key as the handlers see it: the typed text, or one control character for a key that
    // types none (Return "\r", keypad Enter "\x03", Left "\x1c" …); empty for keys that
    // stand for no character, such as Shift alone or F1.
    static QString keyText(const QKeyEvent *event);

    // True consumes the key: the control does not get it. Keys that the control's children
    // pass on reach it too, as Qt hands an unused key to the parent.
    std::function<bool(const QString &key)> keyDown;
    std::function<void(const QString &key)> keyUp;
    // x and y in the control's own coordinates; true keeps the press from the control.
    std::function<bool(int x, int y)> mouseDown;
    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void()> mouseEnter;
    std::function<void()> doubleClick;
    // The user changed the text of a text field or area: a key, a paste, a cut, an undo, a
    // drop. Keys that change nothing and text set by code do not count.
    std::function<void()> edited;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget *control);
    bool passedOnByViewport(QObject *watched, QEvent *event) const;

    QPointer<QWidget> m_control;
};
