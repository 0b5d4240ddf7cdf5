#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// Table Remember: the score history, one row per finished test, oldest first.
class HistoryTable
{
public:
    static RecordSet all(Database &db);
    static RecordSet forChapter(Database &db, const QString &chapter);
    // Chapter, Date and Score of every session that names a chapter, oldest first: the whole
    // history in one read.
    static RecordSet sessions(Database &db);
    // The oldest session; no row when the history is empty.
    static RecordSet first(Database &db);
    static bool append(Database &db, const QString &score, const QString &chapter,
                       const QString &date);
    static bool renameChapter(Database &db, const QString &from, const QString &to);
    static bool deleteChapter(Database &db, const QString &chapter);
    static bool deleteAll(Database &db);

    // Counts the changes that the functions above made to the history in this program, so
    // that figures computed from it can tell when they no longer hold.
    static quint64 generation();
};
