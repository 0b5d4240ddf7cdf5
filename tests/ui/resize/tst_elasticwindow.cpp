/*
 * Checks how an ElasticWindow keeps its controls in proportion. On opening, the window records the
 * place and text size of its controls along with its own size; a later pass places them at a whole
 * percentage of those records, not of where they last stood. DrillWindow builds itself from a
 * static design and calls a static hook on opening, so a test that wants its own must set them
 * before openWindow(). Most tests then resize the window, wait for the content area to follow, and
 * compare geometry, text sizes, events or messages. Closing all windows after each test lets the
 * next one start from a new window.
 */
#include "Canvas.h"
#include "ElasticCanvas.h"
#include "ElasticWindow.h"
#include "GroupBox.h"
#include "Label.h"
#include "Line.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TextSize.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QResizeEvent>

#include <functional>
#include <new>
#include <stdexcept>
#include <typeinfo>

using Failure = std::function<void()>;
// Lets a failure be a column of a test table, since QTest keeps the cells as meta-type values.
Q_DECLARE_METATYPE(Failure)

namespace {

ControlDesign elasticCanvas(const QString &name, const QRect &rect)
{
    return ControlDesign::custom(name, rect,
                                 [](QWidget *parent) { return new ElasticCanvas(parent); });
}

// Every kind of entry a window holds.
QList<ControlDesign> standardDesign()
{
    // The uneven numbers are there to show rounding: a width of 101 at 150 % must come out as 151,
    // and a left edge of -5 as -7.
    return {
        ControlDesign::pushButton("Go", {10, 7, 101, 21}).text("Go").size(12),
        ControlDesign::label("Caption", {-5, 40, 200, 20}).text("Caption"),
        ControlDesign::line("Rule", 42, 245, 304, 245),
        ControlDesign::timer("Tick", Timer::Off, 0),
        ControlDesign::canvas("Board", {300, 300, 200, 100}).size(12),
        elasticCanvas("Picture", {400, 100, 80, 60}),
    };
}

} // namespace

// A resizable window designed at 800 × 600 that counts the events it is given.
class DrillWindow : public ElasticWindow
{
    Q_OBJECT
public:
    // Static, because build() and Open() use these two while the window is being opened, before a
    // test has a pointer to it. They outlive the window, so init() sets them anew for each test.
    static inline QList<ControlDesign> design;
    static inline std::function<void(DrillWindow &)> onOpen;

    PushButton *go() const { return control<PushButton>(QStringLiteral("Go")); }
    Label *caption() const { return control<Label>(QStringLiteral("Caption")); }
    Line *rule() const { return control<Line>(QStringLiteral("Rule")); }

    bool IsBeingIgnored(const QString &name) const override
    {
        // A resize pass asks this about the controls it is to place, so throwing here makes the
        // error come from the middle of a pass. While a failure is set, a test's own call would
        // throw as well.
        if (failure)
            failure();
        return ElasticWindow::IsBeingIgnored(name);
    }

    Failure failure; // thrown from inside a resize pass
    int opened = 0;
    int activated = 0;
    int resized = 0;

protected:
    void build() override
    {
        WindowSettings settings;
        settings.width = 800;
        settings.height = 600;
        applySettings(settings);
        buildControls(design);
    }
    void Open() override
    {
        ++opened;
        if (onOpen)
            onOpen(*this);
    }
    void Activate() override { ++activated; }
    void Resized() override { ++resized; }
};

// Records the window being hidden and shown, with Go's left edge at that moment.
class VisibilityLog : public QObject
{
public:
    // Create it after openWindow(), or the window's first showing may be logged too. As a local
    // variable it is gone before cleanup() closes the window, so m_window does not dangle.
    explicit VisibilityLog(DrillWindow *window) : m_window(window)
    {
        window->installEventFilter(this);
    }
    QStringList entries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window
            && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
            // The left edge tells on which side of the move the event fell: 10 is Go's designed
            // place, 15 its place at 150 %.
            entries << QStringLiteral("%1 %2")
                           .arg(event->type() == QEvent::Hide ? "hide" : "show")
                           .arg(m_window->go()->x());
        }
        // The event is only noted; the window still gets it.
        return false;
    }

private:
    DrillWindow *m_window;
};

