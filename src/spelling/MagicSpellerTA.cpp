/*
 * Colours misspelt words as the caret leaves them and offers suggestions in a context menu.
 * keyPressEvent notes the key and the caret before an edit; selChange then uses both to choose the
 * word to look up, sharing theField, originPos and thisWord with the checker's getThisWord.
 * Colours are kept in m_overlay as sorted, separate runs of character offsets, which
 * contentsChanged moves along with edits and showOverlay draws as extra selections, leaving the
 * document's own formats untouched.
 */
#include "MagicSpellerTA.h"

#include "ControlEvents.h"
#include "MagicSpeller.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>

#include <algorithm>

namespace {

// The property that marks the checker's own menu items, with their SpellMenuChoice.
constexpr const char *kSpellingItem = "MSresult";

// Keys after which the word the caret left is looked up (by character code).
bool endsWord(char16_t code)
{
    // The gap at 39 is the apostrophe: typing "don't" does not look up "don" halfway. Digits, 48
    // to 57, lie inside a range and so do end a word.
    return code == 8 || (code >= 28 && code <= 38) || (code >= 40 && code <= 62)
        || (code >= 91 && code <= 93) || (code >= 123 && code <= 125);
}

bool isArrow(char16_t code)
{
    // These codes also lie within endsWord's 28 to 38, so an arrow runs both lookups in selChange:
    // the word entered and the word left.
    return code >= 28 && code <= 31;
}

// Line ends as the checker sees them: each one CR, so every offset stays the same.
QString withCrLineEnds(QString text)
{
    for (QChar &c : text) {
        // toPlainText yields line feeds and selectedText yields paragraph separators; turning both
        // into CR lets Text and SelText be compared and share offsets.
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\r');
    }
    return text;
}

} // namespace

MagicSpellerTA::MagicSpellerTA(QWidget *parent) : TextArea(parent)
{
    // This colour belongs to the module, so building an area sets it to black for all areas.
    MagicSpeller_textColor = QColor(0, 0, 0);
    connect(document(), &QTextDocument::contentsChange, this, &MagicSpellerTA::contentsChanged);
    // One move can raise both this signal and selectionChanged; selChange drops the repeat by
    // comparing anchor and position with those it last saw.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MagicSpellerTA::selChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &MagicSpellerTA::selChange);
}

