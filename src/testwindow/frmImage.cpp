/*
 * Lets the user attach a picture and a video to the question on show in the test window, or remove
 * them. Both kinds take the same path, with a bool telling picture from video: attach() has a file
 * chosen and kept in the user's folder, detach() asks first, and both end in setMedia(), which
 * updates this window and then the test window. The two read-only text fields hold the names, and
 * the preview, the player and the Remove buttons are refreshed from them, so a field must be set
 * before those methods run.
 */
#include "frmImage.h"

#include "Canvas.h"
#include "FileChooser.h"
#include "Folders.h"
#include "MessageService.h"
#include "MoviePlayer.h"
#include "PictureFile.h"
#include "PushButton.h"
#include "QuestionTable.h"
#include "StoreCheck.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Both the canvas's design rectangle and the size limit in showPicture(). The limit has to come
// from here: the canvas itself is resized to each picture, so a small one would otherwise limit
// the next.
const QRect kPictureArea(20, 70, 640, 600);
const QRect kVideoArea(700, 100, 360, 270);
// The same subfolder name serves for copying a file in and for finding it again, so the two uses
// cannot drift apart.
const QString kPictures = QStringLiteral("Pictures");
const QString kVideo = QStringLiteral("Video");
const QStringList kPictureKinds{"png", "jpg", "jpeg", "gif", "bmp"};
const QStringList kVideoKinds{"avi", "mp4", "mov", "mkv", "webm"};

// Sizes are compared first, so files of different length are told apart without being opened. A
// file that cannot be opened counts as different.
bool sameContent(const QString &one, const QString &other)
{
    QFile a(one);
    QFile b(other);
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    // With equal sizes the end of `a` is the end of `b` too, so one loop condition is enough.
    // Reading 64 KiB at a time keeps a long video from being held in memory whole.
    while (!a.atEnd()) {
        if (a.read(kChunk) != b.read(kChunk))
            return false;
    }
    return true;
}

// Copies `source` into the user's `subfolder` and answers the name it is kept under: its
// own name, or "name (2).ext" and so on when a different file already has that name there
// or in the application's own folder (which the user's copy would hide). A file with the
// same bytes is used as it is. Empty, with `error` set, when the copy fails.
QString keepInUserFolder(const QString &source, const QString &subfolder, QString &error)
{
    const QFileInfo info(source);
    if (!info.isFile() || !info.isReadable()) {
        error = QStringLiteral("The file cannot be read.");
        return {};
    }
    const QString folder = Folders::userAppFolder() + u'/' + subfolder;
    // mkpath() makes missing parent folders as well and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("The folder ") + folder + QStringLiteral(" cannot be made.");
        return {};
    }
    // completeBaseName() cuts at the last dot, so the number lands before the final suffix:
    // "a.b.png" becomes "a.b (2).png". A name without a suffix gets no trailing dot.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // With a different "cat.png" in the user's folder, n = 1 is passed over and n = 2 tries "cat
    // (2).png" by the same checks. Choosing that source again finds its earlier copy by its bytes
    // and makes no third file. The search gives up after n = 9999.
    for (int n = 1; n < 10000; ++n) {
        const QString name
            = n == 1 ? info.fileName() : base + QStringLiteral(" (%1)").arg(n) + suffix;
        const QString target = folder + u'/' + name;
        if (QFileInfo::exists(target)) {
            if (sameContent(source, target))
                return name;
            continue;
        }
        const QString shipped = Folders::appFolder() + u'/' + subfolder + u'/' + name;
        if (QFileInfo::exists(shipped)) {
            if (sameContent(source, shipped))
                return name;
            continue;
        }
        // QFile::copy() does not overwrite, so a file that took the name since the check makes the
        // copy fail instead of being replaced. A failed copy ends the search; no further name is
        // tried.
        QFile file(source);
        if (file.copy(target))
            return name;
        error = file.errorString();
        return {};
    }
    error = QStringLiteral("Too many files share its name.");
    return {};
}

