/*
 * Turns a table of control descriptions into the live window and ties the controls to the handlers
 * of frmBuild. Small helper functions give each family of controls its shared look, and the table
 * adds what is particular to one control, such as its parent, alignment or hidden state. From then
 * on a control is known by its name alone: the accessors in frmBuild.h and the event hooks look it
 * up by that string. A name changed in the table must therefore change in those places too, and
 * the compiler does not notice when one is missed.
 */
#include "frmBuild.h"

#include "Pictures.h"

// The printing centre's design: the window, then its 59 controls in creation order, then the
// hooks of their events. Positions are window coordinates of the 1280 by 479 design, also
// for a control inside a group box. The hooks come after the table, so that the designed
// state ("Use Default Title" on, the pop-up's first row) runs no handler.

namespace {

// Qt::AlignCenter covers both directions, whereas Qt::AlignRight sets only the horizontal one, so
// kRight has to name the vertical centre itself.
const Qt::Alignment kCentred = Qt::AlignCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The four print kinds and the title choice are two exclusive sets, one per group box.
const QString kKinds = QStringLiteral("GroupBox1");
// Both strings must equal the names of group boxes in the table, because radio() uses them as the
// parent as well as the exclusive set.
const QString kTitles = QStringLiteral("GroupBox2");

ControlDesign button(const QString &name, const QRect &rect, const QString &caption, int tab)
{
    // The result is still a description, so a table row can go on to chain parent(), disabled(),
    // hidden() or cancelButton() to it.
    return ControlDesign::pushButton(name, rect).text(caption).tabIndex(tab);
}

// Choices: white captions, which read on the blue backdrop where black ones do not.
ControlDesign radio(const QString &name, const QRect &rect, const QString &group,
                    const QString &caption, int tab)
{
    // The group is passed twice, once for the exclusive set and once as the parent, which is why
    // the radio rows of the table carry no parent() of their own.
    return ControlDesign::radioButton(name, rect, group)
        .text(caption)
        .colour(Qt::white)
        .tabIndex(tab)
        .parent(group);
}

ControlDesign field(const QString &name, const QRect &rect, int tab)
{
    return ControlDesign::textField(name, rect).tabIndex(tab);
}

// Headings and captions: bold white text.
ControlDesign label(const QString &name, const QRect &rect, const QString &text, int tab)
{
    return ControlDesign::label(name, rect).text(text).bold().colour(Qt::white).tabIndex(tab);
}

// A box gets no caption here. Its heading is a separate label above it: "Choose Print Options" at
// y 12, for example, belongs to GroupBox1, whose top is at y 36.
ControlDesign box(const QString &name, const QRect &rect, int tab)
{
    return ControlDesign::groupBox(name, rect).tabIndex(tab);
}

// A working field that nothing shows; its design text is its name.
ControlDesign hiddenField(const QString &name, const QRect &rect, int tab)
{
    // Because of this text the field is not empty at the start: txtP reads "txtP" until something
    // writes to it, so a test for an empty field does not tell whether a job has used it.
    return field(name, rect, tab).text(name).hidden();
}

} // namespace

void frmBuild::build()
{
    // The window gets its design size first, as the control positions are given in that size.
    Layout();
    CreateControls();
}

