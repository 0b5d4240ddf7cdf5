#pragma once

#include <QCheckBox>

// A check box whose Action runs whenever its value changes, by the user or by code.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    // The caption, fitted to the button's width (see TextSize).
    void setText(const QString &text);
Q_SIGNALS:
    void Action();

protected:
    // Fitted again as it is painted: the text may have been set through the Qt class.
    void paintEvent(QPaintEvent *event) override;
};
