/*
 * Builds the test window: Layout() sets its backdrop, menu and frame, and CreateControls() turns
 * lists of ControlDesign values into widgets and ties their signals to the frmMain handlers. The
 * names given here are what the rest of the class works with: handlers fetch a control by name and
 * type, read and write its text, or push a button by name. A control's name, type and starting
 * state are therefore shared with all those handlers. The numbered batches must run in order,
 * because later ones put controls into panels made by earlier ones. Many hidden fields and buttons
 * are working parts, used as storage or as callable actions.
 */
#include "frmMain.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "ElasticCanvas.h"
#include "ListBox.h"
#include "MagicSpellerTA.h"
#include "MenuBar2.h"
#include "MoviePlayer.h"
#include "MultiColumnListBox.h"
#include "Pictures.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Timer.h"

// The test window's design: the window itself, then its 228 controls in creation order, in
// eight batches of thirty. Positions are window coordinates, also for a control inside a
// panel; a control is hooked to its handlers only once its batch has been built, so no
// handler runs while the controls are being made.

namespace {

// The stopwatch shows whole seconds read from the clock, so it needs no finer tick.
constexpr int kStopwatchTick = 50;

// Wraps a MagicSpellerTA so that it can stand in a design list beside the built-in control kinds.
// Every area made here starts read-only, although the entries for txtQuestion and txtA to txtD do
// not say so; txtNotes repeats readOnly() in its own entry, to the same effect. Dropping the flag
// here would make all five question and answer areas start editable at once.
ControlDesign magicSpellerTA(const QString &name, const QRect &rect)
{
    // The lambda is a recipe, not a widget: it needs the parent, which is known only when the
    // design is built. No pointer is kept here, so later code gets the area back by name and type,
    // as control<MagicSpellerTA>("txtNotes") does after the third batch.
    return ControlDesign::custom(name, rect,
                                 [](QWidget *parent) { return new MagicSpellerTA(parent); })
        .readOnly();
}

// The same wrapping for an ElasticCanvas, used for Light1 alone. The other drawing areas, such as
// Canvas1 and canChapters, come from ControlDesign::canvas(), and handlers fetch Canvas1 as a
// Canvas.
ControlDesign elasticCanvas(const QString &name, const QRect &rect)
{
    // Unlike the helper above, this adds no flags, so the entry in the list sets everything beyond
    // name and rectangle.
    return ControlDesign::custom(name, rect,
                                 [](QWidget *parent) { return new ElasticCanvas(parent); });
}

} // namespace

// Prepares the window itself and makes no controls. The size set here and the rectangles in the
// batches belong together: a control counts as inside or outside the window by comparison with
// 1277 by 765.
void frmMain::Layout()
{
    // This is only the starting picture. GetColors() replaces it when the skin has a testBackdrop,
    // and paintContent() draws the skin's testPaint picture over the whole window when there is
    // one, falling back to ElasticWindow's own painting otherwise.
    setBackdrop(Pictures::MarrowdaleNite());
    setMenuBarModel(MenuBar2::instance());
    // The settings are gathered in a local value and take effect together in applySettings(); a
    // field assigned after that call would change nothing.
    WindowSettings settings;
    settings.title = QStringLiteral("Tarnwick Version 5.0");
    // The coordinates below are written for this size. For example, GroupBox1 runs from y 718 to
    // 718 + 39 = 757 and so fits above the bottom edge at 765, while cmdPrint2 starts at x 1297,
    // to the right of the edge at 1277.
    settings.width = 1277;
    settings.height = 765;
    settings.frame = WindowSettings::Document;
    // The window stays out of sight while it is being set up, so the user does not see half-built
    // panels. Showing it is a separate step that Layout() leaves to its callers.
    settings.visible = false;
    // With no close button in the frame, the Exit button of the second batch is the control in the
    // window that offers a way out; keep it reachable when rearranging GroupBox11.
    settings.closeButton = false;
    settings.resizable = true;
    settings.minimizeButton = true;
    settings.maximizeButton = true;
    applySettings(settings);
    // The user can shrink the window far below its designed size. Code that works from a control's
    // size must cope with very small values, which is why DrawMyCanvas() checks that Canvas1 is
    // wider and higher than 0 before scaling a picture to it.
    setMinimumSize(64, 64);
}

// Runs the batches in number order, which the parents require: GroupBox11 is made in batch 1 and
// gets more buttons in batch 2, grpQuizwright passes from 2 to 3, Canvas1 from 3 to 4 and
// GroupBox16 from 5 to 6. There is no guard against a second call, which would build every name
// again, so call it once for each window.
void frmMain::CreateControls()
{
    // The handlers of a batch are live while the later batches are still being built. Keep
    // anything that runs an event loop, such as a message box, out of this sequence: a handler
    // started that way could look for a control that does not exist yet.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
}

// Makes the status bar along the bottom (GroupBox1 and the boxes nested in it), a few hidden
// helpers, and the first part of the score box grp1, which the next batch completes.
void frmMain::_CreateControls0()
{
    // Each parent is listed before its children; keep that order when adding entries. Rectangles
    // are not relative to the parent: txtTimer2 at (471, 732) lies 4 right of and 5 below the
    // corner of GroupBox3 at (467, 727). Moving a panel therefore means moving each of its
    // children by the same amount. txtTimer2, txtOption and txtSet are labels in spite of their
    // prefix, and colourSkinnedLabels() looks them up as QLabel; a lookup that gives null is
    // skipped silently, so changing their type would cost them their skin colour without any
    // error.
    buildControls({
        ControlDesign::pushButton("cmdPrint2", {1297, 205, 111, 21})
            .text("Print")
            .hidden()
            .tabIndex(61),
        ControlDesign::pushButton("cmdReset", {1302, 207, 29, 12})
            .text("T")
            .defaultButton()
            .hidden()
            .tabIndex(75)
            .parent("cmdPrint2"),
        ControlDesign::groupBox("GroupBox1", {2, 718, 1278, 39}).tabIndex(63),
        ControlDesign::groupBox("GroupBox3", {467, 727, 48, 25}).tabIndex(2).parent("GroupBox1"),
        ControlDesign::label("txtTimer2", {471, 732, 44, 17})
            .text("00:00")
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(0)
            .parent("GroupBox3"),
        ControlDesign::progressBar("ProgressBar1", {228, 733, 219, 11}).parent("GroupBox1"),
        ControlDesign::groupBox("GroupBox4", {15, 727, 201, 25}).tabIndex(3).parent("GroupBox1"),
        ControlDesign::label("txtOption", {20, 732, 186, 16})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(0)
            .parent("GroupBox4"),
        ControlDesign::groupBox("GroupBox5", {532, 727, 392, 25}).tabIndex(8).parent("GroupBox1"),
        ControlDesign::label("txtDate", {540, 732, 186, 16})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(0)
            .parent("GroupBox5"),
        ControlDesign::label("lblTime", {829, 732, 87, 18})
            .text("lblTime")
            .bold()
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(3)
            .parent("GroupBox5"),
        ControlDesign::label("lblDate", {641, 732, 188, 16})
            .text("lblDate")
            .bold()
            .tabIndex(4)
            .parent("GroupBox5"),
        ControlDesign::label("lbl2", {540, 732, 98, 16})
            .text("Session Start: ")
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(5)
            .parent("GroupBox5"),
        ControlDesign::popupArrow("PopupArrow1", {457, 734, 11, 13}, 0)
            .tabIndex(11)
            .parent("GroupBox1"),
        ControlDesign::popupArrow("PopupArrow2", {519, 734, 10, 16}, 1)
            .tabIndex(12)
            .parent("GroupBox1"),
        ControlDesign::groupBox("GroupBox6", {926, 727, 133, 25}).tabIndex(13).parent("GroupBox1"),
        ControlDesign::label("lblMarrowdale", {929, 732, 126, 16})
            .text("Marrowdale Software")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(0)
            .parent("GroupBox6"),
        ControlDesign::groupBox("GroupBox8", {1065, 727, 41, 25}).tabIndex(18).parent("GroupBox1"),
        ControlDesign::label("lblX", {1074, 732, 24, 16})
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(0)
            .parent("GroupBox8"),
        ControlDesign::groupBox("GroupBox7", {1110, 727, 75, 24}).tabIndex(19).parent("GroupBox1"),
        ControlDesign::label("lblState", {1114, 732, 65, 16})
            .text("Locked")
            .bold()
            .wrap()
            .align(Qt::AlignHCenter | Qt::AlignTop)
            .tabIndex(0)
            .parent("GroupBox7"),
        ControlDesign::label("txtSet", {1233, 730, 33, 16})
            .text("txtSet")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(20)
            .parent("GroupBox1"),
        ControlDesign::label("lblB", {1191, 732, 33, 16})
            .text("B")
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(21)
            .parent("GroupBox1"),
        ControlDesign::textField("txtN", {1320, 547, 76, 22}).hidden().tabIndex(64),
        ControlDesign::pushButton("PushButton2", {1297, 157, 125, 22})
            .text("Print Nootes")
            .hidden()
            .tabIndex(66),
        ControlDesign::textField("txtTimer", {1277, 78, 119, 22}).hidden().tabIndex(71),
        ControlDesign::groupBox("grp1", {979, 1, 289, 59}).tabIndex(78),
        ControlDesign::textField("txtCorrect", {989, 27, 60, 20})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(0)
            .parent("grp1"),
        ControlDesign::label("lblScore", {1204, 7, 48, 20})
            .text("Score")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(1)
            .parent("grp1"),
        ControlDesign::label("lblCount2", {1138, 7, 48, 20})
            .text("Count")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(2)
            .parent("grp1"),
    });
    // The control is named by a string and its class by the signal, so the compiler cannot check
    // either against the list above. When an entry is renamed or changes its kind, its hook has to
    // be changed with it.
    on("cmdPrint2", &PushButton::Action, this, &frmMain::cmdPrint2_Action);
    on("cmdReset", &PushButton::Action, this, &frmMain::cmdReset_Action);
    // Key and mouse handlers return a bool that tells whether the event was taken;
    // txtNum_KeyDown() relies on this to stop a Return from travelling on to the window. The
    // lambda must therefore return the handler's result and not just call it.
    onKeyDown("GroupBox1", [this](const QString &key) { return GroupBox1_KeyDown(key); });
    onMouseDown("PopupArrow1", [this](int x, int y) { return PopupArrow1_MouseDown(x, y); });
    onMouseDown("PopupArrow2", [this](int x, int y) { return PopupArrow2_MouseDown(x, y); });
    // A label has no Action of its own as a button has, so a clickable label is hooked through its
    // mouse press. The same is done for lblFont, lblSpeak and the answer letters.
    onMouseDown("lblState", [this](int x, int y) { return lblState_MouseDown(x, y); });
    on("PushButton2", &PushButton::Action, this, &frmMain::PushButton2_Action);
}

