#include "App.h"
#include "MenuBar1.h"
#include "QuestionDatabase.h"
#include "WindowRegistry.h"
#include "frmSplash.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    QuestionDatabase::installShipped();
    MenuBar1::instance();
    frmSplash::instance();
    const int code = app.exec();
    WindowRegistry::closeAll();
    return code;
}
