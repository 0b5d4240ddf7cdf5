/*
 * Runs the chapter panel as a set of modes kept in the controls themselves: lblSelect's text names
 * the open mode and is empty when there is none. The Rename, Merge and Copy buttons only open a
 * mode; the commit button then reads the source from List1 and the destination from txtRename,
 * asks the user, calls ChapterTable and reports the result. txtCheck carries the destination's
 * stored name from the lookup to the code that acts on it, so the lookup has to come first. The
 * Cancel handler is the common way back to the state without a mode, for the user and for finished
 * operations alike.
 */
#include "frmContents.h"

#include "ChapterTable.h"
#include "HistoryTable.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"

#include <QMenu>

// The chapter panel: adding, deleting, renaming, merging and copying chapters. Every
// operation works on the one chapter chosen in List1 and goes through ChapterTable, which
// runs it whole or not at all. The names are checked before any question is asked, and
// the closing message says what was actually done.

namespace {

using Change = ChapterTable::Change;

// The mode texts are shown to the user in lblSelect and read back from there by cmdRename_Action,
// so the caption is also the key that picks the operation.
const QString kRename = QStringLiteral("Rename");
const QString kMerge = QStringLiteral("Merge");
const QString kCopy = QStringLiteral("Copy");
// Starts with a space because it is appended to a finished sentence.
const QString kNothingChanged = QStringLiteral(" Nothing was changed.");
const QString kAllIsEveryChapter = QStringLiteral("\"All\" stands for every chapter.");

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The same chapter as the database's UPPER() sees it.
bool sameChapter(const QString &a, const QString &b)
{
    // Trimming and upper-casing both sides makes " Airway" equal to "AIRWAY ", a pair that
    // sameText would call different because it leaves the spaces in.
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

// What the user is told when a change did not happen; `failed` is the text for a failure
// of the database.
QString notDone(Change change, const QString &chapter, const QString &failed)
{
    // The callers deal with Done before they come here, so it shares the way out with Failed. With
    // no default label, a compiler that checks switches can point out a value of Change that has
    // no case.
    switch (change) {
    case Change::Exists:
        return QStringLiteral("There is already a chapter named ") + chapter + u'.';
    case Change::Reserved:
        return kAllIsEveryChapter + QStringLiteral(" Please choose another name.");
    case Change::SameChapter:
        return QStringLiteral("The source and the destination are the same chapter.");
    case Change::NotFound:
        return QStringLiteral("There is no chapter named ") + chapter + u'.';
    case Change::Done:
    case Change::Failed:
        break;
    }
    return failed + kNothingChanged;
}

QString createdText(const QString &chapter)
{
    return QStringLiteral(" Chapter ") + chapter + QStringLiteral(" has been created.");
}

// The field's menu holds Copy, Paste and Cut, in that order; they act on the field as the
// Edit menu's items do.
bool copyPasteCut(QMenu *menu, TextField *field)
{
    // Entries already in the menu are dropped, so that only these three remain. Copy needs a
    // selection and also works in a read-only field, Paste needs a writable field, and Cut needs
    // both.
    menu->clear();
    const bool selected = field->hasSelectedText();
    const bool writable = !field->isReadOnly();
    menu->addAction(QStringLiteral("Copy"), field, &QLineEdit::copy)->setEnabled(selected);
    menu->addAction(QStringLiteral("Paste"), field, &QLineEdit::paste)->setEnabled(writable);
    menu->addAction(QStringLiteral("Cut"), field, &QLineEdit::cut)
        ->setEnabled(selected && writable);
    return true;
}

} // namespace

// --- Choosing the names ------------------------------------------------------------------

QString frmContents::chosenChapter() const
{
    // A QListWidget keeps its current item after clearSelection(), so the current row counts only
    // while it is also selected. cmdDelete_Action relies on this to leave no chapter chosen. With
    // no current row the result is an empty string.
    const QListWidgetItem *row = List1()->currentItem();
    return row && row->isSelected() ? row->text() : QString();
}

// An empty result means the user has already been told why, so callers simply return. The name
// comes back exactly as the row shows it; trimming serves only the test for a blank one.
QString frmContents::sourceChapter(const QString &noneChosen)
{
    const QString chapter = chosenChapter();
    if (chapter.trimmed().isEmpty()) {
        MsgBox(noneChosen);
        return {};
    }
    if (QuestionDatabase::isAll(chapter)) {
        MsgBox(kAllIsEveryChapter + QStringLiteral(" Please select one chapter on the list."));
        return {};
    }
    return chapter;
}

// Unlike the source, the destination is returned trimmed, since it is typed by hand and may become
// a new chapter's name. On a blank name or "All" the focus goes back to the field and the open
// mode is left as it is.
QString frmContents::destinationChapter(const QString &blank)
{
    const QString name = txtRename()->text().trimmed();
    if (name.isEmpty() || QuestionDatabase::isAll(name)) {
        MsgBox(name.isEmpty() ? blank
                              : kAllIsEveryChapter + QStringLiteral(" Please type another name."));
        txtRename()->setFocus();
        return {};
    }
    return name;
}

// Leaves the answer in txtCheck: the chapter's name as the table stores it, or an empty text when
// the lookup yields none. It reads txtRename itself, so that field must still hold the destination
// when this runs.
void frmContents::CheckList()
{
    txtCheck()->setText(
        ChapterTable::find(MOX5D, txtRename()->text()).Field(QStringLiteral("Chapter")));
}

// Deleting and renaming need one real chapter and no open mode. The mode is recognised by
// lblSelect's text, so code that closes a mode has to clear that label before calling this.
void frmContents::enableChapterButtons()
{
    const QString chapter = chosenChapter();
    const bool one = !chapter.trimmed().isEmpty() && !QuestionDatabase::isAll(chapter)
        && lblSelect()->text().isEmpty();
    cmdDelete()->setEnabled(one);
    cmdInput()->setEnabled(one);
}

// --- Adding and deleting -----------------------------------------------------------------

void frmContents::cmdNew_Action()
{
    // The field is enabled before it is given the focus, because a disabled Qt widget does not
    // accept it. Save takes over from Add New Chapter until the name is stored or the panel is
    // cancelled.
    txtNewChapter()->clear();
    txtNewChapter()->setEnabled(true);
    cmdNew()->setEnabled(false);
    cmdSave()->setEnabled(true);
    cmdDelete()->setEnabled(false);
    txtNewChapter()->setFocus();
    lblSource()->setText(QStringLiteral("Enter New Chapter Name Below"));
}

void frmContents::cmdSave_Action()
{
    const QString name = txtNewChapter()->text().trimmed();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        txtNewChapter()->setFocus();
        return;
    }
    // The lookup comes before the insert so that the message can quote the stored spelling: typing
    // "airway" when the lookup finds "Airway" reports the latter. ChapterTable::add runs only when
    // nothing was found.
    const QString taken = ChapterTable::find(MOX5D, name).Field(QStringLiteral("Chapter"));
    const Change change = !taken.isEmpty() ? Change::Exists : ChapterTable::add(MOX5D, name);
    if (change != Change::Done) {
        MsgBox(notDone(change, taken,
                       QStringLiteral("The chapter ") + name
                           + QStringLiteral(" could not be saved.")));
        txtNewChapter()->setFocus();
        return;
    }
    // The new row is added directly, without reloading the list, and only after the table has
    // accepted the name.
    List1()->addItem(name);
    cmdSave()->setEnabled(false);
    cmdNew()->setEnabled(true);
    // cmdNew_Action switched Delete off. Whether it comes back depends on the row chosen now, not
    // on the chapter just saved.
    enableChapterButtons();
}