// Finishes the score box, then makes the hidden memory panel grp2, a group of hidden buttons at
// the right edge, and most of the button row GroupBox11. The remaining three buttons of that row
// follow in the next batch.
void frmMain::_CreateControls1()
{
    // Creation order and tab indexes are independent of the order on screen. In the score box the
    // fields run Correct (x 989), Incorrect (1067), Count (1135) and Score (1201), but they are
    // created as Correct, Score, Count, Incorrect. In GroupBox11 cmdExit has index 2 although it
    // is the rightmost button, at x 1205. The indexes start again at 0 in most panels, so equal
    // numbers in different panels do not clash.
    buildControls({
        ControlDesign::label("lblIncorrect", {1065, 7, 58, 20})
            .text("Incorrect")
            .tabIndex(3)
            .parent("grp1"),
        ControlDesign::label("lblCorrect", {994, 7, 48, 20})
            .text("Correct")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(4)
            .parent("grp1"),
        ControlDesign::textField("txtScore", {1201, 27, 54, 20})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(5)
            .parent("grp1"),
        ControlDesign::textField("txtCount1", {1135, 27, 54, 20})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(6)
            .parent("grp1"),
        ControlDesign::textField("txtIncorrect", {1067, 27, 54, 20})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(7)
            .parent("grp1"),
        ControlDesign::groupBox("grp2", {851, 246, 348, 91}).hidden().tabIndex(86),
        ControlDesign::textField("txtX", {1073, 251, 26, 21})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(0)
            .parent("grp2"),
        ControlDesign::textField("txtElephant", {1073, 278, 26, 21})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(1)
            .parent("grp2"),
        ControlDesign::textField("txtSnoop", {1073, 305, 26, 21})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(2)
            .parent("grp2"),
        ControlDesign::label("sta11", {866, 251, 197, 15})
            .text("Question Memory/High Scores")
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop)
            .tabIndex(3)
            .parent("grp2"),
        ControlDesign::label("sta12", {866, 278, 114, 15})
            .text("Elephant Memory")
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop)
            .tabIndex(4)
            .parent("grp2"),
        ControlDesign::label("lblSnoop", {866, 305, 84, 15})
            .text("Snoop")
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop)
            .tabIndex(5)
            .parent("grp2"),
        ControlDesign::textField("txtRemember", {995, 299, 26, 21})
            .readOnly()
            .hidden()
            .tabIndex(6)
            .parent("grp2"),
        ControlDesign::label("StaticText14", {866, 332, 87, 23})
            .text("Remember")
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop)
            .hidden()
            .tabIndex(7)
            .parent("grp2"),
        ControlDesign::pushButton("cmdClearSnoop", {1119, 307, 52, 18})
            .text("Clear")
            .tabIndex(8)
            .parent("grp2"),
        ControlDesign::pushButton("cmdClearMemory", {1119, 253, 52, 18})
            .text("Clear")
            .tabIndex(9)
            .parent("grp2"),
        ControlDesign::pushButton("cmdClearElephant", {1119, 280, 52, 18})
            .text("Clear")
            .tabIndex(10)
            .parent("grp2"),
        ControlDesign::pushButton("cmdResume", {1309, 489, 87, 20})
            .text("Resume")
            .hidden()
            .tabIndex(94),
        ControlDesign::pushButton("cmdResume2", {1313, 369, 119, 19})
            .text("Resume2")
            .hidden()
            .tabIndex(97),
        ControlDesign::pushButton("cmdReport", {1280, 402, 120, 18})
            .text("Report")
            .hidden()
            .tabIndex(101),
        ControlDesign::textField("txtSnoop2", {1302, 324, 147, 20}).hidden().tabIndex(102),
        ControlDesign::pushButton("cmdUnanswered", {1280, 256, 109, 16})
            .text("Unanswered")
            .hidden()
            .tabIndex(105),
        ControlDesign::pushButton("cmdCheat", {1131, 58, 134, 19}).text("Cheat").tabIndex(106),
        ControlDesign::groupBox("GroupBox11", {667, 676, 599, 44}).tabIndex(109),
        ControlDesign::pushButton("cmdTerms", {669, 686, 103, 20})
            .text("Terminology")
            .tabIndex(0)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdBuild", {903, 686, 69, 20})
            .text("Print")
            .tabIndex(1)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdExit", {1205, 686, 55, 20})
            .text("Exit")
            .tabIndex(2)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdNotes", {776, 686, 56, 20})
            .text("Notes")
            .tabIndex(3)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdTransfer", {976, 686, 78, 20})
            .text("Transport")
            .hidden()
            .tabIndex(5)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdRecall", {1062, 686, 29, 20})
            .text("R")
            .helpTag("Reloads Saved Session")
            .tabIndex(6)
            .parent("GroupBox11"),
    });
    on("cmdClearSnoop", &PushButton::Action, this, &frmMain::cmdClearSnoop_Action);
    on("cmdClearMemory", &PushButton::Action, this, &frmMain::cmdClearMemory_Action);
    on("cmdClearElephant", &PushButton::Action, this, &frmMain::cmdClearElephant_Action);
    on("cmdResume", &PushButton::Action, this, &frmMain::cmdResume_Action);
    on("cmdResume2", &PushButton::Action, this, &frmMain::cmdResume2_Action);
    on("cmdReport", &PushButton::Action, this, &frmMain::cmdReport_Action);
    on("cmdUnanswered", &PushButton::Action, this, &frmMain::cmdUnanswered_Action);
    on("cmdCheat", &PushButton::Action, this, &frmMain::cmdCheat_Action);
    on("cmdTerms", &PushButton::Action, this, &frmMain::cmdTerms_Action);
    on("cmdBuild", &PushButton::Action, this, &frmMain::cmdBuild_Action);
    // cmdExit belongs to GroupBox11 and starts visible and enabled, so it can be pressed as soon
    // as the window is shown.
    on("cmdExit", &PushButton::Action, this, &frmMain::cmdExit_Action);
    on("cmdNotes", &PushButton::Action, this, &frmMain::cmdNotes_Action);
    // cmdTransfer_Action() flips grpQuizwright between shown and hidden and refills List1 on every
    // press. As the panel is designed hidden, the first press opens it; designing it visible would
    // turn that first press into a close. The button itself also starts hidden, so it has to be
    // shown before the user can press it.
    on("cmdTransfer", &PushButton::Action, this, &frmMain::cmdTransfer_Action);
    on("cmdRecall", &PushButton::Action, this, &frmMain::cmdRecall_Action);
}

