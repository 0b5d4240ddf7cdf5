#include "frmTerms.h"

#include "EntryEditing.h"
#include "TermsTable.h"
#include "frmVocab.h"

// The editing lock, New, Update, Delete, Paste and the way to the vocabulary-test builder.
// The editing itself is shared with the review editor (EntryEditing.h).

namespace {

const EntryTable kTerms{&TermsTable::add,
                        &TermsTable::update,
                        &TermsTable::row,
                        &TermsTable::remove,
                        &TermsTable::count,
                        QStringLiteral("The term could not be saved."),
                        QStringLiteral("The term could not be deleted."),
                        QStringLiteral("The number of terms could not be read.")};

} // namespace

void frmTerms::cmdUnlock_Action()
{
    EntryEditing::toggleLock(*this);
}

void frmTerms::cmdNew_Action()
{
    EntryEditing::startNew(*this);
}

void frmTerms::cmdSave_Action()
{
    EntryEditing::save(*this, kTerms);
}

void frmTerms::cmdDelete_Action()
{
    EntryEditing::remove(*this, kTerms);
}

void frmTerms::cmdCreate_Action()
{
    frmVocab::instance()->Show();
}

void frmTerms::PushButton1_Action()
{
    txtDef()->paste();
    // Also while the definition is locked, when the paste itself does nothing.
    txtDef()->AppendText(QStringLiteral("."));
}
