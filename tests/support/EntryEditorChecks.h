#pragma once

#include "DatabaseFaults.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest/qtestcase.h>

#include <functional>

// Checks shared by the tests of the two windows that edit titled entries behind a lock (the
// terminology library and the review editor): their list, the title shown, the three editing
// buttons, and the stored rows a sequence of changes should leave.
namespace EntryEditorChecks {

// `stored` ("id title|text" rows) with each change applied: "-id" removes row id, and
// "id title|text" replaces or adds it.
inline QStringList storedAfter(const QStringList &stored, const QStringList &changes)
{
    QMap<int, QString> rows;
    for (const QString &row : stored)
        rows.insert(row.section(u' ', 0, 0).toInt(), row);
    for (const QString &change : changes) {
        if (change.startsWith(u'-'))
            rows.remove(change.mid(1).toInt());
        else
            rows.insert(change.section(u' ', 0, 0).toInt(), change);
    }
    return rows.values();
}

// Runs `step` while the rows of `table` cannot be counted; the one failed count is expected.
inline void whileUncounted(const QString &table, const std::function<void()> &step)
{
    const DatabaseFaults::Scope faults;
    DatabaseFaults::failMatching(QStringLiteral("SELECT count(*) FROM ") + table);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL error:.*injected")));
    step();
}

template<class Editor>
QStringList listed(const Editor *w)
{
    QStringList texts;
    for (int i = 0; i < w->List1()->count(); ++i)
        texts << w->List1()->item(i)->text();
    return texts;
}

template<class Editor>
QString shownTitle(const Editor *w)
{
    return w->txtTerm()->toPlainText().trimmed();
}

struct Buttons
{
    bool newOn, saveOn, deleteOn;
    bool operator==(const Buttons &) const = default;
};

template<class Editor>
Buttons buttons(const Editor *w)
{
    return {w->cmdNew()->isEnabled(), w->cmdSave()->isEnabled(), w->cmdDelete()->isEnabled()};
}

inline char *toString(const Buttons &b)
{
    return qstrdup(qPrintable(
        QStringLiteral("New %1, Update %2, Delete %3")
            .arg(b.newOn ? "on" : "off", b.saveOn ? "on" : "off", b.deleteOn ? "on" : "off")));
}

} // namespace EntryEditorChecks
