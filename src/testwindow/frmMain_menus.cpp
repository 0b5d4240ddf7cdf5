/*
 * Ties menu item names to this window's handlers and finds menu items by name. AddMenuHandlers
 * pairs each name with a member function, wrapped so that choosing the item calls it on this
 * window and hands its bool result back to the menu code. menuItem goes from a name to the QAction
 * that can be shown, hidden or enabled, and gives null for an unknown name. The handlers here open
 * the about window or a help page, or select text in the focused control, while showRenumberItems
 * keeps the two renumbering commands mutually exclusive.
 */
#include "frmMain.h"

#include "HelpPages.h"
#include "MenuBarModel.h"
#include "frmAbout.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

// Callers must accept null: an unknown name is logged as a warning and does not stop the program.
// The model's items are tried first, then the titles of this window's own bar.
QAction *frmMain::menuItem(const QString &name) const
{
    QAction *found = menuBarModel() ? menuBarModel()->item(name) : nullptr;
    // A menu's title is no shared action: it belongs to this window's own bar.
    if (!found && menuWidget()) {
        // findChild matches the QMenu's object name, at any depth below the bar. A menu is not
        // itself an action, so its menuAction stands in for it, and hiding that action hides the
        // whole menu.
        if (auto *menu = menuWidget()->findChild<QMenu *>(name))
            found = menu->menuAction();
    }
    if (!found)
        qWarning("frmMain: no menu item named \"%s\"", qUtf8Printable(name));
    return found;
}

// The strings are lookup keys and must match the item names letter for letter, odd spellings such
// as "QuestionsRamdomizeQuestions" included. Correcting one here alone would part the item from
// its handler.
void frmMain::AddMenuHandlers()
{
    // The inner lambda copies the member pointer, because it runs long after add has returned. It
    // also holds this, so the registrations count on the window being alive when an item is
    // chosen.
    const auto add = [this](const char *item, bool (frmMain::*handler)()) {
        addMenuHandler(QString::fromLatin1(item), [this, handler] { return (this->*handler)(); });
    };
    add("mnuBipassAnswerButton", &frmMain::mnuBipassAnswerButton_Action);
    add("OptionsStartStopwatch", &frmMain::OptionsStartStopwatch_Action);
    add("mnuUserAnswerButton", &frmMain::mnuUserAnswerButton_Action);
    add("OptionsStopStopwatch", &frmMain::OptionsStopStopwatch_Action);
    add("OptionsResetStopwatch", &frmMain::OptionsResetStopwatch_Action);
    add("OptionsTurboAnswer", &frmMain::OptionsTurboAnswer_Action);
    add("OptionsDontTell", &frmMain::OptionsDontTell_Action);
    add("QuestionsUnlockQuestions", &frmMain::QuestionsUnlockQuestions_Action);
    add("QuestionsLockQuestions", &frmMain::QuestionsLockQuestions_Action);
    add("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
        &frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action);
    add("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
        &frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action);
    add("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
        &frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action);
    add("QuestionsAllElephant", &frmMain::QuestionsAllElephant_Action);
    add("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
        &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action);
    add("QuestionsDisplayLevel1QuestionsOnly",
        &frmMain::QuestionsDisplayLevel1QuestionsOnly_Action);
    add("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
        &frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action);
    add("ClearElephantChapter", &frmMain::ClearElephantChapter_Action);
    add("ClearAllElephantMemory", &frmMain::ClearAllElephantMemory_Action);
    add("RandomMultiple", &frmMain::RandomMultiple_Action);
    add("RandomFromCurrent", &frmMain::RandomFromCurrent_Action);
    add("RandomAll", &frmMain::RandomAll_Action);
    add("QuestionsRamdomizeQuestions", &frmMain::QuestionsRamdomizeQuestions_Action);
    add("QuestionsOrderQuestions", &frmMain::QuestionsOrderQuestions_Action);
    add("QuestionsDisplayLevel2QuestionsOnly",
        &frmMain::QuestionsDisplayLevel2QuestionsOnly_Action);
    add("QuestionsResetToDisplayBothLevels", &frmMain::QuestionsResetToDisplayBothLevels_Action);
    add("ClearMarkers", &frmMain::ClearMarkers_Action);
    add("RenumberQuestions", &frmMain::RenumberQuestions_Action);
    add("RenumberDatabase", &frmMain::RenumberDatabase_Action);
    add("SpellCheck", &frmMain::SpellCheck_Action);
    add("ChangeType", &frmMain::ChangeType_Action);
    add("HelpAboutCorvane", &frmMain::HelpAboutCorvane_Action);
    add("HelpMarrowdaleWebsite", &frmMain::HelpMarrowdaleWebsite_Action);
    add("FileExit", &frmMain::FileExit_Action);
    add("OptionShowCorrect", &frmMain::OptionShowCorrect_Action);
    add("OptionsReviewMode", &frmMain::OptionsReviewMode_Action);
    add("Help_Videos", &frmMain::Help_Videos_Action);
    add("HelpDownloadMarrowdaleUserGuide", &frmMain::HelpDownloadMarrowdaleUserGuide_Action);
    add("EditSelectAll", &frmMain::EditSelectAll_Action);
}

bool frmMain::HelpAboutCorvane_Action()
{
    frmAbout::instance()->Show();
    return false;
}

bool frmMain::HelpMarrowdaleWebsite_Action()
{
    HelpPages::open(HelpPages::Site);
    return false;
}

bool frmMain::Help_Videos_Action()
{
    HelpPages::open(HelpPages::Videos);
    return false;
}

bool frmMain::HelpDownloadMarrowdaleUserGuide_Action()
{
    HelpPages::open(HelpPages::UserGuide);
    return false;
}

// The registered handler takes the command from the platform, so it does the platform's
// select-all itself; the window adds nothing of its own.
bool frmMain::EditSelectAll_Action()
{
    // With no focused widget this is null; each cast then gives null too, so nothing is selected
    // and the command still counts as handled.
    QWidget *focused = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focused))
        field->selectAll();
    else if (auto *area = qobject_cast<QPlainTextEdit *>(focused))
        area->selectAll();
    else if (auto *rich = qobject_cast<QTextEdit *>(focused))
        rich->selectAll();
    return true;
}

// Exactly one of the two items is offered. When Open finds "All" in txtK it passes true:
// RenumberDatabase appears enabled and RenumberQuestions is hidden and disabled. A single chapter
// turns both round. A null item is skipped without affecting the other.
void frmMain::showRenumberItems(bool wholeBank)
{
    // The bank is renumbered only while it is loaded whole, a chapter only on its own.
    if (QAction *item = RenumberDatabase()) {
        item->setVisible(wholeBank);
        item->setEnabled(wholeBank);
    }
    if (QAction *item = RenumberQuestions()) {
        item->setVisible(!wholeBank);
        item->setEnabled(!wholeBank);
    }
}
