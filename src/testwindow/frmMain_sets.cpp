#include "frmMain.h"

#include "AnswerModes.h"

#include "CheckBox.h"
#include "MagicSpellerTA.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "PopupMenu.h"
#include "ProgressBar.h"
#include "QuestionTable.h"
#include "StoreCheck.h"
#include "TextField.h"
#include "Timer.h"

#include <QAction>

// The question set on show: how each kind of set is loaded, how the current row reaches the
// controls, and how the four buttons move through it. The counter, the question cursor and
// the Mark cursor move together, so that position n always shows row n and Mark row n.

namespace {

const QString kAll = QStringLiteral("All");
const QString kNoIncorrect
    = QStringLiteral("You have no incorrectly answered questions currently stored.");

const char *const kOptionAreas[] = {"txtA", "txtB", "txtC", "txtD"};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// --- The current question --------------------------------------------------------------

void frmMain::UpdateDisplay()
{
    static const struct
    {
        const char *column;
        const char *field;
    } kCopies[] = {
        {"Question", "txtQuestion"},
        {"A", "txtA"},
        {"B", "txtB"},
        {"C", "txtC"},
        {"D", "txtD"},
        {"Answer", "txtAnswer"},
        {"Chapter", "txtChapter"},
        {"QNUM", "txtQNUM"},
        {"Call", "txtCall"},
        {"FF", "txtLevel"},
        {"Memo", "txtNotes"},
        {"X", "txtX"},
        {"Elephant", "txtElephant"},
        {"E", "txtE"},
        {"Snoop", "txtSnoop"},
        {"Remember", "txtRemember"},
        {"Teach", "txtTeach"},
        {"Picture", "txtImage"},
        {"Video", "txtVideo"},
    };
    for (const auto &copy : kCopies)
        setFieldText(name(copy.field), rs.Field(name(copy.column)));
    // The answer field holds one character: a letter stored by hand with a blank before it
    // would show as the blank, and every choice would be judged against that.
    setFieldText(QStringLiteral("txtAnswer"), rs.Field(QStringLiteral("Answer")).trimmed());
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    CallFonts();
    pairMark();
    if (sameText(fieldText(QStringLiteral("txtCloneTell")), QStringLiteral("Clone"))) {
        // The first display of a loaded session brings back its tallies.
        setFieldText(QStringLiteral("txtCorrect"), rs.Field(QStringLiteral("Right")));
        setFieldText(QStringLiteral("txtIncorrect"), rs.Field(QStringLiteral("Wrong")));
        setFieldText(QStringLiteral("txtScore"), rs.Field(QStringLiteral("Score")));
        setFieldText(QStringLiteral("txtLastClone"), rs.Field(QStringLiteral("MarkLast")));
    }
    setFieldText(QStringLiteral("txtCloneTell"), QString());
    GetLights();
}

void frmMain::UpDateCall()
{
    showBankCount();
    const RecordSet next = QuestionTable::chapter(MOX5D, txtK()->text());
    if (next.failed())
        return;
    // The fields go on showing the question shown before until the next display.
    rs = next;
    rs.MoveFirst();
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
}

// --- Loading a set -----------------------------------------------------------------------

bool frmMain::loadSet(const RecordSet &next, const QString &emptyMessage)
{
    if (!offerToSavePendingEdit())
        return false;
    if (next.failed()) {
        MsgBox(QStringLiteral("The questions could not be read. The questions on show stay."));
        return false;
    }
    if (next.RecordCount() == 0 && !emptyMessage.isEmpty()) {
        MsgBox(emptyMessage);
        return false;
    }
    rs = next;
    startAtFirst();
    return true;
}

void frmMain::startNewPass()
{
    // Row n of Mark belongs to position n of the set on show: a new set has none answered,
    // and each of its positions needs its row, also when the bank has grown since the
    // opening (a chapter copied in the table of contents).
    {
        const StoreCheck once;
        clearMarks();
        topUpMarks(rs.RecordCount());
    }
    setFieldText(QStringLiteral("lblX"), QString());
    wq = MarkTable::all(MOX5D);
}

void frmMain::startAtFirst()
{
    startNewPass();
    rs.MoveFirst();
    setFieldText(QStringLiteral("txtSet"), QStringLiteral("1"));
    if (auto *bar = ProgressBar1())
        bar->setMaximum(rs.RecordCount());
    showMovedTo(true);
}

void frmMain::cmb1_Change()
{
    auto *chapters = control<PopupMenu>(QStringLiteral("cmb1"));
    if (chapters->currentText() == QStringLiteral("List Of Chapters"))
        return;
    if (!offerToSavePendingEdit()) {
        // The question stays, and so does its chapter in the pop-up.
        const QSignalBlocker quiet(chapters);
        chapters->setCurrentIndex(chapters->findText(txtK()->text()));
        return;
    }
    // Read first: a chapter that cannot be read leaves the pass on show as it was.
    const RecordSet next = QuestionTable::chapter(MOX5D, chapters->currentText());
    if (next.failed()) {
        MsgBox(QStringLiteral("The questions could not be read. The questions on show stay."));
        return;
    }
    setShown(QStringLiteral("txtAnswer"), false);
    setShown(QStringLiteral("txtSA"), false);
    txtK()->setText(chapters->currentText());
    showBankCount();
    rs = next;
    showLockItems();
    setShown(QStringLiteral("cmdSave2"), false);
    for (const char *tally : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        setFieldNumber(name(tally), 0);
    showRenumberItems(sameText(txtK()->text(), kAll));
    startAtFirst();
}

void frmMain::ReloadChapter()
{
    // With "All" the whole bank is the chapter on show.
    loadSet(QuestionTable::chapter(MOX5D, txtK()->text()));
}

void frmMain::ReloadDatabase()
{
    loadSet(QuestionTable::chapter(MOX5D, txtK()->text()));
}

bool frmMain::QuestionsResetToDisplayBothLevels_Action()
{
    loadSet(QuestionTable::chapter(MOX5D, txtK()->text()));
    return true;
}

bool frmMain::QuestionsOrderQuestions_Action()
{
    loadSet(QuestionTable::chapter(MOX5D, txtK()->text()));
    return true;
}

bool frmMain::QuestionsRamdomizeQuestions_Action()
{
    loadSet(QuestionTable::shuffled(MOX5D, txtK()->text()));
    return true;
}

bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action()
{
    // Finding none keeps the session on show instead of closing the window.
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Level1, txtK()->text()),
            QStringLiteral("THERE ARE NO LEVEL 1 QUESTIONS."));
    return true;
}

bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action()
{
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Level2, txtK()->text()),
            QStringLiteral("THERE ARE NO LEVEL 2 QUESTIONS."));
    return true;
}

void frmMain::FindNew()
{
    loadSet(QuestionTable::withMarker(MOX5D, NoteMarker::New),
            QStringLiteral("There are no new questions."));
}

void frmMain::FindChange()
{
    loadSet(QuestionTable::withMarker(MOX5D, NoteMarker::Updated),
            QStringLiteral("There are no updated questions."));
}

void frmMain::FindScene()
{
    loadSet(QuestionTable::withMarker(MOX5D, NoteMarker::Scenario),
            QStringLiteral("There are no scenario questions."));
}

// Drills of the question memory from the menu. One that finds nothing keeps the test on show:
// the session goes on. A chapter drill while the whole bank is on show drills the whole bank.
bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, txtK()->text()),
            kNoIncorrect);
    return true;
}

bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, kAll), kNoIncorrect);
    return true;
}

bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Elephant, txtK()->text()), kNoIncorrect);
    return true;
}

bool frmMain::QuestionsAllElephant_Action()
{
    loadSet(QuestionTable::filtered(MOX5D, QuestionFilter::Elephant, kAll), kNoIncorrect);
    return true;
}

void frmMain::GetDataBaseNumber()
{
    // Counted by the database: the builder needs the numbers, not the rows.
    const bool bank
        = setCountField(QStringLiteral("txtSqlCall"), QuestionTable::count(MOX5D, kAll));
    setFieldText(QStringLiteral("txtDatabaseCount"), fieldText(QStringLiteral("txtSqlCall")));
    const bool chapter
        = setCountField(QStringLiteral("txtQuestionCount"),
                        QuestionTable::count(MOX5D, fieldText(QStringLiteral("txtSelectChapter"))));
    if (!bank || !chapter)
        sayCountUnread();
}

// --- Moving through the set --------------------------------------------------------------