// Completes GroupBox11, then makes the top bar GroupBox13, the notes panel and the first controls
// of the custom-test builder grpQuizwright. The labels and fields that go with the builder's list
// come in the next batch.
void frmMain::_CreateControls2()
{
    // The three hidden panels of the right-hand column are stacked without overlap, so they can be
    // open together: grpNotes covers y 67 to 239, grp2 from the batch before covers 246 to 337,
    // and grpQuizwright covers 349 to 672. A panel that grows has to leave those gaps. cmdAdd
    // starts disabled because no chapter is picked yet; List1_Change() enables it when a row is
    // selected, and cmdTransfer_Action() disables it again when the list is refilled.
    buildControls({
        ControlDesign::pushButton("cmdSearch", {1140, 686, 59, 20})
            .text("Search")
            .tabIndex(8)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdClone", {1099, 686, 35, 20})
            .text("CL")
            .helpTag("Clone This Session")
            .tabIndex(135)
            .parent("GroupBox11"),
        ControlDesign::pushButton("cmdReview1", {835, 686, 64, 20})
            .text("Review")
            .tabIndex(136)
            .parent("GroupBox11"),
        ControlDesign::groupBox("GroupBox13", {15, 1, 945, 59}).tabIndex(113),
        ControlDesign::label("lblChapter", {20, 5, 100, 20})
            .text("Chapter")
            .tabIndex(0)
            .parent("GroupBox13"),
        ControlDesign::textField("txtChapter", {27, 27, 316, 22})
            .readOnly()
            .tabIndex(1)
            .parent("GroupBox13"),
        ControlDesign::label("lblChapter1", {342, 5, 68, 20})
            .text("Question #")
            .tabIndex(2)
            .parent("GroupBox13"),
        ControlDesign::textField("txtQNUM", {351, 27, 54, 22})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(3)
            .parent("GroupBox13"),
        ControlDesign::label("lblChapter2", {403, 6, 100, 20})
            .text("Database #")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(4)
            .parent("GroupBox13"),
        ControlDesign::textField("txtCall", {414, 27, 69, 22})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(5)
            .parent("GroupBox13"),
        ControlDesign::label("lblChapter3", {519, 6, 174, 20})
            .text("Select Another Chapter")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(7)
            .parent("GroupBox13"),
        ControlDesign::textField("txtLevel", {769, 27, 36, 22})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(8)
            .parent("GroupBox13"),
        ControlDesign::label("lblLevel", {770, 7, 34, 20})
            .text("Level")
            .tabIndex(9)
            .parent("GroupBox13"),
        ControlDesign::textField("txtCount", {817, 27, 53, 22})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(10)
            .parent("GroupBox13"),
        ControlDesign::label("lblCount", {820, 7, 49, 20})
            .text("Count")
            .tabIndex(11)
            .parent("GroupBox13"),
        ControlDesign::textField("txtSqlCall", {887, 27, 54, 22})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(12)
            .parent("GroupBox13"),
        ControlDesign::label("lblTCount", {873, 6, 80, 20})
            .text("Total Count")
            .tabIndex(13)
            .parent("GroupBox13"),
        ControlDesign::label("lblFont", {700, 7, 57, 20})
            .text("Type")
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(14)
            .parent("GroupBox13"),
        ControlDesign::textField("txtIDKey", {145, 38, 172, 22})
            .text("txtIDKey")
            .hidden()
            .tabIndex(99)
            .parent("GroupBox13"),
        ControlDesign::popupMenu("cmb1", {488, 28, 269, 20})
            .items({"List Of Chapters"})
            .tabIndex(101)
            .parent("GroupBox13"),
        ControlDesign::pushButton("cmdElephant", {1280, 442, 118, 32})
            .text("Elephant")
            .hidden()
            .tabIndex(114),
        ControlDesign::pushButton("cmdPrint", {1309, 449, 86, 18})
            .text("Print")
            .hidden()
            .tabIndex(46)
            .parent("cmdElephant"),
        ControlDesign::pushButton("cmdInput", {1306, 450, 89, 18})
            .text("Input")
            .hidden()
            .tabIndex(72)
            .parent("cmdElephant"),
        ControlDesign::groupBox("grpNotes", {851, 67, 411, 172}).hidden().tabIndex(115),
        ControlDesign::textArea("txtPrintBox", {1107, 218, 194, 8})
            .hidden()
            .tabIndex(47)
            .parent("grpNotes"),
        magicSpellerTA("txtNotes", {861, 79, 389, 147}).readOnly().tabIndex(48).parent("grpNotes"),
        ControlDesign::groupBox("grpQuizwright", {850, 349, 418, 323}).hidden().tabIndex(119),
        ControlDesign::listBox("List1", {867, 418, 238, 242}).tabIndex(0).parent("grpQuizwright"),
        ControlDesign::pushButton("cmdAdd", {1111, 610, 69, 20})
            .text("Add")
            .disabled()
            .tabIndex(1)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtSelectChapter", {867, 389, 238, 23})
            .readOnly()
            .tabIndex(2)
            .parent("grpQuizwright"),
    });
    on("cmdSearch", &PushButton::Action, this, &frmMain::cmdSearch_Action);
    on("cmdClone", &PushButton::Action, this, &frmMain::cmdClone_Action);
    on("cmdReview1", &PushButton::Action, this, &frmMain::cmdReview1_Action);
    // The editing handlers run for changes of the text, not for every key.
    onEdited("txtLevel", [this] { txtLevel_KeyDown(QString()); });
    // txtLevel has two routes: the edit hook above passes an empty string in place of a key, while
    // this one passes the real key. Code that depends on which key was pressed can only live in
    // txtLevel_KeyUp(). The level text is also what cmdAdd_Action() stores as FF in a copied
    // question.
    onKeyUp("txtLevel", [this](const QString &key) { txtLevel_KeyUp(key); });
    onMouseDown("lblFont", [this](int x, int y) { return lblFont_MouseDown(x, y); });
    // cmb1 already has its line "List Of Chapters" by the time this hook is made, so putting that
    // line in cannot be taken for a choice by the user.
    on("cmb1", &PopupMenu::Change, this, &frmMain::cmb1_Change);
    on("cmdElephant", &PushButton::Action, this, &frmMain::cmdElephant_Action);
    on("cmdPrint", &PushButton::Action, this, &frmMain::cmdPrint_Action);
    on("cmdInput", &PushButton::Action, this, &frmMain::cmdInput_Action);
    // The result of the lookup is used without a null check, here and for the checker hooks, so
    // the name and the class must match an entry that has already been built. The lambda hands the
    // handler's result back to the control, together with the menu and the position it was given.
    control<MagicSpellerTA>("txtNotes")
        ->setContextualMenuHandler([this](QMenu *base, int x, int y) {
            return txtNotes_MagicSpeller_ConstructContextualMenu(base, x, y);
        });
    // The handler's parameter is a leftover slot here: it receives an empty string for each edit,
    // so it must not test it for a particular key. The edit hooks of txtAnswer, txtQuestion and
    // txtA to txtD work the same way.
    onEdited("txtNotes", [this] { txtNotes_MagicSpellerTA_KeyDown(QString()); });
    // The notes area, the question and the four answers all report edits made through the checker
    // to the one function checkerEdited(). It gets no argument, so it cannot tell from the call
    // which of the six areas changed.
    control<MagicSpellerTA>("txtNotes")->setCheckerEditHandler([this] { checkerEdited(); });
    // Selecting a row drives the whole builder: List1_Change() copies the chapter name to
    // txtSelectChapter, fills the two count fields, turns the message to "Ready" and enables
    // cmdAdd. When nothing is selected it disables cmdAdd and leaves the other fields as they
    // were.
    on("List1", &ListBox::Change, this, &frmMain::List1_Change);
    // cmdAdd_Action() reads the chapter from the selected row of List1, not from txtSelectChapter,
    // so that field is only a display. On success it ends by pushing cmdSave2, a button of batch
    // 4; the hook may be made now because no press can come before all batches are built.
    on("cmdAdd", &PushButton::Action, this, &frmMain::cmdAdd_Action);
}

