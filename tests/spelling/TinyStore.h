#pragma once

#include "MagicSpeller.h"

#include <QFile>

// The checker as the program starts it, on the tests' tiny store, with an empty user
// dictionary (words learned by an earlier test are forgotten) and five suggestions; false
// when the store does not open.
inline bool openTinyStore()
{
    MagicSpeller_reset();
    MagicSpeller_initialize(QStringLiteral(SPELLING_TINY_STORE));
    if (!MagicSpellerDB)
        return false;
    QFile(MagicSpellerUserDictLoc).open(QIODevice::WriteOnly | QIODevice::Truncate);
    MagicSpeller_maxSuggestions = 5;
    return true;
}