void frmMain::leaveQuestion()
{
    setShown(QStringLiteral("txtAnswer"), false);
    if (isShown(QStringLiteral("cmdVideo"))) {
        // A playing video leaves traces behind; the focus passes on as the design does.
        repaint();
        if (auto *chapters = control<QWidget>(QStringLiteral("cmb1")))
            chapters->setFocus();
        if (auto *next = control<QWidget>(QStringLiteral("cmdNext")))
            next->setFocus();
    }
}

void frmMain::clearAnswerState(bool resultToo)
{
    clearChoice();
    setShown(QStringLiteral("txtAnswer"), false);
    if (resultToo)
        setShown(QStringLiteral("txtSA"), false);
}

void frmMain::navigationTail(bool readAloud)
{
    setShown(QStringLiteral("cmdTeach2"), !fieldText(QStringLiteral("txtTeach")).isEmpty());
    if (auto *speak = control<CheckBox>(QStringLiteral("chkSpeak"));
        readAloud && speak && speak->isChecked())
        push(QStringLiteral("cmdRead"));
    setShown(QStringLiteral("Canvas4"), false);
    setShown(QStringLiteral("cmdPicture"), !fieldText(QStringLiteral("txtImage")).isEmpty());
    setShown(QStringLiteral("mov1"), false);
    setShown(QStringLiteral("cmdVideo"), !fieldText(QStringLiteral("txtVideo")).isEmpty());
    if (inMode(AnswerMode::ShowCorrect)) {
        CallAnswerShow();
    } else {
        for (const char *area : kOptionAreas)
            setShown(name(area), true);
    }
}

void frmMain::showMovedTo(bool clearChoiceNow, bool readAloud)
{
    // The n-th Mark row belongs to position n, whatever the set holds.
    wq.moveTo(rs.position());
    UpdateDisplay();
    if (auto *bar = ProgressBar1())
        bar->setValue(qMin(int(fieldVal(QStringLiteral("txtSet"))), bar->maximum()));
    if (clearChoiceNow)
        clearAnswerState(true);
    navigationTail(readAloud);
}

void frmMain::cmdFirst_Action()
{
    if (rs.RecordCount() == 0 || !offerToSavePendingEdit())
        return;
    leaveQuestion();
    setFieldText(QStringLiteral("txtSet"), QStringLiteral("1"));
    rs.MoveFirst();
    showMovedTo(true);
}

void frmMain::cmdPrevious_Action()
{
    if (rs.RecordCount() == 0 || !offerToSavePendingEdit())
        return;
    leaveQuestion();
    if (rs.position() > 0)
        rs.MovePrevious();
    // The counter follows the cursor, so the two cannot drift apart.
    setFieldNumber(QStringLiteral("txtSet"), rs.position() + 1);
    showMovedTo(true);
}

void frmMain::cmdNext_Action()
{
    if (rs.RecordCount() == 0 || !offerToSavePendingEdit())
        return;
    leaveQuestion();
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    if (rs.position() >= rs.RecordCount() - 1) {
        MsgBox(QStringLiteral("This is the last question."));
        if (inMode(AnswerMode::DontTell)) {
            setShown(QStringLiteral("cmdCheat"), false);
            setShown(QStringLiteral("grp1"), true);
        }
    } else {
        rs.MoveNext();
        setFieldNumber(QStringLiteral("txtSet"), rs.position() + 1);
        wq.moveTo(rs.position());
        UpdateDisplay();
        if (auto *bar = ProgressBar1())
            bar->setValue(qMin(int(fieldVal(QStringLiteral("txtSet"))), bar->maximum()));
    }
    if (inMode(AnswerMode::TurboAnswer)) {
        // The result of the answer that moved on stays in view.
        clearAnswerState(false);
    } else if (auto *timer = control<Timer>(QStringLiteral("Timer4"))) {
        // After the event, so that the click that chose the answer has ended first.
        timer->setMode(Timer::Single);
    }
    navigationTail();
}

void frmMain::showFirstAfterPrinting()
{
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    setFieldText(QStringLiteral("txtSet"), QStringLiteral("1"));
    // The print-out was no move of the user's: what was chosen stays, nothing is read aloud.
    showMovedTo(false, false);
}

void frmMain::cmdLast_Action()
{
    if (rs.RecordCount() == 0 || !offerToSavePendingEdit())
        return;
    leaveQuestion();
    rs.MoveLast();
    // Straight to the last position, the Mark cursor too: no walk that could miss its row.
    setFieldNumber(QStringLiteral("txtSet"), rs.RecordCount());
    showMovedTo(true);
}
