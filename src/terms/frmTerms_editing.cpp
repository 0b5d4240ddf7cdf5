#include "frmTerms.h"

#include "MessageService.h"
#include "TermsTable.h"
#include "Values.h"
#include "frmVocab.h"

// The editing lock, New, Update, Delete, Paste and the way to the vocabulary-test builder.
// Every change is written at once; the list and the count follow without a reload.

namespace {

const QString kNew = QStringLiteral("New");

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void frmTerms::cmdUnlock_Action()
{
    const bool unlock = sameText(cmdUnlock()->text(), QStringLiteral("Unlock"));
    txtTerm()->setReadOnly(!unlock);
    txtDef()->setReadOnly(!unlock);
    cmdUnlock()->setText(unlock ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    cmdNew()->setEnabled(unlock);
    cmdDelete()->setEnabled(unlock);
    cmdSave()->setEnabled(unlock);
}

void frmTerms::cmdNew_Action()
{
    // The count rises at once, whether or not the new term is stored.
    txtCount()->setText(fmt0(val(txtCount()->text()) + 1));
    cmdNew()->setEnabled(false);
    cmdSave()->setEnabled(true);
    cmdDelete()->setEnabled(false);
    txtTerm()->setFocus();
    txtTerm()->clear();
    txtDef()->clear();
    lblTerm()->setText(QString());
    lblDef()->setText(QString());
    txtLook()->setText(kNew);
}

void frmTerms::cmdSave_Action()
{
    const QString term = txtTerm()->toPlainText();
    const QString definition = txtDef()->toPlainText();
    const bool afterNew = sameText(txtLook()->text(), kNew);
    if (afterNew || !rs.hasRow()) {
        // A new term, or the term shown after its row was deleted: never written over
        // another row.
        const qint64 rowid = TermsTable::add(MOX5D, term, definition);
        if (rowid < 0) {
            MsgBox(QStringLiteral("The term could not be saved."));
            return;
        }
        rs = TermsTable::row(MOX5D, rowid);
        List1()->addRow(term.trimmed(), rowid);
        txtLook()->clear();
        if (!afterNew)
            txtCount()->setText(fmt0(val(txtCount()->text()) + 1));
    } else {
        const qint64 rowid = rs.rowid();
        if (!TermsTable::update(MOX5D, rowid, term, definition)) {
            MsgBox(QStringLiteral("The term could not be saved."));
            return;
        }
        rs = TermsTable::row(MOX5D, rowid);
        if (QListWidgetItem *row = List1()->item(List1()->RowWithTag(rowid)))
            row->setText(term.trimmed());
    }
    cmdSave()->setEnabled(false);
    cmdNew()->setEnabled(true);
    cmdDelete()->setEnabled(true);
}

void frmTerms::cmdDelete_Action()
{
    if (!AskYesNo(QStringLiteral("Do you really want to delete definition ")
                  + txtTerm()->toPlainText() + QStringLiteral("? ")))
        return;
    // The row shown goes, whatever the term field has been edited to; the fields keep
    // showing it, and with no row current the next Update stores it anew.
    if (rs.hasRow()) {
        const qint64 rowid = rs.rowid();
        if (!TermsTable::remove(MOX5D, rowid)) {
            MsgBox(QStringLiteral("The term could not be deleted."));
            return;
        }
        List1()->RemoveRow(List1()->RowWithTag(rowid));
        rs = RecordSet();
    }
    txtCount()->setText(fmt0(TermsTable::count(MOX5D)));
    cmdDelete()->setEnabled(false);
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
