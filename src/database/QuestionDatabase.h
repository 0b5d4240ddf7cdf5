#pragma once

#include <QString>

class Database;

// The question database file in the user's Documents folder: installing the shipped copy
// and connecting a window to it.
class QuestionDatabase
{
public:
    // Copies the shipped database into Documents/"Marrowdale Data" when no file is there.
    // Never overwrites a file that is there. False when it could not be installed.
    static bool installShipped();

    // Connects `db` to the user's database file; false when it cannot be opened.
    static bool connect(Database &db);
    // As connect(); on failure shows "Cannot open the database.  Aborting." and ends
    // the program at once with a non-zero exit code, taking every window off the screen.
    // Once the program is ending so, it fails without a word. The caller does no further
    // database work.
    static bool connectOrAbort(Database &db);

    // "All" (in any letter case, blanks around ignored) stands for every chapter.
    static bool isAll(const QString &chapter);
};
