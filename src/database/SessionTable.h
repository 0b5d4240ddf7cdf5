#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// What a saved session stores besides its questions; equal on all its rows.
struct SessionInfo
{
    QString Right, Wrong, Score, Date, Time, MarkLast;
};

// One saved session as the session list shows it.
struct SessionEntry
{
    QString Bookmark, Time, Date, Chapter, Score;
};

// Table Clone: saved test sessions, one row per question, a session's rows adjacent.
class SessionTable
{
public:
    // The highest stored session number plus one ("1" for an empty table); empty text when
    // the stored numbers could not be read.
    static QString nextSessionNumber(Database &db);
    // Appends every row of `questions` in its order as a new session, whole or not at
    // all. Returns the session number, or empty text on failure or for an empty set, which
    // would make a number that no row holds.
    static QString save(Database &db, const RecordSet &questions, const SessionInfo &info);
    // Nothing when the sessions could not be read.
    static std::optional<QList<SessionEntry>> list(Database &db);
    static RecordSet load(Database &db, const QString &bookmark);
    static bool remove(Database &db, const QString &bookmark);
    static bool removeAll(Database &db);
};
