#include "frmAbout.h"

#include "Canvas.h"
#include "Pictures.h"
#include "PushButton.h"
#include "WindowRegistry.h"

namespace {

const QColor kGrey(0x66, 0x66, 0x66);

ControlDesign label(const char *name, QRect rect, int size, bool bold, bool multiline,
                    const QString &text)
{
    ControlDesign spec
        = ControlDesign::of(ControlDesign::Label, QString::fromLatin1(name), rect, text);
    spec.textSize = size;
    spec.bold = bold;
    spec.multiline = multiline;
    spec.textColor = kGrey;
    spec.alignment = Qt::AlignLeft | Qt::AlignTop;
    return spec;
}

} // namespace

frmAbout *frmAbout::instance()
{
    return WindowRegistry::instance<frmAbout>();
}

void frmAbout::build()
{
    setBackdrop(Pictures::White());
    WindowSettings settings;
    settings.title = QStringLiteral("About Tarnwick Version 5.0 -  For Linux");
    settings.width = 777;
    settings.height = 592;
    settings.frame = WindowSettings::ModelessDialog;
    settings.resizable = false;
    settings.maximizeButton = false;
    settings.menuBarVisible = false;
    applySettings(settings);

    addControl(
        ControlDesign::of(ControlDesign::Canvas, QStringLiteral("Canvas1"), {214, 26, 351, 197}));
    control<Canvas>(QStringLiteral("Canvas1"))->setBackdrop(Pictures::AboutMOX5());
    buildControls({
        ControlDesign::of(ControlDesign::PushButton, QStringLiteral("cmdExit"), {686, 559, 71, 20},
                          QStringLiteral("OK")),
        label("StaticText1", {35, 294, 743, 32}, 16, true, true,
              QStringLiteral("Tarnwick Version 5.0")),
        label("StaticText2", {35, 315, 480, 24}, 15, true, true, QStringLiteral("Linux  Version")),
        label("StaticText3", {35, 548, 426, 24}, 15, false, false,
              QStringLiteral("Marrowdale  -  Build 4.02  -  December 17, 2026")),
        label("StaticText4", {35, 338, 564, 22}, 15, true, true,
              QStringLiteral("\u00A9 2026 Marrowdale Learning Systems")),
        label("StaticText5", {35, 365, 647, 24}, 15, false, true,
              QStringLiteral("Written by the Tarnwick team of Marrowdale Learning Systems.")),
        label("StaticText6", {35, 480, 708, 62}, 13, false, true,
              QStringLiteral("Thanks to our clinical consultant at Northfield Clinical Education "
                             "(northfield.example).\n\nWe value every correction that candidates "
                             "send us.")),
        label("StaticText7", {35, 394, 708, 64}, 13, false, true,
              QStringLiteral("Marrowdale Learning Systems - www.marrowdale.example\n"
                             "Sales: 555-0100\n"
                             "Technical support: 555-0101\n"
                             "Build sealed December 17, 2026\n")),
    });
    on(QStringLiteral("cmdExit"), &PushButton::Action, this, &frmAbout::cmdExit_Action);
}

void frmAbout::cmdExit_Action()
{
    Close();
}
