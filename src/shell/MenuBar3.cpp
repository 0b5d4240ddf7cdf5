/*
 * Supplies a one-menu bar, built once on first request and then shared by its callers.
 */
#include "MenuBar3.h"

// "OptionsMenu" and "UntitledSeparator" are identifiers in MenuBar1 too, so an identifier alone
// does not tell which bar an item belongs to.
MenuBar3::MenuBar3()
    : MenuBarModel({{QStringLiteral("OptionsMenu"),
                     QStringLiteral("Options"),
                     {{QStringLiteral("mnuClearAllRemember"),
                       QStringLiteral("Clear All Study Statistics"),
                       {}},
                      {QStringLiteral("mnuClearStudyChapter"),
                       QStringLiteral("Clear Study Statistics Current Chapter"),
                       {}},
                      {QStringLiteral("UntitledSeparator"), QStringLiteral("-"), {}},
                      {QStringLiteral("mnuChangeName"), QStringLiteral("Change Name"), {}}}}})
{}

MenuBar3 *MenuBar3::instance()
{
    static MenuBar3 *bar = new MenuBar3;
    return bar;
}
