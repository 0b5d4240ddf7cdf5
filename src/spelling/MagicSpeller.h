#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class MagicSpellerTA;
class SpellStore;

// The spell checker: one module whose state lives for the whole process. It looks words up in
// the word-list store ("MagicSpeller SCOWL-6 base dict") and the user dictionary beside it,
// ranks suggestions by edit distance, colours the words of queued text areas and walks them in
// the spell-check dialog. src/spelling/README.md tells the flow.
//
// The names are the checker's own, prefix and all; state that other parts read or write is
// declared here, the rest stays in MagicSpeller.cpp.

// --- Module state -------------------------------------------------------------------------

// The text encoding of the store's items and of the user dictionary: "macintosh" (Mac OS
// Roman, by our own table) unless the store names another that Qt can convert.
struct TextEncoding
{
    QString internetName; // as the store or the default names it, e.g. "macintosh", "UTF-8"
    bool operator==(const TextEncoding &) const = default;
};

// The open store, or null: null means the checker is off (every word passes, nothing is
// coloured, the dialog refuses).
extern SpellStore *MagicSpellerDB;
// The user dictionary file, or empty.
extern QString MagicSpellerUserDictLoc;
extern TextEncoding gDictEncoding;
extern QString gLineDelimeter;
extern int MagicSpeller_maxSuggestions;
// Text areas waiting to be coloured or walked; an area closed meanwhile is skipped.
extern QList<QPointer<MagicSpellerTA>> MagicSpeller_fieldsToCheck;
extern QStringList MagicSpeller_wordSuggestions;
extern QStringList initialSuggestions;
extern QColor MagicSpeller_hiliteColor;
extern QColor MagicSpeller_textColor;
extern bool gDisableInlineChecking;
extern QStringList ignoreList;
extern int windowX;
extern int windowY;
extern QPointer<MagicSpellerTA> theField;
extern QString thisWord;
extern int originPos;
extern int preCMselStart;
extern QString checkedStringText;
extern int checkedStringWordStart;
extern int checkedStringWordEnd;
extern int checkedStringWordNum;

// --- Word lists and lookup ---------------------------------------------------------------

// Opens the store at `location`, or the same-named file in the application folder, sets the
// encoding and the user dictionary (made empty when missing); says "The spelling database
// could not be opened." when neither opens.
void MagicSpeller_initialize(const QString &location);
// Whether `word` is misspelt; with `gather`, a misspelt word's suggestions are gathered too.
bool wordSpelledWrong(const QString &word, bool gather);
// The text with every separator turned into one blank, so every character keeps its offset.
QString stripNonWordChars(const QString &text);
// The dialog's "+": learns the word, writes it back over itself and walks on.
void addWord(const QString &word);
// Appends `word` to the user dictionary as one line, whole or not at all; false when the file
// cannot be opened or the disk refuses the line.
bool appendToUserDictionary(const QString &word);
// What a failed append says, whether the file could not be opened or the line not written.
QString userDictionaryNotStored();

// --- Suggestions ---------------------------------------------------------------------------

void getSuggestions(const QString &word);
void getSuggestionsSearchCriteria(const QString &word, const QString &source);
int EditDistance(const QString &a, const QString &b);
bool MagicSpeller_isUppercase(const QString &text);

// --- Inline checking -----------------------------------------------------------------------

void MagicSpeller_hiliteErrors();
void MagicSpeller_CMreplace(const QString &choice);
void getThisWord();

// --- The spell-check dialog ----------------------------------------------------------------

void MagicSpeller_checkSpelling();
void checkSpellingWithDialog();
void skipWord();
void ignoreWord();
void replaceWord(const QString &replacement);
bool ignoringWord(const QString &word);
void endSpellCheck();

// Puts the module back as it is at program start (tests).
void MagicSpeller_reset();
