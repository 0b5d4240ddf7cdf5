#pragma once

#include <QComboBox>

// A pop-up menu. Its handlers connect to `activated`, the user's choice, so that filling
// or setting it from code runs none of them.
class PopupMenu : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};
