#include "frmMain.h"

// Handlers and methods whose behaviour comes with editing, appearance and the
// other windows. Until then each does nothing, and a key or mouse handler lets the
// control have its event.

void frmMain::LockStuff() {}

void frmMain::UnlockStuff() {}

void frmMain::CallWhite() {}

void frmMain::GetColors() {}

void frmMain::CallBlack() {}

void frmMain::CallGray() {}

void frmMain::CallFonts() {}

void frmMain::CallMixColors() {}

void frmMain::DrawMyCanvas() {}

bool frmMain::QuestionsUnlockQuestions_Action()
{
    return false;
}

bool frmMain::QuestionsLockQuestions_Action()
{
    return false;
}

bool frmMain::RenumberQuestions_Action()
{
    return false;
}

bool frmMain::RenumberDatabase_Action()
{
    return false;
}

bool frmMain::SpellCheck_Action()
{
    return false;
}

bool frmMain::ChangeType_Action()
{
    return false;
}

bool frmMain::OptionsReviewMode_Action()
{
    return false;
}

void frmMain::cmdPrint2_Action() {}

bool frmMain::lblState_MouseDown(int, int)
{
    return false;
}

void frmMain::PushButton2_Action() {}

void frmMain::cmdResume_Action() {}

void frmMain::cmdTerms_Action() {}

void frmMain::cmdBuild_Action() {}

bool frmMain::txtLevel_KeyDown(const QString &)
{
    return false;
}

void frmMain::txtLevel_KeyUp(const QString &) {}

void frmMain::cmdPrint_Action() {}

bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu *, int, int)
{
    return true; // the area's own menu shows
}

bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

void frmMain::List1_Change() {}

void frmMain::cmdAdd_Action() {}

void frmMain::cmdUpdateDatabase_Action() {}

void frmMain::txtA_GotFocus() {}

bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

void frmMain::txtB_GotFocus() {}

bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

void frmMain::txtD_GotFocus() {}

bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

void frmMain::txtQuestion_GotFocus() {}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString &)
{
    return false;
}

void frmMain::cmdNew_Action() {}

void frmMain::cmdSave_Action() {}

void frmMain::cmdDelete_Action() {}

bool frmMain::txtAnswer_KeyDown(const QString &)
{
    return false;
}

void frmMain::cmdSpell_Action() {}

void frmMain::cmdUpdate_Action() {}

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
