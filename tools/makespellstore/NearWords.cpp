/*
 * Finds trusted words one slip away from a given word, and reads the decisions taken on such
 * words. Adding a word also files it under its shortened texts, so a query needs a few hash
 * lookups for each letter instead of a walk through all words. Words must be added before the
 * queries that should see them.
 */
#include "NearWords.h"

#include <QFile>
#include <QRegularExpression>

void NearWords::add(const QString &word)
{
    const QString lower = word.toLower();
    if (lower.isEmpty() || m_words.contains(lower))
        return;
    m_words.insert(lower);
    // "world" is filed under "orld", "wrld", "wold", "word" and "worl", so a query for "wrld"
    // finds it directly.
    for (qsizetype i = 0; i < lower.size(); ++i)
        m_shortened.insert(QString(lower).remove(i, 1), lower);
}

QStringList NearWords::near(const QString &word) const
{
    const QString lower = word.toLower();
    if (m_words.contains(lower))
        return {};
    // A set, because one trusted word can be reached in several ways: "helllo" gives "hello"
    // whichever "l" is removed.
    QSet<QString> found;
    // The word with a letter added, or two neighbours swapped, is a trusted word with one
    // letter left out or swapped back.
    for (auto it = m_shortened.constFind(lower); it != m_shortened.cend() && it.key() == lower;
         ++it)
        found.insert(it.value());
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QString shorter = QString(lower).remove(i, 1);
        if (m_words.contains(shorter))
            found.insert(shorter);
        // Swapping equal letters would only give back the word itself, already known not to be
        // trusted.
        if (i + 1 < lower.size() && lower.at(i) != lower.at(i + 1)) {
            QString swapped = lower;
            std::swap(swapped[i], swapped[i + 1]);
            if (m_words.contains(swapped))
                found.insert(swapped);
        }
    }
    return found.values();
}

bool Decisions::read(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return false;
    }
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++lineNumber;
        const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields.first().startsWith(u'#'))
            continue;
        const Verdict verdict = fields.first() == u"keep" ? Keep
            : fields.first() == u"leave-out"              ? LeaveOut
                                                          : Undecided;
        if (fields.size() != 2 || verdict == Undecided) {
            error = QStringLiteral("%1:%2: not \"keep WORD\" or \"leave-out WORD\"")
                        .arg(path)
                        .arg(lineNumber);
            return false;
        }
        const Verdict before = m_verdicts.value(fields.at(1), Undecided);
        // Repeating the same verdict is harmless; only a contradiction stops the reading. Words
        // are compared with their letter case.
        if (before != Undecided && before != verdict) {
            error = QStringLiteral("%1:%2: %3 is both kept and left out")
                        .arg(path)
                        .arg(lineNumber)
                        .arg(fields.at(1));
            return false;
        }
        m_verdicts.insert(fields.at(1), verdict);
    }
    return true;
}
