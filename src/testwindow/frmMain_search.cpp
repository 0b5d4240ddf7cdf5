#include "frmMain.h"

#include "Label.h"
#include "MessageService.h"
#include "QuestionTable.h"
#include "Timer.h"
#include "frmContents.h"
#include "frmInput.h"

// Reaching questions by their text (the search box and find-one) and the random tests of
// one chapter or of the whole bank with their number prompt.

namespace {

const QString kAll = QStringLiteral("All");
const QString kNoQuestions = QStringLiteral("There are no questions to choose from.");
const int kQuickTestSize = 10;

void openNumberPrompt(const QString &route)
{
    frmInput *prompt = frmInput::instance();
    prompt->lblTitle()->setText(QStringLiteral("How Many Questions Would Like For This Test?"));
    prompt->txtTrace()->setText(route);
}

} // namespace

void frmMain::startDrawnSet(const RecordSet &set)
{
    if (!offerToSavePendingEdit())
        return;
    rs = set;
    startNewPass();
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    if (auto *bar = ProgressBar1())
        bar->setMaximum(rs.RecordCount());
    // First puts the question cursor, the Mark cursor and the counter on the first row.
    push(QStringLiteral("cmdFirst"));
}

// --- The search box ----------------------------------------------------------------------

void frmMain::cmdSearch_Action()
{
    setShown(QStringLiteral("txtInput"), true);
    setEnabledControl(QStringLiteral("cmdSearch"), false);
    txtInput()->setFocus();
    setFieldText(QStringLiteral("lblB"), fieldText(QStringLiteral("txtSet")));
}

void frmMain::txtInput_LostFocus()
{
    setShown(QStringLiteral("txtInput"), false);
    setEnabledControl(QStringLiteral("cmdSearch"), true);
}

bool frmMain::txtInput_KeyDown(const QString &key)
{
    if (key != QLatin1String("\r"))
        return false;
    // "%" and "_" in the text stay wildcards; the text itself is a bound value.
    RecordSet found = QuestionTable::search(MOX5D, txtInput()->text());
    txtInput()->clear();
    setShown(QStringLiteral("txtInput"), false);
    setEnabledControl(QStringLiteral("cmdSearch"), true);
    // The display cannot tell a first match without a stem from no match, so neither can
    // the search; without a match the set of the current chapter (or the bank) returns.
    if (found.RecordCount() == 0 || found.valueAt(0, QStringLiteral("Question")).isEmpty())
        found = QuestionTable::chapter(MOX5D, txtK()->text());
    // Should that fail too, the set held before stays, back at its start.
    startDrawnSet(found.RecordCount() > 0 ? found : rs);
    // First once more after this event, so that what the user sees last is the first row
    // whatever ran in between.
    if (auto *timer = control<Timer>(QStringLiteral("Timer5")))
        timer->setMode(Timer::Single);
    // The Return is spent: passed on, it would also push the window's default button (the
    // builder's Create Test while its panel is open).
    return true;
}

// --- Find-one ------------------------------------------------------------------------------

void frmMain::cmdFindFast_Action()
{
    const QString wanted = frmContents::instance()->txtQuestion()->text();
    // From the question on show onwards, then from the first: the question may lie before.
    const int rows = rs.RecordCount();
    const int from = qMax(0, rs.position());
    int found = -1;
    for (int step = 0; step < rows && found < 0; ++step) {
        const int row = (from + step) % rows;
        if (rs.valueAt(row, QStringLiteral("Question")) == wanted)
            found = row;
    }
    // A question that the set does not hold leaves the window where it stood.
    if (found < 0 || !offerToSavePendingEdit())
        return;
    // A move like the navigation buttons': the found question brings its own buttons, choice
    // and light.
    leaveQuestion();
    rs.moveTo(found);
    setFieldNumber(QStringLiteral("txtSet"), found + 1);
    showMovedTo(true);
}

// --- Random tests ----------------------------------------------------------------------------

bool frmMain::RandomFromCurrent_Action()
{
    openNumberPrompt(QStringLiteral("1"));
    return false;
}

bool frmMain::RandomAll_Action()
{
    openNumberPrompt(QStringLiteral("2"));
    return false;
}

void frmMain::CallRandomChapter()
{
    const int count = frmInput::questionCount(txtInput()->text());
    if (count < 1) {
        MsgBox(frmInput::kNotNumeric);
        return;
    }
    // A count beyond the chapter's size brings the whole chapter.
    const RecordSet drawn = QuestionTable::random(MOX5D, txtK()->text(), count);
    if (drawn.RecordCount() == 0) {
        MsgBox(kNoQuestions);
        return;
    }
    startDrawnSet(drawn);
}

void frmMain::CallRandomAll()
{
    const int count = frmInput::questionCount(txtInput()->text());
    if (count < 1) {
        MsgBox(frmInput::kNotNumeric);
        return;
    }
    const RecordSet drawn = QuestionTable::random(MOX5D, kAll, count);
    if (drawn.RecordCount() == 0) {
        MsgBox(kNoQuestions);
        return;
    }
    txtK()->setText(kAll);
    startDrawnSet(drawn);
}

void frmMain::cmdInput_Action()
{
    openNumberPrompt(QStringLiteral("1"));
    const RecordSet drawn = QuestionTable::random(MOX5D, txtK()->text(), kQuickTestSize);
    if (drawn.RecordCount() == 0) {
        MsgBox(kNoQuestions);
        return;
    }
    startDrawnSet(drawn);
}
