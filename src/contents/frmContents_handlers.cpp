#include "frmContents.h"

#include "MessageService.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RecallTable.h"
#include "SpeechService.h"
#include "StoreCheck.h"
#include "WindowRegistry.h"
#include "frmMain.h"
#include "frmNR.h"
#include "frmRemember.h"
#include "frmReview.h"
#include "frmSkill.h"
#include "frmTerms.h"

#include <QSignalBlocker>

// Choosing a chapter, every launch of the test window, the user's name and the other
// windows' buttons.

namespace {

const QString kAll = QStringLiteral("All");

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// --- Choosing a chapter ----------------------------------------------------------------------

void frmContents::List1_Change()
{
    const QListWidgetItem *row = List1()->currentItem();
    const QString chosen = row && row->isSelected() ? row->text() : QString();
    txtChapter()->setText(chosen);
    txtNewChapter()->setText(chosen);
    enableChapterButtons();
    cmdLoadChapter()->setEnabled(!sameText(chosen, kAll));
    txtK()->setText(chosen);
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    GetLastScore();
    cmdGet()->Push();
}

void frmContents::showCurrentChapter()
{
    const QString current = txtK()->text();
    const bool all = QuestionDatabase::isAll(current);
    if (all || !sameText(chosenChapter(), current)) {
        // The list follows a chapter made current elsewhere; that is no choice of the user's.
        ListBox *list = List1();
        const QSignalBlocker quiet(list);
        list->clearSelection();
        for (int row = 0; !all && row < list->count(); ++row) {
            if (sameText(list->item(row)->text(), current)) {
                list->setCurrentRow(row);
                break;
            }
        }
    }
    cmdLoadChapter()->setEnabled(!all);
    enableChapterButtons();
    // The Source field names the chosen row, as a pick in the list writes it; while a new
    // chapter is being added it holds the name typed for it.
    if (!cmdSave()->isEnabled())
        txtNewChapter()->setText(chosenChapter());
    // A chapter made current elsewhere shows its own high score and study time; the one on
    // show stays, with a new high score of the test just left.
    if (!sameText(m_scoreChapter, current))
        GetLastScore();
}

void frmContents::List1_MouseEnter()
{
    List1()->viewport()->setCursor(Qt::PointingHandCursor);
}

bool frmContents::Reset_MouseDown(int, int)
{
    showWholeBank();
    return false;
}

void frmContents::showWholeBank()
{
    cmdLoadChapter()->setEnabled(false);
    txtK()->setText(kAll);
    txtChapter()->setText(kAll);
    GetTotalTime();
    GetLastScore();
    cmdGet()->Push();
}

// --- Launching the test window ---------------------------------------------------------------

bool frmContents::launchTest(Launch how, const std::function<void(frmMain &)> &drive,
                             const std::function<void()> &prepare)
{
    // One test at a time: the open one ends as its Exit ends it, which files its results
    // under its own chapter and makes that chapter current here; the chapter chosen for the
    // launch is made current again afterwards.
    if (frmMain *open = WindowRegistry::openInstance<frmMain>()) {
        const QString chosen = txtK()->text();
        const QString shown = txtChapter()->text();
        open->cmdExit_Action();
        if (WindowRegistry::isOpen<frmMain>())
            return false;
        makeCurrent(chosen, shown);
    }
    if (prepare)
        prepare();
    if (how == Launch::PrintOnly) {
        // A window made only to print holds no test: none is left behind, hidden.
        const frmMain::PrintSet set;
        if (drive && set.window())
            drive(*set.window());
        return true;
    }
    frmMain *test = frmMain::instance();
    test->Show();
    if (drive)
        drive(*test);
    // The drive may have closed the window (a drill that found nothing shows this one).
    frmMain *launched = WindowRegistry::openInstance<frmMain>();
    if (!launched || !launched->isVisible())
        return false;
    if (how == Launch::HideContents)
        hide();
    // In front, also after a message box of the launch has given the focus back to this one.
    launched->Show();
    return true;
}

bool frmContents::launchChapter(const QString &chapter)
{
    makeCurrent(chapter, chapter);
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    return launchTest(Launch::HideContents);
}

void frmContents::makeCurrent(const QString &chapter, const QString &shown)
{
    txtK()->setText(chapter);
    txtChapter()->setText(shown);
    GetLastScore();
    cmdGet()->Push();
}

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter()->text().isEmpty()) {
        MsgBox(QStringLiteral(
            "There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    // The test window's opening loads the chapter in txtK.
    launchTest(Launch::HideContents);
}

void frmContents::cmdLoadAll_Action()
{
    showWholeBank();
    if (QuestionTable::count(MOX5D, kAll) == 0) {
        MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure "
                              "you have created a chapter and have added questions."));
        return;
    }
    launchTest(Launch::HideContents);
}

