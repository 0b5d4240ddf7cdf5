#pragma once

#include <QPlainTextEdit>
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
};

inline void TextArea::AppendText(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