// Finishes the custom-test builder, then makes the question area: GroupBox14 as its frame, Canvas1
// within it, and on the canvas the answer letters, the radio buttons and the first answer text.
// The other three answers and the question text follow in batch 4.
void frmMain::_CreateControls3()
{
    // Several entries hold state for other code. txtAddChapter and txtAddData are hidden and
    // receive the next question number and the next call number during a copy; an unreadable
    // number leaves its field empty. txtImage is the hidden store of the shown question's picture.
    // txtMessage begins red with white text, and setBuilderMessage() later changes only its text
    // and background, so the white chosen here must stay readable on the green of "Ready" and the
    // blue of "Working". Canvas1 keeps its first backdrop until a skin supplies another.
    buildControls({
        ControlDesign::label("lblChapterName", {867, 370, 188, 18})
            .text("Chapter Name")
            .tabIndex(3)
            .parent("grpQuizwright"),
        ControlDesign::label("lblQuestionCount", {1138, 380, 103, 23})
            .text("Question Count")
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(4)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtQuestionCount", {1159, 410, 61, 20})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .tabIndex(5)
            .parent("grpQuizwright"),
        ControlDesign::label("lblDatabaseCount", {1130, 442, 117, 18})
            .text("Database Count")
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(6)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtDatabaseCount", {1160, 464, 61, 20})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .acceptTabs()
            .tabIndex(7)
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdCancel", {1190, 610, 59, 20})
            .text("Cancel")
            .cancelButton()
            .tabIndex(8)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtAddData", {1075, 360, 96, 17})
            .hidden()
            .tabIndex(9)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtAddChapter", {985, 368, 93, 17})
            .hidden()
            .tabIndex(10)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtMessage", {1114, 499, 142, 26})
            .text("Choose Chapter")
            .size(15)
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .colour(Qt::white)
            .backColour(Qt::red)
            .readOnly()
            .tabIndex(11)
            .parent("grpQuizwright"),
        ControlDesign::label("lblQuizwright", {856, 349, 184, 20})
            .text("Quizwright Upgrade Module")
            .tabIndex(12)
            .parent("grpQuizwright"),
        ControlDesign::pushButton("cmdUpdateDatabase", {1120, 638, 130, 20})
            .text("Update Database")
            .tabIndex(14)
            .parent("grpQuizwright"),
        ControlDesign::textField("txtInput", {1066, 655, 165, 21})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .hidden()
            .tabIndex(132),
        ControlDesign::textField("txtImage", {132, -38, 218, 21}).hidden().tabIndex(138),
        ControlDesign::textField("txtCloneNum", {2, 39, 113, 18})
            .text("txtCloneNum")
            .hidden()
            .tabIndex(151),
        ControlDesign::textField("txtKey", {329, 38, 116, 27})
            .text("txtKey")
            .hidden()
            .tabIndex(160),
        ControlDesign::groupBox("GroupBox14", {14, 67, 828, 562}).tabIndex(161),
        ControlDesign::canvas("Canvas1", {24, 78, 808, 542})
            .backdrop(Pictures::Bluffc())
            .tabIndex(8)
            .parent("GroupBox14"),
        ControlDesign::label("lblA", {63, 195, 17, 37})
            .text("A")
            .size(20)
            .bold()
            .tabIndex(1)
            .parent("Canvas1"),
        ControlDesign::label("lblB1", {63, 293, 17, 37})
            .text("B")
            .size(20)
            .bold()
            .tabIndex(3)
            .parent("Canvas1"),
        ControlDesign::label("lblC", {63, 393, 17, 37})
            .text("C")
            .size(20)
            .bold()
            .tabIndex(5)
            .parent("Canvas1"),
        ControlDesign::radioButton("optC", {39, 397, 21, 28}, "Canvas1")
            .tabIndex(15)
            .parent("Canvas1"),
        ControlDesign::label("lblD", {63, 495, 17, 37})
            .text("D")
            .size(20)
            .bold()
            .tabIndex(7)
            .parent("Canvas1"),
        ControlDesign::radioButton("optD", {39, 500, 21, 28}, "Canvas1")
            .tabIndex(16)
            .parent("Canvas1"),
        ControlDesign::radioButton("optA", {39, 201, 23, 28}, "Canvas1")
            .tabIndex(6)
            .parent("Canvas1"),
        ControlDesign::radioButton("optB", {39, 298, 22, 28}, "Canvas1")
            .tabIndex(8)
            .parent("Canvas1"),
        ControlDesign::canvas("radB", {38, 258, 22, 21})
            .backdrop(Pictures::radOff())
            .hidden()
            .tabIndex(17)
            .parent("Canvas1"),
        ControlDesign::canvas("radC", {38, 370, 22, 21})
            .backdrop(Pictures::radOff())
            .hidden()
            .tabIndex(0)
            .parent("Canvas1"),
        ControlDesign::canvas("radD", {40, 462, 22, 21})
            .backdrop(Pictures::radOff())
            .hidden()
            .tabIndex(19)
            .parent("Canvas1"),
        ControlDesign::canvas("radA", {33, 169, 22, 21})
            .backdrop(Pictures::radOff())
            .hidden()
            .tabIndex(14)
            .parent("Canvas1"),
        magicSpellerTA("txtA", {88, 208, 735, 95}).tabIndex(26).parent("Canvas1"),
    });
    // cmdCancel_Action() only hides grpQuizwright. The picked row and the counts remain until
    // cmdTransfer_Action() clears the list at the next opening.
    on("cmdCancel", &PushButton::Action, this, &frmMain::cmdCancel_Action);
    on("cmdUpdateDatabase", &PushButton::Action, this, &frmMain::cmdUpdateDatabase_Action);
    // txtInput can be left in two ways, by a key or by losing the focus, and each has its own
    // handler. If the key handler moves the focus or hides the field, the second handler can run
    // as a result, so the two have to tolerate running one after the other.
    onKeyDown("txtInput", [this](const QString &key) { return txtInput_KeyDown(key); });
    onLostFocus("txtInput", [this] { txtInput_LostFocus(); });
    // The letters stand beside the radio buttons as separate labels: lblA begins at x 63, just
    // after optA, which ends at 39 + 23 = 62. A click on the letter does not reach the button by
    // itself and needs this hook.
    onMouseDown("lblA", [this](int x, int y) { return lblA_MouseDown(x, y); });
    onKeyDown("lblB1", [this](const QString &key) { return lblB1_KeyDown(key); });
    onMouseDown("lblB1", [this](int x, int y) { return lblB1_MouseDown(x, y); });
    onKeyDown("lblC", [this](const QString &key) { return lblC_KeyDown(key); });
    onMouseDown("lblC", [this](int x, int y) { return lblC_MouseDown(x, y); });
    // For each answer there are both a radio button (optA to optD), hooked by its Action, and a
    // hidden picture (radA to radD), hooked by the mouse press further down because a canvas has
    // no Action. A change to how an answer is chosen has to consider both sets, as well as the
    // letter labels.
    on("optC", &RadioButton::Action, this, &frmMain::optC_Action);
    onKeyDown("lblD", [this](const QString &key) { return lblD_KeyDown(key); });
    onMouseDown("lblD", [this](int x, int y) { return lblD_MouseDown(x, y); });
    on("optD", &RadioButton::Action, this, &frmMain::optD_Action);
    on("optA", &RadioButton::Action, this, &frmMain::optA_Action);
    on("optB", &RadioButton::Action, this, &frmMain::optB_Action);
    onMouseDown("radB", [this](int x, int y) { return radB_MouseDown(x, y); });
    onMouseDown("radC", [this](int x, int y) { return radC_MouseDown(x, y); });
    onMouseDown("radD", [this](int x, int y) { return radD_MouseDown(x, y); });
    onMouseDown("radA", [this](int x, int y) { return radA_MouseDown(x, y); });
    onGotFocus("txtA", [this] { txtA_GotFocus(); });
    onEdited("txtA", [this] { txtA_MagicSpellerTA_KeyDown(QString()); });
}

