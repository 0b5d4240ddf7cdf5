#pragma once

#include "TextEditWatch.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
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
    // Tab is typed into the field rather than moving the focus on (Shift+Tab still moves it
    // back); a read-only field swallows it.
    void setAcceptTabs(bool on) { m_acceptTabs = on; }
    bool AcceptTabs() const { return m_acceptTabs; }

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
            this, event, [this] { return text(); },
            [&] { return takeTab(event) || QLineEdit::event(event); }, changed);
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
    // Before Qt's own handling, which moves the focus on a Tab.
    bool takeTab(QEvent *event)
    {
        if (!m_acceptTabs || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab
            || (key->modifiers()
                & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (!isReadOnly())
            insert(QStringLiteral("\t"));
        return true;
    }

    std::function<bool(QMenu *, int, int)> m_contextualMenu;
    TextEditWatch m_editWatch;
    bool m_acceptTabs = false;
};
