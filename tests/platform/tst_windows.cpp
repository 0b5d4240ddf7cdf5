/*
 * Checks windows, their controls and the menu bar together, through one small TestWindow. A test
 * asks WindowRegistry for the window, which builds it from designs, then finds controls by name
 * and works them by key, mouse or code. State is shared in two places: TestWindow::extra, which
 * has to be filled before the window is made, and the menu bar from testBar(), which lives as long
 * as the process. cleanup() closes the windows and empties extra between tests. Tests that depend
 * on focus or on the window in front activate the window first.
 */
#include "ControlEvents.h"
#include "Label.h"
#include "Line.h"
#include "MenuBarModel.h"
#include "MoviePlayer.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextArea.h"
#include "TextField.h"
#include "TextSize.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextDocument>

#include <functional>

namespace {

// Made on first use and kept for the whole run, so a change to its items carries over into later
// tests. Each item has a name, a caption and a shortcut; the caption "-" makes a separator. The
// last argument names the item that quits.
MenuBarModel *testBar()
{
    static auto *bar = new MenuBarModel(
        {{QStringLiteral("FileMenu"),
          QStringLiteral("&File"),
          {{QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q")},
           {QStringLiteral("Sep"), QStringLiteral("-"), {}},
           {QStringLiteral("DoThing"), QStringLiteral("Do Thing"), QStringLiteral("Ctrl+T")},
           {QStringLiteral("Other"), QStringLiteral("Other"), {}}}},
         {QStringLiteral("EditMenu"),
          QStringLiteral("Edit"),
          {{QStringLiteral("EditCopy"), QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
           {QStringLiteral("EditSelectAll"), QStringLiteral("Select All"),
            QStringLiteral("Ctrl+A")}}}},
        QStringLiteral("FileQuit"));
    return bar;
}

} // namespace

// A window of the test: a few controls, a menu bar and one menu handler.
class TestWindow : public Window
{
    Q_OBJECT
public:
    // Controls that a test adds, in a second batch after the window's own.
    static inline QList<ControlDesign> extra;

    int builds = 0;
    int things = 0;
    // What the registry returned when asked in the middle of build(). It has to be the window
    // being built.
    TestWindow *sameDuringBuild = nullptr;
    QStringList edits;
    QList<int> choices;

protected:
    void build() override
    {
        ++builds;
        // A registry that recorded the window only after build() would make another one here, and
        // that one another, without end.
        sameDuringBuild = WindowRegistry::instance<TestWindow>();
        setMenuBarModel(testBar());
        WindowSettings settings;
        settings.title = QStringLiteral("Test");
        settings.width = 300;
        settings.height = 200;
        applySettings(settings);
        // The text field has a tab index so that a later batch can be ordered around it. optC is
        // in a group of its own, apart from optA and optB. The timer's period is long, so that it
        // does not run out during a test that has not shortened it.
        buildControls({
            ControlDesign::pushButton("cmdGo", {10, 10, 80, 20}).text("Go"),
            ControlDesign::label("lblText", {10, 10, 80, 20}).text("<b>plain</b>"),
            ControlDesign::textField("txtField", {10, 10, 80, 20}).tabIndex(1),
            ControlDesign::radioButton("optA", {10, 40, 80, 20}, "g").text("optA"),
            ControlDesign::radioButton("optB", {10, 60, 80, 20}, "g").text("optB"),
            ControlDesign::radioButton("optC", {10, 80, 80, 20}, "h").text("optC"),
            ControlDesign::popupMenu("popChoice", {100, 10, 80, 20}),
            ControlDesign::timer("Timer1", Timer::Single, 60000),
        });
        // Read while the registry is creating the window, before the test has a pointer to it.
        // That is why extra is static and why setting it later has no effect on a window already
        // built.
        buildControls(extra);
        // Handlers are connected in two forms, here a member function with its object and below a
        // lambda, and both receive the signal's argument.
        on(QStringLiteral("txtField"), &TextField::textEdited, this,
           &TestWindow::txtField_TextChange);
        on(QStringLiteral("popChoice"), &PopupMenu::activated,
           [this](int index) { choices << index; });
        addMenuHandler(QStringLiteral("DoThing"), [this] {
            ++things;
            return false;
        });
    }

private:
    // Empty on purpose: lookupsThatFindNothingWarn() needs a member function to offer to on(), and
    // expects it not to be connected.
    void cmdGo_Action() {}
    void txtField_TextChange(const QString &text) { edits << text; }

    // Lets the tests name the private handler cmdGo_Action.
    friend class WindowsTest;
};

class WindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test, failed ones included, so the next one starts with no
    // window open and with just the window's own controls.
    void cleanup()
    {
        WindowRegistry::closeAll();
        TestWindow::extra.clear();
    }

    void aWindowIsASingleInstanceFromTheStartOfItsBuild()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QCOMPARE(w->builds, 1);
        QCOMPARE(w->sameDuringBuild, w);
        QCOMPARE(WindowRegistry::instance<TestWindow>(), w);
        QVERIFY(w->isVisible());

        // A QPointer turns null when its object is deleted, which tells a closed window from a
        // deleted one.
        QPointer<TestWindow> closed = w;
        w->Close();
        QVERIFY(!w->isVisible());
        QVERIFY(closed); // deleted later, never at once
        QVERIFY(!WindowRegistry::isOpen<TestWindow>());
        TestWindow *fresh = WindowRegistry::instance<TestWindow>();
        // The old window is still in memory at this point, so the new one cannot have been given
        // the same address by chance.
        QVERIFY(fresh != w);
        QCOMPARE(fresh->builds, 1);
        // The deletion waits for the event loop, which this check keeps running until it has
        // happened.
        QTRY_VERIFY(!closed);
    }