// The chosen file's name in the user's folder, or empty after saying why there is none.
QString chooseAndKeep(const QString &title, const QString &kind, const QStringList &suffixes,
                      const QString &subfolder)
{
    const QString source = ChooseFileToOpen(title, kind, suffixes);
    // No file chosen is not an error and ends without a message, while an empty name from the
    // copying below is explained to the user.
    if (source.isEmpty())
        return {};
    QString error;
    const QString name = keepInUserFolder(source, subfolder, error);
    if (name.isEmpty())
        MsgBox(QStringLiteral("Could not copy ") + QFileInfo(source).fileName()
               + QStringLiteral(" into the ") + subfolder + QStringLiteral(" folder. ") + error);
    return name;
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

    // The accessors and handlers look the controls up by these names, so a name changed here must
    // be changed there too.
    buildControls({
        ControlDesign::label("lblImage", {20, 12, 400, 20}).text("Picture").bold(),
        ControlDesign::textField("txtImage", {20, 36, 400, 22}).readOnly(),
        ControlDesign::pushButton("cmdLoad", {430, 35, 110, 24}).text("Choose..."),
        ControlDesign::pushButton("cmdDelete", {550, 35, 110, 24}).text("Remove"),
        ControlDesign::canvas("picImage", kPictureArea),
        ControlDesign::label("lblVideo", {700, 12, 360, 20}).text("Video").bold(),
        ControlDesign::textField("txtVideo", {700, 36, 360, 22}).readOnly(),
        ControlDesign::pushButton("cmdLoadVideo", {700, 66, 110, 24}).text("Choose..."),
        ControlDesign::pushButton("cmdDeleteVideo", {820, 66, 110, 24}).text("Remove"),
        ControlDesign::pushButton("cmdPlay", {980, 66, 80, 24}).text("Play"),
        ControlDesign::moviePlayer("movVideo", kVideoArea),
        ControlDesign::pushButton("cmdClose", {980, 656, 80, 24}).text("Close"),
    });
    on(QStringLiteral("cmdLoad"), &PushButton::Action, this, &frmImage::cmdLoad_Action);
    on(QStringLiteral("cmdDelete"), &PushButton::Action, this, &frmImage::cmdDelete_Action);
    on(QStringLiteral("cmdLoadVideo"), &PushButton::Action, this, &frmImage::cmdLoadVideo_Action);
    on(QStringLiteral("cmdDeleteVideo"), &PushButton::Action, this,
       &frmImage::cmdDeleteVideo_Action);
    on(QStringLiteral("cmdPlay"), &PushButton::Action, this, &frmImage::cmdPlay_Action);
    on(QStringLiteral("cmdClose"), &PushButton::Action, this, &frmImage::cmdClose_Action);
}

// The names come from the test window when it is open; otherwise the fields keep the text they
// have. They are filled before the three calls below, which read them.
void frmImage::Event_Open()
{
    if (WindowRegistry::isOpen<frmMain>()) {
        frmMain *test = frmMain::instance();
        txtImage()->setText(test->txtImage()->text());
        txtVideo()->setText(test->txtVideo()->text());
    }
    showPicture();
    loadVideo();
    enableRemoving();
}

void frmImage::showPicture()
{
    auto *area = control<Canvas>(QStringLiteral("picImage"));
    const QImage picture = PictureFile::read(kPictures, txtImage()->text());
    if (picture.isNull()) {
        area->setBackdrop(nullptr);
        return;
    }
    // Shrunk to fit the area, never enlarged.
    const QSize size = picture.size().boundedTo(kPictureArea.size()).expandedTo({1, 1});
    // A 1280 x 600 picture is bounded to 640 x 600 and then scaled in proportion to 640 x 300; one
    // of 200 x 100 keeps its size. Only the canvas takes this size, the pixmap keeps the picture's
    // own.
    area->resize(picture.size().scaled(size, Qt::KeepAspectRatio));
    area->setBackdrop(std::make_shared<const QPixmap>(QPixmap::fromImage(picture)));
}

// An empty name, a missing file or a path that is a folder all fail the isFile() test and stop the
// player.
void frmImage::loadVideo()
{
    auto *player = control<MoviePlayer>(QStringLiteral("movVideo"));
    const QString movie = Folders::findAppFile(kVideo, txtVideo()->text());
    if (QFileInfo(movie).isFile())
        player->setMovie(movie);
    else
        player->Stop();
}

