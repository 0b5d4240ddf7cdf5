/*
 * Builds the chooser window and ties its controls to their handlers. build() sets up the window
 * through Layout and then fills it through CreateControls, where small helpers give captions,
 * score fields, buttons and rules one look each. The chapter titles come from a single shared
 * list, which also supplies the captions beside the scores. The score fields and the list box get
 * no content here.
 */
#include "frmNR.h"

#include "Pictures.h"

// The simulated-exam chooser's design: the window, then its controls in creation order, then
// the hooks of their events. Positions are window coordinates of the 996 by 365 design.

namespace {

const QString kAbout = QStringLiteral(
    "This simulated test holds 100 questions written in the style of the National Registry "
    "written exam, with each category weighted as it is on that exam.\n\n"
    "You can take it one category at a time, and a high score is kept for each category, or "
    "take every category together as one test.\n\n"
    "Please remember that this is not the National Registry exam. It is practice with "
    "scenario-based questions, to help you get ready for it.");

// Returns the design still open to further settings, so a caller can chain more onto it, as the
// two centred headings do with align.
ControlDesign caption(const QString &name, const QRect &rect, const QString &text)
{
    return ControlDesign::label(name, rect).text(text).bold().colour(Qt::white);
}

// The score fields share one column, x 333 to 373, which leaves a gap of 13 before their captions
// at 386; only the top differs. They are read-only because scores are shown here, not typed.
ControlDesign scoreField(const QString &name, int top)
{
    return ControlDesign::textField(name, {333, top, 40, 20})
        .readOnly()
        .align(Qt::AlignRight | Qt::AlignVCenter);
}

ControlDesign button(const QString &name, const QRect &rect, const QString &text)
{
    return ControlDesign::pushButton(name, rect).text(text);
}

// Both ends take the same y, so the line is level; it runs 224 across, starting just left of the
// score fields.
ControlDesign rule(const QString &name, int y)
{
    return ControlDesign::line(name, 331, y, 555, y).colour(Qt::white);
}

} // namespace

// Order matters: CreateControls takes positions 0 to 4 for the category captions and 5 for the
// whole test, so a name moved here would label another score. The list is built on the first call
// and kept, so the returned reference stays valid.
const QStringList &frmNR::chapterNames()
{
    // The list rows, the labels and the chapters' names in the database are the same text.
    static const QStringList names{
        QStringLiteral("NR - Airway, Respiration, And Ventilation"),
        QStringLiteral("NR - Cardiology And Resuscitation"),
        QStringLiteral("NR - Trauma"),
        QStringLiteral("NR - Medical And OB-Gyn"),
        QStringLiteral("NR - EMS Operations"),
        QStringLiteral("NR - All Categories"),
    };
    return names;
}

void frmNR::build()
{
    Layout();
    CreateControls();
}

void frmNR::Layout()
{
    setBackdrop(Pictures::back1());
    WindowSettings settings;
    settings.title = QStringLiteral("National Registry Simulated Exam");
    settings.width = 996;
    settings.height = 365;
    settings.resizable = false;
    settings.maximizeButton = false;
    applySettings(settings);
}

void frmNR::CreateControls()
{
    const QStringList &names = chapterNames();
    // A score field and its caption pair up only by their tops, such as txt3 and txtTra at 124, so
    // move both together. The widest captions end at 386 + 285 = 671, ten short of the right-hand
    // heading at 681.
    buildControls({
        caption("StaticText1", {32, 40, 267, 20}, "Chapter Name"),
        ControlDesign::textField("txtChapter", {32, 66, 263, 22}).readOnly(),
        ControlDesign::listBox("List1", {32, 100, 263, 100}),
        button("cmdLaunch", {106, 214, 115, 20}, "Launch Chapter"),
        caption("StaticText8", {370, 25, 164, 20}, "High Scores").align(Qt::AlignCenter),
        scoreField("txt1", 65),
        scoreField("txt2", 93),
        scoreField("txt3", 124),
        scoreField("txt4", 154),
        scoreField("txt5", 183),
        caption("txtAir", {386, 65, 285, 20}, names.at(0)),
        caption("txtHeart", {386, 93, 285, 20}, names.at(1)),
        caption("txtTra", {386, 124, 176, 20}, names.at(2)),
        caption("txtMed", {386, 154, 285, 20}, names.at(3)),
        caption("txtEMS", {386, 183, 285, 20}, names.at(4)),
        rule("Line1", 214),
        scoreField("txtScore", 225),
        caption("txtAverage", {386, 224, 171, 20}, "Average Score"),
        scoreField("txtScore1", 259),
        caption("txtAll", {386, 258, 285, 20}, names.at(5)),
        rule("Line2", 290),
        scoreField("txtTotal", 301),
        caption("txtAll1", {386, 300, 285, 20}, "NR - Total Average"),
        caption("StaticText2", {681, 25, 267, 20}, "About This Test").align(Qt::AlignCenter),
        ControlDesign::textArea("txtRead", {696, 50, 254, 261}).text(kAbout).readOnly().size(12),
        button("cmdRead", {793, 326, 60, 20}, "Read"),
        button("cmdExit", {887, 327, 61, 20}, "Exit"),
    });

    // The hooks come after buildControls because they look controls up by name; each name must
    // match one given above.
    on("List1", &ListBox::Change, this, &frmNR::List1_Change);
    onDoubleClick("List1", [this] { List1_DoubleClick(); });
    on("cmdLaunch", &PushButton::Action, this, &frmNR::cmdLaunch_Action);
    on("cmdRead", &PushButton::Action, this, &frmNR::cmdRead_Action);
    on("cmdExit", &PushButton::Action, this, &frmNR::cmdExit_Action);
}
