/*
 * Takes an answer from the click to the score. A label or picture press leads to an option's radio
 * button, whose action goes through chooseLetter; recordAnswer stores the result, and
 * cmdAnswer2_Action then marks the position, counts, and hands over to moveOnAndReport for speech,
 * the next question and the light. The form's text fields are the shared working state: the
 * methods read the mode, the right letter and the last choice back from them. The members
 * m_choiceToCount and m_resultQueued carry a value across a push and are reset right after it, so
 * the code relies on push running its handler before it returns. Database writes are committed
 * first and then reported through checkStored, and a failed answer or mark stops the counting.
 */
#include "frmMain.h"

#include "AnswerModes.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "ElasticCanvas.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "Pictures.h"
#include "QuestionTable.h"
#include "RadioButton.h"
#include "SettingsTable.h"
#include "SpeechService.h"
#include "StoreCheck.h"
#include "Timer.h"

#include <QAction>

// Answering: choosing an option, judging it and writing the question's memory, counting it
// once per position and pass, the answer modes, the light and what is spoken, and the
// resets of the question memory.

namespace {

// The value of a set flag. The lblX test in cmdAnswer2_Action compares with it exactly, case
// included, unlike the comparisons made through sameText.
const QString kX = QStringLiteral("X");
// Stands for the whole bank wherever a chapter name is expected, both in the text of txtK and as
// an argument to the QuestionTable calls.
const QString kAll = QStringLiteral("All");
const QString kCorrect = QStringLiteral("Correct");
const QString kIncorrect = QStringLiteral("Incorrect");
// The position in this array is the option index used throughout, 0 for A up to 3 for D. Control
// names and the spoken corrections depend on the same order.
const QString kLetters[]
    = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

// Builds a control or field name from a prefix and an option index: "rad" with 2 gives "radC". The
// index is not checked, so a -1 from optionIndex or chosenOption must be filtered out before it
// gets here.
QString optionName(const char *prefix, int index)
{
    return QLatin1String(prefix) + kLetters[index];
}

// Ignores case but not spaces: "b" equals "B", while "B " does not.
bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The texts of the memory resets' confirmations and closing message.
const QString kTakeEffect
    = QStringLiteral("Please exit out of chapter for changes to take effect.");
const QString kResetFailed
    = QStringLiteral("The memory could not be cleared. Nothing was changed.");
const QString kWholeBankLoaded
    = QStringLiteral("All chapters are loaded. Choose a chapter first, or use the command that "
                     "clears the entire database.");
const QString kQuestionMemoryWhy
    = QStringLiteral("The Question Memory remembers all the questions you incorrectly answered "
                     "and displays the statitics on the Table Of Content Window.  Deleting it "
                     "will reset your questions statistics to 0.");
const QString kElephantWhy
    = QStringLiteral("The Elephant Memory remembers all the questions you incorrectly answered "
                     "no matter if you reset the Standard Question Memory.");

QString confirmation(const QString &question, const QString &why)
{
    return question + QStringLiteral("\n\n") + why;
}

} // namespace

// Returns 0 to 3, or -1 for empty text or anything that is not one of the four letters. Callers
// that index with the result have to test for -1 first.
int frmMain::optionIndex(const QString &letter)
{
    for (int i = 0; i < 4; ++i) {
        if (sameText(letter, kLetters[i]))
            return i;
    }
    return -1;
}

// Reads txtOption afresh at each call and keeps no copy, so changing that field changes the
// behaviour of the next test at once.
bool frmMain::inMode(const QString &mode) const
{
    return sameText(fieldText(QStringLiteral("txtOption")), mode);
}

// --- Choosing an option ---------------------------------------------------------------------

void frmMain::drawChoicePictures(int chosen)
{
    // Redraws the four pictures together, so that at most one shows as chosen. Passing -1 matches
    // no index and turns them all off.
    for (int i = 0; i < 4; ++i) {
        if (auto *picture = control<Canvas>(optionName("rad", i)))
            picture->setBackdrop(i == chosen ? Pictures::radOn() : Pictures::radOff());
    }
}

// Resets buttons and pictures together; clearing just one of them would let the picture disagree
// with what chosenOption returns.
void frmMain::clearChoice()
{
    for (int i = 0; i < 4; ++i) {
        if (auto *radio = control<RadioButton>(optionName("opt", i)))
            radio->setValue(false);
    }
    drawChoicePictures(-1);
}

