/*
 * Builds one QAction for each menu item and shares it among all the menu bars made here, so its
 * state is set in one place. A triggered action sends its name to dispatch, which tries the active
 * window's handler, then the focused text field for an editing command, then quitting for the quit
 * item. updateEnabled looks at the same three routes to decide which items are enabled. It runs
 * again when the focus moves, when a menu is about to open and when setAutoEnable is called.
 */
#include "MenuBarModel.h"

#include "QuitService.h"
#include "TextArea.h"
#include "TextField.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

// Compared letter for letter with the item names of the menu design: an item under another name
// gets no standard editing.
const QString kUndo = QStringLiteral("EditUndo");
const QString kCut = QStringLiteral("EditCut");
const QString kCopy = QStringLiteral("EditCopy");
const QString kPaste = QStringLiteral("EditPaste");
const QString kClear = QStringLiteral("EditClear");
const QString kSelectAll = QStringLiteral("EditSelectAll");

// What the standard editing commands need of a text field, for single- and multi-line
// fields alike.
struct TextTarget
{
    QLineEdit *line = nullptr;
    QPlainTextEdit *plain = nullptr;
    QTextEdit *rich = nullptr;

    // The casts give null for a widget of another class and for no widget, so at most one of the
    // three pointers is set.
    static TextTarget focused()
    {
        QWidget *w = QApplication::focusWidget();
        return {qobject_cast<QLineEdit *>(w), qobject_cast<QPlainTextEdit *>(w),
                qobject_cast<QTextEdit *>(w)};
    }
    bool exists() const { return line || plain || rich; }
    // This and the next two queries fall through to `rich` unchecked, so they may be asked only
    // when exists() is true; can() sees to that.
    bool readOnly() const
    {
        return line ? line->isReadOnly() : plain ? plain->isReadOnly() : rich->isReadOnly();
    }
    bool hasSelection() const
    {
        return line ? line->hasSelectedText()
            : plain ? plain->textCursor().hasSelection()
                    : rich->textCursor().hasSelection();
    }
    bool canUndo() const
    {
        return line ? line->isUndoAvailable()
            : plain ? plain->document()->isUndoAvailable()
                    : rich->document()->isUndoAvailable();
    }

    // In a read-only field with a selection, for example, copy and select all are possible, while
    // undo, cut, paste and clear are not.
    bool can(const QString &command) const
    {
        if (!exists())
            return false;
        if (command == kUndo)
            return !readOnly() && canUndo();
        if (command == kCut || command == kClear)
            return !readOnly() && hasSelection();
        if (command == kCopy)
            return hasSelection();
        if (command == kPaste)
            return !readOnly() && !QApplication::clipboard()->text().isEmpty();
        return command == kSelectAll;
    }

    // The command, as the user's own edit of the field: one that changes the text makes the
    // field tell its window, as typing does.
    void perform(const QString &command) const
    {
        // Asked again at the moment of use: the selection, undo history or clipboard may have
        // changed since updateEnabled last ran.
        if (!can(command))
            return;
        const auto apply = [this, &command] { applyTo(command); };
        if (auto *field = qobject_cast<TextField *>(line))
            field->runEditCommand(apply);
        else if (auto *area = qobject_cast<TextArea *>(plain))
            area->runEditCommand(apply);
        else
            apply();
    }

private:
    // Relies on the check in perform: without a selection, del() would delete the character after
    // the cursor, and the last branch takes whatever name is left as select all.
    void applyTo(const QString &command) const
    {
        if (line) {
            if (command == kUndo)
                line->undo();
            else if (command == kCut)
                line->cut();
            else if (command == kCopy)
                line->copy();
            else if (command == kPaste)
                line->paste();
            else if (command == kClear)
                line->del();
            else
                line->selectAll();
        } else if (plain) {
            // textCursor() returns a copy, yet removing text through it edits the document itself;
            // unlike cut, it leaves the clipboard alone.
            if (command == kUndo)
                plain->undo();
            else if (command == kCut)
                plain->cut();
            else if (command == kCopy)
                plain->copy();
            else if (command == kPaste)
                plain->paste();
            else if (command == kClear)
                plain->textCursor().removeSelectedText();
            else
                plain->selectAll();
        } else {
            if (command == kUndo)
                rich->undo();
            else if (command == kCut)
                rich->cut();
            else if (command == kCopy)
                rich->copy();
            else if (command == kPaste)
                rich->paste();
            else if (command == kClear)
                rich->textCursor().removeSelectedText();
            else
                rich->selectAll();
        }
    }
};

} // namespace