MagicSpellerTA::~MagicSpellerTA()
{
    // The base's teardown must not reach the checking of an area half destroyed.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

void MagicSpellerTA::setKeyDownHandler(std::function<bool(const QString &)> handler)
{
    m_keyDown = std::move(handler);
}

void MagicSpellerTA::setContextualMenuHandler(std::function<bool(QMenu *, int, int)> handler)
{
    m_contextualMenu = std::move(handler);
}

void MagicSpellerTA::setContextualMenuActionHandler(std::function<bool(QAction *)> handler)
{
    m_contextualMenuAction = std::move(handler);
}

void MagicSpellerTA::setSelChangeHandler(std::function<void()> handler)
{
    m_selChange = std::move(handler);
}

// Called by setSelText alone, once the text is in; typing and pasting do not reach it.
void MagicSpellerTA::setCheckerEditHandler(std::function<void()> handler)
{
    m_checkerEdit = std::move(handler);
}

// --- Text and selection ---------------------------------------------------------------------

QString MagicSpellerTA::Text() const
{
    return withCrLineEnds(toPlainText());
}

int MagicSpellerTA::SelStart() const
{
    return textCursor().selectionStart();
}

int MagicSpellerTA::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString MagicSpellerTA::SelText() const
{
    return withCrLineEnds(textCursor().selectedText());
}

void MagicSpellerTA::setSelection(int start, int length)
{
    // characterCount includes the closing paragraph separator, so the last valid position is one
    // less. In "abc" the count is 4 and the end 3: setSelection(2, 5) is cut to 2 to 3 and selects
    // "c".
    const int end = document()->characterCount() - 1;
    start = std::clamp(start, 0, end);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MagicSpellerTA::setSelText(const QString &text)
{
    QString plain = text;
    // CR LF pairs must go first; replacing single CRs first would turn each pair into two line
    // ends.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.insertText(plain);
    // textCursor() returns a copy, so the moved cursor is set back to put the caret after the
    // inserted text.
    setTextCursor(cursor);
    if (m_checkerEdit)
        m_checkerEdit();
}

void MagicSpellerTA::setSelTextColor(const QColor &colour)
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (start == end)
        return;
    // Clearing the range first keeps runs from overlapping. The text colour needs no run of its
    // own, so setting it just removes what was there.
    clearOverlay(start, end);
    if (!isTextColour(colour)) {
        // Inserting before the first run that starts at or after the end keeps the list sorted;
        // after the clearing no run overlaps the range, so comparing starts is enough.
        const auto at = std::find_if(m_overlay.begin(), m_overlay.end(),
                                     [&](const Run &run) { return run.start >= end; });
        m_overlay.insert(at, Run{start, end, colour});
    }
    showOverlay();
}

QColor MagicSpellerTA::colourAt(int offset) const
{
    for (const Run &run : m_overlay) {
        // Runs are half open: one from 4 to 9 colours offsets 4 to 8.
        if (offset >= run.start && offset < run.end)
            return run.colour;
    }
    return palette().color(QPalette::Text);
}

int MagicSpellerTA::CharPosAtXY(int x, int y) const
{
    return cursorForPosition(QPoint(x, y)).position();
}

bool MagicSpellerTA::isTextColour(const QColor &colour) const
{
    // Both colours count as uncoloured, so asking for the module's black removes a run and lets
    // the palette's colour show, even where that is not black.
    return colour == MagicSpeller_textColor || colour == palette().color(QPalette::Text);
}

// --- The colour overlay ---------------------------------------------------------------------

void MagicSpellerTA::clearOverlay(int start, int end)
{
    QList<Run> kept;
    for (const Run &run : std::as_const(m_overlay)) {
        // Runs outside the range stay whole, and the others keep what sticks out on either side:
        // clearing 6 to 7 in a run from 4 to 9 leaves 4 to 6 and 7 to 9.
        if (run.end <= start || run.start >= end) {
            kept << run;
            continue;
        }
        if (run.start < start)
            kept << Run{run.start, start, run.colour};
        if (run.end > end)
            kept << Run{end, run.end, run.colour};
    }
    m_overlay = kept;
}

// Keeps the coloured runs on their characters through an edit; inserted text is never
// coloured, so a run that the edit falls inside is split around it.
void MagicSpellerTA::contentsChanged(int position, int removed, int added)
{
    if (m_overlay.isEmpty())
        return;
    // Two characters inserted at 6 into a run from 4 to 9 give a shift of 2 and the runs 4 to 6
    // and 8 to 11. Removing three characters at 2 gives removedEnd 5 and shift -3, so the same run
    // becomes 2 to 6.
    const int removedEnd = position + removed;
    const int shift = added - removed;
    QList<Run> moved;
    for (const Run &run : std::as_const(m_overlay)) {
        const int beforeEnd = std::min(run.end, position);
        if (run.start < beforeEnd)
            moved << Run{run.start, beforeEnd, run.colour};
        const int afterStart = std::max(run.start, removedEnd);
        if (run.end > afterStart)
            moved << Run{afterStart + shift, run.end + shift, run.colour};
    }
    // A reported change may count the closing paragraph separator, so runs are cut at the text's
    // end and empty ones dropped; the cursors in showOverlay need valid positions.
    const int length = document()->characterCount() - 1;
    m_overlay.clear();
    for (Run run : std::as_const(moved)) {
        run.end = std::min(run.end, length);
        if (run.start < run.end)
            m_overlay << run;
    }
    showOverlay();
}

void MagicSpellerTA::showOverlay()
{
    // setExtraSelections replaces the whole set, so each change of m_overlay must be followed by a
    // full rebuild. Extra selections are only painted: they add no undo step and raise no
    // contentsChange.
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(m_overlay.size());
    for (const Run &run : std::as_const(m_overlay)) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(run.start);
        selection.cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        selection.format.setForeground(run.colour);
        selections << selection;
    }
    setExtraSelections(selections);
}

// --- Inline checking ------------------------------------------------------------------------

void MagicSpellerTA::keyPressEvent(QKeyEvent *event)
{
    // Handled before the key is noted, so selecting all is not taken for typing.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const QString key = ControlEvents::keyText(event);
    if (!key.isEmpty()) {
        // Both must be stored before the base class handles the key, because the caret move it
        // makes runs selChange at once. For a space typed after "teh", prevSelPos is 3 while the
        // caret is already at 4, and the lookup goes to 3.
        theLastKey = key;
        prevSelPos = SelStart();
        if (m_keyDown)
            m_keyDown(key);
    }
    if (m_singleLine && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // An ignored key event passes to the parent widget, so a surrounding dialog can still act
        // on Return.
        event->ignore();
        return;
    }
    TextArea::keyPressEvent(event);
}

