/*
 * Builds a window from its design and carries it through to its end. open() runs build(), lays out
 * the content, runs the queued open handlers and Event_Open(), then shows the window if its
 * settings ask for it. Controls are found by name through lookup(), which checks their class and
 * logs a warning when it finds nothing fit. The window holds them in QPointers, so a deleted
 * control reads as null. Close() and an accepted close event both finish in end(), which takes the
 * window out of WindowRegistry and leaves the deletion to the event loop.
 */
#include "Window.h"

#include "ControlBuilder.h"
#include "ControlEvents.h"
#include "MenuBarModel.h"
#include "PushButton.h"
#include "QuitService.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {
// Room for the window manager's title bar and borders, which Qt cannot tell before the window
// is shown.
constexpr QMargins kFrameAllowance(4, 32, 4, 4);
} // namespace

// The content area: paints the window's backdrop or its own drawing, and tells the
// window when its size changes.
class WindowContent : public QWidget
{
public:
    // The window is also the Qt parent and so deletes this widget; m_window is a plain pointer
    // back to it.
    explicit WindowContent(Window *window) : QWidget(window), m_window(window) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_window->paintContent(painter);
    }
    void resizeEvent(QResizeEvent *) override { m_window->contentResized(); }

private:
    Window *m_window;
};

Window::Window(QWidget *parent) : QMainWindow(parent), m_content(new WindowContent(this))
{
    setCentralWidget(m_content);
}

Window::~Window()
{
    // Covers a window that is deleted without passing through end(); after end() its entry is
    // already gone.
    WindowRegistry::forget(this);
}

void Window::open()
{
    // Called from here and not from the constructor, where a virtual call would not reach the
    // derived class.
    build();
    // The content area takes its designed size now, before the open handler reads it.
    if (layout())
        layout()->activate();
    // Set before the handlers run, because onOpen() reads it: a handler hooked from now on must
    // not join a list that is not run again.
    m_opened = true;
    // Taken out first: a handler may hook another, which then runs at once.
    const QList<std::function<void()>> openHandlers = std::exchange(m_openHandlers, {});
    for (const auto &handler : openHandlers)
        handler();
    Event_Open();
    // A handler or Event_Open() may have closed the window already. end() has then taken it out of
    // the registry, and showing it would bring back a window that is about to be deleted.
    if (m_showWhenBuilt && WindowRegistry::find(metaObject()) == this)
        Show();
}

