#pragma once

#include "Service.h"

// Ends the program. The request is queued, so that it also works before the event loop
// runs and the handler that asked finishes first.
class QuitService : public Service<QuitService>
{
public:
    virtual ~QuitService() = default;
    virtual void quit(int exitCode);
};

void Quit(int exitCode = 0);
