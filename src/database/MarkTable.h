#pragma once

#include "RecordSet.h"

class Database;

// Table Mark: row n marks position n of the test window's current question set as
// answered in this pass (XX = "X").
class MarkTable
{
public:
    static RecordSet all(Database &db);
    // Empties every mark: a new pass begins.
    static bool clear(Database &db);
    // Marks the current row of `marks` as answered.
    static bool mark(RecordSet &marks);
    // Adds rows, with the IDs that follow the last one, until the table holds at least
    // `rows` rows; false, with nothing added, when `rows` is negative (a count that could
    // not be read).
    static bool topUp(Database &db, int rows);
};