void Window::applySettings(const WindowSettings &s)
{
    setWindowTitle(s.title);
    Qt::WindowFlags flags = s.frame == WindowSettings::ModelessDialog ? Qt::Dialog : Qt::Window;
    // With CustomizeWindowHint Qt drops its default title bar hints, so the window asks only for
    // the buttons that are added below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (s.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    // A window of fixed size gets no maximise button, whatever its settings say.
    if (s.maximizeButton && s.resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (s.frame == WindowSettings::Floating)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    if (!s.menuBarVisible)
        setMenuWidget(nullptr);
    // The menu bar counts only if it is already set at this point, so a design with a menu sets it
    // before it applies its settings.
    const int menuHeight
        = (s.menuBarVisible && menuWidget()) ? menuWidget()->sizeHint().height() : 0;
    if (s.resizable) {
        const QSize fitted = fittedContentSize(QSize(s.width, s.height), menuHeight);
        // Recorded only when the window really shrank; otherwise m_scaledFrom stays empty, which
        // stands for the design size.
        if (fitted != QSize(s.width, s.height))
            m_scaledFrom = QSize(s.width, s.height);
        resize(fitted.width(), fitted.height() + menuHeight);
    } else {
        // A window that cannot be resized keeps its design size even on a smaller screen, as only
        // the resizable kind goes through fittedContentSize().
        m_content->setFixedSize(s.width, s.height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        setFixedSize(s.width, s.height + menuHeight);
    }
    if (s.centred) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window not yet shown is placed by its frame's corner: the frame is centred, so
        // that a window fitted to the screen keeps its borders and title bar on it.
        const QSize framed = size().grownBy(kFrameAllowance);
        // On a free area of 1920 by 1080 at 0,0, a window of 800 by 600 counts as 808 by 636 with
        // its frame. The centre is 959,539, so the corner goes to 555,221.
        QPoint topLeft = screen.center() - QPoint(framed.width() / 2, framed.height() / 2);
        const QRect area = availableArea();
        // A window larger than the area would start left of it or above it; holding the corner
        // inside keeps the title bar within reach.
        if (!area.isEmpty())
            topLeft = QPoint(std::max(topLeft.x(), area.left()), std::max(topLeft.y(), area.top()));
        move(topLeft);
    }
    // Only noted here: open() acts on it once the controls exist and the open handlers have run.
    m_showWhenBuilt = s.visible;
    m_backColour = s.backColour;
}

QRect Window::availableArea()
{
    // The headless platform makes up a screen of 800 by 600 when it was given none; the
    // windows keep their design size there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        && !qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile"))
        && !QCoreApplication::arguments().join(u' ').contains(QLatin1String("configfile")))
        return {};
    if (QGuiApplication::platformName() == QLatin1String("minimal"))
        return {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Returns the design unchanged when there is no area to fit or when it has room. Otherwise the
// tighter direction sets the scale: with no menu and an area of 1008 by 736, the room is 1000 by
// 700. A design of 1600 by 1400 then gets the smaller of 0.625 and 0.5, and becomes 800 by 700.
QSize Window::fittedContentSize(const QSize &design, int menuHeight)
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return design;
    // The frame is not known before the window is shown: room for a title bar and borders.
    const QSize room = area.size()
        - QSize(kFrameAllowance.left() + kFrameAllowance.right(),
                kFrameAllowance.top() + kFrameAllowance.bottom());
    const QSize whole(design.width(), design.height() + menuHeight);
    if (whole.width() <= room.width() && whole.height() <= room.height())
        return design;
    // The same proportion both ways, so that the resizing base keeps the controls' shapes.
    const double factor
        = std::min(double(room.width()) / whole.width(), double(room.height()) / whole.height());
    return {int(design.width() * factor), int(design.height() * factor)};
}

void Window::buildControls(const QList<ControlDesign> &design)
{
    m_controls.reserve(m_controls.size() + design.size());
    for (const ControlDesign &spec : design)
        createControl(spec);
    // Done once after the whole batch, since tab indexes need not follow creation order.
    applyTabOrder();
}

QObject *Window::addControl(const ControlDesign &spec)
{
    QObject *created = createControl(spec);
    // The whole order is set again, as the new control may belong between two older ones.
    applyTabOrder();
    return created;
}

QObject *Window::createControl(const ControlDesign &spec)
{
    QWidget *enclosing = nullptr;
    if (!spec.parent().isEmpty()) {
        // Only controls created earlier are in m_byName, so a panel must come before its contents
        // in the design. If it is missing or no widget, `enclosing` stays null and the control is
        // still created.
        enclosing = qobject_cast<QWidget *>(m_byName.value(spec.parent()));
        if (!enclosing)
            warn(QStringLiteral("control \"%1\" is enclosed by \"%2\", which is no control built "
                                "before it; it goes on the window")
                     .arg(spec.name(), spec.parent()));
    }
    QObject *created = ControlBuilder::create(m_content, spec, enclosing);
    m_controls << created;
    if (auto *button = qobject_cast<PushButton *>(created)) {
        // These lists keep creation order, which decides between several ready buttons in
        // firstReady().
        if (spec.isDefaultButton())
            m_defaultButtons << button;
        if (spec.isCancelButton())
            m_cancelButtons << button;
    }
    // Indexing adds a null entry for a new name. The entry of a deleted control is null too, so a
    // later control can take over its name without a warning.
    QPointer<QObject> &named = m_byName[spec.name()];
    if (named)
        warn(QStringLiteral("a second control named \"%1\"; lookups find the first")
                 .arg(spec.name()));
    else
        named = created;
    // A negative index keeps a control out of the tab order, and so does being no widget; the
    // check also makes the static_cast valid.
    if (spec.tabIndex() >= 0 && created->isWidgetType())
        m_tabIndexes.append({spec.tabIndex(), static_cast<QWidget *>(created)});
    return created;
}

void Window::applyTabOrder()
{
    QList<std::pair<int, QWidget *>> order;
    order.reserve(m_tabIndexes.size());
    for (const auto &[index, control] : std::as_const(m_tabIndexes)) {
        // Entries of deleted controls stay in m_tabIndexes and are passed over here.
        if (control)
            order.append({index, control});
    }
    ControlBuilder::applyTabOrder(order);
}

QObject *Window::lookup(const QString &name, const QMetaObject &wanted, const char *use) const
{
    // `use` names the hook that asked, so that the warning tells which connection was lost;
    // control() passes null and gets the bare message.
    const QString asked
        = use ? QString::fromLatin1(use) + QStringLiteral(" connects nothing: ") : QString();
    QObject *found = m_byName.value(name);
    if (!found) {
        warn(asked + QStringLiteral("no control named \"%1\"").arg(name));
        return nullptr;
    }
    // A class derived from the wanted one passes too, so the casts that callers make on the result
    // succeed.
    if (!found->metaObject()->inherits(&wanted)) {
        warn(asked
             + QStringLiteral("control \"%1\" is a %2, not a %3")
                   .arg(name, QLatin1String(found->metaObject()->className()),
                        QLatin1String(wanted.className())));
        return nullptr;
    }
    return found;
}

void Window::warn(const QString &message) const
{
    QString window = QString::fromLatin1(metaObject()->className());
    if (!objectName().isEmpty())
        window += QStringLiteral(" \"%1\"").arg(objectName());
    qWarning("%s: %s", qUtf8Printable(window), qUtf8Printable(message));
}

void Window::Show()
{
    // A program that is ending after a failure shows no further window.
    if (aborting())
        return;
    show();
    // Qt's headless platforms cannot raise a window and would warn at every call.
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
    if (canRaise)
        raise();
    activateWindow();
}

void Window::Maximize()
{
    // The minimised state is cleared as well, or a minimised window would stay down.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void Window::Restore()
{
    // Only these two states are removed; others, such as full screen, stay as they are.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

// Does not ask CloseRequested(), which is for closes that come from the user or the window
// manager. Hiding comes first because the object lives on until the event loop deletes it.
void Window::Close()
{
    hide();
    end();
}

void Window::end()
{
    // Forgotten at once, so that a request for this class builds a new window instead of returning
    // the one that is ending.
    WindowRegistry::forget(this);
    // Deleted later, the window would still run a timer that is due before then (an offer
    // of the window that closed, on the windows that took its place).
    for (Timer *timer : findChildren<Timer *>())
        timer->setMode(Timer::Off);
    // The call may come from a handler of one of this window's own controls, which must still
    // exist when that handler returns.
    deleteLater();
}

void Window::closeEvent(QCloseEvent *event)
{
    // A refused close leaves the window open and still registered.
    if (!CloseRequested()) {
        event->ignore();
        return;
    }
    event->accept();
    end();
}

// Return and Escape reach the window when the focused control leaves them unused. The
// buttons are never made Qt's default buttons, which would take Return even while hidden.
void Window::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries KeypadModifier and must still count; with Shift, Ctrl or
    // another modifier the key is left to Qt.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    PushButton *button = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        button = firstReady(m_defaultButtons);
    else if (key == Qt::Key_Escape)
        button = firstReady(m_cancelButtons);
    if (!button) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    button->Push();
}

PushButton *Window::firstReady(const QList<QPointer<PushButton>> &buttons)
{
    // Several buttons may be marked for the same key, for instance one on each panel; the first
    // usable one in creation order gets it.
    for (const QPointer<PushButton> &button : buttons) {
        if (button && button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}

QWidget *Window::hookable(const QString &name, const char *use) const
{
    // lookup() has already checked that the control is a QWidget, or returned null, so the cast
    // needs no test.
    return static_cast<QWidget *>(lookup(name, QWidget::staticMetaObject, use));
}

// The hooks from here to onDoubleClick() work alike: hookable() finds the widget or warns,
// ControlEvents::of() gives the object that keeps its handlers, and the pointer returned as bool
// tells whether the hook was placed.
bool Window::onKeyDown(const QString &name, std::function<bool(const QString &)> handler)
{
    QWidget *c = hookable(name, "onKeyDown()");
    if (c)
        ControlEvents::of(c)->keyDown = std::move(handler);
    return c;
}

bool Window::onKeyUp(const QString &name, std::function<void(const QString &)> handler)
{
    QWidget *c = hookable(name, "onKeyUp()");
    if (c)
        ControlEvents::of(c)->keyUp = std::move(handler);
    return c;
}

bool Window::onMouseDown(const QString &name, std::function<bool(int, int)> handler)
{
    QWidget *c = hookable(name, "onMouseDown()");
    if (c)
        ControlEvents::of(c)->mouseDown = std::move(handler);
    return c;
}

bool Window::onGotFocus(const QString &name, std::function<void()> handler)
{
    QWidget *c = hookable(name, "onGotFocus()");
    if (c)
        ControlEvents::of(c)->gotFocus = std::move(handler);
    return c;
}

bool Window::onLostFocus(const QString &name, std::function<void()> handler)
{
    QWidget *c = hookable(name, "onLostFocus()");
    if (c)
        ControlEvents::of(c)->lostFocus = std::move(handler);
    return c;
}

bool Window::onEdited(const QString &name, std::function<void()> handler)
{
    QWidget *c = hookable(name, "onEdited()");
    if (c)
        ControlEvents::of(c)->edited = std::move(handler);
    return c;
}

bool Window::onMouseEnter(const QString &name, std::function<void()> handler)
{
    QWidget *c = hookable(name, "onMouseEnter()");
    if (c)
        ControlEvents::of(c)->mouseEnter = std::move(handler);
    return c;
}

bool Window::onDoubleClick(const QString &name, std::function<void()> handler)
{
    QWidget *c = hookable(name, "onDoubleClick()");
    if (c)
        ControlEvents::of(c)->doubleClick = std::move(handler);
    return c;
}

bool Window::onContextualMenu(const QString &name,
                              std::function<bool(QMenu *base, int x, int y)> handler)
{
    auto *field = qobject_cast<TextField *>(
        lookup(name, TextField::staticMetaObject, "onContextualMenu()"));
    // This handler is kept by the field itself and not by ControlEvents, hence the lookup for a
    // TextField.
    if (field)
        field->setContextualMenuHandler(std::move(handler));
    return field;
}

bool Window::onOpen(const QString &name, std::function<void()> handler)
{
    // Any class of control will do, so only a missing name fails. The name serves for this check
    // alone: the handler is tied to the opening of the window, not to the control.
    if (!lookup(name, QObject::staticMetaObject, "onOpen()"))
        return false;
    if (m_opened)
        handler();
    else
        m_openHandlers << std::move(handler);
    return true;
}

void Window::setBackdrop(std::shared_ptr<const QPixmap> picture)
{
    // The picture is shared, not copied, and stays alive while the window holds it; null removes
    // the backdrop.
    m_backdrop = std::move(picture);
    m_content->update();
}

bool Window::paintContent(QPainter &painter)
{
    // The colour goes first, so that it shows through transparent parts of the picture. The
    // picture is stretched to the whole area, whatever its own proportions. An override replaces
    // both unless it calls this one.
    if (m_backColour.isValid())
        painter.fillRect(m_content->rect(), m_backColour);
    if (m_backdrop && !m_backdrop->isNull())
        painter.drawPixmap(m_content->rect(), *m_backdrop);
    return true;
}

void Window::setMenuBarModel(MenuBarModel *model)
{
    // The window keeps a plain pointer and does not delete the model; the bar made from it belongs
    // to QMainWindow.
    m_menuBarModel = model;
    setMenuBar(model ? model->createMenuBar(this) : nullptr);
}

void Window::addMenuHandler(const QString &item, std::function<bool()> handler)
{
    // A second handler for the same item replaces the first.
    m_menuHandlers.insert(item, std::move(handler));
}

bool Window::hasMenuHandler(const QString &item) const
{
    return m_menuHandlers.contains(item);
}

bool Window::runMenuHandler(const QString &item)
{
    // The handler's own result is dropped: true means only that there was a handler to run.
    const auto it = m_menuHandlers.constFind(item);
    if (it == m_menuHandlers.constEnd())
        return false;
    (*it)();
    return true;
}

Window *Window::active()
{
    // Null also when the active window is of another kind, such as a message box.
    return qobject_cast<Window *>(QApplication::activeWindow());
}
