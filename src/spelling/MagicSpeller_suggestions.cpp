/*
 * Finds replacements for a misspelt word and ranks them. getSuggestions gathers candidates from
 * the user dictionary and from the store's lists for words of similar length, keeps those nearest
 * by edit distance and leaves them in MagicSpeller_wordSuggestions. On the way each candidate is
 * an entry of score, tab and word in initialSuggestions, with its bare score at the same index of
 * a second list. These lists are shared state, so a new search overwrites the last result.
 */
#include "MagicSpeller.h"
#include "SpellStore.h"

#include <QList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Characters a candidate shares with the word at its beginning or end: a third of the
// word's length, rounded, at least 1.
qsizetype matchLength(const QString &word)
{
    // Adding 1 before the whole-number division rounds to the nearest third: 4 letters give 1, 5
    // give 2, 8 give 3. A single letter gives 0, which max raises to 1.
    return std::max<qsizetype>(1, (word.size() + 1) / 3);
}

QString lengthGroup(qsizetype length)
{
    return length <= 14 ? QString::number(length) : QStringLiteral("15plus");
}

// The scores of initialSuggestions' entries, kept beside them so that ranking reads no text.
std::vector<int> &entryScores()
{
    static std::vector<int> scores;
    return scores;
}

int scoreOf(const QString &entry)
{
    return QStringView(entry).left(entry.indexOf(u'\t')).toInt();
}

// Appends the list's lines that share the word's beginning (or ending) as scored entries.
void gatherFrom(const SpellWordList &list, const QString &word, bool byStart)
{
    const qsizetype k = matchLength(word);
    const QString part = (byStart ? word.left(k) : word.right(k)).toLower();
    const bool capital = MagicSpeller_isUppercase(word);
    for (const QStringView line : list.lines()) {
        if (line.size() < k
            || (byStart ? line.left(k) : line.right(k)).compare(part, Qt::CaseInsensitive) != 0)
            continue;
        // EditDistance is case-sensitive, so "Teh" would be 3 edits from a stored "the" but is 2
        // from "The".
        QString candidate = line.toString();
        if (capital)
            candidate = candidate.left(1).toUpper() + candidate.mid(1);
        const int score = EditDistance(word, candidate);
        initialSuggestions << QString::number(score) + u'\t' + candidate;
        entryScores().push_back(score);
    }
}

} // namespace

void getSuggestions(const QString &word)
{
    // This comes before the clearing, so without a word or a store the previous results stay.
    if (word.isEmpty() || !MagicSpellerDB)
        return;
    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    entryScores().clear();
    // The fallback is written to the global itself and so holds for later searches too.
    if (MagicSpeller_maxSuggestions < 1)
        MagicSpeller_maxSuggestions = 5;
    const int most = MagicSpeller_maxSuggestions;

    // Searched first, so that the user's own words win ties in the stable sort below.
    getSuggestionsSearchCriteria(word, QStringLiteral("userWords"));
    const qsizetype length = word.size();
    getSuggestionsSearchCriteria(word, QStringLiteral("letters_") + lengthGroup(length));
    // The cap at 14 sends a 20-letter word to "15plus" and then to 14, not to "15plus" twice.
    if (length >= 3)
        getSuggestionsSearchCriteria(
            word, QStringLiteral("letters_") + lengthGroup(std::min<qsizetype>(length - 1, 14)));
    if (length <= 14)
        getSuggestionsSearchCriteria(word, QStringLiteral("letters_") + lengthGroup(length + 1));

    // The best 2 x M by score; equal scores keep the order in which they were found. The
    // entries not taken stay in initialSuggestions.
    std::vector<int> &scores = entryScores();
    // The scores are read back from the entries if the two lists no longer have the same length.
    if (scores.size() != size_t(initialSuggestions.size())) {
        scores.clear();
        for (const QString &entry : std::as_const(initialSuggestions))
            scores.push_back(scoreOf(entry));
    }
    // Indices are sorted instead of entries, so `taken` can mark what was chosen by its original
    // place.
    std::vector<qsizetype> order(scores.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype x, qsizetype y) { return scores[x] < scores[y]; });
    // A word sharing both beginning and end is gathered twice. Taking 10 for a limit of 5 still
    // leaves five if each was found twice.
    order.resize(std::min(order.size(), 2 * size_t(most)));
    std::vector<bool> taken(scores.size());
    for (const qsizetype i : order) {
        MagicSpeller_wordSuggestions << initialSuggestions.at(i).section(u'\t', 1, 1);
        taken[i] = true;
    }
    QStringList rest;
    for (qsizetype i = 0; i < initialSuggestions.size(); ++i) {
        if (!taken[i])
            rest << initialSuggestions.at(i);
    }
    initialSuggestions = rest;
    scores.clear();

    // A word found twice keeps its first place.
    for (qsizetype i = MagicSpeller_wordSuggestions.size() - 1; i >= 1; --i) {
        for (qsizetype j = i - 1; j >= 0; --j) {
            if (MagicSpeller_wordSuggestions.at(i).compare(MagicSpeller_wordSuggestions.at(j),
                                                           Qt::CaseInsensitive)
                == 0) {
                // Working from the end, a removal shifts only entries already compared. The break
                // is needed because index i no longer holds the entry being tested.
                MagicSpeller_wordSuggestions.removeAt(i);
                break;
            }
        }
    }
    if (MagicSpeller_wordSuggestions.size() > most)
        MagicSpeller_wordSuggestions.resize(most);
}

