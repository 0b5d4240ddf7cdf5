/*
 * Reports a failed write at once or, while any StoreCheck lives, gathers it in one shared list
 * that the outermost shows as it ends.
 */
#include "StoreCheck.h"

#include "MessageService.h"

#include <utility>

namespace {

int g_depth = 0;
QStringList g_notStored;

} // namespace

bool checkStored(bool stored, const QString &what)
{
    if (stored)
        return true;
    if (g_depth > 0) {
        // An item that fails repeatedly is named once.
        if (!g_notStored.contains(what))
            g_notStored.append(what);
    } else {
        MsgBox(StoreCheck::message({what}));
    }
    return false;
}

StoreCheck::StoreCheck()
{
    ++g_depth;
}

StoreCheck::~StoreCheck()
{
    if (--g_depth > 0 || g_notStored.isEmpty())
        return;
    // Emptied before the message shows, so that failures gathered meanwhile start a fresh list.
    const QStringList notStored = std::exchange(g_notStored, {});
    MsgBox(message(notStored));
}

QString StoreCheck::message(const QStringList &notStored)
{
    QString items = notStored.value(0);
    // With three items, i = 1 adds a comma and i = 2, the last, "and".
    for (qsizetype i = 1; i < notStored.size(); ++i)
        items += (i + 1 == notStored.size() ? QStringLiteral(" and ") : QStringLiteral(", "))
            + notStored.at(i);
    if (!items.isEmpty())
        items[0] = items.at(0).toUpper();
    return items + QStringLiteral(" could not be stored.");
}
