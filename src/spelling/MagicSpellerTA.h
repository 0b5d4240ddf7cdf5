#pragma once

#include "TextArea.h"

#include <functional>

class QMenu;

// The text area of the question, the choices and the notes. It shows plain text and raises
// its own key and context-menu events to the window; checking the spelling of its words
// comes with the spell checker.
class MagicSpellerTA : public TextArea
{
    Q_OBJECT
public:
    explicit MagicSpellerTA(QWidget *parent = nullptr);

    // Runs for every key press with the key as text, before the area takes the key; the
    // area takes it whatever the handler answers (and refuses typing while read-only).
    void setKeyDownHandler(std::function<bool(const QString &key)> handler);
    // Runs before the context menu shows, with the menu and the click position; the menu
    // shows only when the handler answers true. Without a handler it always shows.
    void setContextualMenuHandler(std::function<bool(QMenu *base, int x, int y)> handler);

    // A one-line area: the text does not wrap, Return and Enter add no line break (they go
    // on to the window), and pasted or dropped line breaks become blanks.
    void setSingleLine(bool on);
    bool isSingleLine() const { return m_singleLine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    std::function<bool(const QString &)> m_keyDown;
    std::function<bool(QMenu *, int, int)> m_contextualMenu;
    bool m_singleLine = false;
};
