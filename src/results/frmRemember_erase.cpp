#include "frmRemember.h"

#include "ChapterTable.h"
#include "MessageService.h"
#include "RecallTable.h"
#include "SpeechService.h"
#include "Values.h"
#include "frmContents.h"

void frmRemember::cmdErase_Action()
{
    SpeechService::current().speak(userName()
                                       + QStringLiteral(" are you sure you want to delete the "
                                                        "saved results from all your sessions?  "
                                                        "This action cannot be undone!"),
                                   false);
    if (!AskYesNo(QStringLiteral("Do you really want to delete all your session records?  This "
                                 "action cannot be undone! "))) {
        SpeechService::current().speak(
            QStringLiteral("Record Deletion has been cancelled ") + userName(), false);
        MsgBox(QStringLiteral("Record Deletion Has Been Cancelled ") + userName());
        return;
    }
    // History and high scores go together, so that no chapter keeps a score without sessions.
    if (!ChapterTable::clearAllStudyStatistics(MOX5D)) {
        MsgBox(QStringLiteral("Your results could not be erased. Nothing has been changed."));
        return;
    }
    // The window shows the empty results at once, not the erased ones behind the message.
    showOverallView();
    MsgBox(QStringLiteral("All data has been erased. You can now resume studying and the building "
                          "a new database of test results"));
    cmdWorst()->setEnabled(false);
}

void frmRemember::cmdClearChapter_Action()
{
    const QString chapter = txtK()->text();
    if (!AskYesNo(QStringLiteral("Do you really want to reset your Studying Results for chapter   ")
                  + chapter + QStringLiteral(" ?  This process cannot be undone.")))
        return;
    if (!ChapterTable::clearStudyStatistics(MOX5D, chapter)) {
        MsgBox(QStringLiteral("The results of ") + chapter
               + QStringLiteral(" could not be erased. Nothing has been changed."));
        return;
    }
    // The list keeps showing the chapter until the view is rebuilt, so the count of listed
    // chapters drops here.
    txtNum()->setText(fmt0(val(txtNum()->text()) - 1));
}

void frmRemember::cmdChangeName_Action()
{
    txtChangeName()->show();
    txtChangeName()->setFocus();
}

bool frmRemember::txtChangeName_KeyDown(const QString &key)
{
    if (key != QLatin1String("\r"))
        return false;
    // The name is stored as typed, blanks and all; the table of contents takes it only once
    // it is stored, so that both keep the same name.
    const QString name = txtChangeName()->text();
    if (!RecallTable::setUserName(MOX5D, name) || MOX5D.changes() != 1) {
        MsgBox(QStringLiteral("Your name could not be changed. The old one stays."));
        return false;
    }
    frmContents::instance()->txtEnterName()->setText(name);
    txtChangeName()->hide();
    cmdWorst()->Push();
    return false;
}
