#include "frmRead.h"

#include <QFrame>

// The chapter review's design: the window, then its 11 controls in creation order, then the
// hooks of their events. Positions are window coordinates of the 1019 by 667 design, also for
// the text area inside the frame.

namespace {

ControlDesign button(const QString &name, const QRect &rect, const QString &caption)
{
    return ControlDesign::pushButton(name, rect).text(caption);
}

// The narrative: read-only, borderless, wrapped at its width with a vertical scroll bar.
ControlDesign narrativeArea(const QString &name, const QRect &rect)
{
    return ControlDesign::custom(name, rect,
                                 [](QWidget *parent) {
                                     auto *area = new TextArea(parent);
                                     area->setFrameShape(QFrame::NoFrame);
                                     area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                                     return area;
                                 })
        .readOnly()
        .colour(Qt::black)
        .backColour(Qt::white);
}

} // namespace

void frmRead::build()
{
    Layout();
    CreateControls();
}

void frmRead::Layout()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Review Chapter");
    settings.width = 1019;
    settings.height = 667;
    settings.backColour = Qt::white;
    applySettings(settings);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void frmRead::CreateControls()
{
    buildControls({
        button("cmdRead", {48, 627, 80, 23}, "Read").cancelButton(),
        button("cmdPrint", {800, 627, 80, 23}, "Print"),
        button("cmdStop", {140, 627, 80, 23}, "Stop"),
        button("cmdExit", {906, 627, 80, 23}, "Exit"),
        button("cmdNo", {232, 627, 124, 23}, "Don't Number"),
        ControlDesign::groupBox("frm1", {26, 25, 966, 561}),
        narrativeArea("txtRead", {48, 47, 931, 517}).parent("frm1"),
        // Beyond the right edge: it takes the focus so that no visible control shows it.
        ControlDesign::textField("txtV", {1081, 340, 80, 22}),
        button("cmdYes", {368, 627, 124, 23}, "Number").hidden(),
        button("PushButton1", {625, 627, 151, 23}, "Show Me All Answers"),
        ControlDesign::textField("txtGuide", {235, 1, 187, 22}).hidden(),
    });

    on("cmdRead", &PushButton::Action, this, &frmRead::cmdRead_Action);
    on("cmdPrint", &PushButton::Action, this, &frmRead::cmdPrint_Action);
    on("cmdStop", &PushButton::Action, this, &frmRead::cmdStop_Action);
    on("cmdExit", &PushButton::Action, this, &frmRead::cmdExit_Action);
    on("cmdNo", &PushButton::Action, this, &frmRead::cmdNo_Action);
    on("cmdYes", &PushButton::Action, this, &frmRead::cmdYes_Action);
    on("PushButton1", &PushButton::Action, this, &frmRead::PushButton1_Action);
}
