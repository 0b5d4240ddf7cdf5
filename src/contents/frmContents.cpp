#include "frmContents.h"

#include "ChapterTable.h"
#include "Folders.h"
#include "HelpPages.h"
#include "MenuBarModel.h"
#include "MessageService.h"
#include "Pictures.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "QuitService.h"
#include "RecallTable.h"
#include "SettingsTable.h"
#include "Skins.h"
#include "StoreCheck.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QAction>
#include <QSignalBlocker>

// The opening, the last session, high scores and study time, the statistics with the
// traffic light, the window mode and the menus.

namespace {

const QString kAll = QStringLiteral("All");
const QString kTitle = QStringLiteral("Table Of Contents - Tarnwick Version 5.0 - Linux Version");
const QString kModeTitle
    = QStringLiteral("Table Of Contents - Tarnwick Version 5.0  - Linux Version  - ");
// Line breaks in the texts that labels show and other windows copy and print.
const QChar kLineBreak = u'\n';

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

frmContents *frmContents::instance()
{
    return WindowRegistry::instance<frmContents>();
}

QAction *frmContents::menuItem(const QString &name) const
{
    QAction *item = menuBarModel() ? menuBarModel()->item(name) : nullptr;
    if (!item)
        qWarning("frmContents: no menu item named \"%s\"", qUtf8Printable(name));
    return item;
}

// --- Opening -------------------------------------------------------------------------------

void frmContents::Open()
{
    ResizeMode(0);
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    LoadList();
    GetTotalTime();
    GetScore();
    {
        // Filling the pop-up is no choice of a skin.
        const QSignalBlocker quiet(cmbSkin());
        for (const QString &skin : Skins::names())
            cmbSkin()->addItem(skin);
        cmbSkin()->setCurrentIndex(0);
    }
    applySkin(txtSkin()->text());
    GetLastScore();

    const RecordSet recall = RecallTable::settingsRow(MOX5D);
    txtDetect()->setText(recall.Field(QStringLiteral("Count")));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + txtDetect()->text());
    txtEnterName()->setText(recall.Field(QStringLiteral("Chapter")));
    enableWindowModeItems();

    cmdGet()->Push();
    enableChapterButtons();
}

void frmContents::Timer2_Action()
{
    if (sameText(txtDetect()->text(), QStringLiteral("Max")))
        showMaximized();
}

void frmContents::Resized()
{
    update();
}

void frmContents::LoadList()
{
    List1()->clear();
    rs = ChapterTable::list(MOX5D);
    for (int row = 0; row < rs.RecordCount(); ++row)
        List1()->addItem(rs.valueAt(row, QStringLiteral("Chapter")));
}

// --- Window mode ----------------------------------------------------------------------------

void frmContents::enableWindowModeItems()
{
    const QString mode = txtDetect()->text();
    const bool max = sameText(mode, QStringLiteral("Max"));
    if (!max && !sameText(mode, QStringLiteral("Normal")))
        return;
    // Through the automatic enabling, which every opening of a menu computes afresh.
    if (MenuBarModel *bar = menuBarModel()) {
        bar->setAutoEnable(QStringLiteral("mnuMax"), !max);
        bar->setAutoEnable(QStringLiteral("mnuNormal"), max);
    }
}

void frmContents::setWindowMode(const QString &mode)
{
    const bool stored = RecallTable::setWindowMode(MOX5D, mode);
    MOX5D.Commit();
    if (!checkStored(stored, QStringLiteral("the window size")))
        return;
    txtDetect()->setText(RecallTable::settingsRow(MOX5D).Field(QStringLiteral("Count")));
    setWindowTitle(kModeTitle + txtDetect()->text());
    if (mode == QLatin1String("Max"))
        showMaximized();
    else
        showNormal();
    update();
    enableWindowModeItems();
}

bool frmContents::mnuMax_Action()
{
    setWindowMode(QStringLiteral("Max"));
    return false;
}

bool frmContents::mnuNormal_Action()
{
    setWindowMode(QStringLiteral("Normal"));
    return false;
}

// --- Last session, high score and study time ----------------------------------------------