// The radio buttons decide, not the pictures, because a picture is drawn as chosen before its
// button is set. Returns -1 when no button is set.
int frmMain::chosenOption() const
{
    for (int i = 0; i < 4; ++i) {
        if (auto *radio = control<RadioButton>(optionName("opt", i)); radio && radio->Value())
            return i;
    }
    return -1;
}

// Needs an index from 0 to 3 and an existing radio button. The picture is drawn before the button
// is set, because the button's action can end in clearChoice or move to another question, and a
// picture drawn after that would be out of date.
void frmMain::chooseOption(int index)
{
    drawChoicePictures(index);
    // Choosing the letter already chosen judges nothing again.
    control<RadioButton>(optionName("opt", index))->setValue(true);
}

// Draws the picture and starts Timer3 for a single run, but leaves the radio button alone. Until
// the choice follows, chosenOption still reports the earlier one.
void frmMain::pressOptionPicture(int index)
{
    if (control<Canvas>(optionName("rad", index))->Backdrop() != Pictures::radOn())
        drawChoicePictures(index);
    // The choice follows once the press has been handled.
    control<Timer>(QStringLiteral("Timer3"))->setMode(Timer::Single);
}

// The label handlers choose at once through chooseOption, whereas the picture handlers further
// down go by way of Timer3.
bool frmMain::lblA_MouseDown(int, int)
{
    chooseOption(0);
    return false;
}

bool frmMain::lblB1_MouseDown(int, int)
{
    chooseOption(1);
    return false;
}

bool frmMain::lblC_MouseDown(int, int)
{
    chooseOption(2);
    return false;
}

bool frmMain::lblD_MouseDown(int, int)
{
    chooseOption(3);
    return false;
}

bool frmMain::lblB1_KeyDown(const QString &)
{
    chooseOption(1);
    return false;
}

bool frmMain::lblC_KeyDown(const QString &)
{
    chooseOption(2);
    return false;
}

bool frmMain::lblD_KeyDown(const QString &)
{
    chooseOption(3);
    return false;
}

bool frmMain::radA_MouseDown(int, int)
{
    pressOptionPicture(0);
    return false;
}

bool frmMain::radB_MouseDown(int, int)
{
    pressOptionPicture(1);
    return false;
}

bool frmMain::radC_MouseDown(int, int)
{
    pressOptionPicture(2);
    return false;
}

bool frmMain::radD_MouseDown(int, int)
{
    pressOptionPicture(3);
    return false;
}

// --- Judging and recording a choice ------------------------------------------------------

void frmMain::countAnswer(bool right)
{
    // Raises one of the two tallies and leaves txtScore as it was, so a caller has to run
    // updateScore afterwards.
    const QString tally = right ? QStringLiteral("txtCorrect") : QStringLiteral("txtIncorrect");
    setFieldNumber(tally, fieldVal(tally) + 1);
}

void frmMain::updateScore()
{
    // Whole numbers throughout, so that a perfect run is 100.
    const qint64 right = fieldVal(QStringLiteral("txtCorrect"));
    const qint64 answered = right + fieldVal(QStringLiteral("txtIncorrect"));
    // Multiplying before dividing keeps the percentage: 2 right of 3 gives 200 / 3 = 66, while 2 /
    // 3 first would give 0. The fraction is cut off, not rounded, and with nothing answered the
    // score is 0 instead of a division by zero.
    setFieldNumber(QStringLiteral("txtScore"), answered > 0 ? 100 * right / answered : 0);
}

// Sets the form's fields, then writes the same result to the question's row. The return value
// tells the caller whether the answer was stored; on false it must not be counted.
bool frmMain::recordAnswer(const QString &letter, bool right)
{
    setFieldText(QStringLiteral("txtSA"), right ? kCorrect : kIncorrect);
    setFieldText(QStringLiteral("txtX"), right ? QString() : kX);
    // A right answer empties txtX but does not touch these two fields, so a question once missed
    // keeps them set even after it is answered correctly.
    if (!right) {
        setFieldText(QStringLiteral("txtElephant"), kX);
        setFieldText(QStringLiteral("txtE"), kX);
    }
    setFieldText(QStringLiteral("txtSnoop"), letter);
    setFieldText(QStringLiteral("txtRemember"), kX);
    // One statement: the flags of an answer are stored together or not at all.
    const bool stored = QuestionTable::writeAnswer(rs, letter, right);
    MOX5D.Commit();
    return checkStored(stored, QStringLiteral("your answer"));
}

