#include "Label.h"
#include "MenuBarModel.h"
#include "MoviePlayer.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QMenuBar>

namespace {

ControlDesign spec(ControlDesign::Kind kind, const QString &name, QRect rect = {10, 10, 80, 20},
                   const QString &group = {})
{
    ControlDesign s = ControlDesign::of(kind, name, rect, name);
    s.group = group;
    return s;
}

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
    int builds = 0;
    int things = 0;
    TestWindow *sameDuringBuild = nullptr;

protected:
    void build() override
    {
        ++builds;
        sameDuringBuild = WindowRegistry::instance<TestWindow>();
        setMenuBarModel(testBar());
        WindowSettings settings;
        settings.title = QStringLiteral("Test");
        settings.width = 300;
        settings.height = 200;
        applySettings(settings);
        ControlDesign label = spec(ControlDesign::Label, QStringLiteral("lblText"));
        label.text = QStringLiteral("<b>plain</b>");
        label.textSize = 0;
        ControlDesign timer = spec(ControlDesign::Timer, QStringLiteral("Timer1"));
        timer.timerMode = Timer::Single;
        timer.period = 60000;
        buildControls({spec(ControlDesign::PushButton, QStringLiteral("cmdGo")), label,
                       spec(ControlDesign::TextField, QStringLiteral("txtField")),
                       spec(ControlDesign::RadioButton, QStringLiteral("optA"), {10, 40, 80, 20},
                            QStringLiteral("g")),
                       spec(ControlDesign::RadioButton, QStringLiteral("optB"), {10, 60, 80, 20},
                            QStringLiteral("g")),
                       spec(ControlDesign::RadioButton, QStringLiteral("optC"), {10, 80, 80, 20},
                            QStringLiteral("h")),
                       timer});
        addMenuHandler(QStringLiteral("DoThing"), [this] {
            ++things;
            return false;
        });
    }
};

class WindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { WindowRegistry::closeAll(); }

    void aWindowIsASingleInstanceFromTheStartOfItsBuild()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QCOMPARE(w->builds, 1);
        QCOMPARE(w->sameDuringBuild, w);
        QCOMPARE(WindowRegistry::instance<TestWindow>(), w);
        QVERIFY(w->isVisible());

        QPointer<TestWindow> closed = w;
        w->Close();
        QVERIFY(!w->isVisible());
        QVERIFY(closed); // deleted later, never at once
        QVERIFY(!WindowRegistry::isOpen<TestWindow>());
        TestWindow *fresh = WindowRegistry::instance<TestWindow>();
        QVERIFY(fresh != w);
        QCOMPARE(fresh->builds, 1);
        QTRY_VERIFY(!closed);
    }

    void controlsFollowTheirDesign()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QStringList names;
        for (const auto &c : w->controls())
            names << c->objectName();
        QCOMPARE(
            names,
            QStringList({QStringLiteral("cmdGo"), QStringLiteral("lblText"),
                         QStringLiteral("txtField"), QStringLiteral("optA"), QStringLiteral("optB"),
                         QStringLiteral("optC"), QStringLiteral("Timer1")}));
        auto *label = w->control<Label>(QStringLiteral("lblText"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(label->geometry(), QRect(10, 10, 80, 20));
        QCOMPARE(label->parentWidget(), w->content());
        QVERIFY(!w->control<PushButton>(QStringLiteral("lblText"))); // wrong class
        QVERIFY(!w->control<QObject>(QStringLiteral("nothing")));
    }

    void pushingRunsTheActionInAnyState()
    {
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        auto *button = w->control<PushButton>(QStringLiteral("cmdGo"));
        int actions = 0;
        connect(button, &PushButton::Action, this, [&] { ++actions; });
        button->setEnabled(false);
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
        a->setValue(true);
        c->setValue(true);
        QVERIFY(a->Value() && c->Value());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(!a->Value() && b->Value() && c->Value());
        QTest::mouseClick(b, Qt::LeftButton); // a click never clears
        QVERIFY(b->Value());
        b->setValue(false); // the program can clear all of a group
        QVERIFY(!a->Value() && !b->Value());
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
        timer->fire();
        QCOMPARE(fired, 1);
        QCOMPARE(timer->mode(), Timer::Off);
        QVERIFY(!timer->isCounting());
        timer->setMode(Timer::Single);
        timer->setEnabled(false);
        QVERIFY(!timer->isCounting());
    }

    void aMissingSoundIsSilent()
    {
        // The real service: nothing to play is not an error.
        MoviePlayer player;
        player.setMovie(QDir::homePath() + QStringLiteral("/no such sound.aif"));
        player.Play();
        player.Stop();
        QCOMPARE(player.Movie(), QDir::homePath() + QStringLiteral("/no such sound.aif"));
    }

    void menuCommandsReachTheWindowInFront()
    {
        RecordingQuit quits;
        TestWindow *w = WindowRegistry::instance<TestWindow>();
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(Window::active(), w);
        MenuBarModel *bar = testBar();
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("DoThing"))->isEnabled());
        QVERIFY(!bar->item(QStringLiteral("Other"))->isEnabled()); // no handler
        QVERIFY(bar->item(QStringLiteral("FileQuit"))->isEnabled());
        QCOMPARE(bar->item(QStringLiteral("DoThing"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+T")));
        QVERIFY(bar->item(QStringLiteral("Sep"))->isSeparator());

        bar->item(QStringLiteral("DoThing"))->trigger();
        QCOMPARE(w->things, 1);
        bar->setAutoEnable(QStringLiteral("DoThing"), false);
        QVERIFY(!bar->item(QStringLiteral("DoThing"))->isEnabled());
        bar->setAutoEnable(QStringLiteral("DoThing"), true);
        QVERIFY(bar->item(QStringLiteral("DoThing"))->isEnabled());

        bar->item(QStringLiteral("FileQuit"))->trigger();
        QCOMPARE(quits.codes, QList<int>{0});

        // Each window has its own bar over the same actions.
        QMenuBar *menus = w->menuBar();
        QCOMPARE(menus->actions().size(), 2);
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
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("some words"));
        field->deselect();
        bar->item(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("some words"));
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("EditCopy"))->isEnabled());
    }
};

TARNWICK_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
