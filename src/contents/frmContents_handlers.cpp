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

frmMain *frmContents::startTest()
{
    // A test window left hidden, as Print leaves one, holds the set it was made for; every
    // launch starts from its own.
    if (WindowRegistry::isOpen<frmMain>() && !frmMain::instance()->isVisible())
        frmMain::instance()->Close();
    frmMain *test = frmMain::instance();
    test->Show();
    return test;
}

void frmContents::hideWhileTesting()
{
    // A launch whose test found nothing to show has closed the test window again and
    // shown this one; it stays.
    if (WindowRegistry::isOpen<frmMain>() && frmMain::instance()->isVisible())
        hide();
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
    frmMain *test = startTest();
    test->txtK()->setText(txtK()->text());
    hideWhileTesting();
}

void frmContents::cmdLoadAll_Action()
{
    showWholeBank();
    if (QuestionTable::count(MOX5D, kAll) == 0) {
        MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure "
                              "you have created a chapter and have added questions."));
        return;
    }
    startTest();
    hideWhileTesting();
}

void frmContents::List1_DoubleClick()
{
    const QListWidgetItem *row = List1()->currentItem();
    if (!row || !row->isSelected())
        return;
    startTest();
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    hideWhileTesting();
}

void frmContents::PushButton1_Action()
{
    if (sameText(txtUn()->text(), QStringLiteral("0"))) {
        MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK()->text()
               + QStringLiteral(" ."));
        return;
    }
    startTest()->cmdUnanswered()->Push();
    hideWhileTesting();
}

void frmContents::PushButton2_Action()
{
    startTest()->cmdElephant()->Push();
    hideWhileTesting();
}

void frmContents::cmdMistakes_Action()
{
    startTest()->cmdResume3()->Push();
}

void frmContents::cmdReLoad_Action()
{
    startTest()->cmdResume2()->Push();
}

void frmContents::List2_DoubleClick()
{
    const QListWidgetItem *row = List2()->currentItem();
    if (!row || !row->isSelected() || row->text().isEmpty())
        return;
    txtQuestion()->setText(row->text());
    startTest()->cmdFindFast()->Push();
}

void frmContents::cmdFindNew_Action()
{
    startTest()->FindNew();
}

void frmContents::cmdChange_Action()
{
    startTest()->FindChange();
}

void frmContents::cmdScene_Action()
{
    startTest()->FindScene();
}

// --- Printing through the test window ------------------------------------------------------

void frmContents::cmdPrint_Action()
{
    // The report is of the last session's chapter: it becomes current, figures and all.
    txtK()->setText(txtChapterLook()->text());
    txtChapter()->setText(txtChapterLook()->text());
    GetLastScore();
    cmdGet()->Push();
    startTest()->control<PushButton>(QStringLiteral("cmdReport"))->Push();
}

void frmContents::cmdReport2_Action()
{
    if (!QuestionDatabase::isAll(txtK()->text()))
        txtK()->setText(txtChapter()->text());
    txtChapter()->setText(txtK()->text());
    GetLastScore();
    cmdGet()->Push();
    // The test window prints without being shown.
    frmMain *test = frmMain::instance();
    test->txtK()->setText(txtK()->text());
    test->control<PushButton>(QStringLiteral("cmdReport2"))->Push();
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
    frmRemember::instance()->Show();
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
    frmRemember::instance()->Show();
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