// Runs for a newly chosen letter and stores it straight away in every mode; the modes differ in
// when it is counted. With the Answer button, choosing A and then B stores two results in turn,
// but nothing is counted until the button is pressed, and then B alone is judged.
void frmMain::chooseLetter(const QString &letter)
{
    if (!rs.hasRow()) {
        // Nothing is shown, so there is nothing to answer.
        clearChoice();
        return;
    }
    const bool right = QuestionTable::isRightAnswer(letter, fieldText(QStringLiteral("txtAnswer")));
    // With the Answer button the choice that stands when it is pressed is the one counted.
    const bool waitsForAnswer = inMode(AnswerMode::UseAnswerButton);
    // An answer that could not be stored is not counted either; the choice is cleared, so
    // that the same letter can be chosen again.
    if (!recordAnswer(letter, right)) {
        clearChoice();
        return;
    }
    if (waitsForAnswer)
        return;
    // Counted by cmdAnswer2, once the position's mark is stored.
    m_choiceToCount = right;
    push(QStringLiteral("cmdAnswer2"));
    // Emptied so that a later press of cmdAnswer2 that does not come from a choice cannot count
    // this result a second time.
    m_choiceToCount.reset();
}

void frmMain::optA_Action()
{
    chooseLetter(kLetters[0]);
}

void frmMain::optB_Action()
{
    chooseLetter(kLetters[1]);
}

void frmMain::optC_Action()
{
    chooseLetter(kLetters[2]);
}

void frmMain::optD_Action()
{
    chooseLetter(kLetters[3]);
}

// --- Completing an answer ----------------------------------------------------------------

void frmMain::cmdAnswer2_Action()
{
    // With the Answer button, a press without a chosen option returns here, before speech is
    // stopped or the answer revealed.
    const bool answerButton = inMode(AnswerMode::UseAnswerButton);
    const int chosen = chosenOption();
    if (!rs.hasRow() || (answerButton && chosen < 0))
        return;
    stopSpeech();
    // The other modes reveal nothing at this point; the turbo mode shows txtSA later, in
    // moveOnAndReport.
    if (answerButton || inMode(AnswerMode::BypassAnswerButton)) {
        setShown(QStringLiteral("txtAnswer"), true);
        setShown(QStringLiteral("txtSA"), true);
    }
    // A position whose mark could not be stored, or that has no Mark row to store it in,
    // would be counted again at every answer, so the answer counts only once its mark is
    // stored.
    const bool counts = wq.hasRow() && fieldText(QStringLiteral("lblX")) != kX;
    // With the Answer button the standing choice is judged again here, and the early return above
    // guarantees that chosen is a valid index. In the other modes the result comes from
    // chooseLetter; if there is none, neither tally changes below, though txtCount1 can still
    // rise.
    const std::optional<bool> chosenRight = answerButton
        ? std::optional<bool>(
            QuestionTable::isRightAnswer(kLetters[chosen], fieldText(QStringLiteral("txtAnswer"))))
        : m_choiceToCount;
    // This call sets lblX, so whether the answer counts has to be settled before it. On failure
    // the question stays where it is and nothing is counted.
    if (!UpDateMark())
        return;
    // With 3 right and 1 wrong so far, a first right answer here makes the tallies 4 and 1 and the
    // score 400 / 5 = 80. Answering the same marked position again skips this block but still
    // speaks, moves on and sets the light.
    if (counts) {
        if (chosenRight)
            countAnswer(*chosenRight);
        setFieldNumber(QStringLiteral("txtCount1"), fieldVal(QStringLiteral("txtCount1")) + 1);
        updateScore();
    }
    moveOnAndReport();
}

