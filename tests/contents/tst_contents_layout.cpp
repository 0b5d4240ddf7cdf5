/*
 * Holds the contents window, opened on the shipped bank, against one table of expected names,
 * classes, rectangles, texts and states. The table serves two tests: one compares the whole list
 * of names in creation order, the other takes each row's index and uses it both in the table and
 * in the window's control list, so it relies on that same order. Two name sets exempt the values
 * that the opening itself changes. Further tests cover the window's size limits, stacking, the
 * skin pop-up's caption row, a single-shot timer and the Escape and Return keys. Before each test
 * init installs the bank and then opens the window; cleanup closes all windows.
 */
#include "CheckBox.h"
#include "Fixture.h"
#include "GroupBox.h"
#include "ListBox.h"
#include "MenuBar1.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QLabel>
#include <QSet>
#include <QSignalSpy>

namespace {

// One control of the table of contents as it is designed: name, class, rectangle in window
// coordinates (empty for a control that nothing shows, whose place does not matter), caption
// or text, own visibility and enabling.
struct Designed
{
    // Compared with objectName() and reused as the tag of the test's data row, so a failure report
    // names the control.
    const char *name;
    // Matched with inherits(), so an instance of a subclass passes as well.
    const char *kind;
    // Left, top, width and height, not two corners. The entry {} makes a null rectangle, which
    // switches the position check off.
    QRect rect;
    // Read back through textOf(), so for a pop-up or a list it means the first row.
    const char *text;
    // The control's own flag: it stays true for a control that is out of sight only because its
    // parent is hidden.
    bool visible;
    // Likewise the control's own setting, apart from what it inherits from a disabled parent.
    bool enabled;
};

// clang-format off
const Designed kDesign[] = {
    {"GroupBox1", "GroupBox", {395, 200, 302, 352}, "", true, true},
    {"staCount", "Label", {412, 231, 271, 241}, "Untitled", true, true},
    {"lbl2", "Label", {404, 208, 194, 19}, "Question Bank Information:", true, true},
    {"txtEnterName", "TextField", {431, 518, 138, 22}, "", false, true},
    {"lblEnterName", "Label", {404, 489, 286, 18}, "Please enter your name in the box below.", false, true},
    {"cmdOK", "PushButton", {610, 519, 55, 20}, "OK", false, true},
    {"cmdCharts", "PushButton", {470, 487, 167, 20}, "Tell Me How I'm Doing", true, true},
    {"cmdReport2", "PushButton", {525, 520, 57, 18}, "Print", true, true},
    {"Light1", "ElasticCanvas", {398, 233, 10, 12}, "", true, true},
    {"grp1", "GroupBox", {399, 18, 861, 161}, "", true, true},
    {"staScores", "Label", {408, 43, 314, 130}, "Untitled", true, true},
    {"staScores2", "Label", {732, 43, 381, 136}, "Untitled", true, true},
    {"chkQuestions", "CheckBox", {938, 151, 22, 22}, "", true, true},
    {"lbl1", "Label", {411, 26, 166, 18}, "Last Session Information:", true, true},
    {"cmdReLoad", "PushButton", {1116, 90, 128, 21}, "Resume Test", true, true},
    {"lbl5", "Label", {1071, 28, 54, 15}, "Skin", true, true},
    {"cmdPrint", "PushButton", {1116, 123, 134, 21}, "Print Test Results", true, true},
    {"txtChk", "Label", {958, 150, 299, 23}, "Include All Questions Incorrectly Answered?", true, true},
    {"cmbSkin", "PopupMenu", {1064, 47, 180, 20}, "Available Skins", true, true},
    {"GroupBox2", "GroupBox", {1028, 710, 216, 46}, "", true, true},
    {"cmdTerms", "PushButton", {1038, 722, 105, 21}, "Terminology", true, true},
    {"cmdExit", "PushButton", {1158, 722, 75, 21}, "Exit", true, true},
    {"GroupBox3", "GroupBox", {395, 564, 302, 135}, "", true, true},
    {"PushButton1", "PushButton", {412, 624, 277, 20}, "Load Unanswered Questions Only", true, true},
    {"cmdLoadChapter", "PushButton", {412, 586, 127, 20}, "Load Chapter", true, true},
    {"cmdLoadAll", "PushButton", {556, 586, 127, 20}, "Load All Chapters", true, true},
    {"PushButton2", "PushButton", {412, 661, 277, 20}, "Load Questions From Elephant Memory", true, true},
    {"GroupBox4", "GroupBox", {709, 197, 551, 452}, "", true, true},
    {"lbl3", "Label", {855, 204, 285, 19}, "List Of Incorrectly Answered Questions:", true, true},
    {"List2", "ListBox", {725, 228, 519, 404}, "", true, true},
    {"GroupBox5", "GroupBox", {13, 18, 363, 534}, "", true, true},
    {"txtChapter", "TextField", {20, 47, 349, 23}, "ALL", true, true},
    {"lblChapter", "Label", {20, 24, 56, 21}, "Chapter", true, true},
    {"List1", "ListBox", {20, 81, 349, 459}, "", true, true},
    {"Reset", "Label", {312, 24, 57, 15}, "Find All", true, true},
    {"txtLastScore", "Label", {164, 24, 25, 20}, "", true, true},
    {"lblScore", "Label", {84, 25, 83, 20}, "High Score -->", true, true},
    {"lblPercent", "Label", {190, 24, 14, 20}, "%", true, true},
    {"grpQuizwright", "GroupBox", {13, 564, 356, 192}, "", true, true},
    {"cmdCancel", "PushButton", {301, 720, 59, 20}, "Cancel", true, true},
    {"cmdCopy", "PushButton", {163, 720, 55, 20}, "Copy", true, true},
    {"cmdMerge", "PushButton", {94, 720, 64, 20}, "Merge", true, true},
    {"cmdRename", "PushButton", {223, 719, 73, 20}, "Commit", false, true},
    {"cmdSave", "PushButton", {167, 687, 61, 20}, "Save", true, false},
    {"cmdNew", "PushButton", {20, 687, 131, 20}, "Add New Chapter", true, true},
    {"lbl4", "Label", {27, 564, 184, 23}, "Quizwright Upgrade Module", true, true},
    {"lblSelect", "Label", {265, 568, 98, 19}, "", true, true},
    {"lblSource", "Label", {27, 588, 321, 17}, "Source", true, true},
    {"txtNewChapter", "TextField", {27, 609, 328, 21}, "", true, false},
    {"lblDes", "Label", {27, 633, 321, 16}, "Destination", true, true},
    {"txtRename", "TextField", {27, 650, 327, 24}, "", false, true},
    {"cmdDelete", "PushButton", {246, 686, 114, 20}, "Delete Chapter", true, true},
    {"cmdInput", "PushButton", {20, 720, 68, 20}, "Rename", true, true},
    {"txtK", "TextField", {}, "All", false, true},
    {"txtSkin", "TextField", {}, "", false, true},
    {"txtDetect", "TextField", {}, "txtDetect", false, true},
    {"txtQuestion", "TextField", {}, "txtQuestion", false, true},
    {"txtCheck", "TextField", {}, "", false, true},
    {"txtDate", "TextField", {}, "", false, true},
    {"txtTime2", "TextField", {}, "", false, true},
    {"txtTime", "TextField", {}, "", false, true},
    {"txtCount", "TextField", {}, "", false, true},
    {"txtScore", "TextField", {}, "", false, true},
    {"txtCorrect", "TextField", {}, "", false, true},
    {"txtIncorrect", "TextField", {}, "txtIncorrect", false, true},
    {"txtChapterLook", "TextField", {}, "", false, true},
    {"txtUser", "TextField", {}, "", false, true},
    {"txtN", "TextField", {}, "", false, true},
    {"txtTC", "TextField", {}, "", false, true},
    {"txtUn", "TextField", {}, "", false, true},
    {"txtXX", "TextField", {}, "", false, true},
    {"txtCC", "TextField", {}, "", false, true},
    {"txtDScoreAll", "TextField", {}, "", false, true},
    {"txtDUnanswered", "TextField", {}, "", false, true},
    {"txtDTotalAnswered", "TextField", {}, "", false, true},
    {"txtDCorrect", "TextField", {}, "", false, true},
    {"txtDIncorrect", "TextField", {}, "", false, true},
    {"txtDTotalQuestions", "TextField", {}, "", false, true},
    {"txtDQuestionsChapter", "TextField", {}, "", false, true},
    {"txtDMinutes", "TextField", {}, "", false, true},
    {"txtDHours", "TextField", {}, "", false, true},
    {"txtNewMinutes", "TextField", {}, "", false, true},
    {"txtNewHours", "TextField", {}, "", false, true},
    {"txtHours", "Label", {}, "0", false, true},
    {"txtMinutes", "Label", {}, "0", false, true},
    {"txtTotalHours", "Label", {}, "0", false, true},
    {"txtTotalMinutes", "Label", {}, "0", false, true},
    {"cmdGet", "PushButton", {}, "Get", false, true},
    {"cmdReview", "PushButton", {712, 656, 300, 18}, "Try New Review Feature", true, true},
    {"cmdFindNew", "PushButton", {712, 675, 300, 18}, "New Questions", true, true},
    {"cmdChange", "PushButton", {712, 694, 300, 18}, "Updated Questions", true, true},
    {"cmdScene", "PushButton", {712, 713, 300, 18}, "Scenario Questions", true, true},
    {"cmdSkill", "PushButton", {712, 732, 300, 18}, "National Registry Skill Sheets", true, true},
    {"cmdNR", "PushButton", {712, 751, 300, 18}, "National Registry Simulation Test", true, true},
    {"Timer2", "Timer", {}, "", true, true},
    {"cmdMistakes", "PushButton", {1027, 661, 209, 20}, "Load Incorrect Questions Only", true, true},
};
// clang-format on

// The texts that the opening writes over: the last session, the statistics, the chapter, the
// skin, the window mode, the user's name and the study times.
const QSet<QString> kTextSetByOpening{"staCount",
                                      "txtEnterName",
                                      "staScores",
                                      "staScores2",
                                      "List2",
                                      "txtChapter",
                                      "List1",
                                      "txtLastScore",
                                      "txtNewChapter",
                                      "txtK",
                                      "txtSkin",
                                      "txtDetect",
                                      "txtDate",
                                      "txtTime2",
                                      "txtTime",
                                      "txtCount",
                                      "txtScore",
                                      "txtCorrect",
                                      "txtIncorrect",
                                      "txtChapterLook",
                                      "txtUser",
                                      "txtN",
                                      "txtTC",
                                      "txtUn",
                                      "txtXX",
                                      "txtCC",
                                      "txtDScoreAll",
                                      "txtDUnanswered",
                                      "txtDTotalAnswered",
                                      "txtDCorrect",
                                      "txtDIncorrect",
                                      "txtDTotalQuestions",
                                      "txtDQuestionsChapter",
                                      "txtDMinutes",
                                      "txtDHours",
                                      "txtNewMinutes",
                                      "txtNewHours",
                                      "txtHours",
                                      "txtMinutes",
                                      "txtTotalHours",
                                      "txtTotalMinutes"};
// The percent sign shows only with a high score; the chosen chapter enables or disables
// loading and deleting it.
const QSet<QString> kStateSetByOpening{"lblPercent", "cmdLoadChapter", "cmdDelete", "cmdInput"};

// Gives the text of a control whatever its class, by trying the Qt base classes in turn. A control
// is read through the first of them it derives from, so a new kind of control with text needs a
// branch here before its table row can pass.
QString textOf(QObject *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    // Row 0 and not the current row: the result for cmbSkin stays its caption whichever skin is
    // selected.
    if (auto *popup = qobject_cast<QComboBox *>(control))
        return popup->count() > 0 ? popup->itemText(0) : QString();
    // The count is tested first because item(0) is a null pointer in an empty list.
    if (auto *list = qobject_cast<QListWidget *>(control))
        return list->count() > 0 ? list->item(0)->text() : QString();
    // A control that matches none of the classes gives a null string, which QString compares as
    // equal to the "" in the table.
    return {};
}

} // namespace

