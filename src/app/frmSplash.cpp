#include "frmSplash.h"

#include "FirstPaint.h"
#include "Folders.h"
#include "ImageWell.h"
#include "MagicSpeller.h"
#include "MoviePlayer.h"
#include "Pictures.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "QuitService.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QFileInfo>

frmSplash *frmSplash::instance()
{
    return WindowRegistry::instance<frmSplash>();
}

void frmSplash::build()
{
    WindowSettings settings;
    // Named on the desktop's task bar and window list as the program's other windows are.
    settings.title = QStringLiteral("Tarnwick Version 5.0");
    settings.width = 850;
    settings.height = 578;
    settings.frame = WindowSettings::Floating;
    settings.resizable = false;
    settings.closeButton = false;
    settings.minimizeButton = false;
    settings.maximizeButton = false;
    settings.menuBarVisible = false;
    applySettings(settings);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    buildControls({
        ControlDesign::pushButton("cmdLaunch", {13, 537, 122, 21}).text("Launch Program"),
        ControlDesign::pushButton("cmdExit", {780, 537, 60, 21}).text("Exit"),
        ControlDesign::imageWell("Canvas4", {0, 0, 853, 516}),
        ControlDesign::timer("Timer1", Timer::Single, 15000),
        ControlDesign::moviePlayer("MoviePlayer1", {474, 384, 93, 66}),
        ControlDesign::label("StaticText26", {755, 40, 79, 18})
            .text("Build 4.02")
            .colour(Qt::white)
            .bold()
            .underline()
            .align(right),
        ControlDesign::label("StaticText21", {697, 16, 137, 21})
            .text("Linux")
            .colour(Qt::white)
            .bold()
            .align(right),
        // Two buttons of the design that are never shown and do nothing.
        ControlDesign::pushButton("cmdEncrypt", {257, 328, 74, 22}).text("Encrypt").hidden(),
        ControlDesign::pushButton("PushButton1", {332, 355, 139, 20}).text("Decrypt").hidden(),
    });
    control<ImageWell>(QStringLiteral("Canvas4"))->setImage(Pictures::MOX5_Mac());

    on(QStringLiteral("cmdLaunch"), &PushButton::Action, this, &frmSplash::cmdLaunch_Action);
    on(QStringLiteral("cmdExit"), &PushButton::Action, this, &frmSplash::cmdExit_Action);
    on(QStringLiteral("Timer1"), &Timer::Action, this, &frmSplash::Timer1_Action);
}

void frmSplash::Event_Open()
{
    MagicSpeller_maxSuggestions = 5;
    // The word list and the connection wait until the start picture is on screen, which
    // needs neither; a launch before then does them first.
    FirstPaint::after(this, [this] { prepare(); });

    auto *player = control<MoviePlayer>(QStringLiteral("MoviePlayer1"));
    player->setMovie(Folders::appFolder() + QStringLiteral("/splash1.aif"));
    player->Play();
}

void frmSplash::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    // The word list is looked for only where its folder exists; a missing folder is not
    // reported, a missing or unreadable list is (by the spell checker).
    const QString folder = Folders::appFolder() + QStringLiteral("/base dictionary");
    if (QFileInfo(folder).isDir())
        MagicSpeller_initialize(folder + QStringLiteral("/MagicSpeller SCOWL-6 base dict"));

    // Connected to hold the database open; a database that cannot be opened ends the
    // program here, before the wait for the launch.
    QuestionDatabase::connectOrAbort(MOX5D);
}

void frmSplash::cmdLaunch_Action()
{
    // The timer stops first, so that a launch near the end of the wait launches once.
    control<Timer>(QStringLiteral("Timer1"))->setEnabled(false);
    prepare();
    if (aborting())
        return;
    frmContents::instance()->Show();
    hide();
    control<MoviePlayer>(QStringLiteral("MoviePlayer1"))->Stop();
}

void frmSplash::cmdExit_Action()
{
    // Once the table of contents is open, quitting is its business: a test in progress is
    // filed first.
    if (frmContents *contents = WindowRegistry::openInstance<frmContents>())
        contents->quitProgram();
    else
        Quit(0);
}

bool frmSplash::CloseRequested()
{
    cmdExit_Action();
    return false;
}

void frmSplash::Timer1_Action()
{
    control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
    Close();
}
