#include "frmContents.h"

#include "ChapterTable.h"
#include "HelpPages.h"
#include "MenuBar1.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "QuitService.h"
#include "SettingsTable.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QSignalBlocker>

frmContents *frmContents::instance()
{
    return WindowRegistry::instance<frmContents>();
}

void frmContents::build()
{
    setMenuBarModel(MenuBar1::instance());
    WindowSettings settings;
    settings.title = QStringLiteral("Tarnwick - Table of Contents");
    settings.width = 1000;
    settings.height = 700;
    applySettings(settings);

    buildControls({
        ControlDesign::label("lblChapters", {20, 12, 460, 20}).text("Chapters").bold(),
        ControlDesign::listBox("List1", {20, 36, 460, 560}).tabIndex(0),
        ControlDesign::pushButton("cmdLoadChapter", {20, 608, 140, 24})
            .text("Load Chapter")
            .tabIndex(1),
        ControlDesign::label("lblStatistics", {510, 36, 470, 60}).wrap(),
        ControlDesign::label("lblLastSession", {510, 110, 470, 120}).wrap(),
        // Hidden fields through which the test window starts and ends.
        ControlDesign::textField("txtDetect", {510, 640, 80, 22}).text("Normal").hidden(),
        ControlDesign::textField("txtSkin", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtK", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtChapter", {510, 640, 80, 22}).hidden(),
        ControlDesign::label("txtLastScore", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtNewMinutes", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtNewHours", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtMinutes", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtHours", {510, 640, 80, 22}).hidden(),
        ControlDesign::textField("txtQuestion", {510, 640, 80, 22}).hidden(),
        ControlDesign::pushButton("cmdGet", {510, 640, 80, 22}).text("Get").hidden(),
    });
    on(QStringLiteral("cmdGet"), &PushButton::Action, this, &frmContents::cmdGet_Action);
    on(QStringLiteral("cmdLoadChapter"), &PushButton::Action, this,
       &frmContents::cmdLoadChapter_Action);
    on(QStringLiteral("List1"), &ListBox::Change, this, &frmContents::List1_Change);
    onDoubleClick(QStringLiteral("List1"), [this] { cmdLoadChapter_Action(); });

    addMenuHandler(QStringLiteral("FileEnd"), [] {
        Quit(0);
        return false;
    });
    addMenuHandler(QStringLiteral("HelpAboutFenwold"), [] {
        frmAbout::instance()->Show();
        return false;
    });
    addMenuHandler(QStringLiteral("AccessC"), [] {
        HelpPages::open(HelpPages::Site);
        return false;
    });
    addMenuHandler(QStringLiteral("Help_User_Guide"), [] {
        HelpPages::open(HelpPages::UserGuide);
        return false;
    });
    addMenuHandler(QStringLiteral("HelpAccessInstructionVideos"), [] {
        HelpPages::open(HelpPages::Videos);
        return false;
    });
}

void frmContents::Event_Open()
{
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    const RecordSet chapters = ChapterTable::list(MOX5D);
    for (int row = 0; row < chapters.RecordCount(); ++row)
        List1()->addItem(chapters.valueAt(row, QStringLiteral("Chapter")));
    GetScore();
    cmdGet()->Push();
}

void frmContents::GetScore()
{
    const RecordSet rs = SettingsTable::row(MOX5D);
    const auto field = [&rs](const char *column) { return rs.Field(QString::fromLatin1(column)); };
    QString summary = QStringLiteral("Last session: %1\nCorrect %2, Incorrect %3, Count %4, "
                                     "Score %5\nQuestion reached: %6, time %7")
                          .arg(field("Chapter"), field("Correct"), field("Incorrect"),
                               field("Count"), field("Score"), field("Total"), field("balloon"));
    if (!field("Date1").isEmpty())
        summary += QStringLiteral("\nStarted %1 at %2").arg(field("Date1"), field("Time1"));
    control<Label>(QStringLiteral("lblLastSession"))->setText(summary);
    txtSkin()->setText(field("skin"));
    txtK()->setText(field("Chapter"));
    txtChapter()->setText(field("Chapter"));

    // The list shows the chapter that is current now; "All" is no row of it.
    const QList<QListWidgetItem *> rows = List1()->findItems(txtK()->text(), Qt::MatchFixedString);
    const QSignalBlocker quiet(List1());
    if (rows.isEmpty())
        List1()->clearSelection();
    else
        List1()->setCurrentItem(rows.first());
}

void frmContents::cmdGet_Action()
{
    const QString chapter = txtK()->text();
    const QuestionStatistics counts = QuestionTable::statistics(MOX5D, chapter);
    control<Label>(QStringLiteral("lblStatistics"))
        ->setText(QStringLiteral("%1: %2 questions, %3 unanswered, %4 answered wrong last time")
                      .arg(chapter)
                      .arg(counts.total)
                      .arg(counts.unanswered)
                      .arg(counts.incorrect));
    const RecordSet row = ChapterTable::find(MOX5D, chapter);
    const QString best = row.Field(QStringLiteral("Line"));
    txtLastScore()->setText(best == QLatin1String("E") ? QString() : best);
    const StudyTime time = ChapterTable::studyTime(MOX5D, chapter);
    control<TextField>(QStringLiteral("txtMinutes"))->setText(fmt0(time.minutes));
    control<TextField>(QStringLiteral("txtHours"))->setText(fmt0(time.hours));
}

void frmContents::SaveLastScore()
{
    const QString score = txtLastScore()->text().trimmed();
    ChapterTable::saveHighScore(MOX5D, txtK()->text(), val(score));
    MOX5D.Commit();
    MsgBox(QStringLiteral("New High Score --> ") + score);
}

void frmContents::AddTimes()
{
    const StudyTime total = ChapterTable::addTimes(
        MOX5D, txtK()->text(), {val(txtNewMinutes()->text()), val(txtNewHours()->text())});
    MOX5D.Commit();
    control<TextField>(QStringLiteral("txtMinutes"))->setText(fmt0(total.minutes));
    control<TextField>(QStringLiteral("txtHours"))->setText(fmt0(total.hours));
}

void frmContents::List1_Change()
{
    const QListWidgetItem *row = List1()->currentItem();
    if (!row || !row->isSelected())
        return;
    txtK()->setText(row->text());
    txtChapter()->setText(row->text());
    cmdGet()->Push();
}

void frmContents::cmdLoadChapter_Action()
{
    if (txtK()->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral(
            "There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    frmMain *test = frmMain::instance();
    test->Show();
    test->txtK()->setText(txtK()->text());
    hide();
}
