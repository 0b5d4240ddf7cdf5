/*
 * Builds a fixed-size information window whose contents are literal text and one picture. The
 * build step sets the backdrop and window settings, creates the controls, then fills the canvas
 * and connects the button. The only action it offers is closing itself.
 */
#include "frmAbout.h"

#include "Canvas.h"
#include "Pictures.h"
#include "PushButton.h"
#include "WindowRegistry.h"

namespace {

const QColor kGrey(0x66, 0x66, 0x66);
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

} // namespace

frmAbout *frmAbout::instance()
{
    // The window comes from the registry, not from a static here as with the menu bars; asking for
    // it opens it if it is not open.
    return WindowRegistry::instance<frmAbout>();
}

void frmAbout::build()
{
    setBackdrop(Pictures::White());
    WindowSettings settings;
    // The version is written out both here and in StaticText1, so a new version means changing
    // both; StaticText3 carries a separate build number.
    settings.title = QStringLiteral("About Tarnwick Version 5.0 -  For Linux");
    settings.width = 777;
    settings.height = 592;
    settings.frame = WindowSettings::ModelessDialog;
    settings.resizable = false;
    settings.maximizeButton = false;
    settings.menuBarVisible = false;
    // Hands over the settings filled in above, so a new setting belongs before this call.
    applySettings(settings);

    // Rectangles are x, y, width and height within the 777 by 592 window: the button ends at 686 +
    // 71 = 757 across and 559 + 20 = 579 down, leaving margins of 20 and 13.
    buildControls({
        ControlDesign::canvas("Canvas1", {214, 26, 351, 197}),
        ControlDesign::pushButton("cmdExit", {686, 559, 71, 20}).text("OK"),
        ControlDesign::label("StaticText1", {35, 294, 743, 32})
            .text("Tarnwick Version 5.0")
            .size(16)
            .bold()
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText2", {35, 315, 480, 24})
            .text("Linux  Version")
            .size(15)
            .bold()
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText3", {35, 548, 426, 24})
            .text("Marrowdale  -  Build 4.02  -  December 17, 2026")
            .size(15)
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText4", {35, 338, 564, 22})
            .text("\u00A9 2026 Marrowdale Learning Systems")
            .size(15)
            .bold()
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText5", {35, 365, 647, 24})
            .text("Written by the Tarnwick team of Marrowdale Learning Systems.")
            .size(15)
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText6", {35, 480, 708, 62})
            .text("Thanks to our clinical consultant at Northfield Clinical Education "
                  "(northfield.example).\n\nWe value every correction that candidates send us.")
            .size(13)
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
        ControlDesign::label("StaticText7", {35, 394, 708, 64})
            .text("Marrowdale Learning Systems - www.marrowdale.example\n"
                  "Sales: 555-0100\n"
                  "Technical support: 555-0101\n"
                  "Build sealed December 17, 2026\n")
            .size(13)
            .wrap()
            .colour(kGrey)
            .align(kTopLeft),
    });
    // The canvas and the button are looked up by name, so these two lines must follow
    // buildControls and use the names given there.
    control<Canvas>(QStringLiteral("Canvas1"))->setBackdrop(Pictures::AboutMOX5());
    on(QStringLiteral("cmdExit"), &PushButton::Action, this, &frmAbout::cmdExit_Action);
}

void frmAbout::cmdExit_Action()
{
    Close();
}