void frmBuild::Layout()
{
    setBackdrop(Pictures::back1());
    // A document window with every box, shown as soon as it is built; it has no menu bar
    // of its own.
    WindowSettings settings;
    // Members not assigned here keep the defaults of WindowSettings, and nothing takes effect
    // before applySettings().
    settings.title = QStringLiteral("Marrowdale Printing Center");
    settings.width = 1280;
    settings.height = 479;
    applySettings(settings);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void frmBuild::CreateControls()
{
    // A box comes before the rows that name it as parent. Moving a box means moving its children's
    // rectangles too, since these do not count from its corner: cmdAnswers at (93, 248) lies 64
    // right of and 212 below the corner of GroupBox1 at (29, 36). Tab indexes repeat from box to
    // box (cmCustomTest and cmdFlash1 both have 0), so compare them only among controls with the
    // same parent.
    buildControls({
        box("GroupBox1", {29, 36, 298, 344}, 3),
        radio("optNoAnswers", {45, 52, 216, 24}, kKinds, "Print Test Without Answers", 3),
        radio("optAnswers", {45, 87, 230, 24}, kKinds, "Print Test With Answers", 4),
        radio("optNotes", {45, 123, 260, 24}, kKinds, "Print Test With Notes But No Answers", 5),
        radio("optNotesAnswers", {45, 159, 249, 24}, kKinds, "Print Test With Notes And Answers",
              6),
        button("cmdAnswers", {93, 248, 165, 20}, "Print Answers", 7).parent("GroupBox1"),
        // Until a print kind is chosen.
        button("cmdBuild", {109, 195, 127, 21}, "Build Test ", 8).disabled().parent("GroupBox1"),
        button("cmdAnswerSheet", {93, 289, 165, 20}, "Print Answer Sheets", 9).parent("GroupBox1"),
        button("cmdCorrection", {58, 334, 236, 20}, "Print Answer Sheet Correction Key", 10)
            .parent("GroupBox1"),
        ControlDesign::line("Line1", 42, 245, 304, 245).parent("GroupBox1"),
        button("cmdExit", {1184, 435, 63, 21}, "Exit", 6),
        button("cmdPrintPictures", {44, 435, 261, 20}, "Print Questions With Images", 22),
        hiddenField("txtTerms", {461, 427, 172, 22}, 25),
        hiddenField("txtDef", {879, 420, 161, 29}, 26),
        hiddenField("txtN", {370, 419, 110, 20}, 27),
        hiddenField("txtP", {368, 434, 97, 21}, 28),
        box("GroupBox3", {860, 37, 372, 201}, 30),
        button("cmCustomTest", {888, 56, 196, 20}, "Print Your Custom Test", 0).parent("GroupBox3"),
        button("cmdCustomJeopardy", {888, 90, 236, 20}, "Print Your Custom Jeopardy Test", 1)
            .parent("GroupBox3"),
        button("cmdGlossary", {888, 128, 229, 20}, "Print Terminology Glossary", 2)
            .parent("GroupBox3"),
        ControlDesign::checkBox("chkNumbered", {1129, 132, 78, 19})
            .text("Number?")
            .colour(Qt::white)
            .tabIndex(3)
            .parent("GroupBox3"),
        button("cmdTermTest", {888, 165, 196, 20}, "Random Terminology Test", 4)
            .parent("GroupBox3"),
        button("cmdRanJep", {888, 201, 190, 20}, "Random Jeopardy Test", 5).parent("GroupBox3"),
        field("txtRanTest", {1092, 165, 38, 19}, 6).align(kRight).parent("GroupBox3"),
        field("txtJep", {1092, 200, 38, 20}, 7).align(kRight).parent("GroupBox3"),
        label("StaticText4", {1142, 165, 81, 20}, "# Questions", 8).parent("GroupBox3"),
        label("StaticText5", {1142, 200, 81, 20}, "# Questions", 9).parent("GroupBox3"),
        box("GroupBox4", {870, 293, 317, 127}, 33),
        button("cmdFlash1", {912, 314, 233, 20}, "Print Side 1 Of Flashcards", 0)
            .parent("GroupBox4"),
        button("cmdFlash2", {912, 352, 230, 20}, "Print Side 2 Of Flashcards", 1)
            .parent("GroupBox4"),
        button("cmdRead", {1123, 390, 49, 20}, "Help", 2).parent("GroupBox4"),
        box("GroupBox5", {348, 37, 496, 387}, 34),
        box("GroupBox2", {409, 69, 374, 122}, 0).parent("GroupBox5"),
        radio("optDefaultTitle", {421, 87, 144, 25}, kTitles, "Use Default Title", 1),
        field("txtTestTitle", {421, 152, 348, 20}, 2).align(kCentred).parent("GroupBox2"),
        label("StaticText1", {519, 127, 157, 16}, "Test Title", 3)
            .align(kCentred)
            .parent("GroupBox2"),
        radio("optCustomTitle", {628, 90, 141, 18}, kTitles, "Custom Title", 4),
        ControlDesign::rectangle("recTitleColor", {472, 233, 61, 51})
            .tabIndex(1)
            .parent("GroupBox5"),
        ControlDesign::rectangle("recTextColor", {648, 233, 61, 51})
            .takesKeys()
            .tabIndex(2)
            .parent("GroupBox5"),
        // As tall as a pop-up draws, clear of "Defaults" below it.
        ControlDesign::popupMenu("popFont", {371, 360, 222, 24})
            .items({"Change Font"})
            .tabIndex(4)
            .parent("GroupBox5"),
        field("txtFont", {373, 327, 220, 21}, 5).parent("GroupBox5"),
        button("cmdRestore", {441, 393, 77, 20}, "Defaults", 6).parent("GroupBox5"),
        field("txtFontSize", {739, 326, 51, 22}, 7).align(kRight).parent("GroupBox5"),
        label("StaticText2", {373, 302, 210, 24}, "Typeface", 8).parent("GroupBox5"),
        label("StaticText3", {599, 301, 106, 19}, "Printer Font", 9)
            .align(kCentred)
            .parent("GroupBox5"),
        button("cmdChange", {684, 361, 66, 20}, "Change", 10).parent("GroupBox5"),
        label("StaticText6", {441, 202, 123, 24}, "Title Color", 11)
            .align(kCentred)
            .parent("GroupBox5"),
        label("StaticText7", {617, 202, 123, 24}, "Text  Color", 12)
            .align(kCentred)
            .parent("GroupBox5"),
        label("StaticText8", {711, 301, 119, 19}, "Screen Font Size", 13).parent("GroupBox5"),
        field("txtPrintFont", {627, 326, 51, 22}, 14).align(kRight).parent("GroupBox5"),
        label("StaticText10", {409, 48, 244, 20}, "Test Title", 15).parent("GroupBox5"),
        hiddenField("txtCount", {497, 439, 115, 24}, 35),
        // The swatches reach the colour picker through these two.
        button("cmdTitleColor", {654, 420, 99, 21}, "Title Color", 36).hidden(),
        button("cmdTextColor", {759, 436, 99, 20}, "Text Color", 37).hidden(),
        // Escape pushes it as a click would; no button answers Return.
        button("PushButton1", {44, 392, 261, 20}, "Print Question And Correct Answer", 38)
            .cancelButton(),
        label("StaticText9", {348, 12, 244, 20}, "Titles And Typefaces", 39),
        label("StaticText11", {29, 12, 244, 20}, "Choose Print Options", 40),
        label("StaticText12", {860, 12, 244, 20}, "Terminology Section", 41),
        label("StaticText13", {869, 270, 244, 20}, "Flash Cards", 42),
    });

    // Only the title set starts with a choice. No print kind is on yet, and cmdBuild_Action()
    // would find no form to print, hence the disabled cmdBuild.
    optDefaultTitle()->setValue(true);

    on("optNoAnswers", &RadioButton::Action, this, &frmBuild::optNoAnswers_Action);
    on("optAnswers", &RadioButton::Action, this, &frmBuild::optAnswers_Action);
    on("optNotes", &RadioButton::Action, this, &frmBuild::optNotes_Action);
    on("optNotesAnswers", &RadioButton::Action, this, &frmBuild::optNotesAnswers_Action);
    // This job and the two for the answer sheet and its key run through printGrid() and ignore the
    // chosen print kind. They hand this window's txtP to the page furniture, whereas the question
    // print-outs use the txtP and txtN of the test window.
    on("cmdAnswers", &PushButton::Action, this, &frmBuild::cmdAnswers_Action);
    // The handler asks the radio buttons which form to print: with optAnswers on it calls
    // PrintAnswers(), which adds the answer line below option D.
    on("cmdBuild", &PushButton::Action, this, &frmBuild::cmdBuild_Action);
    on("cmdAnswerSheet", &PushButton::Action, this, &frmBuild::cmdAnswerSheet_Action);
    on("cmdCorrection", &PushButton::Action, this, &frmBuild::cmdCorrection_Action);
    on("cmdExit", &PushButton::Action, this, &frmBuild::cmdExit_Action);
    on("cmdPrintPictures", &PushButton::Action, this, &frmBuild::cmdPrintPictures_Action);
    on("cmCustomTest", &PushButton::Action, this, &frmBuild::cmCustomTest_Action);
    on("cmdCustomJeopardy", &PushButton::Action, this, &frmBuild::cmdCustomJeopardy_Action);
    on("cmdGlossary", &PushButton::Action, this, &frmBuild::cmdGlossary_Action);
    on("cmdTermTest", &PushButton::Action, this, &frmBuild::cmdTermTest_Action);
    on("cmdRanJep", &PushButton::Action, this, &frmBuild::cmdRanJep_Action);
    // Both sides use the same walk and the same four places per page, and a card without text
    // still takes its place. A change to the order or the places must reach both, or answers land
    // behind the wrong questions.
    on("cmdFlash1", &PushButton::Action, this, &frmBuild::cmdFlash1_Action);
    on("cmdFlash2", &PushButton::Action, this, &frmBuild::cmdFlash2_Action);
    on("cmdRead", &PushButton::Action, this, &frmBuild::cmdRead_Action);
    on("optDefaultTitle", &RadioButton::Action, this, &frmBuild::optDefaultTitle_Action);
    on("optCustomTitle", &RadioButton::Action, this, &frmBuild::optCustomTitle_Action);
    // The mouse and key handlers return a bool, which these lambdas must pass on to the hook.
    onMouseDown("recTitleColor", [this](int x, int y) { return recTitleColor_MouseDown(x, y); });
    // Only this swatch has a key hook, and its table row has the matching takesKeys().
    onKeyDown("recTextColor", [this](const QString &key) { return recTextColor_KeyDown(key); });
    onMouseDown("recTextColor", [this](int x, int y) { return recTextColor_MouseDown(x, y); });
    onOpen("popFont", [this] { popFont_Open(); });
    // Only the user's choice of a row; filling the list is none.
    on("popFont", &QComboBox::activated, this, &frmBuild::popFont_Change);
    on("cmdRestore", &PushButton::Action, this, &frmBuild::cmdRestore_Action);
    // The other text fields have no hook: an edit to txtPrintFont, for instance, runs no handler
    // of this window.
    onLostFocus("txtFontSize", [this] { txtFontSize_LostFocus(); });
    on("cmdChange", &PushButton::Action, this, &frmBuild::cmdChange_Action);
    on("cmdTitleColor", &PushButton::Action, this, &frmBuild::cmdTitleColor_Action);
    on("cmdTextColor", &PushButton::Action, this, &frmBuild::cmdTextColor_Action);
    // Prints the question with only the options that keyLines() picks, then the notes. Answer "B"
    // gives index 1, so option B is followed by two blank lines; answer "D" prints all four
    // options when option D reads "All the above.", in any case of letters.
    on("PushButton1", &PushButton::Action, this, &frmBuild::PushButton1_Action);
}
