/*
 * Turns the PFX and SFX lines of an affix file into rules and applies them to dictionary words.
 * Reading fills one rule for each flag, its entries in file order, and must come before expansion,
 * which passes over a flag without a rule in silence. Expansion tries every entry of the flagged
 * rules on the word and keeps the results that are not empty. A reading that fails may leave some
 * rules behind, so its result must be checked first.
 */
#include "AffixRules.h"

#include <QFile>
#include <QRegularExpression>

bool AffixRules::read(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + path;
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    // Entry lines that each flag's header still promises. Headers and entries begin alike, so this
    // count alone tells them apart.
    QHash<QChar, int> entriesDue;
    int lineNumber = 0;
    for (const QString &line : text.split(u'\n')) {
        ++lineNumber;
        const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        const auto bad = [&](const QString &why) {
            error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
            return false;
        };
        if (fields.isEmpty())
            continue;
        const QString &keyword = fields.first();
        // Other encodings and flag types would need their own reading; the files we build
        // from use neither.
        if (keyword == u"SET" && fields.value(1).compare(u"UTF-8", Qt::CaseInsensitive) != 0)
            return bad(QStringLiteral("only UTF-8 affix files are read"));
        if (keyword == u"FLAG")
            return bad(QStringLiteral("only one-character flags are read"));
        if (keyword != u"PFX" && keyword != u"SFX")
            continue;
        if (fields.size() < 4 || fields.at(1).size() != 1)
            return bad(QStringLiteral("unreadable affix line"));
        const QChar flag = fields.at(1).front();
        // After "SFX D Y 2" the count for D is 2, so the next two D lines are entries. A further D
        // line finds 0 again, is taken for a header and is refused, because D already has a rule.
        if (entriesDue.value(flag) == 0) {
            if (m_rules.contains(flag))
                return bad(QStringLiteral("flag %1 is defined twice").arg(flag));
            bool counted = false;
            const int count = fields.at(3).toInt(&counted);
            if (!counted || count < 1)
                return bad(QStringLiteral("unreadable entry count"));
            Rule &rule = m_rules[flag];
            rule.prefix = keyword == u"PFX";
            rule.crossProduct = fields.at(2) == u"Y";
            entriesDue[flag] = count;
            continue;
        }
        Rule &rule = m_rules[flag];
        // A count above zero means that the header was read, so the rule exists and its kind is
        // known. The fifth field is the condition.
        if (rule.prefix != (keyword == u"PFX") || fields.size() < 5)
            return bad(QStringLiteral("unreadable affix entry"));
        Entry entry;
        entry.strip = fields.at(2) == u"0" ? QString() : fields.at(2);
        // Continuation flags after the added text are not followed.
        const QString add = fields.at(3).section(u'/', 0, 0);
        // A lone "0" stands for no text, as in the strip field, so "0/S" adds nothing either.
        entry.add = add == u"0" ? QString() : add;
        if (!parseCondition(fields.at(4), entry.condition))
            return bad(QStringLiteral("unreadable condition ") + fields.at(4));
        rule.entries.append(entry);
        --entriesDue[flag];
    }
    for (auto due = entriesDue.cbegin(); due != entriesDue.cend(); ++due) {
        if (due.value() > 0) {
            error = QStringLiteral("%1: flag %2 lacks entries").arg(path).arg(due.key());
            return false;
        }
    }
    return true;
}

bool AffixRules::parseCondition(const QString &text, QList<ConditionChar> &condition)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        ConditionChar c;
        if (text.at(i) == u'.') {
            c.negated = true;
        } else if (text.at(i) == u'[') {
            // "[^aeiou]y" gives two items, one for the bracket and one for "y", so the number of
            // items is the number of characters tested.
            const qsizetype close = text.indexOf(u']', i + 1);
            if (close < 0)
                return false;
            QString set = text.mid(i + 1, close - i - 1);
            if (set.startsWith(u'^')) {
                c.negated = true;
                set.remove(0, 1);
            }
            c.set = set;
            i = close;
        } else {
            c.set = text.at(i);
        }
        condition.append(c);
    }
    return true;
}

QString AffixRules::apply(const Rule &rule, const Entry &entry, const QString &word)
{
    const qsizetype conditionLength = entry.condition.size();
    // Hunspell leaves at least one character of the word once the strip is taken off.
    if (word.size() <= entry.strip.size() || word.size() < conditionLength)
        return {};
    if (rule.prefix) {
        if (!word.startsWith(entry.strip))
            return {};
        for (qsizetype i = 0; i < conditionLength; ++i) {
            if (!entry.condition.at(i).matches(word.at(i)))
                return {};
        }
        return entry.add + word.mid(entry.strip.size());
    }
    if (!word.endsWith(entry.strip))
        return {};
    // The condition is laid against the end of the whole word, before the strip comes off. For
    // "carry" and "[^aeiou]y", from is 3, so "r" and "y" are tested; strip "y" and add "ied" then
    // give "carried".
    const qsizetype from = word.size() - conditionLength;
    for (qsizetype i = 0; i < conditionLength; ++i) {
        if (!entry.condition.at(i).matches(word.at(from + i)))
            return {};
    }
    return word.chopped(entry.strip.size()) + entry.add;
}

QStringList AffixRules::expand(const QString &word, QStringView flags) const
{
    QStringList forms{word};
    QStringList crossable;
    // Suffixes first, so that prefixes that allow it can join every suffixed form.
    for (const bool prefixes : {false, true}) {
        for (const QChar flag : flags) {
            const auto rule = m_rules.constFind(flag);
            if (rule == m_rules.cend() || rule->prefix != prefixes)
                continue;
            for (const Entry &entry : rule->entries) {
                const QString form = apply(*rule, entry, word);
                if (form.isEmpty())
                    continue;
                forms << form;
                if (!rule->crossProduct)
                    continue;
                if (!prefixes) {
                    crossable << form;
                    continue;
                }
                // Reached only when the entry also fits the bare word. Its strip and condition are
                // tested afresh on each suffixed form.
                for (const QString &suffixed : std::as_const(crossable)) {
                    const QString both = apply(*rule, entry, suffixed);
                    if (!both.isEmpty())
                        forms << both;
                }
            }
        }
    }
    return forms;
}
