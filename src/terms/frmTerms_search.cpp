#include "frmTerms.h"

#include "SpeechService.h"
#include "TermsTable.h"

#include <QSignalBlocker>

// The search by the term's text, its clearing caption, the large labels that follow typing,
// and reading aloud.

void frmTerms::txtSearch_KeyUp(const QString &)
{
    // The typed text is the whole pattern: most keys, while a term is being typed, find
    // nothing, and the term shown stays.
    const RecordSet found = TermsTable::search(MOX5D, txtSearch()->text());
    showFound(found);
    // The term found is chosen in the list as well, so the user sees which one it is. That is
    // no pick of the user's: Delete stays as the lock left it.
    if (const int row = found.hasRow() ? List1()->RowWithTag(found.rowid()) : -1; row >= 0) {
        const QSignalBlocker quiet(List1());
        List1()->setCurrentRow(row);
    }
    lblSearch()->setText(QStringLiteral("Click To Clear"));
}

bool frmTerms::lblSearch_MouseDown(int, int)
{
    txtSearch()->clear();
    lblSearch()->setText(QStringLiteral("Search"));
    return false;
}

void frmTerms::txtTerm_KeyUp(const QString &)
{
    lblTerm()->setText(txtTerm()->toPlainText());
}

void frmTerms::txtDef_KeyUp(const QString &)
{
    lblDef()->setText(txtDef()->toPlainText());
    cmdNew()->setEnabled(false);
    cmdSave()->setEnabled(true);
    cmdDelete()->setEnabled(false);
}

void frmTerms::cmdRead_Action()
{
    SpeechService &speech = SpeechService::current();
    speech.speak(QStringLiteral(" "), true);
    speech.speak(txtTerm()->toPlainText() + QStringLiteral(" !"), false);
    speech.speak(txtDef()->toPlainText() + QStringLiteral(" ."), false);
}
