// The spell-check dialog's walk: the queued text areas in queue order, the words of each from
// the last to the first, so that a change to the presented word never moves the offsets of the
// words still to come.

#include "MagicSpeller.h"
#include "MagicSpellerInterfaceWnd.h"
#include "MagicSpellerTA.h"
#include "TextField.h"

namespace {

// checkedStringText cut at single blanks, kept while the walk stays in one text area.
QStringList &checkedWords()
{
    static QStringList words;
    static QString of;
    if (of != checkedStringText || words.isEmpty()) {
        of = checkedStringText;
        words = checkedStringText.split(QLatin1Char(' '));
    }
    return words;
}

// Drops text areas closed since they were queued, and the walk through the one that was
// being walked; false when none is left.
bool firstFieldAlive()
{
    while (!MagicSpeller_fieldsToCheck.isEmpty() && !MagicSpeller_fieldsToCheck.first()) {
        MagicSpeller_fieldsToCheck.removeFirst();
        checkedStringText.clear();
    }
    return !MagicSpeller_fieldsToCheck.isEmpty();
}

// Starts the walk on the first queued text area, at its last word.
void enterFirstField()
{
    checkedStringText = stripNonWordChars(MagicSpeller_fieldsToCheck.first()->Text());
    checkedStringWordEnd = checkedStringText.size();
    checkedStringWordNum = checkedWords().size();
}

void stepBack()
{
    checkedStringWordEnd = checkedStringWordStart - 1;
    --checkedStringWordNum;
}

// Up to 21 characters before the word and the rest of 40 more than the word after it.
QString excerpt(const QString &text, int start, int wordLength)
{
    return text.mid(qMax(start - 21, 0), qMin(wordLength + 40, int(text.size())));
}

// Finds the next word to correct in the queue; false when the queue is done.
bool findWord()
{
    if (!firstFieldAlive())
        return false;
    if (checkedStringText.isEmpty())
        enterFirstField();
    for (;;) {
        if (checkedStringWordNum > 0) {
            thisWord = checkedWords().value(checkedStringWordNum - 1);
            checkedStringWordStart = checkedStringWordEnd - thisWord.size();
            if (wordSpelledWrong(thisWord, false) && !ignoringWord(thisWord))
                return true;
            stepBack();
            continue;
        }
        MagicSpeller_fieldsToCheck.removeFirst();
        if (!firstFieldAlive()) {
            checkedStringText.clear();
            return false;
        }
        enterFirstField();
    }
}

} // namespace

void MagicSpeller_checkSpelling()
{
    MagicSpellerInterfaceWnd::runModal();
}

void checkSpellingWithDialog()
{
    MagicSpellerInterfaceWnd *dialog = MagicSpellerInterfaceWnd::current();
    if (MagicSpellerDB) {
        if (dialog)
            dialog->toggleProgress(true);
        if (!MagicSpeller_fieldsToCheck.isEmpty()) {
            if (dialog) {
                dialog->toggleControlEnable(false);
                dialog->replacementEF()->clear();
            }
            if (findWord()) {
                getSuggestions(thisWord);
                if (dialog) {
                    dialog->presentWord(
                        thisWord,
                        QStringLiteral("...")
                            + excerpt(checkedStringText, checkedStringWordStart, thisWord.size())
                            + QStringLiteral("..."),
                        MagicSpeller_wordSuggestions);
                }
                MagicSpeller_fieldsToCheck.first()->setSelection(checkedStringWordStart,
                                                                 thisWord.size());
            }
        }
        if (MagicSpeller_fieldsToCheck.isEmpty()) {
            checkedStringText.clear();
            if (dialog)
                dialog->completeSpelling();
        }
    }
    if (dialog)
        dialog->toggleProgress(false);
}

void skipWord()
{
    stepBack();
    checkSpellingWithDialog();
}

void ignoreWord()
{
    ignoreList.append(thisWord);
    stepBack();
    checkSpellingWithDialog();
}

void replaceWord(const QString &replacement)
{
    if (firstFieldAlive()) {
        MagicSpellerTA *field = MagicSpeller_fieldsToCheck.first();
        field->setSelection(checkedStringWordStart, thisWord.size());
        field->setSelTextColor(MagicSpeller_textColor);
        field->setSelText(replacement);
    }
    stepBack();
    checkSpellingWithDialog();
}

bool ignoringWord(const QString &word)
{
    for (const QString &ignored : std::as_const(ignoreList)) {
        if (ignored.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void endSpellCheck()
{
    MagicSpeller_fieldsToCheck.clear();
    checkedStringText.clear();
}
