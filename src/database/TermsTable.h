#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// Table Terms: the terminology library. Terms are changed and deleted by the row shown
// (its rowid); look-ups by text find every stored row whose text, trimmed of white space,
// matches, ignoring case, the first stored first.
class TermsTable
{
public:
    static RecordSet list(Database &db);
    static int count(Database &db); // -1: could not be read
    static RecordSet find(Database &db, const QString &term);
    // The row of that rowid, current; no row when there is none.
    static RecordSet row(Database &db, qint64 rowid);
    // The typed text is the whole pattern: "%" and "_" are its only wildcards.
    static RecordSet search(Database &db, const QString &pattern);
    // Term and definition are stored trimmed of white space, empty ones too. add gives the
    // new row's rowid, -1 when nothing was stored.
    static qint64 add(Database &db, const QString &term, const QString &definition);
    static bool update(Database &db, qint64 rowid, const QString &term, const QString &definition);
    static bool remove(Database &db, qint64 rowid);
    // Sorted by term without regard to case, for the glossary print-out.
    static RecordSet glossary(Database &db);
    // `count` terms in random order, each at most once; a negative count takes every term.
    static RecordSet random(Database &db, qint64 count);
};
