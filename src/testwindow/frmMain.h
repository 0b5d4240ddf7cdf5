#pragma once

#include "Database.h"
#include "ElasticWindow.h"
#include "MagicSpellerTA.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextField.h"

class QCloseEvent;
class QMenu;

// The test window, where the user works through a question set one question at a time. One
// instance at most; other windows reach it through instance() and hand it work by setting
// its fields and pushing its hidden buttons. Its 228 controls are built from the design
// tables in frmMain_design.cpp; see README.md in this folder for the road of one answer.
class frmMain : public ElasticWindow
{
    Q_OBJECT
public:
    static frmMain *instance();

    // The working state, as every window may read and write it.
    RecordSet rs; // the current question set; its cursor is the question on show
    bool AddMode = false; // a new question is being entered
    RecordSet cs; // every question of the bank
    RecordSet rs2; // the settings row
    int elapsedTime = 0; // seconds on the session stopwatch
    int startTime = 0; // the stopwatch's start, in whole seconds of the clock
    int SW = 0; // the stopwatch arrow: 0 running, 1 paused
    RecordSet xc; // the questions of the custom-test builder's chapter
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
    void UpDateMark();
    void CallMixColors();
    void CallAnswerShow();
    void FindChange();
    void FindNew();
    void DrawMyCanvas();
    void FindScene();
    void RememberScore();
    void GetLights();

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
    bool lblC_KeyDown(const QString &key);
    void optC_Action();
    bool lblD_KeyDown(const QString &key);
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
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();
};
