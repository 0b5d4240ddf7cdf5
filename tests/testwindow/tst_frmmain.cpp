/*
 * Checks the test window against a table of its design, then tries how it behaves. The table
 * kDesign has one row per control in creation order, so a row's index finds the same control in
 * the window's controls() list. The design tests compare class, place, text and state row by row,
 * leaving out what opening the window changes. The later tests show panels, move the focus, resize
 * the window and run its handlers. Every test gets its window from init(), and cleanup() closes
 * whatever is still open.
 */
#include "Fixture.h"
#include "GroupBox.h"
#include "ListBox.h"
#include "MagicSpellerTA.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QLabel>
#include <QSet>

namespace {

// One control of the test window as it is designed: creation index, name, class, rectangle
// in window coordinates, caption or text, own visibility and enabling; for a timer its mode
// and period instead of a rectangle.
struct Designed
{
    // Both the row's position in kDesign and the control's position in controls(). The tests use
    // it for either list, so a row added in the middle means renumbering all the rows after it.
    int index;
    // The control's objectName. It also names the data row in everyControlAsDesigned, and
    // controlsScaleWithTheWindow finds its rows by it, so it has to be unique.
    const char *name;
    // Compared through QObject::inherits(), so a control passes when its class has this name or
    // derives from a class that has it.
    const char *kind;
    // Measured from the corner of the window's content, not from the enclosing panel. Some
    // controls are placed outside the 1277 by 765 area on purpose of the design: txtImage starts
    // at y -38 and cmdPrint2 at x 1297. Timers leave it empty.
    QRect rect;
    // What textOf() has to return for the control. For a popup or a list that is the first item,
    // as with "List Of Chapters" for cmb1.
    const char *text;
    // The control's own setting, whatever its panel does. txtX is true here although its panel
    // grp2 is false, so it stays unseen until the panel is shown.
    bool visible;
    // Also the control's own setting, so a disabled panel around it would not count.
    bool enabled;
    // Compared with the timer's mode() as a plain number. It is 0 in the rows of other controls,
    // where nothing reads it.
    int timerMode;
    // Compared with the timer's Period(), except for the row with index 164, where the test
    // expects 50 and not the 1 given here.
    int timerPeriod;
};

// clang-format off
const Designed kDesign[] = {
    {0, "cmdPrint2", "PushButton", {1297, 205, 111, 21}, "Print", false, true, 0, 0},
    {1, "cmdReset", "PushButton", {1302, 207, 29, 12}, "T", false, true, 0, 0},
    {2, "GroupBox1", "GroupBox", {2, 718, 1278, 39}, "", true, true, 0, 0},
    {3, "GroupBox3", "GroupBox", {467, 727, 48, 25}, "", true, true, 0, 0},
    {4, "txtTimer2", "Label", {471, 732, 44, 17}, "00:00", true, true, 0, 0},
    {5, "ProgressBar1", "ProgressBar", {228, 733, 219, 11}, "", true, true, 0, 0},
    {6, "GroupBox4", "GroupBox", {15, 727, 201, 25}, "", true, true, 0, 0},
    {7, "txtOption", "Label", {20, 732, 186, 16}, "", true, true, 0, 0},
    {8, "GroupBox5", "GroupBox", {532, 727, 392, 25}, "", true, true, 0, 0},
    {9, "txtDate", "Label", {540, 732, 186, 16}, "", true, true, 0, 0},
    {10, "lblTime", "Label", {829, 732, 87, 18}, "lblTime", true, true, 0, 0},
    {11, "lblDate", "Label", {641, 732, 188, 16}, "lblDate", true, true, 0, 0},
    {12, "lbl2", "Label", {540, 732, 98, 16}, "Session Start: ", true, true, 0, 0},
    {13, "PopupArrow1", "PopupArrow", {457, 734, 11, 13}, "", true, true, 0, 0},
    {14, "PopupArrow2", "PopupArrow", {519, 734, 10, 16}, "", true, true, 0, 0},
    {15, "GroupBox6", "GroupBox", {926, 727, 133, 25}, "", true, true, 0, 0},
    {16, "lblMarrowdale", "Label", {929, 732, 126, 16}, "Marrowdale Software", true, true, 0, 0},
    {17, "GroupBox8", "GroupBox", {1065, 727, 41, 25}, "", true, true, 0, 0},
    {18, "lblX", "Label", {1074, 732, 24, 16}, "", true, true, 0, 0},
    {19, "GroupBox7", "GroupBox", {1110, 727, 75, 24}, "", true, true, 0, 0},
    {20, "lblState", "Label", {1114, 732, 65, 16}, "Locked", true, true, 0, 0},
    {21, "txtSet", "Label", {1233, 730, 33, 16}, "txtSet", true, true, 0, 0},
    {22, "lblB", "Label", {1191, 732, 33, 16}, "B", true, true, 0, 0},
    {23, "txtN", "TextField", {1320, 547, 76, 22}, "", false, true, 0, 0},
    {24, "PushButton2", "PushButton", {1297, 157, 125, 22}, "Print Nootes", false, true, 0, 0},
    {25, "txtTimer", "TextField", {1277, 78, 119, 22}, "", false, true, 0, 0},
    {26, "grp1", "GroupBox", {979, 1, 289, 59}, "", true, true, 0, 0},
    {27, "txtCorrect", "TextField", {989, 27, 60, 20}, "", true, true, 0, 0},
    {28, "lblScore", "Label", {1204, 7, 48, 20}, "Score", true, true, 0, 0},
    {29, "lblCount2", "Label", {1138, 7, 48, 20}, "Count", true, true, 0, 0},
    {30, "lblIncorrect", "Label", {1065, 7, 58, 20}, "Incorrect", true, true, 0, 0},
    {31, "lblCorrect", "Label", {994, 7, 48, 20}, "Correct", true, true, 0, 0},
    {32, "txtScore", "TextField", {1201, 27, 54, 20}, "", true, true, 0, 0},
    {33, "txtCount1", "TextField", {1135, 27, 54, 20}, "", true, true, 0, 0},
    {34, "txtIncorrect", "TextField", {1067, 27, 54, 20}, "", true, true, 0, 0},
    {35, "grp2", "GroupBox", {851, 246, 348, 91}, "", false, true, 0, 0},
    {36, "txtX", "TextField", {1073, 251, 26, 21}, "", true, true, 0, 0},
    {37, "txtElephant", "TextField", {1073, 278, 26, 21}, "", true, true, 0, 0},
    {38, "txtSnoop", "TextField", {1073, 305, 26, 21}, "", true, true, 0, 0},
    {39, "sta11", "Label", {866, 251, 197, 15}, "Question Memory/High Scores", true, true, 0, 0},
    {40, "sta12", "Label", {866, 278, 114, 15}, "Elephant Memory", true, true, 0, 0},
    {41, "lblSnoop", "Label", {866, 305, 84, 15}, "Snoop", true, true, 0, 0},
    {42, "txtRemember", "TextField", {995, 299, 26, 21}, "", false, true, 0, 0},
    {43, "StaticText14", "Label", {866, 332, 87, 23}, "Remember", false, true, 0, 0},
    {44, "cmdClearSnoop", "PushButton", {1119, 307, 52, 18}, "Clear", true, true, 0, 0},
    {45, "cmdClearMemory", "PushButton", {1119, 253, 52, 18}, "Clear", true, true, 0, 0},
    {46, "cmdClearElephant", "PushButton", {1119, 280, 52, 18}, "Clear", true, true, 0, 0},
    {47, "cmdResume", "PushButton", {1309, 489, 87, 20}, "Resume", false, true, 0, 0},
    {48, "cmdResume2", "PushButton", {1313, 369, 119, 19}, "Resume2", false, true, 0, 0},
    {49, "cmdReport", "PushButton", {1280, 402, 120, 18}, "Report", false, true, 0, 0},
    {50, "txtSnoop2", "TextField", {1302, 324, 147, 20}, "", false, true, 0, 0},
    {51, "cmdUnanswered", "PushButton", {1280, 256, 109, 16}, "Unanswered", false, true, 0, 0},
    {52, "cmdCheat", "PushButton", {1131, 58, 134, 19}, "Cheat", true, true, 0, 0},
    {53, "GroupBox11", "GroupBox", {667, 676, 599, 44}, "", true, true, 0, 0},
    {54, "cmdTerms", "PushButton", {669, 686, 103, 20}, "Terminology", true, true, 0, 0},
    {55, "cmdBuild", "PushButton", {903, 686, 69, 20}, "Print", true, true, 0, 0},
    {56, "cmdExit", "PushButton", {1205, 686, 55, 20}, "Exit", true, true, 0, 0},
    {57, "cmdNotes", "PushButton", {776, 686, 56, 20}, "Notes", true, true, 0, 0},
    {58, "cmdTransfer", "PushButton", {976, 686, 78, 20}, "Transport", false, true, 0, 0},
    {59, "cmdRecall", "PushButton", {1062, 686, 29, 20}, "R", true, true, 0, 0},
    {60, "cmdSearch", "PushButton", {1140, 686, 59, 20}, "Search", true, true, 0, 0},
    {61, "cmdClone", "PushButton", {1099, 686, 35, 20}, "CL", true, true, 0, 0},
    {62, "cmdReview1", "PushButton", {835, 686, 64, 20}, "Review", true, true, 0, 0},
    {63, "GroupBox13", "GroupBox", {15, 1, 945, 59}, "", true, true, 0, 0},
    {64, "lblChapter", "Label", {20, 5, 100, 20}, "Chapter", true, true, 0, 0},
    {65, "txtChapter", "TextField", {27, 27, 316, 22}, "", true, true, 0, 0},
    {66, "lblChapter1", "Label", {342, 5, 68, 20}, "Question #", true, true, 0, 0},
    {67, "txtQNUM", "TextField", {351, 27, 54, 22}, "", true, true, 0, 0},
    {68, "lblChapter2", "Label", {403, 6, 100, 20}, "Database #", true, true, 0, 0},
    {69, "txtCall", "TextField", {414, 27, 69, 22}, "", true, true, 0, 0},
    {70, "lblChapter3", "Label", {519, 6, 174, 20}, "Select Another Chapter", true, true, 0, 0},
    {71, "txtLevel", "TextField", {769, 27, 36, 22}, "", true, true, 0, 0},
    {72, "lblLevel", "Label", {770, 7, 34, 20}, "Level", true, true, 0, 0},
    {73, "txtCount", "TextField", {817, 27, 53, 22}, "", true, true, 0, 0},
    {74, "lblCount", "Label", {820, 7, 49, 20}, "Count", true, true, 0, 0},
    {75, "txtSqlCall", "TextField", {887, 27, 54, 22}, "", true, true, 0, 0},
    {76, "lblTCount", "Label", {873, 6, 80, 20}, "Total Count", true, true, 0, 0},
    {77, "lblFont", "Label", {700, 7, 57, 20}, "Type", true, true, 0, 0},
    {78, "txtIDKey", "TextField", {145, 38, 172, 22}, "txtIDKey", false, true, 0, 0},
    {79, "cmb1", "PopupMenu", {488, 28, 269, 20}, "List Of Chapters", true, true, 0, 0},
    {80, "cmdElephant", "PushButton", {1280, 442, 118, 32}, "Elephant", false, true, 0, 0},
    {81, "cmdPrint", "PushButton", {1309, 449, 86, 18}, "Print", false, true, 0, 0},
    {82, "cmdInput", "PushButton", {1306, 450, 89, 18}, "Input", false, true, 0, 0},
    {83, "grpNotes", "GroupBox", {851, 67, 411, 172}, "", false, true, 0, 0},
    {84, "txtPrintBox", "TextArea", {1107, 218, 194, 8}, "", false, true, 0, 0},
    {85, "txtNotes", "MagicSpellerTA", {861, 79, 389, 147}, "", true, true, 0, 0},
    {86, "grpQuizwright", "GroupBox", {850, 349, 418, 323}, "", false, true, 0, 0},
    {87, "List1", "ListBox", {867, 418, 238, 242}, "", true, true, 0, 0},
    {88, "cmdAdd", "PushButton", {1111, 610, 69, 20}, "Add", true, false, 0, 0},
    {89, "txtSelectChapter", "TextField", {867, 389, 238, 23}, "", true, true, 0, 0},
    {90, "lblChapterName", "Label", {867, 370, 188, 18}, "Chapter Name", true, true, 0, 0},
    {91, "lblQuestionCount", "Label", {1138, 380, 103, 23}, "Question Count", true, true, 0, 0},
    {92, "txtQuestionCount", "TextField", {1159, 410, 61, 20}, "", true, true, 0, 0},
    {93, "lblDatabaseCount", "Label", {1130, 442, 117, 18}, "Database Count", true, true, 0, 0},
    {94, "txtDatabaseCount", "TextField", {1160, 464, 61, 20}, "", true, true, 0, 0},
    {95, "cmdCancel", "PushButton", {1190, 610, 59, 20}, "Cancel", true, true, 0, 0},
    {96, "txtAddData", "TextField", {1075, 360, 96, 17}, "", false, true, 0, 0},
    {97, "txtAddChapter", "TextField", {985, 368, 93, 17}, "", false, true, 0, 0},
    {98, "txtMessage", "TextField", {1114, 499, 142, 26}, "Choose Chapter", true, true, 0, 0},
    {99, "lblQuizwright", "Label", {856, 349, 184, 20}, "Quizwright Upgrade Module", true, true, 0, 0},
    {100, "cmdUpdateDatabase", "PushButton", {1120, 638, 130, 20}, "Update Database", true, true, 0, 0},
    {101, "txtInput", "TextField", {1066, 655, 165, 21}, "", false, true, 0, 0},
    {102, "txtImage", "TextField", {132, -38, 218, 21}, "", false, true, 0, 0},
    {103, "txtCloneNum", "TextField", {2, 39, 113, 18}, "txtCloneNum", false, true, 0, 0},
    {104, "txtKey", "TextField", {329, 38, 116, 27}, "txtKey", false, true, 0, 0},
    {105, "GroupBox14", "GroupBox", {14, 67, 828, 562}, "", true, true, 0, 0},
    {106, "Canvas1", "Canvas", {24, 78, 808, 542}, "", true, true, 0, 0},
    {107, "lblA", "Label", {63, 195, 17, 37}, "A", true, true, 0, 0},
    {108, "lblB1", "Label", {63, 293, 17, 37}, "B", true, true, 0, 0},
    {109, "lblC", "Label", {63, 393, 17, 37}, "C", true, true, 0, 0},
    {110, "optC", "RadioButton", {39, 397, 21, 28}, "", true, true, 0, 0},
    {111, "lblD", "Label", {63, 495, 17, 37}, "D", true, true, 0, 0},
    {112, "optD", "RadioButton", {39, 500, 21, 28}, "", true, true, 0, 0},
    {113, "optA", "RadioButton", {39, 201, 23, 28}, "", true, true, 0, 0},
    {114, "optB", "RadioButton", {39, 298, 22, 28}, "", true, true, 0, 0},
    {115, "radB", "Canvas", {38, 258, 22, 21}, "", false, true, 0, 0},
    {116, "radC", "Canvas", {38, 370, 22, 21}, "", false, true, 0, 0},
    {117, "radD", "Canvas", {40, 462, 22, 21}, "", false, true, 0, 0},
    {118, "radA", "Canvas", {33, 169, 22, 21}, "", false, true, 0, 0},
    {119, "txtA", "MagicSpellerTA", {88, 208, 735, 95}, "", true, true, 0, 0},
    {120, "txtB", "MagicSpellerTA", {88, 305, 735, 95}, "", true, true, 0, 0},
    {121, "txtC", "MagicSpellerTA", {88, 405, 735, 95}, "", true, true, 0, 0},
    {122, "txtD", "MagicSpellerTA", {88, 507, 735, 95}, "", true, true, 0, 0},
    {123, "txtQuestion", "MagicSpellerTA", {47, 90, 776, 106}, "", true, true, 0, 0},
    {124, "canChapters", "Canvas", {2, 63, 840, 557}, "", false, true, 0, 0},
    {125, "cmdLoadList", "PushButton", {159, 552, 132, 23}, "cmdLoadList", false, true, 0, 0},
    {126, "cmdCancel1", "PushButton", {744, 519, 66, 20}, "Cancel", true, true, 0, 0},
    {127, "cmdClear", "PushButton", {630, 519, 78, 20}, "Clear Box", true, true, 0, 0},
    {128, "cmdCreate", "PushButton", {480, 519, 98, 20}, "Create Test", true, true, 0, 0},
    {129, "txtNum", "TextField", {411, 517, 43, 22}, "", true, true, 0, 0},
    {130, "staQ", "Label", {205, 517, 208, 20}, "Enter Number Of Questions -->", true, true, 0, 0},
    {131, "cmdHelp", "PushButton", {34, 521, 66, 20}, "Help", true, true, 0, 0},
    {132, "List12", "ListBox", {345, 138, 285, 368}, "", true, true, 0, 0},
    {133, "List11", "ListBox", {46, 136, 285, 370}, "", true, true, 0, 0},
    {134, "txtCount2", "TextField", {637, 138, 41, 21}, "", true, true, 0, 0},
    {135, "staC", "Label", {637, 118, 96, 21}, "Count:", true, true, 0, 0},
    {136, "staI", "Label", {349, 112, 259, 23}, "Chapters To Include In Random Test", true, true, 0, 0},
    {137, "txtList", "TextField", {185, 105, 94, 19}, "", false, true, 0, 0},
    {138, "staChap", "Label", {40, 112, 224, 21}, "Available Chapters", true, true, 0, 0},
    {139, "GroupBox9", "GroupBox", {2, 676, 324, 44}, "", true, true, 0, 0},
    {140, "cmdFirst", "PushButton", {12, 686, 69, 20}, "First", true, true, 0, 0},
    {141, "cmdPrevious", "PushButton", {91, 686, 69, 20}, "<Back<", true, true, 0, 0},
    {142, "cmdNext", "PushButton", {170, 686, 69, 20}, ">Next>", true, true, 0, 0},
    {143, "cmdLast", "PushButton", {248, 686, 69, 20}, "Last", true, true, 0, 0},
    {144, "GroupBox10", "GroupBox", {329, 676, 331, 44}, "", true, true, 0, 0},
    {145, "cmdNew", "PushButton", {342, 686, 69, 20}, "New", true, false, 0, 0},
    {146, "cmdSave", "PushButton", {420, 686, 69, 20}, "Save", true, false, 0, 0},
    {147, "cmdSave2", "PushButton", {501, 686, 69, 20}, "Update", true, true, 0, 0},
    {148, "cmdDelete", "PushButton", {580, 686, 69, 20}, "Delete", true, false, 0, 0},
    {149, "cmdAnswer2", "PushButton", {15, 640, 66, 20}, "Answer", false, true, 0, 0},
    {150, "GroupBox12", "GroupBox", {93, 631, 128, 40}, "", true, true, 0, 0},
    {151, "cmdRead", "PushButton", {102, 641, 50, 20}, "Read", true, true, 0, 0},
    {152, "cmdStop", "PushButton", {162, 641, 49, 20}, "Stop", true, true, 0, 0},
    {153, "chkSpeak", "CheckBox", {228, 645, 18, 15}, "", true, true, 0, 0},
    {154, "lblSpeak", "Label", {248, 643, 89, 17}, "Use Voice Assist", true, true, 0, 0},
    {155, "txtAnswer", "TextField", {369, 638, 44, 29}, "", false, true, 0, 0},
    {156, "txtSA", "TextField", {422, 638, 107, 29}, "", false, true, 0, 0},
    {157, "cmdPicture", "PushButton", {542, 640, 26, 20}, "P", true, true, 0, 0},
    {158, "cmdVideo", "PushButton", {580, 640, 26, 20}, "V", true, true, 0, 0},
    {159, "cmdTeach2", "PushButton", {618, 640, 26, 20}, "T", false, true, 0, 0},
    {160, "cmdImage", "PushButton", {655, 640, 62, 20}, "Images", false, true, 0, 0},
    {161, "cmdSpell", "PushButton", {725, 640, 57, 20}, "Spell", false, true, 0, 0},
    {162, "cmdTeach", "PushButton", {788, 640, 54, 20}, "Teach", false, true, 0, 0},
    {163, "canFont", "Canvas", {558, 58, 383, 231}, "", false, true, 0, 0},
    {164, "Timer1", "Timer", {}, "", true, true, 2, 1},
    {165, "Timer2", "Timer", {}, "", true, true, 0, 500},
    {166, "cmdUpdate", "PushButton", {806, 269, 69, 20}, "Update", false, true, 0, 0},
    {167, "GroupBox16", "GroupBox", {572, 64, 359, 210}, "", true, true, 0, 0},
    {168, "StaticText16", "Label", {585, 75, 96, 16}, "Type Face", true, true, 0, 0},
    {169, "txtFont", "TextField", {587, 98, 240, 20}, "", true, true, 0, 0},
    {170, "StaticText17", "Label", {860, 80, 51, 15}, "Size", true, true, 0, 0},
    {171, "txtFontSize", "TextField", {861, 97, 50, 20}, "", true, true, 0, 0},
    {172, "StaticText18", "Label", {840, 125, 80, 14}, "Font Color", true, true, 0, 0},
    {173, "recTextColor", "Rectangle", {868, 148, 37, 37}, "", true, true, 0, 0},
    {174, "cmdOk", "PushButton", {852, 245, 68, 20}, "Ok", true, true, 0, 0},
    {175, "cmdDefaults", "PushButton", {582, 245, 78, 20}, "Defaults", true, true, 0, 0},
    {176, "txtColor", "TextField", {783, 64, 79, 15}, "", false, true, 0, 0},
    {177, "cmdColor", "PushButton", {779, 202, 117, 15}, "Untitled", false, true, 0, 0},
    {178, "cmb2", "ComboBox", {587, 129, 240, 21}, "", true, true, 0, 0},
    {179, "txtP", "TextField", {859, 234, 37, 21}, "txtP", false, true, 0, 0},
    {180, "txtE", "TextField", {796, 234, 64, 23}, "txtE", false, true, 0, 0},
    {181, "CanRecall", "Canvas", {2, 74, 840, 556}, "", false, true, 0, 0},
    {182, "cmdOldLoad", "PushButton", {360, 532, 87, 20}, "Old Load", false, false, 0, 0},
    {183, "cmdDelete2", "PushButton", {367, 571, 70, 20}, "Delete", true, false, 0, 0},
    {184, "cmdCancel2", "PushButton", {717, 571, 68, 20}, "Cancel", true, true, 0, 0},
    {185, "cmdDeleteAll", "PushButton", {488, 571, 79, 20}, "Delete All", true, true, 0, 0},
    {186, "txtID", "TextField", {37, 112, 49, 22}, "", true, true, 0, 0},
    {187, "txtChapter2", "TextField", {98, 112, 401, 21}, "", true, true, 0, 0},
    {188, "staID", "Label", {37, 93, 42, 20}, "ID", true, true, 0, 0},
    {189, "sta15", "Label", {96, 93, 169, 20}, "Chapter Name", true, true, 0, 0},
    {190, "Timer3", "Timer", {}, "", true, true, 0, 1},
    {191, "Timer4", "Timer", {}, "", true, true, 0, 1},
    {192, "Timer5", "Timer", {}, "", true, true, 0, 1},
    {193, "txtLook", "TextField", {51, 521, 96, 19}, "", false, true, 0, 0},
    {194, "cmdLoad", "PushButton", {273, 571, 70, 20}, "Load", true, false, 0, 0},
    {195, "GroupBox15", "GroupBox", {37, 145, 736, 375}, "", true, true, 0, 0},
    {196, "List2", "MultiColumnListBox", {61, 165, 700, 335}, "", true, true, 0, 0},
    {197, "Timer6", "Timer", {}, "", true, true, 0, 0},
    {198, "Canvas4", "Canvas", {11, 1, 109, 90}, "", false, true, 0, 0},
    {199, "cmdCopy", "PushButton", {1208, 228, 57, 20}, "Copy", false, true, 0, 0},
    {200, "txtLastClone", "TextField", {970, 56, 89, 22}, "txtLastClone", false, true, 0, 0},
    {201, "mov1", "MoviePlayer", {2, 3, 53, 44}, "", false, true, 0, 0},
    {202, "cmdReview", "PushButton", {227, 672, 64, 20}, "Review", false, true, 0, 0},
    {203, "Timer7", "Timer", {}, "", true, true, 0, 0},
    {204, "txtTemp", "TextField", {888, 662, 161, 19}, "", false, true, 0, 0},
    {205, "Timer8", "Timer", {}, "", true, true, 0, 10},
    {206, "cmdReport2", "PushButton", {1292, 280, 105, 19}, "Report2", false, true, 0, 0},
    {207, "cmdResume3", "PushButton", {1287, 130, 109, 15}, "Resume3", false, true, 0, 0},
    {208, "txtSkin", "TextField", {1297, 187, 103, 19}, "", false, true, 0, 0},
    {209, "cmdFindFast", "PushButton", {1277, 28, 111, 15}, "Find Fast", false, true, 0, 0},
    {210, "txtTeach", "TextField", {323, -38, 192, 14}, "", false, true, 0, 0},
    {211, "txtChapterLook", "TextField", {-161, 7, 218, 19}, "", false, true, 0, 0},
    {212, "txtK", "TextField", {-126, 78, 129, 20}, "", false, true, 0, 0},
    {213, "txtVideo", "TextField", {40, -38, 146, 18}, "", false, true, 0, 0},
    {214, "txtQNUMLook", "TextField", {700, -39, 143, 19}, "", false, true, 0, 0},
    {215, "txtLastScore", "TextField", {1297, -8, 80, 22}, "", false, true, 0, 0},
    {216, "txtCloneTell", "TextField", {1021, -28, 123, 23}, "txtCloneTell", false, true, 0, 0},
    {217, "Timer9", "Timer", {}, "", true, true, 2, 1000},
    {218, "txtSeconds", "TextField", {876, 768, 80, 22}, "", false, true, 0, 0},
    {219, "cmdTime", "PushButton", {968, 766, 80, 20}, "Time", false, true, 0, 0},
    {220, "txtMinutes", "TextField", {784, 766, 80, 22}, "", false, true, 0, 0},
    {221, "txtHours", "TextField", {681, 766, 80, 22}, "", false, true, 0, 0},
    {222, "txtHour2", "TextField", {155, 780, 80, 22}, "", true, true, 0, 0},
    {223, "txtMinutes2", "TextField", {251, 779, 80, 22}, "", true, true, 0, 0},
    {224, "txtSeconds2", "TextField", {344, 779, 80, 22}, "", true, true, 0, 0},
    {225, "PushButton1", "PushButton", {458, 779, 80, 20}, "Untitled", true, true, 0, 0},
    {226, "cmdAnswer", "PushButton", {1296, 594, 77, 20}, "Answer", false, true, 0, 0},
    {227, "Light1", "ElasticCanvas", {345, 645, 10, 12}, "", true, true, 0, 0},
};
// clang-format on

QString textOf(QObject *control)
{
    // The casts go by Qt base class, so one branch serves every control built on it: push buttons,
    // radio buttons and check boxes would all answer through QAbstractButton. The first cast that
    // succeeds decides, and a failed one gives null and falls through to the next.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *area = qobject_cast<QPlainTextEdit *>(control))
        return area->toPlainText();
    // A popup answers with its first item and not its current one, so the result does not depend
    // on what is selected. An empty popup gives an empty string, because the count is checked
    // before the item is read.
    if (auto *popup = qobject_cast<QComboBox *>(control))
        return popup->count() > 0 ? popup->itemText(0) : QString();
    // Same rule as for the popup. The count check matters more here, since item(0) of an empty
    // list is null and would be dereferenced.
    if (auto *list = qobject_cast<QListWidget *>(control))
        return list->count() > 0 ? list->item(0)->text() : QString();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    // Controls of other classes have no text to compare. Their rows in kDesign hold "", which
    // equals the null string returned here under QString's comparison.
    return {};
}

} // namespace