void frmImage::enableRemoving()
{
    control<PushButton>(QStringLiteral("cmdDelete"))->setEnabled(!txtImage()->text().isEmpty());
    control<PushButton>(QStringLiteral("cmdDeleteVideo"))
        ->setEnabled(!txtVideo()->text().isEmpty());
}

// The field's former text is kept so that a failed store can put it back; the early return then
// also skips the save and the button. Without an open test window there is nothing to update.
void frmImage::storeInTestWindow(bool picture, const QString &name)
{
    if (!WindowRegistry::isOpen<frmMain>())
        return;
    frmMain *test = frmMain::instance();
    PushButton *show = picture ? test->cmdPicture() : test->cmdVideo();
    auto *field = picture ? test->txtImage() : test->txtVideo();
    const QString before = field->text();
    field->setText(name);
    // Stored at once, so that the name is kept even when the save after it is refused. A
    // new question has no row yet: the cursor is on another question.
    if (!test->AddMode) {
        // Both calls write through the set's cursor, which stands on the question on show.
        const bool stored = picture ? QuestionTable::setPicture(test->rs, name)
                                    : QuestionTable::setVideo(test->rs, name);
        test->MOX5D.Commit();
        // The question keeps what it has, on show and stored.
        if (!checkStored(stored,
                         picture ? QStringLiteral("the picture's name")
                                 : QStringLiteral("the video's name"))) {
            field->setText(before);
            return;
        }
    }
    if (!name.isEmpty())
        test->cmdSave2()->setEnabled(true);
    test->cmdSave2()->Push();
    // The test window's button for this kind is shown with a name and hidden without one; a newly
    // attached file has its button pushed at once.
    show->setVisible(!name.isEmpty());
    if (!name.isEmpty())
        show->Push();
}

// An empty name removes the picture or video. The field is set first because the refreshing
// methods take the name from it and not from a parameter.
void frmImage::setMedia(bool picture, const QString &name)
{
    (picture ? txtImage() : txtVideo())->setText(name);
    if (picture)
        showPicture();
    else
        loadVideo();
    enableRemoving();
    storeInTestWindow(picture, name);
}

// isOpen() is asked first because instance() makes a test window when there is none. With none
// open, nothing is refused.
bool frmImage::refusedByTestWindow()
{
    return WindowRegistry::isOpen<frmMain>() && frmMain::instance()->refuseWhileNewQuestion();
}

void frmImage::attach(bool picture)
{
    // Refused before anything is chosen or copied: the new question has no row to take it.
    if (refusedByTestWindow())
        return;
    // An empty name, from a cancelled choice or a failed copy, must stop here: setMedia() would
    // take it as a removal.
    const QString name = picture
        ? chooseAndKeep(QStringLiteral("Choose a Picture"), QStringLiteral("Pictures"),
                        kPictureKinds, kPictures)
        : chooseAndKeep(QStringLiteral("Choose a Video"), QStringLiteral("Videos"), kVideoKinds,
                        kVideo);
    if (!name.isEmpty())
        setMedia(picture, name);
}

// The order of the tests matters: nothing is asked when there is nothing to remove, nor after the
// test window has refused.
void frmImage::detach(bool picture)
{
    if ((picture ? txtImage() : txtVideo())->text().isEmpty() || refusedByTestWindow()
        || !AskYesNo(picture ? QStringLiteral("Do you really want to remove the picture from "
                                              "this question?")
                             : QStringLiteral("Do you really want to remove the video from this "
                                              "question?")))
        return;
    setMedia(picture, QString());
}

void frmImage::cmdLoad_Action()
{
    attach(true);
}

void frmImage::cmdDelete_Action()
{
    detach(true);
}

void frmImage::cmdLoadVideo_Action()
{
    attach(false);
}

void frmImage::cmdDeleteVideo_Action()
{
    detach(false);
}

// With no video attached, as after a removal, Play does nothing.
void frmImage::cmdPlay_Action()
{
    if (!txtVideo()->text().isEmpty())
        control<MoviePlayer>(QStringLiteral("movVideo"))->Play();
}

void frmImage::cmdClose_Action()
{
    Close();
}
