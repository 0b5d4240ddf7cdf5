/*
 * Drives the checker through its free functions and the globals they share, which is why init()
 * and cleanup() reset that state around each row. A typical test puts a store, and where needed a
 * user dictionary, on disk, calls MagicSpeller_initialize() on the store's path, and then reads
 * verdicts, suggestions or the globals. The helpers at the top build those files byte by byte, so
 * a test controls which item holds a word and in which encoding. Slots ending in _data supply the
 * rows for the slot of the same name, which QTest runs once per row.
 */
#include "Folders.h"
#include "MagicSpeller.h"
#include "ScriptedMessages.h"
#include "SpellStore.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using Items = QList<std::pair<QString, QByteArray>>;
Q_DECLARE_METATYPE(Items)

namespace {

// The fallback test copies a store to this name in the application folder and expects it to be
// found there, so the name must match the one the checker looks for.
const QString kStoreName = QStringLiteral("MagicSpeller SCOWL-6 base dict");
const QString kUserDictName = QStringLiteral("MagicSpeller user dict");

// A store written here, item by item, for the cases the word-list tool never makes (no
// encoding item, words filed in one chosen item).
void writeStore(const QString &file, const Items &items)
{
    // The store is a ustar archive: each item is a 512-byte header, its data, and zeros up to the
    // next multiple of 512.
    QByteArray archive;
    for (const auto &[name, data] : items) {
        QByteArray header(512, '\0');
        // Replaces as many bytes as it writes, so the header stays at 512 bytes and the later
        // offsets hold.
        const auto put = [&](int offset, const QByteArray &value) {
            header.replace(offset, value.size(), value);
        };
        put(0, name.toUtf8());
        put(100, "0000644");
        put(108, "0000000");
        put(116, "0000000");
        // The size field is octal: "mineral\r" has 8 bytes and is written as 00000000010.
        put(124, QByteArray::number(data.size(), 8).rightJustified(11, '0'));
        put(136, "00000000000");
        // The checksum is taken with its own field filled with eight blanks, so this must come
        // before the sum.
        put(148, "        ");
        put(156, "0");
        // The literal is split so that "\0" does not absorb the two digits as one octal escape,
        // and the length is given because the text contains a NUL.
        put(257,
            QByteArray("ustar\0"
                       "00",
                       8));
        // Bytes are added as unsigned values; a plain char above 0x7F could count as negative and
        // spoil the checksum.
        int sum = 0;
        for (const char c : std::as_const(header))
            sum += static_cast<unsigned char>(c);
        // Six octal digits, a NUL and a blank fill exactly the eight bytes that held blanks.
        put(148, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0' + ' ');
        // The outer remainder keeps data that already fills its blocks from gaining another: 8
        // bytes get 504 zeros, while 0 or 512 bytes get none.
        archive += header + data + QByteArray((512 - data.size() % 512) % 512, '\0');
    }
    // Two zero blocks mark the end of the archive.
    archive += QByteArray(1024, '\0');
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // A failure here is recorded but returns from this helper only; the calling test goes on.
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(archive);
}

// Gives 84 names: 14 length groups (2 to 14 and 15plus), three letter ranges and two ends, such as
// "letters_7_f_o_start".
QStringList allItemNames()
{
    QStringList names;
    QStringList groups;
    for (int n = 2; n <= 14; ++n)
        groups << QString::number(n);
    groups << QStringLiteral("15plus");
    for (const QString &group : groups) {
        for (const char *end : {"start", "end"}) {
            for (const char *range : {"a_e", "f_o", "p_z"})
                names << QStringLiteral("letters_%1_%2_%3").arg(group, range, end);
        }
    }
    return names;
}

void writeFile(const QString &file, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(data);
}

// The marker tells a file that cannot be opened from an empty one, which matters where a test
// expects a new, empty user dictionary.
QByteArray readFile(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

} // namespace

// The checker's module: opening the store, looking words up, separating words, learning and
// suggesting. Stores are the tiny one the word-list tool makes for the tests, or written here.
class MagicSpellerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_app;

    QString appStore() const { return m_app.filePath(kStoreName); }
    // The "own" folder matters: a store there has its user dictionary under a folder of the same
    // name in the user's area, as userDict("own/") spells out.
    QString ownStore() const { return m_app.filePath(QStringLiteral("own/") + kStoreName); }
    // The subfolder brings its own trailing slash, so an empty one gives the path used for a store
    // in the application folder itself.
    static QString userDict(const QString &subfolder)
    {
        return Folders::userAppFolder() + u'/' + subfolder + kUserDictName;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_app.isValid());
        // Makes the temporary folder the application folder, where the fallback test places its
        // store. It is set before any test opens one.
        qputenv("TARNWICK_APP_DIR", m_app.path().toUtf8());
    }