// Completes the question area, then makes the chapter chooser canChapters, the navigation buttons
// and the editing buttons. canChapters is a panel of the window and not a child of Canvas1, so it
// can be shown while Canvas1 and everything on it are hidden.
void frmMain::_CreateControls4()
{
    // canChapters covers x 2 to 842 and y 63 to 620, and so lies over all of Canvas1, which covers
    // x 24 to 832 and y 78 to 620. Only one of them may be visible: RandomMultiple_Action() shows
    // the chooser and hides the canvas, and cmdCancel1_Action() and a successful
    // cmdCreate_Action() do the reverse. In GroupBox10 only cmdSave2 starts enabled; New, Save and
    // Delete wait until other code enables them.
    buildControls({
        magicSpellerTA("txtB", {88, 305, 735, 95}).tabIndex(27).parent("Canvas1"),
        magicSpellerTA("txtC", {88, 405, 735, 95}).tabIndex(28).parent("Canvas1"),
        magicSpellerTA("txtD", {88, 507, 735, 95}).tabIndex(29).parent("Canvas1"),
        magicSpellerTA("txtQuestion", {47, 90, 776, 106}).tabIndex(25).parent("Canvas1"),
        ControlDesign::canvas("canChapters", {2, 63, 840, 557}).hidden().tabIndex(162),
        ControlDesign::pushButton("cmdLoadList", {159, 552, 132, 23})
            .text("cmdLoadList")
            .hidden()
            .tabIndex(7)
            .parent("canChapters"),
        ControlDesign::pushButton("cmdCancel1", {744, 519, 66, 20})
            .text("Cancel")
            .cancelButton()
            .tabIndex(8)
            .parent("canChapters"),
        ControlDesign::pushButton("cmdClear", {630, 519, 78, 20})
            .text("Clear Box")
            .tabIndex(9)
            .parent("canChapters"),
        ControlDesign::pushButton("cmdCreate", {480, 519, 98, 20})
            .text("Create Test")
            .defaultButton()
            .tabIndex(10)
            .parent("canChapters"),
        ControlDesign::textField("txtNum", {411, 517, 43, 22})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(11)
            .parent("canChapters"),
        ControlDesign::label("staQ", {205, 517, 208, 20})
            .text("Enter Number Of Questions -->")
            .tabIndex(12)
            .parent("canChapters"),
        ControlDesign::pushButton("cmdHelp", {34, 521, 66, 20})
            .text("Help")
            .tabIndex(13)
            .parent("canChapters"),
        ControlDesign::listBox("List12", {345, 138, 285, 368})
            .enableDrag()
            .tabIndex(14)
            .parent("canChapters"),
        ControlDesign::listBox("List11", {46, 136, 285, 370})
            .enableDrag()
            .tabIndex(15)
            .parent("canChapters"),
        ControlDesign::textField("txtCount2", {637, 138, 41, 21})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(16)
            .parent("canChapters"),
        ControlDesign::label("staC", {637, 118, 96, 21})
            .text("Count:")
            .tabIndex(17)
            .parent("canChapters"),
        ControlDesign::label("staI", {349, 112, 259, 23})
            .text("Chapters To Include In Random Test")
            .tabIndex(18)
            .parent("canChapters"),
        ControlDesign::textField("txtList", {185, 105, 94, 19})
            .hidden()
            .tabIndex(19)
            .parent("canChapters"),
        ControlDesign::label("staChap", {40, 112, 224, 21})
            .text("Available Chapters")
            .tabIndex(20)
            .parent("canChapters"),
        ControlDesign::groupBox("GroupBox9", {2, 676, 324, 44}).tabIndex(163),
        ControlDesign::pushButton("cmdFirst", {12, 686, 69, 20})
            .text("First")
            .helpTag("Move to first question")
            .tabIndex(0)
            .parent("GroupBox9"),
        ControlDesign::pushButton("cmdPrevious", {91, 686, 69, 20})
            .text("<Back<")
            .helpTag("Move back a question")
            .tabIndex(1)
            .parent("GroupBox9"),
        ControlDesign::pushButton("cmdNext", {170, 686, 69, 20})
            .text(">Next>")
            .helpTag("Move forward one question")
            .tabIndex(2)
            .parent("GroupBox9"),
        ControlDesign::pushButton("cmdLast", {248, 686, 69, 20})
            .text("Last")
            .helpTag("Move to last question")
            .tabIndex(3)
            .parent("GroupBox9"),
        ControlDesign::groupBox("GroupBox10", {329, 676, 331, 44}).tabIndex(164),
        ControlDesign::pushButton("cmdNew", {342, 686, 69, 20})
            .text("New")
            .disabled()
            .tabIndex(0)
            .parent("GroupBox10"),
        ControlDesign::pushButton("cmdSave", {420, 686, 69, 20})
            .text("Save")
            .disabled()
            .tabIndex(1)
            .parent("GroupBox10"),
        ControlDesign::pushButton("cmdSave2", {501, 686, 69, 20})
            .text("Update")
            .tabIndex(2)
            .parent("GroupBox10"),
        ControlDesign::pushButton("cmdDelete", {580, 686, 69, 20})
            .text("Delete")
            .disabled()
            .tabIndex(3)
            .parent("GroupBox10"),
        ControlDesign::pushButton("cmdAnswer2", {15, 640, 66, 20})
            .text("Answer")
            .hidden()
            .tabIndex(165),
    });
    onGotFocus("txtB", [this] { txtB_GotFocus(); });
    onEdited("txtB", [this] { txtB_MagicSpellerTA_KeyDown(QString()); });
    onEdited("txtC", [this] { txtC_MagicSpellerTA_KeyDown(QString()); });
    onGotFocus("txtD", [this] { txtD_GotFocus(); });
    onEdited("txtD", [this] { txtD_MagicSpellerTA_KeyDown(QString()); });
    onGotFocus("txtQuestion", [this] { txtQuestion_GotFocus(); });
    onEdited("txtQuestion", [this] { txtQuestion_MagicSpellerTA_KeyDown(QString()); });
    // The five areas have different edit handlers but the same response to the checker, so this
    // hook is made in a loop. Each name must belong to a MagicSpellerTA: txtA comes from the batch
    // before and the other four from the list above.
    for (const char *area : {"txtQuestion", "txtA", "txtB", "txtC", "txtD"})
        control<MagicSpellerTA>(QString::fromLatin1(area))->setCheckerEditHandler([this] {
            checkerEdited();
        });
    // This button is never seen but must exist: RandomMultiple_Action() and cmdClear_Action() push
    // it by name to refill List11. It also sets NZ and txtCount2 to 0 without looking at List12,
    // so whoever pushes it has to empty List12 first. Otherwise a chapter already chosen would
    // appear in both lists and the count would say 0 with one row chosen.
    on("cmdLoadList", &PushButton::Action, this, &frmMain::cmdLoadList_Action);
    // Cancelling leaves the rows of List12 in place. That does no harm to the next test, because
    // RandomMultiple_Action() empties the list at each opening.
    on("cmdCancel1", &PushButton::Action, this, &frmMain::cmdCancel1_Action);
    // Clearing empties the chosen list before it pushes cmdLoadList, which keeps NZ in step with
    // List12. It also writes 0 to txtCount in the top bar, a different field from the chooser's
    // own txtCount2.
    on("cmdClear", &PushButton::Action, this, &frmMain::cmdClear_Action);
    // cmdCreate_Action() takes its chapters from the rows of List12, trimmed and without repeats
    // regardless of case, and the number of questions from txtNum. txtCount2 can be typed into,
    // but it is only a display and has no influence on the test.
    on("cmdCreate", &PushButton::Action, this, &frmMain::cmdCreate_Action);
    onKeyDown("txtNum", [this](const QString &key) { return txtNum_KeyDown(key); });
    // The caption "Help" in the design is also the button's state. cmdHelp_Action() compares it
    // letter by letter: with "Help" it speaks the instructions and changes the caption to "Stop",
    // with anything else it stops the speech and writes "Help". Rewording the caption here alone
    // would make the first press stop speech instead of starting it.
    on("cmdHelp", &PushButton::Action, this, &frmMain::cmdHelp_Action);
    // The drop handler has an empty body, so a row dropped on List12 changes neither the lists nor
    // NZ. Filling it in would also require removing the row from List11 and raising the count, as
    // the double-click does.
    on("List12", &ListBox::DropObject, this, &frmMain::List12_DropObject);
    // List12_Open() calls AcceptTextDrop() on the list without a null check, so this hook depends
    // on List12 having been built under that name as a ListBox.
    onOpen("List12", [this] { List12_Open(); });
    // Both lists write their selection to the same hidden field txtList, and an empty selection
    // writes an empty text. Moving a row clears the selection, so the double-click handlers set
    // txtList after the move, and the moved chapter's name is what remains.
    on("List12", &ListBox::Change, this, &frmMain::List12_Change);
    // A double-click here gives the chapter back to the end of List11 and lowers NZ; one on List11
    // moves a chapter the other way and raises it. Starting from 0, two chapters chosen and one
    // returned leave NZ and txtCount2 at 1. Both handlers change the count only when a row has
    // really moved, so a double-click on empty space does not upset it.
    onDoubleClick("List12", [this] { List12_DoubleClick(); });
    onMouseEnter("List12", [this] { List12_MouseEnter(); });
    onDoubleClick("List11", [this] { List11_DoubleClick(); });
    on("List11", &ListBox::Change, this, &frmMain::List11_Change);
    onMouseEnter("List11", [this] { List11_MouseEnter(); });
    on("cmdFirst", &PushButton::Action, this, &frmMain::cmdFirst_Action);
    on("cmdPrevious", &PushButton::Action, this, &frmMain::cmdPrevious_Action);
    on("cmdNext", &PushButton::Action, this, &frmMain::cmdNext_Action);
    on("cmdLast", &PushButton::Action, this, &frmMain::cmdLast_Action);
    on("cmdNew", &PushButton::Action, this, &frmMain::cmdNew_Action);
    on("cmdSave", &PushButton::Action, this, &frmMain::cmdSave_Action);
    // Besides the user's own press, cmdAdd_Action() pushes this button after a successful copy, so
    // that a pending edit of the shown question is stored as well. If the copy fails it is not
    // pushed, and the edit stays pending.
    on("cmdSave2", &PushButton::Action, this, &frmMain::cmdSave2_Action);
    on("cmdDelete", &PushButton::Action, this, &frmMain::cmdDelete_Action);
    on("cmdAnswer2", &PushButton::Action, this, &frmMain::cmdAnswer2_Action);
}

