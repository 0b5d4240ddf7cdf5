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

    // Runs an editing command that the user chose, such as the Edit menu's Cut or Paste: a
    // change of the text is an edit, as a typed one is.
    void runEditCommand(const std::function<void()> &command)
    {
        bool changed = false;
        m_editWatch.command(
            this, [this] { return text(); }, command, changed);
        if (changed)
            Q_EMIT userEdited();
    }

Q_SIGNALS:
    // The user changed the text: by a key, the context menu, a drop, a middle-click paste or
    // an editing command. A key or command that changes nothing (a move, Copy, Select All) is
    // no edit, nor is text set by code.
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