// The test window as it is built: every control of its design, and the window around them.
class TestWindowDesignTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The shipped data has to be in place before the window is asked for, because the window
        // is connected to its database by the time instance() returns.
        Fixture::installShipped();
        m_window = frmMain::instance();
    }
    // Closing everything makes the next init() start with a new window. This matters after tests
    // that resize the window or push its buttons.
    void cleanup() { WindowRegistry::closeAll(); }

    // Looks at the window straight after init(), before any Show(). It must already be complete
    // and connected while still hidden, and asking for the instance again must give the same
    // window and not a second one.
    void windowIsBuiltHiddenWithItsDesign()
    {
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarnwick Version 5.0"));
        // The design size. controlsScaleWithTheWindow divides by the same two figures, so they
        // have to change together.
        QCOMPARE(m_window->content()->size(), QSize(1277, 765));
        QVERIFY(m_window->MOX5D.isConnected());
        QCOMPARE(frmMain::instance(), m_window);
    }

    // Guards the link between table and window that the other tests rely on. If a control is
    // created out of turn, this test names the first mismatch, while everyControlAsDesigned would
    // report many unrelated differences.
    void everyControlInCreationOrder()
    {
        const QList<QPointer<QObject>> controls = m_window->controls();
        // The sizes are compared first because QCOMPARE leaves the function on failure. The loop
        // below can then use each row's index without running past the end of the list. The cast
        // is there because QCOMPARE wants the same type on both sides.
        QCOMPARE(controls.size(), int(std::size(kDesign)));
        for (const Designed &d : kDesign)
            QCOMPARE(controls.at(d.index)->objectName(), QString::fromLatin1(d.name));
    }

    // Makes one data row per control, named after it, so a failure report says which control is
    // wrong and the others are still checked. Only the index travels in the row: "cmdNext" carries
    // 142, and the test looks up the rest in kDesign.
    void everyControlAsDesigned_data()
    {
        QTest::addColumn<int>("index");
        for (const Designed &d : kDesign)
            QTest::newRow(d.name) << d.index;
    }
    // Checks run from the general to the particular: class, then the timer's values or the
    // widget's place, then text, visibility and enabling. Timers and the controls that the opening
    // fills leave early, at the point where the design no longer describes them.
    void everyControlAsDesigned()
    {
        QFETCH(int, index);
        // Works because the rows stand in index order without gaps, so row 142 is the one whose
        // index is 142.
        const Designed &d = kDesign[index];
        QObject *control = m_window->controls().at(index);
        QVERIFY(control->inherits(d.kind));
        // Timers have to be dealt with before the widget cast below, which must succeed for
        // everything else. A timer has no place on the window, so only its mode and period are
        // compared.
        if (auto *timer = qobject_cast<Timer *>(control)) {
            QCOMPARE(int(timer->mode()), d.timerMode);
            // The stopwatch reads the clock, so its timer ticks slower than designed.
            QCOMPARE(timer->Period(), d.index == 164 ? 50 : d.timerPeriod);
            // The remaining columns of a timer row, such as its visible and enabled flags, mean
            // nothing and are not compared.
            return;
        }
        auto *widget = qobject_cast<QWidget *>(control);
        QVERIFY(widget);
        // mapTo() turns the control's own corner into content coordinates, however deeply it is
        // nested. A field at 222,5 inside a panel at 851,246 comes out as 1073,251, which is how
        // the table gives txtX. Comparing the plain position would fail for every control inside a
        // panel that is not at the corner.
        const QRect placed(widget->mapTo(m_window->content(), QPoint(0, 0)), widget->size());
        // The opening leaves the movie player empty at its designed place.
        const bool player = qstrcmp(d.name, "mov1") == 0;
        // The comparison is exact, as the window still has its design size. For mov1 the row says
        // 53 by 44, but the expected rectangle becomes 2,3 with size 0 by 0.
        QCOMPARE(placed, player ? QRect(d.rect.topLeft(), QSize(0, 0)) : d.rect);
        // The opening sets these from the chapter, the clock and the settings row
        // (tst_frmmain_open); only their place is the design's once the window is open.
        static const QSet<QString> kSetByOpening{
            "txtOption",    "lblTime",    "lblDate",      "txtSet",      "txtCorrect",
            "txtScore",     "txtCount1",  "txtIncorrect", "txtRemember", "cmdCheat",
            "cmdTransfer",  "txtChapter", "txtQNUM",      "txtCall",     "txtLevel",
            "txtCount",     "txtSqlCall", "txtKey",       "txtA",        "txtB",
            "txtC",         "txtD",       "txtQuestion",  "cmdSave2",    "txtAnswer",
            "cmdPicture",   "cmdVideo",   "cmdTeach2",    "txtFont",     "txtFontSize",
            "recTextColor", "txtE",       "txtSkin",      "txtTeach",    "txtK",
            "txtCloneTell", "txtSeconds", "txtMinutes",   "txtHours",    "txtLastScore",
            "cmb2"};
        // These controls have passed the checks of class and place by now. Add a name to the set
        // only if the opening changes its text, visibility or enabling, since the set turns off
        // all three checks for that control.
        if (kSetByOpening.contains(QString::fromLatin1(d.name)))
            return;
        QCOMPARE(textOf(control), QString::fromUtf8(d.text));
        // isHidden() reads the control's own state. isVisible() would be false for every control
        // here, because the window has not been shown.
        QCOMPARE(!widget->isHidden(), d.visible);
        // Qt sets this attribute when a widget is disabled itself, not when it is merely inside a
        // disabled parent. isEnabled() would mix the two.
        QCOMPARE(!widget->testAttribute(Qt::WA_ForceDisabled), d.enabled);
    }

    // Shows and hides the panel grp2 and watches two of its contents: txtX, which is visible of
    // its own, and StaticText14, which is not. Together they prove that showing a panel does not
    // force its hidden contents into view.
    void panelShowsOnlyTheContentsThatAreVisibleOfTheirOwn()
    {
        // Without this, isVisible() would be false for everything and the checks after
        // grp2->show() could not succeed.
        m_window->Show();
        auto *grp2 = m_window->findChild<QWidget *>(QStringLiteral("grp2"));
        // The pointer is tested first, so a missing panel fails the check and does not crash the
        // run.
        QVERIFY(grp2 && grp2->isHidden());
        QWidget *txtX = m_window->txtX();
        QVERIFY(!txtX->isVisible());
        grp2->show();
        QVERIFY(txtX->isVisible());
        auto *remember = m_window->findChild<QWidget *>(QStringLiteral("StaticText14"));
        QVERIFY(!remember->isVisible()); // hidden of its own inside the shown panel
        // Hiding the panel again must take txtX with it, although nothing changed the field's own
        // setting.
        grp2->hide();
        QVERIFY(!txtX->isVisible());
    }

    // Tab moves through the options in the order of their letters.
    void tabMovesThroughTheOptionsInOrder()
    {
        const QStringList options{"optA", "optB", "optC", "optD"};
        QStringList order;
        QWidget *widget = m_window->control<QWidget>(QStringLiteral("optA"));
        // Qt's focus chain is a ring through all the widgets of the window, not just the options.
        // The loop therefore skips other names and ends either with four options found or after
        // one full round.
        for (QWidget *start = widget; order.size() < 4;) {
            if (options.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
            // Compared only after stepping on, because the walk begins at start itself. Without
            // this exit, a missing option would keep the loop going round for ever.
            if (widget == start)
                break;
        }
        // After a full round with an option missing, the list is shorter than four and the
        // comparison fails here.
        QCOMPARE(order, options);
    }

    // The bank's count takes the Tab key, read-only as it is, so the focus stays in it; the
    // chapter's count lets Tab move the focus on.
    void tabStaysOnlyInTheDatabaseCount_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("stays");
        QTest::newRow("txtDatabaseCount") << "txtDatabaseCount" << true;
        QTest::newRow("txtQuestionCount") << "txtQuestionCount" << false;
    }
    // Presses Tab in each of the two counts and looks at where the focus is afterwards. The text
    // is compared as well, so a field that keeps the focus may not take the tab character as
    // input.
    void tabStaysOnlyInTheDatabaseCount()
    {
        QFETCH(QString, field);
        QFETCH(bool, stays);
        m_window->Show();
        // The panel is hidden by design, and a widget has to be visible before it can hold the
        // focus.
        m_window->control<QWidget>(QStringLiteral("grpQuizwright"))->show();
        QApplication::setActiveWindow(m_window);
        // Keyboard focus belongs to the active window, and activation arrives through the event
        // loop, so the test waits for it before touching the focus.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *count = m_window->control<TextField>(field);
        count->setText(QStringLiteral("12"));
        count->setFocus();
        // Retries because the focus change may come a little later. Pressing Tab too early would
        // test whichever widget had the focus before.
        QTRY_COMPARE(QApplication::focusWidget(), count);
        QTest::keyClick(count, Qt::Key_Tab);
        // Compares two truth values: for txtDatabaseCount the focus must still be on the count,
        // for txtQuestionCount it must be anywhere else.
        QCOMPARE(QApplication::focusWidget() == count, stays);
        QCOMPARE(count->text(), QStringLiteral("12"));
    }

    // Enlarges the window and checks three controls against their design rectangles multiplied by
    // the growth of the content. The two directions have separate factors, so the window need not
    // keep its proportions.
    void controlsScaleWithTheWindow()
    {
        m_window->Show();
        // The width is set outright, while 765 is added to the current height. Whatever part of
        // the height lies outside the content is kept that way, and the content itself gets about
        // twice its design height.
        m_window->resize(1277 * 2, m_window->height() + 765);
        // The layout follows the resize through events, so the test waits for it. The bound is
        // 2000 and not the full 2554, as the factors below are taken from the size really reached.
        QTRY_VERIFY(m_window->content()->width() > 2000);
        const double fx = m_window->content()->width() / 1277.0;
        const double fy = m_window->content()->height() / 765.0;
        for (const char *name : {"GroupBox14", "cmdNext", "txtCorrect"}) {
            // Every name in the list above needs a row in kDesign, because the row found is used
            // straight away.
            const Designed *d
                = std::find_if(std::begin(kDesign), std::end(kDesign),
                               [&](const Designed &x) { return qstrcmp(x.name, name) == 0; });
            auto *widget = m_window->control<QWidget>(QString::fromLatin1(name));
            const QRect placed(widget->mapTo(m_window->content(), QPoint(0, 0)), widget->size());
            // With both factors at 2, cmdNext goes from 170,686 and 69 by 20 to 340,1372 and 138
            // by 40. Other factors give fractions, so the expected rectangle is kept in floating
            // point.
            const QRectF expected(d->rect.left() * fx, d->rect.top() * fy, d->rect.width() * fx,
                                  d->rect.height() * fy);
            // Whole pixels cannot match the fractions exactly, so each edge and each size may be
            // off by up to 2. On failure the message gives the control's name and where it really
            // is.
            QVERIFY2(qAbs(placed.left() - expected.left()) <= 2
                         && qAbs(placed.top() - expected.top()) <= 2
                         && qAbs(placed.width() - expected.width()) <= 2
                         && qAbs(placed.height() - expected.height()) <= 2,
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                    .arg(QString::fromLatin1(name))
                                    .arg(placed.left())
                                    .arg(placed.top())
                                    .arg(placed.width())
                                    .arg(placed.height())));
        }
    }

    // Runs through the controls in creation order, pushing the buttons and firing the timers
    // directly. The order matters, as each handler meets the state the earlier ones have left
    // behind.
    void everyHandlerRunsWithoutHarm()
    {
        // No handler may fail: push every button and fire every timer, with every question
        // answered Yes. Some of them rightly close the window (a drill that finds nothing,
        // Exit), so the window is not expected to stay.
        for (const QPointer<QObject> &control : m_window->controls()) {
            // A QPointer becomes null when its control is destroyed, which can happen once an
            // earlier handler has closed the window. qobject_cast of null gives null, so both
            // branches then pass over the control.
            if (auto *button = qobject_cast<PushButton *>(control.data()))
                button->Push();
            else if (auto *timer = qobject_cast<Timer *>(control.data()))
                timer->fire();
        }
        // Handlers may close the window, but none may ask the whole program to quit, and that
        // includes Exit.
        QVERIFY(m_quit.codes.isEmpty());
    }

private:
    // Fetched again by each init(), since cleanup() closes the window it points to. It must not be
    // used across tests.
    frmMain *m_window = nullptr;
    ScriptedMessages m_messages;
    // Not read by any test. It has to exist while everyHandlerRunsWithoutHarm pushes the print
    // buttons.
    RecordingPrint m_print;
    // Keeps the codes of quit requests, so that the last test can check that there were none.
    RecordingQuit m_quit;
    ScriptedColourPicker m_colours; // the colour button must not open a real dialog
};

// The class is declared in a .cpp file with Q_OBJECT, so the file's own .moc has to be included
// below it. Without that include the class has no meta-object and the program does not link.
TARNWICK_WINDOW_TEST_MAIN(TestWindowDesignTest)
#include "tst_frmmain.moc"
