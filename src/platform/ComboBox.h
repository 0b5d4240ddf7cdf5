#pragma once

#include "PopupMenu.h"

// A pop-up menu whose text can also be typed.
class ComboBox : public PopupMenu
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
};
