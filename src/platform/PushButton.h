#pragma once

#include <QPushButton>

// A push button whose Action also runs when the program pushes it, whether the button
// is shown, hidden, enabled or disabled.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
    void Push() { Q_EMIT Action(); }
Q_SIGNALS:
    void Action();
};
