#pragma once

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

// A text area of plain text.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    bool ReadOnly() const { return isReadOnly(); }
    // Adds `text` at the very end, also while the area is read-only; the insertion point
    // and the selection stay where they were.
    void AppendText(const QString &text);

Q_SIGNALS:
    // The user changed the text: by a key, the context menu, a drop or a middle-click paste.
    // A key that changes nothing (a move, Copy, Select All) is no edit, nor is text set by code.
    void userEdited();

protected:
    bool event(QEvent *event) override
    {
        return watchUserEdit(event, [&] { return QPlainTextEdit::event(event); });
    }
    bool viewportEvent(QEvent *event) override
    {
        return watchUserEdit(event, [&] { return QPlainTextEdit::viewportEvent(event); });
    }

private:
    static bool mayEdit(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
        }
    }
    // Delivers the event and compares the text before and after it.
    template<class Deliver>
    bool watchUserEdit(QEvent *event, Deliver deliver)
    {
        if (m_watching || !mayEdit(event->type()))
            return deliver();
        m_watching = true;
        const QString before = toPlainText();
        const QPointer<TextArea> self(this);
        const bool result = deliver();
        if (!self)
            return result;
        m_watching = false;
        if (toPlainText() != before)
            Q_EMIT userEdited();
        return result;
    }

    bool m_watching = false;
};

inline void TextArea::AppendText(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
