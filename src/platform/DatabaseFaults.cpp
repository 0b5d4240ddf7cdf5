/*
 * Decides for each statement text whether it should fail, using process-wide settings behind a
 * mutex. `nth` and `matching` select the mode; with neither set, statements are only counted. The
 * flag g_armed spares failure() the lock while the hook is off.
 */
#include "DatabaseFaults.h"

#include <atomic>
#include <mutex>

#include <sqlite3.h>

namespace {

struct Faults
{
    std::mutex mutex;
    int nth = 0; // 0: no statement by number
    QString matching;
    int code = SQLITE_ERROR;
    int counted = 0;
    int failed = 0;
};

std::atomic<bool> g_armed{false};

Faults &faults()
{
    static Faults f;
    return f;
}

void arm(int nth, const QString &matching, DatabaseFaults::Failure failure)
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    f.nth = nth;
    f.matching = matching;
    f.code = failure == DatabaseFaults::Failure::Busy ? SQLITE_BUSY : SQLITE_ERROR;
    f.counted = 0;
    f.failed = 0;
    g_armed = true;
}

} // namespace

void DatabaseFaults::failNth(int n, Failure failure)
{
    // Zero in `nth` means no number, so smaller values of `n` become 1.
    arm(qMax(1, n), {}, failure);
}

void DatabaseFaults::failMatching(const QString &text, Failure failure)
{
    arm(0, text, failure);
}

void DatabaseFaults::countOnly()
{
    arm(0, {}, Failure::Error);
}

void DatabaseFaults::reset()
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    // The two counters are kept, so they can still be read after disarming.
    g_armed = false;
    f.nth = 0;
    f.matching.clear();
}

int DatabaseFaults::statementCount()
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    return f.counted;
}

int DatabaseFaults::failureCount()
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    return f.failed;
}

int DatabaseFaults::failure(const QString &sql)
{
    if (!g_armed.load(std::memory_order_relaxed))
        return SQLITE_OK;
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    // Another thread may have disarmed the hook while this one waited for the lock.
    if (!g_armed)
        return SQLITE_OK;
    ++f.counted;
    // Equality fails a statement once: with nth 3, the fourth passes. Every string contains the
    // empty one, hence the isEmpty() check.
    const bool fail = (f.nth > 0 && f.counted == f.nth)
        || (!f.matching.isEmpty() && sql.contains(f.matching, Qt::CaseInsensitive));
    if (!fail)
        return SQLITE_OK;
    ++f.failed;
    return f.code;
}
