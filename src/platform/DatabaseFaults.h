#pragma once

#include <QString>

// A test hook: makes chosen statements fail as if SQLite had refused them, so that a test
// can prove an operation happens whole or not at all and says so when it fails. It is
// process-wide and off until a test arms it; the program never does. A failed statement
// behaves like any other failure of the database layer: a qWarning ("SQL error: injected
// failure in ..."), an empty record set marked failed(), false from SQLExecute, -1 from
// InsertRecord, no value from readValue. Armed with Busy, the statement fails as SQLite does
// when it turns a statement away as busy ("SQL error: injected busy database in ..."): its
// unit of work is tried again whole, as for a real one, and refused after its last attempt.
//
// Every statement prepared through any connection counts, the savepoints that begin and
// commit a Transaction included; its rollback does not count and never fails here: the
// way back from a failure must work.
//
//     DatabaseFaults::Scope faults;                          // disarms at the end
//     DatabaseFaults::failMatching(QStringLiteral("UPDATE Questions"));
//     QVERIFY(!QuestionTable::clearMarkers(db));
//
// To sweep an operation, run it once with countOnly() to learn how many statements it
// prepares, then fail each of them in turn with failNth(n).
class DatabaseFaults
{
public:
    enum class Failure { Error, Busy };

    // Fails the nth statement prepared from now on (1 is the next one), once.
    static void failNth(int n, Failure failure = Failure::Error);
    // Fails every statement whose text contains `text` (without regard to case) until
    // disarmed.
    static void failMatching(const QString &text, Failure failure = Failure::Error);
    // Fails nothing and counts the statements prepared from now on.
    static void countOnly();
    // Disarms the hook.
    static void reset();

    // Statements counted since the hook was last armed.
    static int statementCount();
    // Statements failed since the hook was last armed.
    static int failureCount();

    // Disarms the hook when it goes, so that a failing test leaves no fault behind.
    struct Scope
    {
        Scope() { reset(); }
        ~Scope() { reset(); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    // The SQLite result code with which the hook fails this statement, 0 when it does not;
    // asked by the connection before it prepares one. Costs one atomic read while the hook
    // is off.
    static int failure(const QString &sql);
};
