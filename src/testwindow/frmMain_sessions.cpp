#include "frmMain.h"

#include "HistoryTable.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "MultiColumnListBox.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "SessionTable.h"
#include "SettingsTable.h"
#include "StoreCheck.h"
#include "Values.h"
#include "frmContents.h"

// Leaving a test, the score history, resuming the last test and the saved sessions.

namespace {

MultiColumnListBox *sessionList(const frmMain *window)
{
    return window->control<MultiColumnListBox>(QStringLiteral("List2"));
}

} // namespace

// --- Leaving the test ---------------------------------------------------------------------

void frmMain::storeLastSession()
{
    setCursor(Qt::WaitCursor);
    clearMarks();
    stopSpeech();
    const bool all = QuestionDatabase::isAll(txtK()->text());
    setFieldText(QStringLiteral("txtChapterLook"), txtK()->text());
    setFieldText(QStringLiteral("txtQNUMLook"),
                 all ? fieldText(QStringLiteral("txtCall")) : txtQNUM()->text());
    rs2 = SettingsTable::row(MOX5D);
    LastSession session;
    session.Correct = fieldText(QStringLiteral("txtCorrect"));
    session.Incorrect = fieldText(QStringLiteral("txtIncorrect"));
    session.Score = fieldText(QStringLiteral("txtScore"));
    session.Count = fieldText(QStringLiteral("txtCount1"));
    session.balloon = fieldText(QStringLiteral("txtTimer2"));
    session.Date1 = fieldText(QStringLiteral("lblDate"));
    session.Time1 = fieldText(QStringLiteral("lblTime"));
    session.Total = fieldText(QStringLiteral("txtQNUMLook"));
    session.Chapter = fieldText(QStringLiteral("txtChapterLook"));
    const bool stored = SettingsTable::saveLastSession(MOX5D, session);
    MOX5D.Commit();
    unsetCursor();
    checkStored(stored, QStringLiteral("the last session"));
}

void frmMain::returnToContents()
{
    frmContents *contents = frmContents::instance();
    contents->Show();
    Close();
    contents->GetScore();
    contents->cmdGet()->Push();
}

void frmMain::cmdExit_Action()
{
    if (!offerToSavePendingEdit())
        return;
    const StoreCheck oneMessage;
    // The table of contents files the high score and the study time under the chapter of
    // the stored session, so the session is stored first.
    storeLastSession();
    frmContents *contents = frmContents::instance();
    // The score to beat is the one stored for the chapter tested, which a choice in cmb1 may
    // have changed since the launch: the table of contents compares with it.
    contents->txtLastScore()->setText(fieldText(QStringLiteral("txtScore")));
    contents->SaveLastScore();
    contents->txtNewMinutes()->setText(fieldText(QStringLiteral("txtMinutes")));
    contents->txtNewHours()->setText(fieldText(QStringLiteral("txtHours")));
    contents->AddTimes();
    RememberScore();
    returnToContents();
}

void frmMain::RememberScore()
{
    // A test left before any answer has no score to remember.
    if (fieldVal(QStringLiteral("txtCorrect")) + fieldVal(QStringLiteral("txtIncorrect")) == 0)
        return;
    // The history is kept per chapter, so it takes the chapter of the question on show,
    // also when every chapter is loaded.
    const QString chapter = rs.hasRow() ? rs.Field(QStringLiteral("Chapter")).trimmed()
                                        : txtChapter()->text().trimmed();
    if (chapter.isEmpty() || QuestionDatabase::isAll(chapter))
        return;
    const bool stored = HistoryTable::append(MOX5D, fieldText(QStringLiteral("txtScore")), chapter,
                                             shortDate(Clock::current().now().date()));
    MOX5D.Commit();
    checkStored(stored, QStringLiteral("the score history"));
}

// --- Resuming the last test --------------------------------------------------------------

