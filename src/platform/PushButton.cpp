/*
 * Passes Qt's clicks on as Action and fits the caption both when it is set and before each paint.
 */
#include "PushButton.h"

#include "TextSize.h"

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &PushButton::Action);
}

void PushButton::setText(const QString &text)
{
    QPushButton::setText(text);
    fitCaption(this);
}

void PushButton::paintEvent(QPaintEvent *event)
{
    fitCaption(this);
    QPushButton::paintEvent(event);
}
