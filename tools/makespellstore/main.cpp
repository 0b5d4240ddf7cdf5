// Builds the spell checker's word-list store ("MagicSpeller SCOWL-6 base dict") from word
// lists:
//
//   makespellstore --out <store file> [--bank <question database>] [--affixes <file.aff>]
//                  [--decisions <decision file>] <word file>...
//
// The store is a POSIX ustar archive of text items at its root, in this order: an empty
// "encoding=UTF-8", then for each length group 2 to 14 and "15plus" the six items
// letters_<N>_{a_e,f_o,p_z}_{start,end}, each present even when empty. An item holds the words
// of its length whose lower-cased first (start) or last (end) character falls in its range
// (up to 'e', 'f' to 'o', from 'p' on), one word per line, each line ended by CR. One-character
// words are left out: the checker passes them unread. So are words that hold one of the
// checker's word separators ("A.B.", "1,2-diol"): it never looks them up whole.
//
// Word files are UTF-8, one word per line; '#' starts a comment line, blank lines are
// skipped, surrounding blanks trimmed, and a word that stands twice (same case) is kept once.
// A word file whose name ends in ".dic" is a Hunspell dictionary: its first line is the
// count, lines that begin with a blank are comments, entries of up to three characters are
// left out, and each word stands with every form that its flags (after '/') make by the rules
// of the --affixes file, the word first.
// A dictionary's form that a plain list holds in another letter case is left out.
// With --decisions, each entry of a Hunspell dictionary that is no word of the plain lists or
// of the bank (in any letter case) but lies one transposition, one deletion or one insertion
// from one of them, in itself or in one of its forms, must have its decision in that file:
// kept, or left out with all its forms. Such an entry without a decision stops the build,
// listed with the words it lies near, so that no misspelling of a new list version enters
// the store unseen. The plain lists' words come before the dictionaries' words.
// With --bank, the words that the bank's questions and terms use come first in each item,
// most used first (equal counts: the word met first in the bank), so the suggestions, which
// keep the order of equal scores, offer the bank's own words before rarer ones. The other
// words follow in word-file order.

#include "AffixRules.h"
#include "NearWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "makespellstore: " << message << Qt::endl;
    return 1;
}

// The checker's word separators, with line ends, tabs and blanks.
bool isSeparator(char32_t c)
{
    static const QList<uint> separators
        = QStringLiteral(
              "!\"(),./:;<>?[\\]{|}~\u00BF\u00A1\u2026\u00B7\u201A\u201E\u201C\u201D\r\n\t ")
              .toUcs4();
    return separators.contains(c);
}

bool isEdgeMark(QChar c)
{
    return c == u'\'' || c == u'-' || c == u'\u2019' || c == u'\u2018';
}

struct BankCount
{
    int uses = 0;
    int firstSeen = 0;
};

// How often each word (lower-cased) stands in the bank's texts, and when it was first met.
class BankWords
{
public:
    void addText(const QString &text)
    {
        QString word;
        const auto flush = [&] {
            qsizetype from = 0, to = word.size();
            while (from < to && isEdgeMark(word.at(from)))
                ++from;
            while (to > from && isEdgeMark(word.at(to - 1)))
                --to;
            if (to > from) {
                BankCount &count = m_counts[word.mid(from, to - from).toLower()];
                if (count.uses++ == 0)
                    count.firstSeen = m_seen++;
            }
            word.clear();
        };
        for (const char32_t c : text.toUcs4()) {
            if (isSeparator(c))
                flush();
            else
                word += QString::fromUcs4(&c, 1);
        }
        flush();
    }

    BankCount count(const QString &word) const { return m_counts.value(word.toLower()); }
    QList<QString> words() const { return m_counts.keys(); }
    qsizetype size() const { return m_counts.size(); }

private:
    QHash<QString, BankCount> m_counts;
    int m_seen = 0;
};

bool readBank(const QString &path, BankWords &bank, QString &error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        error = path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    static const char *const queries[] = {
        "SELECT Question, A, B, C, D, Teach, Memo FROM Questions ORDER BY rowid",
        "SELECT terms, def FROM Terms ORDER BY rowid",
    };
    bool ok = true;
    for (const char *query : queries) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK) {
            error = path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
            ok = false;
            break;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto *text
                    = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                if (text)
                    bank.addText(QString::fromUtf8(text));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return ok;
}

// Whether the checker could ever look the word up whole.
bool isLookedUp(const QString &word)
{
    const QList<uint> characters = word.toUcs4();
    return std::none_of(characters.cbegin(), characters.cend(), isSeparator);
}

// Adds the word unless it stood before or the checker could never look it up whole.
void addWord(const QString &word, QStringList &words, QSet<QString> &seen)
{
    if (word.isEmpty() || seen.contains(word))
        return;
    seen.insert(word);
    if (isLookedUp(word))
        words.append(word);
}