void frmMain::moveOnAndReport()
{
    // Both modes are read before the push, so the decision to move on rests on the mode in which
    // the question was answered.
    const bool turbo = inMode(AnswerMode::TurboAnswer);
    const bool movesOn = turbo || inMode(AnswerMode::DontTell);
    auto *speak = control<CheckBox>(QStringLiteral("chkSpeak"));
    // A form without the check box counts as one with speech turned off.
    const bool spoken = speak && speak->isChecked();
    if (turbo)
        setShown(QStringLiteral("txtSA"), true);
    // The result goes first, while the fields still hold the question answered; the reading
    // of the next question then queues behind it instead of cutting it off.
    if (spoken)
        CallSpeak();
    if (movesOn) {
        // Tells cmdRead_Action not to silence the result just queued. It stays false when nothing
        // was spoken, and is cleared after the push so that later readings interrupt again.
        m_resultQueued = spoken;
        push(QStringLiteral("cmdNext"));
        m_resultQueued = false;
    }
    // Comes last, so in the modes that move on the light is worked out from the fields as they
    // stand after cmdNext.
    GetLights();
}

void frmMain::clearMarks()
{
    const bool cleared = MarkTable::clear(MOX5D);
    MOX5D.Commit();
    checkStored(cleared, QStringLiteral("the cleared marks of answered questions"));
}

void frmMain::topUpMarks(int positions)
{
    // A position left without its row cannot be marked, and so its answers do not count.
    const bool added = MarkTable::topUp(MOX5D, positions);
    MOX5D.Commit();
    checkStored(added, QStringLiteral("the marks of the questions on show"));
}

// Returns false only when storing the mark failed. Having no row to mark returns true, so the
// caller carries on, but cmdAnswer2_Action has already decided not to count such an answer.
bool frmMain::UpDateMark()
{
    setFieldText(QStringLiteral("txtIDKey"), fieldText(QStringLiteral("txtKey")));
    // Kept so that a failed store can put lblX back; otherwise the position would look marked and
    // the next attempt would not be counted.
    const QString before = fieldText(QStringLiteral("lblX"));
    setFieldText(QStringLiteral("lblX"), kX);
    if (!wq.hasRow())
        return true;
    // The Mark cursor keeps its row and the stored mark, so nothing is read again.
    const bool marked = MarkTable::mark(wq);
    MOX5D.Commit();
    if (!checkStored(marked, QStringLiteral("the mark of the question answered"))) {
        setFieldText(QStringLiteral("lblX"), before);
        return false;
    }
    // The field is filled from the stored mark instead of the assumed one, so the later test for
    // counting rests on what the row holds.
    setFieldText(QStringLiteral("lblX"), wq.Field(QStringLiteral("XX")));
    return true;
}

void frmMain::UpDateXX()
{
    setFieldNumber(QStringLiteral("lblB"), fieldVal(QStringLiteral("txtQNUM")));
    setFieldText(QStringLiteral("lblX"), kX);
    const bool marked = QuestionTable::setSessionMark(rs, kX);
    MOX5D.Commit();
    checkStored(marked, QStringLiteral("the mark of the question answered"));
    // Read before showSavedRow and written after it, so lblB ends with the number txtCall held
    // before the row was shown again, not with the txtQNUM value set above.
    const qint64 bankNumber = fieldVal(QStringLiteral("txtCall"));
    showSavedRow(rs.rowid(), rs.position());
    setFieldNumber(QStringLiteral("lblB"), bankNumber);
}

void frmMain::cmdAnswer_Action()
{
    // A one-step check of the chosen option that counts every press.
    if (!rs.hasRow())
        return;
    stopSpeech();
    setFieldText(QStringLiteral("lblX"), kX);
    setEnabledControl(QStringLiteral("cmdSave2"), true);
    push(QStringLiteral("cmdSave2"));
    setEnabledControl(QStringLiteral("cmdSave"), false);
    const int chosen = chosenOption();
    // With an option chosen, the result is stored before the tally rises, and a failed store
    // leaves both the tallies and txtCount1 unchanged.
    if (chosen >= 0) {
        const bool right = QuestionTable::isRightAnswer(kLetters[chosen],
                                                        fieldText(QStringLiteral("txtAnswer")));
        if (!recordAnswer(kLetters[chosen], right))
            return;
        countAnswer(right);
    } else {
        setFieldText(QStringLiteral("txtRemember"), kX);
        // With no option chosen the question is just marked as answered. Neither tally rises, so
        // the score stays the same although txtCount1 goes up below: 1 right with a count of 2
        // still scores 100.
        const bool stored = QuestionTable::markAnswered(rs);
        MOX5D.Commit();
        if (!checkStored(stored, QStringLiteral("your answer")))
            return;
    }
    // The answer is revealed after the store has succeeded, unlike in cmdAnswer2_Action, which
    // reveals it before marking the position.
    if (inMode(AnswerMode::UseAnswerButton) || inMode(AnswerMode::BypassAnswerButton)) {
        setShown(QStringLiteral("txtAnswer"), true);
        setShown(QStringLiteral("txtSA"), true);
    }
    setFieldNumber(QStringLiteral("txtCount1"), fieldVal(QStringLiteral("txtCount1")) + 1);
    updateScore();
    moveOnAndReport();
}

