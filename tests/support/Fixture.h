#pragma once

#include <QString>
#include <QStringList>

class Database;

// Test databases at the place where the program looks for its file.
class Fixture
{
public:
    // A fresh copy of the shipped database, replacing whatever was there.
    static void installShipped();
    // A fresh database built from the schema and the given SQL (statements, not files).
    static void installFromSql(const QString &sql);
    // Connects `db` to the installed file; fails the test when it cannot.
    static void connect(Database &db);
    static QString shippedFile();
    static QString schemaFile();
    // Runs SQL on a file directly, bypassing the program's layers.
    static void exec(const QString &file, const QString &sql);
};