MenuBarModel::MenuBarModel(const QList<MenuDesign> &menus, const QString &quitItem)
    : m_menus(menus), m_quitItem(quitItem)
{
    for (const MenuDesign &menu : m_menus) {
        for (const MenuItemDesign &spec : menu.items) {
            const bool separator = spec.text == QLatin1String("-");
            // A separator with text shows it as a section heading: it is a line alone.
            auto *action = new QAction(separator ? QString() : spec.text, this);
            action->setObjectName(spec.name);
            if (separator) {
                action->setSeparator(true);
            } else {
                action->setShortcut(QKeySequence(spec.shortcut));
                if (spec.name == m_quitItem)
                    action->setMenuRole(QAction::QuitRole);
                // The action passes on its name rather than a window, so the window is looked up
                // only when the item is chosen.
                connect(action, &QAction::triggered, this,
                        [this, name = spec.name] { dispatch(name); });
            }
            // createMenuBar finds actions by name, so names must differ across all menus,
            // separators included: of two alike, the later action would stand for both.
            m_items.insert(spec.name, action);
        }
    }
    connect(qApp, &QApplication::focusChanged, this, &MenuBarModel::updateEnabled);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MenuBarModel::updateEnabled);
    updateEnabled();
}

QAction *MenuBarModel::item(const QString &name) const
{
    return m_items.value(name);
}

// The bar belongs to `window`, but the actions stay the model's: deleting a window takes its menus
// along and leaves the actions to the other bars.
QMenuBar *MenuBarModel::createMenuBar(QWidget *window) const
{
    auto *bar = new QMenuBar(window);
    for (const MenuDesign &spec : m_menus) {
        QMenu *menu = bar->addMenu(spec.text);
        menu->setObjectName(spec.name);
        for (const MenuItemDesign &entry : spec.items)
            menu->addAction(m_items.value(entry.name));
        // Selecting text, typing or copying moves no focus, so the state is worked out afresh just
        // before the menu is seen.
        connect(menu, &QMenu::aboutToShow, this, &MenuBarModel::updateEnabled);
    }
    return bar;
}

// An item switched off stays disabled whatever the window handles, the quit item included;
// switching it on again only lets the rules in updateEnabled decide.
void MenuBarModel::setAutoEnable(const QString &name, bool on)
{
    if (on)
        m_autoEnableOff.remove(name);
    else
        m_autoEnableOff.insert(name);
    updateEnabled();
}

bool MenuBarModel::autoEnable(const QString &name) const
{
    return !m_autoEnableOff.contains(name);
}

bool MenuBarModel::isEditCommand(const QString &name)
{
    return name == kUndo || name == kCut || name == kCopy || name == kPaste || name == kClear
        || name == kSelectAll;
}

void MenuBarModel::updateEnabled()
{
    Window *front = Window::active();
    const TextTarget field = TextTarget::focused();
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QString &name = it.key();
        if (it.value()->isSeparator())
            continue;
        bool enabled = false;
        if (autoEnable(name)) {
            // The quit item needs neither a window nor a handler, so it stays enabled when no
            // window is active.
            enabled = (front && front->hasMenuHandler(name)) || name == m_quitItem
                || (isEditCommand(name) && field.can(name));
        }
        it.value()->setEnabled(enabled);
    }
}

void MenuBarModel::dispatch(const QString &name)
{
    Window *front = Window::active();
    // A window's own handler comes before the standard behaviour, even for copy or quit; only when
    // runMenuHandler returns false does the command go further.
    if (front && front->runMenuHandler(name))
        return;
    if (isEditCommand(name))
        TextTarget::focused().perform(name);
    else if (name == m_quitItem)
        Quit(0);
}
