/*
 * Looks up the window itself, its menu items by name and the user's name as frmContents holds it
 * at that moment.
 */
#include "frmRemember.h"

#include "MenuBarModel.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QAction>

frmRemember *frmRemember::instance()
{
    return WindowRegistry::instance<frmRemember>();
}

QAction *frmRemember::menuItem(const QString &name) const
{
    QAction *item = menuBarModel() ? menuBarModel()->item(name) : nullptr;
    // The warning does not stop the call: null still goes back to the caller.
    if (!item)
        qWarning("frmRemember: no menu item named \"%s\"", qUtf8Printable(name));
    return item;
}

QString frmRemember::userName() const
{
    return frmContents::instance()->txtEnterName()->text();
}
