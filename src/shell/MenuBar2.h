#pragma once

#include "MenuBarModel.h"

// The menu bar of the test window: File, Edit, Options, Questions, Help.
class MenuBar2 : public MenuBarModel
{
    Q_OBJECT
public:
    static MenuBar2 *instance();

private:
    MenuBar2();
};
