#include "frmContents.h"

#include "MessageService.h"
#include "frmMain.h"

// Choosing a chapter and loading it into the test window. The other launches, the chapter
// panel, the user's name and the other windows' buttons come with the chapter work; until
// then each does nothing, and a key or mouse handler lets the control have its event.

void frmContents::List1_Change()
{
    const QListWidgetItem *row = List1()->currentItem();
    if (!row || !row->isSelected())
        return;
    txtK()->setText(row->text());
    txtChapter()->setText(row->text());
    txtNewMinutes()->clear();
    txtNewHours()->clear();
    GetLastScore();
    cmdGet()->Push();
}

void frmContents::List1_DoubleClick()
{
    cmdLoadChapter_Action();
}

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter()->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral(
            "There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    frmMain *test = frmMain::instance();
    test->Show();
    test->txtK()->setText(txtK()->text());
    hide();
}

bool frmContents::txtEnterName_KeyDown(const QString &)
{
    return false;
}

void frmContents::cmdOK_Action() {}

void frmContents::cmdCharts_Action() {}

void frmContents::cmdTerms_Action() {}

void frmContents::cmdReview_Action() {}

void frmContents::cmdSkill_Action() {}

void frmContents::cmdNR_Action() {}

void frmContents::cmdReport2_Action() {}

void frmContents::cmdReLoad_Action() {}

void frmContents::cmdPrint_Action() {}

void frmContents::PushButton1_Action() {}

void frmContents::cmdLoadAll_Action() {}

void frmContents::PushButton2_Action() {}

void frmContents::cmdFindNew_Action() {}

void frmContents::cmdMistakes_Action() {}

void frmContents::cmdChange_Action() {}

void frmContents::cmdScene_Action() {}

void frmContents::List1_MouseEnter() {}

void frmContents::List2_DoubleClick() {}

bool frmContents::Reset_MouseDown(int, int)
{
    return false;
}

void frmContents::cmdInput_Action() {}

void frmContents::cmdMerge_Action() {}

void frmContents::cmdCopy_Action() {}

void frmContents::cmdRename_Action() {}

void frmContents::cmdCancel_Action() {}

void frmContents::cmdNew_Action() {}

void frmContents::cmdSave_Action() {}

void frmContents::cmdDelete_Action() {}

bool frmContents::txtNewChapter_ConstructContextualMenu(QMenu *, int, int)
{
    return true; // the field's own menu shows
}

bool frmContents::txtRename_ConstructContextualMenu(QMenu *, int, int)
{
    return true;
}

void frmContents::CheckList() {}

void frmContents::CallCopy() {}

void frmContents::DeleteRemember() {}

void frmContents::RenameRemember() {}
