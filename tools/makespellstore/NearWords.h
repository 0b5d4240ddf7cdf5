#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Words taken as rightly spelt (lower-cased), and the question a word list's entry is checked
// by: which of them lie one step from a word, a step being one transposition of neighbouring
// letters, one letter left out or one letter added. Those are the common slips of typing, so
// an entry that is no trusted word but lies a step from one may be a misspelling of it.
class NearWords
{
public:
    void add(const QString &word);
    bool contains(const QString &word) const { return m_words.contains(word.toLower()); }
    // The trusted words a step from `word`, in no set order; none when it is trusted itself.
    QStringList near(const QString &word) const;

private:
    QSet<QString> m_words;
    // Each trusted word under every text it gives with one letter left out.
    QMultiHash<QString, QString> m_shortened;
};

// What a decision file says of each entry of a word list that lies a step from a trusted
// word: kept (a real term) or left out (a misspelling). One decision a line, "keep WORD" or
// "leave-out WORD", WORD spelt as the list spells it; '#' starts a comment line.
class Decisions
{
public:
    enum Verdict { Undecided, Keep, LeaveOut };
    bool read(const QString &path, QString &error);
    Verdict of(const QString &entry) const { return m_verdicts.value(entry, Undecided); }

private:
    QHash<QString, Verdict> m_verdicts;
};
