#include "frmMain.h"

#include "Canvas.h"
#include "Clock.h"
#include "Label.h"
#include "MessageService.h"
#include "Pictures.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TextField.h"
#include "Timer.h"
#include "Values.h"
#include "frmContents.h"

#include <QPalette>

// The session stopwatch, the study timer and the window's nine timers. Both clocks read
// the platform clock, so a late or missed tick only delays what is shown.

namespace {

const QString kTitle = QStringLiteral("Tarnwick Version 5.0");

double clockSeconds()
{
    return Clock::current().msecs() / 1000.0;
}

const char *const kLetters[] = {"A", "B", "C", "D"};

} // namespace

// The stopwatch runs exactly while Timer1 repeats.
void frmMain::StartStopWatch()
{
    auto *tick = control<Timer>(QStringLiteral("Timer1"));
    if (tick->mode() != Timer::Off)
        return;
    startTime = int(clockSeconds() - elapsedTime);
    tick->setMode(Timer::Multiple);
}

void frmMain::StopStopWatch()
{
    auto *tick = control<Timer>(QStringLiteral("Timer1"));
    if (tick->mode() != Timer::Multiple)
        return;
    UpdateStopWatch();
    tick->setMode(Timer::Off);
}

void frmMain::UpdateStopWatch()
{
    elapsedTime = int(clockSeconds() - startTime);
    control<Label>(QStringLiteral("txtTimer2"))
        ->setText(QStringLiteral("%1:%2")
                      .arg(elapsedTime / 60, 2, 10, QLatin1Char('0'))
                      .arg(elapsedTime % 60, 2, 10, QLatin1Char('0')));
}

// Stops the stopwatch at zero, also when it was running: a reset that kept the running
// reading on show would need a second reset to clear it.
void frmMain::resetStopWatch()
{
    control<Timer>(QStringLiteral("Timer1"))->setMode(Timer::Off);
    elapsedTime = 0;
    startTime = int(clockSeconds());
    control<Label>(QStringLiteral("txtTimer2"))->setText(QStringLiteral("00:00"));
}

void frmMain::cmdReset_Action()
{
    resetStopWatch();
}

bool frmMain::GroupBox1_KeyDown(const QString &)
{
    // A stopped stopwatch keeps its reading; updating it here would count the pause.
    if (control<Timer>(QStringLiteral("Timer1"))->mode() == Timer::Multiple)
        UpdateStopWatch();
    return false;
}

bool frmMain::PopupArrow1_MouseDown(int, int)
{
    if (SW == 0) {
        StopStopWatch();
        SW = 1;
    } else if (SW == 1) {
        StartStopWatch();
        SW = 0;
    }
    return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int)
{
    resetStopWatch();
    SW = 1; // so that the pause arrow starts it next
    return false;
}

bool frmMain::OptionsStartStopwatch_Action()
{
    StartStopWatch();
    return true;
}

bool frmMain::OptionsStopStopwatch_Action()
{
    StopStopWatch();
    return true;
}

bool frmMain::OptionsResetStopwatch_Action()
{
    resetStopWatch();
    return true;
}

// Counts the seconds that the clock has passed since the last count, however few ticks
// arrived in between. Rounded to the nearest second, so that a tick that comes a little
// early still counts its second; what is left over carries to the next tick.
void frmMain::cmdTime_Action()
{
    const qint64 now = Clock::current().msecs();
    const qint64 seconds = qMax<qint64>(0, (now - m_studyCountedTo + 500) / 1000);
    m_studyCountedTo += seconds * 1000;

    auto *txtSeconds = control<TextField>(QStringLiteral("txtSeconds"));
    auto *txtMinutes = control<TextField>(QStringLiteral("txtMinutes"));
    auto *txtHours = control<TextField>(QStringLiteral("txtHours"));
    if (seconds > 0) {
        qint64 s = countVal(txtSeconds->text()) + seconds;
        qint64 m = countVal(txtMinutes->text()) + s / 60;
        const qint64 h = countVal(txtHours->text()) + m / 60;
        s %= 60;
        m %= 60;
        txtSeconds->setText(fmt0(s));
        txtMinutes->setText(fmt0(m));
        txtHours->setText(fmt0(h));
    }
    setWindowTitle(kTitle + QStringLiteral("  - Study Timer:  ") + txtHours->text()
                   + QStringLiteral(" : ") + txtMinutes->text() + QStringLiteral(" : ")
                   + txtSeconds->text());
}

void frmMain::Timer1_Action()
{
    UpdateStopWatch();
}

void frmMain::Timer2_Action()
{
    auto *txtMessage = control<TextField>(QStringLiteral("txtMessage"));
    txtMessage->setText(QStringLiteral("Ready"));
    QPalette palette = txtMessage->palette();
    palette.setColor(QPalette::Base, QColor(0x40, 0x80, 0x00));
    txtMessage->setPalette(palette);
}

// A click on a choice's picture becomes the choice, once the click has been handled.
void frmMain::Timer3_Action()
{
    const Pictures::Picture on = Pictures::radOn();
    if (!on)
        return;
    for (const char *letter : kLetters) {
        if (control<Canvas>(QStringLiteral("rad") + QLatin1String(letter))->Backdrop() == on) {
            control<RadioButton>(QStringLiteral("opt") + QLatin1String(letter))->setValue(true);
            return;
        }
    }
}

// Clears the answer state after a move to the next question.
void frmMain::Timer4_Action()
{
    clearChoice();
    txtAnswer()->hide();
    control<TextField>(QStringLiteral("txtSA"))->hide();
}

void frmMain::Timer5_Action()
{
    control<PushButton>(QStringLiteral("cmdFirst"))->Push();
}

void frmMain::Timer6_Action()
{
    control<PushButton>(QStringLiteral("cmdExit"))->Push();
}

void frmMain::Timer7_Action()
{
    control<PushButton>(QStringLiteral("cmdExit"))->Push();
}

void frmMain::Timer8_Action()
{
    if (rs.failed()) {
        MsgBox(QStringLiteral("The questions could not be read."));
    } else if (AskYesNo(QStringLiteral("There are no questions in Chapter ") + txtK()->text()
                        + QStringLiteral(", would you like to add some?")))
        return; // the opening left the form ready for a new question
    frmContents::instance()->Show();
    Close();
}

void frmMain::Timer9_Action()
{
    control<PushButton>(QStringLiteral("cmdTime"))->Push();
}
