#pragma once

#include "TextArea.h"

#include <QColor>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QMenu;

// What a spelling item of the context menu does; the item carries it, so a suggestion that
// reads like one of the fixed items is still a suggestion.
enum class SpellMenuChoice { Suggestion, Learn, NoSuggestions, NoSpellingError };

// Carries out a spelling item chosen from the context menu of `theField`: replaces the
// selected word with `choice`, learns it, or only returns the caret.
void MagicSpeller_CMchoose(SpellMenuChoice kind, const QString &choice);

// The text area of the question, the choices, the notes, the terms and the review texts. It
// checks the spelling of the word the caret leaves, offers suggestions for the word under the
// pointer in its context menu, and raises its own events to the window that holds it.
//
// Colours are an overlay (extra selections) over the area's own text colour: they make no
// undo entries and typed text never takes them. The checker sees the text with CR at every
// line end, so offsets match the area's own and a line end separates words.
class MagicSpellerTA : public TextArea
{
    Q_OBJECT
public:
    explicit MagicSpellerTA(QWidget *parent = nullptr);
    ~MagicSpellerTA() override;

    // --- Events raised to the holder -----------------------------------------------------

    // Runs for every key press with the key as text, before the area takes the key; the
    // area takes it whatever the handler answers (and refuses typing while read-only).
    void setKeyDownHandler(std::function<bool(const QString &key)> handler);
    // Runs while the context menu is built, after the spelling items, with the menu and the
    // click position; the menu shows when spelling items were added or the handler answers
    // true.
    void setContextualMenuHandler(std::function<bool(QMenu *base, int x, int y)> handler);
    // Runs for every chosen item of the context menu, after the area's own action.
    void setContextualMenuActionHandler(std::function<bool(QAction *hitItem)> handler);
    // Runs after every change of the selection or the caret.
    void setSelChangeHandler(std::function<void()> handler);
    // Runs after the spell checker changed the text (a suggestion from the menu, or the
    // dialog's Replace and "+"): the holder takes it as the user's own edit.
    void setCheckerEditHandler(std::function<void()> handler);

    // --- Text and selection, as the spell checker sees them -------------------------------

    // The text with CR at every line end.
    QString Text() const;
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelection(int start, int length);
    // Replaces the selection as the user's own edit (undoable; the holder hears of it).
    void setSelText(const QString &text);
    // Colours the selected characters; the area's text colour (or the checker's) clears the
    // overlay. An empty selection changes nothing: typed text is never coloured.
    void setSelTextColor(const QColor &colour);
    // The overlay colour of the character at `offset`, or the area's text colour.
    QColor colourAt(int offset) const;
    // The character offset nearest to a point of the area.
    int CharPosAtXY(int x, int y) const;

    // --- Context menu --------------------------------------------------------------------

    // Builds the context menu for a click at `pos` (selecting the word under it); `show`
    // says whether it should be shown. The spelling items are tagged as the checker's.
    std::unique_ptr<QMenu> constructContextualMenu(const QPoint &pos, bool *show);
    // Carries out a chosen item of that menu and raises the holder's event.
    bool contextualMenuAction(QAction *hitItem);

    // A one-line area: the text does not wrap, Return and Enter add no line break (they go
    // on to the window), and pasted or dropped line breaks become blanks.
    void setSingleLine(bool on);
    bool isSingleLine() const { return m_singleLine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    struct Run
    {
        int start;
        int end;
        QColor colour;
    };

    void selChange();
    void contentsChanged(int position, int removed, int added);
    void clearOverlay(int start, int end);
    void showOverlay();
    bool isTextColour(const QColor &colour) const;

    std::function<bool(const QString &)> m_keyDown;
    std::function<bool(QMenu *, int, int)> m_contextualMenu;
    std::function<bool(QAction *)> m_contextualMenuAction;
    std::function<void()> m_selChange;
    std::function<void()> m_checkerEdit;
    bool m_singleLine = false;

    QList<Run> m_overlay; // sorted, not overlapping
    QString theLastKey;
    int prevSelPos = 0;
    int m_seenAnchor = 0;
    int m_seenPosition = 0;
    bool m_inSelChange = false;
};