// --- The light and what is spoken -----------------------------------------------------------

void frmMain::GetLights()
{
    // Compares the last chosen letter with the right one and does not look at txtSA. For a right
    // answer of B, "b" gives green, "C" gives red and an empty txtSnoop gives blue.
    const QString snoop = fieldText(QStringLiteral("txtSnoop"));
    Pictures::Picture picture;
    if (sameText(snoop, fieldText(QStringLiteral("txtAnswer"))))
        picture = Pictures::green_glass();
    else if (snoop.isEmpty())
        picture = Pictures::blue_glass();
    else
        picture = Pictures::red_glass();
    if (auto *light = control<ElasticCanvas>(QStringLiteral("Light1"))) {
        light->setSourceImage(picture);
        light->update();
    }
}

void frmMain::say(const QString &text)
{
    // The false flag queues the text behind what is being spoken, which lets several calls in a
    // row be heard in order.
    SpeechService::current().speak(text, false);
}

void frmMain::stopSpeech()
{
    // Sends a single space with the interrupting flag set, so current speech is cut off by text
    // that has no words in it.
    SpeechService::current().speak(QStringLiteral(" "), true);
}

// Works from txtSA and stays silent if it holds neither result. For a wrong answer where C is
// right it queues "Incorrect!", the correction for C and then the text of txtC.
void frmMain::CallSpeak()
{
    static const QString kCorrection[] = {
        QStringLiteral("The Correct Answer was A! "), QStringLiteral("The Correct Answer was B! "),
        QStringLiteral("The Correct Answer was C!"), QStringLiteral("The Correct Answer was D! ")};
    const QString result = fieldText(QStringLiteral("txtSA"));
    if (sameText(result, kIncorrect)) {
        say(QStringLiteral("Incorrect!"));
        const int correct = optionIndex(fieldText(QStringLiteral("txtAnswer")));
        // If txtAnswer holds none of the four letters, just the word "Incorrect!" is spoken, since
        // -1 cannot index the corrections.
        if (correct >= 0) {
            say(kCorrection[correct]);
            say(fieldText(optionName("txt", correct)));
        }
    } else if (sameText(result, kCorrect)) {
        say(QStringLiteral("Correct!"));
    }
}

void frmMain::cmdRead_Action()
{
    const QString stem = fieldText(QStringLiteral("txtQuestion"));
    if (inMode(AnswerMode::ShowCorrect)) {
        // Only what the mode shows is read, queued behind whatever is being spoken.
        say(stem);
        const int correct = optionIndex(fieldText(QStringLiteral("txtAnswer")));
        // If D is right and reads exactly "All the above.", case aside, the other three options
        // are read too, because they are part of the answer. When txtAnswer is no valid letter,
        // correct is -1, no option matches in the loop and the stem is read alone.
        const bool allFour = correct == 3
            && sameText(fieldText(QStringLiteral("txtD")), QStringLiteral("All the above."));
        for (int i = 0; i < 4; ++i) {
            if (allFour || i == correct)
                say(fieldText(optionName("txt", i)) + QLatin1Char('.'));
        }
        return;
    }
    // A reading normally starts by cutting off earlier speech; the exception is the one set off by
    // moveOnAndReport while it is announcing a result.
    if (!m_resultQueued)
        stopSpeech();
    say(stem);
    for (int i = 0; i < 4; ++i) {
        say(kLetters[i] + QLatin1Char('!'));
        say(fieldText(optionName("txt", i)) + QLatin1Char('.'));
    }
}

void frmMain::cmdStop_Action()
{
    stopSpeech();
}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    if (auto *speak = control<CheckBox>(QStringLiteral("chkSpeak")))
        speak->setChecked(!speak->isChecked());
    return false;
}

// --- Answer modes ------------------------------------------------------------------------

