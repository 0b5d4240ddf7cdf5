#include "ProgressService.h"

#include "Headless.h"
#include "MessageService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace {

const int kShowAfterMs = 500;
// Yielding on every item would slow a job of thousands of small items.
const int kYieldEveryMs = 50;

// Nobody could press Cancel in a headless run.
class SilentProgress : public JobProgress
{
public:
    bool step(int) override { return true; }
};

class DialogProgress : public JobProgress
{
public:
    DialogProgress(const QString &label, int total)
    {
        m_dialog.setWindowTitle(programTitle());
        m_dialog.setLabelText(label);
        m_dialog.setCancelButtonText(QCoreApplication::translate("ProgressService", "Cancel"));
        m_dialog.setRange(0, qMax(0, total));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setMinimumDuration(kShowAfterMs);
        // A reset at the last item would forget a cancel; the dialog closes with the job.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        // The minimum value starts the dialog's clock towards showing itself.
        m_dialog.setValue(0);
        m_sinceYield.start();
    }

    bool step(int done) override
    {
        if (m_cancelled)
            return false;
        m_dialog.setValue(done);
        // Once shown, the modal dialog's setValue runs the event loop itself, Cancel included;
        // until then only painting and timers (the one that shows the dialog) may run.
        if (!m_dialog.isVisible() && m_sinceYield.elapsed() >= kYieldEveryMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            m_sinceYield.restart();
        }
        m_cancelled = m_dialog.wasCanceled();
        return !m_cancelled;
    }

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sinceYield;
    bool m_cancelled = false;
};

} // namespace

std::unique_ptr<JobProgress> ProgressService::start(const QString &label, int total)
{
    if (isHeadless())
        return std::make_unique<SilentProgress>();
    return std::make_unique<DialogProgress>(label, total);
}

template<>
ProgressService &Service<ProgressService>::realInstance()
{
    static ProgressService service;
    return service;
}
