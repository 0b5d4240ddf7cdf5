#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// Table Recall. Its first row is the settings row (window mode in Count, the user's name
// in Chapter); every later row is a narrative review entry (title in Chapter, text in
// Time). Entries are addressed by rowid, and nothing done to entries touches the
// settings row.
class RecallTable
{
public:
    static RecordSet settingsRow(Database &db);
    static bool setWindowMode(Database &db, const QString &mode); // "Max" or "Normal"
    static bool setUserName(Database &db, const QString &name); // stored as typed

    static RecordSet entries(Database &db);
    static int entryCount(Database &db); // -1: could not be read
    // The entry of that rowid, current; no row when there is none (or it is the settings row).
    static RecordSet entry(Database &db, qint64 rowid);
    // The first entry with this title, without regard to case.
    static RecordSet findEntry(Database &db, const QString &title);
    static qint64 addEntry(Database &db, const QString &title, const QString &text);
    static bool updateEntry(Database &db, qint64 rowid, const QString &title, const QString &text);
    static bool deleteEntry(Database &db, qint64 rowid);
};