    void controlsFollowTheirDesign()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        // controls() lists them in the order of the design, the timer included although it is not
        // a widget.
        QStringList names;
        for (const auto &c : w->controls())
            names << c->objectName();
        QCOMPARE(names,
                 QStringList({QStringLiteral("cmdGo"), QStringLiteral("lblText"),
                              QStringLiteral("txtField"), QStringLiteral("optA"),
                              QStringLiteral("optB"), QStringLiteral("optC"),
                              QStringLiteral("popChoice"), QStringLiteral("Timer1")}));
        auto *label = w->control<Label>(QStringLiteral("lblText"));
        // The caption contains markup; as plain text it is shown with its tags and not in bold.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // 13 pixels is the size of a control whose design names none.
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->geometry(), QRect(10, 10, 80, 20));
        QCOMPARE(label->parentWidget(), w->content());
        QVERIFY(!label->wordWrap());
    }

    // A caption too wide for its control shows a pixel or more smaller, while its text size
    // stays the one asked for; given room, or a shorter text, it shows at that size again.
    void captionsShowSmallerWhereTheyWouldBeCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("label") << "lblTight";
        QTest::newRow("push button") << "cmdTight";
        QTest::newRow("check box") << "chkTight";
    }
    void captionsShowSmallerWhereTheyWouldBeCut()
    {
        QFETCH(QString, name);
        // Each width is too narrow for the text at 13 pixels but wide enough at some smaller size,
        // as the checks below confirm.
        TestWindow::extra = {
            ControlDesign::label("lblTight", {5, 100, 50, 20}).text("Caption text"),
            ControlDesign::pushButton("cmdTight", {5, 130, 62, 20}).text("Caption text"),
            ControlDesign::checkBox("chkTight", {5, 160, 80, 20}).text("Caption text"),
        };
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *control = w->control<QWidget>(name);
        // textSize() gives the size asked for, while the font holds the size in use. Only the
        // second may shrink, or the control could not find its way back.
        QCOMPARE(textSize(control), 13);
        QVERIFY(control->font().pixelSize() < 13);
        QVERIFY(captionFits(control));

        control->resize(300, 20);
        // Called by hand so that the caption is fitted to the new width at once.
        fitCaption(control);
        QCOMPARE(control->font().pixelSize(), 13);
        control->resize(10, 20);
        fitCaption(control);
        // Shrinking stops at 8 pixels even though the caption is still cut at a width of 10.
        QCOMPARE(control->font().pixelSize(), 8); // no smaller than readable
        QVERIFY(!captionFits(control));
        if (auto *label = qobject_cast<Label *>(control)) {
            // For a label a new text is enough: it is fitted again without a call to fitCaption().
            label->setText(QStringLiteral("I"));
            QCOMPARE(control->font().pixelSize(), 13);
        }
    }

    void everyPropertyOfTheDesignReachesTheControl()
    {
        // Each property is given a value that differs from the default, so that one lost on the
        // way from design to control would show up.
        TestWindow::extra = {
            ControlDesign::label("lblLook", {5, 100, 120, 40})
                .text("look")
                .size(16)
                .font("DejaVu Serif")
                .bold()
                .italic()
                .underline()
                .colour(Qt::red)
                .align(Qt::AlignRight | Qt::AlignTop)
                .wrap()
                .helpTag("<b>not bold</b>"),
            ControlDesign::pushButton("cmdOff", {5, 150, 60, 20}).hidden().disabled(),
            ControlDesign::line("Rule", 5, 180, 205, 170),
        };
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *label = w->control<Label>(QStringLiteral("lblLook"));
        QCOMPARE(label->geometry(), QRect(5, 100, 120, 40));
        QCOMPARE(label->text(), QStringLiteral("look"));
        QCOMPARE(label->font().pixelSize(), 16);
        QCOMPARE(label->font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(label->font().bold() && label->font().italic() && label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTop);
        QVERIFY(label->wordWrap());
        // The tip shows its text as written, markup and all.
        QTextDocument tip;
        // The tool tip holds HTML, with the text's own "<" escaped. Reading it through a document
        // gives what the user sees.
        tip.setHtml(label->toolTip());
        QCOMPARE(tip.toPlainText(), QStringLiteral("<b>not bold</b>"));

        auto *off = w->control<PushButton>(QStringLiteral("cmdOff"));
        // isHidden() asks about the control itself; isVisible() would also be false because of a
        // parent that is not shown.
        QVERIFY(off->isHidden());
        QVERIFY(!off->isEnabled());
        // This line rises from left to right. Its end points must come back as given, which a
        // rectangle around it could not tell from a falling line.
        QCOMPARE(w->control<Line>(QStringLiteral("Rule"))->points(), QLine(5, 180, 205, 170));
    }

    void tabIndexOrdersKeyboardFocusAcrossBatches()
    {
        // txtField, built in the first batch, has tab index 1.
        TestWindow::extra = {
            ControlDesign::textField("txtLast", {10, 120, 80, 20}).tabIndex(2),
            ControlDesign::textField("txtUnordered", {10, 140, 80, 20}),
            ControlDesign::textField("txtFirst", {10, 160, 80, 20}).tabIndex(0),
        };
        // The controls are built as txtField, txtLast, txtUnordered, txtFirst, but Tab has to
        // follow the indexes 0, 1, 2 and skip the unordered field between them.
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *first = w->control<TextField>(QStringLiteral("txtFirst"));
        auto *field = w->control<TextField>(QStringLiteral("txtField"));
        auto *last = w->control<TextField>(QStringLiteral("txtLast"));
        // Keyboard focus needs an active window, and activation may take a moment, hence the
        // repeated check on the first field.
        QApplication::setActiveWindow(w);
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), last);
    }

    void lookupsThatFindNothingWarn_data()
    {
        QTest::addColumn<std::function<bool(TestWindow *)>>("lookup");
        QTest::addColumn<QString>("warning");
        using Lookup = std::function<bool(TestWindow *)>;
        // Each lambda is wrapped in Lookup because Qt Test requires a value to have exactly the
        // type its column was declared with.
        QTest::newRow("missing") << Lookup([](TestWindow *w) {
            return w->control<QObject>(QStringLiteral("nothing")) != nullptr;
        }) << QStringLiteral("TestWindow: no control named \"nothing\"");
        QTest::newRow("wrong class") << Lookup([](TestWindow *w) {
            return w->control<PushButton>(QStringLiteral("lblText")) != nullptr;
        }) << QStringLiteral("TestWindow: control \"lblText\" is a Label, not a PushButton");
        // Timer1 exists under that name but is not a widget, so asking for a QWidget has to fail
        // like any other wrong class.
        QTest::newRow("not a widget") << Lookup([](TestWindow *w) {
            return w->control<QWidget>(QStringLiteral("Timer1")) != nullptr;
        }) << QStringLiteral("TestWindow: control \"Timer1\" is a Timer, not a QWidget");
        // The result of on() converts to false when nothing was connected.
        QTest::newRow("on a missing control") << Lookup([](TestWindow *w) {
            return w->on(QStringLiteral("cmdGone"), &PushButton::Action, [] {});
        }) << QStringLiteral("TestWindow: on() connects nothing: no control named \"cmdGone\"");
        QTest::newRow("on a control of another class")
            << Lookup([](TestWindow *w) {
                   return w->on(QStringLiteral("optA"), &PushButton::Action, w,
                                &TestWindow::cmdGo_Action);
               })
            << QStringLiteral("TestWindow: on() connects nothing: control \"optA\" is a "
                              "RadioButton, not a PushButton");
    }
    void lookupsThatFindNothingWarn()
    {
        QFETCH(std::function<bool(TestWindow *)>, lookup);
        QFETCH(QString, warning);
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        // Has to come before the lookup. It also makes the warning compulsory: the test fails if
        // the text differs or does not appear.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!lookup(w));
        // With this object name set, the warning carries it after the class, so that windows of
        // one class can be told apart.
        w->setObjectName(QStringLiteral("second"));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QString(warning).replace(QStringLiteral("TestWindow:"),
                                                QStringLiteral("TestWindow \"second\":"))));
        QVERIFY(!lookup(w));
    }

    void aNameUsedTwiceWarnsAndTheFirstControlKeepsIt()
    {
        // The same name as the window's own button but a different class, so the class of what a
        // lookup finds shows which of the two it was.
        TestWindow::extra = {ControlDesign::label("cmdGo", {1, 1, 5, 5})};
        QTest::ignoreMessage(
            QtWarningMsg, "TestWindow: a second control named \"cmdGo\"; lookups find the first");
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QVERIFY(w->control<PushButton>(QStringLiteral("cmdGo")));
        // Eight controls of the window's own and the duplicate: it is still built, although its
        // name leads to the first.
        QCOMPARE(w->controls().size(), 9);
    }

    void handlersTakeTheSignalsArguments()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        // Keys arrive one at a time, so the handler runs twice and sees the text as it stands
        // after each.
        QTest::keyClicks(w->control<TextField>(QStringLiteral("txtField")), QStringLiteral("ab"));
        QCOMPARE(w->edits, QStringList({QStringLiteral("a"), QStringLiteral("ab")}));
        auto *choice = w->control<PopupMenu>(QStringLiteral("popChoice"));
        choice->addItems({QStringLiteral("one"), QStringLiteral("two")});
        // Sent by hand, which spares the test from opening the menu. The handler must get the
        // index, 1 for "two".
        Q_EMIT choice->activated(1);
        QCOMPARE(w->choices, QList<int>{1});
    }

    void pushingRunsTheActionInAnyState()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *button = w->control<PushButton>(QStringLiteral("cmdGo"));
        int actions = 0;
        connect(button, &PushButton::Action, this, [&] { ++actions; });
        button->setEnabled(false);
        // Push() acts for the program, not the user, so neither a disabled nor a hidden button
        // holds it back: two actions so far. The real click after that needs the button enabled
        // and shown again.
        button->Push();
        button->hide();
        button->Push();
        QCOMPARE(actions, 2);
        button->setEnabled(true);
        button->show();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(actions, 3);
    }

    void radioButtonsAreExclusiveWithinTheirGroup()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *a = w->control<RadioButton>(QStringLiteral("optA"));
        auto *b = w->control<RadioButton>(QStringLiteral("optB"));
        auto *c = w->control<RadioButton>(QStringLiteral("optC"));
        QStringList actions;
        for (RadioButton *r : {a, b, c})
            connect(r, &RadioButton::Action, this, [&, r] { actions << r->objectName(); });
        // Setting a button from code raises Action, unlike setSelected() of a segmented bar.
        a->setValue(true);
        c->setValue(true);
        // optC belongs to group "h", so setting it leaves optA in group "g" alone.
        QVERIFY(a->Value() && c->Value());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!a->Value() && b->Value() && c->Value());
        QTest::mouseClick(b, Qt::LeftButton); // a click never clears
        QVERIFY(b->Value());
        b->setValue(false); // the program can clear all of a group
        QVERIFY(!a->Value() && !b->Value());
        // One entry each for setting optA, setting optC and the first click on optB. optA being
        // cleared by that click, the second click and the clearing from code add none.
        QCOMPARE(
            actions,
            QStringList({QStringLiteral("optA"), QStringLiteral("optC"), QStringLiteral("optB")}));
    }

    void singleTimerFiresOnce()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *timer = w->control<Timer>(QStringLiteral("Timer1"));
        QVERIFY(timer->isCounting());
        int fired = 0;
        connect(timer, &Timer::Action, this, [&] { ++fired; });
        // Runs the timer at once instead of waiting for its long period. A single timer switches
        // itself to Off when it fires.
        timer->fire();
        QCOMPARE(fired, 1);
        QCOMPARE(timer->mode(), Timer::Off);
        QVERIFY(!timer->isCounting());
        timer->setMode(Timer::Single);
        // Disabling stops the count even though the mode remains Single.
        timer->setEnabled(false);
        QVERIFY(!timer->isCounting());
    }

    // A closed window is deleted later, but none of its timers runs in between.
    void aClosedWindowsTimersStop()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *timer = w->control<Timer>(QStringLiteral("Timer1"));
        // Short enough to fall due well within the wait below, so a timer left running would be
        // caught.
        timer->setPeriod(1);
        timer->setMode(Timer::Single);
        QPointer<Timer> watched = timer;
        int fired = 0;
        connect(timer, &Timer::Action, this, [&] { ++fired; });
        w->Close();
        // The timer still exists here, so what follows proves that it was stopped and not merely
        // deleted.
        QVERIFY(watched && !watched->isCounting());
        // Runs the event loop, which gives a timer that was still active the chance to fire.
        QTest::qWait(20);
        QCOMPARE(fired, 0);
    }

    // A box belongs to a window of the program, so that the window manager keeps it in front
    // of that window: the active one, or, while none is active (before the window manager has
    // activated the first window, or while another program has the focus), a window on show,
    // one that stays on top (the start window) first.
    void aBoxBelongsToAWindowOnShow_data()
    {
        QTest::addColumn<bool>("anyActive");
        QTest::addColumn<bool>("staysOnTop"); // a window on show stays on top of the others
        QTest::addColumn<QString>("owner");
        QTest::newRow("the active window") << true << true << QStringLiteral("ordinary");
        QTest::newRow("none active: the one on top") << false << true << QStringLiteral("on top");
        QTest::newRow("none active: one on show") << false << false << QStringLiteral("ordinary");
    }
    void aBoxBelongsToAWindowOnShow()
    {
        QFETCH(bool, anyActive);
        QFETCH(bool, staysOnTop);
        QFETCH(QString, owner);
        // Never shown, so it must not be chosen in any row.
        QWidget hidden;
        hidden.setObjectName(QStringLiteral("hidden"));
        QWidget ordinary;
        ordinary.setObjectName(QStringLiteral("ordinary"));
        QWidget onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        onTop.setObjectName(QStringLiteral("on top"));
        // In the row without a window on top this one stays hidden and must be passed over,
        // although it has the flag.
        onTop.setVisible(staysOnTop);
        ordinary.show();
        QVERIFY(QTest::qWaitForWindowActive(&ordinary));
        if (!anyActive) {
            // Takes activation away while the windows stay on show, as when another program has
            // the focus.
            QApplication::setActiveWindow(nullptr);
            QVERIFY(!QApplication::activeWindow());
        }

        // Qt's headless platform says so of every dialog it shows.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        // Stays like this if the box has no parent, which then fails the comparison with a
        // readable value.
        QString parent = QStringLiteral("(none)");
        // MsgBox() does not return until the box is closed, so the look at it has to be queued
        // beforehand and runs inside the box's own event loop.
        QTimer::singleShot(0, this, [&parent] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (box->parentWidget())
                parent = box->parentWidget()->objectName();
            // Closes the box; without the click MsgBox() would wait for ever.
            box->button(QMessageBox::Ok)->click();
        });
        MsgBox(QStringLiteral("Something to say."));
        QCOMPARE(parent, owner);
    }

    void aMissingSoundIsSilent()
    {
        // The real service: nothing to play is not an error, says nothing and ends nothing.
        ScriptedMessages messages;
        // Together with messages above, this collects what would otherwise show a box or end the
        // program, so that both can be checked to have stayed unused.
        RecordingQuit quits;
        auto *player = new MoviePlayer;
        player->setMovie(QDir::homePath() + QStringLiteral("/no such sound.aif"));
        player->show();
        player->Play();
        QTest::qWait(200); // the player starts once its window has been drawn
        player->Stop();
        // Deleted before the checks, so a message or a quit caused by its destruction would count
        // as well.
        delete player;
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(quits.codes.isEmpty());
    }

    void menuCommandsReachTheWindowInFront()
    {
        // Must be in place before FileQuit is triggered, so that quitting is recorded as a code
        // and the test program runs on.
        RecordingQuit quits;
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(Window::active(), w);
        MenuBarModel *bar = testBar();
        // Works out afresh which items are enabled for the window now in front. DoThing has a
        // handler there, while FileQuit needs none.
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("DoThing"))->isEnabled());
        QVERIFY(!bar->item(QStringLiteral("Other"))->isEnabled()); // no handler
        QVERIFY(bar->item(QStringLiteral("FileQuit"))->isEnabled());
        QCOMPARE(bar->item(QStringLiteral("DoThing"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+T")));
        QVERIFY(bar->item(QStringLiteral("Sep"))->isSeparator());
        // A line alone: the style would show a separator's text as a heading.
        QVERIFY(bar->item(QStringLiteral("Sep"))->text().isEmpty());

        bar->item(QStringLiteral("DoThing"))->trigger();
        QCOMPARE(w->things, 1);
        // Takes effect at once, with no call to updateEnabled(). It is set back to true below
        // because the bar is shared with the other tests.
        bar->setAutoEnable(QStringLiteral("DoThing"), false);
        QVERIFY(!bar->item(QStringLiteral("DoThing"))->isEnabled());
        bar->setAutoEnable(QStringLiteral("DoThing"), true);
        QVERIFY(bar->item(QStringLiteral("DoThing"))->isEnabled());

        bar->item(QStringLiteral("FileQuit"))->trigger();
        QCOMPARE(quits.codes, QList<int>{0});

        // Each window has its own bar over the same actions.
        QMenuBar *menus = w->menuBar();
        QCOMPARE(menus->actions().size(), 2);
        // Position 2 comes after Quit and the separator. The same action object is expected, so
        // one change to it shows in the bar of each window.
        QCOMPARE(menus->actions().at(0)->menu()->actions().at(2),
                 bar->item(QStringLiteral("DoThing")));
    }

    void editCommandsActOnTheFocusedField()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QApplication::setActiveWindow(w);
        auto *field = w->control<TextField>(QStringLiteral("txtField"));
        field->setText(QStringLiteral("some words"));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        MenuBarModel *bar = testBar();
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("EditSelectAll"))->isEnabled());
        QVERIFY(!bar->item(QStringLiteral("EditCopy"))->isEnabled()); // nothing selected
        // First the key typed into the field itself, then, once the selection is cleared, the
        // menu's item: both have to select the whole text.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("some words"));
        field->deselect();
        bar->item(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("some words"));
        // Copy depends on there being a selection, so the items are worked out again now that one
        // exists.
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("EditCopy"))->isEnabled());
    }

    // The Edit menu's commands act on the focused field outside its own events; one that
    // changes the text is the user's edit as a typed key is, one that changes nothing is not.
    void editCommandsThatChangeTheTextAreEdits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("after");
        // Both controls go through the same rows, since a one-line field and a text area must give
        // the same result for each command.
        for (const char *control : {"txtField", "txtArea"}) {
            const QString name = QString::fromLatin1(control);
            const auto row = [&](const char *title, const char *command, const char *clipboard,
                                 bool readOnly, const char *after) {
                QTest::addRow("%s: %s", control, title)
                    << name << QString::fromLatin1(command) << QString::fromLatin1(clipboard)
                    << readOnly << QString::fromLatin1(after);
            };
            // "some" is selected in "some words"; "!" was added by code, which Undo takes back.
            row("Cut", "EditCut", "", false, " words!");
            row("Delete", "EditClear", "", false, " words!");
            row("Paste", "EditPaste", "any", false, "any words!");
            row("Undo", "EditUndo", "", false, "some words");
            // Replacing "some" by "some" leaves the text as it was, so it does not count as an
            // edit although a paste took place.
            row("Paste of the selected text itself", "EditPaste", "some", false, "some words!");
            row("Copy", "EditCopy", "", false, "some words!");
            row("Select All", "EditSelectAll", "", false, "some words!");
            // The field refuses the cut, so the text stays whole and no edit is reported.
            row("Cut while read-only", "EditCut", "", true, "some words!");
        }
    }
    void editCommandsThatChangeTheTextAreEdits()
    {
        QFETCH(QString, control);
        QFETCH(QString, command);
        QFETCH(QString, clipboard);
        QFETCH(bool, readOnly);
        QFETCH(QString, after);
        TestWindow::extra = {ControlDesign::textArea("txtArea", {10, 100, 200, 60})};
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(Window::active(), w);
        QWidget *target = w->control<QWidget>(control);
        // Reads the text through the class the control really has, so the checks at the end need
        // not tell the two apart.
        const auto text = [target] {
            if (auto *field = qobject_cast<TextField *>(target))
                return field->text();
            return qobject_cast<TextArea *>(target)->toPlainText();
        };
        if (auto *field = qobject_cast<TextField *>(target)) {
            // setText() clears the field's undo history, so the "!" inserted next is the one step
            // that Undo can take back. end(false) moves the cursor to the end without selecting,
            // which puts the "!" after the last word.
            field->setText(QStringLiteral("some words"));
            field->end(false);
            field->insert(QStringLiteral("!"));
            field->setSelection(0, 4);
            field->setReadOnly(readOnly);
        } else {
            auto *area = qobject_cast<TextArea *>(target);
            area->setPlainText(QStringLiteral("some words"));
            area->AppendText(QStringLiteral("!"));
            QTextCursor selection(area->document());
            // A new cursor starts at position 0. Moving it to 4 with the anchor kept selects
            // "some", as setSelection(0, 4) does for the field.
            selection.setPosition(4, QTextCursor::KeepAnchor);
            area->setTextCursor(selection);
            area->setReadOnly(readOnly);
        }
        // Set in every row, also to an empty text, so that nothing left from an earlier row can be
        // pasted.
        QGuiApplication::clipboard()->setText(clipboard);
        int edits = 0;
        // Installed after the text has been prepared, so the changes made by the set-up are not
        // counted.
        ControlEvents::of(target)->edited = [&edits] { ++edits; };
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);

        // The command is given by name, because Cut, Delete, Paste and Undo have no item in
        // testBar().
        testBar()->dispatch(command);
        QCOMPARE(text(), after);
        // The expected count follows from the text: "some words!" is the starting state, so a row
        // that ends with it expects no edit and any other row expects exactly one.
        QCOMPARE(edits, after == QLatin1String("some words!") ? 0 : 1);
    }
};

TARNWICK_WINDOW_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
