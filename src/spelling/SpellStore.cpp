/*
 * Loads a tar archive of word lists into memory and serves each list decoded and cut into lines.
 * SpellStore::open checks the archive and keeps the raw bytes of its items; words decodes an item
 * when it is first asked for and caches it until setEncoding names a different encoding. Lists
 * hand out views into their own text, so a view must not outlive its list. spellItemSuffix builds
 * the part of an item name that depends on a word's first or last character.
 */
#include "SpellStore.h"

#include "MacRoman.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Tar headers and item data are laid out in units of this size.
constexpr qsizetype kBlock = 512;

// A tar field that fills its whole width has no closing NUL, so the length bounds the read.
QByteArray field(const char *block, int offset, int length)
{
    const QByteArray raw(block + offset, length);
    const qsizetype end = raw.indexOf('\0');
    return end < 0 ? raw : raw.left(end);
}

bool checksumMatches(const char *block)
{
    const QByteArray stored = field(block, 148, 8).trimmed();
    bool ok = false;
    const qint64 expected = stored.toLongLong(&ok, 8);
    if (!ok)
        return false;
    qint64 sum = 0;
    // The checksum's own eight bytes count as blanks, as the tar format defines it. Bytes are
    // added unsigned, or those above 127 would lower the sum.
    for (int i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(block[i]);
    return sum == expected;
}

} // namespace

std::unique_ptr<SpellStore> SpellStore::open(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray all = f.readAll();
    auto store = std::unique_ptr<SpellStore>(new SpellStore);
    store->m_file = file;
    qsizetype at = 0;
    bool ended = false;
    while (at + kBlock <= all.size()) {
        const char *header = all.constData() + at;
        // Tested before the checksum, which a zero block would fail. `ended` lets an archive
        // without items still open as an empty store.
        if (QByteArray(header, kBlock).count('\0') == kBlock) {
            ended = true;
            break;
        }
        if (!checksumMatches(header))
            return nullptr;
        bool ok = false;
        const qint64 size = field(header, 124, 12).trimmed().toLongLong(&ok, 8);
        // An item said to run past the end of the file rejects the whole archive.
        if (!ok || size < 0 || at + kBlock + size > all.size())
            return nullptr;
        const char type = header[156];
        if (type == '0' || type == '\0') {
            QByteArray name = field(header, 0, 100);
            const QByteArray prefix = field(header, 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
            const QString itemName = QString::fromUtf8(name);
            // A repeated name keeps its first place in the order, while the later data replaces
            // the earlier.
            if (!store->m_data.contains(itemName))
                store->m_names << itemName;
            store->m_data.insert(itemName, all.mid(at + kBlock, size));
        }
        // Data is padded to whole blocks: 700 bytes take 1024, so with the header the next entry
        // is 1536 bytes on. Skipped entry types are stepped over the same way.
        at += kBlock + (size + kBlock - 1) / kBlock * kBlock;
    }
    // A file that is no archive at all is no store; a short archive keeps what it holds.
    if (store->m_names.isEmpty() && !ended)
        return nullptr;
    return store;
}

namespace {

QList<QStringView> lineViews(const QString &text)
{
    QList<QStringView> views;
    views.reserve(text.count(u'\r') + text.count(u'\n') + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a line end, so an unterminated last line is kept.
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
            // Dropping empty pieces also makes CRLF act as one line end.
            if (i > start)
                views.append(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    return views;
}

} // namespace

SpellWordList SpellWordList::fromText(const QString &text)
{
    SpellWordList list;
    list.m_text = text;
    // The views point into the string's shared buffer, so they stay valid when the list is copied
    // or moved, as long as m_text is not modified.
    list.m_lines = lineViews(list.m_text);
    return list;
}

// `key` must already be lower-cased; only the lines are lowered here.
bool SpellWordList::containsLower(const QString &key) const
{
    if (m_lowered.isEmpty() && !m_lines.isEmpty()) {
        // Lower-casing may lengthen a line, never add or drop one.
        m_lowerText = m_text.toLower();
        const QList<QStringView> lowerLines = lineViews(m_lowerText);
        m_lowered.reserve(lowerLines.size());
        for (const QStringView line : lowerLines)
            m_lowered.insert(line);
    }
    return m_lowered.contains(QStringView(key));
}

void SpellStore::setEncoding(const QString &encoding)
{
    // Callers set the encoding before every lookup, so clearing the cache here each time would
    // decode the lists again and again.
    if (encoding == m_encoding)
        return;
    m_encoding = encoding;
    m_decoded.clear();
}

// The reference points into the cache: use it before the next call of words or setEncoding, either
// of which may invalidate it. A missing item is cached as an empty list.
const SpellWordList &SpellStore::words(const QString &name) const
{
    const auto found = m_decoded.constFind(name);
    if (found != m_decoded.cend())
        return *found;
    return *m_decoded.insert(name, SpellWordList::fromText(decode(m_data.value(name), m_encoding)));
}

QString SpellStore::decode(const QByteArray &bytes, const QString &encoding)
{
    if (encoding.compare(u"macintosh", Qt::CaseInsensitive) != 0 && !encoding.isEmpty()) {
        QStringDecoder decoder(encoding.toLatin1().constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return MacRoman::toUnicode(bytes);
}

// Picks its converter by the same test as decode, so that text written in an encoding reads back
// in it.
QByteArray SpellStore::encode(const QString &text, const QString &encoding)
{
    if (encoding.compare(u"macintosh", Qt::CaseInsensitive) != 0 && !encoding.isEmpty()) {
        QStringEncoder encoder(encoding.toLatin1().constData());
        if (encoder.isValid())
            return encoder.encode(text);
    }
    return MacRoman::fromUnicode(text);
}

QString spellItemSuffix(const QString &key, bool byStart)
{
    char32_t code = 0;
    if (!key.isEmpty()) {
        const QList<uint> ends
            = (byStart ? QStringView(key).left(2) : QStringView(key).right(2)).toUcs4();
        code = byStart ? ends.first() : ends.last();
    }
    // "zoo" gives "_p_z_start" and "_f_o_end". Digits and an empty key fall into the first range,
    // accented letters such as é into the last.
    const QString range = code <= 101 ? QStringLiteral("_a_e")
        : code <= 111                 ? QStringLiteral("_f_o")
                                      : QStringLiteral("_p_z");
    return range + (byStart ? QStringLiteral("_start") : QStringLiteral("_end"));
}
