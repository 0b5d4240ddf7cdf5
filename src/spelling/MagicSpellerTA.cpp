#include "MagicSpellerTA.h"

#include "ControlEvents.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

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
    TextArea::keyPressEvent(event);
}

void MagicSpellerTA::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!m_contextualMenu || m_contextualMenu(menu.get(), event->pos().x(), event->pos().y()))
        menu->exec(event->globalPos());
}
