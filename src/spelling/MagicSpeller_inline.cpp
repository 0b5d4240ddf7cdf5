// Inline checking: the word at a position, the context menu's choices and the colouring of
// whole text areas.
#include "MagicSpeller.h"
#include "MagicSpellerTA.h"
#include "MessageService.h"

#include <algorithm>

namespace {

// How far either side of a position the word is first sought.
constexpr int kReach = 20;

// The blank-separated field of `stripped` that ends at or after `q`: start and length, or
// a start of -1 when none does.
std::pair<int, int> fieldEndingAtOrAfter(const QString &stripped, int q)
{
    int start = 0;
    for (;;) {
        const int blank = stripped.indexOf(QLatin1Char(' '), start);
        const int end = blank < 0 ? int(stripped.size()) : blank;
        if (end >= q)
            return {start, end - start};
        if (blank < 0)
            return {-1, 0};
        start = blank + 1;
    }
}

} // namespace

// Selects the word of `theField` at `originPos` (the word around the position or directly
// before it, else the one directly after it) and sets `thisWord`. The word is sought within
// 20 characters either side; one that runs on past that is taken whole.
void getThisWord()
{
    MagicSpellerTA *area = theField.data();
    if (!area) {
        thisWord.clear();
        return;
    }
    const QString text = area->Text();
    const int length = int(text.size());
    const int p = originPos;
    int from = std::clamp(p - kReach, 0, length);
    int to = std::clamp(p + kReach, from, length);
    for (;;) {
        const auto [start, size]
            = fieldEndingAtOrAfter(stripNonWordChars(text.mid(from, to - from)), p - from);
        if (start < 0) {
            area->setSelection(length, 0);
            break;
        }
        // A word cut at either end of the stretch is sought again in a wider one.
        const bool cutBefore = size > 0 && start == 0 && from > 0;
        const bool cutAfter = size > 0 && start + size == to - from && to < length;
        if (cutBefore || cutAfter) {
            if (cutBefore)
                from = std::max(from - kReach, 0);
            if (cutAfter)
                to = std::min(to + kReach, length);
            continue;
        }
        area->setSelection(from + start, size);
        break;
    }
    thisWord = area->SelText();
}

void MagicSpeller_CMchoose(SpellMenuChoice kind, const QString &choice)
{
    MagicSpellerTA *area = theField.data();
    if (!area)
        return;
    gDisableInlineChecking = true;
    const QColor standardText = area->palette().color(QPalette::Text);
    switch (kind) {
    case SpellMenuChoice::NoSuggestions:
    case SpellMenuChoice::NoSpellingError:
        break;
    case SpellMenuChoice::Learn: {
        // Selected for the menu, the word shows in the text colour; one that was not learned
        // is still unknown and gets its mark back.
        bool learned = false;
        if (MagicSpellerUserDictLoc.isEmpty())
            MsgBox(QStringLiteral(
                "The user dictionary could not be found. The word has not been learned."));
        else if (!appendToUserDictionary(area->SelText()))
            MsgBox(userDictionaryNotStored());
        else
            learned = true;
        area->setSelTextColor(learned ? standardText : MagicSpeller_hiliteColor);
        break;
    }
    case SpellMenuChoice::Suggestion:
        area->setSelText(choice);
        area->setSelTextColor(standardText);
        break;
    }
    area->setSelection(preCMselStart, 0);
    gDisableInlineChecking = false;
}

// Takes a spelling item by its text: the fixed texts in any case, anything else a
// suggestion. The context menu itself tells its items apart by what they carry.
void MagicSpeller_CMreplace(const QString &choice)
{
    const auto is = [&](const char *fixed) {
        return choice.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0;
    };
    SpellMenuChoice kind = SpellMenuChoice::Suggestion;
    if (is("no suggestions"))
        kind = SpellMenuChoice::NoSuggestions;
    else if (is("no spelling error"))
        kind = SpellMenuChoice::NoSpellingError;
    else if (is("Learn"))
        kind = SpellMenuChoice::Learn;
    MagicSpeller_CMchoose(kind, choice);
}

// Colours every misspelt word of the queued areas and every other word in the text colour,
// then empties the queue; each area's caret ends at the end of its text. Nothing happens
// while no store is open.
void MagicSpeller_hiliteErrors()
{
    if (MagicSpeller_fieldsToCheck.isEmpty() || !MagicSpellerDB)
        return;
    gDisableInlineChecking = true;
    const QList<QPointer<MagicSpellerTA>> queue = MagicSpeller_fieldsToCheck;
    for (const QPointer<MagicSpellerTA> &area : queue) {
        if (!area)
            continue;
        const QString text = area->Text();
        if (text.isEmpty())
            continue;
        area->setSelection(0, int(text.size()));
        area->setSelTextColor(MagicSpeller_textColor);
        const QString stripped = stripNonWordChars(text);
        int start = 0;
        while (start <= stripped.size()) {
            int end = stripped.indexOf(QLatin1Char(' '), start);
            if (end < 0)
                end = int(stripped.size());
            if (end > start && wordSpelledWrong(stripped.mid(start, end - start), false)) {
                area->setSelection(start, end - start);
                area->setSelTextColor(MagicSpeller_hiliteColor);
            }
            start = end + 1;
        }
        area->setSelection(int(text.size()), 0);
        area->setSelTextColor(MagicSpeller_textColor);
    }
    MagicSpeller_fieldsToCheck.clear();
    gDisableInlineChecking = false;
}
