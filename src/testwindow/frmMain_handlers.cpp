#include "frmMain.h"

// Handlers and methods whose behaviour comes with editing, appearance and the
// other windows. Until then each does nothing, and a key or mouse handler lets the
// control have its event.

void frmMain::CallWhite() {}

void frmMain::GetColors() {}

void frmMain::CallBlack() {}

void frmMain::CallGray() {}

void frmMain::CallFonts() {}

void frmMain::CallMixColors() {}

void frmMain::DrawMyCanvas() {}

bool frmMain::ChangeType_Action()
{
    return false;
}

bool frmMain::OptionsReviewMode_Action()
{
    return false;
}

void frmMain::cmdPrint2_Action() {}

void frmMain::PushButton2_Action() {}

void frmMain::cmdResume_Action() {}

void frmMain::cmdTerms_Action() {}

void frmMain::cmdBuild_Action() {}

void frmMain::cmdPrint_Action() {}

bool frmMain::txtFontSize_KeyDown(const QString &)
{
    return false;
}

bool frmMain::recTextColor_MouseDown(int, int)
{
    return false;
}

void frmMain::cmdOk_Action() {}

void frmMain::cmdDefaults_Action() {}

void frmMain::cmdColor_Action() {}

void frmMain::cmb2_Open() {}

void frmMain::cmb2_Change() {}
