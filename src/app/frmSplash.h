#pragma once

#include "Database.h"
#include "Window.h"

// The start window: the splash picture and the start-up sound while the program gets
// ready, then "Launch Program" (or, after 15 seconds, the timer) hands over to the table
// of contents; "Exit" ends the program.
class frmSplash : public Window
{
    Q_OBJECT
public:
    static frmSplash *instance();

    Database MOX5D;

protected:
    void build() override;
    void Event_Open() override;
    // The window manager's close is Exit: the start window is the only one yet.
    bool CloseRequested() override;

private:
    // The opening work that the first drawing does not need.
    void prepare();
    void cmdLaunch_Action();
    void cmdExit_Action();
    void Timer1_Action();

    bool m_prepared = false;
};
