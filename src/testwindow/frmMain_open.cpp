#include "frmMain.h"

#include "ChapterTable.h"
#include "Clock.h"
#include "MarkTable.h"
#include "MoviePlayer.h"
#include "PopupMenu.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "Rectangle.h"
#include "SettingsTable.h"
#include "StoreCheck.h"
#include "TextSize.h"
#include "Timer.h"
#include "Values.h"
#include "frmContents.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

// The opening: everything the window needs comes from the table of contents' hidden fields,
// the database and the settings row, in this order.

namespace {

const QString kAll = QStringLiteral("All");

void showItem(QAction *item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

} // namespace

void frmMain::Open()
{
    frmContents *contents = frmContents::instance();
    const auto field
        = [this](const char *name) { return control<TextField>(QString::fromLatin1(name)); };
    const auto label
        = [this](const char *name) { return control<QLabel>(QString::fromLatin1(name)); };
    const auto button
        = [this](const char *name) { return control<PushButton>(QString::fromLatin1(name)); };

    ResizeMode(0);
    if (contents->txtDetect()->text() == QLatin1String("Max"))
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));

    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    content()->installEventFilter(this);

    field("txtCloneTell")->clear();
    label("txtSet")->setText(QStringLiteral("1"));

    // The bank is counted, never read: its number is shown, and each of its questions needs
    // a mark row. A count that cannot be read shows no number, and the marks say that they
    // could not be stored.
    const int questions = QuestionTable::count(MOX5D, kAll);
    // Marks left by a test that ended some other way would keep this test's answers from
    // counting; and every position of the largest set, the whole bank, needs its mark row.
    {
        const StoreCheck once;
        clearMarks();
        topUpMarks(questions);
    }
    wq = MarkTable::all(MOX5D);

    button("cmdTransfer")->show();

    field("txtSkin")->setText(contents->txtSkin()->text());
    GetColors();

    rs = ChapterTable::list(MOX5D);
    auto *cmb1 = control<PopupMenu>(QStringLiteral("cmb1"));
    for (int row = 0; row < rs.RecordCount(); ++row)
        cmb1->addItem(rs.valueAt(row, QStringLiteral("Chapter")));

    txtK()->setText(contents->txtK()->text());
    {
        // Showing the chapter in the pop-up is no choice of a chapter.
        const QSignalBlocker quiet(cmb1);
        const int shown = cmb1->findText(txtK()->text());
        if (shown >= 0)
            cmb1->setCurrentIndex(shown);
    }

    label("txtTimer2")->setText(QStringLiteral("00:00"));
    button("cmdReset")->Push();
    elapsedTime = 0;
    StartStopWatch();

    label("lblDate")->setText(longDate(Clock::current().now().date()));
    label("lblTime")->setText(longTime(Clock::current().now().time()));

    showRenumberItems(txtK()->text() == kAll);

    setCountField(QStringLiteral("txtSqlCall"), questions);
    // The chapter goes in as a bound value, matched without regard to case.
    rs = QuestionTable::chapter(MOX5D, txtK()->text());

    UpdateDisplay();

    cmdPicture()->setVisible(!txtImage()->text().isEmpty());
    auto *player = control<MoviePlayer>(QStringLiteral("mov1"));
    player->resize(0, 0);
    player->hide();
    // The player takes each movie's size itself; the window's resizing would put it back to
    // its design rectangle.
    Ignore(QStringLiteral("mov1"), true);
    cmdVideo()->setVisible(!txtVideo()->text().isEmpty());

    // Unlock, too, may have been left hidden by an earlier test that began with an empty chapter.
    showItem(QuestionsLockQuestions(), false);
    showItem(QuestionsUnlockQuestions(), true);
    cmdSave2()->hide();
    cmdTeach2()->setVisible(!txtTeach()->text().isEmpty());

    for (const char *tally : {"txtCount1", "txtCorrect", "txtIncorrect", "txtScore"})
        field(tally)->setText(QStringLiteral("0"));
    ProgressBar1()->setMaximum(int(val(field("txtCount")->text())));
    ProgressBar1()->setValue(qMin(1, ProgressBar1()->maximum()));

    // Selects the settings row into rs2, which the steps below read too.
    CallFonts();

    label("txtOption")->setText(rs2.Field(QStringLiteral("state")));
    applyAnswerMode(true);

    // Questions that cannot be read are no empty chapter: no offer to add some, but the
    // read error, once the opening and the launch are over.
    if (rs.failed()) {
        control<Timer>(QStringLiteral("Timer8"))->setMode(Timer::Single);
    } else if (txtChapter()->text().isEmpty()) {
        auto *cmdNew = button("cmdNew");
        cmdNew->setEnabled(true);
        txtChapter()->setText(txtK()->text());
        txtQuestion()->setFocus();
        for (const char *name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD"})
            control<MagicSpellerTA>(QString::fromLatin1(name))->setReadOnly(false);
        txtAnswer()->setReadOnly(false);
        txtNotes()->setReadOnly(false);
        field("txtLevel")->setReadOnly(false);
        showItem(QuestionsUnlockQuestions(), false);
        showItem(QuestionsLockQuestions(), true);
        txtAnswer()->show();
        label("lblState")->setText(QStringLiteral("Unlocked"));
        cmdNew->Push();
        // The offer to add questions comes once the opening and the launch are over.
        control<Timer>(QStringLiteral("Timer8"))->setMode(Timer::Single);
    }

    field("txtLastScore")->setText(contents->txtLastScore()->text());

    const bool review = contents->txtChapter()->text() != kAll;
    showItem(bar3(), review);
    showItem(OptionsReviewMode(), review);

    auto *recTextColor = control<Rectangle>(QStringLiteral("recTextColor"));
    recTextColor->hide();
    recTextColor->setEnabled(false);
    button("cmdOk")->Push();

    for (const char *name : {"txtSeconds", "txtMinutes", "txtHours"})
        field(name)->setText(QStringLiteral("0"));
    GetLights();
}

bool frmMain::Event_MouseDown(int, int)
{
    // A contextual click, while editing is locked, moves on as ">Next>" does.
    const bool contextual = QGuiApplication::mouseButtons() & Qt::RightButton;
    if (contextual
        && control<QLabel>(QStringLiteral("lblState"))->text() == QLatin1String("Locked"))
        control<PushButton>(QStringLiteral("cmdNext"))->Push();
    return false;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // A press that a control let through is no press on the window's surface.
        if (!content()->childAt(at))
            return Event_MouseDown(at.x(), at.y());
    }
    return ElasticWindow::eventFilter(watched, event);
}

void frmMain::Resized()
{
    DrawMyCanvas();
    update();
}