class ElasticWindowTest : public QObject
{
    Q_OBJECT

private:
    DrillWindow *openWindow()
    {
        DrillWindow *window = WindowRegistry::instance<DrillWindow>();
        // An unexposed window only gives a warning, and the test goes on with it.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }
    // Resizes the whole window, as the user does; it has no menu bar, so the content area
    // takes the window's size.
    bool resize(DrillWindow *window, const QSize &size)
    {
        window->resize(size);
        // The content area may get its new size only after further events, so checks made straight
        // after the call could see the old layout. Gives false if the size is not reached in time,
        // hence the QVERIFY around the calls.
        return QTest::qWaitFor([&] { return window->content()->size() == size; });
    }

private Q_SLOTS:
    void init()
    {
        DrillWindow::design = standardDesign();
        DrillWindow::onOpen = nullptr;
    }
    void cleanup() { WindowRegistry::closeAll(); }

    void recordsEachControlAtOpen_data()
    {
        QTest::addColumn<ControlDesign>("control");
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<bool>("notARec");

        const QRect r(20, 30, 40, 50);
        // Each design asks for text size 11, so a row that expects 13 shows that the control's own
        // size was not recorded.
        const auto row = [&](const char *name, ControlDesign design, int type, int size) {
            QTest::newRow(name) << design.text("C").size(11) << type << r << size << false;
        };
        row("check box", ControlDesign::checkBox("C", r), 1, 11);
        row("combo box before pop-up menu", ControlDesign::comboBox("C", r), 2, 11);
        row("text field", ControlDesign::textField("C", r), 4, 11);
        row("text area", ControlDesign::textArea("C", r), 14, 11);
        row("group box", ControlDesign::groupBox("C", r), 5, 11);
        row("list box", ControlDesign::listBox("C", r), 6, 11);
        row("pop-up menu", ControlDesign::popupMenu("C", r), 7, 11);
        row("push button", ControlDesign::pushButton("C", r), 8, 11);
        row("radio button", ControlDesign::radioButton("C", r, "g"), 9, 11);
        row("label", ControlDesign::label("C", r), 10, 11);
        row("other widget", ControlDesign::canvas("C", r), 999, 13);
        row("picture well", ControlDesign::imageWell("C", r), 999, 13);
        // Built without row(), as no size may be set here: the record then holds the default 13.
        QTest::newRow("text size 0")
            << ControlDesign::label("C", r).text("C") << 10 << r << 13 << false;
        QTest::newRow("elastic canvas") << elasticCanvas("C", r) << 12 << r << 13 << false;
        // A line's record holds its end points.
        QTest::newRow("line") << ControlDesign::line("C", 20, 30, 40, 50).size(11) << 13
                              << QRect(20, 30, 40, 50) << 0 << false;
        // A timer still gets an entry, so the records match the design one for one, but the entry
        // is marked NotARec and has an empty rectangle and no control.
        QTest::newRow("timer") << ControlDesign::timer("C", Timer::Off, 0).size(11) << 0
                               << QRect(0, 0, 0, 0) << 13 << true;
    }
    void recordsEachControlAtOpen()
    {
        QFETCH(ControlDesign, control);
        QFETCH(int, type);
        QFETCH(QRect, rect);
        QFETCH(int, textSize);
        QFETCH(bool, notARec);
        // The second control shows that hidden controls are recorded too, as not visible, and that
        // the records follow the order of the design.
        DrillWindow::design = {control, ControlDesign::pushButton("Hidden", {1, 2, 3, 4}).hidden()};

        DrillWindow *window = openWindow();
        QCOMPARE(window->initialSize(), QSize(800, 600));
        const QList<ElasticWindowControl> records = window->controlRecords();
        QCOMPARE(records.size(), 2);
        const ElasticWindowControl &record = records.first();
        QCOMPARE(record.ControlType(), type);
        QCOMPARE(QRect(record.Left(), record.Top(), record.Width(), record.Height()), rect);
        QCOMPARE(record.TextSize(), textSize);
        QCOMPARE(record.NotARec(), notARec);
        QCOMPARE(record.Visible(), !notARec);
        QCOMPARE(record.control() != nullptr, !notARec);
        QVERIFY(!records.last().Visible());
    }

    void scalesControlsWithWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("go");
        QTest::addColumn<int>("goText");
        QTest::addColumn<QRect>("caption");
        QTest::addColumn<int>("captionText");
        QTest::addColumn<QLine>("rule");

        // The expected values are the designed ones times the percentage, divided by 100, with the
        // fraction dropped. At 1200 × 720, Go's 7, 101 and 21 give 8.4, 151.5 and 25.2, so 8, 151
        // and 25; its text of 12 at the smaller 120 % gives 14.4, so 14.
        QTest::newRow("design size") << QSize(800, 600) << QRect(10, 7, 101, 21) << 12
                                     << QRect(-5, 40, 200, 20) << 13 << QLine(42, 245, 304, 245);
        // 150 % by 120 %: text follows the smaller; -7.5 truncates toward zero.
        QTest::newRow("150 x 120 %") << QSize(1200, 720) << QRect(15, 8, 151, 25) << 14
                                     << QRect(-7, 48, 300, 24) << 15 << QLine(63, 294, 456, 294);
        // The height stays at 100 %, the smaller of the two, so the text does not grow although
        // the controls become twice as wide.
        QTest::newRow("twice as wide") << QSize(1600, 600) << QRect(20, 7, 202, 21) << 12
                                       << QRect(-10, 40, 400, 20) << 13 << QLine(84, 245, 608, 245);
        // Halves are dropped here as well: Go's top of 7 becomes 3, its width of 101 becomes 50
        // and the caption's text of 13 becomes 6.
        QTest::newRow("half") << QSize(400, 300) << QRect(5, 3, 50, 10) << 6
                              << QRect(-2, 20, 100, 10) << 6 << QLine(21, 122, 152, 122);
        // Text scaled down to 0 is applied as 0, which controls show at the default 13.
        QTest::newRow("7 %") << QSize(56, 42) << QRect(0, 0, 7, 1) << 13 << QRect(0, 2, 14, 1) << 13
                             << QLine(2, 17, 21, 17);
    }
    void scalesControlsWithWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, go);
        QFETCH(int, goText);
        QFETCH(QRect, caption);
        QFETCH(int, captionText);
        QFETCH(QLine, rule);

        DrillWindow *window = openWindow();
        QVERIFY(resize(window, size));
        QCOMPARE(window->go()->geometry(), go);
        QCOMPARE(textSize(window->go()), goText);
        QCOMPARE(window->caption()->geometry(), caption);
        QCOMPARE(textSize(window->caption()), captionText);
        QCOMPARE(window->rule()->points(), rule);
        // Controls without text keep theirs; a pass never shows or hides a control.
        QCOMPARE(textSize(window->control<Canvas>(QStringLiteral("Board"))), 12);
        QVERIFY(window->go()->isVisible());
    }

    void ignoredControlKeepsItsPlaceUntilGivenBack()
    {
        DrillWindow *window = openWindow();
        // Set before the resize, since the list is consulted during the pass.
        window->Ignore(QStringLiteral("Go"), true);
        window->Ignore(QStringLiteral("Rule"), true);
        QVERIFY(window->IsBeingIgnored(QStringLiteral("Go")));
        QVERIFY(!window->IsBeingIgnored(QStringLiteral("Nobody")));

        QVERIFY(resize(window, QSize(1200, 720)));
        QCOMPARE(window->go()->geometry(), QRect(10, 7, 101, 21));
        QCOMPARE(textSize(window->go()), 12);
        QCOMPARE(window->caption()->geometry(), QRect(-7, 48, 300, 24));
        // Lines are placed whatever the ignore list says.
        QCOMPARE(window->rule()->points(), QLine(63, 294, 456, 294));

        // Taking a control off the list does not move it; the next pass does, from its record: 10
        // at 200 % is 20.
        window->Ignore(QStringLiteral("Go"), false);
        QVERIFY(!window->IsBeingIgnored(QStringLiteral("Go")));
        QVERIFY(resize(window, QSize(1600, 600)));
        QCOMPARE(window->go()->geometry(), QRect(20, 7, 202, 21));
    }

    void passRunsOnlyForNewSizeUnlessForced()
    {
        DrillWindow *window = openWindow();
        QVERIFY(resize(window, QSize(1200, 720)));
        // Moved by hand, away from where a pass would put it, so that a pass, or its absence, can
        // be seen.
        window->go()->setGeometry(1, 2, 3, 4);
        const int resized = window->resized;

        // Qt may deliver a resize event for an unchanged size (e.g. a window re-laid out).
        QResizeEvent sameSize(window->content()->size(), window->content()->size());
        QCoreApplication::sendEvent(window->content(), &sameSize);
        QCOMPARE(window->go()->geometry(), QRect(1, 2, 3, 4));
        // Resized is raised although no pass ran, so a subclass cannot take it as a sign that the
        // controls were moved.
        QCOMPARE(window->resized, resized + 1);

        // The second argument forces a pass at the unchanged size, which puts Go back at its
        // scaled place.
        window->ResizeFonts(true, true);
        QCOMPARE(window->go()->geometry(), QRect(15, 8, 151, 25));
    }

    void resizeFontsSwitchesTextScaling()
    {
        DrillWindow *window = openWindow();
        QVERIFY(resize(window, QSize(1200, 720)));
        QCOMPARE(textSize(window->go()), 14);

        window->ResizeFonts(false, true);
        // With text scaling off, a forced pass returns the text to its recorded sizes, while the
        // geometry stays scaled.
        QCOMPARE(textSize(window->go()), 12);
        QCOMPARE(textSize(window->caption()), 13);
        QCOMPARE(window->go()->geometry(), QRect(15, 8, 151, 25));

        QVERIFY(resize(window, QSize(1600, 1200)));
        QCOMPARE(textSize(window->go()), 12);
        // Without the second argument only the switch changes. The text stays at 12 until the
        // forced pass below brings it to 200 %, which is 24.
        window->ResizeFonts(true, false);
        QCOMPARE(textSize(window->go()), 12);
        window->ResizeFonts(true, true);
        QCOMPARE(textSize(window->go()), 24);
    }

    void resetSizeMakesCurrentSizeTheReference()
    {
        DrillWindow *window = openWindow();
        QVERIFY(resize(window, QSize(1200, 600)));
        QCOMPARE(window->go()->x(), 15);

        // Records the controls as they now stand, so the scaled left edge of 15 becomes the new
        // 100 %.
        window->ResetSize();
        QCOMPARE(window->initialSize(), QSize(1200, 600));
        QCOMPARE(window->controlRecords().first().Left(), 15);
        // 800 of 1200 is 66 %, in whole numbers.
        QVERIFY(resize(window, QSize(800, 600)));
        // Worked from the new records: 15 at 66 % is 9.9, so 9, and the width of 151 gives 99.66,
        // so 99. The text was still 12, as the height had not changed, and 7.92 becomes 7.
        QCOMPARE(window->go()->geometry(), QRect(9, 7, 99, 21));
        QCOMPARE(textSize(window->go()), 7);
    }

    void zeroWidthReferencePutsControlsAtLeftEdge()
    {
        DrillWindow *window = openWindow();
        // Resizes the content area itself, so the checks can follow at once without waiting for
        // the window.
        window->content()->resize(0, 600);
        window->ResetSize();
        window->content()->resize(800, 600);
        // With a reference width of 0 there is nothing to divide by, yet the pass must finish:
        // left edges and widths become 0, while the unchanged height keeps Go's 7 and 21.
        QCOMPARE(window->go()->geometry(), QRect(0, 7, 0, 21));
        QCOMPARE(window->caption()->geometry(), QRect(0, 40, 0, 20));
        QCOMPARE(window->rule()->points(), QLine(0, 245, 0, 245));
    }

    void resizeModeHidesWindowOnlyInModeTwo_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("0 in place") << 0 << QStringList();
        QTest::newRow("1 on screen") << 1 << QStringList();
        // The window is hidden before the controls move and shown after, so the first entry has
        // the old left edge and the second the new one.
        QTest::newRow("2 hidden") << 2 << QStringList{"hide 10", "show 15"};
        QTest::newRow("5 acts as 0") << 5 << QStringList();
    }
    void resizeModeHidesWindowOnlyInModeTwo()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, log);
        DrillWindow *window = openWindow();
        window->ResizeMode(mode);
        VisibilityLog visibility(window);
        QVERIFY(resize(window, QSize(1200, 720)));
        QCOMPARE(visibility.entries, log);
        QCOMPARE(window->go()->geometry(), QRect(15, 8, 151, 25));
        QVERIFY(window->isVisible());
    }

    void reportsErrorInPassAndGoesOn_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The texts std::bad_cast and std::bad_alloc are those of the GCC and Clang libraries; the
        // standard leaves the wording to the implementation.
        QTest::newRow("cast") << Failure([] { throw std::bad_cast(); }) << "Illegal Cast Exception"
                              << "std::bad_cast";
        QTest::newRow("bounds") << Failure([] { throw std::out_of_range("index 7"); })
                                << "Out Of Bounds Exception"
                                << "index 7";
        QTest::newRow("memory") << Failure([] { throw std::bad_alloc(); })
                                << "Out Of Memory Exception"
                                << "std::bad_alloc";
        // An invalid_argument is no std::runtime_error, so this row stands for the remaining
        // standard exceptions. The percent sign must come through the building of the message
        // unchanged.
        QTest::newRow("runtime") << Failure([] { throw std::invalid_argument("50% off"); })
                                 << "Runtime Exception"
                                 << "50% off";
        // An int is no std::exception and carries no text, so the message line stays empty.
        QTest::newRow("unknown") << Failure([] { throw 42; }) << "Unknown Exception"
                                 << "";
    }
    void reportsErrorInPassAndGoesOn()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ScriptedMessages messages;
        DrillWindow *window = openWindow();
        // In this mode the window is hidden when the error strikes, so the visibility check below
        // proves that it is shown again even after a broken pass.
        window->ResizeMode(2);
        window->failure = failure;

        QVERIFY(resize(window, QSize(1200, 720)));
        // One box for the whole pass, however many controls it had left.
        QCOMPARE(messages.shown,
                 QStringList(QStringLiteral("An Elastic Window error occurred.\n\nType: ") + kind
                             + QStringLiteral("\nMessage: ") + message + QStringLiteral("\n")));
        QVERIFY(window->isVisible());

        // The failed pass must leave the records intact: the next one places Go at 20, twice its
        // designed 10, and adds no message.
        window->failure = nullptr;
        QVERIFY(resize(window, QSize(1600, 600)));
        QCOMPARE(window->go()->geometry(), QRect(20, 7, 202, 21));
        QCOMPARE(messages.shown.size(), 1);
    }

    void controlsInsideAPanelScaleWithTheWindow()
    {
        // Controls in a panel are designed in window coordinates too: Inside starts 20 to the
        // right of the panel's left edge and 30 below its top.
        DrillWindow::design = {
            ControlDesign::groupBox("Panel", {100, 100, 200, 100}),
            ControlDesign::label("Inside", {120, 130, 50, 20}).parent("Panel").size(10),
            ControlDesign::line("InsideRule", 110, 180, 290, 180).parent("Panel"),
        };
        DrillWindow *window = openWindow();
        QVERIFY(resize(window, QSize(1200, 720)));
        auto *inside = window->control<Label>(QStringLiteral("Inside"));
        QCOMPARE(window->control<GroupBox>(QStringLiteral("Panel"))->geometry(),
                 QRect(150, 120, 300, 120));
        // 150 % by 120 % of its window rectangle, wherever the panel went.
        QCOMPARE(QRect(inside->mapTo(window->content(), QPoint(0, 0)), inside->size()),
                 QRect(180, 156, 75, 24));
        QCOMPARE(textSize(inside), 12);
        // A line's points are relative to its panel. The left end is at 110 × 150 % = 165 in the
        // window, less the panel's 150, so 15; its height is 180 × 120 % = 216, less 120, so 96.
        QCOMPARE(window->control<Line>(QStringLiteral("InsideRule"))->points(),
                 QLine(15, 96, 285, 96));
    }

    void deletedControlIsSkipped()
    {
        ScriptedMessages messages;
        DrillWindow *window = openWindow();
        // The window is not told, so its record of Go outlives the button and the next pass has to
        // notice.
        delete window->go();
        QVERIFY(resize(window, QSize(1200, 720)));
        QCOMPARE(window->caption()->geometry(), QRect(-7, 48, 300, 24));
        QVERIFY(messages.shown.isEmpty());
        window->ResetSize();
        // Recording again keeps the entry of the deleted control in its place, now marked NotARec.
        QVERIFY(window->controlRecords().first().NotARec());
    }

    void raisesEventsToSubclass()
    {
        int recordsAtOpen = -1;
        // Holds a reference to a local variable, which is fine as Open runs within openWindow();
        // init() drops the hook before the next test.
        DrillWindow::onOpen = [&](DrillWindow &window) {
            recordsAtOpen = window.controlRecords().size();
            window.Ignore(QStringLiteral("Go"), true);
        };
        DrillWindow *window = openWindow();
        QCOMPARE(window->opened, 1);
        // Recording, with its fresh ignore list, comes before Open.
        QCOMPARE(recordsAtOpen, standardDesign().size());
        // The entry made in Open is still there, so the list is not cleared once Open has run.
        QVERIFY(window->IsBeingIgnored(QStringLiteral("Go")));

        window->activateWindow();
        // Activation comes from the window system in its own time, so the check is repeated until
        // it arrives.
        QTRY_VERIFY(window->activated > 0);

        // Counted from here, as opening the window may have raised the event already.
        const int resized = window->resized;
        QVERIFY(resize(window, QSize(900, 700)));
        QVERIFY(window->resized > resized);
    }
};

TARNWICK_WINDOW_TEST_MAIN(ElasticWindowTest)
#include "tst_elasticwindow.moc"
