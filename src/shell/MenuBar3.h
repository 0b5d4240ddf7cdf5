#pragma once

#include "MenuBarModel.h"

// The menu bar of the results window: Options.
class MenuBar3 : public MenuBarModel
{
    Q_OBJECT
public:
    static MenuBar3 *instance();

private:
    MenuBar3();
};
