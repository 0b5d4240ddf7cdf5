#pragma once

#include <QString>

// The spell checker's word list and user dictionary.
class MagicSpeller
{
public:
    // Opens the word list at `wordList`, or the file of the same name in the application
    // folder when that fails, and sets the user dictionary beside it (in the user's own
    // copy of that folder), creating it empty when missing. Without a word list it says
    // "The spelling database could not be opened." and leaves the checker without one.
    static void initialize(const QString &wordList);
    static bool hasWordList();
    static QString wordList();
    static QString userDictionary();

    // The greatest number of suggestions a look-up returns.
    static int maxSuggestions();
    static void setMaxSuggestions(int count);
};