void frmMain::cmdResume2_Action()
{
    if (!AskYesNo(QStringLiteral("Are you sure you would like to resume the last saved test? "))) {
        showContents();
        Close();
        return;
    }
    rs2 = SettingsTable::row(MOX5D);
    setFieldText(QStringLiteral("txtCorrect"), rs2.Field(QStringLiteral("Correct")));
    setFieldText(QStringLiteral("txtIncorrect"), rs2.Field(QStringLiteral("Incorrect")));
    setFieldText(QStringLiteral("txtScore"), rs2.Field(QStringLiteral("Score")));
    setFieldText(QStringLiteral("txtCount1"), rs2.Field(QStringLiteral("Count")));
    setFieldText(QStringLiteral("txtQNUMLook"), rs2.Field(QStringLiteral("Total")));
    setFieldText(QStringLiteral("txtChapterLook"), rs2.Field(QStringLiteral("Chapter")));
    const QString chapter = fieldText(QStringLiteral("txtChapterLook"));
    if (!offerToSavePendingEdit())
        return;
    const RecordSet resumed
        = rs2.failed() ? RecordSet::failure() : QuestionTable::chapter(MOX5D, chapter);
    if (resumed.failed()) {
        // An empty test in its place would look like a chapter without questions.
        MsgBox(QStringLiteral("The questions could not be read. The last test cannot be "
                              "resumed."));
        showContents();
        Close();
        return;
    }
    txtK()->setText(chapter);
    rs = resumed;
    startNewPass();
    // The resume point is a question number of the chapter, or of the bank for "All".
    const bool all = QuestionDatabase::isAll(chapter);
    const QString column = all ? QStringLiteral("Call") : QStringLiteral("QNUM");
    const QString reached = fieldText(QStringLiteral("txtQNUMLook"));
    rs.MoveFirst();
    while (rs.hasRow() && rs.Field(column) != reached)
        rs.MoveNext();
    if (!rs.hasRow())
        rs.MoveFirst();
    setFieldNumber(QStringLiteral("txtSet"), rs.position() + 1);
    if (auto *bar = ProgressBar1())
        bar->setMaximum(rs.RecordCount());
    showMovedTo(true);
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    if (auto *bar = ProgressBar1())
        bar->setValue(int(fieldVal(all ? QStringLiteral("txtCall") : QStringLiteral("txtQNUM"))));
}

// --- Saved sessions -----------------------------------------------------------------------

void frmMain::cmdClone_Action()
{
    if (rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("There are no questions to save as a session."));
        return;
    }
    // The session remembers the question reached by its bank number.
    setFieldText(QStringLiteral("txtLastClone"), fieldText(QStringLiteral("txtCall")).trimmed());
    SessionInfo info;
    info.Right = fieldText(QStringLiteral("txtCorrect"));
    info.Wrong = fieldText(QStringLiteral("txtIncorrect"));
    info.Score = fieldText(QStringLiteral("txtScore"));
    info.Date = fieldText(QStringLiteral("lblDate"));
    info.Time = fieldText(QStringLiteral("lblTime"));
    info.MarkLast = fieldText(QStringLiteral("txtLastClone"));
    const QString number = SessionTable::save(MOX5D, rs, info);
    if (number.isEmpty()) {
        MsgBox(QStringLiteral("The session could not be saved."));
        return;
    }
    setFieldText(QStringLiteral("txtCloneNum"), number);
    MsgBox(QStringLiteral("Cloning Operation Completed"));
}

void frmMain::cmdRecall_Action()
{
    // Read first: a list that cannot be read is never shown as no sessions.
    const std::optional<QList<SessionEntry>> sessions = SessionTable::list(MOX5D);
    if (!sessions) {
        MsgBox(QStringLiteral("The saved sessions could not be read."));
        return;
    }
    push(QStringLiteral("cmdCancel1"));
    setShown(QStringLiteral("Canvas1"), false);
    setShown(QStringLiteral("GroupBox14"), false);
    setEnabledControl(QStringLiteral("cmdRecall"), false);
    setEnabledControl(QStringLiteral("cmdClone"), false);
    setShown(QStringLiteral("CanRecall"), true);

    MultiColumnListBox *list = sessionList(this);
    list->setHeadings({QStringLiteral("ID"), QStringLiteral("Time"), QStringLiteral("Date"),
                       QStringLiteral("Chapter"), QStringLiteral("Score")});
    // Wide enough for a whole long time and the longest long date at the default text size;
    // the score takes the rest.
    list->setColumnWidths(QStringLiteral("35, 95, 225, 275"));
    list->DeleteAllRows();
    for (const SessionEntry &entry : *sessions)
        list->AddRow({entry.Bookmark, entry.Time, entry.Date, entry.Chapter, entry.Score});
    List2_Change();
}