void frmContents::cmdDelete_Action()
{
    const QString chapter
        = sourceChapter(QStringLiteral("Please select a chapter on the list to delete."));
    if (chapter.isEmpty())
        return;
    // Taken before the question is shown, so the row removed later is the one the question was
    // about.
    const int row = List1()->currentRow();
    if (!AskYesNo(QStringLiteral("Do you really want to delete chapter ") + chapter
                  + QStringLiteral("? This process will remove not only the chapter, but all the "
                                   "questions associated with this chapter.  This process "
                                   "cannot be undone."))) {
        return;
    }
    const Change change = ChapterTable::remove(MOX5D, chapter);
    if (change != Change::Done) {
        MsgBox(notDone(change, chapter,
                       QStringLiteral("The chapter ") + chapter
                           + QStringLiteral(" could not be deleted.")));
        return;
    }
    // takeItem() only detaches the row and hands its ownership to the caller, so it has to be
    // deleted here. This happens after the table has confirmed the removal; on a failure the list
    // stays as it was.
    delete List1()->takeItem(row);
    // The list moves its selection to a neighbour; no chapter stays chosen instead.
    List1()->clearSelection();
    cmdDelete()->setEnabled(false);
}

void frmContents::DeleteRemember()
{
    // Works without any message: a blank choice or "All" is skipped silently, where sourceChapter
    // would have told the user.
    const QString chapter = chosenChapter();
    if (!chapter.trimmed().isEmpty() && !QuestionDatabase::isAll(chapter))
        HistoryTable::deleteChapter(MOX5D, chapter);
}

