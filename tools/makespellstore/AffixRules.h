#pragma once

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The prefix and suffix rules of a Hunspell affix file (PFX and SFX lines with one-character
// flags), enough to spell out every form that a dictionary word's flags stand for: the word,
// each suffixed and prefixed form, and for flags that allow it, prefix and suffix together.
class AffixRules
{
public:
    bool read(const QString &path, QString &error);

    // `word` and every form that `flags` make of it, the word first.
    QStringList expand(const QString &word, QStringView flags) const;

private:
    // One character of a condition: a set of characters, or all but a set; "." is all but none.
    struct ConditionChar
    {
        QString set;
        bool negated = false;
        bool matches(QChar c) const { return set.contains(c) != negated; }
    };
    struct Entry
    {
        QString strip;
        QString add;
        QList<ConditionChar> condition;
    };
    struct Rule
    {
        bool prefix = false;
        bool crossProduct = false;
        QList<Entry> entries;
    };

    static bool parseCondition(const QString &text, QList<ConditionChar> &condition);
    // The form that `entry` makes of `word`, or an empty text when the entry does not apply.
    static QString apply(const Rule &rule, const Entry &entry, const QString &word);

    QHash<QChar, Rule> m_rules;
};
