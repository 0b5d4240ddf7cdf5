#include "frmTerms.h"

#include "QuestionDatabase.h"
#include "TermsTable.h"
#include "Values.h"
#include "WindowRegistry.h"

// The opening, choosing a term, showing the current row and Exit.

frmTerms *frmTerms::instance()
{
    return WindowRegistry::instance<frmTerms>();
}

void frmTerms::Open()
{
    ResizeMode(0);
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    txtDef()->setReadOnly(false);
    txtTerm()->setReadOnly(false);

    rs = TermsTable::list(MOX5D);
    ListBox *list = List1();
    for (int row = 0; row < rs.RecordCount(); ++row)
        list->addRow(rs.valueAt(row, QStringLiteral("terms")).trimmed(), rs.rowidAt(row));
    rs.MoveFirst();
    UpDateDisplay();
    // The list is in term order while the first stored term is shown; nothing is chosen, and
    // the list's cursor stands on the row shown, so a focused list marks that row and no other.
    list->Sort();
    if (rs.hasRow())
        list->setCursorRow(list->RowWithTag(rs.rowid()));
    txtCount()->setText(fmt0(rs.RecordCount()));
}

void frmTerms::List1_Change()
{
    cmdDelete()->setEnabled(true);
    txtK()->setText(List1()->chosenText());
    // A selection that goes away (a deleted row) finds nothing and so changes nothing.
    if (List1()->ListIndex() >= 0)
        showFound(TermsTable::find(MOX5D, txtK()->text()));
}

void frmTerms::showFound(const RecordSet &found)
{
    if (!found.hasRow())
        return;
    rs = found;
    txtLook()->clear();
    UpDateDisplay();
}

void frmTerms::UpDateDisplay()
{
    if (!rs.hasRow())
        return;
    const QString term = rs.Field(QStringLiteral("terms"));
    const QString definition = rs.Field(QStringLiteral("def"));
    txtTerm()->setPlainText(term);
    txtDef()->setPlainText(definition);
    lblTerm()->setText(term);
    lblDef()->setText(definition);
}

void frmTerms::cmdExit_Action()
{
    Close();
}

bool frmTerms::GroupBox1_KeyDown(const QString &)
{
    return false;
}
