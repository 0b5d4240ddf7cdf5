/*
 * Checks the main window's picture, video and teaching text, and the side windows that edit or
 * attach them. Media files are written once into the user's folder; init() then opens the window
 * on a two-question bank for each test or data row, and cleanup() closes it and resets the
 * recorders. Message boxes, the file chooser and the movie backend are replaced by scripted or
 * recording members, so answers and movie properties are set before the push that uses them, and
 * the recorded calls are read after it. Changes are checked on screen, in the database and often
 * again in a reopened window.
 */
#include "Canvas.h"
#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextArea.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmImage.h"
#include "frmMain.h"
#include "frmRead.h"
#include "frmTeach.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

namespace {

// One chapter of two questions; the first has notes to copy from and a teaching text.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach,
  Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   'Cool the burn for twenty minutes. Remove rings before the swelling starts.', 'Old text',
   'present.png', 'clip.avi'),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', '', '', '', '');
)";

// The width shows that a picture is neither scaled nor cut to the window when it is put on the
// canvas.
const QSize kPictureSize(1300, 90); // wider than the test window

// Media in the user's copy of the application folder, which is searched first.
void writeMedia()
{
    // Runs once for the whole test object, so these files stay for all tests, and a test that adds
    // files of its own has to remove them. mkpath() also succeeds for a folder that is already
    // there.
    const QString user = Folders::userAppFolder();
    QVERIFY(QDir().mkpath(user + QStringLiteral("/Pictures")));
    QVERIFY(QDir().mkpath(user + QStringLiteral("/Video")));
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(user + QStringLiteral("/Pictures/present.png")));
    // The suffix promises a picture but the content is none, so finding the file succeeds and
    // decoding it fails.
    QFile junk(user + QStringLiteral("/Pictures/junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    QFile movie(user + QStringLiteral("/Video/clip.avi"));
    QVERIFY(movie.open(QIODevice::WriteOnly));
    // Four bytes are enough because no test decodes the movie: its size, sound and failures are
    // set in m_media.
    movie.write("RIFF");
}

// Looks a question up by its Call value, '1' for the first and '2' for the second. It opens a new
// connection per call, so it sees what is stored and not what the window shows.
QString columnInDatabase(const QString &column, const QString &call = QStringLiteral("1"))
{
    Database db;
    Fixture::connect(db);
    RecordSet row = db.query(QStringLiteral("SELECT * FROM Questions WHERE Call = ?"), {call});
    return row.Field(column);
}

QString teachInDatabase(Database &)
{
    return columnInDatabase(QStringLiteral("Teach"));
}

// The message carries the name as the question gives it, without the folder where the file was
// looked for.
QString cannotPlay(const QString &video)
{
    return QStringLiteral("The video \"") + video
        + QStringLiteral("\" cannot be played: the file is missing, cannot be read or is not a "
                         "movie.");
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// the result with content that is not empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file of that name. The data is flushed when the QFile goes out of scope, so the file
// is complete once the function returns. A failed open ends this helper but not the test that
// called it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// The shown question's picture and video, the teaching text and the side windows.
class TestWindowMediaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { writeMedia(); }
    void init()
    {
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        // The name proves that the first question is shown, which the tests take as their starting
        // point.
        QCOMPARE(m_window->txtImage()->text(), QStringLiteral("present.png"));
        m_canvas = m_window->control<Canvas>(QStringLiteral("Canvas4"));
        m_player = m_window->control<MoviePlayer>(QStringLiteral("mov1"));
        QVERIFY(m_canvas && m_player);
    }
    void cleanup()
    {
        // The window is closed first, so that calls recorded while it closes are cleared as well.
        closeTestWindow(m_messages);
        m_media.opened.clear();
        m_media.calls.clear();
        m_media.plays = m_media.stops = 0;
        // Size, sound and failure are settings that a test may change. Left as they were, a
        // failure of "no decoder" would break the video tests that follow.
        m_media.movieSize = QSize(320, 240);
        m_media.audible = true;
        m_media.failure.clear();
        m_chooser.asked.clear();
        m_chooser.answers.clear();
    }

    void pictureShowsAtItsOwnSizeOrStaysHidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("present") << "present.png" << true;
        // The part after the last separator is what counts: this name, the climbing one and the
        // one with backslashes all lead to present.png in the Pictures folder.
        QTest::newRow("folder in the name") << "art/old/present.png" << true;
        QTest::newRow("climbing out of the folder") << "../../present.png" << true;
        QTest::newRow("other separators") << "C:\\art\\present.png" << true;
        QTest::newRow("missing") << "absent.png" << false;
        QTest::newRow("not a picture") << "junk.png" << false;
        // Cutting the folder off leaves an empty name, which must not be taken for the folder
        // itself.
        QTest::newRow("nothing after the folder") << "art/" << false;
    }
    void pictureShowsAtItsOwnSizeOrStaysHidden()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        // The name goes straight into the field without touching the database, since the push
        // takes it from there.
        m_window->txtImage()->setText(name);
        m_window->cmdPicture()->Push();
        // isHidden() tells the widget's own state, so the check also holds while the window is not
        // on screen.
        QCOMPARE(!m_canvas->isHidden(), shown);
        if (shown) {
            QCOMPARE(m_canvas->geometry(), QRect(QPoint(0, 0), kPictureSize));
            QVERIFY(m_canvas->Backdrop());
            QCOMPARE(m_canvas->Backdrop()->size(), kPictureSize);
        }
        // A second press hides a shown picture; a failed one tries again.
        m_window->cmdPicture()->Push();
        QCOMPARE(!m_canvas->isHidden(), false);
    }

    void clickOnThePictureHidesIt()
    {
        m_window->cmdPicture()->Push();
        QVERIFY(!m_canvas->isHidden());
        // A press without a release: the picture has to go on the press itself.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5),
                          m_canvas->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_canvas, &press);
        QVERIFY(!!m_canvas->isHidden());
    }

    // V shows the movie paused on its first picture; the controller's play plays it, and V
    // again stops it and leaves the player 1 by 1.
    void videoWaitsForTheControllersPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("present") << "clip.avi" << true << "";
        // The folder is dropped as it is for pictures, so this finds the same clip.avi.
        QTest::newRow("folder in the name") << "../movies/clip.avi" << true << "";
        QTest::newRow("missing") << "absent.avi" << false << cannotPlay("absent.avi");
        // An empty name means that there is no video, which is no error and brings no message.
        QTest::newRow("none") << "" << false << "";
    }
    void videoWaitsForTheControllersPlay()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QFETCH(QString, message);
        // The player starts with no size at all, unlike the 1 by 1 that hiding leaves behind.
        QCOMPARE(m_player->size(), QSize(0, 0));
        m_window->txtVideo()->setText(name);
        m_window->cmdVideo()->Push();
        QCOMPARE(!m_player->isHidden(), shown);
        QCOMPARE(m_messages.shown, message.isEmpty() ? QStringList() : QStringList{message});
        if (!shown) {
            // The file is looked for first, so a missing one does not reach the movie backend.
            QVERIFY(m_media.opened.isEmpty());
            return;
        }
        QCOMPARE(m_media.opened,
                 QStringList{Folders::userAppFolder() + QStringLiteral("/Video/clip.avi")});
        // The volume is set before the cue, and the cue alone brings up the first picture without
        // counting as a play.
        QCOMPARE(m_media.calls, (QStringList{"volume 1", "cue"}));
        QCOMPARE(m_media.plays, 0);

        auto *play = controller<QToolButton>("play");
        // The one button serves for both actions, and its tip names what the next click will do.
        QCOMPARE(play->toolTip(), QStringLiteral("Play"));
        play->click();
        QCOMPARE(m_media.plays, 1);
        QVERIFY(m_player->isPlaying());
        QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
        play->click();
        QCOMPARE(m_media.calls.last(), QStringLiteral("pause"));
        QVERIFY(!m_player->isPlaying());

        // The movie is started again so that hiding it has to stop a running movie, not a paused
        // one.
        play->click();
        m_window->cmdVideo()->Push();
        // The test asks for at least one stop, so stopping twice on the way to hidden is allowed.
        QVERIFY(m_media.stops >= 1);
        QVERIFY(!m_player->isPlaying());
        QVERIFY(!!m_player->isHidden());
        QCOMPARE(m_player->size(), QSize(1, 1));
        // The field holds the bare name afterwards, even in the row that put ../movies/clip.avi
        // into it.
        QCOMPARE(m_window->txtVideo()->text(), QStringLiteral("clip.avi"));
    }

    // V that shows the movie puts the focus on the chapter menu; V that hides it, on V.
    void videoMovesTheFocusToTheChapterMenuThenBackToV()
    {
        m_window->Show();
        // QApplication::focusWidget() gives null while no window of the program is active, so
        // activation has to be complete before focus is compared.
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *next = m_window->control<QWidget>(QStringLiteral("cmdNext"));
        // Focus starts on a third control, so that both moves below are real changes.
        next->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), next);

        m_window->cmdVideo()->Push();
        QVERIFY(!m_player->isHidden());
        QCOMPARE(QApplication::focusWidget(), m_window->control<QWidget>(QStringLiteral("cmb1")));

        m_window->cmdVideo()->Push();
        QVERIFY(!!m_player->isHidden());
        QCOMPARE(QApplication::focusWidget(), m_window->cmdVideo());
    }

    // Each part of the controller has its tip and answers the keyboard.
    void controllerAnswersTheKeyboard_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("call");
        QTest::newRow("play") << "play"
                              << "Play" << int(Qt::Key_Space) << "play";
        // The recorded movie ends at 4000, and one press of the right arrow moves 1000 from the
        // start.
        QTest::newRow("to the end") << "position"
                                    << "Position in the movie" << int(Qt::Key_End) << "seek 4000";
        QTest::newRow("a little further")
            << "position"
            << "Position in the movie" << int(Qt::Key_Right) << "seek 1000";
        QTest::newRow("step back") << "stepBack"
                                   << "Back one frame" << int(Qt::Key_Space) << "step -1";
        QTest::newRow("step forward") << "stepForward"
                                      << "Forward one frame" << int(Qt::Key_Space) << "step 1";
        QTest::newRow("silent") << "volume"
                                << "Volume" << int(Qt::Key_Home) << "volume 0";
    }
    void controllerAnswersTheKeyboard()
    {
        QFETCH(QString, part);
        QFETCH(QString, tip);
        QFETCH(int, key);
        QFETCH(QString, call);
        m_window->cmdVideo()->Push();
        // Showing the movie has already recorded "volume 1" and "cue", which would spoil the exact
        // comparison below.
        m_media.calls.clear();
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup that uses its pointer.
        auto *control = controller<QWidget>(part.toLatin1().constData());
        QCOMPARE(control->toolTip(), tip);
        // The focus policy is a set of bits, so this asks for Tab among them and leaves the others
        // open.
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(control, Qt::Key(key));
        // Starting is counted in plays. The other parts are held to the whole list, so one key
        // must give exactly one call.
        if (call == QLatin1String("play"))
            QCOMPARE(m_media.plays, 1);
        else
            QCOMPARE(m_media.calls, QStringList{call});
    }

    // The player keeps its place and takes the movie's size with the controller below it,
    // every time it is shown; a movie larger than the window is scaled down to fit.
    void videoTakesTheMoviesSize_data()
    {
        QTest::addColumn<QSize>("movie");
        QTest::addColumn<bool>("fits");
        QTest::newRow("small") << QSize(320, 240) << true;
        QTest::newRow("wide") << QSize(640, 180) << true;
        // At 4000 by 300 the width is the limit, while at 1200 by 3000 the height is.
        QTest::newRow("wider than the window") << QSize(4000, 300) << false;
        QTest::newRow("taller than the window") << QSize(1200, 3000) << false;
    }
    void videoTakesTheMoviesSize()
    {
        QFETCH(QSize, movie);
        QFETCH(bool, fits);
        // Set before the first push, because the player takes its size from the movie when it is
        // shown.
        m_media.movieSize = movie;
        m_window->show();
        // The content has its real size once the window is exposed, and the limits below are
        // measured against it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        const QPoint place = m_player->pos();
        const QRect window = m_window->content()->rect();
        // Hiding leaves the player at 1 by 1, so the later rounds show that its size comes from
        // the movie and not from what it was before.
        for (int shown = 0; shown < 3; ++shown) {
            m_window->cmdVideo()->Push();
            QVERIFY(!m_player->isHidden());
            const int controllerHeight = controller<QWidget>("controller")->height();
            // A height this large shows that the controller has been laid out; a height of 0 would
            // make the subtraction below meaningless.
            QVERIFY(controllerHeight > 10);
            QCOMPARE(m_player->pos(), place);
            // The player is as tall as the picture and the controller together, so a 320 by 240
            // movie needs 240 plus the controller's height.
            const QSize picture = m_player->size() - QSize(0, controllerHeight);
            if (fits) {
                QCOMPARE(picture, movie);
            } else {
                QVERIFY(window.contains(m_player->geometry()));
                // Staying inside is not enough: the player must reach the right or the bottom
                // edge, or the movie was made smaller than needed.
                QVERIFY(m_player->geometry().right() == window.right()
                        || m_player->geometry().bottom() == window.bottom());
                // Equal proportions make the two products equal, and rounding one side by a pixel
                // shifts them by at most the movie's longer side. For 4000 by 300 shown at 1000 by
                // 75 both are 300000; at 1000 by 74 they differ by 4000, which is just allowed.
                QVERIFY(qAbs(picture.width() * movie.height() - picture.height() * movie.width())
                        <= qMax(movie.width(), movie.height()));
            }
            m_window->cmdVideo()->Push();
            QCOMPARE(m_player->size(), QSize(1, 1));
        }
    }

    // Resizing the window leaves a movie being shown at its own size.
    void resizingTheWindowKeepsTheMoviesSize()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->cmdVideo()->Push();
        const QRect before = m_player->geometry();
        const QSize content = m_window->content()->size();
        m_window->resize(m_window->size() + QSize(120, 80));
        // Waiting for the content to change matters, as the player's geometry would also be the
        // same before the resize had taken effect.
        QTRY_VERIFY(m_window->content()->size() != content);
        QCOMPARE(m_player->geometry(), before);
    }

    // Without a sound output the movie still shows and plays, silent, its volume control off.
    void withoutSoundTheMoviePlaysSilent()
    {
        // Has to be set before the push, since the player is prepared for sound while it is being
        // shown.
        m_media.audible = false;
        m_window->cmdVideo()->Push();
        QVERIFY(!m_player->isHidden());
        QVERIFY(!controller<QWidget>("volume")->isEnabled());
        controller<QToolButton>("play")->click();
        QCOMPARE(m_media.plays, 1);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A file that is there but cannot be played says so once and leaves the player hidden.
    void anUnplayableVideoSaysSo()
    {
        m_media.failure = QStringLiteral("no decoder");
        // Announced before the push that causes the warning. A warning that then does not come
        // fails the test as well.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Cannot play .*clip.avi: no decoder")));
        m_window->cmdVideo()->Push();
        // The failure may be reported through the event loop, so the message is waited for.
        QTRY_COMPARE(m_messages.shown, QStringList{cannotPlay("clip.avi")});
        QVERIFY(!!m_player->isHidden());
        // Leaves time for a second message to arrive before they are counted.
        QTest::qWait(20);
        QCOMPARE(m_messages.shown.size(), 1);
    }

    void movingOnHidesThePictureAndThePlayer()
    {
        m_window->cmdPicture()->Push();
        m_window->cmdVideo()->Push();
        // Started through the player itself, so that moving on meets a running movie.
        m_player->Play();
        QVERIFY(!m_canvas->isHidden() && !m_player->isHidden());
        m_window->control<PushButton>(QStringLiteral("cmdNext"))->Push();
        QVERIFY(!!m_canvas->isHidden());
        QVERIFY(!!m_player->isHidden());
        // Out of sight, out of hearing.
        QCOMPARE(m_media.stops, 1);
        QVERIFY(!m_player->isPlaying());
    }

    void copyPutsTheNotesSelectionIntoTheTeachingText()
    {
        // Old clipboard text that differs from the selection, so the later check cannot pass on
        // what was there before.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        const QString selection = QStringLiteral("Remove rings before the swelling starts.");
        QTextCursor cursor = m_window->txtNotes()->textCursor();
        // The selection starts at 34, after the first sentence and its space, and the 40 steps
        // with the anchor kept carry it to 74.
        cursor.setPosition(int(m_window->txtNotes()->toPlainText().indexOf(selection)));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                            int(selection.size()));
        // textCursor() returns a copy, so the selection takes effect in the notes when the cursor
        // is set back.
        m_window->txtNotes()->setTextCursor(cursor);
        // Hidden by hand, because the question already has a teaching text; its return below is
        // then the work of the copy.
        m_window->cmdTeach2()->hide();

        m_window->control<PushButton>(QStringLiteral("cmdCopy"))->Push();
        QCOMPARE(m_window->txtTeach()->text(), selection);
        QCOMPARE(QGuiApplication::clipboard()->text(), selection);
        QVERIFY(!m_window->cmdTeach2()->isHidden());
        Database db;
        Fixture::connect(db);
        // The copy is stored by the same push, with no separate save.
        QCOMPARE(teachInDatabase(db), selection);
    }

    void copyWithoutASelectionChangesNothing()
    {
        // If the copy went ahead without a selection, this text could end up in the teaching text.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        QTextCursor cursor = m_window->txtNotes()->textCursor();
        // Clearing the copied cursor's selection changes nothing in the notes until it is set
        // back.
        cursor.clearSelection();
        m_window->txtNotes()->setTextCursor(cursor);

        m_window->control<PushButton>(QStringLiteral("cmdCopy"))->Push();
        QCOMPARE(m_window->txtTeach()->text(), QStringLiteral("Old text"));
        Database db;
        Fixture::connect(db);
        QCOMPARE(teachInDatabase(db), QStringLiteral("Old text"));
    }

    void teachingTextEditorSavesIntoTheQuestion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Twenty minutes of cool water.";
        // Quotes and a double dash have a meaning in SQL, and the accents need a full Unicode
        // round trip, so the text must come back unchanged.
        QTest::newRow("quotes and accents") << "Don't use \"ice\"; l'œdème « brûlé » -- 'x'";
        // An empty text is a valid value: it replaces the old one and hides cmdTeach2.
        QTest::newRow("emptied") << "";
    }
    void teachingTextEditorSavesIntoTheQuestion()
    {
        QFETCH(QString, text);
        m_window->control<PushButton>(QStringLiteral("cmdTeach"))->Push();
        QVERIFY(WindowRegistry::isOpen<frmTeach>());
        frmTeach *editor = frmTeach::instance();
        // The editor starts from the stored text, so saving without a change would keep it.
        QCOMPARE(editor->txtTeach()->toPlainText(), QStringLiteral("Old text"));
        editor->txtTeach()->setPlainText(text);
        editor->control<PushButton>(QStringLiteral("cmdSave"))->Push();
        // Saving closes the editor, so the editor pointer is not used from here on.
        QVERIFY(!WindowRegistry::isOpen<frmTeach>());
        QCOMPARE(m_window->txtTeach()->text(), text);
        QCOMPARE(m_window->cmdTeach2()->isHidden(), text.isEmpty());
        Database db;
        Fixture::connect(db);
        QCOMPARE(teachInDatabase(db), text);
        // The new window fills the field from the stored row, which shows that the text outlasts
        // the window that wrote it.
        reopen();
        QCOMPARE(m_window->txtTeach()->text(), text);
    }

    void teachingTextEditorCancelsWithoutStoring()
    {
        m_window->control<PushButton>(QStringLiteral("cmdTeach"))->Push();
        frmTeach *editor = frmTeach::instance();
        editor->txtTeach()->setPlainText(QStringLiteral("Thrown away"));
        editor->control<PushButton>(QStringLiteral("cmdCancel"))->Push();
        QVERIFY(!WindowRegistry::isOpen<frmTeach>());
        QCOMPARE(m_window->txtTeach()->text(), QStringLiteral("Old text"));
        // The field and the row are both checked, since the editor could have reached either of
        // them.
        QCOMPARE(columnInDatabase(QStringLiteral("Teach")), QStringLiteral("Old text"));
    }

    void imageWindowShowsTheQuestionsMedia()
    {
        m_window->control<PushButton>(QStringLiteral("cmdImage"))->Push();
        // The push has already opened the window, and instance() hands back that same one.
        frmImage *images = frmImage::instance();
        QCOMPARE(images->txtImage()->text(), QStringLiteral("present.png"));
        QCOMPARE(images->txtVideo()->text(), QStringLiteral("clip.avi"));
        // The media are loaded on opening: the picture has a backdrop and the player a full path
        // before anything is pressed.
        QVERIFY(images->control<Canvas>(QStringLiteral("picImage"))->Backdrop());
        QCOMPARE(images->control<MoviePlayer>(QStringLiteral("movVideo"))->Movie(),
                 Folders::userAppFolder() + QStringLiteral("/Video/clip.avi"));
    }

    // The chosen file is copied into the user's folder under a name that no different file
    // has, and that name alone is stored.
    void choosingCopiesTheFileAndStoresItsName_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("chosen"); // the file's name where the user keeps it
        QTest::addColumn<QByteArray>("content"); // empty: the picture already attached
        QTest::addColumn<QString>("stored");
        const QByteArray other("other bytes");
        QTest::newRow("new picture") << true << "fresh.png" << other << "fresh.png";
        // Empty content makes the test copy the attached picture's own bytes. The same name with
        // the same bytes is then used again, without a numbered copy.
        QTest::newRow("the same picture again")
            << true << "present.png" << QByteArray() << "present.png";
        // The same name with other bytes must not replace the picture that the first question
        // shows, so the new file gets " (2)" before its suffix.
        QTest::newRow("another picture by that name")
            << true << "present.png" << other << "present (2).png";
        // The upper-case suffix is accepted and kept as it is in the stored name.
        QTest::newRow("quotes and accents")
            << true << "l'été « brûlé ».PNG" << other << "l'été « brûlé ».PNG";
        QTest::newRow("new video") << false << "lesson.mp4" << other << "lesson.mp4";
        QTest::newRow("another video by that name")
            << false << "clip.avi" << other << "clip (2).avi";
    }
    void choosingCopiesTheFileAndStoresItsName()
    {
        QFETCH(bool, picture);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, content);
        QFETCH(QString, stored);
        const QString subfolder = picture ? QStringLiteral("Pictures") : QStringLiteral("Video");
        const QString target = Folders::userAppFolder() + u'/' + subfolder + u'/' + stored;
        // Remembered before the push, so that the end of the test removes a file that this row
        // made but leaves present.png for the other tests.
        const bool existed = QFile::exists(target);
        // Stands for the place where the user keeps the file. It is deleted with its content when
        // the test returns.
        QTemporaryDir source;
        const QString path = source.filePath(chosen);
        if (content.isEmpty())
            content = contentOf(Folders::findAppFile(subfolder, chosen));
        writeFile(path, content);

        // Attached to the second question, which has neither yet.
        m_window->control<PushButton>(QStringLiteral("cmdNext"))->Push();
        m_window->control<PushButton>(QStringLiteral("cmdImage"))->Push();
        frmImage *images = frmImage::instance();
        // The chooser is asked during the push, so the answer must be waiting by then.
        m_chooser.answers = {path};
        images
            ->control<PushButton>(picture ? QStringLiteral("cmdLoad")
                                          : QStringLiteral("cmdLoadVideo"))
            ->Push();
        QCOMPARE(m_chooser.asked.size(), 1);
        QCOMPARE(m_chooser.asked[0].suffixes,
                 picture ? (QStringList{"png", "jpg", "jpeg", "gif", "bmp"})
                         : (QStringList{"avi", "mp4", "mov", "mkv", "webm"}));
        QVERIFY(m_messages.shown.isEmpty());
        // The bytes are compared and not just the name, which would show a copy that was cut short
        // or an old file under that name.
        QCOMPARE(contentOf(target), content);
        TextField *field = picture ? m_window->txtImage() : m_window->txtVideo();
        QCOMPARE(field->text(), stored);
        QCOMPARE((picture ? images->txtImage() : images->txtVideo())->text(), stored);
        // The button that shows the medium appears as soon as there is something to show.
        QVERIFY(!(picture ? m_window->cmdPicture() : m_window->cmdVideo())->isHidden());

        reopen();
        // A reopened window starts at the first question again, so it takes another step to reach
        // the second.
        m_window->control<PushButton>(QStringLiteral("cmdNext"))->Push();
        QCOMPARE((picture ? m_window->txtImage() : m_window->txtVideo())->text(), stored);
        // The question is picked by its Call value of 2, as the default would read the first one.
        QCOMPARE(columnInDatabase(picture ? QStringLiteral("Picture") : QStringLiteral("Video"),
                                  QStringLiteral("2")),
                 stored);
        if (!existed)
            QFile::remove(target);
    }

    // The copy would hide the program's own file of that name from the questions that show it.
    void aNameOfTheProgramsOwnPicturesIsNotTaken()
    {
        // The names come from the program's own folder, so the test follows whatever pictures are
        // shipped there.
        const QStringList shipped
            = QDir(Folders::appFolder() + QStringLiteral("/Pictures")).entryList(QDir::Files);
        QVERIFY(!shipped.isEmpty());
        QTemporaryDir source;
        const QString path = source.filePath(shipped.first());
        // Other bytes than the shipped picture, so that the name cannot be shared as it is for an
        // equal file.
        writeFile(path, "not the program's picture");
        m_chooser.answers = {path};
        m_window->control<PushButton>(QStringLiteral("cmdImage"))->Push();
        frmImage::instance()->control<PushButton>(QStringLiteral("cmdLoad"))->Push();
        QVERIFY(m_window->txtImage()->text() != shipped.first());
        // The number goes between the base name and the suffix, so a shipped a.png would give a
        // name ending in " (2).png".
        QVERIFY(m_window->txtImage()->text().endsWith(QStringLiteral(" (2).")
                                                      + QFileInfo(path).suffix()));
        // Takes the copy away again, as the user's folder is shared by the tests of this run.
        QFile::remove(
            Folders::findAppFile(QStringLiteral("Pictures"), m_window->txtImage()->text()));
    }

    void aFailedOrCancelledChoiceStoresNothing_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("said");
        // The chooser gives a path that does not exist, so the failure comes at the copy and not
        // at the choice.
        QTest::newRow("picture gone before the copy") << true << "/nowhere/gone.png" << true;
        QTest::newRow("video gone before the copy") << false << "/nowhere/gone.avi" << true;
        // An empty path is how the chooser reports a cancelled choice, which calls for no message.
        QTest::newRow("picture cancelled") << true << "" << false;
        QTest::newRow("video cancelled") << false << "" << false;
    }
    void aFailedOrCancelledChoiceStoresNothing()
    {
        QFETCH(bool, picture);
        QFETCH(QString, chosen);
        QFETCH(bool, said);
        m_chooser.answers = {chosen};
        m_window->control<PushButton>(QStringLiteral("cmdImage"))->Push();
        frmImage::instance()
            ->control<PushButton>(picture ? QStringLiteral("cmdLoad")
                                          : QStringLiteral("cmdLoadVideo"))
            ->Push();
        QCOMPARE(m_messages.shown.size(), said ? 1 : 0);
        // The text stops at the dot, so that one check fits both gone.png and gone.avi.
        if (said)
            QVERIFY(m_messages.shown[0].startsWith(QStringLiteral("Could not copy gone.")));
        QCOMPARE(m_window->txtImage()->text(), QStringLiteral("present.png"));
        QCOMPARE(m_window->txtVideo()->text(), QStringLiteral("clip.avi"));
        QCOMPARE(columnInDatabase(QStringLiteral("Picture")), QStringLiteral("present.png"));
        QCOMPARE(columnInDatabase(QStringLiteral("Video")), QStringLiteral("clip.avi"));
    }

    void removingAsksThenDetachesAndKeepsTheFile_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("yes");
        QTest::newRow("picture, yes") << true << true;
        QTest::newRow("picture, no") << true << false;
        QTest::newRow("video, yes") << false << true;
        QTest::newRow("video, no") << false << false;
    }
    void removingAsksThenDetachesAndKeepsTheFile()
    {
        QFETCH(bool, picture);
        QFETCH(bool, yes);
        const QString before = picture ? QStringLiteral("present.png") : QStringLiteral("clip.avi");
        // After a yes the name is emptied; after a no it stays what it was.
        const QString kept = yes ? QString() : before;
        // The question is answered during the push, so the answer is queued first.
        m_messages.answers = {yes};
        m_window->control<PushButton>(QStringLiteral("cmdImage"))->Push();
        frmImage::instance()
            ->control<PushButton>(picture ? QStringLiteral("cmdDelete")
                                          : QStringLiteral("cmdDeleteVideo"))
            ->Push();
        QCOMPARE(m_messages.asked.size(), 1);
        QCOMPARE((picture ? m_window->txtImage() : m_window->txtVideo())->text(), kept);
        // With nothing attached the button has nothing to show and is hidden; after a no it stays.
        QCOMPARE((picture ? m_window->cmdPicture() : m_window->cmdVideo())->isHidden(), yes);
        // The file stays after a yes too, since another question may name it.
        QVERIFY(QFile::exists(Folders::findAppFile(
            picture ? QStringLiteral("Pictures") : QStringLiteral("Video"), before)));
        reopen();
        QCOMPARE((picture ? m_window->txtImage() : m_window->txtVideo())->text(), kept);
    }

    void reviewIsRefusedForTheWholeBank()
    {
        // The two review buttons are tried with one spelling each, and both must give the same
        // refusal without opening a window.
        m_window->txtK()->setText(QStringLiteral("All"));
        m_window->control<PushButton>(QStringLiteral("cmdReview1"))->Push();
        // In any letter case.
        m_window->txtK()->setText(QStringLiteral("ALL"));
        m_window->control<PushButton>(QStringLiteral("cmdReview"))->Push();
        QVERIFY(!WindowRegistry::isOpen<frmRead>());
        const QString refusal = QStringLiteral("Cannot Use Review Mode When Selecting All "
                                               "Chapters. Select a single chapter to use this "
                                               "feature");
        QCOMPARE(m_messages.shown, (QStringList{refusal, refusal}));
    }

    // Every picture and video that the shipped bank names is shipped and can be read.
    void shippedMediaIsThere()
    {
        // Puts the shipped bank in place of the small one that init() used, so it has to come
        // before the connection is made.
        Fixture::installShipped();
        Database db;
        Fixture::connect(db);
        // In SQL a comparison with NULL is not true, so a row with NULL in both columns is left
        // out just as one with empty texts is.
        RecordSet rows = db.query(QStringLiteral(
            "SELECT Picture, Video FROM Questions WHERE Picture <> '' OR Video <> ''"));
        int pictures = 0;
        int videos = 0;
        for (rows.MoveFirst(); rows.hasRow(); rows.MoveNext()) {
            const QString picture = rows.Field(QStringLiteral("Picture"));
            if (!picture.isEmpty()) {
                ++pictures;
                // Looks in the program's folder directly. The usual search starts in the user's
                // folder, where a file of the same name would hide a missing one.
                const QString path
                    = Folders::child(Folders::appFolder() + QStringLiteral("/Pictures"), picture);
                // Reads the whole picture and not just its header, so a damaged file gives a null
                // image and fails here. The path is printed with the failure.
                QVERIFY2(!QImageReader(path).read().isNull(), qPrintable(path));
            }
            const QString video = rows.Field(QStringLiteral("Video"));
            if (!video.isEmpty()) {
                ++videos;
                QFile file(Folders::child(Folders::appFolder() + QStringLiteral("/Video"), video));
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                // An AVI file begins with "RIFF", four bytes of size and then "AVI ", twelve bytes
                // in all. The size differs from file to file and is not compared.
                const QByteArray head = file.read(12);
                QVERIFY(head.startsWith("RIFF") && head.endsWith("AVI "));
            }
        }
        // Without these counts a query that found no rows would pass with nothing checked.
        QVERIFY(pictures >= 6);
        QCOMPARE(videos, 1);
    }

