#include "MagicSpeller.h"

#include "Folders.h"
#include "MagicSpellerTA.h"
#include "MessageService.h"
#include "SpellStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>
#include <memory>
#include <string_view>

SpellStore *MagicSpellerDB = nullptr;
QString MagicSpellerUserDictLoc;
TextEncoding gDictEncoding;
QString gLineDelimeter;
int MagicSpeller_maxSuggestions = 0;
QList<QPointer<MagicSpellerTA>> MagicSpeller_fieldsToCheck;
QStringList MagicSpeller_wordSuggestions;
QStringList initialSuggestions;
QColor MagicSpeller_hiliteColor(0, 0, 0);
QColor MagicSpeller_textColor(0, 0, 0);
bool gDisableInlineChecking = false;
QStringList ignoreList;
int windowX = 0;
int windowY = 0;
QPointer<MagicSpellerTA> theField;
QString thisWord;
int originPos = 0;
int preCMselStart = 0;
QString checkedStringText;
int checkedStringWordStart = 0;
int checkedStringWordEnd = 0;
int checkedStringWordNum = 0;

namespace {

const QString kMacintosh = QStringLiteral("macintosh");
const QString kUserDictName = QStringLiteral("MagicSpeller user dict");

std::unique_ptr<SpellStore> &openStore()
{
    static std::unique_ptr<SpellStore> store;
    return store;
}

// The user dictionary as last read, with the file's stamp at that reading, so that a change
// made outside the program is read again at the next lookup.
struct UserDictCache
{
    QString file;
    QString encoding;
    std::filesystem::path path;
    qint64 modified = -1;
    qint64 size = -1;
    SpellWordList words;
};

UserDictCache &userDictCache()
{
    static UserDictCache cache;
    return cache;
}

// Every lookup asks whether the file changed: a plain stat, with no time-zone work.
void stamp(UserDictCache &cache)
{
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(cache.path, error);
    cache.modified = error ? -1 : qint64(modified.time_since_epoch().count());
    const auto size = std::filesystem::file_size(cache.path, error);
    cache.size = error ? -1 : qint64(size);
}

// The encoding an encoding item names, when we can convert it.
std::optional<TextEncoding> encodingNamed(const QString &name)
{
    if (name.compare(kMacintosh, Qt::CaseInsensitive) == 0)
        return TextEncoding{kMacintosh};
    if (name.isEmpty())
        return std::nullopt;
    const auto known = QStringConverter::encodingForName(name.toLatin1().constData());
    if (!known)
        return std::nullopt;
    return TextEncoding{QString::fromLatin1(QStringConverter::nameForEncoding(*known))};
}

// Only the first encoding item counts, whether or not it names an encoding we know.
void readEncodingItem(const SpellStore &store)
{
    for (const QString &item : store.itemNames()) {
        const QStringList parts = item.split(u'=');
        if (parts.first().compare(u"encoding", Qt::CaseInsensitive) != 0)
            continue;
        if (const auto found = encodingNamed(parts.value(1)))
            gDictEncoding = *found;
        return;
    }
}

// Whether the word's leading characters read as a number other than zero (an optional sign,
// digits, an optional fraction), as "3rd", "42" or "-5" do.
bool leadsWithNonZeroNumber(const QString &word)
{
    qsizetype i = 0;
    if (i < word.size() && (word[i] == u'+' || word[i] == u'-'))
        ++i;
    bool nonZero = false;
    const auto digits = [&] {
        for (; i < word.size() && word[i] >= u'0' && word[i] <= u'9'; ++i)
            nonZero = nonZero || word[i] != u'0';
    };
    digits();
    if (i < word.size() && word[i] == u'.') {
        ++i;
        digits();
    }
    return nonZero;
}

} // namespace

QString spellLookupKey(const QString &word)
{
    const QString &encoding = gDictEncoding.internetName;
    if (encoding.startsWith(u"UTF-", Qt::CaseInsensitive))
        return word.toLower();
    return SpellStore::decode(SpellStore::encode(word, encoding), encoding).toLower();
}

const SpellWordList &spellUserDictionary()
{
    UserDictCache &cache = userDictCache();
    if (cache.file != MagicSpellerUserDictLoc || cache.encoding != gDictEncoding.internetName) {
        cache = UserDictCache{
            MagicSpellerUserDictLoc,
            gDictEncoding.internetName,
            std::filesystem::path(QFile::encodeName(MagicSpellerUserDictLoc).toStdString()),
            -2,
            -2,
            {}};
    }
    const qint64 modified = cache.modified;
    const qint64 size = cache.size;
    stamp(cache);
    if (cache.modified == modified && cache.size == size)
        return cache.words;
    cache.words = {};
    QFile file(cache.file);
    // Only a plain file: a device such as /dev/full would read without end.
    if (QFileInfo(cache.file).isFile() && file.open(QIODevice::ReadOnly))
        cache.words = SpellWordList::fromText(SpellStore::decode(file.readAll(), cache.encoding));
    return cache.words;
}

