#include "frmReview.h"

#include "EntryEditing.h"
#include "RecallTable.h"

// The editing lock, New, Update, Delete and Paste; the editing itself is the terminology
// library's (EntryEditing.h).

namespace {

const EntryTable kReviews{&RecallTable::addEntry,
                          &RecallTable::updateEntry,
                          &RecallTable::entry,
                          &RecallTable::deleteEntry,
                          &RecallTable::entryCount,
                          QStringLiteral("The review could not be saved."),
                          QStringLiteral("The review could not be deleted."),
                          QStringLiteral("The number of reviews could not be read.")};

} // namespace

void frmReview::cmdUnlock_Action()
{
    EntryEditing::toggleLock(*this);
}

void frmReview::cmdNew_Action()
{
    EntryEditing::startNew(*this);
}

void frmReview::cmdSave_Action()
{
    EntryEditing::save(*this, kReviews);
}

void frmReview::cmdDelete_Action()
{
    EntryEditing::remove(*this, kReviews);
}

void frmReview::PushButton1_Action()
{
    // A locked area takes nothing.
    txtDef()->paste();
}
