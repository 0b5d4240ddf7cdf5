#include "CheckBox.h"

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::Action);
}