void frmMain::applyAnswerMode(bool opening)
{
    // One row per mode, where true means shown. The name is a reference on purpose:
    // applyAnswerMode compares its address with that of AnswerMode::ShowCorrect, and a copied
    // string would never match.
    struct ModeRow
    {
        const QString &name;
        bool user, bypass, turbo, dontTell, answerButton, scoreBox, cheat;
    };
    // The first four modes hide their own menu item, since choosing the current mode again has no
    // use. Only the first row shows cmdAnswer2; the DontTell row also hides the score box and
    // shows cmdCheat.
    static const ModeRow kModes[] = {
        {AnswerMode::UseAnswerButton, false, true, true, true, true, true, false},
        {AnswerMode::BypassAnswerButton, true, false, true, true, false, true, false},
        {AnswerMode::TurboAnswer, true, true, false, true, false, true, false},
        {AnswerMode::DontTell, true, true, true, false, false, false, true},
        {AnswerMode::ShowCorrect, true, true, true, true, false, true, false},
    };
    const auto showItem = [](QAction *item, bool shown) {
        if (item)
            item->setVisible(shown);
    };
    // The menu bar outlives the window: every mode item starts shown, and the mode's row
    // hides its own, so no item stays hidden from an earlier test.
    for (QAction *item :
         {mnuUserAnswerButton(), mnuBipassAnswerButton(), OptionsTurboAnswer(), OptionsDontTell()})
        showItem(item, true);
    // A mode text that matches no row leaves the four menu items shown and the buttons as they
    // are.
    for (const ModeRow &row : kModes) {
        if (!inMode(row.name))
            continue;
        // A window opened in this mode keeps the buttons as they were made.
        if (opening && &row.name == &AnswerMode::ShowCorrect)
            break;
        showItem(mnuUserAnswerButton(), row.user);
        showItem(mnuBipassAnswerButton(), row.bypass);
        showItem(OptionsTurboAnswer(), row.turbo);
        showItem(OptionsDontTell(), row.dontTell);
        setShown(QStringLiteral("cmdAnswer2"), row.answerButton);
        setShown(QStringLiteral("grp1"), row.scoreBox);
        setShown(QStringLiteral("cmdCheat"), row.cheat);
        break;
    }
    // Also reached when the loop was left early on opening, since that break ends just the loop.
    // The other modes show the four options again, which undoes what an earlier ShowCorrect had
    // hidden.
    if (inMode(AnswerMode::ShowCorrect)) {
        CallAnswerShow();
    } else {
        for (int i = 0; i < 4; ++i)
            setShown(optionName("txt", i), true);
    }
}

// Stores the mode, reads the settings row back and then applies what was read. If storing fails,
// the label, menu items and buttons keep the previous mode. The return value is true either way,
// so it says nothing about success.
bool frmMain::switchAnswerMode(const QString &mode)
{
    const bool stored = SettingsTable::setAnswerMode(MOX5D, mode);
    MOX5D.Commit();
    if (!checkStored(stored, QStringLiteral("the answer mode")))
        return true;
    rs2 = SettingsTable::row(MOX5D);
    // The label shows what is stored.
    setFieldText(QStringLiteral("txtOption"), rs2.Field(QStringLiteral("state")));
    // Passing false means the window is already open, so the ShowCorrect row is applied in full
    // here.
    applyAnswerMode(false);
    return true;
}

bool frmMain::mnuUserAnswerButton_Action()
{
    return switchAnswerMode(AnswerMode::UseAnswerButton);
}

bool frmMain::mnuBipassAnswerButton_Action()
{
    return switchAnswerMode(AnswerMode::BypassAnswerButton);
}

bool frmMain::OptionsTurboAnswer_Action()
{
    return switchAnswerMode(AnswerMode::TurboAnswer);
}

bool frmMain::OptionsDontTell_Action()
{
    return switchAnswerMode(AnswerMode::DontTell);
}

bool frmMain::OptionShowCorrect_Action()
{
    return switchAnswerMode(AnswerMode::ShowCorrect);
}

// Hides the wrong options. With B right, txtB alone stays visible; with D right and worded as one
// of the two phrases below, all four do. If txtAnswer is not a valid letter, visibility is left as
// it was.
void frmMain::CallAnswerShow()
{
    const int correct = optionIndex(fieldText(QStringLiteral("txtAnswer")));
    if (correct < 0)
        return;
    const QString lastOption = fieldText(QStringLiteral("txtD"));
    // Case is ignored but the rest must match exactly, including the full stop in the first
    // wording and its absence in the second.
    const bool allFour = correct == 3
        && (sameText(lastOption, QStringLiteral("All the above."))
            || sameText(lastOption, QStringLiteral("All of the above")));
    for (int i = 0; i < 4; ++i)
        setShown(optionName("txt", i), allFour || i == correct);
}