// --- Rename, merge and copy ------------------------------------------------------------------

void frmContents::openPanelMode(const QString &mode)
{
    // From here on lblSelect is not empty, so enableChapterButtons keeps Delete and Rename off
    // whichever row is chosen. The three mode buttons are disabled below, so changing the mode
    // means cancelling first.
    lblSelect()->setText(mode);
    txtRename()->show();
    txtRename()->setFocus();
    lblDes()->show();
    cmdDelete()->setEnabled(false);
    cmdNew()->setEnabled(false);
    cmdInput()->setEnabled(false);
    cmdRename()->show();
    cmdRename()->setEnabled(true);
    cmdMerge()->setEnabled(false);
    cmdCopy()->setEnabled(false);
    lblSource()->setText(QStringLiteral("Source Chapter"));
}

void frmContents::cmdInput_Action()
{
    openPanelMode(kRename);
}

void frmContents::cmdMerge_Action()
{
    openPanelMode(kMerge);
}

void frmContents::cmdCopy_Action()
{
    openPanelMode(kCopy);
}

void frmContents::cmdCancel_Action()
{
    // Also abandons a chapter name that is being added: Add New Chapter is available again and
    // Save is not.
    cmdNew()->setEnabled(true);
    cmdMerge()->setEnabled(true);
    cmdCopy()->setEnabled(true);
    cmdSave()->setEnabled(false);
    txtRename()->clear();
    cmdRename()->hide();
    txtRename()->hide();
    lblDes()->hide();
    // Has to come before enableChapterButtons, which would still see an open mode and keep both
    // buttons off.
    lblSelect()->clear();
    lblSource()->setText(QStringLiteral("Source"));
    enableChapterButtons();
    List1()->setFocus();
}

void frmContents::cmdRename_Action()
{
    // Any text other than Copy or Rename runs a merge. The commit button is hidden until
    // openPanelMode shows it, and cancelling hides it again, so a mode is normally set here.
    const QString mode = lblSelect()->text();
    if (sameText(mode, kCopy))
        CallCopy();
    else if (sameText(mode, kRename))
        renameChapter();
    else
        mergeChapter();
}

