/*
 * Keeps a clock whose only state is the text of three fields, one second per timer tick, beside
 * the handlers that read the advice aloud, start the drill and close the window.
 */
#include "frmRemember.h"

#include "SpeechService.h"
#include "Values.h"
#include "frmContents.h"

void frmRemember::cmdExit_Action()
{
    SpeechService::current().speak(QStringLiteral(" "), true);
    Close();
}

void frmRemember::Timer100_Action()
{
    cmdTime()->Push();
}

void frmRemember::cmdTime_Action()
{
    const qint64 seconds = countVal(txtSeconds()->text()) + 1;
    txtSeconds()->setText(fmt0(seconds));
    qint64 minutes = countVal(txtMinutes()->text());
    if (seconds == 60) {
        txtSeconds()->setText(QStringLiteral("0"));
        txtMinutes()->setText(fmt0(++minutes));
    }
    // Tested after the seconds have rolled over, so one tick carries all the way through: 0:59:59
    // becomes 1:00:00.
    if (minutes == 60) {
        txtMinutes()->setText(QStringLiteral("0"));
        txtHours()->setText(fmt0(countVal(txtHours()->text()) + 1));
    }
}

void frmRemember::cmdRead_Action()
{
    SpeechService::current().speak(txtCoach()->toPlainText(), false);
}

void frmRemember::PushButton2_Action()
{
    // The drill of the chapter shown here, which the table of contents holds: its own "Load
    // Incorrect Questions Only".
    frmContents::instance()->cmdMistakes()->Push();
}
