#include "frmMain.h"

#include "frmBuild.h"
#include "frmRead.h"
#include "frmTerms.h"

// Handlers and methods whose behaviour comes with editing, appearance and the
// other windows. Until then each does nothing, and a key or mouse handler lets the
// control have its event.

bool frmMain::OptionsReviewMode_Action()
{
    // The item is hidden while every chapter is loaded, so it makes no check of its own.
    frmRead::instance()->Show();
    return true;
}

void frmMain::cmdPrint2_Action() {}

void frmMain::PushButton2_Action() {}

void frmMain::cmdResume_Action() {}

void frmMain::cmdTerms_Action()
{
    // The test window stays open behind the library.
    frmTerms::instance()->Show();
}

void frmMain::cmdBuild_Action()
{
    // The test window stays open behind the printing centre.
    frmBuild::instance()->Show();
}

void frmMain::cmdPrint_Action() {}
