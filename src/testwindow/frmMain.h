#pragma once

#include "Clock.h"
#include "Database.h"
#include "ElasticWindow.h"
#include "MagicSpellerTA.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextField.h"

#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class ReportWriter;
class QMenu;
struct QuestionFields;

// The test window, where the user works through a question set one question at a time. One
// instance at most; other windows reach it through instance() and hand it work by setting
// its fields and pushing its hidden buttons. Its 228 controls are built from the design
// tables in frmMain_design.cpp; see README.md in this folder for the road of one answer.
class frmMain : public ElasticWindow
{
    Q_OBJECT
public:
    static frmMain *instance();

    // The test window whose question set a print-out reads, while this lives: the open one,
    // or else one made only to print the table of contents' current chapter, which is never
    // shown, asks nothing and is closed unended at the end, so that it files nothing.
    class PrintSet
    {
    public:
        PrintSet();
        ~PrintSet();
        PrintSet(const PrintSet &) = delete;
        PrintSet &operator=(const PrintSet &) = delete;
        // Null once the work has closed it.
        frmMain *window() const { return m_window; }

    private:
        QPointer<frmMain> m_window;
        bool m_made = false;
    };

    // The working state, as every window may read and write it.
    RecordSet rs; // the current question set; its cursor is the question on show
    bool AddMode = false; // a new question is being entered
    RecordSet rs2; // the settings row
    int elapsedTime = 0; // seconds on the session stopwatch
    int startTime = 0; // the stopwatch's start, in whole seconds of the clock
    int SW = 0; // the stopwatch arrow: 0 running, 1 paused
    Database MOX5D; // the window's own connection
    RecordSet cl; // rows of a session being saved
    int NZ = 0; // chapters chosen for a random test over several chapters
    RecordSet wq; // the answered-in-this-pass marks, in step with rs

    // The controls that other windows use.
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtChapter() const { return control<TextField>(QStringLiteral("txtChapter")); }
    MagicSpellerTA *txtQuestion() const
    {
        return control<MagicSpellerTA>(QStringLiteral("txtQuestion"));
    }
    MagicSpellerTA *txtA() const { return control<MagicSpellerTA>(QStringLiteral("txtA")); }
    MagicSpellerTA *txtB() const { return control<MagicSpellerTA>(QStringLiteral("txtB")); }
    MagicSpellerTA *txtC() const { return control<MagicSpellerTA>(QStringLiteral("txtC")); }
    MagicSpellerTA *txtD() const { return control<MagicSpellerTA>(QStringLiteral("txtD")); }
    TextField *txtAnswer() const { return control<TextField>(QStringLiteral("txtAnswer")); }
    MagicSpellerTA *txtNotes() const { return control<MagicSpellerTA>(QStringLiteral("txtNotes")); }
    TextField *txtImage() const { return control<TextField>(QStringLiteral("txtImage")); }
    TextField *txtVideo() const { return control<TextField>(QStringLiteral("txtVideo")); }
    TextField *txtTeach() const { return control<TextField>(QStringLiteral("txtTeach")); }
    TextField *txtQNUM() const { return control<TextField>(QStringLiteral("txtQNUM")); }
    TextField *txtInput() const { return control<TextField>(QStringLiteral("txtInput")); }
    TextField *txtN() const { return control<TextField>(QStringLiteral("txtN")); }
    TextField *txtP() const { return control<TextField>(QStringLiteral("txtP")); }
    TextField *txtX() const { return control<TextField>(QStringLiteral("txtX")); }
    TextField *txtRemember() const { return control<TextField>(QStringLiteral("txtRemember")); }
    ProgressBar *ProgressBar1() const
    {
        return control<ProgressBar>(QStringLiteral("ProgressBar1"));
    }
    PushButton *cmdUnanswered() const
    {
        return control<PushButton>(QStringLiteral("cmdUnanswered"));
    }
    PushButton *cmdElephant() const { return control<PushButton>(QStringLiteral("cmdElephant")); }
    PushButton *cmdResume2() const { return control<PushButton>(QStringLiteral("cmdResume2")); }
    PushButton *cmdResume3() const { return control<PushButton>(QStringLiteral("cmdResume3")); }
    PushButton *cmdFindFast() const { return control<PushButton>(QStringLiteral("cmdFindFast")); }
    PushButton *cmdReport() const { return control<PushButton>(QStringLiteral("cmdReport")); }
    PushButton *cmdReport2() const { return control<PushButton>(QStringLiteral("cmdReport2")); }
    PushButton *cmdSave2() const { return control<PushButton>(QStringLiteral("cmdSave2")); }
    PushButton *cmdPicture() const { return control<PushButton>(QStringLiteral("cmdPicture")); }
    PushButton *cmdVideo() const { return control<PushButton>(QStringLiteral("cmdVideo")); }
    PushButton *cmdTeach2() const { return control<PushButton>(QStringLiteral("cmdTeach2")); }

