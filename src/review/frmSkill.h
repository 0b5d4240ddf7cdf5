#pragma once

#include "Canvas.h"
#include "ListBox.h"
#include "PushButton.h"
#include "TextField.h"
#include "Window.h"

// The skill-sheet viewer: sixteen practical skills in a list; choosing one shows its sheet, a
// picture of the application folder's "Pictures", and Print prints that sheet. It uses no
// database and leaves the table of contents as it is. A fixed-size window.
class frmSkill : public Window
{
    Q_OBJECT
public:
    static frmSkill *instance();

    // The controls in their creation order (frmSkill_design.cpp builds them).
    TextField *txtTitle() const { return control<TextField>(QStringLiteral("txtTitle")); }
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    PushButton *cmdPrint() const { return control<PushButton>(QStringLiteral("cmdPrint")); }
    Canvas *Canvas4() const { return control<Canvas>(QStringLiteral("Canvas4")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    // Hidden: the file name of the chosen sheet, the only memory of it that printing reads.
    TextField *txtImage() const { return control<TextField>(QStringLiteral("txtImage")); }

    // Control event handlers, named after the control and the event (frmSkill.cpp).
    void List1_Change();
    void cmdPrint_Action();
    void PushButton1_Action();

protected:
    void build() override; // frmSkill_design.cpp
    void Event_Open() override; // frmSkill.cpp

private:
    void Layout(); // frmSkill_design.cpp
    void CreateControls(); // frmSkill_design.cpp
};
