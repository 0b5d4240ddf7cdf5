/*
 * Lets one instance run, opens the start window, and loops until told to quit.
 */
#include "App.h"
#include "Folders.h"
#include "MenuBar1.h"
#include "QuestionDatabase.h"
#include "SingleInstance.h"
#include "WindowRegistry.h"
#include "frmSplash.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    // A second start brings the running program forward and ends.
    SingleInstance instance(Folders::databaseFile());
    if (!instance.claim())
        return 0;
    QuestionDatabase::installShipped();
    MenuBar1::instance();
    frmSplash::instance();
    const int code = app.exec();
    // Windows are closed while app still exists, since Qt widgets need it.
    WindowRegistry::closeAll();
    return code;
}
