#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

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
};

inline void TextArea::AppendText(const QString &text)
{
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
