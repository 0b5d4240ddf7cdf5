#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// The words of one word list as the checker reads them: its lines in stored order, as views
// into the list's own text, and, made at the first lookup, a set of the lines lower-cased.
class SpellWordList
{
public:
    // Splits `text` at CR, LF or CRLF; empty lines are dropped.
    static SpellWordList fromText(const QString &text);

    const QString &text() const { return m_text; }
    const QList<QStringView> &lines() const { return m_lines; }
    // Whether a line, lower-cased, equals `key`.
    bool containsLower(const QString &key) const;

private:
    QString m_text;
    QList<QStringView> m_lines;
    mutable QString m_lowerText;
    mutable QSet<QStringView> m_lowered;
};

// The spell checker's word-list store, read whole into memory: a plain ustar archive of named
// text items (regular files at the archive's root) in stored order. Item texts are decoded
// in the store's encoding on first use and kept: opening stays cheap at start-up, and an
// item costs about a millisecond the first time a word of its kind is looked up.
class SpellStore
{
public:
    // Reads the archive at `file`; null when it cannot be read or is no archive.
    static std::unique_ptr<SpellStore> open(const QString &file);

    QString fileName() const { return m_file; }
    // The item names in stored order.
    QStringList itemNames() const { return m_names; }
    bool hasItem(const QString &name) const { return m_data.contains(name); }

    // Decodes the items in `encoding` (an internet name) from now on.
    void setEncoding(const QString &encoding);
    // An item's words; empty for a missing item.
    const SpellWordList &words(const QString &name) const;

    // Text in an encoding named by its internet name: "macintosh" (or none, or one we cannot
    // convert) is Mac OS Roman by our own table.
    static QString decode(const QByteArray &bytes, const QString &encoding);
    static QByteArray encode(const QString &text, const QString &encoding);

private:
    QString m_file;
    QStringList m_names;
    QHash<QString, QByteArray> m_data;
    QString m_encoding;
    mutable QHash<QString, SpellWordList> m_decoded;
};

// The parts of an item name that the lookup and the suggestions share: "_a_e", "_f_o" or
// "_p_z" by the code of the lower-cased key's first (or last) character, then "_start" (or
// "_end").
QString spellItemSuffix(const QString &key, bool byStart);
// The word as the store's encoding holds it (characters it lacks become '?'), lower-cased.
QString spellLookupKey(const QString &word);
// The user dictionary's words: read again whenever its file changed, empty when it cannot
// be read.
const SpellWordList &spellUserDictionary();
