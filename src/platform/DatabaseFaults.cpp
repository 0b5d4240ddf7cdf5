#include "DatabaseFaults.h"

#include "SqliteConnection.h"

#include <QDebug>

#include <atomic>
#include <mutex>

namespace {

struct Faults
{
    std::mutex mutex;
    int nth = 0; // 0: no statement by number
    QString matching;
    int counted = 0;
    int failed = 0;
};

std::atomic<bool> g_armed{false};

Faults &faults()
{
    static Faults f;
    return f;
}

void arm(int nth, const QString &matching)
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    f.nth = nth;
    f.matching = matching;
    f.counted = 0;
    f.failed = 0;
    g_armed = true;
}

} // namespace

void DatabaseFaults::failNth(int n)
{
    arm(qMax(1, n), {});
}

void DatabaseFaults::failMatching(const QString &text)
{
    arm(0, text);
}

void DatabaseFaults::countOnly()
{
    arm(0, {});
}

void DatabaseFaults::reset()
{
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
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

bool DatabaseFaults::fails(const QString &sql)
{
    if (!g_armed.load(std::memory_order_relaxed))
        return false;
    Faults &f = faults();
    const std::lock_guard lock(f.mutex);
    if (!g_armed)
        return false;
    ++f.counted;
    const bool fail = (f.nth > 0 && f.counted == f.nth)
        || (!f.matching.isEmpty() && sql.contains(f.matching, Qt::CaseInsensitive));
    if (!fail)
        return false;
    ++f.failed;
    if (SqliteConnection::logsErrors())
        qWarning().noquote() << "SQL error: injected failure in" << sql.simplified();
    return true;
}
