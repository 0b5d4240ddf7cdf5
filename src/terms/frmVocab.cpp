#include "frmVocab.h"

#include "QuestionDatabase.h"
#include "TermsTable.h"
#include "Values.h"
#include "VocabTable.h"
#include "WindowRegistry.h"

// The opening with both lists, choosing rows, and Exit.

frmVocab *frmVocab::instance()
{
    return WindowRegistry::instance<frmVocab>();
}

void frmVocab::Event_Open()
{
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;

    // Every term, those already in the test included.
    rs = TermsTable::list(MOX5D);
    for (int row = 0; row < rs.RecordCount(); ++row)
        List1()->addItem(rs.valueAt(row, QStringLiteral("terms")).trimmed());
    txtCountWords()->setText(fmt0(rs.RecordCount()));
    List1()->Sort();

    cs = VocabTable::list(MOX5D);
    for (int row = 0; row < cs.RecordCount(); ++row)
        List2()->addItem(cs.valueAt(row, QStringLiteral("Terms")).trimmed());
    txtCount()->setText(fmt0(cs.RecordCount()));
    List2()->Sort();
}

void frmVocab::List1_Open()
{
    // Text dropped here is taken and changes nothing.
    List1()->AcceptTextDrop();
}

void frmVocab::List1_Change()
{
    txtK()->setText(List1()->chosenText());
}

void frmVocab::List2_Change()
{
    txtTerms1()->setText(List2()->chosenText());
    txtK()->setText(List2()->chosenText());
}

void frmVocab::cmdExit_Action()
{
    Close();
}
