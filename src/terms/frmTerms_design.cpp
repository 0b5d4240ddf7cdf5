#include "frmTerms.h"

#include "Pictures.h"

// The terminology library's design: the window, then its 22 controls in creation order, then
// the hooks of their events. Positions are window coordinates of the 1115 by 566 design, also
// for a control inside a canvas or the group box.

namespace {

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

ControlDesign button(const QString &name, const QRect &rect, const QString &caption, int tab)
{
    return ControlDesign::pushButton(name, rect).text(caption).tabIndex(tab);
}

// The term (one line) and the definition: areas that check their spelling as the user types.
ControlDesign spellerArea(const QString &name, const QRect &rect, bool singleLine, int tab)
{
    return ControlDesign::custom(name, rect,
                                 [singleLine](QWidget *parent) {
                                     auto *area = new MagicSpellerTA(parent);
                                     area->setSingleLine(singleLine);
                                     return area;
                                 })
        .tabIndex(tab);
}

// A working field that nothing shows; its design text is its name.
ControlDesign hiddenField(const QString &name, const QRect &rect)
{
    return ControlDesign::textField(name, rect).text(name).hidden();
}

} // namespace

void frmTerms::build()
{
    Layout();
    CreateControls();
}

void frmTerms::Layout()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Terminology Library");
    settings.width = 1115;
    settings.height = 566;
    // No backdrop: the art lies in the two canvases.
    settings.backColour = Qt::white;
    applySettings(settings);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void frmTerms::CreateControls()
{
    buildControls({
        ControlDesign::listBox("List1", {351, 135, 282, 334}).tabIndex(2),
        spellerArea("txtDef", {665, 135, 311, 320}, false, 3),
        spellerArea("txtTerm", {665, 94, 311, 24}, true, 1),
        button("cmdExit", {996, 483, 71, 20}, "Exit", 4),
        hiddenField("txtK", {6, 0, 291, 25}),
        ControlDesign::canvas("Canvas1", {41, 97, 241, 430}).backdrop(Pictures::lighthouseTerms2()),
        button("cmdRead", {129, 478, 65, 20}, "Read", 5).parent("Canvas1"),
        // The shown term and definition in large type, opaque over the art column.
        ControlDesign::label("lblTerm", {20, 48, 298, 60})
            .text("Untitled")
            .size(25)
            .align(Qt::AlignCenter)
            .wrap()
            .backColour(Qt::white),
        ControlDesign::label("lblDef", {27, 129, 298, 322})
            .size(20)
            .align(Qt::AlignLeft | Qt::AlignTop)
            .wrap()
            .backColour(Qt::white),
        ControlDesign::groupBox("GroupBox1", {665, 467, 305, 53}),
        button("cmdUnlock", {677, 483, 61, 20}, "Unlock", 6).parent("GroupBox1"),
        button("cmdNew", {750, 483, 63, 20}, "New", 7).disabled().parent("GroupBox1"),
        button("cmdSave", {825, 483, 61, 20}, "Update", 8).disabled().parent("GroupBox1"),
        button("cmdDelete", {898, 483, 59, 20}, "Delete", 9).disabled().parent("GroupBox1"),
        hiddenField("txtLook", {301, 0, 61, 22}),
        ControlDesign::canvas("Canvas2", {551, 7, 271, 83}).backdrop(Pictures::Terminology()),
        button("cmdCreate", {415, 483, 155, 21}, "Create Custom Test", 10),
        ControlDesign::textField("txtCount", {994, 95, 62, 24})
            .readOnly()
            .align(kRight)
            .tabIndex(11),
        ControlDesign::label("StaticText1", {1004, 71, 42, 22}).text("Count"),
        button("PushButton1", {898, 526, 69, 20}, "Paste", 12),
        ControlDesign::textField("txtSearch", {351, 94, 282, 24}).tabIndex(0),
        ControlDesign::label("lblSearch", {351, 68, 122, 22}).text("Search"),
    });

    on("List1", &ListBox::Change, this, &frmTerms::List1_Change);
    on("cmdExit", &PushButton::Action, this, &frmTerms::cmdExit_Action);
    onKeyDown("GroupBox1", [this](const QString &key) { return GroupBox1_KeyDown(key); });
    onKeyUp("txtDef", [this](const QString &key) { txtDef_KeyUp(key); });
    onKeyUp("txtTerm", [this](const QString &key) { txtTerm_KeyUp(key); });
    // A word the spell checker replaced is an edit like a typed one.
    txtDef()->setCheckerEditHandler([this] { txtDef_KeyUp(QString()); });
    txtTerm()->setCheckerEditHandler([this] { txtTerm_KeyUp(QString()); });
    on("cmdRead", &PushButton::Action, this, &frmTerms::cmdRead_Action);
    onKeyUp("txtSearch", [this](const QString &key) { txtSearch_KeyUp(key); });
    onMouseDown("lblSearch", [this](int x, int y) { return lblSearch_MouseDown(x, y); });
    on("cmdUnlock", &PushButton::Action, this, &frmTerms::cmdUnlock_Action);
    on("cmdNew", &PushButton::Action, this, &frmTerms::cmdNew_Action);
    on("cmdSave", &PushButton::Action, this, &frmTerms::cmdSave_Action);
    on("cmdDelete", &PushButton::Action, this, &frmTerms::cmdDelete_Action);
    on("cmdCreate", &PushButton::Action, this, &frmTerms::cmdCreate_Action);
    on("PushButton1", &PushButton::Action, this, &frmTerms::PushButton1_Action);
}
