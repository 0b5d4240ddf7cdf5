#include "frmMain.h"

#include "MagicSpeller.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "QuestionTable.h"
#include "Transaction.h"
#include "Values.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>

// Editing the question bank from the test window. lblState tells the state: "Locked" (the
// fields are read-only), "Unlocked" (the shown question may be changed, or one added or
// deleted) and "New" (a new question is being entered). A pending edit of the shown
// question (LockStuff) keeps the user on it until it is stored or dropped.

namespace {

const QString kAll = QStringLiteral("All");
const QString kLocked = QStringLiteral("Locked");
const QString kUnlocked = QStringLiteral("Unlocked");
const QString kNew = QStringLiteral("New");
const QString kNotSaved
    = QStringLiteral("The question could not be saved. The question bank was not changed.");
const QString kLevelRange = QStringLiteral("You must enter a level of either 1 or 2.");
const QString kSaveNewFirst = QStringLiteral("Please save the new question first. Pictures, videos "
                                             "and teaching text can be added to it once it is "
                                             "saved.");

const char *const kEditableFields[]
    = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtAnswer", "txtNotes", "txtLevel"};
const char *const kNavigation[] = {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

bool sameText(const QString &a, const QString &b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

void showItem(QAction *item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

} // namespace

// --- The lock ------------------------------------------------------------------------------

void frmMain::setQuestionFieldsEditable(bool editable)
{
    for (const char *field : kEditableFields) {
        QWidget *c = control<QWidget>(name(field));
        if (auto *area = qobject_cast<QPlainTextEdit *>(c))
            area->setReadOnly(!editable);
        else if (auto *line = qobject_cast<QLineEdit *>(c))
            line->setReadOnly(!editable);
    }
}

bool frmMain::QuestionsUnlockQuestions_Action()
{
    if (sameText(txtK()->text(), kAll)) {
        MsgBox(QStringLiteral("You can not unlock the questions when displaying all the questions "
                              "in the database.  Please select a single chapter to edit add or "
                              "delete questions."));
        return false;
    }
    // Unlocking again would offer New and Delete beside a pending edit or a new question
    // being entered, which would then be dropped or stored over the one on show.
    if (fieldText(QStringLiteral("lblState")) != kLocked)
        return false;
    setQuestionFieldsEditable(true);
    for (const char *shown : {"txtAnswer", "cmdTeach", "cmdSpell", "cmdImage"})
        setShown(name(shown), true);
    setEnabledControl(QStringLiteral("cmdDelete"), true);
    setEnabledControl(QStringLiteral("cmdNew"), true);
    setEnabledControl(QStringLiteral("cmdSave"), false);
    setShown(QStringLiteral("cmdSave2"), false);
    setFieldText(QStringLiteral("lblState"), kUnlocked);
    showLockItems();
    if (isShown(QStringLiteral("grpNotes")))
        setShown(QStringLiteral("cmdCopy"), true);
    return false;
}

bool frmMain::QuestionsLockQuestions_Action()
{
    if (!offerToSavePendingEdit())
        return false;
    setQuestionFieldsEditable(false);
    for (const char *button : {"cmdSave", "cmdDelete", "cmdNew"})
        setEnabledControl(name(button), false);
    for (const char *hidden : {"cmdSave2", "cmdTeach", "cmdSpell", "cmdImage", "cmdCopy"})
        setShown(name(hidden), false);
    setFieldText(QStringLiteral("lblState"), kLocked);
    showLockItems();
    return false;
}

void frmMain::showLockItems()
{
    const bool locked = fieldText(QStringLiteral("lblState")) == kLocked;
    showItem(QuestionsUnlockQuestions(), locked);
    showItem(QuestionsLockQuestions(), !locked);
}

// --- Leaving the question ----------------------------------------------------------------

bool frmMain::offerToSavePendingEdit()
{
    // An edit in progress disables the Exit button (LockStuff, or typing into a new question).
    auto *cmdExit = control<PushButton>(QStringLiteral("cmdExit"));
    const bool pending = !cmdExit->isEnabledTo(content());
    if (pending
        && AskYesNo(QStringLiteral("Would you like to save the changes to this question?"))) {
        push(AddMode ? QStringLiteral("cmdSave") : QStringLiteral("cmdSave2"));
        // A save that was refused (no letter answer, say) or failed keeps the question on show
        // with the edit, to mend it or try again.
        return cmdExit->isEnabledTo(content());
    }
    if (pending || AddMode)
        dropPendingEdit();
    return true;
}

void frmMain::dropPendingEdit()
{
    AddMode = false;
    for (const char *button : kNavigation)
        setEnabledControl(name(button), true);
    setShown(QStringLiteral("cmdNext"), true);
    setEnabledControl(QStringLiteral("cmdExit"), true);
    setShown(QStringLiteral("cmdSave"), false);
    setEnabledControl(QStringLiteral("cmdSave"), false);
    setShown(QStringLiteral("cmdSave2"), false);
    if (fieldText(QStringLiteral("lblState")) != kLocked) {
        setFieldText(QStringLiteral("lblState"), kUnlocked);
        for (const char *button : {"cmdNew", "cmdDelete", "cmdCopy"})
            setEnabledControl(name(button), true);
        setShown(QStringLiteral("cmdTeach"), true);
    }
    showLockItems();
    // The stored question shows again, so that no dropped text is stored with a later edit.
    if (rs.hasRow())
        showMovedTo(true);
    else
        UpdateDisplay();
}

bool frmMain::refuseWhileNewQuestion()
{
    if (!AddMode)
        return false;
    MsgBox(kSaveNewFirst);
    return true;
}

bool frmMain::lblState_MouseDown(int, int)
{
    const QString state = fieldText(QStringLiteral("lblState"));
    if (state == kLocked)
        QuestionsUnlockQuestions_Action();
    else if (state == kUnlocked)
        QuestionsLockQuestions_Action();
    return false;
}

void frmMain::LockStuff()
{
    for (const char *button :
         {"cmdNew", "cmdDelete", "cmdExit", "cmdFirst", "cmdPrevious", "cmdLast"})
        setEnabledControl(name(button), false);
    setShown(QStringLiteral("cmdSave"), false);
    setShown(QStringLiteral("cmdNext"), false);
    setShown(QStringLiteral("cmdSave2"), true);
    setEnabledControl(QStringLiteral("cmdSave2"), true);
}

void frmMain::UnlockStuff()
{
    for (const char *button :
         {"cmdNew", "cmdDelete", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit"})
        setEnabledControl(name(button), true);
    setShown(QStringLiteral("cmdSave"), false);
    setEnabledControl(QStringLiteral("cmdSave"), false);
    setShown(QStringLiteral("cmdSave2"), true);
    setEnabledControl(QStringLiteral("cmdSave2"), true);
}

// --- Typing --------------------------------------------------------------------------------

bool frmMain::editingKey(const QString &)
{
    // The controls raise this for changes of their text only (see ControlEvents::edited).
    const QString state = fieldText(QStringLiteral("lblState"));
    // Blank fields with no question behind them (an emptied chapter) hold no edit: there is
    // no row to store it into. A new question is the way to add one.
    if (state == kUnlocked && rs.hasRow()) {
        LockStuff();
    } else if (state == kNew) {
        for (const char *button : kNavigation)
            setEnabledControl(name(button), false);
        setEnabledControl(QStringLiteral("cmdExit"), false);
        setShown(QStringLiteral("cmdSave"), true);
        setEnabledControl(QStringLiteral("cmdSave"), true);
        setShown(QStringLiteral("cmdSave2"), false);
    }
    return false;
}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtAnswer_KeyDown(const QString &key)
{
    return editingKey(key);
}

bool frmMain::txtLevel_KeyDown(const QString &key)
{
    return editingKey(key);
}

void frmMain::txtLevel_KeyUp(const QString &)
{
    auto *level = control<TextField>(QStringLiteral("txtLevel"));
    // A locked field cannot hold what the user typed; an empty one is a level half typed.
    if (!level || level->isReadOnly())
        return;
    const QString text = level->text().trimmed();
    if (text.isEmpty() || text == QLatin1String("1") || text == QLatin1String("2"))
        return;
    bool number = false;
    text.toDouble(&number);
    MsgBox(number ? kLevelRange : QStringLiteral("You must enter either 1 or 2"));
    level->setText(QStringLiteral("1"));
}

// A change the spell checker made (a suggestion from the menu, the dialog's Replace or "+")
// is an edit like a typed one.
void frmMain::checkerEdited()
{
    editingKey(QString());
}

// --- Spelling ------------------------------------------------------------------------------

// Colours the misspelt words of the area that gained the focus.
void frmMain::hiliteOnFocus(MagicSpellerTA *area)
{
    if (MagicSpellerDB && area)
        MagicSpeller_fieldsToCheck.append(area);
    MagicSpeller_hiliteErrors();
}

void frmMain::txtQuestion_GotFocus()
{
    hiliteOnFocus(txtQuestion());
}

void frmMain::txtA_GotFocus()
{
    hiliteOnFocus(txtA());
}

void frmMain::txtB_GotFocus()
{
    hiliteOnFocus(txtB());
}

void frmMain::txtD_GotFocus()
{
    hiliteOnFocus(txtD());
}

bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu *base, int, int)
{
    if (base) {
        base->addSeparator();
        for (QAction *item : {EditCopy(), EditPaste(), EditCut()}) {
            if (item)
                base->addAction(item);
        }
    }
    return true;
}

// Walks the misspelt words of the stem, the four choices and the notes in the dialog.
void frmMain::checkQuestionSpelling()
{
    if (MagicSpellerDB) {
        for (MagicSpellerTA *area : {txtQuestion(), txtA(), txtB(), txtC(), txtD(), txtNotes()}) {
            if (area)
                MagicSpeller_fieldsToCheck.append(area);
        }
    }
    MagicSpeller_checkSpelling();
}

void frmMain::cmdSpell_Action()
{
    checkQuestionSpelling();
}

bool frmMain::SpellCheck_Action()
{
    checkQuestionSpelling();
    return false;
}

// --- New, save, update, delete ---------------------------------------------------------------

void frmMain::cmdNew_Action()
{
    // The numbers that the save will give the new question. When they cannot be read no new
    // question begins, and the question on show keeps its own numbers.
    const std::optional<qint64> qnum = QuestionTable::nextQNUM(MOX5D, txtChapter()->text());
    const std::optional<qint64> call = QuestionTable::nextCall(MOX5D);
    if (!qnum || !call) {
        sayCountUnread();
        return;
    }
    AddMode = true;
    setFieldText(QStringLiteral("lblState"), kNew);
    setShown(QStringLiteral("cmdTeach"), false);
    setShown(QStringLiteral("cmdTeach2"), false);
    setEnabledControl(QStringLiteral("cmdNew"), false);
    setEnabledControl(QStringLiteral("cmdDelete"), false);
    setShown(QStringLiteral("cmdSave"), true);
    setEnabledControl(QStringLiteral("cmdSave"), true);
    setShown(QStringLiteral("cmdSave2"), false);
    // The shown question's teaching text and media must not pass to the new one.
    for (const char *field : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtAnswer",
                              "txtTeach", "txtImage", "txtVideo"})
        setFieldText(name(field), QString());
    setShown(QStringLiteral("cmdPicture"), false);
    setShown(QStringLiteral("cmdVideo"), false);
    setShown(QStringLiteral("txtAnswer"), true);
    setFieldText(QStringLiteral("txtLevel"), QStringLiteral("1"));
    setFieldText(QStringLiteral("txtRemember"), QStringLiteral("R"));
    CallFonts();
    setFieldText(QStringLiteral("txtNotes"), fieldText(QStringLiteral("txtTemp")));
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    showBankCount();
    setFieldNumber(QStringLiteral("txtQNUM"), *qnum);
    setFieldNumber(QStringLiteral("txtCall"), *call);
    txtQuestion()->setFocus();
    if (isShown(QStringLiteral("cmdCopy")))
        setEnabledControl(QStringLiteral("cmdCopy"), false);
}

bool frmMain::showsQuestions() const
{
    return rs.table().compare(QLatin1String("Questions"), Qt::CaseInsensitive) == 0;
}

bool frmMain::editIsValid()
{
    if (optionIndex(txtAnswer()->text().trimmed()) < 0) {
        MsgBox(QStringLiteral("Please enter a letter answer in the answer box."));
        txtAnswer()->setFocus();
        return false;
    }
    const QString level = fieldText(QStringLiteral("txtLevel")).trimmed();
    if (level != QLatin1String("1") && level != QLatin1String("2")) {
        MsgBox(kLevelRange);
        if (QWidget *field = control<QWidget>(QStringLiteral("txtLevel")))
            field->setFocus();
        return false;
    }
    return true;
}

QuestionFields frmMain::shownFields() const
{
    QuestionFields fields;
    fields.Question = txtQuestion()->toPlainText();
    fields.A = txtA()->toPlainText();
    fields.B = txtB()->toPlainText();
    fields.C = txtC()->toPlainText();
    fields.D = txtD()->toPlainText();
    fields.Answer = txtAnswer()->text();
    fields.QNUM = txtQNUM()->text();
    fields.Call = fieldText(QStringLiteral("txtCall"));
    fields.Chapter = txtChapter()->text();
    fields.Memo = txtNotes()->toPlainText();
    fields.FF = fieldText(QStringLiteral("txtLevel"));
    fields.Teach = txtTeach()->text();
    fields.Picture = txtImage()->text();
    fields.Video = txtVideo()->text();
    return fields;
}

void frmMain::showSavedRow(qint64 rowid, int fallbackPosition, bool newQuestion)
{
    // An updated row is in the set on show already, with its new values; a new one is read
    // with the test's chapter. A saved session's rowids are of its own copies, so a new
    // question is never looked for among them.
    const bool elsewhere = newQuestion && !showsQuestions();
    if (elsewhere || !rs.rowids().contains(rowid)) {
        const RecordSet next = QuestionTable::chapter(MOX5D, txtK()->text());
        if (!next.failed())
            rs = next;
    }
    int at = newQuestion && !showsQuestions() ? -1 : int(rs.rowids().indexOf(rowid));
    if (at < 0)
        at = qBound(0, fallbackPosition, qMax(0, rs.RecordCount() - 1));
    rs.moveTo(at);
    setFieldNumber(QStringLiteral("txtSet"), at + 1);
    if (auto *bar = ProgressBar1()) {
        bar->setMaximum(rs.RecordCount());
        bar->setValue(qMin(at + 1, bar->maximum()));
    }
    wq.moveTo(at);
    UpdateDisplay();
}

void frmMain::showAfterSave()
{
    setFieldNumber(QStringLiteral("lblB"), fieldVal(QStringLiteral("txtQNUM")));
    showBankCount();
    setShown(QStringLiteral("cmdTeach2"), !txtTeach()->text().isEmpty());
    setShown(QStringLiteral("cmdPicture"), !txtImage()->text().isEmpty());
    setShown(QStringLiteral("cmdVideo"), !txtVideo()->text().isEmpty());
    setShown(QStringLiteral("txtAnswer"), fieldText(QStringLiteral("lblState")) != kLocked);
}

void frmMain::cmdSave_Action()
{
    if (!editIsValid())
        return;
    setFieldText(QStringLiteral("txtTemp"), txtNotes()->toPlainText());
    const QuestionFields fields = shownFields();
    qint64 rowid = rs.rowid();
    const bool added = AddMode;
    bool stored = false;
    if (added) {
        stored = Transaction::run(MOX5D, [&] {
            rowid = QuestionTable::insert(MOX5D, fields);
            // Every position of the whole bank has its Mark row.
            return rowid >= 0 && MarkTable::topUp(MOX5D, QuestionTable::count(MOX5D, kAll));
        });
    } else {
        stored = QuestionTable::save(rs, fields, fieldText(QStringLiteral("lblX")));
    }
    if (!stored) {
        MsgBox(kNotSaved);
        return;
    }
    AddMode = false;
    setFieldText(QStringLiteral("lblState"), kUnlocked);
    setShown(QStringLiteral("cmdTeach"), true);
    setShown(QStringLiteral("cmdSpell"), true);
    showSavedRow(rowid, rs.position(), added);
    showAfterSave();
    setShown(QStringLiteral("cmdSave"), false);
    setEnabledControl(QStringLiteral("cmdSave"), false);
    setShown(QStringLiteral("cmdSave2"), true);
    setEnabledControl(QStringLiteral("cmdSave2"), false);
    for (const char *button : {"cmdNew", "cmdDelete", "cmdCopy", "cmdFirst", "cmdPrevious",
                               "cmdNext", "cmdLast", "cmdExit"})
        setEnabledControl(name(button), true);
    setShown(QStringLiteral("cmdNext"), true);
}

bool frmMain::storeShownQuestion()
{
    // The shown fields are the new question's: they must not go over the row on show.
    if (refuseWhileNewQuestion() || !editIsValid())
        return false;
    setFieldText(QStringLiteral("txtTemp"), txtNotes()->toPlainText());
    if (!QuestionTable::save(rs, shownFields(), fieldText(QStringLiteral("lblX")))) {
        MsgBox(kNotSaved);
        return false;
    }
    MOX5D.Commit();
    showSavedRow(rs.rowid(), rs.position());
    showAfterSave();
    UnlockStuff();
    setEnabledControl(QStringLiteral("cmdSave2"), false);
    setShown(QStringLiteral("cmdNext"), true);
    // A picture or teaching text may be stored while editing is locked; it stays locked.
    if (fieldText(QStringLiteral("lblState")) == kLocked) {
        setEnabledControl(QStringLiteral("cmdNew"), false);
        setEnabledControl(QStringLiteral("cmdDelete"), false);
        setShown(QStringLiteral("cmdSave2"), false);
    }
    return true;
}

void frmMain::cmdSave2_Action()
{
    storeShownQuestion();
}

void frmMain::cmdUpdateDatabase_Action()
{
    if (storeShownQuestion())
        push(QStringLiteral("cmdLast"));
}

// Nothing shows or pushes this button; it stores as Update does.
void frmMain::cmdUpdate_Action()
{
    storeShownQuestion();
}

void frmMain::cmdDelete_Action()
{
    if (!rs.hasRow())
        return;
    // A saved session holds copies: its rowids are no questions of the bank.
    if (!showsQuestions()) {
        MsgBox(QStringLiteral("This question is a copy kept in a saved session. To delete it from "
                              "the question bank, choose its chapter first."));
        return;
    }
    if (!AskYesNo(QStringLiteral("Do you really want to delete this question? ")))
        return;
    const int was = rs.position();
    setFieldNumber(QStringLiteral("lblB"), was + 1);
    if (!QuestionTable::remove(MOX5D, rs.rowid())) {
        MsgBox(QStringLiteral("The question could not be deleted. The question bank was not "
                              "changed."));
        return;
    }
    showBankCount();
    const RecordSet next = QuestionTable::chapter(MOX5D, txtK()->text());
    if (next.failed()) {
        MsgBox(QStringLiteral("The questions could not be read. The questions on show stay."));
        return;
    }
    rs = next;
    if (rs.RecordCount() == 0) {
        UpdateDisplay();
        if (AskYesNo(QStringLiteral("There are no questions in Chapter ") + txtK()->text()
                     + QStringLiteral(", would you like to add some?"))) {
            txtChapter()->setText(txtK()->text());
            push(QStringLiteral("cmdNew"));
            txtQuestion()->setFocus();
        } else {
            showContents();
            Close();
        }
        return;
    }
    const int at = qMin(was, rs.RecordCount() - 1);
    rs.moveTo(at);
    setFieldNumber(QStringLiteral("txtSet"), at + 1);
    if (auto *bar = ProgressBar1())
        bar->setMaximum(rs.RecordCount());
    showMovedTo(true);
    setShown(QStringLiteral("txtAnswer"), true);
}

// --- Renumbering ---------------------------------------------------------------------------

void frmMain::renumber(const QString &scope, bool call)
{
    const RecordSet all = QuestionTable::chapter(MOX5D, scope);
    bool ok = !all.failed();
    if (ok) {
        // Rows of the scope that the set on show leaves out follow it, so no number repeats.
        const QList<qint64> everyRow = all.rowids();
        const QSet<qint64> inScope(everyRow.cbegin(), everyRow.cend());
        QList<qint64> order;
        QSet<qint64> placed;
        for (qint64 rowid : showsQuestions() ? rs.rowids() : QList<qint64>()) {
            if (inScope.contains(rowid) && !placed.contains(rowid)) {
                order << rowid;
                placed.insert(rowid);
            }
        }
        for (qint64 rowid : everyRow) {
            if (!placed.contains(rowid))
                order << rowid;
        }
        ok = call ? QuestionTable::renumberCall(MOX5D, order)
                  : QuestionTable::renumberQNUM(MOX5D, order);
    }
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        MsgBox(QStringLiteral("The questions could not be renumbered. The question bank was not "
                              "changed."));
}

bool frmMain::RenumberQuestions_Action()
{
    if (refuseWholeBank() || !offerToSavePendingEdit())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    renumber(txtK()->text(), false);
    ReloadChapter();
    return false;
}

bool frmMain::RenumberDatabase_Action()
{
    if (!offerToSavePendingEdit())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    renumber(kAll, true);
    ReloadDatabase();
    return false;
}
