#pragma once

#include "Window.h"

// The about box: the about picture, the program's title, version and platform, the
// maker's notices and OK.
class frmAbout : public Window
{
    Q_OBJECT
public:
    static frmAbout *instance();

protected:
    void build() override;

private:
    void cmdExit_Action();
};