void frmContents::GetScore()
{
    rs = SettingsTable::row(MOX5D);
    const auto copy = [this](TextField *field, const char *column) {
        field->setText(rs.Field(QString::fromLatin1(column)));
    };
    copy(txtCorrect(), "Correct");
    copy(txtIncorrect(), "Incorrect");
    copy(txtScore(), "Score");
    copy(txtCount(), "Count");
    copy(txtChapterLook(), "Chapter");
    copy(txtTime(), "balloon");
    copy(txtDate(), "Date1");
    copy(txtTime2(), "Time1");
    copy(txtSkin(), "skin");
    txtUser()->setText(rs.Field(QStringLiteral("First")) + QLatin1Char(' ')
                       + rs.Field(QStringLiteral("User")));

    static const char *const kCaptions[] = {"Last Chapter Accessed -",
                                            "Date Of Access -",
                                            "Time Of Access -",
                                            "Time Duration -",
                                            "Number Of Questions Answered Correctly -",
                                            "Number Of Questions Answered Incorrectly -",
                                            "Score -",
                                            "Last Question Answered -"};
    QString captions;
    for (const char *caption : kCaptions)
        captions += QLatin1String(caption) + kLineBreak;
    staScores()->setText(captions);
    const QString values[] = {txtChapterLook()->text(),
                              txtDate()->text(),
                              txtTime2()->text(),
                              txtTime()->text(),
                              txtCorrect()->text(),
                              txtIncorrect()->text(),
                              txtScore()->text() + QLatin1Char('%'),
                              txtCount()->text()};
    QString shown;
    for (const QString &value : values)
        shown += value + kLineBreak;
    staScores2()->setText(shown);

    txtK()->setText(txtChapterLook()->text());
    txtChapter()->setText(txtChapterLook()->text());
    // The high score and study time on show belong to the current chapter.
    if (!sameText(m_scoreChapter, txtK()->text()))
        GetLastScore();
}

void frmContents::GetLastScore()
{
    showScoreOf(txtK()->text());
}

void frmContents::showScoreOf(const QString &chapter)
{
    m_scoreChapter = chapter;
    rs = ChapterTable::find(MOX5D, chapter);
    txtLastScore()->setText(rs.Field(QStringLiteral("Line")));
    txtMinutes()->setText(rs.Field(QStringLiteral("Minutes")));
    txtHours()->setText(rs.Field(QStringLiteral("Hours")));
    const bool scored = !txtLastScore()->text().isEmpty();
    lblScore()->setText(scored ? QStringLiteral("High Score -->") : QString());
    lblPercent()->setVisible(scored);
}

QString frmContents::finishedTestChapter()
{
    return SettingsTable::row(MOX5D).Field(QStringLiteral("Chapter"));
}

void frmContents::SaveLastScore()
{
    const QString chapter = finishedTestChapter();
    const QString score = txtLastScore()->text().trimmed();
    rs = ChapterTable::find(MOX5D, chapter);
    // The stored score is the one to beat: the test may have ended in another chapter than
    // the one whose score it was shown.
    const bool beaten = rs.hasRow() && countVal(score) > countVal(rs.Field(QStringLiteral("Line")));
    const bool stored = !beaten || ChapterTable::saveHighScore(MOX5D, chapter, countVal(score));
    MOX5D.Commit();
    checkStored(stored, QStringLiteral("the new high score"));
    showScoreOf(chapter);
    if (beaten && stored)
        lblScore()->setText(QStringLiteral("New High Score --> "));
}

void frmContents::AddTimes()
{
    const QString chapter = finishedTestChapter();
    const StudyTime session{countVal(txtNewMinutes()->text()), countVal(txtNewHours()->text())};
    // A chapter without a row keeps no time; that is no failure.
    checkStored(ChapterTable::addTimes(MOX5D, chapter, session), QStringLiteral("the study time"));
    if (!sameText(m_scoreChapter, chapter)) {
        showScoreOf(chapter);
        return;
    }
    rs = ChapterTable::find(MOX5D, chapter);
    txtMinutes()->setText(rs.Field(QStringLiteral("Minutes")));
    txtHours()->setText(rs.Field(QStringLiteral("Hours")));
}

void frmContents::GetTotalTime()
{
    const StudyTime total = ChapterTable::totalStudyTime(MOX5D);
    txtTotalMinutes()->setText(fmt0(total.minutes));
    txtTotalHours()->setText(fmt0(total.hours));
}

void frmContents::resetStudyTime(const QString &question, bool allChapters)
{
    if (!AskYesNo(question))
        return;
    const bool done = allChapters ? ChapterTable::resetAllStudyTimes(MOX5D)
                                  : ChapterTable::resetStudyTime(MOX5D, txtChapter()->text());
    MOX5D.Commit();
    if (!done) {
        MsgBox(QStringLiteral("The study time could not be reset."));
        return;
    }
    // What is shown, and what the next test adds to, is the stored time.
    GetLastScore();
    cmdGet()->Push();
}

