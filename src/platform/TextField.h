#pragma once

#include "TextEditWatch.h"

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

Q_SIGNALS:
    // The user changed the text: by a key, the context menu, a drop or a middle-click paste.
    // A key that changes nothing (a move, Copy, Select All) is no edit, nor is text set by code.
    void userEdited();

protected:
    bool event(QEvent *event) override
    {
        bool changed = false;
        const bool result = m_editWatch.deliver(
            this, event, [this] { return text(); }, [&] { return QLineEdit::event(event); },
            changed);
        if (changed)
            Q_EMIT userEdited();
        return result;
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        std::unique_ptr<QMenu> menu(createStandardContextMenu());
        if (!m_contextualMenu || m_contextualMenu(menu.get(), event->pos().x(), event->pos().y()))
            menu->exec(event->globalPos());
    }

private:
    std::function<bool(QMenu *, int, int)> m_contextualMenu;
    TextEditWatch m_editWatch;
};
