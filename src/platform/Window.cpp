#include "Window.h"

#include "ControlBuilder.h"
#include "MenuBarModel.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

// The content area: paints the window's backdrop or its own drawing, and tells the
// window when its size changes.
class WindowContent : public QWidget
{
public:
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
    WindowRegistry::forget(this);
}

void Window::open()
{
    build();
    // The content area takes its designed size now, before the open handler reads it.
    if (layout())
        layout()->activate();
    Event_Open();
    if (m_showWhenBuilt && WindowRegistry::find(metaObject()) == this)
        Show();
}

void Window::applySettings(const WindowSettings &s)
{
    setWindowTitle(s.title);
    Qt::WindowFlags flags = s.frame == WindowSettings::ModelessDialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (s.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (s.maximizeButton && s.resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (s.frame == WindowSettings::Floating)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    if (!s.menuBarVisible)
        setMenuWidget(nullptr);
    const int menuHeight
        = (s.menuBarVisible && menuWidget()) ? menuWidget()->sizeHint().height() : 0;
    if (s.resizable) {
        resize(s.width, s.height + menuHeight);
    } else {
        m_content->setFixedSize(s.width, s.height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        setFixedSize(s.width, s.height + menuHeight);
    }
    if (s.centred) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.center() - QPoint(width() / 2, height() / 2));
    }
    m_showWhenBuilt = s.visible;
}

void Window::buildControls(const QList<ControlDesign> &design)
{
    for (const ControlDesign &spec : design)
        addControl(spec);
}

QObject *Window::addControl(const ControlDesign &spec)
{
    QObject *created = ControlBuilder::create(m_content, spec);
    m_controls << created;
    return created;
}

QObject *Window::findControl(const QString &name) const
{
    for (const QPointer<QObject> &c : m_controls) {
        if (c && c->objectName() == name)
            return c;
    }
    return nullptr;
}

void Window::Show()
{
    show();
    raise();
    activateWindow();
}

void Window::Close()
{
    hide();
    end();
}

void Window::end()
{
    WindowRegistry::forget(this);
    deleteLater();
}

void Window::closeEvent(QCloseEvent *event)
{
    event->accept();
    end();
}

void Window::setBackdrop(std::shared_ptr<const QPixmap> picture)
{
    m_backdrop = std::move(picture);
    m_content->update();
}

bool Window::paintContent(QPainter &painter)
{
    if (m_backdrop && !m_backdrop->isNull())
        painter.drawPixmap(m_content->rect(), *m_backdrop);
    return true;
}

void Window::setMenuBarModel(MenuBarModel *model)
{
    m_menuBarModel = model;
    setMenuBar(model ? model->createMenuBar(this) : nullptr);
}

void Window::addMenuHandler(const QString &item, std::function<bool()> handler)
{
    m_menuHandlers.insert(item, std::move(handler));
}

bool Window::hasMenuHandler(const QString &item) const
{
    return m_menuHandlers.contains(item);
}

bool Window::runMenuHandler(const QString &item)
{
    const auto it = m_menuHandlers.constFind(item);
    if (it == m_menuHandlers.constEnd())
        return false;
    (*it)();
    return true;
}

Window *Window::active()
{
    return qobject_cast<Window *>(QApplication::activeWindow());
}
