#pragma once

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <functional>
#include <memory>

class TextField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    bool ReadOnly() const { return isReadOnly(); }

    // The handler fills the field's standard context menu (x and y in the field's own
    // coordinates); false keeps the menu from showing.
    void setContextualMenuHandler(std::function<bool(QMenu *base, int x, int y)> handler)
    {
        m_contextualMenu = std::move(handler);
    }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        std::unique_ptr<QMenu> menu(createStandardContextMenu());
        if (!m_contextualMenu || m_contextualMenu(menu.get(), event->pos().x(), event->pos().y()))
            menu->exec(event->globalPos());
    }

private:
    std::function<bool(QMenu *, int, int)> m_contextualMenu;
};
