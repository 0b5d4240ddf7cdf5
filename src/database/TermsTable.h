#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// Table Terms: the terminology library. Terms are changed and deleted by the row shown
// (its rowid); look-ups by text find the first stored row that matches, ignoring case.
class TermsTable
{
public:
    static RecordSet list(Database &db);
    static int count(Database &db);
    static RecordSet find(Database &db, const QString &term);
    // The typed text is the whole pattern: "%" and "_" are its only wildcards.
    static RecordSet search(Database &db, const QString &pattern);
    // A term that is empty or blank is refused: add gives -1, update false.
    static qint64 add(Database &db, const QString &term, const QString &definition);
    static bool update(Database &db, qint64 rowid, const QString &term, const QString &definition);
    static bool remove(Database &db, qint64 rowid);
    // Sorted by term without regard to case, for the glossary print-out.
    static RecordSet glossary(Database &db);
    // `count` terms in random order, each at most once; a negative count takes every term.
    static RecordSet random(Database &db, qint64 count);
};