    // The items of the window's menu bar, one member per item, named after it. Each is the
    // item itself: hiding or disabling it changes the menu that the user sees.
    QAction *menuItem(const QString &name) const;
    QAction *FileMenu() const { return menuItem(QStringLiteral("FileMenu")); }
    QAction *FileExit() const { return menuItem(QStringLiteral("FileExit")); }
    QAction *EditMenu() const { return menuItem(QStringLiteral("EditMenu")); }
    QAction *EditUndo() const { return menuItem(QStringLiteral("EditUndo")); }
    QAction *UntitledMenu1() const { return menuItem(QStringLiteral("UntitledMenu1")); }
    QAction *EditCut() const { return menuItem(QStringLiteral("EditCut")); }
    QAction *EditCopy() const { return menuItem(QStringLiteral("EditCopy")); }
    QAction *EditPaste() const { return menuItem(QStringLiteral("EditPaste")); }
    QAction *EditClear() const { return menuItem(QStringLiteral("EditClear")); }
    QAction *UntitledMenu0() const { return menuItem(QStringLiteral("UntitledMenu0")); }
    QAction *EditSelectAll() const { return menuItem(QStringLiteral("EditSelectAll")); }
    QAction *UntitledSeparator10() const { return menuItem(QStringLiteral("UntitledSeparator10")); }
    QAction *SpellCheck() const { return menuItem(QStringLiteral("SpellCheck")); }
    QAction *UntitledSeparator11() const { return menuItem(QStringLiteral("UntitledSeparator11")); }
    QAction *RenumberDatabase() const { return menuItem(QStringLiteral("RenumberDatabase")); }
    QAction *RenumberQuestions() const { return menuItem(QStringLiteral("RenumberQuestions")); }
    QAction *mnuOptions() const { return menuItem(QStringLiteral("mnuOptions")); }
    QAction *mnuUserAnswerButton() const { return menuItem(QStringLiteral("mnuUserAnswerButton")); }
    QAction *mnuBipassAnswerButton() const
    {
        return menuItem(QStringLiteral("mnuBipassAnswerButton"));
    }
    QAction *OptionsTurboAnswer() const { return menuItem(QStringLiteral("OptionsTurboAnswer")); }
    QAction *OptionsDontTell() const { return menuItem(QStringLiteral("OptionsDontTell")); }
    QAction *OptionShowCorrect() const { return menuItem(QStringLiteral("OptionShowCorrect")); }
    QAction *bar3() const { return menuItem(QStringLiteral("bar3")); }
    QAction *OptionsReviewMode() const { return menuItem(QStringLiteral("OptionsReviewMode")); }
    QAction *UntitledSeparator3() const { return menuItem(QStringLiteral("UntitledSeparator3")); }
    QAction *ChangeType() const { return menuItem(QStringLiteral("ChangeType")); }
    QAction *UntitledSeparator12() const { return menuItem(QStringLiteral("UntitledSeparator12")); }
    QAction *OptionsStartStopwatch() const
    {
        return menuItem(QStringLiteral("OptionsStartStopwatch"));
    }
    QAction *OptionsStopStopwatch() const
    {
        return menuItem(QStringLiteral("OptionsStopStopwatch"));
    }
    QAction *OptionsResetStopwatch() const
    {
        return menuItem(QStringLiteral("OptionsResetStopwatch"));
    }
    QAction *mnuQuestions() const { return menuItem(QStringLiteral("mnuQuestions")); }
    QAction *QuestionsLockQuestions() const
    {
        return menuItem(QStringLiteral("QuestionsLockQuestions"));
    }
    QAction *QuestionsUnlockQuestions() const
    {
        return menuItem(QStringLiteral("QuestionsUnlockQuestions"));
    }
    QAction *UntitledSeparator() const { return menuItem(QStringLiteral("UntitledSeparator")); }
    QAction *QuestionsDisplayLevel1QuestionsOnly() const
    {
        return menuItem(QStringLiteral("QuestionsDisplayLevel1QuestionsOnly"));
    }
    QAction *QuestionsDisplayLevel2QuestionsOnly() const
    {
        return menuItem(QStringLiteral("QuestionsDisplayLevel2QuestionsOnly"));
    }
    QAction *QuestionsResetToDisplayBothLevels() const
    {
        return menuItem(QStringLiteral("QuestionsResetToDisplayBothLevels"));
    }
    QAction *UntitledSeparator0() const { return menuItem(QStringLiteral("UntitledSeparator0")); }
    QAction *QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter() const
    {
        return menuItem(QStringLiteral("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"));
    }
    QAction *QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase() const
    {
        return menuItem(
            QStringLiteral("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"));
    }
    QAction *UntitledSeparator1() const { return menuItem(QStringLiteral("UntitledSeparator1")); }
    QAction *QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter() const
    {
        return menuItem(
            QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"));
    }
    QAction *QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase() const
    {
        return menuItem(
            QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase"));
    }
    QAction *UntitledSeparator2() const { return menuItem(QStringLiteral("UntitledSeparator2")); }
    QAction *QuestionsDrillQuestionsSavedInElephantModeCurrentChapter() const
    {
        return menuItem(QStringLiteral("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"));
    }
    QAction *QuestionsAllElephant() const
    {
        return menuItem(QStringLiteral("QuestionsAllElephant"));
    }
    QAction *UntitledSeparator4() const { return menuItem(QStringLiteral("UntitledSeparator4")); }
    QAction *ClearElephantChapter() const
    {
        return menuItem(QStringLiteral("ClearElephantChapter"));
    }
    QAction *ClearAllElephantMemory() const
    {
        return menuItem(QStringLiteral("ClearAllElephantMemory"));
    }
    QAction *UntitledSeparator5() const { return menuItem(QStringLiteral("UntitledSeparator5")); }
    QAction *RandomFromCurrent() const { return menuItem(QStringLiteral("RandomFromCurrent")); }
    QAction *RandomMultiple() const { return menuItem(QStringLiteral("RandomMultiple")); }
    QAction *RandomAll() const { return menuItem(QStringLiteral("RandomAll")); }
    QAction *UntitledSeparator6() const { return menuItem(QStringLiteral("UntitledSeparator6")); }
    QAction *QuestionsOrderQuestions() const
    {
        return menuItem(QStringLiteral("QuestionsOrderQuestions"));
    }
    QAction *QuestionsRamdomizeQuestions() const
    {
        return menuItem(QStringLiteral("QuestionsRamdomizeQuestions"));
    }
    QAction *UntitledSeparator9() const { return menuItem(QStringLiteral("UntitledSeparator9")); }
    QAction *ClearMarkers() const { return menuItem(QStringLiteral("ClearMarkers")); }
    QAction *mnuHelp() const { return menuItem(QStringLiteral("mnuHelp")); }
    QAction *HelpMarrowdaleWebsite() const
    {
        return menuItem(QStringLiteral("HelpMarrowdaleWebsite"));
    }
    QAction *HelpDownloadMarrowdaleUserGuide() const
    {
        return menuItem(QStringLiteral("HelpDownloadMarrowdaleUserGuide"));
    }
    QAction *Help_Videos() const { return menuItem(QStringLiteral("Help_Videos")); }
    QAction *UntitledSeparator7() const { return menuItem(QStringLiteral("UntitledSeparator7")); }
    QAction *HelpAboutCorvane() const { return menuItem(QStringLiteral("HelpAboutCorvane")); }

    // While a new question is being entered, says that it must be saved before pictures,
    // videos or teaching text go with it, and answers true.
    bool refuseWhileNewQuestion();

    // Methods that other windows and the window's own handlers call.
    void UpdateDisplay();
    void UpDateCall();
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    void LockStuff();
    void UnlockStuff();
    void CallWhite();
    void GetColors();
    void CallBlack();
    void CallGray();
    void ReloadChapter();
    void ReloadDatabase();
    void GetDataBaseNumber();
    void CallSpeak();
    void UpDateXX();
    void CallFonts();
    void CallRandomChapter();
    void CallRandomAll();
    bool UpDateMark(); // false when the mark could not be stored
    // A new pass: no position is marked answered.
    void clearMarks();
    void topUpMarks(int positions); // -1, a count that could not be read, fails
    void CallMixColors();
    void CallAnswerShow();
    void FindChange();
    void FindNew();
    void DrawMyCanvas();
    void FindScene();
    void RememberScore();
    void GetLights();
    // Back on the first question once a print-out has walked the set through the controls:
    // the position and Mark row come along, the choice shown stays, nothing is read aloud.
    void showFirstAfterPrinting();

    // The window's own mouse-down, on its surface outside every control.
    bool Event_MouseDown(int x, int y);

    // Menu commands; each answers whether it handled the command.
    bool mnuBipassAnswerButton_Action();
    bool OptionsStartStopwatch_Action();
    bool mnuUserAnswerButton_Action();
    bool OptionsStopStopwatch_Action();
    bool OptionsResetStopwatch_Action();
    bool OptionsTurboAnswer_Action();
    bool OptionsDontTell_Action();
    bool QuestionsUnlockQuestions_Action();
    bool QuestionsLockQuestions_Action();
    bool QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
    bool QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
    bool QuestionsAllElephant_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDisplayLevel1QuestionsOnly_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    bool ClearElephantChapter_Action();
    bool ClearAllElephantMemory_Action();
    bool RandomMultiple_Action();
    bool RandomFromCurrent_Action();
    bool RandomAll_Action();
    bool QuestionsRamdomizeQuestions_Action();
    bool QuestionsOrderQuestions_Action();
    bool QuestionsDisplayLevel2QuestionsOnly_Action();
    bool QuestionsResetToDisplayBothLevels_Action();
    bool ClearMarkers_Action();
    bool RenumberQuestions_Action();
    bool RenumberDatabase_Action();
    bool SpellCheck_Action();
    bool ChangeType_Action();
    bool HelpAboutCorvane_Action();
    bool HelpMarrowdaleWebsite_Action();
    bool FileExit_Action();
    bool OptionShowCorrect_Action();
    bool OptionsReviewMode_Action();
    bool Help_Videos_Action();
    bool HelpDownloadMarrowdaleUserGuide_Action();
    bool EditSelectAll_Action();

    // Control event handlers, named after the control and the event.
    void cmdPrint2_Action();
    void cmdReset_Action();
    bool GroupBox1_KeyDown(const QString &key);
    bool PopupArrow1_MouseDown(int x, int y);
    bool PopupArrow2_MouseDown(int x, int y);
    bool lblState_MouseDown(int x, int y);
    void PushButton2_Action();
    void cmdClearSnoop_Action();
    void cmdClearMemory_Action();
    void cmdClearElephant_Action();
    void cmdResume_Action();
    void cmdResume2_Action();
    void cmdReport_Action();
    void cmdUnanswered_Action();
    void cmdCheat_Action();
    void cmdTerms_Action();
    void cmdBuild_Action();
    void cmdExit_Action();
    void cmdNotes_Action();
    void cmdTransfer_Action();
    void cmdRecall_Action();
    void cmdSearch_Action();
    void cmdClone_Action();
    void cmdReview1_Action();
    bool txtLevel_KeyDown(const QString &key);
    void txtLevel_KeyUp(const QString &key);
    bool lblFont_MouseDown(int x, int y);
    void cmb1_Change();
    void cmdElephant_Action();
    void cmdPrint_Action();
    void cmdInput_Action();
    bool txtNotes_MagicSpeller_ConstructContextualMenu(QMenu *base, int x, int y);
    bool txtNotes_MagicSpellerTA_KeyDown(const QString &key);
    void List1_Change();
    void cmdAdd_Action();
    void cmdCancel_Action();
    void cmdUpdateDatabase_Action();
    bool txtInput_KeyDown(const QString &key);
    void txtInput_LostFocus();
    bool lblA_MouseDown(int x, int y);
    bool lblB1_KeyDown(const QString &key);
    bool lblB1_MouseDown(int x, int y);
    bool lblC_KeyDown(const QString &key);
    bool lblC_MouseDown(int x, int y);
    void optC_Action();
    bool lblD_KeyDown(const QString &key);
    bool lblD_MouseDown(int x, int y);
    void optD_Action();
    void optA_Action();
    void optB_Action();
    bool radB_MouseDown(int x, int y);
    bool radC_MouseDown(int x, int y);
    bool radD_MouseDown(int x, int y);
    bool radA_MouseDown(int x, int y);
    void txtA_GotFocus();
    bool txtA_MagicSpellerTA_KeyDown(const QString &key);
    void txtB_GotFocus();
    bool txtB_MagicSpellerTA_KeyDown(const QString &key);
    bool txtC_MagicSpellerTA_KeyDown(const QString &key);
    void txtD_GotFocus();
    bool txtD_MagicSpellerTA_KeyDown(const QString &key);
    void txtQuestion_GotFocus();
    bool txtQuestion_MagicSpellerTA_KeyDown(const QString &key);
    void cmdLoadList_Action();
    void cmdCancel1_Action();
    void cmdClear_Action();
    void cmdCreate_Action();
    bool txtNum_KeyDown(const QString &key);
    void cmdHelp_Action();
    void List12_DropObject(const QString &item, int action);
    void List12_Open();
    void List12_Change();
    void List12_DoubleClick();
    void List12_MouseEnter();
    void List11_DoubleClick();
    void List11_Change();
    void List11_MouseEnter();
    void cmdFirst_Action();
    void cmdPrevious_Action();
    void cmdNext_Action();
    void cmdLast_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdSave2_Action();
    void cmdDelete_Action();
    void cmdAnswer2_Action();
    void cmdRead_Action();
    void cmdStop_Action();
    bool lblSpeak_MouseDown(int x, int y);
    bool txtAnswer_KeyDown(const QString &key);
    void cmdPicture_Action();
    void cmdVideo_Action();
    void mov1_CannotPlay();
    void cmdTeach2_Action();
    void cmdImage_Action();
    void cmdSpell_Action();
    void cmdTeach_Action();
    void Timer1_Action();
    void Timer2_Action();
    void cmdUpdate_Action();
    bool txtFontSize_KeyDown(const QString &key);
    bool recTextColor_MouseDown(int x, int y);
    void cmdOk_Action();
    void cmdDefaults_Action();
    void cmdColor_Action();
    void cmb2_Open();
    void cmb2_Change();
    void CanRecall_MouseEnter();
    void cmdOldLoad_Action();
    void cmdDelete2_Action();
    void cmdCancel2_Action();
    void cmdDeleteAll_Action();
    void Timer3_Action();
    void Timer4_Action();
    void Timer5_Action();
    void cmdLoad_Action();
    void List2_Change();
    void List2_MouseEnter();
    void List2_DoubleClick();
    void Timer6_Action();
    bool Canvas4_MouseDown(int x, int y);
    void cmdCopy_Action();
    void cmdReview_Action();
    void Timer7_Action();
    void Timer8_Action();
    void cmdReport2_Action();
    void cmdResume3_Action();
    void cmdFindFast_Action();
    void Timer9_Action();
    void cmdTime_Action();
    void cmdAnswer_Action();

protected:
    void build() override;
    void Open() override;
    void Resized() override;
    bool CloseRequested() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Every way away from the question on show passes here first (frmMain_editing.cpp): an
    // edit not stored yet is offered for saving, and dropped when the user declines; a new
    // question with nothing typed is dropped. False while the edit is still pending (the
    // save was refused or failed): the caller stays on the question.
    bool offerToSavePendingEdit();
    void dropPendingEdit();
    // Unlock while editing is locked, Lock otherwise.
    void showLockItems();
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    // Shows Renumber Database while the whole bank is loaded, Renumber Questions otherwise.
    void showRenumberItems(bool wholeBank);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();

    // The working values that the controls hold (frmMain_panels.cpp): a label's or a
    // field's text, whole numbers written plain and read with val().
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);
    qint64 fieldVal(const QString &name) const;
    void setFieldNumber(const QString &name, qint64 number);
    // A count that could not be read (negative) leaves the field empty: false then.
    bool setCountField(const QString &name, qint64 count);
    // The whole bank's count into txtSqlCall ("Total Count"); says so when it cannot be read.
    void showBankCount();
    void sayCountUnread();
    bool isShown(const QString &name) const; // the control's own Visible
    void setShown(const QString &name, bool shown);
    void setEnabledControl(const QString &name, bool enabled);
    void push(const QString &button);
    // The Mark row paired with the shown position: its ID and mark into txtKey and lblX.
    void pairMark();
    // Shows the question at the cursor, its Mark row, position and buttons with it; the
    // navigation buttons' moves clear the choice and may read the question aloud.
    void showMovedTo(bool clearChoiceNow, bool readAloud = true);
    // Set loading and moving (frmMain_sets.cpp). loadSet makes `next` the current set on its
    // first row; a failed statement, or an empty one when `emptyMessage` is given, keeps the
    // set on show and says so.
    bool loadSet(const RecordSet &next, const QString &emptyMessage = {});
    void startAtFirst();
    void leaveQuestion();
    void clearAnswerState(bool resultToo);
    void navigationTail(bool readAloud = true);
    // A new pass over the set: no position of it counts as answered (frmMain_sets.cpp).
    void startNewPass();
    void loadDrill(int filter, const QString &emptyMessage);
    void showContents();
    // Makes a set drawn by a search or a random test the current set, on its first row
    // (frmMain_search.cpp).
    void startDrawnSet(const RecordSet &set);

    // Answering (frmMain_answers.cpp). Options are numbered 0 to 3 for A to D.
    static int optionIndex(const QString &letter); // -1 for anything but one of A to D
    bool inMode(const QString &mode) const; // the answer mode in txtOption
    void drawChoicePictures(int chosen); // -1: every picture off
    void clearChoice();
    int chosenOption() const; // -1 while none is chosen
    void chooseOption(int index);
    void pressOptionPicture(int index);
    void chooseLetter(const QString &letter);
    void countAnswer(bool right);
    void updateScore();
    // The result and the memory flags of the shown question, in their fields and its row.
    bool recordAnswer(const QString &letter, bool right);
    // Shows the result by mode, moves on in the modes that do, speaks it and sets the light.
    void moveOnAndReport();
    void say(const QString &text);
    void stopSpeech();
    void applyAnswerMode(bool opening);
    bool switchAnswerMode(const QString &mode);
    // Asks `question` (none: asks nothing), runs `reset`, and when it worked shows the set
    // again through `showAfterwards`; then says how it went.
    void resetMemory(const QString &question, const std::function<bool()> &reset,
                     const std::function<void()> &showAfterwards = {});
    bool refuseWholeBank(); // a chapter command while every chapter is loaded
    bool m_resultQueued = false; // a spoken result waits; the next reading goes after it
    std::optional<bool> m_choiceToCount; // a choice completing now: whether it was right

    // Sessions (frmMain_sessions.cpp).
    // The first step of both ways out: clears the pass's marks, stops speech and stores
    // the session in Settings1.
    void storeLastSession();
    // Shows the table of contents with the stored session and its chapter's statistics,
    // and closes the test window.
    void returnToContents();

    // Printed reports (frmMain_reports.cpp): the heading and every incorrectly answered
    // question of `missed`, numbered, each on one page.
    void addMissedQuestions(ReportWriter &report, RecordSet &missed, bool wholeBank);

    // Editing (frmMain_editing.cpp).
    void setQuestionFieldsEditable(bool editable);
    bool showsQuestions() const; // rs holds rows of the bank, not a saved session's copies
    // The answer letter and the level that a save needs; says what is wrong otherwise.
    bool editIsValid();
    QuestionFields shownFields() const;
    // Shows the row `rowid` of the set on show, or of the test's chapter read again when the
    // set lacks it, or else the one at `fallbackPosition`; rs, wq and txtSet move together.
    void showSavedRow(qint64 rowid, int fallbackPosition, bool newQuestion = false);
    void showAfterSave(); // the numbers and buttons that follow the stored question
    bool storeShownQuestion(); // the pending edit of the shown question, whole or not at all
    bool editingKey(const QString &key);
    void checkerEdited();
    void hiliteOnFocus(MagicSpellerTA *area);
    void checkQuestionSpelling();
    // Numbers the current set 1, 2, 3 ... in its order, and the rest of `scope` after it.
    void renumber(const QString &scope, bool call);

    // The stopwatch and the study timer (frmMain_timers.cpp).
    void resetStopWatch();

    // Typeface (frmMain_fonts.cpp).
    // The typeface, size and colour that the panel's fields hold, on the six text areas.
    void styleTextAreas();
    // Opens the typeface panel on the setting in force, its colour swatch ready.
    void showTypefacePanel();
    // Stores the typeface and size text, and the colour with `withColour`; then selects the
    // settings row anew.
    void storeTypeface(bool withColour);

    // Appearance (frmMain_appearance.cpp).
    // The skinned labels, each white or black in the mixed scheme, in the colour given.
    void colourSkinnedLabels(const QColor &mixWhite, const QColor &mixBlack);
    // Stretches the chosen skin's picture over the window.
    bool paintContent(QPainter &painter) override;

    // Custom test (frmMain_customtest.cpp).
    void setBuilderMessage(const QString &text, const QColor &background);
    QString pickedChapter() const; // the chapter chosen in List1; empty while none is
    TextField *txtSelectChapter() const
    {
        return control<TextField>(QStringLiteral("txtSelectChapter"));
    }

    qint64 m_studyCountedTo = Clock::current().msecs(); // clock msecs the study time covers
};
