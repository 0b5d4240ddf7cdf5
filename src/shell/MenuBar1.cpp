/*
 * Defines one menu bar as fixed data and hands it out as a single shared object. The constructor
 * passes the nested list of menus to the base class and adds no behaviour of its own. What an item
 * does when chosen is not decided here.
 */
#include "MenuBar1.h"

// Each item is an identifier, the text shown and a shortcut, with {} where it has none. Separators
// have the text "-" but still carry identifiers of their own, distinct within this bar. The last
// argument repeats the identifier of the Quit item, so the two must be renamed together.
MenuBar1::MenuBar1()
    : MenuBarModel(
        {{QStringLiteral("FileMenu"),
          QStringLiteral("&File"),
          {{QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q")},
           {QStringLiteral("FileEnd"), QStringLiteral("End"), {}}}},
         {QStringLiteral("EditMenu"),
          QStringLiteral("Edit"),
          {{QStringLiteral("EditCut"), QStringLiteral("Cut"), QStringLiteral("Ctrl+X")},
           {QStringLiteral("EditCopy"), QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
           {QStringLiteral("EditPaste"), QStringLiteral("Paste"), QStringLiteral("Ctrl+V")}}},
         {QStringLiteral("OptionsMenu"),
          QStringLiteral("Options"),
          {{QStringLiteral("mnuMax"), QStringLiteral("Maximize Window"), {}},
           {QStringLiteral("mnuNormal"), QStringLiteral("Normal Window Size"), {}},
           {QStringLiteral("UntitledSeparator0"), QStringLiteral("-"), {}},
           {QStringLiteral("mnuDeleteStudyAllChapters"),
            QStringLiteral("Reset Study Time Counter - All Chapters"),
            {}},
           {QStringLiteral("mnuResetTimeCurrentChapter"),
            QStringLiteral("Reset Study Time Counter - Current Chapter"),
            {}},
           {QStringLiteral("UntitledSeparator1"), QStringLiteral("-"), {}},
           {QStringLiteral("Options_Upgrade"),
            QStringLiteral("Replace Database With New Copy"),
            {}}}},
         {QStringLiteral("mnuHelp"),
          QStringLiteral("Help"),
          {{QStringLiteral("AccessC"), QStringLiteral("Access Marrowdale Website"), {}},
           {QStringLiteral("Help_User_Guide"),
            QStringLiteral("Download Marrowdale User Guide"),
            {}},
           {QStringLiteral("HelpAccessInstructionVideos"),
            QStringLiteral("Access Instruction Videos"),
            {}},
           {QStringLiteral("UntitledSeparator"), QStringLiteral("-"), {}},
           {QStringLiteral("HelpAboutFenwold"), QStringLiteral("About MOX3"), {}}}}},
        QStringLiteral("FileQuit"))
{}

MenuBar1 *MenuBar1::instance()
{
    // Built on the first call and never deleted, so the pointer stays valid until the process
    // ends.
    static MenuBar1 *bar = new MenuBar1;
    return bar;
}
