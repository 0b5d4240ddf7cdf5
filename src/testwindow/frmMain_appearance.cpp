#include "frmMain.h"

#include "Canvas.h"
#include "Skins.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QLabel>
#include <QPainter>

#include <utility>

namespace {

// The labels that the skins colour, each with its colour in the mixed scheme; every other
// label keeps its designed colour under every skin.
const std::pair<const char *, bool> kSkinnedLabels[] = {
    // The top bar and the score box: white in the mix.
    {"lblChapter", true},
    {"lblChapter1", true},
    {"lblChapter2", true},
    {"lblChapter3", true},
    {"lblLevel", true},
    {"lblCount", true},
    {"lblTCount", true},
    {"lblFont", true},
    {"lblCount2", true},
    {"lblCorrect", true},
    {"lblIncorrect", true},
    {"lblScore", true},
    // The status bar, black in the mix but for the mark of an answered position.
    {"txtOption", false},
    {"txtTimer2", false},
    {"lbl2", false},
    {"lblDate", false},
    {"lblTime", false},
    {"lblMarrowdale", false},
    {"lblX", true},
    {"lblState", false},
    {"lblB", false},
    {"txtSet", false},
    {"lblSpeak", false},
    // The panels.
    {"sta11", true},
    {"sta12", true},
    {"lblSnoop", true},
    {"lblQuizwright", true},
    {"lblChapterName", true},
    {"lblQuestionCount", false},
    {"lblDatabaseCount", false},
    {"staChap", true},
    {"staI", true},
    {"staC", true},
    {"staQ", false},
    {"staID", true},
    {"sta15", true},
};

void setTextColour(QLabel *label, const QColor &colour)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The skin chosen in the table of contents. Looked up without building that window: a
// paint or a resize must never open one.
const Skin *chosenSkin()
{
    const frmContents *contents = WindowRegistry::openInstance<frmContents>();
    return contents ? Skins::find(contents->txtSkin()->text()) : nullptr;
}

} // namespace

void frmMain::colourSkinnedLabels(const QColor &mixWhite, const QColor &mixBlack)
{
    for (const auto &[name, white] : kSkinnedLabels)
        setTextColour(control<QLabel>(QString::fromLatin1(name)), white ? mixWhite : mixBlack);
}

void frmMain::CallWhite()
{
    colourSkinnedLabels(Qt::white, Qt::white);
}

void frmMain::CallBlack()
{
    colourSkinnedLabels(Qt::black, Qt::black);
}

void frmMain::CallGray()
{
    const QColor gray(120, 125, 129);
    colourSkinnedLabels(gray, gray);
}

void frmMain::CallMixColors()
{
    colourSkinnedLabels(Qt::white, Qt::black);
}

void frmMain::GetColors()
{
    const Skin *skin = Skins::find(control<TextField>(QStringLiteral("txtSkin"))->text());
    if (!skin)
        return;
    if (skin->testBackdrop) {
        // A picture that cannot be loaded leaves no picture in its place.
        setBackdrop(skin->testBackdrop());
        if (auto *canvas = control<Canvas>(QStringLiteral("Canvas1")))
            canvas->setBackdrop(skin->questionPicture());
    }
    colourLabels(*this, skin->testLabels);
}

void frmMain::DrawMyCanvas()
{
    const Skin *skin = chosenSkin();
    auto *canvas = control<Canvas>(QStringLiteral("Canvas1"));
    if (!skin || !canvas)
        return;
    // Always from the unscaled picture, so the result depends on the canvas's size alone.
    const Pictures::Picture source = skin->questionPicture();
    if (!source || source->isNull() || canvas->width() <= 0 || canvas->height() <= 0)
        return;
    canvas->setBackdrop(std::make_shared<const QPixmap>(
        source->scaled(canvas->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool frmMain::paintContent(QPainter &painter)
{
    const Skin *skin = chosenSkin();
    const Pictures::Picture picture = skin && skin->testPaint ? skin->testPaint() : nullptr;
    if (!picture || picture->isNull())
        return ElasticWindow::paintContent(painter);
    // Each axis on its own, so that it always covers the whole window.
    painter.drawPixmap(content()->rect(), *picture);
    return true;
}
