#pragma once

#include "Database.h"
#include "Window.h"

// The table of contents, the hub of the program. For now it connects to the database
// (ending the program when it cannot) and offers its menu bar.
class frmContents : public Window
{
    Q_OBJECT
public:
    static frmContents *instance();

    Database MOX5D;

protected:
    void build() override;
    void Event_Open() override;
};