    // Runs before each data row too. Learned words or a store left behind would change later
    // verdicts, and initializeWithoutAStore() needs both the fallback store and the user's folder
    // to be absent.
    void init()
    {
        MagicSpeller_reset();
        QDir(Folders::userAppFolder()).removeRecursively();
        QFile::remove(appStore());
        QFile::remove(ownStore());
    }

    void cleanup() { MagicSpeller_reset(); }

    void lookup_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelt");
        // The verdicts are pinned as they stand: "a0b" passes but "a1" does not, "paris" passes
        // without its capital, and "dont" fails where "don't" passes.
        const std::pair<const char *, bool> rows[] = {
            {"", false},
            {"a", false},
            {"I", false},
            {"x", false},
            {"3rd", false},
            {"7th", false},
            {"42", false},
            {"-5", false},
            {"a0b", false},
            {"2000", false},
            {"hel--o", false},
            {"a1", true},
            {"Paris", false},
            {"PARIS", false},
            {"paris", false},
            {"Toronto", false},
            {"TORONTO", false},
            {"helo", true},
            {"don't", false},
            {"self-made", false},
            {"'tis", false},
            {"\u00C9clair", false},
            {"pharmaceutical", false},
            {"hospitalization", false},
            {"hospitalizaton", true},
            {"dont", true},
        };
        for (const auto &[word, misspelt] : rows)
            QTest::newRow(*word ? word : "empty") << QString::fromUtf8(word) << misspelt;
    }
    void lookup()
    {
        QFETCH(QString, word);
        QFETCH(bool, misspelt);
        MagicSpeller_initialize(QStringLiteral(SPELLING_TINY_STORE));
        // Without an open store even "helo" passes, so the rows that expect false would prove
        // nothing if this were not checked first.
        QVERIFY(MagicSpellerDB);
        QCOMPARE(wordSpelledWrong(word, false), misspelt);
    }

    // A word is looked for in one item only: found when that item holds it, not found when
    // every other item does.
    void itemChoice_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("item");
        const auto row = [](const char *word, const QByteArray &stored, const char *item) {
            QTest::newRow(word) << QString::fromUtf8(word) << stored << QString::fromLatin1(item);
        };
        // The item follows from length and first letter: "mineral" has seven letters and starts
        // with m, which lies in f_o.
        row("mineral", "mineral", "letters_7_f_o_start");
        row("apnea", "apnea", "letters_5_a_e_start");
        row("easel", "easel", "letters_5_a_e_start");
        row("fever", "fever", "letters_5_f_o_start");
        row("oxide", "oxide", "letters_5_f_o_start");
        row("pulse", "pulse", "letters_5_p_z_start");
        row("Zebra", "zebra", "letters_5_p_z_start");
        // A leading apostrophe or hyphen counts towards the length and files the word under a_e,
        // whatever letter follows.
        row("'tis", "'tis", "letters_4_a_e_start");
        row("-ish", "-ish", "letters_4_a_e_start");
        // The accented capital goes to p_z, not to a_e with plain e. The stored bytes are two
        // literals because the c of "clair" is a hex digit and would otherwise join the escape.
        row("\u00C9clair",
            "\x83"
            "clair",
            "letters_6_p_z_start"); // Mac OS Roman
        // These two rows sit on either side of the length limit: 14 letters still have their own
        // group, 15 fall into 15plus.
        row("pharmaceutical", "pharmaceutical", "letters_14_p_z_start");
        row("hospitalization", "hospitalization", "letters_15plus_f_o_start");
    }
    void itemChoice()
    {
        QFETCH(QString, word);
        QFETCH(QByteArray, stored);
        QFETCH(QString, item);
        writeStore(ownStore(), {{item, stored + '\r'}});
        MagicSpeller_initialize(ownStore());
        QVERIFY(!wordSpelledWrong(word, false));

        // The second store replaces the first at the same path, so the checker must let go of the
        // first and open the path afresh.
        MagicSpeller_reset();
        Items others;
        for (const QString &name : allItemNames()) {
            if (name != item)
                others.append({name, stored + '\r'});
        }
        writeStore(ownStore(), others);
        MagicSpeller_initialize(ownStore());
        // The word now sits in the other 83 items, the "_end" ones included, so a search in any of
        // them would make it pass. A true verdict also shows that the store opened.
        QVERIFY(wordSpelledWrong(word, false));
    }

    void separation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separated");
        // Each separator becomes one blank and nothing is removed, so an offset in the result is
        // the same offset in the text: "Hello, world!" keeps its 13 characters. CR becomes a blank
        // but LF stays, as do straight and curly single quotes.
        const std::pair<const char *, const char *> rows[] = {
            {"Hello, world!", "Hello  world "},
            {"don't self-made x=y", "don't self-made x=y"},
            {"a/b", "a b"},
            {"\u201Cquoted\u201D", " quoted "},
            {"one\rtwo", "one two"},
            {"one\ntwo", "one\ntwo"},
            {"\u00BFQu\u00E9? \u00A1S\u00ED!", " Qu\u00E9   S\u00ED "},
            {"wait\u2026", "wait "},
            {"a\u00B7b\u201Ac\u201Ed", "a b c d"},
            {"(a)[b]{c}<d>|e~f;g:h\\i\"", " a  b  c  d  e f g h i "},
            {"@#$%&*+=^_`\t\u2018x\u2019", "@#$%&*+=^_`\t\u2018x\u2019"},
        };
        for (const auto &[text, separated] : rows) {
            // Line ends are spelled out because the row name is printed in the test's output.
            const QString name = QString::fromUtf8(text)
                                     .replace(u'\r', QStringLiteral("<CR>"))
                                     .replace(u'\n', QStringLiteral("<LF>"));
            QTest::newRow(qPrintable(name))
                << QString::fromUtf8(text) << QString::fromUtf8(separated);
        }
    }
    void separation()
    {
        QFETCH(QString, text);
        QFETCH(QString, separated);
        QCOMPARE(stripNonWordChars(text), separated);
    }

    void initializeOpensTheStoreAndMakesTheUserDictionary()
    {
        // Must exist before the checker is opened, so that a message shown while opening is
        // caught.
        ScriptedMessages messages;
        MagicSpeller_initialize(QStringLiteral(SPELLING_TINY_STORE));
        QVERIFY(MagicSpellerDB);
        QCOMPARE(messages.shown, QStringList());
        QCOMPARE(gDictEncoding.internetName, QStringLiteral("UTF-8"));
        // The store's folder may be read-only: the dictionary goes to the user's own twin.
        QCOMPARE(MagicSpellerUserDictLoc, userDict(QStringLiteral("tiny store/")));
        // Compares equal only if the file was created and is empty; a missing one reads as
        // "<missing>".
        QCOMPARE(readFile(MagicSpellerUserDictLoc), QByteArray());
        QCOMPARE(MagicSpeller_hiliteColor, QColor(255, 0, 0));
        QCOMPARE(gLineDelimeter, QStringLiteral("\r"));
        // On a screen of 800 by 600 this expects 217 and 107.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(windowX, int(screen.width() / 2.0 - 183));
        QCOMPARE(windowY, int(screen.height() / 2.0 - 193));

        // A dictionary that exists is kept, at the next start too.
        writeFile(MagicSpellerUserDictLoc, "helo\r");
        // Resetting and opening again stands for the next start of the program, with the files
        // left in place.
        MagicSpeller_reset();
        MagicSpeller_initialize(QStringLiteral(SPELLING_TINY_STORE));
        QCOMPARE(readFile(MagicSpellerUserDictLoc), QByteArray("helo\r"));
        QVERIFY(!wordSpelledWrong(QStringLiteral("helo"), false));
    }

    // Found only under its own name in the application folder, the store and its dictionary
    // are read as Mac OS Roman whatever the store says.
    void initializeFallsBackToTheApplicationFolder()
    {
        QVERIFY(QFile::copy(QStringLiteral(SPELLING_TINY_STORE), appStore()));
        ScriptedMessages messages;
        // Nothing exists at this path; the store is found by its name one folder higher.
        MagicSpeller_initialize(m_app.filePath(QStringLiteral("base dictionary/")) + kStoreName);
        QVERIFY(MagicSpellerDB);
        QCOMPARE(messages.shown, QStringList());
        QCOMPARE(gDictEncoding.internetName, QStringLiteral("macintosh"));
        QCOMPARE(MagicSpellerUserDictLoc, userDict(QString()));
        QVERIFY(QFileInfo::exists(MagicSpellerUserDictLoc));
        QVERIFY(!wordSpelledWrong(QStringLiteral("hello"), false));
        // The accented letter is two bytes in UTF-8, which Mac OS Roman reads as two other
        // characters, so the word no longer matches. "hello" is plain ASCII and reads the same
        // either way.
        QVERIFY(wordSpelledWrong(QStringLiteral("\u00E9clair"), false));
    }

    void initializeWithoutAStore()
    {
        ScriptedMessages messages;
        MagicSpeller_initialize(m_app.filePath(QStringLiteral("base dictionary/")) + kStoreName);
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("The spelling database could not be opened.")});
        QVERIFY(!MagicSpellerDB);
        QVERIFY(MagicSpellerUserDictLoc.isEmpty());
        // A failed start must leave nothing on disk, not even the user's folder.
        QVERIFY(!QFileInfo::exists(Folders::userAppFolder()));
        // With the checker off no word is reported, so the text is not coloured throughout.
        QVERIFY(!wordSpelledWrong(QStringLiteral("helo"), false));
        QCOMPARE(MagicSpeller_hiliteColor, QColor(255, 0, 0));
        QCOMPARE(gLineDelimeter, QStringLiteral("\r"));

        // A file that is no store does not open either.
        writeFile(appStore(), "hello\rworld\r");
        MagicSpeller_initialize(appStore());
        QVERIFY(!MagicSpellerDB);
    }

    // The first item named "encoding=" sets the encoding of the store and of the user
    // dictionary; the walk ends there.
    void encodingItem_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("learned");
        // Both are the same word, "naïve", followed by CR. Only the right encoding turns the bytes
        // back into it, so the lookup proves how the user dictionary was read.
        const QByteArray macRoman("na\x95ve\r");
        const QByteArray utf8("na\xC3\xAFve\r");
        QTest::newRow("none") << QStringList{"letters_2_a_e_start"} << "macintosh" << macRoman;
        QTest::newRow("first") << QStringList{"encoding=UTF-8"} << "UTF-8" << utf8;
        QTest::newRow("later, any case")
            << QStringList{"letters_2_a_e_start", "ENCODING=utf-8", "encoding=macintosh"} << "UTF-8"
            << utf8;
        // The unknown name leaves Mac OS Roman in force, and the valid UTF-8 item after it is not
        // consulted.
        QTest::newRow("unknown ends the walk")
            << QStringList{"encoding=klingon", "encoding=UTF-8"} << "macintosh" << macRoman;
    }
    void encodingItem()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, encoding);
        QFETCH(QByteArray, learned);
        Items items;
        for (const QString &name : names)
            items.append({name, QByteArray()});
        // The items are empty, so a word that passes can only have come from the user dictionary.
        writeStore(ownStore(), items);
        writeFile(userDict(QStringLiteral("own/")), learned);
        MagicSpeller_initialize(ownStore());
        QCOMPARE(gDictEncoding.internetName, encoding);
        QVERIFY(!wordSpelledWrong(QStringLiteral("na\u00EFve"), false));
    }

    // Learned words count at the next lookup; the file is read again when it changes, and a
    // dictionary that cannot be read counts as empty.
    void userDictionary()
    {
        MagicSpeller_initialize(QStringLiteral(SPELLING_TINY_STORE));
        const QString helo = QStringLiteral("helo");
        QVERIFY(wordSpelledWrong(helo, false));
        QVERIFY(appendToUserDictionary(helo));
        QVERIFY(!wordSpelledWrong(QStringLiteral("HELO"), false));
        // Learning a word again is accepted and appends a second line; duplicates are not filtered
        // out.
        QVERIFY(appendToUserDictionary(helo));
        QCOMPARE(readFile(MagicSpellerUserDictLoc), QByteArray("helo\rhelo\r"));
        QVERIFY(!wordSpelledWrong(helo, false));

        // Rewrites the file behind the checker's back, from 10 bytes to 5; "helo" must be
        // forgotten although it was learned in this same run.
        writeFile(MagicSpellerUserDictLoc, "zorp\r");
        QVERIFY(wordSpelledWrong(helo, false));
        QVERIFY(!wordSpelledWrong(QStringLiteral("Zorp"), false));

        // A folder cannot be opened as a file, so reading and appending both fail.
        MagicSpellerUserDictLoc = m_app.path();
        QVERIFY(wordSpelledWrong(QStringLiteral("zorp"), false));
        QVERIFY(!appendToUserDictionary(helo));
        ScriptedMessages messages;
        // Where appendToUserDictionary() returns false, addWord() tells the user.
        addWord(helo);
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral(
                     "The word could not be stored in the user dictionary. The word has not been "
                     "learned.")});
    }

    // Candidates of the user dictionary ("tram", "the", "then") and of the store ("tee"),
    // found in this order: tram 3, the 1, then 2, the 1 (shared ending), tee 1.
    void suggestions_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("suggested");
        // Nearest first, and equal distances keep the order in which they were found: "the" and
        // "tee" are both 1 from "tle". "the" is found twice but listed once, and the earlier
        // "tram" and "then" give way when only two fit.
        QTest::newRow("M = 2") << "tle" << 2 << QStringList{"the", "tee"};
        QTest::newRow("M = 5") << "tle" << 5 << QStringList{"the", "tee", "then", "tram"};
        QTest::newRow("M = 0 works as 5")
            << "tle" << 0 << QStringList{"the", "tee", "then", "tram"};
        // Offered with a capital and scored with it: The 2, not the 3.
        QTest::newRow("capital") << "Teh" << 5 << QStringList{"Tee", "The", "Then", "Tram"};
        // No match still replaces the old list with an empty one.
        QTest::newRow("nothing shared") << "qq" << 5 << QStringList();
    }
    void suggestions()
    {
        QFETCH(QString, word);
        QFETCH(int, most);
        QFETCH(QStringList, suggested);
        writeStore(ownStore(), {{QStringLiteral("letters_3_p_z_start"), "tee\r"}});
        writeFile(userDict(QStringLiteral("own/")), "tram\rthe\rthen\r");
        MagicSpeller_initialize(ownStore());
        MagicSpeller_maxSuggestions = most;
        // This entry must be gone afterwards, which shows that the list is replaced, not extended.
        MagicSpeller_wordSuggestions = QStringList{QStringLiteral("stale")};
        getSuggestions(word);
        QCOMPARE(MagicSpeller_wordSuggestions, suggested);
        // A limit below 1 is corrected in the global itself, not just for this call.
        QCOMPARE(MagicSpeller_maxSuggestions, most < 1 ? 5 : most);

        // An empty word leaves the last suggestions as they were.
        getSuggestions(QString());
        QCOMPARE(MagicSpeller_wordSuggestions, suggested);
    }

    void editDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        // Insertions, deletions and replacements cost 1 each. Swapped neighbours cost 2, as in
        // "teh" and "the", and so does "flaw" to "lawn": drop the f, add an n. A change of case
        // counts as a replacement.
        const std::tuple<const char *, const char *, int> rows[] = {
            {"", "abc", 3},
            {"abc", "", 3},
            {"A", "a", 1},
            {"teh", "the", 2},
            {"recieve", "receive", 2},
            {"flaw", "lawn", 2},
            {"same", "same", 0},
        };
        for (const auto &[a, b, distance] : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(a, b))) << a << b << distance;
    }
    void editDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(EditDistance(a, b), distance);
    }

    void uppercase_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("capital");
        // Limits are tested with their outer neighbours: 65 and 90 count as capitals but 64 and 91
        // do not; likewise 132 and 134 against 131 and 135, and 153 and 155 against 152 and 156.
        const std::pair<int, bool> rows[] = {
            {65, true},   {90, true},   {64, false},  {91, false}, {132, true},
            {134, true},  {131, false}, {135, false}, {153, true}, {155, true},
            {152, false}, {156, false}, {165, true},  {97, false},
        };
        for (const auto &[code, capital] : rows)
            QTest::newRow(qPrintable(QString::number(code))) << code << capital;
    }
    void uppercase()
    {
        QFETCH(int, code);
        QFETCH(bool, capital);
        // The lower-case x after the character shows that the first character alone decides.
        QCOMPARE(MagicSpeller_isUppercase(QString(QChar(code)) + u'x'), capital);
    }
};

// The include that follows brings in the meta-object code through which QTest finds the private
// slots. It must come after the class, which is declared in this .cpp.
TARNWICK_TEST_MAIN(MagicSpellerTest)
#include "tst_magicspeller.moc"
