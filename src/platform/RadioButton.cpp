/*
 * Keeps buttons with the same group name exclusive among the direct children of one parent; clicks
 * take the same path as setValue.
 */
#include "RadioButton.h"

#include "TextSize.h"

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
}

void RadioButton::setValue(bool value)
{
    // Setting a button that is already set emits no second Action.
    if (value == isChecked())
        return;
    if (value && parentWidget()) {
        const auto siblings
            = parentWidget()->findChildren<RadioButton *>(QString(), Qt::FindDirectChildrenOnly);
        // The others are cleared before Action, so its handlers see the group settled.
        for (RadioButton *other : siblings) {
            if (other != this && other->m_group == m_group)
                other->setChecked(false);
        }
    }
    setChecked(value);
    if (value)
        Q_EMIT Action();
}

void RadioButton::nextCheckState()
{
    setValue(true);
}

void RadioButton::setText(const QString &text)
{
    QRadioButton::setText(text);
    fitCaption(this);
}

void RadioButton::paintEvent(QPaintEvent *event)
{
    fitCaption(this);
    QRadioButton::paintEvent(event);
}
