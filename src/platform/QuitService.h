#pragma once

#include "Service.h"

#include <QString>

// Ends the program. The request is queued, so that it also works before the event loop
// runs and the handler that asked finishes first.
class QuitService : public Service<QuitService>
{
public:
    virtual ~QuitService() = default;
    virtual void quit(int exitCode);

protected:
    // For a stand-in that plays several runs of the program in one process: the next run
    // starts with no abort behind it.
    void forgetAbort() { m_aborting = false; }

private:
    friend void Abort(int exitCode, const QString &message);
    friend bool aborting();
    bool m_aborting = false;
};

void Quit(int exitCode = 0);

// Ends the program after a failure: says `message`, then every window leaves the screen at once
// and the program ends with `exitCode` as Quit does. The program is ending from the moment of
// the call, while the message is still up, so that nothing that runs meanwhile (a timer, a
// launch) opens a window or says more. A second call does nothing.
void Abort(int exitCode, const QString &message);
// Whether the program is ending through Abort: nothing more is to be shown or asked than its
// message.
bool aborting();
