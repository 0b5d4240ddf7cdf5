// Times the spell checker on the shipped word-list store:
// - getSuggestions over real misspellings of the bank's words, beside Hunspell's suggest on
//   the same words and the same word list (the store's words as a .dic, a plain .aff);
// - the top-1 and top-5 accuracy of both on that list;
// - in a MagicSpellerTA holding 500 words of bank text, about 20 of them misspelt, one
//   word-ending keystroke's check and a whole highlighting pass.
//
//   bench_spelling STORE MISSPELLINGS.tsv BANK.rsd

#include "MagicSpeller.h"
#include "MagicSpellerTA.h"
#include "SpellStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <hunspell.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The measuring loops run from 0 to kRuns inclusive and drop run 0, so eight passes leave seven
// samples, and the median of an odd number is a real sample.
constexpr int kRuns = 7;
// Used twice: as the checker's own limit and as the cut of both lists when accuracy is scored. The
// "top-5" row labels are plain text and don't follow a change here.
constexpr int kSuggestions = 5;
constexpr int kAreaWords = 500;
constexpr int kMisspeltEvery = 25; // about 20 of 500
// The target column spells this out as literal text, as it does for kInlineTarget, so a new value
// needs its label changed too. The two accuracy targets are formatted into theirs.
constexpr double kRatioTarget = 0.1;
constexpr double kAccuracyTarget = 90.0;
constexpr double kTop1Target = 73.0; // the figure before the medical list came in
constexpr double kInlineTarget = 10;

QTextStream out(stdout);

// Takes the list by value, so sorting leaves the caller's order alone. An even count averages the
// middle pair: 1, 2, 4, 9 gives mid 2 and (2 + 4) / 2 = 3.
double median(QList<double> values)
{
    // Without this an empty list would reach at(-1) below.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

// Times a single call with no warm-up of its own; callers repeat it and discard what they don't
// want.
double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// One line of the list. The field order matters, because readMisspellings fills the struct by
// position: first the wrong form, then the right one.
struct Misspelling
{
    QString word;
    QString correction;
};

QList<Misspelling> readMisspellings(const QString &path)
{
    QList<Misspelling> list;
    QFile file(path);
    // An unreadable file looks the same as an empty list; main stops on either.
    if (!file.open(QIODevice::ReadOnly))
        return list;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Trimming drops a carriage return at the line's end, and also a trailing tab, so a line
        // with an empty correction splits into one field and is skipped, as blank lines are.
        const QStringList fields = line.trimmed().split(u'\t');
        if (fields.size() == 2)
            list.append({fields.at(0), fields.at(1)});
    }
    return list;
}

// The store's words, each once (from its items filed by first character). The store is a
// ustar archive of UTF-8 items.
QStringList storeWords(const QString &store)
{
    QFile storeFile(store);
    if (!storeFile.open(QIODevice::ReadOnly))
        return {};
    const QByteArray archive = storeFile.readAll();
    QStringList words;
    // Walks the archive header by header. A zero byte where a name should begin marks the closing
    // blocks, and the size test stops at a truncated header.
    for (qsizetype at = 0; at + 512 <= archive.size() && archive.at(at) != '\0';) {
        const QByteArray header = archive.mid(at, 512);
        const QByteArray name = header.left(100).data(); // up to its NUL
        // The size is octal text in 12 bytes at offset 124, cut at its NUL: "00000001274" is 700
        // bytes.
        const qsizetype size = QByteArray(header.mid(124, 12).constData()).toLongLong(nullptr, 8);
        // Items with other names are passed over, so a word filed elsewhere as well isn't counted
        // again. Words within an item are separated by carriage returns.
        if (name.endsWith("_start"))
            words
                += QString::fromUtf8(archive.mid(at + 512, size)).split(u'\r', Qt::SkipEmptyParts);
        // Item data is padded to whole 512-byte blocks: 700 bytes take (700 + 511) / 512 = 2
        // blocks, so the next header lies 512 + 1024 = 1536 bytes on.
        at += 512 + (size + 511) / 512 * 512;
    }
    return words;
}

