/*
 * Passes Qt's toggled signal on as Action and refits the caption when it is set and before each
 * paint.
 */
#include "CheckBox.h"

#include "TextSize.h"

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::Action);
}

void CheckBox::setText(const QString &text)
{
    QCheckBox::setText(text);
    fitCaption(this);
}

void CheckBox::paintEvent(QPaintEvent *event)
{
    fitCaption(this);
    QCheckBox::paintEvent(event);
}
