#include "PushButton.h"

PushButton::PushButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &PushButton::Action);
}
