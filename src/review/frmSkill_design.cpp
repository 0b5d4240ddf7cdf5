#include "frmSkill.h"

// The skill-sheet viewer's design: the window, its six controls in creation order, then the
// hooks of their events. Positions are window coordinates of the 1194 by 601 design.

void frmSkill::build()
{
    Layout();
    CreateControls();
}

void frmSkill::Layout()
{
    WindowSettings settings;
    settings.title = QStringLiteral("National Registry Skill Sheets");
    settings.width = 1194;
    settings.height = 601;
    settings.resizable = false;
    settings.maximizeButton = false;
    applySettings(settings);
}

void frmSkill::CreateControls()
{
    buildControls({
        ControlDesign::textField("txtTitle", {20, 85, 365, 24}),
        ControlDesign::listBox("List1", {20, 121, 365, 274}),
        ControlDesign::pushButton("cmdPrint", {164, 413, 76, 21}).text("Print").disabled(),
        ControlDesign::canvas("Canvas4", {413, 42, 401, 504}),
        ControlDesign::pushButton("PushButton1", {1102, 558, 72, 20}).text("Exit"),
        ControlDesign::textField("txtImage", {432, 558, 296, 23}).hidden(),
    });

    on("List1", &ListBox::Change, this, &frmSkill::List1_Change);
    on("cmdPrint", &PushButton::Action, this, &frmSkill::cmdPrint_Action);
    on("PushButton1", &PushButton::Action, this, &frmSkill::PushButton1_Action);
}
