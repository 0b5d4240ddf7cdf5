#pragma once

#include "ControlDesign.h"
#include "WindowSettings.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

class MenuBarModel;
class PushButton;
class QMenu;
class QPainter;

// A window of the program, built from its design: settings first, then the controls in
// creation order, then its menu handlers and its open handler. Windows are single
// instances reached through WindowRegistry; Close() ends the instance.
class Window : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // The area below the menu bar that holds the controls, in window coordinates.
    QWidget *content() const { return m_content; }
    // The control of that name, when it is of class T; otherwise null, and a warning that
    // names the window and the control.
    template<class T = QObject>
    T *control(const QString &name) const
    {
        return qobject_cast<T *>(lookup(name, T::staticMetaObject, nullptr));
    }
    // Every control, in creation order; a deleted control is a null entry.
    QList<QPointer<QObject>> controls() const { return m_controls; }

    void Show();
    // Maximises the window, or brings it back from maximised or minimised; a window not yet
    // shown opens so.
    void Maximize();
    void Restore();
    // Hides the window and ends its instance, its timers stopped; it is deleted once control
    // returns to the event loop, never at once.
    void Close();

    void setBackdrop(std::shared_ptr<const QPixmap> picture);
    std::shared_ptr<const QPixmap> Backdrop() const { return m_backdrop; }

    // Menus: the bar that this window shows, and the handlers it registers by item name.
    void setMenuBarModel(MenuBarModel *model);
    MenuBarModel *menuBarModel() const { return m_menuBarModel; }
    void addMenuHandler(const QString &item, std::function<bool()> handler);
    bool hasMenuHandler(const QString &item) const;
    // Runs the handler registered under `item`; false when there is none.
    bool runMenuHandler(const QString &item);
    // The program's window in front, if any.
    static Window *active();

    // The content size of the design when the window opened scaled down to fit the screen;
    // empty when it opened at its design size.
    QSize scaledFromSize() const { return m_scaledFrom; }
    // The part of the screen that a window may take, its frame included: the primary screen's
    // area less the desktop's panels. Empty where there is no screen to fit, as on Qt's
    // headless platform unless it was given one (its configfile option).
    static QRect availableArea();

protected:
    void applySettings(const WindowSettings &settings);
    // Creates controls after those that exist; a name used twice logs a warning, and
    // lookups find the first control of that name.
    void buildControls(const QList<ControlDesign> &design);
    QObject *addControl(const ControlDesign &spec);

    // Connects a control's signal to a member function of `receiver`, which may take fewer of
    // the signal's arguments. A control that is missing or of another class connects nothing
    // and logs a warning; the result says whether it connected.
    template<class Control, class Signal, class Receiver, class Handler>
    bool on(const QString &name, Signal Control::*controlSignal, const Receiver *receiver,
            Handler handler)
    {
        auto *c = qobject_cast<Control *>(lookup(name, Control::staticMetaObject, "on()"));
        return c && connect(c, controlSignal, receiver, handler);
    }
    // The same with any callable, connected for as long as the window lives.
    template<class Control, class Signal, class Handler>
    bool on(const QString &name, Signal Control::*controlSignal, Handler handler)
    {
        auto *c = qobject_cast<Control *>(lookup(name, Control::staticMetaObject, "on()"));
        return c && connect(c, controlSignal, this, std::move(handler));
    }

    // Hooks for a control's events that carry arguments or answer with a result, by the
    // control's name; like on(), a missing control or one that is not a widget connects
    // nothing, logs a warning and answers false. A second hook of the same event replaces
    // the first. Keys are text as ControlEvents::keyText gives them.
    // True from the handler consumes the key: the control does not get it.
    bool onKeyDown(const QString &name, std::function<bool(const QString &key)> handler);
    bool onKeyUp(const QString &name, std::function<void(const QString &key)> handler);
    // x and y in the control's own coordinates; true keeps the press from the control.
    bool onMouseDown(const QString &name, std::function<bool(int x, int y)> handler);
    bool onGotFocus(const QString &name, std::function<void()> handler);
    bool onLostFocus(const QString &name, std::function<void()> handler);
    bool onMouseEnter(const QString &name, std::function<void()> handler);
    // For a text field or area, a change of its text by the user (ControlEvents::edited).
    bool onEdited(const QString &name, std::function<void()> handler);
    // For a list, a double click on one of its rows.
    bool onDoubleClick(const QString &name, std::function<void()> handler);
    // For a text field, the filling of its context menu (see TextField).
    bool onContextualMenu(const QString &name,
                          std::function<bool(QMenu *base, int x, int y)> handler);
    // Runs once as the window opens: after build() has made every control and before
    // Event_Open. Hooked after the window has opened, it runs at once.
    bool onOpen(const QString &name, std::function<void()> handler);

    // The window's design: settings, controls and menu handlers.
    virtual void build() {}
    virtual void Event_Open() {}
    // Draws the content area; false lets the backdrop be drawn.
    virtual bool paintContent(QPainter &painter);
    virtual void contentResized() {}

    // The close box or the window manager's close. True lets the window close as Close()
    // does; a window whose close is its Exit runs that instead and answers false.
    virtual bool CloseRequested() { return true; }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class WindowRegistry;
    friend class WindowContent;
    void open();
    QObject *createControl(const ControlDesign &spec);
    // The design's content size, or a smaller one of the same shape that fits, with the menu
    // bar and the frame, into the available area.
    static QSize fittedContentSize(const QSize &design, int menuHeight);
    void applyTabOrder();
    // The control of that name when it is a `wanted`; otherwise null and a warning, which
    // says what `use` was asking for when it is given.
    QObject *lookup(const QString &name, const QMetaObject &wanted, const char *use) const;
    void warn(const QString &message) const;
    void end();
    QWidget *hookable(const QString &name, const char *use) const;
    // The first of `buttons` that is shown (its panels included) and enabled.
    static PushButton *firstReady(const QList<QPointer<PushButton>> &buttons);

    QWidget *m_content;
    QSize m_scaledFrom;
    QList<QPointer<QObject>> m_controls;
    QHash<QString, QPointer<QObject>> m_byName;
    QList<std::pair<int, QPointer<QWidget>>> m_tabIndexes;
    std::shared_ptr<const QPixmap> m_backdrop;
    QColor m_backColour;
    MenuBarModel *m_menuBarModel = nullptr;
    QHash<QString, std::function<bool()>> m_menuHandlers;
    bool m_showWhenBuilt = true;
    bool m_opened = false;
    QList<std::function<void()>> m_openHandlers;
    QList<QPointer<PushButton>> m_defaultButtons;
    QList<QPointer<PushButton>> m_cancelButtons;
};
