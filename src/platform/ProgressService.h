#pragma once

#include "Service.h"

#include <QString>

#include <memory>

// The progress of one long job. Until its dialog shows, each step lets the event loop
// paint but takes no user input; once the job has run about half a second an
// application-modal dialog with Cancel shows, and the steps then let the user cancel.
class JobProgress
{
public:
    virtual ~JobProgress() = default;
    // Reports that `done` of the job's items are finished; false once the user has
    // cancelled, and from then on.
    virtual bool step(int done) = 0;
};

// Progress dialogs; tests install a double that cancels at a chosen step.
class ProgressService : public Service<ProgressService>
{
public:
    virtual ~ProgressService() = default;
    // A job of `total` items (0 when unknown), described by `label`.
    virtual std::unique_ptr<JobProgress> start(const QString &label, int total);
};
