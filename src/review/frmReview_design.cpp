#include "frmReview.h"

#include "Pictures.h"

// The narrative review editor's design: the window, then its 20 controls in creation order,
// then the hooks of their events. Positions are window coordinates of the 1115 by 566 design,
// also for a button inside the group box. The title and text areas are 32 by 32 and the two
// labels that mirror them lie beyond the right edge: an entry is heard in full through Read.

namespace {

ControlDesign button(const QString &name, const QRect &rect, const QString &caption)
{
    return ControlDesign::pushButton(name, rect).text(caption);
}

ControlDesign groupButton(const QString &name, const QRect &rect, const QString &caption)
{
    return button(name, rect, caption).parent(QStringLiteral("GroupBox1"));
}

// Title and text: one-line areas that check their spelling as the user types.
ControlDesign spellerArea(const QString &name, const QRect &rect, bool singleLine)
{
    return ControlDesign::custom(name, rect, [singleLine](QWidget *parent) {
        auto *area = new MagicSpellerTA(parent);
        area->setSingleLine(singleLine);
        return area;
    });
}

// A working field that nothing shows; its design text is its name.
ControlDesign hiddenField(const QString &name, const QRect &rect)
{
    return ControlDesign::textField(name, rect).text(name).hidden();
}

const char kNote[] = "This is a new feature on trial. Write a review of a chapter in your own "
                     "words: give it a title, type or paste its text, and press Update to keep "
                     "it. Read speaks the title and the text of the review shown. Press Unlock "
                     "to add, change or delete reviews.";

} // namespace

void frmReview::build()
{
    Layout();
    CreateControls();
}

void frmReview::Layout()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Marrowdale Chapter Review");
    settings.width = 1115;
    settings.height = 566;
    settings.resizable = false;
    settings.maximizeButton = false;
    settings.menuBarVisible = false;
    settings.backColour = Qt::white;
    applySettings(settings);
}

void frmReview::CreateControls()
{
    buildControls({
        ControlDesign::listBox("List1", {29, 35, 282, 329}),
        ControlDesign::label("StaticText3", {29, 376, 282, 184})
            .text(QString::fromUtf8(kNote))
            .size(10)
            .align(Qt::AlignLeft | Qt::AlignTop)
            .wrap(),
        ControlDesign::canvas("Canvas1", {329, 47, 241, 430})
            .backdrop(Pictures::lighthouseTerms2()),
        ControlDesign::label("StaticText2", {362, 18, 174, 20})
            .text("Beta")
            .size(20)
            .bold()
            .colour(QColor(255, 0, 0))
            .align(Qt::AlignCenter),
        // Large enough to read what is typed (designed 32 by 32, a letter or two), the text
        // in lines of its own as it is pasted.
        spellerArea("txtTerm", {591, 18, 316, 24}, true),
        spellerArea("txtDef", {591, 48, 469, 425}, false),
        ControlDesign::label("StaticText1", {917, 18, 42, 13}).text("Count"),
        ControlDesign::textField("txtCount", {962, 13, 53, 22})
            .readOnly()
            .align(Qt::AlignRight | Qt::AlignVCenter),
        button("cmdRead", {417, 497, 65, 20}, "Read"),
        ControlDesign::groupBox("GroupBox1", {591, 481, 469, 53}),
        groupButton("cmdUnlock", {603, 497, 61, 20}, "Unlock"),
        groupButton("cmdNew", {676, 497, 63, 20}, "New").disabled(),
        groupButton("cmdSave", {751, 497, 61, 20}, "Update").disabled(),
        groupButton("cmdDelete", {824, 497, 59, 20}, "Delete").disabled(),
        groupButton("PushButton1", {898, 497, 69, 20}, "Paste"),
        groupButton("cmdExit", {979, 497, 71, 20}, "Exit"),
        hiddenField("txtK", {6, 0, 291, 25}),
        hiddenField("txtLook", {301, 0, 61, 22}),
        ControlDesign::label("lblTerm", {1134, -20, 368, 60})
            .text("Untitled")
            .size(15)
            .bold()
            .align(Qt::AlignCenter)
            .wrap(),
        ControlDesign::label("lblDef", {1145, 97, 298, 364})
            .size(20)
            .align(Qt::AlignLeft | Qt::AlignTop)
            .wrap(),
    });

    on("List1", &ListBox::Change, this, &frmReview::List1_Change);
    onKeyUp("txtDef", [this](const QString &key) { txtDef_KeyUp(key); });
    onKeyUp("txtTerm", [this](const QString &key) { txtTerm_KeyUp(key); });
    // A word the spell checker replaced is an edit like a typed one.
    txtDef()->setCheckerEditHandler([this] { txtDef_KeyUp(QString()); });
    txtTerm()->setCheckerEditHandler([this] { txtTerm_KeyUp(QString()); });
    onKeyDown("GroupBox1", [this](const QString &key) { return GroupBox1_KeyDown(key); });
    on("cmdRead", &PushButton::Action, this, &frmReview::cmdRead_Action);
    on("cmdUnlock", &PushButton::Action, this, &frmReview::cmdUnlock_Action);
    on("cmdNew", &PushButton::Action, this, &frmReview::cmdNew_Action);
    on("cmdSave", &PushButton::Action, this, &frmReview::cmdSave_Action);
    on("cmdDelete", &PushButton::Action, this, &frmReview::cmdDelete_Action);
    on("PushButton1", &PushButton::Action, this, &frmReview::PushButton1_Action);
    on("cmdExit", &PushButton::Action, this, &frmReview::cmdExit_Action);
}
