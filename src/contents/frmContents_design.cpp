/*
 * Builds the window in one pass: its settings first, then the controls in batches, each followed
 * by the connections to its handlers, and finally the menu handlers. Names hold it together,
 * because parents and handlers are both given by a control's name as a string, so a renamed
 * control has to be changed in each of those places. Much of the window's working state lives in
 * hidden text fields and labels built here, which handlers use as shared variables. A single-shot
 * timer starts the remaining work once the event loop runs.
 */
#include "frmContents.h"

#include "MenuBar1.h"

// The table of contents' design: the window, then its controls group by group, each group
// box before the controls it holds. Positions are window coordinates, also for a control
// inside a group box. A batch is hooked to its handlers only once it is built, so setting
// the designed state (the skin pop-up's first row, for one) runs no handler.

namespace {

// The reduced text size shared by the score labels, the study times and the small Print button.
constexpr int kSmallText = 10;
// Qt keeps the horizontal and the vertical alignment in one set of flags, so both halves have to
// be given for a label to be placed in both directions.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kTopRight = Qt::AlignRight | Qt::AlignTop;

// Controls that nothing ever shows have no place that matters; they wait beyond the right
// edge of the window.
const QRect kParked(1300, 10, 100, 22);

ControlDesign elasticCanvas(const QString &name, const QRect &rect)
{
    // The design carries a function that makes the canvas, not the canvas itself, so the widget is
    // created only when its parent is known.
    return ControlDesign::custom(name, rect,
                                 [](QWidget *parent) { return new ElasticCanvas(parent); });
}

ControlDesign hiddenField(const QString &name, const QString &text = {})
{
    // These fields share one rectangle, which does no harm while they stay hidden. They hold
    // values rather than input: txtCheck, for one, takes the chapter name that CheckList finds.
    // Without a text argument a field starts empty.
    return ControlDesign::textField(name, kParked).text(text).hidden();
}

// The study time of the current chapter and of all chapters.
ControlDesign hiddenTime(const QString &name)
{
    // The times start at "0" and not empty, so they hold a number even before a study time has
    // been filled in.
    return ControlDesign::label(name, kParked).text("0").size(kSmallText).align(kRight).hidden();
}

// The rows are 19 pixels apart and the buttons 18 high, which leaves one pixel between them. Row 0
// starts at 656 and row 5 at 656 + 19 * 5 = 751, ending at 769, just inside the window's height of
// 778. A seventh row would start at 770 and run past the bottom edge.
ControlDesign studyModeButton(const QString &name, const QString &caption, int row)
{
    return ControlDesign::pushButton(name, {712, 656 + 19 * row, 300, 18}).text(caption).size(9);
}

ControlDesign hiddenButton(const QString &name, const QString &caption)
{
    // Hidden, but otherwise a normal button: it can be connected to a handler like the visible
    // ones, as cmdGet is below.
    return ControlDesign::pushButton(name, kParked).text(caption).hidden();
}

} // namespace