// --- Memory resets ---------------------------------------------------------------------------

void frmMain::resetMemory(const QString &question, const std::function<bool()> &reset,
                          const std::function<void()> &showAfterwards)
{
    // The shared course of the resets: ask, clear, refresh, report. An empty question skips the
    // asking, as ClearMarkers_Action does, and declining leaves everything untouched without a
    // message.
    if (!question.isEmpty() && !AskYesNo(question))
        return;
    setCursor(Qt::WaitCursor);
    // The refresh runs only after a successful reset. It is optional and must be tested before the
    // call, because calling an empty std::function throws.
    const bool done = reset();
    if (done && showAfterwards)
        showAfterwards();
    // The normal cursor comes back before the message box opens, so the user is not asked to
    // respond under a wait cursor.
    unsetCursor();
    MsgBox(done ? kTakeEffect : kResetFailed);
}

// Returns true once it has told the user, and the caller then stops. The chapter resets need this
// because they pass the text of txtK on to the clearing call, and "All" there would clear the
// whole bank instead of one chapter.
bool frmMain::refuseWholeBank()
{
    if (!sameText(txtK()->text(), kAll))
        return false;
    MsgBox(kWholeBankLoaded);
    return true;
}

void frmMain::cmdClearSnoop_Action()
{
    resetMemory(confirmation(QStringLiteral("Are you sure you want to reset the Snoop Memory? "),
                             QStringLiteral("The Snoop Memory keeps track of your answer choices "
                                            "for each question.")),
                [this] { return QuestionTable::clearSnoop(MOX5D); });
}

// Asks the same question as the menu command below, but its reset covers the high scores as well.
void frmMain::cmdClearMemory_Action()
{
    resetMemory(confirmation(QStringLiteral("Are you sure you want to delete the Question Memory "
                                            "For The Entire Database? "),
                             kQuestionMemoryWhy),
                [this] { return QuestionTable::clearQuestionMemoryAndHighScores(MOX5D); });
}

bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    resetMemory(confirmation(QStringLiteral("Are you sure you want to delete the Question Memory "
                                            "For The Entire Database? "),
                             kQuestionMemoryWhy),
                [this] { return QuestionTable::clearIncorrectMemory(MOX5D, kAll); });
    return true;
}

void frmMain::cmdClearElephant_Action()
{
    ClearAllElephantMemory_Action();
}

bool frmMain::ClearAllElephantMemory_Action()
{
    resetMemory(confirmation(QStringLiteral("Are you sure you want to delete the Elephant Memory "
                                            "For The Entire Database? "),
                             kElephantWhy),
                [this] { return QuestionTable::clearElephantMemory(MOX5D, kAll); });
    return true;
}

// The chapter is read from txtK when the reset and the reload run, after the confirmation.
// Reloading the set replaces the loaded questions, which were read before their memory was
// cleared.
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    if (refuseWholeBank())
        return true;
    resetMemory(
        confirmation(QStringLiteral("Are you sure you want to delete the Question Memory For "
                                    "This Chapter? "),
                     kQuestionMemoryWhy),
        [this] { return QuestionTable::clearIncorrectMemory(MOX5D, txtK()->text()); },
        [this] { loadSet(QuestionTable::chapter(MOX5D, txtK()->text())); });
    return true;
}

bool frmMain::ClearElephantChapter_Action()
{
    if (refuseWholeBank())
        return true;
    resetMemory(
        confirmation(QStringLiteral("Are you sure you want to delete the Elephant Memory For "
                                    "This Chapter? "),
                     kElephantWhy),
        [this] { return QuestionTable::clearElephantMemory(MOX5D, txtK()->text()); },
        [this] { loadSet(QuestionTable::chapter(MOX5D, txtK()->text())); });
    return true;
}

// Runs without a confirmation and afterwards loads the whole bank, whichever chapter was open
// before.
bool frmMain::ClearMarkers_Action()
{
    resetMemory(
        QString(), [this] { return QuestionTable::clearMarkers(MOX5D); },
        [this] { loadSet(QuestionTable::chapter(MOX5D, kAll)); });
    return true;
}