void frmMain::List2_Change()
{
    const MultiColumnListBox *list = sessionList(this);
    const int row = list->ListIndex();
    setFieldText(QStringLiteral("txtID"), list->Cell(row, 0));
    setFieldText(QStringLiteral("txtChapter2"), list->Cell(row, 3));
    // A session can be loaded or deleted whenever one is chosen, whatever its chapter.
    const bool chosen = !list->Cell(row, 0).isEmpty();
    setEnabledControl(QStringLiteral("cmdLoad"), chosen);
    setEnabledControl(QStringLiteral("cmdDelete2"), chosen);
}

void frmMain::List2_DoubleClick()
{
    push(QStringLiteral("cmdLoad"));
}

void frmMain::List2_MouseEnter()
{
    sessionList(this)->setCursor(Qt::PointingHandCursor);
}

void frmMain::CanRecall_MouseEnter()
{
    if (auto *panel = control<QWidget>(QStringLiteral("CanRecall")))
        panel->setCursor(Qt::ArrowCursor);
}

void frmMain::cmdLoad_Action()
{
    const QString id = fieldText(QStringLiteral("txtID"));
    if (id.isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("Are you sure you would like to resume Saved Session ") + id
                  + QStringLiteral("? ")))
        return;
    const RecordSet session = SessionTable::load(MOX5D, id);
    if (session.failed()) {
        MsgBox(QStringLiteral("The questions could not be read. The questions on show stay."));
        return;
    }
    if (session.RecordCount() == 0) {
        MsgBox(QStringLiteral("Saved Session ") + id + QStringLiteral(" no longer exists."));
        return;
    }
    if (!offerToSavePendingEdit())
        return;
    rs = session;
    startNewPass();
    // It goes on at the question it reached; one that is gone since leaves it at its first.
    const QString reached = rs.valueAt(0, QStringLiteral("MarkLast"));
    int row = 0;
    while (row < rs.RecordCount()
           && (reached.isEmpty() || rs.valueAt(row, QStringLiteral("Call")) != reached))
        ++row;
    rs.moveTo(row < rs.RecordCount() ? row : 0);
    setFieldNumber(QStringLiteral("txtSet"), rs.position() + 1);
    if (auto *bar = ProgressBar1())
        bar->setMaximum(rs.RecordCount());
    // The display brings back the session's tallies and the question it reached.
    setFieldText(QStringLiteral("txtCloneTell"), QStringLiteral("Clone"));
    showMovedTo(true);
    cmdCancel2_Action();
    txtK()->setText(txtChapter()->text());
}

void frmMain::cmdDelete2_Action()
{
    const QString id = fieldText(QStringLiteral("txtID"));
    if (id.isEmpty())
        return;
    if (!AskYesNo(QStringLiteral("Do you really want to delete Session ID ") + id
                  + QStringLiteral("? ")))
        return;
    const bool removed = SessionTable::remove(MOX5D, id);
    MOX5D.Commit();
    if (!removed) {
        MsgBox(QStringLiteral("The session could not be deleted."));
        return;
    }
    MultiColumnListBox *list = sessionList(this);
    delete list->takeTopLevelItem(list->ListIndex());
    list->setListIndex(-1);
    List2_Change();
}

void frmMain::cmdDeleteAll_Action()
{
    if (!AskYesNo(QStringLiteral("Do you really want to delete all save Sessions? ")))
        return;
    const bool removed = SessionTable::removeAll(MOX5D);
    MOX5D.Commit();
    if (!removed) {
        MsgBox(QStringLiteral("The sessions could not be deleted."));
        return;
    }
    sessionList(this)->DeleteAllRows();
    List2_Change();
}

void frmMain::cmdCancel2_Action()
{
    setShown(QStringLiteral("CanRecall"), false);
    setShown(QStringLiteral("GroupBox14"), true);
    setShown(QStringLiteral("Canvas1"), true);
    setEnabledControl(QStringLiteral("cmdClone"), true);
    setEnabledControl(QStringLiteral("cmdRecall"), true);
}

// The hidden Old Load button resumes a session kept in Recall; nothing shows or enables it.
void frmMain::cmdOldLoad_Action() {}