// Nothing is written until both names are valid, the new name is free and the user has agreed. A
// missing name leaves the mode open for another try, while a name already taken or a No closes it.
void frmContents::renameChapter()
{
    const QString from
        = sourceChapter(QStringLiteral("Please select a chapter on the list to rename."));
    if (from.isEmpty())
        return;
    const QString to
        = destinationChapter(QStringLiteral("Please type your new chapter name in the box."));
    if (to.isEmpty())
        return;
    CheckList();
    // A rename onto an existing chapter, itself in other letter case included, is refused
    // and never turned into a merge.
    if (!txtCheck()->text().isEmpty()) {
        MsgBox(QStringLiteral("You have a chapter named  ") + txtCheck()->text()
               + QStringLiteral(" If you would like to merge these chapters, please click on the "
                                "Merge Button."));
        cmdCancel()->Push();
        return;
    }
    if (!AskYesNo(QStringLiteral("Do you really want to rename chapter ") + from
                  + QStringLiteral(" to ") + to + QStringLiteral("? "))) {
        cmdCancel()->Push();
        return;
    }
    const Change change = ChapterTable::rename(MOX5D, from, to);
    if (change == Change::Done) {
        // The renamed chapter stays the current one; choosing its row makes the fields and
        // the statistics follow.
        LoadList();
        // The row is looked up by its new name, because an item or row number from before LoadList
        // need not fit the reloaded list.
        const QList<QListWidgetItem *> rows = List1()->findItems(to, Qt::MatchExactly);
        if (!rows.isEmpty())
            List1()->setCurrentItem(rows.first());
        MsgBox(QStringLiteral("Chapter ") + from + QStringLiteral(" has been renamed to ") + to
               + u'.');
    } else {
        // The message has to name the chapter that stood in the way: the new name when it is
        // taken, otherwise the source.
        MsgBox(notDone(change, change == Change::Exists ? to : from,
                       QStringLiteral("The chapter ") + from
                           + QStringLiteral(" could not be renamed.")));
    }
    cmdCancel()->Push();
}

void frmContents::RenameRemember()
{
    // The history counterpart of renameChapter. It repeats the checks on both names without
    // messages and does nothing when either is blank or "All".
    const QString from = chosenChapter();
    const QString to = txtRename()->text().trimmed();
    if (!from.trimmed().isEmpty() && !QuestionDatabase::isAll(from) && !to.isEmpty()
        && !QuestionDatabase::isAll(to))
        HistoryTable::renameChapter(MOX5D, from, to);
}

frmContents::Destination frmContents::offerToCreate(const QString &name)
{
    // After Exists or Created, txtCheck holds the name to work with; after Declined or Failed it
    // is empty and the caller must stop.
    CheckList();
    if (!txtCheck()->text().isEmpty())
        return Destination::Exists;
    if (!AskYesNo(QStringLiteral("You have no chapter named ") + name
                  + QStringLiteral(".\nWould you like me to create it for you?"))) {
        return Destination::Declined;
    }
    const Change change = ChapterTable::add(MOX5D, name);
    if (change != Change::Done) {
        MsgBox(notDone(change, name,
                       QStringLiteral("The chapter ") + name
                           + QStringLiteral(" could not be created.")));
        return Destination::Failed;
    }
    List1()->addItem(name);
    // CheckList found nothing and left the field empty, so the new name is filled in by hand for
    // mergeChapter and CallCopy to read.
    txtCheck()->setText(name);
    return Destination::Created;
}

// The first half that merging and copying share. Only when it returns true are both from and
// destination set; on false the user has been answered and the caller returns without reading
// destination.
bool frmContents::choosePair(const QString &noSource, const QString &intoItself,
                             const QString &verb, QString &from, Destination &destination)
{
    from = sourceChapter(noSource);
    if (from.isEmpty())
        return false;
    const QString typed
        = destinationChapter(QStringLiteral("Please type in your detination chapter."));
    if (typed.isEmpty())
        return false;
    // Tested before anything is looked up or created, so "Airway" into "airway" ends here with the
    // mode still open.
    if (sameChapter(from, typed)) {
        MsgBox(intoItself);
        txtRename()->setFocus();
        return false;
    }
    // A negative count means the questions could not be read, and zero an empty chapter. Both stop
    // before offerToCreate, so no destination is created for a transfer that has nothing to move.
    const int questions = QuestionTable::count(MOX5D, from);
    if (questions < 0) {
        MsgBox(QStringLiteral("The questions of ") + from + QStringLiteral(" could not be read.")
               + kNothingChanged);
        return false;
    }
    if (questions == 0) {
        MsgBox(QStringLiteral("Chapter ") + from + QStringLiteral(" has no questions to ") + verb
               + u'.');
        cmdCancel()->Push();
        return false;
    }
    // Declined, nothing happens and the mode stays open for another destination.
    destination = offerToCreate(typed);
    return destination != Destination::Declined && destination != Destination::Failed;
}

