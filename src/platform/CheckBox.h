#pragma once

#include <QCheckBox>

// A check box whose Action runs whenever its value changes, by the user or by code.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
Q_SIGNALS:
    void Action();
};
