#include "frmImage.h"

#include "Canvas.h"
#include "Folders.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

const QRect kPictureArea(20, 70, 640, 560);
const QRect kVideoArea(700, 70, 360, 270);

// The last component of a typed name, as the program stores it.
QString storedName(const QString &typed)
{
    return QFileInfo(Folders::child(QStringLiteral("."), typed)).fileName();
}

} // namespace

frmImage *frmImage::instance()
{
    return WindowRegistry::instance<frmImage>();
}

TextField *frmImage::txtImage() const
{
    return control<TextField>(QStringLiteral("txtImage"));
}

TextField *frmImage::txtVideo() const
{
    return control<TextField>(QStringLiteral("txtVideo"));
}

void frmImage::build()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Add Images And Videos To Questions");
    settings.width = 1084;
    settings.height = 694;
    settings.menuBarVisible = false;
    applySettings(settings);

    buildControls({
        ControlDesign::label("lblImage", {20, 14, 140, 20}).text("Picture file:"),
        ControlDesign::textField("txtImage", {160, 12, 360, 22}),
        ControlDesign::pushButton("cmdAttachPicture", {530, 12, 130, 24}).text("Attach Picture"),
        ControlDesign::label("lblVideo", {700, 14, 100, 20}).text("Video file:"),
        ControlDesign::textField("txtVideo", {800, 12, 260, 22}),
        ControlDesign::pushButton("cmdAttachVideo", {930, 40, 130, 24}).text("Attach Video"),
        ControlDesign::label("lblHint", {20, 40, 640, 20})
            .text("Name a file of the Pictures or Video folder, then attach it."),
        ControlDesign::canvas("picImage", kPictureArea),
        ControlDesign::moviePlayer("movVideo", kVideoArea),
        ControlDesign::pushButton("cmdPlay", {700, 350, 80, 24}).text("Play"),
        ControlDesign::pushButton("cmdClose", {980, 656, 80, 24}).text("Close"),
    });
    on(QStringLiteral("cmdAttachPicture"), &PushButton::Action, this,
       &frmImage::cmdAttachPicture_Action);
    on(QStringLiteral("cmdAttachVideo"), &PushButton::Action, this,
       &frmImage::cmdAttachVideo_Action);
    on(QStringLiteral("cmdPlay"), &PushButton::Action, this, &frmImage::cmdPlay_Action);
    on(QStringLiteral("cmdClose"), &PushButton::Action, this, &frmImage::cmdClose_Action);
}

void frmImage::Event_Open()
{
    if (!WindowRegistry::isOpen<frmMain>())
        return;
    frmMain *test = frmMain::instance();
    txtImage()->setText(test->txtImage()->text());
    txtVideo()->setText(test->txtVideo()->text());
    showPicture();
    const QString movie = Folders::findAppFile(QStringLiteral("Video"), txtVideo()->text());
    if (auto *player = control<MoviePlayer>(QStringLiteral("movVideo"));
        player && QFileInfo(movie).isFile())
        player->setMovie(movie);
}

void frmImage::showPicture()
{
    auto *area = control<Canvas>(QStringLiteral("picImage"));
    const QString path = Folders::findAppFile(QStringLiteral("Pictures"), txtImage()->text());
    QImageReader reader(path);
    const QImage picture = path.isEmpty() ? QImage() : reader.read();
    if (picture.isNull()) {
        area->setBackdrop(nullptr);
        return;
    }
    // Shrunk to fit the area, never enlarged.
    const QSize size = picture.size().boundedTo(kPictureArea.size()).expandedTo({1, 1});
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
    area->resize(fitted);
    area->setBackdrop(std::make_shared<const QPixmap>(QPixmap::fromImage(picture)));
}

void frmImage::cmdAttachPicture_Action()
{
    const QString name = storedName(txtImage()->text());
    txtImage()->setText(name);
    showPicture();
    if (name.isEmpty() || !WindowRegistry::isOpen<frmMain>())
        return;
    frmMain *test = frmMain::instance();
    test->txtImage()->setText(name);
    test->cmdPicture()->setVisible(true);
    test->cmdSave2()->Push();
    test->cmdPicture()->Push();
}

void frmImage::cmdAttachVideo_Action()
{
    const QString name = storedName(txtVideo()->text());
    txtVideo()->setText(name);
    if (name.isEmpty() || !WindowRegistry::isOpen<frmMain>())
        return;
    frmMain *test = frmMain::instance();
    test->txtVideo()->setText(name);
    test->cmdVideo()->setVisible(true);
    test->cmdSave2()->Push();
    test->cmdVideo()->Push();
}

void frmImage::cmdPlay_Action()
{
    if (auto *player = control<MoviePlayer>(QStringLiteral("movVideo")))
        player->Play();
}

void frmImage::cmdClose_Action()
{
    Close();
}
