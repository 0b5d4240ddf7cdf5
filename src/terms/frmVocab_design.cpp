/*
 * Builds the window that frmVocab.cpp and frmVocab_editing.cpp work on. The helpers turn a name, a
 * rectangle and a few options into a ControlDesign, and CreateControls passes the whole list to
 * buildControls before it hooks events to controls by name. Those names are also the keys of the
 * accessors in frmVocab.h, so a control renamed here must be renamed there and in its hook.
 */
#include "frmVocab.h"

#include "Pictures.h"

// The vocabulary-test builder's design: the window, its visible controls inside the group
// box, then the hidden working fields outside it, then the hooks of their events. Positions
// are window coordinates of the 703 by 511 design.

namespace {

ControlDesign button(const QString &name, const QRect &rect, const QString &caption, int tab)
{
    return ControlDesign::pushButton(name, rect).text(caption).tabIndex(tab).parent("GroupBox1");
}

// Centring sets a caption over the field below it when their midpoints agree: StaticText1 at 54 +
// 83/2 and txtCountWords at 67 + 57/2 both give 95.5.
ControlDesign caption(const QString &name, const QRect &rect, const QString &text)
{
    return ControlDesign::label(name, rect).text(text).align(Qt::AlignCenter).parent("GroupBox1");
}

// Rows can be dragged out of both lists; the test's list can also be put in another order
// by dragging, which changes only the order shown.
ControlDesign list(const QString &name, const QRect &rect, int tab)
{
    // List2_DoubleClick finds the stored row by the word's text, not by its place in the list, so
    // the order shown need not match the table's.
    return ControlDesign::listBox(name, rect).enableDrag().tabIndex(tab).parent("GroupBox1");
}

ControlDesign hiddenField(const QString &name, const QRect &rect, const QString &text = {})
{
    return ControlDesign::textField(name, rect).text(text).hidden();
}

} // namespace

// The controls must exist before Event_Open fills the lists and counts through their accessors.
void frmVocab::build()
{
    Layout();
    CreateControls();
}

void frmVocab::Layout()
{
    setBackdrop(Pictures::White());
    WindowSettings settings;
    settings.title = QStringLiteral("Create Vocabulary Test");
    settings.width = 703;
    settings.height = 511;
    // The rectangles are fixed: the group box spans x 40 to 663, leaving 40 on either side of the
    // 703 width.
    settings.resizable = false;
    settings.maximizeButton = false;
    applySettings(settings);
}

void frmVocab::CreateControls()
{
    // Tab indexes are independent of the order here: focus goes from List1 (0) to cmdClear (1),
    // though cmdClear is listed after List2 (4).
    buildControls({
        ControlDesign::groupBox("GroupBox1", {40, 40, 623, 434}),
        ControlDesign::canvas("Canvas1", {271, 48, 173, 54})
            .backdrop(Pictures::vocabulary())
            .parent("GroupBox1"),
        caption("StaticText1", {54, 59, 83, 18}, "Word Count"),
        ControlDesign::textField("txtCountWords", {67, 78, 57, 24}).tabIndex(2).parent("GroupBox1"),
        caption("StaticText3", {162, 78, 75, 22}, "Database"),
        caption("StaticText4", {447, 80, 106, 17}, "Custom Test"),
        caption("StaticText2", {561, 59, 83, 18}, "Count"),
        ControlDesign::textField("txtCount", {574, 78, 57, 24})
            .text("0")
            .align(Qt::AlignRight | Qt::AlignVCenter)
            .tabIndex(5)
            .parent("GroupBox1"),
        list("List1", {67, 107, 269, 306}, 0),
        list("List2", {366, 108, 269, 305}, 4).reorderable(),
        button("cmdPirint", {67, 432, 98, 20}, "Print", 3),
        button("cmdClear", {366, 432, 101, 20}, "Clear List", 1),
        button("cmdHelp", {508, 433, 58, 20}, "Help", 7),
        button("cmdExit", {574, 432, 57, 21}, "Exit", 6),
        hiddenField("txtK", {0, 0, 80, 22}, "txtK"),
        hiddenField("txtCheck", {0, 480, 80, 22}),
        hiddenField("txtTerms2", {90, 480, 80, 22}),
        ControlDesign::textArea("txtDef2", {180, 480, 80, 22}).hidden(),
        hiddenField("txtTerms1", {270, 480, 80, 22}),
    });

    onOpen("List1", [this] { List1_Open(); });
    on("List1", &ListBox::Change, this, &frmVocab::List1_Change);
    on("List2", &ListBox::Change, this, &frmVocab::List2_Change);
    // A double-click handler reads the list's current row itself and returns when none is chosen,
    // so it doesn't rely on Change having filled txtK.
    onDoubleClick("List1", [this] { List1_DoubleClick(); });
    onDoubleClick("List2", [this] { List2_DoubleClick(); });
    on("cmdPirint", &PushButton::Action, this, &frmVocab::cmdPirint_Action);
    on("cmdClear", &PushButton::Action, this, &frmVocab::cmdClear_Action);
    on("cmdHelp", &PushButton::Action, this, &frmVocab::cmdHelp_Action);
    on("cmdExit", &PushButton::Action, this, &frmVocab::cmdExit_Action);
}
