/*
 * Runs the review editor's opening, display and leaving, with the entries fetched through
 * RecallTable. Event_Open connects, lists the entries and shows the first; a pick in the list
 * looks its entry up and hands it to showFound, which makes it the current result for
 * UpDateDisplay. Typing is copied to the mirror labels, and editing the text also switches the
 * buttons over to Update.
 */
#include "frmReview.h"

#include "QuestionDatabase.h"
#include "RecallTable.h"
#include "SpeechService.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"

// The opening, choosing an entry, showing the current row, typing, reading aloud and leaving.

frmReview *frmReview::instance()
{
    return WindowRegistry::instance<frmReview>();
}

void frmReview::Event_Open()
{
    // Without a connection the list stays empty and the rest of the setup is skipped.
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    txtDef()->setReadOnly(false);
    txtTerm()->setReadOnly(false);

    rs = RecallTable::entries(MOX5D);
    ListBox *list = List1();
    for (int row = 0; row < rs.RecordCount(); ++row)
        list->addRow(rs.valueAt(row, QStringLiteral("Chapter")), rs.rowidAt(row));
    // The loop reads rows by index, so the cursor is placed here for UpDateDisplay, which returns
    // at once when there are no entries.
    rs.MoveFirst();
    UpDateDisplay();
    txtCount()->setText(fmt0(rs.RecordCount()));
}

void frmReview::List1_Change()
{
    // A selection that goes away (a deleted row) is no pick.
    const int picked = List1()->ListIndex();
    if (picked < 0)
        return;
    cmdDelete()->setEnabled(true);
    txtK()->setText(List1()->chosenText());
    RecordSet found = RecallTable::findEntry(MOX5D, txtK()->text());
    // A title stored with blanks around it matches nothing: its own row is shown.
    if (!found.hasRow())
        found = RecallTable::entry(MOX5D, List1()->RowTag(picked).toLongLong());
    showFound(found);
}

void frmReview::showFound(const RecordSet &found)
{
    if (!found.hasRow())
        return;
    // From here rs holds the look-up's result instead of the full set from Event_Open, so its
    // RecordCount need not match txtCount.
    rs = found;
    txtLook()->clear();
    UpDateDisplay();
}

void frmReview::UpDateDisplay()
{
    if (!rs.hasRow())
        return;
    const QString title = rs.Field(QStringLiteral("Chapter"));
    const QString text = rs.Field(QStringLiteral("Time"));
    txtTerm()->setPlainText(title);
    txtDef()->setPlainText(text);
    lblTerm()->setText(title);
    lblDef()->setText(text);
}

// The key is ignored and the whole text copied, so the spell checker's empty key works too.
void frmReview::txtDef_KeyUp(const QString &)
{
    lblDef()->setText(txtDef()->toPlainText());
    cmdNew()->setEnabled(false);
    cmdSave()->setEnabled(true);
    cmdDelete()->setEnabled(false);
}

void frmReview::txtTerm_KeyUp(const QString &)
{
    lblTerm()->setText(txtTerm()->toPlainText());
}

bool frmReview::GroupBox1_KeyDown(const QString &)
{
    return false;
}

void frmReview::cmdRead_Action()
{
    SpeechService &speech = SpeechService::current();
    // The blank spoken with true cuts off running speech; title and text then queue behind it with
    // false.
    speech.speak(QStringLiteral(" "), true);
    speech.speak(txtTerm()->toPlainText() + QStringLiteral(" !"), false);
    speech.speak(txtDef()->toPlainText() + QStringLiteral(" ."), false);
}

void frmReview::cmdExit_Action()
{
    SpeechService::current().speak(QStringLiteral(" "), true);
    Close();
    frmContents::instance()->Show();
}

bool frmReview::CloseRequested()
{
    cmdExit_Action();
    return false;
}
