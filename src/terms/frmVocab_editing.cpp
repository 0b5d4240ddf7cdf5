#include "frmVocab.h"

#include "MessageService.h"
#include "SpokenHelp.h"
#include "TermsTable.h"
#include "Values.h"
#include "VocabTable.h"
#include "frmBuild.h"

// Moving words into and out of the test, clearing it, handing it to the printing centre and
// the spoken help. Every change is stored at once; the lists change only once it is.

namespace {

const QStringList kHelpTexts = {
    QStringLiteral("To create and save a custom vocabulary test, double click on a word in the "
                   "left list box and it will be transfered to the right list box and be added "
                   "to your test."),
    QStringLiteral("To remove a word from the test, double click on the word you want to delete "
                   "in the right list box."),
    QStringLiteral("To start a new test, click on the clear list button and all words will be "
                   "erased from your custom test."),
};

} // namespace

void frmVocab::List1_DoubleClick()
{
    ListBox *terms = List1();
    const int chosen = terms->ListIndex();
    if (chosen < 0)
        return;
    txtK()->setText(terms->item(chosen)->text());

    rs = VocabTable::find(MOX5D, txtK()->text());
    txtCheck()->setText(rs.Field(QStringLiteral("terms")));
    if (rs.hasRow()
        && !AskYesNo(
            QStringLiteral("You already have the word ") + txtCheck()->text()
            + QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?")))
        return;

    cs = TermsTable::find(MOX5D, txtK()->text());
    if (!cs.hasRow()) {
        // Deleted in the library since this window opened.
        MsgBox(QStringLiteral("This term is no longer in the terminology library."));
        return;
    }
    txtTerms2()->setText(cs.Field(QStringLiteral("terms")));
    txtDef2()->setPlainText(cs.Field(QStringLiteral("def")));
    if (VocabTable::add(MOX5D, txtTerms2()->text(), txtDef2()->toPlainText()) < 0) {
        MsgBox(QStringLiteral("The word could not be added to your vocabulary test."));
        return;
    }
    List2()->addItem(txtTerms2()->text().trimmed());
    terms->RemoveRow(chosen);
    N = int(val(txtCount()->text()) + 1);
    txtCount()->setText(fmt0(N));
}

void frmVocab::List2_DoubleClick()
{
    ListBox *test = List2();
    const int chosen = test->ListIndex();
    if (chosen < 0)
        return;
    txtTerms1()->setText(test->item(chosen)->text());
    txtK()->setText(txtTerms1()->text());

    // The first stored row of the word goes; a word that stands twice keeps its other row.
    rs = VocabTable::find(MOX5D, txtK()->text());
    if (!rs.hasRow())
        return;
    if (!VocabTable::remove(MOX5D, rs.rowid())) {
        MsgBox(QStringLiteral("The word could not be removed from your vocabulary test."));
        return;
    }
    List1()->addItem(txtTerms1()->text());
    test->RemoveRow(chosen);
    txtCount()->setText(fmt0(val(txtCount()->text()) - 1));
}

void frmVocab::cmdClear_Action()
{
    if (!AskYesNo(QStringLiteral("Do you really want to delete this vocabulary test ?  This "
                                 "process cannot be undone.")))
        return;
    if (!VocabTable::clear(MOX5D)) {
        MsgBox(QStringLiteral("The vocabulary test could not be cleared."));
        return;
    }
    List2()->clear();
    txtCount()->setText(QStringLiteral("0"));
}

void frmVocab::cmdPirint_Action()
{
    // The test is stored already: the printing centre reads it from the table.
    frmBuild::instance()->Show();
    Close();
}

void frmVocab::cmdHelp_Action()
{
    toggleSpokenHelp(cmdHelp(), kHelpTexts);
}
