#pragma once

#include "CheckBox.h"
#include "Database.h"
#include "ElasticCanvas.h"
#include "ElasticWindow.h"
#include "GroupBox.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextField.h"
#include "Timer.h"

#include <functional>

class QAction;
class frmMain;

// The table of contents, the hub of the program: it lists the chapters, shows the last
// session, the current chapter's high score and study time and the statistics of the
// question bank with a traffic light, starts the test window and manages the chapters. It
// is hidden and shown rather than closed. Other windows share its hidden fields: they write
// one, push cmdGet or call GetScore, SaveLastScore, AddTimes or GetLastScore, and read the
// fields that result. Numbers in fields are whole numbers written plain ("0" format).
class frmContents : public ElasticWindow
{
    Q_OBJECT
public:
    static frmContents *instance();

    // Working record sets and the window's own connection.
    RecordSet rs, cs, GR, rs2;
    Database MOX5D;

    // The controls, by name (frmContents_design.cpp builds them).
    // TextFields
    TextField *txtChapter() const { return control<TextField>(QStringLiteral("txtChapter")); }
    TextField *txtEnterName() const { return control<TextField>(QStringLiteral("txtEnterName")); }
    // The written request for a name, on show with txtEnterName.
    Label *lblEnterName() const { return control<Label>(QStringLiteral("lblEnterName")); }
    TextField *txtNewChapter() const { return control<TextField>(QStringLiteral("txtNewChapter")); }
    TextField *txtRename() const { return control<TextField>(QStringLiteral("txtRename")); }
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtSkin() const { return control<TextField>(QStringLiteral("txtSkin")); }
    TextField *txtDetect() const { return control<TextField>(QStringLiteral("txtDetect")); }
    TextField *txtQuestion() const { return control<TextField>(QStringLiteral("txtQuestion")); }
    TextField *txtCheck() const { return control<TextField>(QStringLiteral("txtCheck")); }
    TextField *txtDate() const { return control<TextField>(QStringLiteral("txtDate")); }
    TextField *txtTime2() const { return control<TextField>(QStringLiteral("txtTime2")); }
    TextField *txtTime() const { return control<TextField>(QStringLiteral("txtTime")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    TextField *txtScore() const { return control<TextField>(QStringLiteral("txtScore")); }
    TextField *txtCorrect() const { return control<TextField>(QStringLiteral("txtCorrect")); }
    TextField *txtIncorrect() const { return control<TextField>(QStringLiteral("txtIncorrect")); }
    TextField *txtChapterLook() const
    {
        return control<TextField>(QStringLiteral("txtChapterLook"));
    }
    TextField *txtUser() const { return control<TextField>(QStringLiteral("txtUser")); }
    TextField *txtN() const { return control<TextField>(QStringLiteral("txtN")); }
    TextField *txtTC() const { return control<TextField>(QStringLiteral("txtTC")); }
    TextField *txtUn() const { return control<TextField>(QStringLiteral("txtUn")); }
    TextField *txtXX() const { return control<TextField>(QStringLiteral("txtXX")); }
    TextField *txtCC() const { return control<TextField>(QStringLiteral("txtCC")); }
    TextField *txtDScoreAll() const { return control<TextField>(QStringLiteral("txtDScoreAll")); }
    TextField *txtDUnanswered() const
    {
        return control<TextField>(QStringLiteral("txtDUnanswered"));
    }
    TextField *txtDTotalAnswered() const
    {
        return control<TextField>(QStringLiteral("txtDTotalAnswered"));
    }
    TextField *txtDCorrect() const { return control<TextField>(QStringLiteral("txtDCorrect")); }
    TextField *txtDIncorrect() const { return control<TextField>(QStringLiteral("txtDIncorrect")); }
    TextField *txtDTotalQuestions() const
    {
        return control<TextField>(QStringLiteral("txtDTotalQuestions"));
    }
    TextField *txtDQuestionsChapter() const
    {
        return control<TextField>(QStringLiteral("txtDQuestionsChapter"));
    }
    TextField *txtDMinutes() const { return control<TextField>(QStringLiteral("txtDMinutes")); }
    TextField *txtDHours() const { return control<TextField>(QStringLiteral("txtDHours")); }
    TextField *txtNewMinutes() const { return control<TextField>(QStringLiteral("txtNewMinutes")); }
    TextField *txtNewHours() const { return control<TextField>(QStringLiteral("txtNewHours")); }
    // Labels
    Label *lblChapter() const { return control<Label>(QStringLiteral("lblChapter")); }
    Label *Reset() const { return control<Label>(QStringLiteral("Reset")); }
    Label *txtLastScore() const { return control<Label>(QStringLiteral("txtLastScore")); }
    Label *lblScore() const { return control<Label>(QStringLiteral("lblScore")); }
    Label *lblPercent() const { return control<Label>(QStringLiteral("lblPercent")); }
    Label *staScores() const { return control<Label>(QStringLiteral("staScores")); }
    Label *staScores2() const { return control<Label>(QStringLiteral("staScores2")); }
    Label *lbl1() const { return control<Label>(QStringLiteral("lbl1")); }
    Label *lbl5() const { return control<Label>(QStringLiteral("lbl5")); }
    Label *txtChk() const { return control<Label>(QStringLiteral("txtChk")); }
    Label *staCount() const { return control<Label>(QStringLiteral("staCount")); }
    Label *lbl2() const { return control<Label>(QStringLiteral("lbl2")); }
    Label *lbl3() const { return control<Label>(QStringLiteral("lbl3")); }
    Label *lbl4() const { return control<Label>(QStringLiteral("lbl4")); }
    Label *lblSelect() const { return control<Label>(QStringLiteral("lblSelect")); }
    Label *lblSource() const { return control<Label>(QStringLiteral("lblSource")); }
    Label *lblDes() const { return control<Label>(QStringLiteral("lblDes")); }
    Label *txtHours() const { return control<Label>(QStringLiteral("txtHours")); }
    Label *txtMinutes() const { return control<Label>(QStringLiteral("txtMinutes")); }
    Label *txtTotalHours() const { return control<Label>(QStringLiteral("txtTotalHours")); }
    Label *txtTotalMinutes() const { return control<Label>(QStringLiteral("txtTotalMinutes")); }
    // ListBoxs
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    ListBox *List2() const { return control<ListBox>(QStringLiteral("List2")); }
    // PushButtons
    PushButton *cmdReLoad() const { return control<PushButton>(QStringLiteral("cmdReLoad")); }
    PushButton *cmdPrint() const { return control<PushButton>(QStringLiteral("cmdPrint")); }
    PushButton *cmdOK() const { return control<PushButton>(QStringLiteral("cmdOK")); }
    PushButton *cmdCharts() const { return control<PushButton>(QStringLiteral("cmdCharts")); }
    PushButton *cmdReport2() const { return control<PushButton>(QStringLiteral("cmdReport2")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    PushButton *cmdLoadChapter() const
    {
        return control<PushButton>(QStringLiteral("cmdLoadChapter"));
    }
    PushButton *cmdLoadAll() const { return control<PushButton>(QStringLiteral("cmdLoadAll")); }
    PushButton *PushButton2() const { return control<PushButton>(QStringLiteral("PushButton2")); }
    PushButton *cmdMistakes() const { return control<PushButton>(QStringLiteral("cmdMistakes")); }
    PushButton *cmdTerms() const { return control<PushButton>(QStringLiteral("cmdTerms")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    PushButton *cmdCancel() const { return control<PushButton>(QStringLiteral("cmdCancel")); }
    PushButton *cmdCopy() const { return control<PushButton>(QStringLiteral("cmdCopy")); }
    PushButton *cmdMerge() const { return control<PushButton>(QStringLiteral("cmdMerge")); }
    PushButton *cmdRename() const { return control<PushButton>(QStringLiteral("cmdRename")); }
    PushButton *cmdSave() const { return control<PushButton>(QStringLiteral("cmdSave")); }
    PushButton *cmdNew() const { return control<PushButton>(QStringLiteral("cmdNew")); }
    PushButton *cmdDelete() const { return control<PushButton>(QStringLiteral("cmdDelete")); }
    PushButton *cmdInput() const { return control<PushButton>(QStringLiteral("cmdInput")); }
    PushButton *cmdGet() const { return control<PushButton>(QStringLiteral("cmdGet")); }
    PushButton *cmdReview() const { return control<PushButton>(QStringLiteral("cmdReview")); }
    PushButton *cmdFindNew() const { return control<PushButton>(QStringLiteral("cmdFindNew")); }
    PushButton *cmdChange() const { return control<PushButton>(QStringLiteral("cmdChange")); }
    PushButton *cmdScene() const { return control<PushButton>(QStringLiteral("cmdScene")); }
    PushButton *cmdSkill() const { return control<PushButton>(QStringLiteral("cmdSkill")); }
    PushButton *cmdNR() const { return control<PushButton>(QStringLiteral("cmdNR")); }
    // CheckBoxs
    CheckBox *chkQuestions() const { return control<CheckBox>(QStringLiteral("chkQuestions")); }
    // PopupMenus
    PopupMenu *cmbSkin() const { return control<PopupMenu>(QStringLiteral("cmbSkin")); }
    // ElasticCanvass
    ElasticCanvas *Light1() const { return control<ElasticCanvas>(QStringLiteral("Light1")); }
    // GroupBoxs
    GroupBox *GroupBox1() const { return control<GroupBox>(QStringLiteral("GroupBox1")); }
    GroupBox *GroupBox2() const { return control<GroupBox>(QStringLiteral("GroupBox2")); }
    GroupBox *GroupBox3() const { return control<GroupBox>(QStringLiteral("GroupBox3")); }
    GroupBox *GroupBox4() const { return control<GroupBox>(QStringLiteral("GroupBox4")); }
    GroupBox *GroupBox5() const { return control<GroupBox>(QStringLiteral("GroupBox5")); }
    GroupBox *grp1() const { return control<GroupBox>(QStringLiteral("grp1")); }
    GroupBox *grpQuizwright() const { return control<GroupBox>(QStringLiteral("grpQuizwright")); }
    // Timers
    Timer *Timer2() const { return control<Timer>(QStringLiteral("Timer2")); }

    // The menu bar's items, by name.
    QAction *menuItem(const QString &name) const;
    QAction *FileMenu() const { return menuItem(QStringLiteral("FileMenu")); }
    QAction *FileQuit() const { return menuItem(QStringLiteral("FileQuit")); }
    QAction *FileEnd() const { return menuItem(QStringLiteral("FileEnd")); }
    QAction *EditMenu() const { return menuItem(QStringLiteral("EditMenu")); }
    QAction *EditCut() const { return menuItem(QStringLiteral("EditCut")); }
    QAction *EditCopy() const { return menuItem(QStringLiteral("EditCopy")); }
    QAction *EditPaste() const { return menuItem(QStringLiteral("EditPaste")); }
    QAction *OptionsMenu() const { return menuItem(QStringLiteral("OptionsMenu")); }
    QAction *mnuMax() const { return menuItem(QStringLiteral("mnuMax")); }
    QAction *mnuNormal() const { return menuItem(QStringLiteral("mnuNormal")); }
    QAction *UntitledSeparator0() const { return menuItem(QStringLiteral("UntitledSeparator0")); }
    QAction *mnuDeleteStudyAllChapters() const
    {
        return menuItem(QStringLiteral("mnuDeleteStudyAllChapters"));
    }
    QAction *mnuResetTimeCurrentChapter() const
    {
        return menuItem(QStringLiteral("mnuResetTimeCurrentChapter"));
    }
    QAction *UntitledSeparator1() const { return menuItem(QStringLiteral("UntitledSeparator1")); }
    QAction *Options_Upgrade() const { return menuItem(QStringLiteral("Options_Upgrade")); }
    QAction *mnuHelp() const { return menuItem(QStringLiteral("mnuHelp")); }
    QAction *AccessC() const { return menuItem(QStringLiteral("AccessC")); }
    QAction *Help_User_Guide() const { return menuItem(QStringLiteral("Help_User_Guide")); }
    QAction *HelpAccessInstructionVideos() const
    {
        return menuItem(QStringLiteral("HelpAccessInstructionVideos"));
    }
    QAction *UntitledSeparator() const { return menuItem(QStringLiteral("UntitledSeparator")); }
    QAction *HelpAboutFenwold() const { return menuItem(QStringLiteral("HelpAboutFenwold")); }

    // Methods that this window and others call (frmContents.cpp).
    void GetScore();
    void GetLastScore();
    // The two that a finished test calls work on the chapter of the session it has just
    // stored in the settings row, against the values stored for that chapter now.
    void SaveLastScore();
    void AddTimes();
    void GetTotalTime();
    void LoadList();
    void CheckList();
    void CallCopy();
    void DeleteRemember();
    void RenameRemember();
    // Label colour schemes of the skins (frmContents_skins.cpp).
    void CallWhite();
    void CallBlack();
    void CallMixColors();
    void CallGray();

    // How a launch leaves the windows: the test window alone on show, both on show, or
    // (printing) no test window at all once its work is done.
    enum class Launch { HideContents, KeepContents, PrintOnly };
    // Every launch of the test window (frmContents_handlers.cpp). It ends the test that is
    // open, shown or hidden, through the test's own Exit, so that its results are filed
    // under its own chapter; the chapter chosen here stays current. Then it runs `prepare`,
    // makes a fresh test window on txtK and hands it to `drive`, and brings the launched
    // window to the front. False when nothing was launched: the open test stayed open (an
    // edit the user kept), or the drive found nothing and closed the new window again.
    bool launchTest(Launch how, const std::function<void(frmMain &)> &drive = {},
                    const std::function<void()> &prepare = {});
    // The simulated-exam chooser's launch: `chapter` becomes current and loads as Load
    // Chapter loads it.
    bool launchChapter(const QString &chapter);

    // Quits the program; a test in progress ends first as its Exit button ends it, and a test
    // that stays open (an edit the user keeps) keeps the program running.
    void quitProgram();

    // Menu commands; each answers false.
    bool FileQuit_Action();
    bool FileEnd_Action();
    bool AccessC_Action();
    bool Help_User_Guide_Action();
    bool HelpAccessInstructionVideos_Action();
    bool HelpAboutFenwold_Action();
    bool Options_Upgrade_Action();
    bool mnuMax_Action();
    bool mnuNormal_Action();
    bool mnuDeleteStudyAllChapters_Action();
    bool mnuResetTimeCurrentChapter_Action();

    // Control event handlers, named after the control and the event.
    bool txtEnterName_KeyDown(const QString &key);
    void cmdOK_Action();
    void cmdCharts_Action();
    void cmdTerms_Action();
    void cmdExit_Action();
    void cmdReview_Action();
    void cmdSkill_Action();
    void cmdNR_Action();
    void cmdReport2_Action();
    void cmdReLoad_Action();
    void cmdPrint_Action();
    void PushButton1_Action();
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton2_Action();
    void cmdFindNew_Action();
    void cmdMistakes_Action();
    void cmdChange_Action();
    void cmdScene_Action();
    void cmbSkin_Change();
    void List1_Change();
    void List1_MouseEnter();
    void List1_DoubleClick();
    void List2_DoubleClick();
    bool Reset_MouseDown(int x, int y);
    void cmdGet_Action();
    void cmdInput_Action();
    void cmdMerge_Action();
    void cmdCopy_Action();
    void cmdRename_Action();
    void cmdCancel_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    bool txtNewChapter_ConstructContextualMenu(QMenu *base, int x, int y);
    bool txtRename_ConstructContextualMenu(QMenu *base, int x, int y);
    void Timer2_Action();

    // The skin's colours for a list row (frmContents_skins.cpp): the fill of a selected or
    // other row (invalid: no fill) and the text colour, for the skin in txtSkin.
    QColor listRowFill(bool selected) const;
    QColor listTextColour() const;
    // Sets the backdrop and label colours of skin `name`; a name that is no skin shows the
    // default skin, and the setting stays as it is. False when it names no skin.
    bool applySkin(const QString &name);
    // Lets the skin colour the rows of List1 and List2 (called once, as the lists are made).
    void hookListPainting();

protected:
    void build() override; // frmContents_design.cpp
    void Open() override;
    void Resized() override;
    // The close box and the window manager's close run Exit: the hub closed, the program ends.
    bool CloseRequested() override;
    bool paintContent(QPainter &painter) override; // frmContents_skins.cpp

private:
    // The chapter panel (frmContents_chapters.cpp).
    enum class Destination { Exists, Created, Declined, Failed };
    // The chapter chosen in List1: its current row when selected; otherwise empty.
    QString chosenChapter() const;
    // The chosen chapter that a panel operation works on; empty, after `noneChosen` or a
    // refusal of "All", when there is none.
    QString sourceChapter(const QString &noneChosen);
    // The trimmed text of txtRename; empty, after `blank` or a refusal of "All", when it
    // names no chapter.
    QString destinationChapter(const QString &blank);
    void openPanelMode(const QString &mode);
    void renameChapter();
    void mergeChapter();
    // Looks the destination up (CheckList) and offers to create it when there is none.
    Destination offerToCreate(const QString &name);
    // The checked source and destination of a merge or copy (`verb`); false, after saying
    // why, when the operation cannot go on.
    bool choosePair(const QString &noSource, const QString &intoItself, const QString &verb,
                    QString &from, Destination &destination);
    // Every figure follows the current chapter (txtK), whichever window made it current: its
    // row is chosen, or none while it is "All" or has no row; Load Chapter is off for "All";
    // the panel's buttons and Source field follow the chosen row; the high score and study
    // time are the chapter's.
    void showCurrentChapter();
    // Delete Chapter and Rename are enabled while one chapter is chosen and no mode is open.
    void enableChapterButtons();

    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    // Window mode "Max" or "Normal": stored, shown in the title and the menu, applied.
    void setWindowMode(const QString &mode);
    void enableWindowModeItems();
    // Shows the high score and study time of `chapter` in txtLastScore, txtMinutes and
    // txtHours, with the labels that go with them.
    void showScoreOf(const QString &chapter);
    // The chapter of the session last stored in the settings row: a finished test's.
    QString finishedTestChapter();
    void resetStudyTime(const QString &question, bool allChapters);
    // Green, yellow or red by the percent; a negative percent (nothing answered) is blue.
    void setLight(int percent);
    // The whole bank becomes the current "chapter", figures and all.
    void showWholeBank();
    // `chapter` (txtK) becomes current, shown as `shown` (txtChapter), figures and all.
    void makeCurrent(const QString &chapter, const QString &shown);
    // Ends a test in progress as its Exit button does; false when it stays open.
    bool endTestInProgress();
    // The chapter whose high score and study time the fields show.
    QString m_scoreChapter;
};