// Makes the row of speech, answer and media buttons under the question, the first two timers, and
// the font panel canFont with the controls in GroupBox16. One more hidden field of that box, txtE,
// follows in batch 6.
void frmMain::_CreateControls5()
{
    // canFont covers x 558 to 941 and y 58 to 289, so when open it lies over the upper right part
    // of Canvas1. White on lblSpeak is only a starting colour, because that label is in the skin
    // table; StaticText16 to StaticText18 are not, and stay white under every skin, so the panel
    // behind them has to remain dark enough. Timer2 must start Off: cmdAdd_Action() switches it to
    // Single when a copy begins and back to Off when the copy is refused.
    buildControls({
        ControlDesign::groupBox("GroupBox12", {93, 631, 128, 40}).tabIndex(166),
        ControlDesign::pushButton("cmdRead", {102, 641, 50, 20})
            .text("Read")
            .helpTag("Reads question out loud")
            .tabIndex(0)
            .parent("GroupBox12"),
        ControlDesign::pushButton("cmdStop", {162, 641, 49, 20})
            .text("Stop")
            .helpTag("Stops speech")
            .tabIndex(1)
            .parent("GroupBox12"),
        ControlDesign::checkBox("chkSpeak", {228, 645, 18, 15}).tabIndex(167),
        ControlDesign::label("lblSpeak", {248, 643, 89, 17})
            .text("Use Voice Assist")
            .size(10)
            .bold()
            .colour(Qt::white)
            .tabIndex(168),
        ControlDesign::textField("txtAnswer", {369, 638, 44, 29})
            .size(20)
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .readOnly()
            .limitText(1)
            .hidden()
            .tabIndex(169),
        ControlDesign::textField("txtSA", {422, 638, 107, 29})
            .size(20)
            .bold()
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .hidden()
            .tabIndex(170),
        ControlDesign::pushButton("cmdPicture", {542, 640, 26, 20})
            .text("P")
            .helpTag("Shows stored picture")
            .tabIndex(171),
        ControlDesign::pushButton("cmdVideo", {580, 640, 26, 20})
            .text("V")
            .helpTag("Shows stored video")
            .tabIndex(172),
        ControlDesign::pushButton("cmdTeach2", {618, 640, 26, 20})
            .text("T")
            .helpTag("Speaks information stored in Teach Mode")
            .hidden()
            .tabIndex(173),
        ControlDesign::pushButton("cmdImage", {655, 640, 62, 20})
            .text("Images")
            .hidden()
            .tabIndex(174),
        ControlDesign::pushButton("cmdSpell", {725, 640, 57, 20})
            .text("Spell")
            .hidden()
            .tabIndex(175),
        ControlDesign::pushButton("cmdTeach", {788, 640, 54, 20})
            .text("Teach")
            .hidden()
            .tabIndex(176),
        ControlDesign::canvas("canFont", {558, 58, 383, 231})
            .backdrop(Pictures::Beach3())
            .hidden()
            .tabIndex(154),
        ControlDesign::timer("Timer1", Timer::Multiple, kStopwatchTick),
        ControlDesign::timer("Timer2", Timer::Off, 500),
        ControlDesign::pushButton("cmdUpdate", {806, 269, 69, 20})
            .text("Update")
            .hidden()
            .tabIndex(129)
            .parent("canFont"),
        ControlDesign::groupBox("GroupBox16", {572, 64, 359, 210}).tabIndex(130).parent("canFont"),
        ControlDesign::label("StaticText16", {585, 75, 96, 16})
            .text("Type Face")
            .colour(Qt::white)
            .tabIndex(0)
            .parent("GroupBox16"),
        ControlDesign::textField("txtFont", {587, 98, 240, 20}).tabIndex(1).parent("GroupBox16"),
        ControlDesign::label("StaticText17", {860, 80, 51, 15})
            .text("Size")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .colour(Qt::white)
            .tabIndex(2)
            .parent("GroupBox16"),
        ControlDesign::textField("txtFontSize", {861, 97, 50, 20})
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(3)
            .parent("GroupBox16"),
        ControlDesign::label("StaticText18", {840, 125, 80, 14})
            .text("Font Color")
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .colour(Qt::white)
            .tabIndex(4)
            .parent("GroupBox16"),
        ControlDesign::rectangle("recTextColor", {868, 148, 37, 37})
            .tabIndex(5)
            .parent("GroupBox16"),
        ControlDesign::pushButton("cmdOk", {852, 245, 68, 20})
            .text("Ok")
            .tabIndex(6)
            .parent("GroupBox16"),
        ControlDesign::pushButton("cmdDefaults", {582, 245, 78, 20})
            .text("Defaults")
            .tabIndex(7)
            .parent("GroupBox16"),
        ControlDesign::textField("txtColor", {783, 64, 79, 15})
            .hidden()
            .tabIndex(8)
            .parent("GroupBox16"),
        ControlDesign::pushButton("cmdColor", {779, 202, 117, 15})
            .text("Untitled")
            .hidden()
            .tabIndex(9)
            .parent("GroupBox16"),
        ControlDesign::comboBox("cmb2", {587, 129, 240, 21}).tabIndex(10).parent("GroupBox16"),
        ControlDesign::textField("txtP", {859, 234, 37, 21})
            .text("txtP")
            .hidden()
            .tabIndex(68)
            .parent("GroupBox16"),
    });
    on("cmdRead", &PushButton::Action, this, &frmMain::cmdRead_Action);
    on("cmdStop", &PushButton::Action, this, &frmMain::cmdStop_Action);
    // The check box has no caption of its own; lblSpeak, which starts at x 248 just past the box's
    // right edge at 246, serves as one. A click on these words therefore has to be handled
    // separately.
    onMouseDown("lblSpeak", [this](int x, int y) { return lblSpeak_MouseDown(x, y); });
    // txtAnswer is limited to one character and starts hidden and read-only. cmdAdd_Action()
    // copies its text as the answer of the new question, so the field matters even while it cannot
    // be seen.
    onEdited("txtAnswer", [this] { txtAnswer_KeyDown(QString()); });
    on("cmdPicture", &PushButton::Action, this, &frmMain::cmdPicture_Action);
    on("cmdVideo", &PushButton::Action, this, &frmMain::cmdVideo_Action);
    on("cmdTeach2", &PushButton::Action, this, &frmMain::cmdTeach2_Action);
    on("cmdImage", &PushButton::Action, this, &frmMain::cmdImage_Action);
    on("cmdSpell", &PushButton::Action, this, &frmMain::cmdSpell_Action);
    on("cmdTeach", &PushButton::Action, this, &frmMain::cmdTeach_Action);
    // Timer1 and Timer9 are the two timers designed as Multiple; the other seven start Off and
    // wait for code to set their mode. This hook is made before batches 6 and 7 exist, so a tick
    // must not be delivered until CreateControls() has finished.
    on("Timer1", &Timer::Action, this, &frmMain::Timer1_Action);
    // Timer2_Action() belongs to the copying of a question: cmdAdd_Action() arms the timer before
    // showing "Working". A refused copy turns it off again before its message box opens, since the
    // box would let a waiting timer fire.
    on("Timer2", &Timer::Action, this, &frmMain::Timer2_Action);
    on("cmdUpdate", &PushButton::Action, this, &frmMain::cmdUpdate_Action);
    onKeyDown("txtFontSize", [this](const QString &key) { return txtFontSize_KeyDown(key); });
    onMouseDown("recTextColor", [this](int x, int y) { return recTextColor_MouseDown(x, y); });
    on("cmdOk", &PushButton::Action, this, &frmMain::cmdOk_Action);
    on("cmdDefaults", &PushButton::Action, this, &frmMain::cmdDefaults_Action);
    on("cmdColor", &PushButton::Action, this, &frmMain::cmdColor_Action);
    // cmb2 is designed without any items, unlike cmb1, which is given its first line in the list.
    // The open hook and the change hook are both in place before the user can reach the box.
    onOpen("cmb2", [this] { cmb2_Open(); });
    on("cmb2", &ComboBox::Change, this, &frmMain::cmb2_Change);
}

