#include "frmMain.h"

#include "MagicSpellerTA.h"
#include "MessageService.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "StoreCheck.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QCloseEvent>
#include <QLabel>

frmMain *frmMain::instance()
{
    return WindowRegistry::instance<frmMain>();
}

void frmMain::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The window has no close box, but a window manager may close it all the same: that
    // leaves the window as File > Exit does.
    event->ignore();
    FileExit_Action();
}

bool frmMain::offerToSavePendingEdit()
{
    // An edit in progress disables the Exit button (LockStuff, or typing into a new question).
    auto *cmdExit = control<PushButton>(QStringLiteral("cmdExit"));
    if (cmdExit->isEnabledTo(content()))
        return true;
    if (!AskYesNo(QStringLiteral("Would you like to save the changes to this question?")))
        return true;
    const bool newQuestion
        = control<QLabel>(QStringLiteral("lblState"))->text() == QLatin1String("New");
    control<PushButton>(newQuestion ? QStringLiteral("cmdSave") : QStringLiteral("cmdSave2"))
        ->Push();
    // A save that was refused (no letter answer, say) keeps the window open to mend it.
    return cmdExit->isEnabledTo(content());
}

bool frmMain::FileExit_Action()
{
    if (!offerToSavePendingEdit())
        return false;
    // No high score, study time or history: those are the Exit button's.
    const StoreCheck oneMessage;
    storeLastSession();
    returnToContents();
    return false;
}
