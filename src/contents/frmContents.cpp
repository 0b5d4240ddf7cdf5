#include "frmContents.h"

#include "MenuBar1.h"
#include "QuestionDatabase.h"
#include "QuitService.h"
#include "WindowRegistry.h"
#include "frmAbout.h"

frmContents *frmContents::instance()
{
    return WindowRegistry::instance<frmContents>();
}

void frmContents::build()
{
    setMenuBarModel(MenuBar1::instance());
    WindowSettings settings;
    settings.title = QStringLiteral("Tarnwick - Table of Contents");
    settings.width = 1000;
    settings.height = 700;
    applySettings(settings);

    addMenuHandler(QStringLiteral("FileEnd"), [] {
        Quit(0);
        return false;
    });
    addMenuHandler(QStringLiteral("HelpAboutFenwold"), [] {
        frmAbout::instance()->Show();
        return false;
    });
}

void frmContents::Event_Open()
{
    QuestionDatabase::connectOrAbort(MOX5D);
}