void MagicSpeller_initialize(const QString &location)
{
    gDictEncoding = TextEncoding{kMacintosh};
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        windowX = int(screen->size().width() / 2.0 - 183);
        windowY = int(screen->size().height() / 2.0 - 193);
    }

    openStore() = SpellStore::open(location);
    if (openStore()) {
        readEncodingItem(*openStore());
        // The store's folder may be read-only: the user dictionary lives in the user's own
        // folder of the same name.
        if (MagicSpellerUserDictLoc.isEmpty())
            MagicSpellerUserDictLoc = Folders::userAppFolder() + u'/'
                + QFileInfo(QFileInfo(location).absolutePath()).fileName() + u'/' + kUserDictName;
    } else {
        const QString fallback
            = Folders::child(Folders::appFolder(), QFileInfo(location).fileName());
        if (!fallback.isEmpty())
            openStore() = SpellStore::open(fallback);
        if (openStore() && MagicSpellerUserDictLoc.isEmpty())
            MagicSpellerUserDictLoc = Folders::userAppFolder() + u'/' + kUserDictName;
        if (!openStore())
            MsgBox(QStringLiteral("The spelling database could not be opened."));
    }
    MagicSpellerDB = openStore().get();
    if (MagicSpellerDB) {
        MagicSpellerDB->setEncoding(gDictEncoding.internetName);
        if (!QFileInfo::exists(MagicSpellerUserDictLoc)) {
            QDir().mkpath(QFileInfo(MagicSpellerUserDictLoc).absolutePath());
            QFile empty(MagicSpellerUserDictLoc);
            // One that cannot be made reads as empty.
            if (empty.open(QIODevice::WriteOnly))
                empty.close();
        }
    }
    MagicSpeller_hiliteColor = QColor(255, 0, 0);
    gLineDelimeter = QStringLiteral("\r");
}

bool wordSpelledWrong(const QString &word, bool gather)
{
    if (word.isEmpty() || !MagicSpellerDB || word.size() < 2 || leadsWithNonZeroNumber(word)
        || word.contains(u'0') || word.contains(QStringLiteral("--")))
        return false;
    const QString key = spellLookupKey(word);
    if (spellUserDictionary().containsLower(key))
        return false;
    // The length is the word's own, before conversion.
    const QString group
        = word.size() <= 14 ? QString::number(word.size()) : QStringLiteral("15plus");
    MagicSpellerDB->setEncoding(gDictEncoding.internetName);
    if (MagicSpellerDB->words(QStringLiteral("letters_") + group + spellItemSuffix(key, true))
            .containsLower(key))
        return false;
    if (gather)
        getSuggestions(word);
    return true;
}

QString stripNonWordChars(const QString &text)
{
    // CR, the ASCII punctuation that ends or brackets a word, and ¿ ¡ … · ‚ „ “ ”. The
    // characters are kept as they are, not converted into the store's encoding, so that each
    // keeps its offset whatever the encoding lacks.
    static constexpr std::u16string_view separators
        = u"\r!\"(),./:;<>?[\\]{|}~\u00BF\u00A1\u2026\u00B7\u201A\u201E\u201C\u201D";
    QString result = text;
    for (QChar &c : result) {
        if (separators.find(c.unicode()) != std::u16string_view::npos)
            c = u' ';
    }
    return result;
}

QString userDictionaryNotStored()
{
    return QStringLiteral(
        "The word could not be stored in the user dictionary. The word has not been learned.");
}

bool appendToUserDictionary(const QString &word)
{
    if (MagicSpellerUserDictLoc.isEmpty())
        return false;
    // Brings the cache up to the file as it stands before our line.
    spellUserDictionary();
    QFile file(MagicSpellerUserDictLoc);
    // Unbuffered, so that a full disk refuses the line here and not unseen at close.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    const QByteArray line = SpellStore::encode(word + gLineDelimeter, gDictEncoding.internetName);
    const bool written = file.write(line) == line.size();
    file.close();
    // A line cut short would join the next word learned: the file goes back as it was.
    if (!written)
        QFile::resize(MagicSpellerUserDictLoc, before);
    UserDictCache &cache = userDictCache();
    if (written) {
        cache.words = SpellWordList::fromText(
            cache.words.text() + u'\r'
            + SpellStore::decode(SpellStore::encode(word, cache.encoding), cache.encoding));
        stamp(cache);
    }
    return written;
}

void addWord(const QString &word)
{
    if (MagicSpellerDB && !appendToUserDictionary(word)) {
        // The dialog stays at the word, which is still unknown.
        MsgBox(userDictionaryNotStored());
        return;
    }
    // The word stays as written and loses its colour; then the walk goes on before it.
    if (!MagicSpeller_fieldsToCheck.isEmpty()) {
        if (MagicSpellerTA *field = MagicSpeller_fieldsToCheck.first()) {
            field->setSelection(checkedStringWordStart, int(thisWord.size()));
            field->setSelTextColor(MagicSpeller_textColor);
            field->setSelText(word);
        }
    }
    checkedStringWordEnd = checkedStringWordStart - 1;
    --checkedStringWordNum;
    checkSpellingWithDialog();
}

void MagicSpeller_reset()
{
    openStore().reset();
    MagicSpellerDB = nullptr;
    MagicSpellerUserDictLoc.clear();
    gDictEncoding = TextEncoding{};
    gLineDelimeter.clear();
    MagicSpeller_maxSuggestions = 0;
    MagicSpeller_fieldsToCheck.clear();
    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    MagicSpeller_hiliteColor = QColor(0, 0, 0);
    MagicSpeller_textColor = QColor(0, 0, 0);
    gDisableInlineChecking = false;
    ignoreList.clear();
    windowX = 0;
    windowY = 0;
    theField.clear();
    thisWord.clear();
    originPos = 0;
    preCMselStart = 0;
    checkedStringText.clear();
    checkedStringWordStart = 0;
    checkedStringWordEnd = 0;
    checkedStringWordNum = 0;
    userDictCache() = UserDictCache{};
}
