#include "frmMain.h"

#include "MagicSpellerTA.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "SettingsTable.h"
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
    setCursor(Qt::WaitCursor);
    MarkTable::clear(MOX5D);
    stopSpeech();
    auto *txtChapterLook = control<TextField>(QStringLiteral("txtChapterLook"));
    auto *txtQNUMLook = control<TextField>(QStringLiteral("txtQNUMLook"));
    const auto text = [this](const char *name) {
        return control<QWidget>(QString::fromLatin1(name))->property("text").toString();
    };
    txtChapterLook->setText(txtK()->text());
    txtQNUMLook->setText(txtK()->text() == QLatin1String("All") ? text("txtCall")
                                                                : txtQNUM()->text());
    rs2 = SettingsTable::row(MOX5D);
    LastSession session;
    session.Correct = text("txtCorrect");
    session.Incorrect = text("txtIncorrect");
    session.Score = text("txtScore");
    session.Count = text("txtCount1");
    session.balloon = text("txtTimer2");
    session.Date1 = text("lblDate");
    session.Time1 = text("lblTime");
    session.Total = txtQNUMLook->text();
    session.Chapter = txtChapterLook->text();
    SettingsTable::saveLastSession(MOX5D, session);
    MOX5D.Commit();
    unsetCursor();

    frmContents *contents = frmContents::instance();
    contents->Show();
    Close();
    contents->GetScore();
    contents->cmdGet()->Push();
    return false;
}