// Runs once for each change of the selection or the caret. When the caret lands in a word,
// that word shows in the text colour; the word where it stood before a click, an arrow or a
// word-ending key is looked up and coloured.
void MagicSpellerTA::selChange()
{
    // The moves this handler makes itself are no changes of their own.
    if (m_inSelChange)
        return;
    const QTextCursor now = textCursor();
    if (now.anchor() == m_seenAnchor && now.position() == m_seenPosition)
        return;
    m_inSelChange = true;

    if (!document()->isEmpty() && !gDisableInlineChecking && MagicSpellerDB) {
        const int caret = SelStart();
        // No stored key means the caret moved without typing, as by a click; the key is cleared
        // below so that it serves one move only.
        const char16_t code = theLastKey.isEmpty() ? 0 : theLastKey.at(0).unicode();
        if (SelLength() < 1) {
            theField = this;
            QString atCaret;
            if (theLastKey.isEmpty() || isArrow(code)) {
                originPos = caret;
                getThisWord();
                // Acts on the selection that getThisWord leaves, and so takes the colour off the
                // word the caret has entered.
                setSelTextColor(MagicSpeller_textColor);
                atCaret = thisWord;
            }
            if (theLastKey.isEmpty() || endsWord(code)) {
                originPos = prevSelPos;
                getThisWord();
                // Single letters are not looked up, nor is a word the caret is still in, as when
                // an arrow moves within it. After code 8, the backspace, the word gets the text
                // colour without a lookup, since it is being edited.
                if (thisWord.size() >= 2 && thisWord.compare(atCaret, Qt::CaseInsensitive) != 0)
                    setSelTextColor(code != 8 && wordSpelledWrong(thisWord, false)
                                        ? MagicSpeller_hiliteColor
                                        : MagicSpeller_textColor);
                // The lookups work through the selection, so the caret is put back. Each case that
                // runs the first lookup also runs the second, so this one restore covers both.
                setSelection(caret, 0);
            }
        }
        theLastKey.clear();
        prevSelPos = SelStart();
        // Does nothing for a bare caret; a real selection loses its error colours.
        setSelTextColor(MagicSpeller_textColor);
    }

    // Read again because the lookups may have changed the cursor since now was taken. The flag is
    // cleared before the holder's handler runs, so a move that handler makes is treated as a new
    // change.
    const QTextCursor after = textCursor();
    m_seenAnchor = after.anchor();
    m_seenPosition = after.position();
    m_inSelChange = false;
    if (m_selChange)
        m_selChange();
}

// --- Context menu ---------------------------------------------------------------------------

std::unique_ptr<QMenu> MagicSpellerTA::constructContextualMenu(const QPoint &pos, bool *show)
{
    auto menu = std::make_unique<QMenu>(this);
    bool spellingItems = false;
    if (MagicSpellerDB) {
        // The word is taken from the click's position, not from the caret; the caret's place is
        // saved in preCMselStart before getThisWord can move the selection.
        originPos = CharPosAtXY(pos.x(), pos.y());
        theField = this;
        preCMselStart = SelStart();
        getThisWord();
        const auto addItem = [&](const QString &text, SpellMenuChoice kind) {
            QAction *item = menu->addAction(text);
            // The data holds the word and the property its kind, which is all contextualMenuAction
            // needs to carry out the choice.
            item->setData(text);
            item->setProperty(kSpellingItem, static_cast<int>(kind));
            return item;
        };
        if (wordSpelledWrong(thisWord, false)) {
            // Fills the shared MagicSpeller_wordSuggestions that the loop below reads, since the
            // lookup above was made without gathering. In a read-only area the suggestions are
            // disabled, but Learn remains available.
            getSuggestions(thisWord);
            for (const QString &suggestion : std::as_const(MagicSpeller_wordSuggestions))
                addItem(suggestion, SpellMenuChoice::Suggestion)->setEnabled(!isReadOnly());
            if (MagicSpeller_wordSuggestions.isEmpty())
                addItem(QStringLiteral("no suggestions"), SpellMenuChoice::NoSuggestions);
            menu->addSeparator();
            addItem(QStringLiteral("Learn"), SpellMenuChoice::Learn);
        } else {
            addItem(QStringLiteral("no spelling error"), SpellMenuChoice::NoSpellingError);
        }
        spellingItems = true;
    }
    // Called even when the checker is off, and after the spelling items, so entries the holder
    // appends come below them.
    const bool holder = m_contextualMenu && m_contextualMenu(menu.get(), pos.x(), pos.y());
    if (show)
        *show = spellingItems || holder;
    return menu;
}

bool MagicSpellerTA::contextualMenuAction(QAction *hitItem)
{
    if (!hitItem)
        return false;
    // Items added by the holder lack this property and skip the checker; the holder's handler is
    // offered the checker's items as well as its own.
    const QVariant kind = hitItem->property(kSpellingItem);
    if (kind.isValid())
        MagicSpeller_CMchoose(static_cast<SpellMenuChoice>(kind.toInt()),
                              hitItem->data().toString());
    return m_contextualMenuAction && m_contextualMenuAction(hitItem);
}

void MagicSpellerTA::contextMenuEvent(QContextMenuEvent *event)
{
    bool show = false;
    std::unique_ptr<QMenu> menu = constructContextualMenu(event->pos(), &show);
    if (!show)
        return;
    // exec returns null when the menu is dismissed without a choice, and nothing is done then.
    if (QAction *hit = menu->exec(event->globalPos()))
        contextualMenuAction(hit);
}

// --- One-line mode --------------------------------------------------------------------------

void MagicSpellerTA::setSingleLine(bool on)
{
    // The mode works on input: keyPressEvent holds back Return and insertFromMimeData joins pasted
    // lines. Text already in the area is not changed here.
    m_singleLine = on;
    setLineWrapMode(on ? NoWrap : WidgetWidth);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Wrapped text never needs one; one line scrolls with the insertion point.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MagicSpellerTA::insertFromMimeData(const QMimeData *source)
{
    if (!m_singleLine || !source->hasText()) {
        TextArea::insertFromMimeData(source);
        return;
    }
    // The CR LF pair stands first in the pattern, so it becomes one blank and not two: "a", CR,
    // LF, "b" is pasted as "a b".
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    insertPlainText(source->text().replace(lineBreaks, QStringLiteral(" ")));
}