private:
    // Finds a part of the player by its object name, at any depth below it. A missing part ends
    // the run at once, because callers use the pointer without a check and QVERIFY cannot return
    // from a function that gives a value.
    template<class T>
    T *controller(const char *part) const
    {
        auto *found = m_player->findChild<T *>(QLatin1String(part));
        if (!found)
            qFatal("The player has no %s", part);
        return found;
    }

    // The test window again, on the stored rows.
    void reopen()
    {
        // The chapter has to be set before the main window is asked for. m_canvas and m_player are
        // not looked up again and still belong to the closed window, so tests go through m_window
        // after this call.
        WindowRegistry::closeAll();
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        m_window = frmMain::instance();
    }

    // The members that stand in for dialogs and devices last for all tests, which is why cleanup()
    // has to empty the media and chooser records.
    ScriptedMessages m_messages;
    RecordingMedia m_media;
    // The review's read-aloud would start the real speech engine, whose threads outlive
    // the test.
    RecordingSpeech m_speech;
    ScriptedFileChooser m_chooser;
    // Borrowed pointers that init() sets anew for each window; the test object does not delete
    // them.
    frmMain *m_window = nullptr;
    Canvas *m_canvas = nullptr;
    MoviePlayer *m_player = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowMediaTest)
#include "tst_frmmain_media.moc"
