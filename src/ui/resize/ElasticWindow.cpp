#include "ElasticWindow.h"

#include "Line.h"
#include "MessageService.h"
#include "TextSize.h"

#include <QEvent>

#include <new>
#include <stdexcept>
#include <typeinfo>

namespace {

void reportError(const QString &kind, const QString &message)
{
    MsgBox(QStringLiteral("An Elastic Window error occurred.\n\nType: %1\nMessage: %2\n")
               .arg(kind, message));
}

// Runs `work`; any exception is reported in one message box and the window goes on.
template<class Work>
void guarded(Work &&work)
{
    try {
        work();
    } catch (const std::bad_cast &e) {
        reportError(QStringLiteral("Illegal Cast Exception"), QString::fromUtf8(e.what()));
    } catch (const std::out_of_range &e) {
        reportError(QStringLiteral("Out Of Bounds Exception"), QString::fromUtf8(e.what()));
    } catch (const std::bad_alloc &e) {
        reportError(QStringLiteral("Out Of Memory Exception"), QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        reportError(QStringLiteral("Runtime Exception"), QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown Exception"), QString());
    }
}

int percent(int now, int initial)
{
    return initial == 0 ? 0 : now * 100 / initial;
}

} // namespace

ElasticWindow::ElasticWindow(QWidget *parent) : Window(parent) {}

QString ElasticWindow::Version()
{
    return QStringLiteral("2.0");
}

void ElasticWindow::Event_Open()
{
    InitWin();
    Open();
    m_opened = true;
    ResizeWindow(true);
}

void ElasticWindow::InitWin()
{
    guarded([this] {
        m_ignored.clear();
        m_mode = 1;
        // A window that opened scaled down to fit the screen keeps its design as the 100 %,
        // so that the first pass scales its controls down with it.
        m_initialSize = scaledFromSize().isEmpty() ? content()->size() : scaledFromSize();
        GrabAllWindowControls();
    });
}

void ElasticWindow::GrabAllWindowControls()
{
    m_records.clear();
    const QList<QPointer<QObject>> all = controls();
    m_records.reserve(all.size());
    for (const QPointer<QObject> &control : all)
        m_records << ElasticWindowControl::record(control);
}

bool ElasticWindow::event(QEvent *event)
{
    const bool handled = Window::event(event);
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return handled;
}

void ElasticWindow::contentResized()
{
    ResizeWindow(false);
    Resized();
}

void ElasticWindow::Ignore(const QString &name, bool ignore)
{
    m_ignored.insert(name, ignore);
}

bool ElasticWindow::IsBeingIgnored(const QString &name) const
{
    return m_ignored.value(name, false);
}

void ElasticWindow::ResetSize()
{
    guarded([this] {
        m_initialSize = content()->size();
        GrabAllWindowControls();
    });
}

void ElasticWindow::ResizeFonts(bool resize, bool applyNow)
{
    guarded([&] {
        m_resizeFonts = resize;
        if (applyNow)
            ResizeWindow(true);
    });
}

void ElasticWindow::ResizeMode(int mode)
{
    guarded([&] { m_mode = mode; });
}

void ElasticWindow::moveControl(QWidget *control, int left, int top)
{
    if (!control)
        return;
    if (!m_opened) {
        control->move(left, top);
        return;
    }
    const QSize size = content()->size();
    for (ElasticWindowControl &record : m_records) {
        if (record.control() != control)
            continue;
        record.setLeft(left);
        record.setTop(top);
        break;
    }
    control->move(percent(size.width(), m_initialSize.width()) * left / 100,
                  percent(size.height(), m_initialSize.height()) * top / 100);
}

void ElasticWindow::setControlTextSize(QWidget *control, int size)
{
    if (!control)
        return;
    // Also while Open runs: the controls are recorded by then, and the first pass follows.
    for (ElasticWindowControl &record : m_records) {
        if (record.control() == control) {
            record.setTextSize(size);
            break;
        }
    }
    setTextSize(control, m_opened ? textPercent() * (size > 0 ? size : 13) / 100 : size);
}

int ElasticWindow::textPercent() const
{
    const QSize size = content()->size();
    const int widthPercent = percent(size.width(), m_initialSize.width());
    const int heightPercent = percent(size.height(), m_initialSize.height());
    return m_resizeFonts ? qMin(widthPercent, heightPercent) : 100;
}

void ElasticWindow::ResizeWindow(bool force)
{
    if (!m_opened)
        return;
    const QSize size = content()->size();
    if (!force && size == m_lastSize)
        return;
    m_lastSize = size;

    // Only a window on screen is hidden and shown again: one that is not shown yet (a pass
    // during Open) must not appear early.
    const bool hideDuringPass = m_mode == 2 && isVisible();
    const bool wasActive = isActiveWindow();
    if (hideDuringPass)
        hide();
    guarded([&] { placeControls(size); });
    if (hideDuringPass) {
        show();
        if (wasActive)
            activateWindow();
    }
}

void ElasticWindow::placeControls(const QSize &size)
{
    const int widthPercent = percent(size.width(), m_initialSize.width());
    const int heightPercent = percent(size.height(), m_initialSize.height());
    const int textPercent = this->textPercent();
    const auto byWidth = [=](int value) { return widthPercent * value / 100; };
    const auto byHeight = [=](int value) { return heightPercent * value / 100; };

    for (const ElasticWindowControl &record : std::as_const(m_records)) {
        if (record.NotARec())
            continue;
        // Classes are checked again rather than trusted from the record: the control may have
        // been deleted (null) since it was recorded.
        if (record.ControlType() == static_cast<int>(ElasticWindowControl::Type::Line)) {
            if (auto *line = qobject_cast<Line *>(record.control()))
                line->setPoints(QLine(byWidth(record.Left()), byHeight(record.Top()),
                                      byWidth(record.Width()), byHeight(record.Height())));
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(record.control());
        if (!widget || IsBeingIgnored(widget->objectName()))
            continue;
        widget->setGeometry(byWidth(record.Left()), byHeight(record.Top()), byWidth(record.Width()),
                            byHeight(record.Height()));
        // A size that scales down to 0 is applied as 0, which controls take as the default
        // size: below about 8 % text cannot get any smaller and shows at its normal size.
        if (ElasticWindowControl::scalesText(record.ControlType()))
            setTextSize(widget, textPercent * record.TextSize() / 100);
    }
}
