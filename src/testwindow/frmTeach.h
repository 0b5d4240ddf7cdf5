#pragma once

#include "TextArea.h"
#include "Window.h"

// The teaching-text editor of the shown question. The test window fills its text area
// right after showing it; Save hands the text back to the test window, which stores it.
class frmTeach : public Window
{
    Q_OBJECT
public:
    static frmTeach *instance();
    TextArea *txtTeach() const { return control<TextArea>(QStringLiteral("txtTeach")); }

protected:
    void build() override;
    void Event_Open() override;

private:
    void cmdSave_Action();
    void cmdCancel_Action();
};
