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

class MenuBarModel;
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
    // The control of that name, when it is of class T; null otherwise.
    template<class T = QObject>
    T *control(const QString &name) const
    {
        return qobject_cast<T *>(findControl(name));
    }
    // Every control, in creation order; a deleted control is a null entry.
    QList<QPointer<QObject>> controls() const { return m_controls; }

    void Show();
    // Hides the window and ends its instance; it is deleted once control returns to the
    // event loop, never at once.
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

protected:
    void applySettings(const WindowSettings &settings);
    void buildControls(const QList<ControlDesign> &design);
    QObject *addControl(const ControlDesign &spec);

    // Connects a control's event to a handler of the window.
    template<class Control, class W>
    void on(const QString &name, void (Control::*event)(), W *window, void (W::*handler)())
    {
        if (Control *c = control<Control>(name))
            connect(c, event, window, handler);
    }

    // The window's design: settings, controls and menu handlers.
    virtual void build() {}
    virtual void Event_Open() {}
    // Draws the content area; false lets the backdrop be drawn.
    virtual bool paintContent(QPainter &painter);
    virtual void contentResized() {}

    void closeEvent(QCloseEvent *event) override;

private:
    friend class WindowRegistry;
    friend class WindowContent;
    void open();
    QObject *findControl(const QString &name) const;
    void end();

    QWidget *m_content;
    QList<QPointer<QObject>> m_controls;
    std::shared_ptr<const QPixmap> m_backdrop;
    MenuBarModel *m_menuBarModel = nullptr;
    QHash<QString, std::function<bool()>> m_menuHandlers;
    bool m_showWhenBuilt = true;
};
