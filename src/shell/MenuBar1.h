#pragma once

#include "MenuBarModel.h"

// The menu bar of the program and of the table of contents: File, Edit, Options, Help.
class MenuBar1 : public MenuBarModel
{
    Q_OBJECT
public:
    static MenuBar1 *instance();

private:
    MenuBar1();
};