// The words as Hunspell's dictionary, and a plain affix file beside it.
bool writeHunspellFiles(const QStringList &words, const QString &dic, const QString &aff)
{
    QFile dicFile(dic), affFile(aff);
    // An empty word list is refused too, which is how an unreadable store ends the program in
    // main.
    if (words.isEmpty() || !dicFile.open(QIODevice::WriteOnly)
        || !affFile.open(QIODevice::WriteOnly))
        return false;
    // A .dic file begins with its word count. Both files are closed when the function returns, so
    // their contents are on disk before Hunspell opens them.
    dicFile.write(QByteArray::number(words.size()) + '\n' + words.join(u'\n').toUtf8() + '\n');
    affFile.write("SET UTF-8\n");
    return true;
}

// Copies Hunspell's suggestions into Qt strings before handing the C list back to the library that
// allocated it. The copying and freeing therefore count in the time measured for Hunspell.
QStringList hunspellSuggest(Hunhandle *hunspell, const QString &word)
{
    char **list = nullptr;
    const int count = Hunspell_suggest(hunspell, &list, word.toUtf8().constData());
    QStringList suggestions;
    for (int i = 0; i < count; ++i)
        suggestions << QString::fromUtf8(list[i]);
    Hunspell_free_list(hunspell, &list, count);
    return suggestions;
}

