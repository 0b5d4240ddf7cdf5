#pragma once

#include "TextEditWatch.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

// A text area of plain text.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr) : QPlainTextEdit(parent)
    {
        // Lines wrap at the area's width, so its text never scrolls sideways; without this
        // Qt may keep a horizontal scroll bar once the vertical one narrows the area.
        setLineWrapMode(WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    bool ReadOnly() const { return isReadOnly(); }
    // Adds `text` at the very end, also while the area is read-only; the insertion point
    // and the selection stay where they were.
    void AppendText(const QString &text);

    // Runs an editing command that the user chose, such as the Edit menu's Cut or Paste: a
    // change of the text is an edit, as a typed one is.
    void runEditCommand(const std::function<void()> &command)
    {
        bool changed = false;
        m_editWatch.command(
            this, [this] { return toPlainText(); }, command, changed);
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
        return watched(event, [&] { return QPlainTextEdit::event(event); });
    }
    bool viewportEvent(QEvent *event) override
    {
        return watched(event, [&] { return QPlainTextEdit::viewportEvent(event); });
    }

private:
    template<class Deliver>
    bool watched(QEvent *event, Deliver deliver)
    {
        bool changed = false;
        const bool result = m_editWatch.deliver(
            this, event, [this] { return toPlainText(); }, deliver, changed);
        if (changed)
            Q_EMIT userEdited();
        return result;
    }

    TextEditWatch m_editWatch;
};

inline void TextArea::AppendText(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
