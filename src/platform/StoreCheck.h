#pragma once

#include <QString>
#include <QStringList>

// Settings and progress writes that failed. Each says so in one message naming what was not
// stored ("The last session could not be stored."), and the program goes on with what it
// shows. `what` is written as it stands in the middle of a sentence: "the last session".
//
// Returns `stored`, so that a caller goes on only after a write that was stored.
bool checkStored(bool stored, const QString &what);

// While one is alive, failed writes are gathered instead of shown, and the outermost one
// shows them together when it ends, so that one user action that stores several things
// (leaving a test) gives one message. Not to be kept across a return to the event loop.
class StoreCheck
{
public:
    StoreCheck();
    ~StoreCheck();
    StoreCheck(const StoreCheck &) = delete;
    StoreCheck &operator=(const StoreCheck &) = delete;

    // The message for these items: "The a, the b and the c could not be stored."
    static QString message(const QStringList &notStored);
};
