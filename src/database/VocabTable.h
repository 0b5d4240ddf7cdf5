#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// Table Vocab: the words of the user's vocabulary test, in the order added. A word may
// stand more than once; removal is by the row shown (its rowid). find matches the stored
// text trimmed of white space, ignoring case, the first stored first.
class VocabTable
{
public:
    static RecordSet list(Database &db);
    static RecordSet find(Database &db, const QString &word);
    static qint64 add(Database &db, const QString &word, const QString &definition);
    static bool remove(Database &db, qint64 rowid);
    // One statement: the whole test goes, or nothing does.
    static bool clear(Database &db);
};
