#include "frmMain.h"

#include "MagicSpellerTA.h"
#include "MessageService.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "StoreCheck.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QLabel>

frmMain *frmMain::instance()
{
    return WindowRegistry::instance<frmMain>();
}

frmMain::PrintSet::PrintSet()
{
    m_window = WindowRegistry::openInstance<frmMain>();
    if (m_window)
        return;
    m_made = true;
    m_window = instance();
    // An empty chapter's offer to add questions is for a test the user opened.
    m_window->control<Timer>(QStringLiteral("Timer8"))->setMode(Timer::Off);
}

frmMain::PrintSet::~PrintSet()
{
    if (m_made && m_window)
        m_window->Close();
}

void frmMain::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

bool frmMain::CloseRequested()
{
    // The window has no close box, but a window manager may close it all the same: that
    // leaves the window as File > Exit does.
    FileExit_Action();
    return false;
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
