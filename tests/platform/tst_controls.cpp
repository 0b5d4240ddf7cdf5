/*
 * Builds a real window from a list of control designs and drives it with simulated keys, clicks
 * and focus changes. A test hands its designs, and often a hook, to open(), which leaves them in
 * static members of PanelWindow; build() reads them there, makes the controls and then runs the
 * hook, so handlers are attached before the window opens. The tests then look up controls by name
 * and compare what the handlers recorded in local variables or in the window's own lists.
 * cleanup() resets the shared statics after each test. The tests of Label and ListBox alone make
 * the control directly and need no window.
 */
#include "Canvas.h"
#include "ControlEvents.h"
#include "GroupBox.h"
#include "Label.h"
#include "Line.h"
#include "ListBox.h"
#include "PopupArrow.h"
#include "PopupMenu.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "Rectangle.h"
#include "TestMain.h"
#include "TextArea.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

// A window whose design each test sets, with a hook that runs inside build() once the
// controls exist, where the window's own code hooks its events.
class PanelWindow : public Window
{
    Q_OBJECT
public:
    // Static because the window is asked for by type alone, with no argument to carry a design. It
    // must be filled before the window is made, since build() reads it.
    static inline QList<ControlDesign> design;
    // May be empty, and build() then skips it. A hook often captures a test's locals by reference,
    // so it must not run after that test has returned.
    static inline std::function<void(PanelWindow &)> hook;

    // Written by Event_Open() and by handlers that tests attach, so one list shows how the two
    // kinds interleave.
    QStringList log; // what ran, in order
    // Object names of the push buttons that sent Action, one entry per push; a button pushed twice
    // stands here twice.
    QStringList pushed;

    // Callers use the pointer without checking it for null, so name and type must match a control
    // in the design. The name is read as Latin-1.
    template<class T>
    T *the(const char *name) const
    {
        return control<T>(QString::fromLatin1(name));
    }

protected:
    // The order matters: settings first, then the controls, then the connections to the buttons,
    // and the hook last, since it looks controls up by name and would find none earlier.
    void build() override
    {
        WindowSettings settings;
        settings.width = 400;
        settings.height = 300;
        applySettings(settings);
        buildControls(design);
        // The list holds plain QObjects because a control need not be a widget: a Timer is one
        // that is not. The cast picks out the push buttons and passes over the rest.
        for (const QPointer<QObject> &c : controls()) {
            if (auto *button = qobject_cast<PushButton *>(c.data()))
                connect(button, &PushButton::Action, this,
                        [this, button] { pushed << button->objectName(); });
        }
        // Calling an empty std::function throws, so a test without a hook must not get past this
        // check.
        if (hook)
            hook(*this);
    }
    // Leaves a mark in the log, so a test can tell whether a control's open handler ran before or
    // after the window's own.
    void Event_Open() override { log << QStringLiteral("Event_Open"); }

    // A friend of PanelWindow may also use what PanelWindow inherits as protected, provided it
    // goes through a PanelWindow and not through a plain Window.
    friend class ControlsTest;
};

// Qt Test runs each private slot as a test, apart from those with special names: a slot ending in
// _data fills the table for its namesake, and cleanup() runs after every test and every data row.
class ControlsTest : public QObject
{
    Q_OBJECT