void frmContents::mergeChapter()
{
    QString from;
    Destination destination;
    if (!choosePair(QStringLiteral("Please select a chapter from the list to move questions from"),
                    QStringLiteral("A chapter cannot be merged with itself."),
                    QStringLiteral("merge"), from, destination))
        return;
    // The questions take the destination's name as its chapter row stores it.
    const QString into = txtCheck()->text();
    // A chapter created on the way stays even if the merge is then refused or fails, so this text
    // goes into whichever message closes the operation. It is empty when the destination already
    // existed.
    const QString created = destination == Destination::Created ? createdText(into) : QString();
    if (!AskYesNo(QStringLiteral("Do you really want to merge chapter ") + from
                  + QStringLiteral(" with ") + into + QStringLiteral("? "))) {
        if (!created.isEmpty())
            MsgBox(created);
        cmdCancel()->Push();
        return;
    }
    const Change change = ChapterTable::merge(MOX5D, from, into);
    const QString done = change == Change::Done
        ? QStringLiteral("All ") + from + QStringLiteral(" questions have been merged with ") + into
            + QStringLiteral(" questions.")
        : notDone(change, from,
                  QStringLiteral("The questions of ") + from
                      + QStringLiteral(" could not be merged with ") + into + u'.');
    MsgBox(created.isEmpty() ? done : created + u'\n' + done);
    cmdCancel()->Push();
}

void frmContents::CallCopy()
{
    QString from;
    Destination destination;
    if (!choosePair(QStringLiteral("Please select a chapter on the list to copy."),
                    QStringLiteral("A chapter cannot be copied into itself."),
                    QStringLiteral("copy"), from, destination))
        return;
    // The stored spelling, not the typed one: with "airway" typed and "Airway" found, the copy
    // goes to "Airway".
    const QString to = txtCheck()->text();
    const bool created = destination == Destination::Created;
    // Answered No, the mode stays open; a chapter created for the copy stays.
    if (!AskYesNo(QStringLiteral("Are you sure you want to copy the questions from ") + from
                  + QStringLiteral(" to ") + to + u'?')) {
        if (created)
            MsgBox(createdText(to));
        return;
    }
    const Change change = ChapterTable::copy(MOX5D, from, to);
    if (change != Change::Done) {
        const QString failed
            = notDone(change, from,
                      QStringLiteral("The questions of ") + from
                          + QStringLiteral(" could not be copied to ") + to + u'.');
        // The failure text says that nothing was changed, which concerns the copy alone, so a
        // chapter created beforehand is reported in front of it.
        MsgBox(created ? createdText(to) + u'\n' + failed : failed);
    } else if (created) {
        MsgBox(createdText(to) + QStringLiteral("\nAll ") + from
               + QStringLiteral(" questions have been copied to ") + to);
    } else {
        MsgBox(QStringLiteral("Mission Accomplished\nAll questions have been copied from ") + from
               + QStringLiteral(" to ") + to + u'.');
    }
    cmdCancel()->Push();
}

// --- Context menus -----------------------------------------------------------------------

bool frmContents::txtNewChapter_ConstructContextualMenu(QMenu *base, int, int)
{
    // The click position is ignored, since the entries depend only on the field's selection and on
    // whether it can be written.
    return copyPasteCut(base, txtNewChapter());
}

bool frmContents::txtRename_ConstructContextualMenu(QMenu *base, int, int)
{
    return copyPasteCut(base, txtRename());
}