// The forms of a Hunspell dictionary's entry that go into the store, given its word and all
// its forms.
using EntryFilter = std::function<QStringList(const QString &entry, const QStringList &forms)>;

bool readWordFile(const QString &path, const AffixRules *affixes, const EntryFilter &admit,
                  QStringList &words, QSet<QString> &seen, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return false;
    }
    const bool hunspell = path.endsWith(QLatin1String(".dic"));
    if (hunspell && !affixes) {
        error = path + QStringLiteral(" is a Hunspell dictionary: give its --affixes");
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    bool first = true;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (hunspell) {
            // The count line, and comments, which begin with a blank.
            if (std::exchange(first, false) || line.isEmpty() || line.front().isSpace())
                continue;
            const QStringView entry = line.trimmed();
            const qsizetype slash = entry.indexOf(u'/');
            // Entries of up to three characters are abbreviations there ("abg", "iic"), and
            // each would hide typos of the short words near it ("iif" for "if").
            if ((slash < 0 ? entry.size() : slash) <= 3)
                continue;
            const QString word = entry.left(slash).toString();
            const QStringList forms
                = affixes->expand(word, slash < 0 ? QStringView() : entry.mid(slash + 1));
            for (const QString &form : admit(word, forms))
                addWord(form, words, seen);
            continue;
        }
        const QString word = line.trimmed().toString();
        if (!word.startsWith(u'#'))
            addWord(word, words, seen);
    }
    return true;
}

// Item positions: length group (0 for two characters ... 13 for 15 and more), then the six
// ranges in stored order.
constexpr int LengthGroups = 14;
const std::array<const char *, 6> ItemSuffixes
    = {"_a_e_start", "_f_o_start", "_p_z_start", "_a_e_end", "_f_o_end", "_p_z_end"};

int rangeOf(char32_t lowerCased)
{
    return lowerCased <= 101 ? 0 : lowerCased <= 111 ? 1 : 2;
}

QByteArray itemName(int group, int suffix)
{
    const QByteArray length
        = group == LengthGroups - 1 ? QByteArray("15plus") : QByteArray::number(group + 2);
    return "letters_" + length + ItemSuffixes.at(suffix);
}