void getSuggestionsSearchCriteria(const QString &word, const QString &source)
{
    if (source == u"userWords") {
        const SpellWordList &words = spellUserDictionary();
        gatherFrom(words, word, true);
        gatherFrom(words, word, false);
        return;
    }
    if (!MagicSpellerDB)
        return;
    // The key only picks the lists: "house" with source "letters_5" reads "letters_5_f_o_start"
    // and "letters_5_a_e_end". Matching and scoring use the word as typed.
    const QString key = spellLookupKey(word);
    // Must precede words(), which decodes in the encoding set at that moment.
    MagicSpellerDB->setEncoding(gDictEncoding.internetName);
    gatherFrom(MagicSpellerDB->words(source + spellItemSuffix(key, true)), word, true);
    gatherFrom(MagicSpellerDB->words(source + spellItemSuffix(key, false)), word, false);
}

// Counts the insertions, deletions and substitutions that turn `a` into `b`; a swap costs two, so
// "teh" to "the" is 2.
int EditDistance(const QString &a, const QString &b)
{
    // Without these two returns an empty string would score 0, as the inner loop would never set
    // `cell`.
    if (a.isEmpty())
        return int(b.size());
    if (b.isEmpty())
        return int(a.size());
    // One row of the table; words are short, so it usually lives on the stack.
    std::array<int, 64> small;
    std::vector<int> large;
    int *row = small.data();
    if (b.size() >= qsizetype(small.size())) {
        large.resize(b.size() + 1);
        row = large.data();
    }
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    int cell = 0;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int left = int(i);
        const QChar ai = a.at(i - 1);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int cost = ai == b.at(j - 1) ? 0 : 1;
            // Here row[j] is the cell above, `left` the one before, and row[j - 1] still the
            // diagonal, because the new value is stored one step late.
            cell = std::min({row[j] + 1, left + 1, row[j - 1] + cost});
            row[j - 1] = left;
            left = cell;
        }
        // The delayed store leaves the last column unwritten, so it is filled in here.
        row[b.size()] = left;
    }
    return cell;
}

bool MagicSpeller_isUppercase(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Two units are read so that a surrogate pair counts as one character; only the first
    // character decides.
    const char32_t code = QStringView(text).left(2).toUcs4().first();
    return (code >= 65 && code <= 90) || (code >= 132 && code <= 134)
        || (code >= 153 && code <= 155) || code == 165;
}