bool frmContents::mnuDeleteStudyAllChapters_Action()
{
    resetStudyTime(QStringLiteral("Do you really want to reset the Study Time Timer For All "
                                  "Chapters?  This process cannot be undone."),
                   true);
    return false;
}

bool frmContents::mnuResetTimeCurrentChapter_Action()
{
    resetStudyTime(QStringLiteral("Do you really want to reset the Study Time Timer For chapter ")
                       + txtChapter()->text() + QStringLiteral("  This process cannot be undone."),
                   false);
    return false;
}

// --- Statistics and the traffic light ------------------------------------------------------

void frmContents::cmdGet_Action()
{
    // Every change of the current chapter, here or from another window, ends with this
    // refresh.
    showCurrentChapter();
    const QString chapter = txtK()->text();
    const bool all = QuestionDatabase::isAll(chapter);
    const int bank = QuestionTable::count(MOX5D, kAll);
    const QuestionStatistics counts = QuestionTable::statistics(MOX5D, chapter);

    List2()->clear();
    // A bank that cannot be read is not an empty one: no figures, and no "has 0 questions".
    if (bank < 0 || counts.failed) {
        for (TextField *figure : {txtCC(), txtXX(), txtTC(), txtN(), txtUn()})
            figure->clear();
        staCount()->setText(QStringLiteral("The questions could not be read."));
        setLight(-1);
        return;
    }
    for (const QString &stem : QuestionTable::stems(MOX5D, QuestionFilter::Incorrect, chapter)) {
        List2()->addItem(stem);
        List2()->addItem(QString());
    }

    // Right and wrong are counted among the questions answered since the last reset, so
    // that a reset of the markers cannot take the figures below 0 or above 100 %.
    const int answered = counts.answered;
    const int correct = qMax(0, answered - counts.incorrectAnswered);
    const QString percent = answered > 0
        ? fmt0(qBound(0, qRound(100.0 - 100.0 * counts.incorrectAnswered / answered), 100))
        : QString();
    txtCC()->setText(fmt0(answered));
    txtXX()->setText(percent);
    txtTC()->setText(fmt0(correct));
    txtN()->setText(fmt0(counts.incorrect));
    txtUn()->setText(fmt0(counts.unanswered));

    const int shownCount = all ? bank : counts.total;
    QString text = txtChapter()->text() + QStringLiteral(" has ") + fmt0(shownCount)
        + (shownCount == 1 ? QStringLiteral(" question.") : QStringLiteral(" questions."))
        + kLineBreak + kLineBreak;
    if (!all)
        txtDQuestionsChapter()->setText(fmt0(counts.total));
    text += txtN()->text()
        + (all ? QStringLiteral("  Incorectly Answered Questions.")
               : QStringLiteral("  Incorrectly Answered Questions."))
        + kLineBreak;
    txtDIncorrect()->setText(txtN()->text());
    text += txtTC()->text() + QStringLiteral("  Correctly Answered Questions.") + kLineBreak;
    if (all)
        text += kLineBreak;
    txtDCorrect()->setText(txtTC()->text());
    text += QString(36, u'-') + kLineBreak;
    text += txtCC()->text() + QStringLiteral("  Total Questions Answered.") + kLineBreak
        + kLineBreak;
    txtDTotalAnswered()->setText(txtCC()->text());
    text += txtUn()->text() + QStringLiteral(" Unanswered Questions.") + kLineBreak + kLineBreak;
    txtDUnanswered()->setText(txtUn()->text());
    if (answered > 0)
        text
            += percent + QStringLiteral("%  From All Questions Answered") + kLineBreak + kLineBreak;
    txtDScoreAll()->setText(percent);

    GetTotalTime();
    const bool wholeBankTime = sameText(txtChapter()->text(), kAll);
    // A chapter never studied stores no time; it has studied 0 hours and 0 minutes.
    const QString hours
        = fmt0(countVal(wholeBankTime ? txtTotalHours()->text() : txtHours()->text()));
    const QString minutes
        = fmt0(countVal(wholeBankTime ? txtTotalMinutes()->text() : txtMinutes()->text()));
    text += QStringLiteral("Study Time: ") + hours + QStringLiteral(" Hours & ") + minutes
        + QStringLiteral(" Minutes") + kLineBreak + kLineBreak;
    txtDHours()->setText(hours);
    txtDMinutes()->setText(minutes);
    text += QStringLiteral("There are ") + fmt0(bank)
        + QStringLiteral(" Questions in Tarnwick Version 5.0") + kLineBreak + kLineBreak;
    txtDTotalQuestions()->setText(fmt0(bank));
    staCount()->setText(text);

    setLight(answered > 0 ? int(countVal(percent)) : -1);
}