void frmContents::List1_DoubleClick()
{
    const QListWidgetItem *row = List1()->currentItem();
    if (!row || !row->isSelected())
        return;
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    launchTest(Launch::HideContents);
}

void frmContents::PushButton1_Action()
{
    if (sameText(txtUn()->text(), QStringLiteral("0"))) {
        MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK()->text()
               + QStringLiteral(" ."));
        return;
    }
    launchTest(Launch::HideContents, [](frmMain &test) { test.cmdUnanswered()->Push(); });
}

void frmContents::PushButton2_Action()
{
    launchTest(Launch::HideContents, [](frmMain &test) { test.cmdElephant()->Push(); });
}

void frmContents::cmdMistakes_Action()
{
    launchTest(Launch::KeepContents, [](frmMain &test) { test.cmdResume3()->Push(); });
}

void frmContents::cmdReLoad_Action()
{
    launchTest(Launch::KeepContents, [](frmMain &test) { test.cmdResume2()->Push(); });
}

void frmContents::List2_DoubleClick()
{
    const QListWidgetItem *row = List2()->currentItem();
    if (!row || !row->isSelected() || row->text().isEmpty())
        return;
    txtQuestion()->setText(row->text());
    launchTest(Launch::KeepContents, [](frmMain &test) { test.cmdFindFast()->Push(); });
}

void frmContents::cmdFindNew_Action()
{
    launchTest(Launch::KeepContents, [](frmMain &test) { test.FindNew(); });
}

void frmContents::cmdChange_Action()
{
    launchTest(Launch::KeepContents, [](frmMain &test) { test.FindChange(); });
}

void frmContents::cmdScene_Action()
{
    launchTest(Launch::KeepContents, [](frmMain &test) { test.FindScene(); });
}

// --- Printing through the test window ------------------------------------------------------

void frmContents::cmdPrint_Action()
{
    // The report is of the last session's chapter: it becomes current, figures and all. The
    // last session is known once the open test has ended.
    launchTest(
        Launch::KeepContents,
        [](frmMain &test) { test.control<PushButton>(QStringLiteral("cmdReport"))->Push(); },
        [this] { makeCurrent(txtChapterLook()->text(), txtChapterLook()->text()); });
}

void frmContents::cmdReport2_Action()
{
    // The test window prints without being shown.
    launchTest(
        Launch::PrintOnly,
        [](frmMain &test) { test.control<PushButton>(QStringLiteral("cmdReport2"))->Push(); },
        [this] {
            // The chapter typed or chosen, unless every chapter is current.
            const QString chapter
                = QuestionDatabase::isAll(txtK()->text()) ? txtK()->text() : txtChapter()->text();
            makeCurrent(chapter, chapter);
        });
}

// --- The user's name and the other windows --------------------------------------------------

void frmContents::cmdCharts_Action()
{
    if (txtEnterName()->text().isEmpty()) {
        SpeechService::current().speak(
            QStringLiteral("Greetings from Marrowdale Software.  Before we start I would like to "
                           "know your name.  Please enter one in the box I have provided you"),
            false);
        cmdCharts()->hide();
        lblEnterName()->show();
        txtEnterName()->show();
        cmdOK()->show();
        cmdReport2()->hide();
        txtEnterName()->setFocus();
        return;
    }
    frmRemember::instance()->txtTitle()->setText(QStringLiteral("Lowest Scored Chapters For ")
                                                 + txtEnterName()->text());
    frmRemember::instance()->showCurrent();
    cmdReport2()->show();
}

bool frmContents::txtEnterName_KeyDown(const QString &key)
{
    if (key == QLatin1String("\r"))
        cmdOK()->Push();
    return false;
}

void frmContents::cmdOK_Action()
{
    SpeechService::current().speak(QStringLiteral("Thank you ") + txtEnterName()->text()
                                       + QStringLiteral("_. I will make a note of that."),
                                   false);
    const bool stored = RecallTable::setUserName(MOX5D, txtEnterName()->text());
    MOX5D.Commit();
    checkStored(stored, QStringLiteral("your name"));
    cmdOK()->hide();
    txtEnterName()->hide();
    lblEnterName()->hide();
    cmdCharts()->show();
    // A results window made here heads itself with the new name.
    frmRemember::instance()->showCurrent();
}

void frmContents::cmdTerms_Action()
{
    frmTerms::instance()->Show();
}

// The windows these open come with later work; their buttons wait disabled.

void frmContents::cmdReview_Action()
{
    frmReview::instance()->Show();
    hide();
}

void frmContents::cmdSkill_Action()
{
    frmSkill::instance()->Show();
}

void frmContents::cmdNR_Action()
{
    frmNR::instance()->Show();
}
