#include "MagicSpellerTA.h"

#include "ControlEvents.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

MagicSpellerTA::MagicSpellerTA(QWidget *parent) : TextArea(parent) {}

void MagicSpellerTA::setKeyDownHandler(std::function<bool(const QString &)> handler)
{
    m_keyDown = std::move(handler);
}

void MagicSpellerTA::setContextualMenuHandler(std::function<bool(QMenu *, int, int)> handler)
{
    m_contextualMenu = std::move(handler);
}

void MagicSpellerTA::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (m_keyDown)
        m_keyDown(ControlEvents::keyText(event));
    if (m_singleLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    TextArea::keyPressEvent(event);
}

void MagicSpellerTA::setSingleLine(bool on)
{
    m_singleLine = on;
    setLineWrapMode(on ? NoWrap : WidgetWidth);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Wrapped text never needs one; one line scrolls with the insertion point.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MagicSpellerTA::insertFromMimeData(const QMimeData *source)
{
    if (!m_singleLine || !source->hasText()) {
        TextArea::insertFromMimeData(source);
        return;
    }
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    insertPlainText(source->text().replace(lineBreaks, QStringLiteral(" ")));
}

void MagicSpellerTA::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!m_contextualMenu || m_contextualMenu(menu.get(), event->pos().x(), event->pos().y()))
        menu->exec(event->globalPos());
}
