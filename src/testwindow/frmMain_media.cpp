// The shown question's picture, video and teaching text, and the side windows that the
// test window opens.

#include "frmMain.h"

#include "Canvas.h"
#include "Folders.h"
#include "MessageService.h"
#include "MoviePlayer.h"
#include "PictureFile.h"
#include "QuestionDatabase.h"
#include "frmImage.h"
#include "frmRead.h"
#include "frmTeach.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// A media file of the application folder, or empty when none can be read.
QString readableMedia(const QString &subfolder, const QString &name)
{
    const QString path = Folders::findAppFile(subfolder, name);
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable() ? path : QString();
}

QString cannotPlay(const QString &video)
{
    return QStringLiteral("The video \"") + video
        + QStringLiteral("\" cannot be played: the file is missing, cannot be read or is not a "
                         "movie.");
}

QPixmap questionPicture(const QString &name)
{
    return QPixmap::fromImage(PictureFile::read(QStringLiteral("Pictures"), name));
}

} // namespace

void frmMain::cmdPicture_Action()
{
    auto *area = control<Canvas>(QStringLiteral("Canvas4"));
    if (!area)
        return;
    if (isShown(QStringLiteral("Canvas4"))) {
        area->hide();
        return;
    }
    const QPixmap picture = questionPicture(txtImage()->text());
    // A missing or unreadable picture leaves the area hidden rather than an empty frame.
    if (picture.isNull())
        return;
    area->setGeometry(QRect(QPoint(0, 0), picture.size()));
    area->setBackdrop(std::make_shared<const QPixmap>(picture));
    area->show();
}

bool frmMain::Canvas4_MouseDown(int, int)
{
    setShown(QStringLiteral("Canvas4"), false);
    return true;
}

void frmMain::cmdVideo_Action()
{
    auto *player = control<MoviePlayer>(QStringLiteral("mov1"));
    if (!player)
        return;
    if (isShown(QStringLiteral("mov1"))) {
        player->Stop();
        player->resize(1, 1);
        player->hide();
        content()->repaint();
        if (auto *chapters = control<QWidget>(QStringLiteral("cmb1")))
            chapters->setFocus();
        UpdateDisplay();
        cmdVideo()->setFocus();
        return;
    }
    if (txtVideo()->text().isEmpty())
        return;
    const QString movie = readableMedia(QStringLiteral("Video"), txtVideo()->text());
    if (movie.isEmpty()) {
        MsgBox(cannotPlay(txtVideo()->text()));
        return;
    }
    // The player takes the movie's size once it has read it, and waits on the first picture
    // for the user to play it.
    player->show();
    player->setMovie(movie);
    if (auto *chapters = control<QWidget>(QStringLiteral("cmb1")))
        chapters->setFocus();
}

void frmMain::mov1_CannotPlay()
{
    auto *player = control<MoviePlayer>(QStringLiteral("mov1"));
    player->hide();
    MsgBox(cannotPlay(QFileInfo(player->Movie()).fileName()));
}

void frmMain::cmdTeach2_Action()
{
    push(QStringLiteral("cmdStop"));
    say(fieldText(QStringLiteral("txtTeach")));
}

void frmMain::cmdTeach_Action()
{
    if (refuseWhileNewQuestion())
        return;
    frmTeach *editor = frmTeach::instance();
    editor->Show();
    editor->txtTeach()->setPlainText(txtTeach()->text());
}

void frmMain::cmdImage_Action()
{
    if (refuseWhileNewQuestion())
        return;
    frmImage::instance()->Show();
}

void frmMain::cmdCopy_Action()
{
    // The selection itself, never the clipboard: the clipboard may hold anything, and
    // an empty selection would paste whatever was copied last.
    QString selection = txtNotes()->textCursor().selectedText();
    selection.replace(QChar::ParagraphSeparator, u'\n');
    selection.replace(QChar::LineSeparator, u'\n');
    if (selection.isEmpty() || refuseWhileNewQuestion())
        return;
    // The user still expects to paste what Copy copied.
    QGuiApplication::clipboard()->setText(selection);
    txtTeach()->setText(selection);
    setShown(QStringLiteral("cmdSave2"), true);
    setEnabledControl(QStringLiteral("cmdSave2"), true);
    push(QStringLiteral("cmdSave2"));
    setShown(QStringLiteral("cmdTeach2"), true);
}

void frmMain::cmdReview1_Action()
{
    if (QuestionDatabase::isAll(txtK()->text())) {
        MsgBox(QStringLiteral("Cannot Use Review Mode When Selecting All Chapters. Select a "
                              "single chapter to use this feature"));
        return;
    }
    frmRead::instance()->Show();
}

void frmMain::cmdReview_Action()
{
    cmdReview1_Action();
}