// The question stems and options of the bank in stored order, one field a line, cut after
// `words` blank-separated words.
QString bankText(const QString &bank, int words)
{
    sqlite3 *db = nullptr;
    QStringList lines;
    int taken = 0;
    // If the bank can't be opened the result is an empty text. SQLite can supply a handle even
    // then, hence the close outside this block.
    if (sqlite3_open_v2(QFile::encodeName(bank).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT Question, A, B, C, D FROM Questions ORDER BY rowid", -1,
                           &statement, nullptr);
        // A failed prepare leaves the statement null, which ends the loop at once; finalizing null
        // does nothing.
        while (taken < words && statement && sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < 5 && taken < words; ++column) {
                const auto *text
                    = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
                // A null column counts as an empty field and still adds a line. The cut is exact:
                // with 490 of 500 words taken, a field of 30 words gives its first 10.
                QStringList fieldWords = QString::fromUtf8(text ? text : "")
                                             .split(u' ', Qt::SkipEmptyParts)
                                             .mid(0, words - taken);
                taken += int(fieldWords.size());
                lines << fieldWords.join(u' ');
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return lines.join(u'\n');
}

// Misspells about one word in kMisspeltEvery: from every kMisspeltEvery-th word on, the first
// of five letters or more that the checker flags once its second and third letters are
// swapped. Gives the number misspelt.
int misspell(QString &text)
{
    // Word bounds are found in the stripped copy but applied to the text itself, so the two must
    // match position for position. The inner QString copy keeps the caller's line feeds from being
    // replaced.
    const QString stripped = stripNonWordChars(QString(text).replace(u'\n', u'\r'));
    int count = 0, index = 0, start = 0;
    bool due = false;
    while (start < stripped.size()) {
        int end = int(stripped.indexOf(u' ', start));
        if (end < 0)
            end = int(stripped.size());
        // A copy, so a swap that the checker doesn't flag never reaches the text.
        QString word = text.mid(start, end - start);
        // With 25 the remainder sought is 12, so words 12, 37, 62 and so on up to 487 set the
        // flag, 20 times in 500 words. Runs of blanks give empty words, which aren't counted.
        if (end > start && ++index % kMisspeltEvery == kMisspeltEvery / 2)
            due = true;
        if (due && word.size() >= 5) {
            // "which" becomes "wihch". Where the two letters are equal, as in "apple", nothing
            // changes, and the search goes on to the next word unless the checker flags this one
            // anyway.
            std::swap(word[1], word[2]);
            if (wordSpelledWrong(word, false)) {
                // The replacement has the same length, so the positions taken from the stripped
                // copy stay valid. The flag is lowered only here; if no word suits before the next
                // one falls due, the two merge and the count is lower.
                text.replace(start, word.size(), word);
                ++count;
                due = false;
            }
        }
        start = end + 1;
    }
    return count;
}

void press(QWidget *widget, int key, const QString &text)
{
    // sendEvent delivers at once, so the widget's handlers have run by the time this returns and
    // the events can live on the stack. Anything the handlers post is left for processEvents.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QApplication::sendEvent(widget, &up);
}

int colouredWords(const MagicSpellerTA &area)
{
    const QString stripped = stripNonWordChars(area.Text());
    int count = 0;
    for (int i = 0; i < stripped.size(); ++i) {
        // Only a word's first letter is looked at, one that follows a blank or opens the text, so
        // each coloured word counts once however long it is.
        if (stripped.at(i) != u' ' && (i == 0 || stripped.at(i - 1) == u' ')
            && area.colourAt(i) == MagicSpeller_hiliteColor)
            ++count;
    }
    return count;
}

// A negative floor means there is nothing to compare with and prints a dash. A floor of zero is
// printed, but its ratio is a dash, which avoids the division. The accuracy rows pass percentages
// through the same columns.
void row(const QString &operation, double ours, double floor, const QString &target,
         const QString &result)
{
    out << operation.leftJustified(52) << QString::number(ours, 'f', 3).rightJustified(10)
        << (floor < 0 ? QStringLiteral("-") : QString::number(floor, 'f', 3)).rightJustified(12)
        << (floor <= 0 ? QStringLiteral("-") : QString::number(ours / floor, 'f', 3))
               .rightJustified(8)
        << "  " << target.leftJustified(12) << result << Qt::endl;
}

QString verdict(bool pass)
{
    return pass ? QStringLiteral("PASS") : QStringLiteral("FAIL");
}

} // namespace

int main(int argc, char **argv)
{
    // A private home, so the user dictionary that initialize makes stays out of the user's.
    QTemporaryDir home;
    // The environment has to be set before QApplication is built, since Qt picks its platform
    // plugin from it then.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    // Qt expects the runtime directory to be accessible to its owner alone.
    QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // Lets the program run without a display, while a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's name and three paths; Qt has already taken out the options it handles itself.
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: bench_spelling STORE MISSPELLINGS.tsv BANK.rsd" << Qt::endl;
        return 1;
    }
    const QString store = args.at(1);
    const QList<Misspelling> misspellings = readMisspellings(args.at(2));

    const QString dic = home.filePath(QStringLiteral("store.dic"));
    const QString aff = home.filePath(QStringLiteral("store.aff"));
    const QStringList words = storeWords(store);
    if (!writeHunspellFiles(words, dic, aff)) {
        QTextStream(stderr) << "bench_spelling: cannot write the Hunspell files" << Qt::endl;
        return 1;
    }

    // The store's opening (the archive read whole) and the decoding of every item, which
    // the lookups do on first use; beside them Hunspell's loading of the same words.
    QList<double> openings, decodings, hunspellLoads;
    // Each run opens the store afresh and then asks for every item, so the two costs are timed
    // apart. The last run leaves the store open for all that follows.
    for (int run = 0; run <= kRuns; ++run) {
        const double opening = millisecondsOf([&] { MagicSpeller_initialize(store); });
        const double decoding = millisecondsOf([] {
            if (MagicSpellerDB) {
                for (const QString &item : MagicSpellerDB->itemNames())
                    MagicSpellerDB->words(item);
            }
        });
        Hunhandle *loaded = nullptr;
        const double hunspellLoad = millisecondsOf([&] {
            loaded = Hunspell_create(QFile::encodeName(aff).constData(),
                                     QFile::encodeName(dic).constData());
        });
        // Freed outside the timed part. The handle used for the suggestions is created separately
        // below.
        Hunspell_destroy(loaded);
        if (run > 0) {
            openings << opening;
            decodings << decoding;
            hunspellLoads << hunspellLoad;
        }
    }
    MagicSpeller_maxSuggestions = kSuggestions;
    // The list must not be empty, because the accuracy figures divide by its size.
    if (!MagicSpellerDB || misspellings.isEmpty()) {
        QTextStream(stderr) << "bench_spelling: cannot read the store or the misspellings"
                            << Qt::endl;
        return 1;
    }
    Hunhandle *hunspell
        = Hunspell_create(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());

    // Stays at zero if the system can't give its load.
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    out << "Spelling benchmark: " << misspellings.size() << " misspellings, " << kSuggestions
        << " suggestions each; times in ms" << Qt::endl
        << "Qt " << qVersion() << ", " << QThread::idealThreadCount() << " cores, load average "
        << QString::number(load[0], 'f', 2) << " " << QString::number(load[1], 'f', 2) << " "
        << QString::number(load[2], 'f', 2) << Qt::endl
        << "floor: Hunspell " << TARNWICK_HUNSPELL_VERSION
        << " suggest on the store's words (plain .aff, SET UTF-8)" << Qt::endl
        << "store: " << QFileInfo(store).size() << " bytes, " << words.size() << " words"
        << Qt::endl
        << Qt::endl;
    // These widths, 52, 10, 12 and 8, repeat those in row and must change with them.
    out << QStringLiteral("operation").leftJustified(52) << "      ours"
        << "    Hunspell"
        << "   ratio"
        << "  " << QStringLiteral("target").leftJustified(12) << "result" << Qt::endl;

    const double opening = median(openings), decoding = median(decodings);
    row(QStringLiteral("store: opening (MagicSpeller_initialize)"), opening, -1,
        QStringLiteral("-"), QString());
    row(QStringLiteral("store: decoding every item"), decoding, -1, QStringLiteral("-"), QString());
    // Hunspell reads its words while it is created, so the fair counterpart is our opening and
    // decoding together.
    row(QStringLiteral("store: loaded (both) beside Hunspell_create"), opening + decoding,
        median(hunspellLoads), QStringLiteral("-"), QString());

    // (a) and (b): every word once unmeasured, then once timed; the figure is the median over
    // the words.
    for (const Misspelling &m : misspellings)
        getSuggestions(m.word);
    // Hunspell is warmed with at most ten words, not the whole list.
    for (int i = 0; i < 10 && i < misspellings.size(); ++i)
        hunspellSuggest(hunspell, misspellings.at(i).word);
    QList<double> ours, theirs;
    int oursFound = 0, theirsFound = 0, oursFirst = 0, theirsFirst = 0;
    QStringList missed, notFirst;
    for (const Misspelling &m : misspellings) {
        // The suggestions arrive in a global list that the next call replaces, so they are scored
        // before moving on.
        ours << millisecondsOf([&] { getSuggestions(m.word); });
        // value(0) gives an empty string when nothing was suggested. The first() below needs a
        // non-empty list, which contains has just established.
        if (MagicSpeller_wordSuggestions.value(0) == m.correction)
            ++oursFirst;
        else if (MagicSpeller_wordSuggestions.mid(0, kSuggestions).contains(m.correction))
            notFirst << m.word + QStringLiteral("→") + m.correction + QStringLiteral(" (")
                    + MagicSpeller_wordSuggestions.first() + QStringLiteral(" first)");
        // The found count includes words whose correction came first. A correction in third place
        // counts here and is also listed in notFirst; one outside the first five goes to missed.
        if (MagicSpeller_wordSuggestions.mid(0, kSuggestions).contains(m.correction))
            ++oursFound;
        else
            missed << m.word + QStringLiteral("→") + m.correction + QStringLiteral(" (")
                    + MagicSpeller_wordSuggestions.mid(0, kSuggestions).join(u',')
                    + QStringLiteral(")");
        QStringList hunspellList;
        theirs << millisecondsOf([&] { hunspellList = hunspellSuggest(hunspell, m.word); });
        if (hunspellList.value(0) == m.correction)
            ++theirsFirst;
        // Hunspell isn't told the limit, so its list is cut to the same length for a like
        // comparison.
        if (hunspellList.mid(0, kSuggestions).contains(m.correction))
            ++theirsFound;
    }
    const double oursMedian = median(ours), theirsMedian = median(theirs);
    // With a Hunspell median of 20 ms, ours passes at 2 ms or less.
    row(QStringLiteral("getSuggestions, median over the words"), oursMedian, theirsMedian,
        QStringLiteral("<= 0.1 x"), verdict(oursMedian <= kRatioTarget * theirsMedian));
    // 100.0 comes first so that the division isn't done in integers: 30 of 40 gives 75.0, which
    // meets the top-1 target.
    const auto percent = [&](int found) { return 100.0 * found / misspellings.size(); };
    row(QStringLiteral("top-1 accuracy, %"), percent(oursFirst), percent(theirsFirst),
        QStringLiteral(">= %1 %").arg(kTop1Target, 0, 'f', 1),
        verdict(percent(oursFirst) >= kTop1Target));
    const double oursAccuracy = 100.0 * oursFound / misspellings.size();
    const double theirsAccuracy = 100.0 * theirsFound / misspellings.size();
    row(QStringLiteral("top-5 accuracy, %"), oursAccuracy, theirsAccuracy,
        QStringLiteral(">= %1 %").arg(kAccuracyTarget, 0, 'f', 1),
        verdict(oursAccuracy >= kAccuracyTarget));

    // (c): inline checking in a text area of bank text.
    QString text = bankText(args.at(3), kAreaWords);
    // Changes the text in place, so it must come before the text is put in the area.
    const int misspelt = misspell(text);
    MagicSpellerTA area;
    area.resize(600, 400);
    area.setPlainText(text);

    QList<double> passes;
    for (int run = 0; run <= kRuns; ++run) {
        // The area is queued again before every pass, outside the timing. Events are processed
        // inside it, so work that the pass posts is counted.
        MagicSpeller_fieldsToCheck.append(&area);
        const double ms = millisecondsOf([] {
            MagicSpeller_hiliteErrors();
            QCoreApplication::processEvents();
        });
        if (run > 0)
            passes << ms;
    }
    // Counted before the keystroke runs, which add misspelt words of their own.
    const int coloured = colouredWords(area);

    // Each run types "Helo" at the end (untimed), then times the blank that ends the word.
    QList<double> keystrokes;
    bool keystrokeColours = true;
    for (int run = 0; run <= kRuns; ++run) {
        area.moveCursor(QTextCursor::End);
        // A new line keeps "Helo" apart from the text before it, so it is checked as a word by
        // itself. Each run leaves its word behind, and the area grows a little.
        press(&area, Qt::Key_Return, QStringLiteral("\r"));
        // The key code is worked out from the capital, 'H' - 'A' = 7 giving Qt::Key_H, while the
        // event's text keeps the letter's case.
        for (const QChar c : QStringLiteral("Helo"))
            press(&area, Qt::Key_A + (c.toUpper().unicode() - u'A'), QString(c));
        // Clears what the letters left pending, so that it isn't charged to the blank.
        QCoreApplication::processEvents();
        // Taken before the blank is typed, while the word's four letters are still the last in the
        // text.
        const int wordStart = int(area.Text().size()) - 4;
        const double ms = millisecondsOf([&] {
            press(&area, Qt::Key_Space, QStringLiteral(" "));
            QCoreApplication::processEvents();
        });
        // One run without the colour, the untimed first included, turns the report to "NO" for
        // good.
        keystrokeColours = keystrokeColours && area.colourAt(wordStart) == MagicSpeller_hiliteColor;
        if (run > 0)
            keystrokes << ms;
    }
    const double keystroke = median(keystrokes), pass = median(passes);
    row(QStringLiteral("one word-ending keystroke's check"), keystroke, -1,
        QStringLiteral("< 10 ms"), verdict(keystroke < kInlineTarget));
    row(QStringLiteral("MagicSpeller_hiliteErrors, whole area"), pass, -1,
        QStringLiteral("< 10 ms"), verdict(pass < kInlineTarget));

    // The coloured figure covers every highlighted word, so it can exceed the number misspelt if
    // words of the bank are highlighted as they stand.
    out << Qt::endl
        << "accuracy: ours " << oursFirst << " first and " << oursFound << " in the first "
        << kSuggestions << " of " << misspellings.size() << ", Hunspell " << theirsFirst << " and "
        << theirsFound << Qt::endl
        << "missed by ours (what it offered): "
        << (missed.isEmpty() ? QStringLiteral("none") : missed.join(QStringLiteral(", ")))
        << Qt::endl
        << "offered by ours, but not first: "
        << (notFirst.isEmpty() ? QStringLiteral("none") : notFirst.join(QStringLiteral(", ")))
        << Qt::endl
        << "text area: " << kAreaWords << " words, " << misspelt << " misspelt, " << coloured
        << " coloured after the pass; the typed word coloured: "
        << (keystrokeColours ? "yes" : "NO") << Qt::endl;
    Hunspell_destroy(hunspell);
    // A FAIL verdict shows only in the table; the exit code is 1 just for wrong arguments or for
    // input and files that couldn't be used.
    return 0;
}