// The window gets its size and settings before the controls are placed, since their positions are
// window coordinates meant for that size.
void frmContents::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void frmContents::Layout()
{
    setMenuBarModel(MenuBar1::instance());
    // Only collects the values; nothing reaches the window until applySettings is called with
    // them.
    WindowSettings settings;
    settings.title = QStringLiteral("Table Of Contents - Tarnwick Version 5.0 - Linux Version");
    // The control positions below are laid out for this size. The rightmost group boxes end at
    // 1260 and the lowest at 756, so a smaller design size would cut them off.
    settings.width = 1280;
    settings.height = 778;
    settings.frame = WindowSettings::Document;
    settings.resizable = true;
    settings.closeButton = true;
    settings.minimizeButton = true;
    settings.maximizeButton = true;
    settings.centred = true;
    settings.menuBarVisible = true;
    settings.visible = true;
    applySettings(settings);
    // The designed size is only the starting one: the user may shrink the window to 64 by 64 or
    // enlarge it almost without limit.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

// The order inside matters in two ways: a parent has to be built before a control names it, and a
// control before a handler is connected to it. A new control therefore goes into a batch after its
// group box, with its connection below that batch.
void frmContents::CreateControls()
{
    // Question-bank statistics.
    buildControls({
        ControlDesign::groupBox("GroupBox1", {395, 200, 302, 352}),
        ControlDesign::label("staCount", {412, 231, 271, 241})
            .text("Untitled")
            .wrap()
            .align(kTopLeft)
            .colour(Qt::white)
            .parent("GroupBox1"),
        ControlDesign::label("lbl2", {404, 208, 194, 19})
            .text("Question Bank Information:")
            .bold()
            .parent("GroupBox1"),
        ControlDesign::textField("txtEnterName", {431, 518, 138, 22}).hidden().parent("GroupBox1"),
        // Asked in writing as well as aloud, in the place of the button that asks.
        ControlDesign::label("lblEnterName", {404, 489, 286, 18})
            .text("Please enter your name in the box below.")
            .colour(Qt::white)
            .hidden()
            .parent("GroupBox1"),
        ControlDesign::pushButton("cmdOK", {610, 519, 55, 20})
            .text("OK")
            .hidden()
            .parent("GroupBox1"),
        ControlDesign::pushButton("cmdCharts", {470, 487, 167, 20})
            .text("Tell Me How I'm Doing")
            .parent("GroupBox1"),
        ControlDesign::pushButton("cmdReport2", {525, 520, 57, 18})
            .text("Print")
            .size(kSmallText)
            .parent("GroupBox1"),
        elasticCanvas("Light1", {398, 233, 10, 12}).parent("GroupBox1"),
    });
    // The handler's result is handed back to the key hook, unlike the double-click and mouse-enter
    // hooks below, which return nothing.
    onKeyDown("txtEnterName", [this](const QString &key) { return txtEnterName_KeyDown(key); });
    // The OK button, the name field and its label start hidden because they share their place with
    // visible buttons. The field runs from x 431 to 569 and Print from 525 to 582 at nearly the
    // same height, so the two cannot usefully be shown together.
    on("cmdOK", &PushButton::Action, this, &frmContents::cmdOK_Action);
    on("cmdCharts", &PushButton::Action, this, &frmContents::cmdCharts_Action);
    on("cmdReport2", &PushButton::Action, this, &frmContents::cmdReport2_Action);

    // Last session and skin. The check box lies on the second summary label.
    buildControls({
        ControlDesign::groupBox("grp1", {399, 18, 861, 161}),
        // Caption and value stand line for line, so these two never wrap.
        ControlDesign::label("staScores", {408, 43, 314, 130})
            .text("Untitled")
            .bold()
            .align(kTopRight)
            .parent("grp1"),
        ControlDesign::label("staScores2", {732, 43, 381, 136})
            .text("Untitled")
            .align(kTopLeft)
            .parent("grp1"),
        ControlDesign::checkBox("chkQuestions", {938, 151, 22, 22}).parent("staScores2"),
        ControlDesign::label("lbl1", {411, 26, 166, 18})
            .text("Last Session Information:")
            .bold()
            .wrap()
            .align(kTopLeft)
            .parent("grp1"),
        ControlDesign::pushButton("cmdReLoad", {1116, 90, 128, 21})
            .text("Resume Test")
            .parent("grp1"),
        ControlDesign::label("lbl5", {1071, 28, 54, 15}).text("Skin").bold().parent("grp1"),
        ControlDesign::pushButton("cmdPrint", {1116, 123, 134, 21})
            .text("Print Test Results")
            .parent("grp1"),
        ControlDesign::label("txtChk", {958, 150, 299, 23})
            .text("Include All Questions Incorrectly Answered?")
            .bold()
            .parent("grp1"),
        ControlDesign::popupMenu("cmbSkin", {1064, 47, 180, 20})
            .items({"Available Skins"})
            .parent("grp1"),
    });
    // The check box has no text and no handler in this batch. Its wording is the separate label
    // txtChk, which starts at x 958, just where the box at 938 with its width of 22 ends. Moving
    // one means moving the other.
    on("cmdReLoad", &PushButton::Action, this, &frmContents::cmdReLoad_Action);
    on("cmdPrint", &PushButton::Action, this, &frmContents::cmdPrint_Action);
    // QComboBox::activated is sent when the user picks a row, even the same one again, but not
    // when code sets the current row. Code can therefore select a skin in the list without running
    // cmbSkin_Change.
    on("cmbSkin", &QComboBox::activated, this, &frmContents::cmbSkin_Change);

    // Terminology and exit.
    buildControls({
        ControlDesign::groupBox("GroupBox2", {1028, 710, 216, 46}),
        ControlDesign::pushButton("cmdTerms", {1038, 722, 105, 21})
            .text("Terminology")
            .parent("GroupBox2"),
        ControlDesign::pushButton("cmdExit", {1158, 722, 75, 21})
            .text("Exit")
            .cancelButton()
            .helpTag("Exit Program")
            .parent("GroupBox2"),
    });
    // Both buttons sit in a box of their own at the lower right, which starts at x 1028 and so
    // leaves room for the column of study mode buttons, ending at 1012.
    on("cmdTerms", &PushButton::Action, this, &frmContents::cmdTerms_Action);
    on("cmdExit", &PushButton::Action, this, &frmContents::cmdExit_Action);

    // Test launches.
    buildControls({
        ControlDesign::groupBox("GroupBox3", {395, 564, 302, 135}),
        ControlDesign::pushButton("PushButton1", {412, 624, 277, 20})
            .text("Load Unanswered Questions Only")
            .parent("GroupBox3"),
        ControlDesign::pushButton("cmdLoadChapter", {412, 586, 127, 20})
            .text("Load Chapter")
            .parent("GroupBox3"),
        ControlDesign::pushButton("cmdLoadAll", {556, 586, 127, 20})
            .text("Load All Chapters")
            .parent("GroupBox3"),
        ControlDesign::pushButton("PushButton2", {412, 661, 277, 20})
            .text("Load Questions From Elephant Memory")
            .parent("GroupBox3"),
    });
    // The names PushButton1 and PushButton2 tell nothing about the buttons; their captions do: the
    // first loads unanswered questions only, the second the questions from Elephant Memory. A
    // further loader, cmdMistakes, is built in the last batch and lies outside this group box.
    on("PushButton1", &PushButton::Action, this, &frmContents::PushButton1_Action);
    on("cmdLoadChapter", &PushButton::Action, this, &frmContents::cmdLoadChapter_Action);
    on("cmdLoadAll", &PushButton::Action, this, &frmContents::cmdLoadAll_Action);
    on("PushButton2", &PushButton::Action, this, &frmContents::PushButton2_Action);

    // Questions answered wrongly.
    buildControls({
        ControlDesign::groupBox("GroupBox4", {709, 197, 551, 452}),
        ControlDesign::label("lbl3", {855, 204, 285, 19})
            .text("List Of Incorrectly Answered Questions:")
            .bold()
            .parent("GroupBox4"),
        ControlDesign::listBox("List2", {725, 228, 519, 404}).parent("GroupBox4"),
    });
    // Of the list's mouse and selection events only the double click is connected here, so
    // choosing a row in List2 does not by itself run a handler from this batch.
    onDoubleClick("List2", [this] { List2_DoubleClick(); });

    // The chapter list.
    buildControls({
        ControlDesign::groupBox("GroupBox5", {13, 18, 363, 534}),
        ControlDesign::textField("txtChapter", {20, 47, 349, 23}).text("ALL").parent("GroupBox5"),
        ControlDesign::label("lblChapter", {20, 24, 56, 21})
            .text("Chapter")
            .bold()
            .colour(QColor(76, 76, 76))
            .parent("GroupBox5"),
        ControlDesign::listBox("List1", {20, 81, 349, 459}).bold().parent("GroupBox5"),
        ControlDesign::label("Reset", {312, 24, 57, 15})
            .text("Find All")
            .bold()
            .helpTag("Resets Database To All")
            .parent("GroupBox5"),
        ControlDesign::label("txtLastScore", {164, 24, 25, 20})
            .size(kSmallText)
            .align(kRight)
            .parent("GroupBox5"),
        ControlDesign::label("lblScore", {84, 25, 83, 20})
            .text("High Score -->")
            .size(kSmallText)
            .parent("GroupBox5"),
        ControlDesign::label("lblPercent", {190, 24, 14, 20})
            .text("%")
            .size(kSmallText)
            .parent("GroupBox5"),
    });
    // renameChapter counts on this connection: it makes the renamed row current and expects the
    // fields and the statistics to follow. Without it they would keep showing what was there
    // before.
    on("List1", &ListBox::Change, this, &frmContents::List1_Change);
    onMouseEnter("List1", [this] { List1_MouseEnter(); });
    onDoubleClick("List1", [this] { List1_DoubleClick(); });
    // Reset is a label that works as a button, so it is the mouse press that is connected. The
    // position and the handler's result are passed through.
    onMouseDown("Reset", [this](int x, int y) { return Reset_MouseDown(x, y); });

    // The chapter panel: adding, deleting, renaming, merging and copying chapters.
    buildControls({
        ControlDesign::groupBox("grpQuizwright", {13, 564, 356, 192}),
        ControlDesign::pushButton("cmdCancel", {301, 720, 59, 20})
            .text("Cancel")
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdCopy", {163, 720, 55, 20})
            .text("Copy")
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdMerge", {94, 720, 64, 20})
            .text("Merge")
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdRename", {223, 719, 73, 20})
            .text("Commit")
            .hidden()
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdSave", {167, 687, 61, 20})
            .text("Save")
            .disabled()
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdNew", {20, 687, 131, 20})
            .text("Add New Chapter")
            .parent("grpQuizwright"),
        ControlDesign::label("lbl4", {27, 564, 184, 23})
            .text("Quizwright Upgrade Module")
            .parent("grpQuizwright"),
        ControlDesign::label("lblSelect", {265, 568, 98, 19}).align(kRight).parent("grpQuizwright"),
        ControlDesign::label("lblSource", {27, 588, 321, 17})
            .text("Source")
            .parent("grpQuizwright"),
        ControlDesign::textField("txtNewChapter", {27, 609, 328, 21})
            .disabled()
            .parent("grpQuizwright"),
        ControlDesign::label("lblDes", {27, 633, 321, 16})
            .text("Destination")
            .parent("grpQuizwright"),
        ControlDesign::textField("txtRename", {27, 650, 327, 24}).hidden().parent("grpQuizwright"),
        ControlDesign::pushButton("cmdDelete", {246, 686, 114, 20})
            .text("Delete Chapter")
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdInput", {20, 720, 68, 20})
            .text("Rename")
            .parent("grpQuizwright"),
    });
    // Runs for more than the user's click: renaming, merging and copying push this button when
    // they are finished, to close their mode. What the handler resets is therefore reset after
    // each of them as well.
    on("cmdCancel", &PushButton::Action, this, &frmContents::cmdCancel_Action);
    on("cmdCopy", &PushButton::Action, this, &frmContents::cmdCopy_Action);
    on("cmdMerge", &PushButton::Action, this, &frmContents::cmdMerge_Action);
    // Despite its name, cmdRename is the button captioned Commit, and it carries out whichever
    // mode is open. It starts hidden together with txtRename, and openPanelMode shows both.
    on("cmdRename", &PushButton::Action, this, &frmContents::cmdRename_Action);
    // Save and the field for the new name both start disabled, and cmdNew_Action enables the two
    // together, so a name cannot be saved before the user has asked to add one.
    on("cmdSave", &PushButton::Action, this, &frmContents::cmdSave_Action);
    on("cmdNew", &PushButton::Action, this, &frmContents::cmdNew_Action);
    on("cmdDelete", &PushButton::Action, this, &frmContents::cmdDelete_Action);
    // The button captioned Rename is cmdInput, not cmdRename. It only opens the rename mode; no
    // chapter is changed until Commit is pressed.
    on("cmdInput", &PushButton::Action, this, &frmContents::cmdInput_Action);
    // Both fields' menus end in copyPasteCut, so a change to their entries belongs there and not
    // in the two handlers.
    onContextualMenu("txtNewChapter", [this](QMenu *base, int x, int y) {
        return txtNewChapter_ConstructContextualMenu(base, x, y);
    });
    onContextualMenu("txtRename", [this](QMenu *base, int x, int y) {
        return txtRename_ConstructContextualMenu(base, x, y);
    });

    // The fields that this window shares with the others, and its hidden buttons.
    buildControls({
        hiddenField("txtK", "All"),
        hiddenField("txtSkin"),
        hiddenField("txtDetect", "txtDetect"),
        hiddenField("txtQuestion", "txtQuestion"),
        hiddenField("txtCheck"),
        hiddenField("txtDate"),
        hiddenField("txtTime2"),
        hiddenField("txtTime"),
        hiddenField("txtCount"),
        hiddenField("txtScore"),
        hiddenField("txtCorrect"),
        hiddenField("txtIncorrect", "txtIncorrect"),
        hiddenField("txtChapterLook"),
        hiddenField("txtUser"),
        hiddenField("txtN"),
        hiddenField("txtTC"),
        hiddenField("txtUn"),
        hiddenField("txtXX"),
        hiddenField("txtCC"),
        hiddenField("txtDScoreAll"),
        hiddenField("txtDUnanswered"),
        hiddenField("txtDTotalAnswered"),
        hiddenField("txtDCorrect"),
        hiddenField("txtDIncorrect"),
        hiddenField("txtDTotalQuestions"),
        hiddenField("txtDQuestionsChapter"),
        hiddenField("txtDMinutes"),
        hiddenField("txtDHours"),
        hiddenField("txtNewMinutes"),
        hiddenField("txtNewHours"),
        hiddenTime("txtHours"),
        hiddenTime("txtMinutes"),
        hiddenTime("txtTotalHours"),
        hiddenTime("txtTotalMinutes"),
        hiddenButton("cmdGet", "Get"),
        // The other study modes, one under the other in the free corner beside the exit;
        // a button whose window is not built yet is disabled.
        studyModeButton("cmdReview", "Try New Review Feature", 0),
        studyModeButton("cmdFindNew", "New Questions", 1)
            .helpTag("Loads new questions added to this version of the application."),
        studyModeButton("cmdChange", "Updated Questions", 2)
            .helpTag("Loads all questions that have been updated since the previous software "
                     "release."),
        studyModeButton("cmdScene", "Scenario Questions", 3)
            .helpTag("Searches database for all secenario based questions"),
        studyModeButton("cmdSkill", "National Registry Skill Sheets", 4),
        studyModeButton("cmdNR", "National Registry Simulation Test", 5),
    });
    // txtDetect, txtQuestion and txtIncorrect start with their own names as text and txtK with
    // "All", while the remaining hidden fields are empty. Code that tests one of these four for an
    // empty value before it has been filled will not find it empty.
    on("cmdGet", &PushButton::Action, this, &frmContents::cmdGet_Action);
    // This column fills the gap between GroupBox3, which ends at x 697, and the exit box, which
    // starts at 1028. The buttons run from 712 to 1012, below the list of wrong answers, whose box
    // ends at y 649.
    on("cmdReview", &PushButton::Action, this, &frmContents::cmdReview_Action);
    on("cmdFindNew", &PushButton::Action, this, &frmContents::cmdFindNew_Action);
    // cmdChange is the button captioned Updated Questions; it has nothing to do with the Change
    // signal of List1.
    on("cmdChange", &PushButton::Action, this, &frmContents::cmdChange_Action);
    on("cmdScene", &PushButton::Action, this, &frmContents::cmdScene_Action);
    on("cmdSkill", &PushButton::Action, this, &frmContents::cmdSkill_Action);
    on("cmdNR", &PushButton::Action, this, &frmContents::cmdNR_Action);

    // Period 0 in single mode: it fires once, as soon as the event loop runs after the
    // window has opened.
    buildControls({
        ControlDesign::timer("Timer2", Timer::Single, 0),
        ControlDesign::pushButton("cmdMistakes", {1027, 661, 209, 20})
            .text("Load Incorrect Questions Only")
            .helpTag("Loads questions from the selected chapter that were previously answered "
                     "incorrectly"),
    });
    // Connecting after the timer is built loses nothing: even with a period of 0 a timer cannot
    // fire until control returns to the event loop, and by then the whole window is built and
    // connected.
    on("Timer2", &Timer::Action, this, &frmContents::Timer2_Action);
    // cmdMistakes has no group box as its parent and stands directly in the window, at y 661 to
    // 681, between the box of wrong answers ending at 649 and the exit box starting at 710.
    on("cmdMistakes", &PushButton::Action, this, &frmContents::cmdMistakes_Action);

    // Called last, when both List1 and List2 exist.
    hookListPainting();
}