    static PanelWindow *open(const QList<ControlDesign> &design,
                             std::function<void(PanelWindow &)> hook = {})
    {
        // Both statics are set before the window is asked for, as build() takes the design and the
        // hook from them while the window is being made.
        PanelWindow::design = design;
        PanelWindow::hook = std::move(hook);
        auto *w = WindowRegistry::instance<PanelWindow>();
        // A widget has keyboard focus only while its window is the active one, so the tests of
        // keys and focus depend on this activation.
        QApplication::setActiveWindow(w);
        // A window that does not become active only brings a warning, since many tests need no
        // focus. Those that do need it fail at their own check of focus().
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }
    static bool focus(QWidget *widget)
    {
        // The focus may arrive only once events have been processed, so the result is waited for.
        // False means the widget still had no focus when the wait ran out, which is why callers
        // wrap this in QVERIFY.
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

    // As the window system delivers one: QTest's double click is the second press alone.
    static void doubleClick(QWidget *widget, const QPoint &at)
    {
        // The click gives the first press and release and mouseDClick() the second press. The last
        // release leaves no button held down for the events that follow.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // A hidden panel holding a shown field, a hidden field and a panel within the panel.
    static QList<ControlDesign> panels()
    {
        // Rectangles are given in the window's coordinates at every depth of nesting, and a panel
        // stands before the controls inside it, because a control can only be put into a panel
        // that is already built. Tests append their own controls to this list.
        return {
            ControlDesign::groupBox("grp", {100, 50, 200, 150}).hidden(),
            ControlDesign::textField("txtShown", {120, 70, 50, 20}).parent("grp"),
            ControlDesign::textField("txtHidden", {120, 100, 50, 20}).parent("grp").hidden(),
            ControlDesign::canvas("canInner", {150, 120, 100, 60}).parent("grp"),
            ControlDesign::label("lblDeep", {160, 130, 40, 20}).parent("canInner"),
            ControlDesign::line("Rule", 110, 190, 290, 190).parent("grp"),
        };
    }

private Q_SLOTS:
    // Carriage returns break a label's lines as line feeds do, and the text reads back as set.
    void labelBreaksLinesAtCarriageReturns()
    {
        // The line feed label shows how high two lines are and the one-line label how high one is.
        // Without the latter, equal heights would also pass if neither character broke the line.
        Label crLabel, lfLabel, oneLine;
        crLabel.setText(QStringLiteral("first\rsecond"));
        lfLabel.setText(QStringLiteral("first\nsecond"));
        oneLine.setText(QStringLiteral("first"));
        QCOMPARE(crLabel.text(), QStringLiteral("first\rsecond"));
        QCOMPARE(crLabel.sizeHint().height(), lfLabel.sizeHint().height());
        QVERIFY(crLabel.sizeHint().height() > oneLine.sizeHint().height());
        // The cast calls QLabel's own setText(), which is not virtual, so a setText() of Label is
        // passed by. text() must then give the new text and not the one kept from the earlier
        // call.
        static_cast<QLabel &>(crLabel).setText(QStringLiteral("plain"));
        QCOMPARE(crLabel.text(), QStringLiteral("plain"));
    }

    // The item's text is the cells joined by tabs, and rowCells() takes them apart again. A row
    // added as plain text has no cells, and row 2, one past the end, gives an empty list too.
    void listRowsOfCellsKeepTheirCells()
    {
        ListBox list;
        list.setColumnWidths({30, 60});
        list.addRow({QStringLiteral("7"), QStringLiteral("9:05"), QStringLiteral("Burns")});
        list.addItem(QStringLiteral("plain"));
        QCOMPARE(list.item(0)->text(), QStringLiteral("7\t9:05\tBurns"));
        QCOMPARE(list.rowCells(0), (QStringList{"7", "9:05", "Burns"}));
        QCOMPARE(list.rowCells(1), QStringList());
        QCOMPARE(list.rowCells(2), QStringList());
    }

    // The cursor row of a list on show moves without choosing the row, telling a Change or
    // scrolling the list, above or below what is in sight; a row chosen scrolls into sight.
    void cursorRowMovesWithoutChoosingOrScrolling()
    {
        ListBox list;
        for (int row = 0; row < 100; ++row)
            list.addItem(QString::number(row));
        // A hundred rows cannot fit into a height of 100 pixels, so the scroll bar gets a range
        // once the list is shown and laid out.
        list.resize(120, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QScrollBar *bar = list.verticalScrollBar();
        // Starting in the middle leaves rows 0 and 2 above the rows in sight and rows 97 and 99
        // below, so scrolling in either direction would show up in the bar's value.
        bar->setValue(bar->maximum() / 2);
        const int inSight = bar->value();
        int changes = 0;
        connect(&list, &ListBox::Change, [&] { ++changes; });
        for (const int row : {2, 97, 0, 99}) {
            list.setCursorRow(row);
            // Two notions of the row are kept apart here: currentRow() follows the cursor, while
            // ListIndex() stays at -1 because no row has been chosen.
            QCOMPARE(list.currentRow(), row);
            QCOMPARE(bar->value(), inSight);
            QCOMPARE(list.ListIndex(), -1);
        }
        QCOMPARE(changes, 0);
        // The contrast to the loop: setCurrentRow() does choose. Row 2 lies above the rows in
        // sight, so the list has to scroll up and the bar's value falls.
        list.setCurrentRow(2);
        QCOMPARE(list.ListIndex(), 2);
        QVERIFY(bar->value() < inSight);
    }

    // Sorting ignores case and keeps equal texts in their order; tags travel with their
    // rows; removing the chosen row leaves nothing chosen.
    void listRowsSortWithTheirTagsAndRemoveWithoutChoosingAnother()
    {
        ListBox list;
        // Three spellings of one word stand at 1, 3 and 5 to show whether equal texts keep their
        // order. Each row's tag is its index in this list, so the tags tell where a sorted row
        // came from.
        const QStringList texts{"beta", "Alpha", "éclair", "alpha", "Zulu", "ALPHA", "apple"};
        for (int i = 0; i < texts.size(); ++i)
            list.addRow(texts.at(i), i);
        // A row is chosen before sorting so that the check after it means something: Sort() leaves
        // ListIndex() at -1 and no chosen text.
        list.setCurrentRow(3);
        list.Sort();
        QStringList sorted;
        QList<int> tags;
        for (int row = 0; row < list.count(); ++row) {
            sorted << list.item(row)->text();
            tags << list.RowTag(row).toInt();
        }
        // Case is ignored but the accent is not: "éclair" comes after "Zulu" and not among the
        // words with a plain e.
        QCOMPARE(sorted,
                 (QStringList{"Alpha", "alpha", "ALPHA", "apple", "beta", "Zulu", "éclair"}));
        // Read against the starting list: "Alpha" was 1, "alpha" 3, "ALPHA" 5, "apple" 6, "beta"
        // 0, "Zulu" 4 and "éclair" 2. Tag 4 is therefore found at row 5, and a tag no row has
        // gives -1.
        QCOMPARE(tags, (QList<int>{1, 3, 5, 6, 0, 4, 2}));
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.chosenText(), QString());
        QCOMPARE(list.RowWithTag(4), 5);
        QCOMPARE(list.RowWithTag(99), -1);

        QStringList changes;
        // Notes the chosen text as it stands when Change arrives, so an empty entry means the
        // event came after the choice was gone.
        connect(&list, &ListBox::Change, [&] { changes << list.chosenText(); });
        list.setCurrentRow(4);
        QCOMPARE(list.chosenText(), QStringLiteral("beta"));
        // Row 4 is "beta", the chosen one. No neighbour takes over the choice, and Change is told
        // once more, now with empty text.
        list.RemoveRow(4);
        QCOMPARE(list.count(), 6);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(changes, (QStringList{"beta", ""}));
        // Rows outside the list are ignored. Six rows are left, numbered 0 to 5, so 6 is the first
        // number past the end.
        list.RemoveRow(-1);
        list.RemoveRow(6);
        QCOMPARE(list.count(), 6);
        // Row 3 is "apple". Removing row 0 moves it up to row 2, yet it stays the chosen text and
        // no Change is told, because the choice itself is the same.
        list.setCurrentRow(3);
        changes.clear();
        list.RemoveRow(0);
        QCOMPARE(list.chosenText(), QStringLiteral("apple"));
        QCOMPARE(changes, QStringList());
    }

    // The design and the hook are static and would otherwise carry over into the next test, the
    // hook perhaps with references to locals that no longer exist.
    void cleanup()
    {
        WindowRegistry::closeAll();
        PanelWindow::design.clear();
        PanelWindow::hook = nullptr;
    }

    // Visibility has two parts: a control's own setting, and that of every panel around it. The
    // test switches them one at a time, on a field directly in the panel and on a label one panel
    // deeper.
    void enclosedControlsAreShownOnlyWithTheirPanel()
    {
        PanelWindow *w = open(panels());
        auto *grp = w->the<GroupBox>("grp");
        auto *shown = w->the<TextField>("txtShown");
        auto *hidden = w->the<TextField>("txtHidden");
        auto *deep = w->the<Label>("lblDeep");
        QCOMPARE(shown->parentWidget(), grp);
        QCOMPARE(deep->parentWidget(), w->the<Canvas>("canInner"));
        // isHidden() tells only of the control's own setting, isVisible() of the whole chain of
        // parents. This field is set to be shown but stands in a hidden panel, so both are false.
        QVERIFY(!shown->isVisible() && !shown->isHidden());

        grp->show();
        QVERIFY(shown->isVisible());
        QVERIFY(deep->isVisible());
        QVERIFY(!hidden->isVisible());

        grp->hide();
        QVERIFY(!shown->isVisible() && !deep->isVisible());
        hidden->show(); // its own visibility on, its panel's off
        QVERIFY(!hidden->isVisible());
        // Now both parts are on for the field that began hidden: its own setting was switched
        // while the panel was away and was kept until the panel came back.
        grp->show();
        QVERIFY(hidden->isVisible());
    }

    // The design's window coordinates are turned into the parent's when a control goes into a
    // panel. With the panel at (100, 50), the line from (110, 190) to (290, 190) becomes (10, 140)
    // to (190, 140).
    void enclosedControlsKeepTheirWindowRectangles()
    {
        PanelWindow *w = open(panels());
        const auto inWindow
            = [w](QWidget *c) { return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size()); };
        QCOMPARE(inWindow(w->the<TextField>("txtShown")), QRect(120, 70, 50, 20));
        // 120 - 100 and 70 - 50 give (20, 20) inside the panel; the size is unchanged.
        QCOMPARE(w->the<TextField>("txtShown")->geometry(), QRect(20, 20, 50, 20));
        QCOMPARE(inWindow(w->the<Label>("lblDeep")), QRect(160, 130, 40, 20));
        // Only the nearest parent counts: the canvas stands at (150, 120) in the window, so the
        // label at (160, 130) is at (10, 10) in it.
        QCOMPARE(w->the<Label>("lblDeep")->geometry(), QRect(10, 10, 40, 20));
        // A line's end points are its parent's coordinates.
        QCOMPARE(w->the<Line>("Rule")->points(), QLine(10, 140, 190, 140));
    }

    void anEnclosingControlNotBuiltYetWarnsAndLeavesTheControlOnTheWindow()
    {
        // The expected warning is announced before the window is built. Qt Test fails the test if
        // the message does not come, so this checks the wording as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg,
                             "PanelWindow: control \"txtEarly\" is enclosed by \"grp\", which is "
                             "no control built before it; it goes on the window");
        PanelWindow *w = open({
            ControlDesign::textField("txtEarly", {120, 70, 50, 20}).parent("grp"),
            ControlDesign::groupBox("grp", {100, 50, 200, 150}),
        });
        auto *early = w->the<TextField>("txtEarly");
        QCOMPARE(early->parentWidget(), w->content());
        // With no panel to subtract, the rectangle stays as designed, in the window's coordinates.
        QCOMPARE(early->geometry(), QRect(120, 70, 50, 20));
    }