void appendItem(QByteArray &archive, const QByteArray &name, const QByteArray &data)
{
    QByteArray header(512, '\0');
    const auto put = [&](int offset, const QByteArray &value) {
        std::memcpy(header.data() + offset, value.constData(), value.size());
    };
    const auto octal = [](qint64 value, int digits) {
        return QByteArray::number(value, 8).rightJustified(digits, '0');
    };
    put(0, name);
    put(100, octal(0644, 7));
    put(108, octal(0, 7));
    put(116, octal(0, 7));
    put(124, octal(data.size(), 11));
    put(136, octal(0, 11)); // no time stamp: the same words give the same file
    put(148, QByteArray(8, ' '));
    header[156] = '0';
    put(257,
        QByteArray("ustar\0"
                   "00",
                   8));
    unsigned sum = 0;
    for (const char c : std::as_const(header))
        sum += static_cast<unsigned char>(c);
    put(148, octal(sum, 6) + QByteArray("\0 ", 2));
    archive += header;
    archive += data;
    archive += QByteArray((512 - data.size() % 512) % 512, '\0');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString usage = QStringLiteral(
        "usage: makespellstore --out STORE [--bank QUESTION-DATABASE] [--affixes AFFIX-FILE] "
        "[--decisions DECISION-FILE] WORD-FILE...");
    QString out, bankPath, affixPath, decisionsPath;
    QStringList wordFiles;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == u"--out" && i + 1 < args.size())
            out = args.at(++i);
        else if (arg == u"--bank" && i + 1 < args.size())
            bankPath = args.at(++i);
        else if (arg == u"--affixes" && i + 1 < args.size())
            affixPath = args.at(++i);
        else if (arg == u"--decisions" && i + 1 < args.size())
            decisionsPath = args.at(++i);
        else if (arg.startsWith(u"--"))
            return fail(usage);
        else
            wordFiles.append(arg);
    }
    if (out.isEmpty() || wordFiles.isEmpty())
        return fail(usage);

    QString error;
    AffixRules affixes;
    if (!affixPath.isEmpty() && !affixes.read(affixPath, error))
        return fail(error);
    Decisions decisions;
    if (!decisionsPath.isEmpty() && !decisions.read(decisionsPath, error))
        return fail(error);
    BankWords bank;
    if (!bankPath.isEmpty() && !readBank(bankPath, bank, error))
        return fail(error);

    // The plain lists first, then the Hunspell dictionaries, whose entries may be checked
    // against them.
    const auto isDictionary = [](const QString &path) { return path.endsWith(u".dic"); };
    std::stable_partition(wordFiles.begin(), wordFiles.end(),
                          [&](const QString &path) { return !isDictionary(path); });
    QStringList words;
    QSet<QString> seen;
    NearWords trusted;
    QSet<QString> plainLowerCased;
    struct Undecided
    {
        QString entry;
        QString form;
        QStringList near;
    };
    QList<Undecided> undecided;
    qsizetype leftOut = 0;
    const EntryFilter admit = [&](const QString &entry, const QStringList &forms) {
        // A form that a plain list holds in another letter case stays out: the lookup ignores
        // case, and suggestions offer the plain list's spelling ("Seton", not "seton").
        QStringList stored;
        for (const QString &form : forms) {
            if (!plainLowerCased.contains(form.toLower()))
                stored.append(form);
        }
        const Decisions::Verdict verdict
            = decisionsPath.isEmpty() ? Decisions::Keep : decisions.of(entry);
        if (verdict == Decisions::LeaveOut) {
            ++leftOut;
            return QStringList();
        }
        if (verdict == Decisions::Keep)
            return stored;
        for (const QString &form : forms) {
            if (!isLookedUp(form))
                continue;
            QStringList near = trusted.near(form);
            if (!near.isEmpty()) {
                near.sort();
                undecided.append({entry, form, near});
                break;
            }
        }
        return stored;
    };
    bool plainListsRead = false;
    for (const QString &path : std::as_const(wordFiles)) {
        if (isDictionary(path) && !std::exchange(plainListsRead, true)) {
            for (const QString &word : std::as_const(words))
                plainLowerCased.insert(word.toLower());
            if (!decisionsPath.isEmpty()) {
                for (const QString &word : std::as_const(words))
                    trusted.add(word);
                for (const QString &word : bank.words())
                    trusted.add(word);
            }
        }
        if (!readWordFile(path, affixPath.isEmpty() ? nullptr : &affixes, admit, words, seen,
                          error))
            return fail(error);
    }
    // A new version of a list may bring new misspellings; none may pass unseen.
    if (!undecided.isEmpty()) {
        QTextStream report(stderr);
        report << "makespellstore: " << undecided.size()
               << " entries of the Hunspell dictionaries are no word of the other lists or "
                  "the bank but lie one transposition, deletion or insertion from one, and "
               << decisionsPath
               << " does not say whether each is a real term or a misspelling. Add to it "
                  "\"keep WORD\" or \"leave-out WORD\" for each:"
               << Qt::endl;
        for (const Undecided &u : std::as_const(undecided)) {
            report << "  " << u.entry;
            if (u.form != u.entry)
                report << " (as " << u.form << ")";
            report << " near " << u.near.join(QStringLiteral(", ")) << Qt::endl;
        }
        return 1;
    }

    // Bank words first, most used first, then earliest met; the rest keep word-file order.
    const auto rank = [&](const QString &word) {
        const BankCount count = bank.count(word);
        return count.uses > 0 ? std::pair(-count.uses, count.firstSeen)
                              : std::pair(1, std::numeric_limits<int>::max());
    };
    std::vector<std::pair<std::pair<int, int>, QString>> ordered;
    ordered.reserve(words.size());
    for (const QString &word : std::as_const(words))
        ordered.emplace_back(rank(word), word);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    std::array<std::array<QByteArray, 6>, LengthGroups> items;
    qsizetype stored = 0, fromBank = 0;
    for (const auto &[key, word] : ordered) {
        if (word.size() < 2)
            continue;
        const QList<uint> lower = word.toLower().toUcs4();
        const int group = static_cast<int>(std::min<qsizetype>(word.size(), 15)) - 2;
        const QByteArray line = word.toUtf8() + '\r';
        items[group][rangeOf(lower.first())] += line;
        items[group][3 + rangeOf(lower.last())] += line;
        ++stored;
        if (key.first < 0)
            ++fromBank;
    }

    QByteArray archive;
    appendItem(archive, "encoding=UTF-8", {});
    for (int group = 0; group < LengthGroups; ++group) {
        for (int suffix = 0; suffix < 6; ++suffix)
            appendItem(archive, itemName(group, suffix), items[group][suffix]);
    }
    archive += QByteArray(1024, '\0');

    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.commit())
        return fail(QStringLiteral("cannot write ") + out);
    QTextStream report(stdout);
    report << "makespellstore: " << stored << " words in " << out;
    if (!bankPath.isEmpty())
        report << ", " << fromBank << " of them used by the bank (" << bank.size()
               << " different words there)";
    if (!decisionsPath.isEmpty())
        report << "; " << leftOut << " entries of the Hunspell dictionaries left out as "
               << decisionsPath << " says";
    report << Qt::endl;
    return 0;
}
