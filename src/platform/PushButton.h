#pragma once

#include <QPushButton>

// A push button whose Action also runs when the program pushes it, whether the button
// is shown, hidden, enabled or disabled.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
    // The caption, fitted to the button's width (see TextSize).
    void setText(const QString &text);
    void Push() { Q_EMIT Action(); }
Q_SIGNALS:
    void Action();

protected:
    // Fitted again as it is painted: the text may have been set through the Qt class.
    void paintEvent(QPaintEvent *event) override;
};