    // Tab indexes count separately within each panel. The panel has index 1, so its fields 0 and 1
    // come between the window's fields 0 and 2. The design lists them out of order, so the order
    // of building cannot give the expected result by chance.
    void tabOrderGoesThroughAPanelWhereThePanelStands()
    {
        PanelWindow *w = open({
            ControlDesign::textField("txtLast", {10, 10, 50, 20}).tabIndex(2),
            ControlDesign::groupBox("grp", {100, 50, 200, 150}).tabIndex(1),
            ControlDesign::textField("txtInner1", {110, 100, 50, 20}).parent("grp").tabIndex(1),
            ControlDesign::textField("txtInner0", {110, 70, 50, 20}).parent("grp").tabIndex(0),
            ControlDesign::textField("txtFirst", {10, 40, 50, 20}).tabIndex(0),
        });
        QWidget *at = w->the<TextField>("txtFirst");
        QVERIFY(focus(at));
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            // The key goes to whichever widget has the focus now, so each round starts from where
            // the last one ended.
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            visited << at->objectName();
        }
        QCOMPARE(visited, QStringList({"txtInner0", "txtInner1", "txtLast"}));
    }

    // A field that accepts tabs takes Tab as a typed character, or swallows it when it is
    // read-only; either way the focus stays. Shift+Tab still moves it back, and a field
    // without the setting passes Tab on.
    void acceptTabsKeepsTheTabInTheField_data()
    {
        QTest::addColumn<bool>("acceptTabs");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        const Qt::KeyboardModifiers none;
        // The caret stands between the two letters, so a tab that is typed ends up in the middle
        // of the text.
        QTest::newRow("typed") << true << false << none << "a\tb"
                               << "txtField";
        // The text stays as it was and so does the focus: the key is neither typed nor handed on.
        QTest::newRow("read-only") << true << true << none << "ab"
                                   << "txtField";
        QTest::newRow("Shift+Tab")
            << true << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << "ab"
            << "txtBefore";
        QTest::newRow("without the setting") << false << false << none << "ab"
                                             << "txtAfter";
    }
    void acceptTabsKeepsTheTabInTheField()
    {
        QFETCH(bool, acceptTabs);
        QFETCH(bool, readOnly);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, focused);
        // A neighbour on either side shows which way the focus went, if it moved.
        PanelWindow *w = open({
            ControlDesign::textField("txtBefore", {10, 10, 50, 20}).tabIndex(0),
            ControlDesign::textField("txtField", {10, 40, 50, 20})
                .text("ab")
                .readOnly(readOnly)
                .acceptTabs(acceptTabs)
                .tabIndex(1),
            ControlDesign::textField("txtAfter", {10, 70, 50, 20}).tabIndex(2),
        });
        auto *field = w->the<TextField>("txtField");
        QCOMPARE(field->AcceptTabs(), acceptTabs);
        QSignalSpy edits(field, &TextField::userEdited);
        QVERIFY(focus(field));
        field->setCursorPosition(1);
        QTest::keyClick(field, Qt::Key_Tab, modifiers);
        QCOMPARE(field->text(), text);
        // An edit is told once when the tab was typed, and not at all when the text remained "ab".
        QCOMPARE(edits.size(), text == QLatin1String("ab") ? 0 : 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    void designValuesOfTheOtherKindsReachTheControls()
    {
        // The picture is held by a shared pointer, and the check of Backdrop() further down
        // compares pointers: the canvas must give back this very pixmap, not an equal copy.
        auto picture = std::make_shared<const QPixmap>(4, 4);
        // One control of each remaining kind, each with settings of its own. The custom one is
        // made by a function in the design, and the settings chained after it must reach the
        // widget which that function returns.
        PanelWindow *w = open({
            ControlDesign::progressBar("ProgressBar1", {10, 10, 100, 12}).maximum(40),
            ControlDesign::popupArrow("PopupArrow1", {10, 30, 12, 12}, 1),
            ControlDesign::rectangle("recPlain", {10, 50, 20, 20}),
            ControlDesign::rectangle("recColour", {40, 50, 20, 20}).backColour(QColor("#336699")),
            ControlDesign::textField("txtAnswer", {10, 80, 50, 20})
                .readOnly()
                .limitText(1)
                .backColour(Qt::yellow),
            ControlDesign::textArea("txtNotes", {10, 110, 100, 50}).readOnly(),
            ControlDesign::custom("txtOwn", {10, 170, 100, 50},
                                  [](QWidget *parent) { return new TextArea(parent); })
                .readOnly()
                .backColour(Qt::cyan),
            ControlDesign::canvas("canPicture", {120, 10, 40, 40}).backdrop(picture),
            ControlDesign::listBox("List1", {200, 10, 100, 80}).items({"one", "two"}),
            ControlDesign::popupMenu("cmb1", {200, 100, 100, 20}).items({"first", "second"}),
        });
        auto *bar = w->the<ProgressBar>("ProgressBar1");
        // The design gives only the maximum, so the value shows where a new bar starts.
        QCOMPARE(bar->Value(), 0);
        QCOMPARE(bar->Maximum(), 40);
        QCOMPARE(w->the<PopupArrow>("PopupArrow1")->facing(), 1);
        auto *plain = w->the<Rectangle>("recPlain");
        // Nothing but a rectangle was designed here, so these are the defaults: white inside, with
        // a black border one pixel wide.
        QCOMPARE(plain->FillColor(), QColor(Qt::white));
        QCOMPARE(plain->BorderColor(), QColor(Qt::black));
        QCOMPARE(plain->BorderWidth(), 1);
        QCOMPARE(w->the<Rectangle>("recColour")->FillColor(), QColor("#336699"));
        auto *answer = w->the<TextField>("txtAnswer");
        QVERIFY(answer->isReadOnly());
        QCOMPARE(answer->maxLength(), 1);
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(Qt::yellow));
        QVERIFY(w->the<TextArea>("txtNotes")->isReadOnly());
        auto *own = w->the<TextArea>("txtOwn"); // a text area of a class of our own
        QVERIFY(own->isReadOnly());
        QCOMPARE(own->palette().color(QPalette::Base), QColor(Qt::cyan));
        QCOMPARE(w->the<Canvas>("canPicture")->Backdrop(), picture);
        QCOMPARE(w->the<ListBox>("List1")->count(), 2);
        // No row was chosen in the design; a menu that is given rows shows the first.
        QCOMPARE(w->the<PopupMenu>("cmb1")->currentText(), QStringLiteral("first"));

        // The rectangle draws its fill inside a one-pixel border.
        const QImage drawn = plain->grab().toImage();
        // The corner pixel belongs to the border, while (10, 10) is the middle of the 20 by 20
        // rectangle and so belongs to the fill.
        QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(10, 10), QColor(Qt::white));
    }

    void popupMenuChangeRunsForLaterChangesOnly()
    {
        int changes = 0;
        PanelWindow *w = open(
            {ControlDesign::popupMenu("cmb1", {10, 10, 100, 20}).items({"List Of Chapters"})},
            [&](PanelWindow &window) {
                // The hook runs after the design's rows are in the menu, so the selection of the
                // first of them is over before this handler exists and is not counted.
                window.on(QStringLiteral("cmb1"), &PopupMenu::Change, [&] { ++changes; });
            });
        auto *menu = w->the<PopupMenu>("cmb1");
        QCOMPARE(menu->currentIndex(), 0);
        QCOMPARE(changes, 0);
        menu->addItem(QStringLiteral("NR - Airway"));
        QCOMPARE(changes, 0); // a row added, the selection kept
        menu->setCurrentIndex(1);
        QCOMPARE(changes, 1);
        // Emptying the menu takes the index from 1 to none, which counts as a change although no
        // other row was selected.
        menu->clear();
        QCOMPARE(changes, 2); // no row selected any more
    }

    void keyDownSeesKeysAsTextAndMayConsumeThem_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        // Whether the key, when passed on, changes the field's text, caret or focus.
        QTest::addColumn<bool>("fieldActs");
        // Only the keypad Enter needs a modifier, so the other rows can leave it out.
        const auto row = [](const char *name, Qt::Key key, QString text, bool acts,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::newRow(name) << key << modifiers << text << acts;
        };
        row("letter", Qt::Key_A, QStringLiteral("a"), true);
        row("Return", Qt::Key_Return, QStringLiteral("\r"), false);
        // The keypad Enter reaches the handler as character 3, whereas Return comes as a carriage
        // return, so a handler can tell the two apart.
        row("keypad Enter", Qt::Key_Enter, QString(QChar(3)), false, Qt::KeypadModifier);
        row("Tab", Qt::Key_Tab, QStringLiteral("\t"), true);
        row("Backspace", Qt::Key_Backspace, QString(QChar(8)), true);
        row("Escape", Qt::Key_Escape, QString(QChar(27)), false);
        row("Left", Qt::Key_Left, QString(QChar(28)), true);
        row("Right", Qt::Key_Right, QString(QChar(29)), true);
        // Up and Down have nowhere to go in a field of one line, hence false, while Left and Right
        // move the caret.
        row("Up", Qt::Key_Up, QString(QChar(30)), false);
        row("Down", Qt::Key_Down, QString(QChar(31)), false);
        row("Delete", Qt::Key_Delete, QString(QChar(127)), true);
        row("Home", Qt::Key_Home, QString(QChar(1)), true);
        row("End", Qt::Key_End, QString(QChar(4)), true);
        row("Page Up", Qt::Key_PageUp, QString(QChar(11)), false);
        row("Page Down", Qt::Key_PageDown, QString(QChar(12)), false);
    }
    void keyDownSeesKeysAsTextAndMayConsumeThem()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, fieldActs);
        QStringList downs, ups;
        // The handler captures this by reference, so one handler first consumes the key and later,
        // once the flag is switched, lets it through.
        bool consume = true;
        PanelWindow *w = open(
            {ControlDesign::textField("txtLevel", {10, 10, 100, 20}).text("xy"),
             ControlDesign::textField("txtOther", {10, 40, 100, 20})},
            [&](PanelWindow &window) {
                window.onKeyDown(QStringLiteral("txtLevel"), [&](const QString &k) {
                    downs << k;
                    return consume;
                });
                window.onKeyUp(QStringLiteral("txtLevel"), [&](const QString &k) { ups << k; });
            });
        auto *field = w->the<TextField>("txtLevel");
        // Compares text, caret and focus together, since a key may act on any one of them: a
        // letter on the text, Left on the caret, Tab on the focus.
        const auto untouched = [field] {
            return field->text() == QStringLiteral("xy") && field->cursorPosition() == 1
                && QApplication::focusWidget() == field;
        };
        QVERIFY(focus(field));
        // Between the two letters there is room on both sides, so Left, Right, Home, End,
        // Backspace and Delete each have something to change.
        field->setCursorPosition(1);
        QTest::keyClick(field, key, modifiers);
        QCOMPARE(downs, QStringList{text});
        // The key's release is reported even though its press was consumed.
        QCOMPARE(ups, QStringList{text});
        QVERIFY(untouched());

        consume = false;
        QTest::keyClick(field, key, modifiers);
        QCOMPARE(downs.size(), 2);
        // The same key again, now passed on. Left, for example, takes the caret from 1 to 0, so
        // the field no longer counts as untouched, as its data row says.
        QCOMPARE(!untouched(), fieldActs);
    }

    void keysWithoutACharacterAreNotReported()
    {
        QStringList downs;
        PanelWindow *w = open(
            {ControlDesign::textField("txtLevel", {10, 10, 100, 20})}, [&](PanelWindow &window) {
                window.onKeyDown(QStringLiteral("txtLevel"), [&](const QString &k) {
                    downs << k;
                    return false;
                });
            });
        auto *field = w->the<TextField>("txtLevel");
        QVERIFY(focus(field));
        // Shift and F5 produce no character and must leave no entry. The letter after them proves
        // that the handler is attached at all.
        QTest::keyClick(field, Qt::Key_Shift);
        QTest::keyClick(field, Qt::Key_F5);
        QTest::keyClick(field, Qt::Key_B);
        QCOMPARE(downs, QStringList{"b"});
    }

    void mouseDownGetsTheControlsOwnCoordinates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("label in a panel") << QStringLiteral("lblDeep");
        QTest::newRow("list, through its viewport") << QStringLiteral("List1");
        QTest::newRow("pop-up arrow") << QStringLiteral("PopupArrow1");
    }
    void mouseDownGetsTheControlsOwnCoordinates()
    {
        QFETCH(QString, name);
        QList<QPoint> presses;
        // The control under test is one of the shared panels or one of the two added here; the
        // data row picks it by name.
        QList<ControlDesign> design = panels();
        design << ControlDesign::listBox("List1", {10, 10, 80, 100}).items({"a", "b"})
               << ControlDesign::popupArrow("PopupArrow1", {10, 200, 20, 20}, 0);
        PanelWindow *w = open(design, [&](PanelWindow &window) {
            // The hook reports whether it found a control to attach to. A failing QVERIFY leaves
            // only this lambda, but it still marks the test as failed.
            QVERIFY(window.onMouseDown(name, [&](int x, int y) {
                presses << QPoint(x, y);
                return false;
            }));
        });
        // The label sits two panels deep and can only be clicked once the outer panel is shown.
        w->the<GroupBox>("grp")->show();
        auto *c = w->control<QWidget>(name);
        QWidget *target = c;
        // A list is a scroll area and receives its clicks on the viewport, a child widget, so that
        // is where the click must be sent.
        if (auto *list = qobject_cast<ListBox *>(c))
            target = list->viewport();
        const QPoint inTarget(5, 7);
        QTest::mouseClick(target, Qt::LeftButton, {}, inTarget);
        // For the label and the arrow the target is the control itself and the point stays (5, 7).
        // For the list, the viewport's offset inside the list is added.
        QCOMPARE(presses, QList<QPoint>{target->mapTo(c, inTarget)});
    }

    void mouseDownThatKeepsThePressStopsTheControl()
    {
        // What the handler returns: true keeps the press from the button, so no push follows;
        // false lets the button act as usual.
        bool keep = true;
        PanelWindow *w
            = open({ControlDesign::pushButton("cmdGo", {10, 10, 80, 24}).text("Go")},
                   [&](PanelWindow &window) {
                       window.onMouseDown(QStringLiteral("cmdGo"), [&](int, int) { return keep; });
                   });
        auto *button = w->the<PushButton>("cmdGo");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(w->pushed.isEmpty());
        keep = false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(w->pushed, QStringList{"cmdGo"});
    }

    void escapePushesACancelButtonOnlyWhileItIsShown()
    {
        QList<ControlDesign> design = panels();
        // The button itself is set to be shown, but its panel starts hidden, so at first Escape
        // finds no cancel button to push.
        design << ControlDesign::pushButton("cmdCancel1", {200, 160, 80, 24})
                      .parent("grp")
                      .cancelButton()
               << ControlDesign::textField("txtOut", {10, 10, 80, 20});
        PanelWindow *w = open(design);
        auto *outside = w->the<TextField>("txtOut");
        QVERIFY(focus(outside));
        QTest::keyClick(outside, Qt::Key_Escape);
        QVERIFY(w->pushed.isEmpty());

        w->the<GroupBox>("grp")->show();
        QTest::keyClick(outside, Qt::Key_Escape);
        QCOMPARE(w->pushed, QStringList{"cmdCancel1"});
        // Being shown is not enough: a disabled cancel button is not pushed either, so the count
        // stays at one.
        w->the<PushButton>("cmdCancel1")->setEnabled(false);
        QTest::keyClick(outside, Qt::Key_Escape);
        QCOMPARE(w->pushed.size(), 1);
    }

    void returnPushesTheFirstShownDefaultButtonUnlessTheFocusedControlTakesIt()
    {
        QList<ControlDesign> design = panels();
        // Two default buttons: the first is hidden on its own account and stays so, the second is
        // hidden only through its panel. Showing the panel makes the second one the first that is
        // shown.
        design << ControlDesign::pushButton("cmdReset", {10, 240, 80, 24}).hidden().defaultButton()
               << ControlDesign::pushButton("cmdCreate", {200, 160, 80, 24})
                      .parent("grp")
                      .defaultButton()
               << ControlDesign::pushButton("cmdPlain", {100, 240, 80, 24})
               << ControlDesign::textArea("txtArea", {10, 200, 80, 30});
        PanelWindow *w = open(design);
        auto *field = w->the<TextField>("txtShown");
        auto *plain = w->the<PushButton>("cmdPlain");
        // With no default button in sight, Return must push nothing, not even the plain button
        // that has the focus.
        QVERIFY(focus(plain));
        QTest::keyClick(plain, Qt::Key_Return);
        QVERIFY(w->pushed.isEmpty()); // cmdReset is hidden, cmdCreate's panel too

        w->the<GroupBox>("grp")->show();
        QVERIFY(focus(field));
        QTest::keyClick(field, Qt::Key_Return);
        // The keypad Enter works like Return, so the same button is pushed twice.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w->pushed, QStringList({"cmdCreate", "cmdCreate"}));

        auto *area = w->the<TextArea>("txtArea");
        QVERIFY(focus(area));
        // A text area uses Return for a new line. The default button is in sight by now, yet the
        // number of pushes does not grow.
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(w->pushed.size(), 2);
        QCOMPARE(area->toPlainText(), QStringLiteral("\n"));
    }

    void focusEventsReachTheirHandlers()
    {
        QStringList seen;
        PanelWindow *w = open({ControlDesign::textArea("txtQuestion", {10, 10, 100, 40}),
                               ControlDesign::textField("txtInput", {10, 60, 100, 20})},
                              [&](PanelWindow &window) {
                                  window.onGotFocus(QStringLiteral("txtQuestion"),
                                                    [&] { seen << "got txtQuestion"; });
                                  window.onLostFocus(QStringLiteral("txtInput"),
                                                     [&] { seen << "lost txtInput"; });
                              });
        // Gaining focus on this field is not hooked, so the first step records nothing. The second
        // makes it lose the focus, which must be told before the other control's gain.
        QVERIFY(focus(w->the<TextField>("txtInput")));
        QVERIFY(focus(w->the<TextArea>("txtQuestion")));
        QCOMPARE(seen, QStringList({"lost txtInput", "got txtQuestion"}));
    }

    void listEventsTellOfRowsAndDrops()
    {
        QStringList seen;
        PanelWindow *w = open(
            {ControlDesign::listBox("List12", {10, 10, 100, 100}).items({"one", "two"})},
            [&](PanelWindow &window) {
                window.on(QStringLiteral("List12"), &ListBox::Change, [&] { seen << "change"; });
                window.on(QStringLiteral("List12"), &ListBox::DropObject,
                          [&](const QString &item, int action) {
                              seen << QStringLiteral("drop %1 %2").arg(item).arg(action);
                          });
                window.onDoubleClick(QStringLiteral("List12"), [&] { seen << "double"; });
                window.onMouseEnter(QStringLiteral("List12"), [&] { seen << "enter"; });
                // Dropping text is switched on in the open handler, the way a window's own code
                // would set up its list; the drag events below depend on it.
                window.onOpen(QStringLiteral("List12"), [&] {
                    seen << "open";
                    window.control<ListBox>(QStringLiteral("List12"))->AcceptTextDrop();
                });
            });
        auto *list = w->the<ListBox>("List12");
        // Filling the list from the design told no Change, and the open handler ran just once.
        QCOMPARE(seen, QStringList{"open"});
        seen.clear();

        list->setCurrentRow(1);
        QCOMPARE(seen, QStringList{"change"});
        const QRect row = list->visualItemRect(list->item(0));
        doubleClick(list->viewport(), row.center());
        // Three pixels above the lower edge there is no row any more, as two rows do not fill the
        // list. A double click there must not be reported, hence the count of one.
        const QPoint below(row.center().x(), list->viewport()->height() - 3);
        doubleClick(list->viewport(), below);
        QCOMPARE(seen.count(QStringLiteral("double")), 1);

        // The event is made by hand, so the result does not depend on where the real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(list, &enter);
        QCOMPARE(seen.last(), QStringLiteral("enter"));

        QMimeData text;
        text.setText(QStringLiteral("NR - Burns"));
        // A drop is preceded by a drag entering, and the list must accept that first. Both events
        // go to the viewport, which is where a scroll area receives them.
        QDragEnterEvent dragEnter(row.center(), Qt::CopyAction | Qt::MoveAction, &text,
                                  Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &dragEnter);
        QVERIFY(dragEnter.isAccepted());
        QDropEvent drop(QPointF(row.center()), Qt::CopyAction | Qt::MoveAction, &text,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &drop);
        QCOMPARE(seen.last(), QStringLiteral("drop NR - Burns 1"));
        // The drop is only reported to the handler; the list does not add the text as a row by
        // itself.
        QCOMPARE(list->count(), 2);
    }

    void openHandlersRunAfterTheBuildAndBeforeTheWindowsOpen()
    {
        // The timer is there to show that a control which is not a widget gets its open handler as
        // well.
        PanelWindow *w = open(
            {ControlDesign::listBox("List1", {10, 10, 100, 100}),
             ControlDesign::timer("Timer1", Timer::Off, 0)},
            [](PanelWindow &window) {
                window.onOpen(QStringLiteral("List1"), [&window] { window.log << "List1_Open"; });
                window.onOpen(QStringLiteral("Timer1"), [&window] { window.log << "Timer1_Open"; });
                window.log << "built";
            });
        QCOMPARE(w->log, QStringList({"built", "List1_Open", "Timer1_Open", "Event_Open"}));
        // Once the window has opened there is no later moment to wait for, so a handler attached
        // now runs at once.
        w->onOpen(QStringLiteral("List1"), [w] { w->log << "late"; });
        QCOMPARE(w->log.last(), QStringLiteral("late"));
    }

    void hooksOnControlsThatCannotHaveThemWarn_data()
    {
        // The data rows carry whole calls, so a single test body can check hooks that take
        // different arguments.
        QTest::addColumn<std::function<bool(PanelWindow *)>>("hook");
        QTest::addColumn<QString>("warning");
        using Hook = std::function<bool(PanelWindow *)>;
        QTest::newRow("missing")
            << Hook([](PanelWindow *w) {
                   return w->onKeyDown(QStringLiteral("txtGone"),
                                       [](const QString &) { return false; });
               })
            << QStringLiteral("PanelWindow: onKeyDown() connects nothing: no control named "
                              "\"txtGone\"");
        QTest::newRow("not a widget")
            << Hook([](PanelWindow *w) {
                   return w->onMouseDown(QStringLiteral("Timer1"), [](int, int) { return false; });
               })
            << QStringLiteral("PanelWindow: onMouseDown() connects nothing: control \"Timer1\" is "
                              "a Timer, not a QWidget");
        QTest::newRow("open of a missing control")
            << Hook([](PanelWindow *w) { return w->onOpen(QStringLiteral("List9"), [] {}); })
            << QStringLiteral("PanelWindow: onOpen() connects nothing: no control named \"List9\"");
    }
    void hooksOnControlsThatCannotHaveThemWarn()
    {
        QFETCH(std::function<bool(PanelWindow *)>, hook);
        QFETCH(QString, warning);
        PanelWindow *w = open({ControlDesign::timer("Timer1", Timer::Off, 0)});
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // Besides the warning, the caller learns from the result that nothing was attached.
        QVERIFY(!hook(w));
    }
};

// Both classes with Q_OBJECT are declared in this source and not in a header, so the code moc
// makes for them has to be included after them.
TARNWICK_WINDOW_TEST_MAIN(ControlsTest)
#include "tst_controls.moc"
