#pragma once

#include "Fixture.h"
#include "ScriptedMessages.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>
#include <QTest>

// Opens the test window, as the table of contents does, on `chapter` of a fresh database
// built from the schema and `bank` (SQL statements).
inline frmMain *openTestWindow(const char *bank, const QString &chapter)
{
    Fixture::installFromSql(QString::fromUtf8(bank));
    frmContents::instance()->txtK()->setText(chapter);
    return frmMain::instance();
}

// Ends a test: every window closed and the scripted messages forgotten.
inline void closeTestWindow(ScriptedMessages &messages)
{
    WindowRegistry::closeAll();
    messages.shown.clear();
    messages.asked.clear();
    messages.answers.clear();
}

// The test window stands on question `position` (from 1) of its set: its cursor, its Mark row
// and its position counter together.
inline void expectStandsOn(frmMain *window, int position)
{
    QCOMPARE(window->control<QLabel>(QStringLiteral("txtSet"))->text(), QString::number(position));
    QCOMPARE(window->rs.position(), position - 1);
    QCOMPARE(window->wq.position(), position - 1);
}

// Every column of every row of the Questions table, in stored order: what a refused or failed
// change must leave as it was.
inline QStringList storedQuestions(Database &db)
{
    RecordSet r = db.query(QStringLiteral("SELECT * FROM Questions ORDER BY rowid"));
    QStringList rows;
    for (r.MoveFirst(); r.hasRow(); r.MoveNext()) {
        QStringList cells;
        for (const QString &column : r.columns())
            cells << r.Field(column);
        rows << cells.join(u'|');
    }
    return rows;
}
