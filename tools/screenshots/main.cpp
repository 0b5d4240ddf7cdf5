// Renders windows of the program headless into PNG files, for docs/screenshots/:
//   screenshots <output folder>
// It uses a private HOME, so the user's own database is never touched.

#include "App.h"
#include "MagicSpeller.h"
#include "MagicSpellerInterfaceWnd.h"
#include "MediaService.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RadioButton.h"
#include "SpeechService.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmImage.h"
#include "frmMain.h"
#include "frmNR.h"
#include "frmRead.h"
#include "frmRemember.h"
#include "frmReview.h"
#include "frmSkill.h"
#include "frmSplash.h"
#include "frmTerms.h"
#include "frmVocab.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The start window stays silent while it is photographed.
class Silence : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &, QWidget *) override { return nullptr; }
};

class Quiet : public SpeechService
{
public:
    void speak(const QString &, bool) override {}
};

bool save(Window *window, const QString &file)
{
    return window->grab().save(file);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const QString out = app.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(out);
    Silence silence;
    MediaService::install(&silence);
    QuestionDatabase::installShipped();

    bool ok = save(frmSplash::instance(), out + QStringLiteral("/start-window.png"));
    ok = save(frmAbout::instance(), out + QStringLiteral("/about-box.png")) && ok;

    // The table of contents on the shipped bank, as the launch opens it; the launch also opens
    // the word list, which the spell-check picture below needs.
    frmSplash::instance()->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
    ok = save(frmContents::instance(), out + QStringLiteral("/table-of-contents.png")) && ok;

    // The test window with the first chapter of the shipped bank on show.
    frmMain *test = frmMain::instance();
    const QString chapter = QStringLiteral("NR - Airway, Respiration, And Ventilation");
    test->txtK()->setText(chapter);
    test->rs = QuestionTable::chapter(test->MOX5D, chapter);
    test->UpdateDisplay();
    ok = save(test, out + QStringLiteral("/test-window.png")) && ok;

    // The same question answered wrongly with the Answer button bypassed: the correct letter,
    // the result and the red light, with the notes and the question's memory open.
    test->control<QLabel>(QStringLiteral("txtOption"))
        ->setText(QStringLiteral("Bypass Answer Button"));
    test->control<PushButton>(QStringLiteral("cmdNotes"))->Push();
    const bool answerIsA
        = test->txtAnswer()->text().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
    test->control<RadioButton>(answerIsA ? QStringLiteral("optB") : QStringLiteral("optA"))
        ->setValue(true);
    ok = save(test, out + QStringLiteral("/test-window-answered.png")) && ok;

    // Unlocked for editing, and the window that attaches a picture and a video.
    test->runMenuHandler(QStringLiteral("QuestionsUnlockQuestions"));
    ok = save(test, out + QStringLiteral("/test-window-editing.png")) && ok;
    ok = save(frmImage::instance(), out + QStringLiteral("/image-window.png")) && ok;
    frmImage::instance()->Close();
    test->Close();

    // The question with the shipped movie, V pushed: the player at the movie's size, paused on
    // its first picture, its controller below. The real player, for the movie's picture.
    {
        frmContents::instance()->txtK()->setText(
            QStringLiteral("NR - Cardiology And Resuscitation"));
        frmMain *movie = frmMain::instance();
        movie->show();
        MediaService::install(nullptr);
        movie->cmdVideo()->Push();
        auto *player = movie->control<MoviePlayer>(QStringLiteral("mov1"));
        QDeadlineTimer deadline(10000);
        while (!player->movieSize().isValid() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QDeadlineTimer settle(500);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ok = player->movieSize().isValid()
            && save(movie, out + QStringLiteral("/test-window-movie.png")) && ok;
        movie->cmdVideo()->Push();
        MediaService::install(&silence);
        movie->Close();
    }

    // The test window in three skins.
    for (const char *skin : {"Beach 1", "Fire", "Dune"}) {
        frmContents::instance()->txtSkin()->setText(QString::fromLatin1(skin));
        frmMain *skinned = frmMain::instance();
        skinned->rs = QuestionTable::chapter(skinned->MOX5D, chapter);
        skinned->UpdateDisplay();
        const QString file = QString::fromLatin1(skin).toLower().replace(u' ', u'-');
        ok = save(skinned,
                  out + QStringLiteral("/test-window-skin-") + file + QStringLiteral(".png"))
            && ok;
        skinned->Close();
    }

    // The printing centre over the test window's chapter.
    {
        frmMain *source = frmMain::instance();
        source->rs = QuestionTable::chapter(source->MOX5D, chapter);
        source->UpdateDisplay();
        ok = save(frmBuild::instance(), out + QStringLiteral("/printing-centre.png")) && ok;
        frmBuild::instance()->Close();
        source->Close();
    }

    // The results window over a history that the test window left, session by session, in
    // three chapters: every chapter worst first with its chart, then the written advice.
    const QStringList chapters{chapter, QStringLiteral("NR - Cardiology And Resuscitation"),
                               QStringLiteral("NR - Trauma")};
    const QList<QList<int>> scores{
        {45, 55, 60, 70, 65, 75, 80, 85, 90, 95, 100}, {40, 55, 70}, {80, 90, 85, 95}};
    for (int i = 0; i < chapters.size(); ++i) {
        for (const int score : scores.at(i)) {
            frmMain *session = frmMain::instance();
            session->txtK()->setText(chapters.at(i));
            session->rs = QuestionTable::chapter(session->MOX5D, chapters.at(i));
            // The session's answers, so that the bank's statistics agree with its score.
            for (int q = 0; q < 20 && q < session->rs.RecordCount(); ++q) {
                session->rs.moveTo(q);
                QuestionTable::writeAnswer(session->rs, QStringLiteral("A"), q < score / 5);
            }
            session->rs.MoveFirst();
            session->UpdateDisplay();
            const auto tally = [session](const char *name, int value) {
                session->control<TextField>(QString::fromLatin1(name))
                    ->setText(QString::number(value));
            };
            tally("txtCorrect", score / 5);
            tally("txtIncorrect", 20 - score / 5);
            tally("txtScore", score);
            session->cmdExit_Action();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    Quiet quiet;
    SpeechService::install(&quiet);
    frmContents *contents = frmContents::instance();
    contents->txtEnterName()->setText(QStringLiteral("Alex"));
    contents->cmdOK()->Push();
    contents->cmdCharts()->Push();
    frmRemember *results = frmRemember::instance();
    ok = save(results, out + QStringLiteral("/results-window.png")) && ok;
    results->Seg1()->setSelected(1);
    results->Seg1_Action(1);
    ok = save(results, out + QStringLiteral("/results-advice.png")) && ok;
    SpeechService::install(nullptr);

    // The terminology library on a chosen term, and the builder with three words moved into
    // the test.
    frmTerms *library = frmTerms::instance();
    library->List1()->setCurrentRow(2);
    ok = save(library, out + QStringLiteral("/terminology-library.png")) && ok;
    library->cmdCreate()->Push();
    frmVocab *builder = frmVocab::instance();
    for (const int row : {4, 0, 7}) {
        builder->List1()->setCurrentRow(row);
        builder->List1_DoubleClick();
    }
    ok = save(builder, out + QStringLiteral("/vocabulary-builder.png")) && ok;
    WindowRegistry::closeAll();

    // The chapter review over the first chapter, which the table of contents names.
    frmContents::instance()->txtK()->setText(chapter);
    frmMain *reviewed = frmMain::instance();
    reviewed->rs = QuestionTable::chapter(reviewed->MOX5D, chapter);
    reviewed->UpdateDisplay();
    ok = save(frmRead::instance(), out + QStringLiteral("/chapter-review.png")) && ok;
    reviewed->Close();

    // The review editor with a review of the user's own on show.
    frmReview *editor = frmReview::instance();
    editor->cmdUnlock()->Push();
    editor->cmdNew()->Push();
    editor->txtTerm()->setPlainText(QStringLiteral("Airway"));
    editor->txtDef()->setPlainText(
        QStringLiteral("Open the airway before anything else: head tilt and chin lift."));
    editor->cmdSave()->Push();
    ok = save(editor, out + QStringLiteral("/review-editor.png")) && ok;

    // The simulated exam with the scores the sessions above left, and a skill sheet.
    ok = save(frmNR::instance(), out + QStringLiteral("/simulated-exam.png")) && ok;
    frmSkill *sheets = frmSkill::instance();
    sheets->List1()->setCurrentRow(2);
    ok = save(sheets, out + QStringLiteral("/skill-sheets.png")) && ok;
    WindowRegistry::closeAll();

    // A question typed with two slips: the question coloured as its field gains the focus,
    // and the spell-check dialog on the later slip, drawn over the test window.
    frmMain *speller = frmMain::instance();
    speller->rs = QuestionTable::chapter(speller->MOX5D, chapter);
    speller->UpdateDisplay();
    speller->txtQuestion()->setPlainText(
        QStringLiteral("Which manual maneuver is preferred to open the airway of an unresponsive "
                       "pateint with a suspected spinal injry?"));
    speller->txtQuestion_GotFocus();
    MagicSpellerInterfaceWnd::whileShown = [&](MagicSpellerInterfaceWnd &dialog) {
        QPixmap picture = speller->grab();
        QPainter painter(&picture);
        const QPixmap box = dialog.grab();
        const QPoint at((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2);
        painter.drawPixmap(at, box);
        painter.setPen(Qt::darkGray);
        painter.drawRect(QRect(at, box.size()).adjusted(-1, -1, 0, 0));
        painter.end();
        ok = picture.save(out + QStringLiteral("/spell-check.png")) && ok;
        dialog.cancelBtn()->Push();
    };
    speller->cmdSpell_Action();
    MagicSpellerInterfaceWnd::whileShown = nullptr;

    WindowRegistry::closeAll();
    return ok ? 0 : 1;
}
