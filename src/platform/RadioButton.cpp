#include "RadioButton.h"

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(false);
}

void RadioButton::setValue(bool value)
{
    if (value == isChecked())
        return;
    if (value && parentWidget()) {
        const auto siblings
            = parentWidget()->findChildren<RadioButton *>(QString(), Qt::FindDirectChildrenOnly);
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