// The table of contents as it is built and opened on the shipped bank.
class ContentsLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and before every data row, so
    // everyControlAsDesigned opens the window once for each entry of the table.
    void init()
    {
        // The bank has to be in place before the window is asked for, since the opening reads its
        // texts and states from the stored data.
        Fixture::installShipped();
        m_window = frmContents::instance();
    }
    // Also runs after a failed test, so a window left by one test does not carry over into the
    // next.
    void cleanup() { WindowRegistry::closeAll(); }

    void windowAsDesigned()
    {
        // Nothing in init shows the window explicitly; being visible is part of what instance()
        // has to deliver.
        QVERIFY(m_window->isVisible());
        // The opening appends the window mode to the designed title.
        QVERIFY(m_window->windowTitle().startsWith(
            QStringLiteral("Table Of Contents - Tarnwick Version 5.0 - Linux Version")));
        // This is the size of the content area, the same widget the table's rectangles are
        // measured in. They fit inside it: grp1 reaches 399 + 861 = 1260 of 1280 across, and cmdNR
        // reaches 751 + 18 = 769 of 778 down.
        QCOMPARE(m_window->content()->size(), QSize(1280, 778));
        // A minimum well below and a maximum well above the designed size keep the window
        // resizable.
        QCOMPARE(m_window->minimumSize(), QSize(64, 64));
        QCOMPARE(m_window->maximumSize(), QSize(32000, 32000));
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Compares pointers: the window must use the one shared menu bar, not an equal copy.
        QCOMPARE(m_window->menuBarModel(), MenuBar1::instance());
    }

    // Comparing the complete lists catches a missing, an added and a swapped control alike. A
    // control added to the window needs its row at the same position in kDesign, or the rows after
    // it are held against the wrong controls.
    void everyControlInCreationOrder()
    {
        const QList<QPointer<QObject>> controls = m_window->controls();
        QStringList names;
        for (const QPointer<QObject> &control : controls)
            names << control->objectName();
        QStringList designed;
        for (const Designed &d : kDesign)
            designed << QString::fromLatin1(d.name);
        // On a difference QCOMPARE reports the first index at which the lists part, which is where
        // to look in the table.
        QCOMPARE(names, designed);
    }

    // Only the index travels through the data table. A Designed value would need a metatype
    // declaration, as addColumn requires one for its type.
    void everyControlAsDesigned_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kDesign)); ++i)
            QTest::newRow(kDesign[i].name) << i;
    }
    // The checks run from class to place, text and state. The early returns each drop the checks
    // below them, so a new check belongs above the returns that should not skip it.
    void everyControlAsDesigned()
    {
        QFETCH(int, index);
        const Designed &d = kDesign[index];
        // Takes for granted that the control list has the table's order, which
        // everyControlInCreationOrder establishes.
        QObject *control = m_window->controls().at(index);
        QVERIFY(control->inherits(d.kind));
        // A control that is no widget has neither place nor look, so its row is checked for the
        // class alone; its text, visible and enabled entries are not compared.
        auto *widget = qobject_cast<QWidget *>(control);
        if (!widget)
            return;
        if (!d.rect.isNull()) {
            // mapTo() adds up the offsets of all parents below the content widget, so a control
            // inside a group box is still compared in window coordinates. A child at (17, 31) in a
            // parent at (395, 200) comes out at (412, 231).
            const QRect placed(widget->mapTo(m_window->content(), QPoint(0, 0)), widget->size());
            QCOMPARE(placed, d.rect);
        }
        const QString name = QString::fromLatin1(d.name);
        // Only the text is exempt here: staCount, for one, must still have its designed rectangle,
        // visibility and enabling.
        if (!kTextSetByOpening.contains(name))
            QCOMPARE(textOf(control), QString::fromUtf8(d.text));
        // Skips both state checks but comes after the text check, so the caption of cmdDelete is
        // still compared.
        if (kStateSetByOpening.contains(name))
            return;
        // isVisible() would also depend on every ancestor being shown; isHidden() reflects the
        // control's own setting.
        QCOMPARE(!widget->isHidden(), d.visible);
        // Qt sets WA_ForceDisabled when a widget is itself disabled, as cmdSave is by design.
        // isEnabled() would also turn false because of a disabled parent.
        QCOMPARE(!widget->testAttribute(Qt::WA_ForceDisabled), d.enabled);
    }

    // Within a group box a later control lies above an earlier one it overlaps.
    void checkBoxLiesOnTheSummaryItCovers()
    {
        // staScores2 spans x 732 to 1112 and y 43 to 178, which takes in the whole of chkQuestions
        // at (938, 151), 22 by 22. With the stacking reversed, childAt() would return the label
        // and clicks would miss the check box.
        QWidget *check = m_window->chkQuestions();
        const QPoint centre = check->mapTo(m_window->content(), check->rect().center());
        QCOMPARE(m_window->content()->childAt(centre), check);
        QWidget *skins = m_window->cmbSkin();
        QWidget *top = m_window->content()->childAt(
            skins->mapTo(m_window->content(), skins->rect().center()));
        // childAt() returns the innermost widget, which may be a part inside the pop-up, so a
        // descendant counts as the pop-up being on top.
        QVERIFY(top == skins || skins->isAncestorOf(top));
    }

    // Row 0 is a heading and not a skin. It must stay current after the opening, and its text must
    // reach neither txtSkin nor the stored settings, where it would be taken for a skin name.
    void skinPopupKeepsItsCaptionRowWithoutAChoice()
    {
        QCOMPARE(m_window->cmbSkin()->currentIndex(), 0);
        QCOMPARE(m_window->cmbSkin()->currentText(), QStringLiteral("Available Skins"));
        QVERIFY(m_window->txtSkin()->text() != QLatin1String("Available Skins"));
        Database db;
        Fixture::connect(db);
        QVERIFY(SettingsTable::row(db).Field(QStringLiteral("skin"))
                != QLatin1String("Available Skins"));
    }

    // The state is read before the event loop runs, because a timer with period 0 fires on the
    // first pass through it. The spy has to be attached before that pass too, or the single signal
    // would be lost.
    void timerFiresOnceAfterTheOpening()
    {
        Timer *timer = m_window->Timer2();
        QCOMPARE(timer->mode(), Timer::Single);
        QCOMPARE(timer->Period(), 0);
        QVERIFY(timer->isCounting());
        QSignalSpy fired(timer, &Timer::Action);
        QTRY_COMPARE(fired.size(), 1);
        // A repeating timer with period 0 would fire many times in these 20 ms, so a count still
        // at 1 shows that it stopped.
        QTest::qWait(20);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(timer->mode(), Timer::Off);
    }

    // Escape pushes the cancel button from the window and from controls that leave the key
    // unused.
    void escapePushesExit_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << QString();
        QTest::newRow("chapter field") << QStringLiteral("txtChapter");
        QTest::newRow("chapter list") << QStringLiteral("List1");
        QTest::newRow("button") << QStringLiteral("cmdLoadAll");
    }
    void escapePushesExit()
    {
        QFETCH(QString, target);
        // In scope before the key is sent, since the expected result is a push of cmdExit.
        RecordingQuit quit;
        QSignalSpy pushed(m_window->cmdExit(), &PushButton::Action);
        // The row without a name sends the key to the window itself. The other rows send it to a
        // child, from which Qt passes an unused key event up through the parents.
        QWidget *receiver = target.isEmpty() ? m_window : m_window->control<QWidget>(target);
        QTest::keyClick(receiver, Qt::Key_Escape);
        // Exactly one push: a key handled by both the control and the window would count twice.
        QCOMPARE(pushed.size(), 1);
    }

    // No other button answers Escape, and Return pushes nothing: no button is the default.
    void returnAndEscapeReachNoOtherButton()
    {
        RecordingQuit quit;
        // QSignalSpy cannot be copied, so the list holds pointers, and this function has to delete
        // them.
        QList<QSignalSpy *> spies;
        for (const QPointer<QObject> &control : m_window->controls()) {
            if (auto *button = qobject_cast<PushButton *>(control.data()))
                spies << new QSignalSpy(button, &PushButton::Action);
        }
        // Both keys are sent before anything is counted. escapePushesExit shows that Escape alone
        // accounts for one push of cmdExit, so a total of 1 leaves none for Return or for another
        // button.
        QTest::keyClick(m_window, Qt::Key_Return);
        QTest::keyClick(m_window, Qt::Key_Escape);
        int pushes = 0;
        for (QSignalSpy *spy : std::as_const(spies))
            pushes += spy->size();
        // Has to precede the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the spies undeleted.
        qDeleteAll(spies);
        QCOMPARE(pushes, 1);
    }

private:
    // Both helpers are built with the test object, so they are in place before init opens the
    // first window and stay through all tests.
    TestClock m_clock;
    ScriptedMessages m_messages;
    // Not owned: init sets it and closeAll() ends the window's use, so it is good only between the
    // two.
    frmContents *m_window = nullptr;
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
TARNWICK_WINDOW_TEST_MAIN(ContentsLayoutTest)
#include "tst_contents_layout.moc"