// Makes the panel of saved sessions, CanRecall, with its list and buttons, along with six timers
// and a number of hidden helpers. CanRecall covers x 2 to 842 and y 74 to 630, nearly the same
// place as the chapter chooser, so the two must not be open together.
void frmMain::_CreateControls6()
{
    // cmdLoad and cmdDelete2 start disabled, as no session is selected at first. The hidden
    // txtSkin is read by GetColors() without a null check, so it has to exist before the colours
    // are set. It is not the only source of the skin: paintContent() and DrawMyCanvas() read the
    // field of the same name in the open contents window, and the two fields must agree for labels
    // and pictures to match.
    buildControls({
        ControlDesign::textField("txtE", {796, 234, 64, 23})
            .text("txtE")
            .hidden()
            .tabIndex(98)
            .parent("GroupBox16"),
        ControlDesign::canvas("CanRecall", {2, 74, 840, 556}).hidden().tabIndex(177),
        ControlDesign::pushButton("cmdOldLoad", {360, 532, 87, 20})
            .text("Old Load")
            .hidden()
            .disabled()
            .tabIndex(1)
            .parent("CanRecall"),
        ControlDesign::pushButton("cmdDelete2", {367, 571, 70, 20})
            .text("Delete")
            .disabled()
            .tabIndex(2)
            .parent("CanRecall"),
        ControlDesign::pushButton("cmdCancel2", {717, 571, 68, 20})
            .text("Cancel")
            .tabIndex(3)
            .parent("CanRecall"),
        ControlDesign::pushButton("cmdDeleteAll", {488, 571, 79, 20})
            .text("Delete All")
            .tabIndex(6)
            .parent("CanRecall"),
        ControlDesign::textField("txtID", {37, 112, 49, 22})
            .readOnly()
            .tabIndex(7)
            .parent("CanRecall"),
        ControlDesign::textField("txtChapter2", {98, 112, 401, 21}).tabIndex(8).parent("CanRecall"),
        ControlDesign::label("staID", {37, 93, 42, 20}).text("ID").tabIndex(9).parent("CanRecall"),
        ControlDesign::label("sta15", {96, 93, 169, 20})
            .text("Chapter Name")
            .tabIndex(10)
            .parent("CanRecall"),
        ControlDesign::timer("Timer3", Timer::Off, 1),
        ControlDesign::timer("Timer4", Timer::Off, 1),
        ControlDesign::timer("Timer5", Timer::Off, 1),
        ControlDesign::textField("txtLook", {51, 521, 96, 19})
            .hidden()
            .tabIndex(11)
            .parent("CanRecall"),
        ControlDesign::pushButton("cmdLoad", {273, 571, 70, 20})
            .text("Load")
            .disabled()
            .tabIndex(12)
            .parent("CanRecall"),
        ControlDesign::groupBox("GroupBox15", {37, 145, 736, 375}).tabIndex(13).parent("CanRecall"),
        MultiColumnListBox::design("List2", {61, 165, 700, 335}, {})
            .tabIndex(0)
            .parent("GroupBox15"),
        ControlDesign::timer("Timer6", Timer::Off, 0),
        ControlDesign::canvas("Canvas4", {11, 1, 109, 90}).hidden().tabIndex(141),
        ControlDesign::pushButton("cmdCopy", {1208, 228, 57, 20})
            .text("Copy")
            .hidden()
            .tabIndex(178),
        ControlDesign::textField("txtLastClone", {970, 56, 89, 22})
            .text("txtLastClone")
            .hidden()
            .tabIndex(179),
        ControlDesign::moviePlayer("mov1", {2, 3, 53, 44})
            .controller()
            .autoResize()
            .hidden()
            .tabIndex(180),
        ControlDesign::pushButton("cmdReview", {227, 672, 64, 20})
            .text("Review")
            .defaultButton()
            .hidden()
            .tabIndex(181),
        ControlDesign::timer("Timer7", Timer::Off, 0),
        ControlDesign::textField("txtTemp", {888, 662, 161, 19}).hidden().tabIndex(182),
        ControlDesign::timer("Timer8", Timer::Off, 10),
        ControlDesign::pushButton("cmdReport2", {1292, 280, 105, 19})
            .text("Report2")
            .hidden()
            .tabIndex(183),
        ControlDesign::pushButton("cmdResume3", {1287, 130, 109, 15})
            .text("Resume3")
            .hidden()
            .tabIndex(184),
        ControlDesign::textField("txtSkin", {1297, 187, 103, 19}).hidden().tabIndex(185),
        ControlDesign::pushButton("cmdFindFast", {1277, 28, 111, 15})
            .text("Find Fast")
            .hidden()
            .tabIndex(186),
    });
    onMouseEnter("CanRecall", [this] { CanRecall_MouseEnter(); });
    on("cmdOldLoad", &PushButton::Action, this, &frmMain::cmdOldLoad_Action);
    on("cmdDelete2", &PushButton::Action, this, &frmMain::cmdDelete2_Action);
    // RandomMultiple_Action() pushes this button before it shows the chapter chooser, whether or
    // not the saved sessions are open. The handler must therefore also work when CanRecall is
    // already hidden, as it is at the start.
    on("cmdCancel2", &PushButton::Action, this, &frmMain::cmdCancel2_Action);
    on("cmdDeleteAll", &PushButton::Action, this, &frmMain::cmdDeleteAll_Action);
    // Timers 3 to 8 have very short periods, from 0 to 10, but are designed Off, so the hooks
    // alone start nothing. Designing one as Multiple would make its handler run over and over from
    // the start.
    on("Timer3", &Timer::Action, this, &frmMain::Timer3_Action);
    on("Timer4", &Timer::Action, this, &frmMain::Timer4_Action);
    on("Timer5", &Timer::Action, this, &frmMain::Timer5_Action);
    on("cmdLoad", &PushButton::Action, this, &frmMain::cmdLoad_Action);
    // Selecting a row and double-clicking it are separate hooks, and a double-click normally
    // selects the row first. List2_DoubleClick() can thus follow a List2_Change() for the same
    // row.
    on("List2", &MultiColumnListBox::Change, this, &frmMain::List2_Change);
    onMouseEnter("List2", [this] { List2_MouseEnter(); });
    onDoubleClick("List2", [this] { List2_DoubleClick(); });
    on("Timer6", &Timer::Action, this, &frmMain::Timer6_Action);
    onMouseDown("Canvas4", [this](int x, int y) { return Canvas4_MouseDown(x, y); });
    on("cmdCopy", &PushButton::Action, this, &frmMain::cmdCopy_Action);
    // The player reports a film it cannot play through this signal, so the failure arrives in a
    // handler of its own and not as a result where playing was requested.
    on("mov1", &MoviePlayer::CannotPlay, this, &frmMain::mov1_CannotPlay);
    on("cmdReview", &PushButton::Action, this, &frmMain::cmdReview_Action);
    on("Timer7", &Timer::Action, this, &frmMain::Timer7_Action);
    on("Timer8", &Timer::Action, this, &frmMain::Timer8_Action);
    on("cmdReport2", &PushButton::Action, this, &frmMain::cmdReport2_Action);
    on("cmdResume3", &PushButton::Action, this, &frmMain::cmdResume3_Action);
    on("cmdFindFast", &PushButton::Action, this, &frmMain::cmdFindFast_Action);
}