void frmContents::setLight(int percent)
{
    // Every figure falls in one band: nothing answered is blue.
    Pictures::Picture picture;
    if (percent < 0)
        picture = Pictures::blue_glass();
    else if (percent >= 80)
        picture = Pictures::green_glass();
    else if (percent >= 70)
        picture = Pictures::yellow_glass();
    else
        picture = Pictures::red_glass();
    Light1()->setSourceImage(picture);
    Light1()->update();
}

// --- Menus and leaving ------------------------------------------------------------------------

void frmContents::AddMenuHandlers()
{
    const auto add = [this](const char *item, bool (frmContents::*handler)()) {
        addMenuHandler(QString::fromLatin1(item), [this, handler] { return (this->*handler)(); });
    };
    add("FileQuit", &frmContents::FileQuit_Action);
    add("FileEnd", &frmContents::FileEnd_Action);
    add("AccessC", &frmContents::AccessC_Action);
    add("Help_User_Guide", &frmContents::Help_User_Guide_Action);
    add("HelpAccessInstructionVideos", &frmContents::HelpAccessInstructionVideos_Action);
    add("HelpAboutFenwold", &frmContents::HelpAboutFenwold_Action);
    add("Options_Upgrade", &frmContents::Options_Upgrade_Action);
    add("mnuMax", &frmContents::mnuMax_Action);
    add("mnuNormal", &frmContents::mnuNormal_Action);
    add("mnuDeleteStudyAllChapters", &frmContents::mnuDeleteStudyAllChapters_Action);
    add("mnuResetTimeCurrentChapter", &frmContents::mnuResetTimeCurrentChapter_Action);
}

bool frmContents::endTestInProgress()
{
    frmMain *open = WindowRegistry::openInstance<frmMain>();
    if (!open)
        return true;
    // A test in progress ends as its Exit button ends it, as a launch over it does: the
    // session, its study time, a better score and its history row are filed. The Exit may
    // keep it open to save an edit of its question.
    open->cmdExit_Action();
    return !WindowRegistry::isOpen<frmMain>() || !frmMain::instance()->isVisible();
}

void frmContents::quitProgram()
{
    if (endTestInProgress())
        Quit(0);
}

bool frmContents::FileQuit_Action()
{
    quitProgram();
    return false;
}

bool frmContents::FileEnd_Action()
{
    quitProgram();
    return false;
}

void frmContents::cmdExit_Action()
{
    quitProgram();
}

bool frmContents::CloseRequested()
{
    // Closed, the hub would leave no window to come back to: closing it is its Exit, which
    // keeps it open only while the test in progress does.
    cmdExit_Action();
    return false;
}

bool frmContents::AccessC_Action()
{
    HelpPages::open(HelpPages::Site);
    return false;
}

bool frmContents::Help_User_Guide_Action()
{
    HelpPages::open(HelpPages::UserGuide);
    return false;
}

bool frmContents::HelpAccessInstructionVideos_Action()
{
    HelpPages::open(HelpPages::Videos);
    return false;
}

bool frmContents::HelpAboutFenwold_Action()
{
    frmAbout::instance()->Show();
    return false;
}

bool frmContents::Options_Upgrade_Action()
{
    if (!AskYesNo(QStringLiteral(
            "WARNING --- You are about to delete the current database and replace it with a new "
            "database of questions.  You will lose all your current questions, and the database "
            "will be replaced with the default database stored in your Applications Folder.  The "
            "process cannot be undone!! Are You sure you want to do this???? "))) {
        MsgBox(QStringLiteral("No Changes were made to you database.  Operation cancelled"));
        return false;
    }
    if (!endTestInProgress())
        return false;
    // The user's database goes to the trash, where it can still be recovered; the next
    // start installs a fresh copy of the shipped one.
    MOX5D.Disconnect();
    if (!Folders::moveToTrash(Folders::databaseFile())) {
        MsgBox(QStringLiteral("The database could not be moved to the trash, so it was not "
                              "replaced. No changes were made to your database."));
        QuestionDatabase::connectOrAbort(MOX5D);
        return false;
    }
    MsgBox(QStringLiteral("Your database was moved to the trash. A new copy is installed when "
                          "the program starts again."));
    MsgBox(QStringLiteral(
        "The program will now close.  The application will close. Restart to complete the "
        "process."));
    Quit(0);
    return false;
}