// Makes the last controls, all placed directly in the window without a parent panel. Most are
// hidden fields in which other code keeps values, set beyond the window's edges.
void frmMain::_CreateControls7()
{
    // txtTeach and txtVideo hold parts of the shown question, and cmdAdd_Action() copies them with
    // it. Position alone does not hide everything: txtChapterLook runs from x -161 to 57 and so
    // reaches into the window, and only its hidden() keeps it out of sight. The reverse holds for
    // txtHour2, txtMinutes2, txtSeconds2 and PushButton1, which are not marked hidden and are out
    // of view at the designed size only because they start at y 779 or 780, below the height of
    // 765.
    buildControls({
        ControlDesign::textField("txtTeach", {323, -38, 192, 14}).hidden().tabIndex(187),
        ControlDesign::textField("txtChapterLook", {-161, 7, 218, 19}).hidden().tabIndex(188),
        ControlDesign::textField("txtK", {-126, 78, 129, 20}).hidden().tabIndex(189),
        ControlDesign::textField("txtVideo", {40, -38, 146, 18}).hidden().tabIndex(190),
        ControlDesign::textField("txtQNUMLook", {700, -39, 143, 19}).hidden().tabIndex(191),
        ControlDesign::textField("txtLastScore", {1297, -8, 80, 22}).hidden().tabIndex(192),
        ControlDesign::textField("txtCloneTell", {1021, -28, 123, 23})
            .text("txtCloneTell")
            .hidden()
            .tabIndex(193),
        ControlDesign::timer("Timer9", Timer::Multiple, 1000),
        ControlDesign::textField("txtSeconds", {876, 768, 80, 22})
            .lockLeft()
            .lockTop()
            .hidden()
            .tabIndex(195),
        ControlDesign::pushButton("cmdTime", {968, 766, 80, 20})
            .text("Time")
            .lockLeft()
            .lockTop()
            .hidden()
            .tabIndex(196),
        ControlDesign::textField("txtMinutes", {784, 766, 80, 22})
            .lockLeft()
            .lockTop()
            .hidden()
            .tabIndex(197),
        ControlDesign::textField("txtHours", {681, 766, 80, 22})
            .lockLeft()
            .lockTop()
            .hidden()
            .tabIndex(198),
        ControlDesign::textField("txtHour2", {155, 780, 80, 22}).lockLeft().lockTop().tabIndex(199),
        ControlDesign::textField("txtMinutes2", {251, 779, 80, 22})
            .lockLeft()
            .lockTop()
            .tabIndex(200),
        ControlDesign::textField("txtSeconds2", {344, 779, 80, 22})
            .lockLeft()
            .lockTop()
            .tabIndex(201),
        ControlDesign::pushButton("PushButton1", {458, 779, 80, 20})
            .text("Untitled")
            .lockLeft()
            .lockTop()
            .tabIndex(202),
        ControlDesign::pushButton("cmdAnswer", {1296, 594, 77, 20})
            .text("Answer")
            .hidden()
            .tabIndex(203),
        elasticCanvas("Light1", {345, 645, 10, 12}).lockLeft().lockTop().tabIndex(204),
    });
    // Timer9 is Multiple from the start with a period of 1000, twenty times that of Timer1. Its
    // handler is called again and again without anyone arming it, so it should stay short and must
    // not assume that a question is shown.
    on("Timer9", &Timer::Action, this, &frmMain::Timer9_Action);
    // cmdTime starts hidden and lies at y 766, just below the designed height, so at first its
    // handler can be reached only by pushing the button from code.
    on("cmdTime", &PushButton::Action, this, &frmMain::cmdTime_Action);
    on("cmdAnswer", &PushButton::Action, this, &frmMain::cmdAnswer_Action);
}
