/*
 * Shows misspelt words one at a time in an application-modal window and passes the user's clicks
 * and keys to the checker's free functions, such as replaceWord, skipWord and addWord. runModal
 * waits in a local event loop while Event_Open places the window and starts the walk; presentWord
 * fills in a word, and completeSpelling turns Cancel into Done. m_closed makes sure that each way
 * of closing runs Event_Close and emits closed just once, which ends the loop. gLoadingLst keeps a
 * refill of the list from passing for a choice, and dblClickTmr ties one click on a suggestion to
 * the next.
 */
#include "MagicSpellerInterfaceWnd.h"

#include "Label.h"
#include "ListBox.h"
#include "MagicSpeller.h"
#include "MessageService.h"
#include "PushButton.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

namespace {

// presentWord adds this row and suggestionsLst_Change recognises it by comparing text, so both
// must use the same constant.
const QString kNoSuggestions = QStringLiteral("no suggestions");
// How far the lower controls and the dialog's bottom move when the context area is turned.
constexpr int kContextHeight = 45;

// The controls below the context area, which move with it.
const char *const kBelowContext[]
    = {"suggestionFld", "suggestionsLst", "replaceFld", "replacementEF",
       "replaceBtn",    "cancelBtn",      "skipBtn",    "ignoreBtn"};

// A disclosure triangle: checked is open, pointing down; it takes no focus.
QWidget *makeTriangle(QWidget *parent)
{
    auto *triangle = new QToolButton(parent);
    triangle->setCheckable(true);
    triangle->setChecked(true);
    triangle->setAutoRaise(true);
    triangle->setFocusPolicy(Qt::NoFocus);
    triangle->setArrowType(Qt::DownArrow);
    // The arrow follows the checked state, so a change made in code turns it just as a click does.
    // With the triangle as context object, the connection ends with it and the captured pointer is
    // not used after deletion.
    QObject::connect(triangle, &QToolButton::toggled, triangle, [triangle](bool open) {
        triangle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    return triangle;
}

} // namespace

MagicSpellerInterfaceWnd::MagicSpellerInterfaceWnd(QWidget *parent) : Window(parent) {}

MagicSpellerInterfaceWnd *MagicSpellerInterfaceWnd::current()
{
    return WindowRegistry::openInstance<MagicSpellerInterfaceWnd>();
}

void MagicSpellerInterfaceWnd::runModal()
{
    // The open event may already have closed it (the checker is off).
    QPointer<MagicSpellerInterfaceWnd> dialog
        = WindowRegistry::instance<MagicSpellerInterfaceWnd>();
    // The QPointer is null if the dialog is already deleted, and m_closed covers one that is
    // closed but still exists. Entering the loop in either case would wait for a signal that has
    // already been sent.
    if (!dialog || dialog->m_closed)
        return;
    QEventLoop loop;
    connect(dialog, &MagicSpellerInterfaceWnd::closed, &loop, &QEventLoop::quit);
    // Ends the wait too if the dialog is deleted without emitting closed; the loop would otherwise
    // never return.
    connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (whileShown) {
        // The zero timer delays the hook until loop.exec() handles events. Called directly, a hook
        // that closes the dialog would quit the loop before it started, and that quit would be
        // lost.
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog && !dialog->m_closed)
                whileShown(*dialog);
        });
    }
    loop.exec();
}

void MagicSpellerInterfaceWnd::build()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Spell Check");
    settings.width = 345;
    settings.height = 365;
    settings.frame = WindowSettings::ModelessDialog;
    settings.resizable = false;
    settings.closeButton = false;
    settings.maximizeButton = false;
    settings.centred = false;
    settings.menuBarVisible = false;
    applySettings(settings);
    // Keeps input from the application's other windows; making the caller wait is the separate job
    // of the loop in runModal.
    setWindowModality(Qt::ApplicationModal);

    // The names are lookup keys: the accessors, the on() connections and kBelowContext find
    // controls by them, so a rename must be made in all of these. A progress bar whose minimum and
    // maximum are both 0 shows a busy indicator instead of a percentage.
    buildControls({
        ControlDesign::label("suggestionFld", {18, 111, 89, 20}).text("Suggestions:"),
        ControlDesign::listBox("suggestionsLst", {109, 111, 215, 160}),
        ControlDesign::label("replaceFld", {18, 285, 89, 20}).text("Replace With:"),
        ControlDesign::textField("replacementEF", {109, 283, 215, 22}),
        ControlDesign::label("foundFld", {18, 14, 89, 20}).text("Word Found:"),
        ControlDesign::textField("theWordEF", {109, 12, 189, 22}).readOnly(),
        ControlDesign::pushButton("replaceBtn", {260, 325, 69, 20}).text("Replace").disabled(),
        ControlDesign::pushButton("skipBtn", {108, 325, 69, 20}).text("Skip"),
        ControlDesign::custom("DisclosureTriangle1", {79, 39, 20, 20}, makeTriangle),
        ControlDesign::label("contextFld", {108, 46, 190, 53})
            .wrap()
            .align(Qt::AlignLeft | Qt::AlignTop),
        // Escape pushes Cancel alone of the three buttons that could take it.
        ControlDesign::pushButton("cancelBtn", {18, 325, 69, 20}).text("Cancel").cancelButton(),
        ControlDesign::pushButton("addBtn", {302, 12, 22, 22}).text("+").bold(),
        ControlDesign::pushButton("ignoreBtn", {185, 325, 69, 20}).text("Ignore"),
        ControlDesign::timer("dblClickTmr", Timer::Off, 200),
        ControlDesign::progressBar("activityWheel", {305, 44, 16, 16}).maximum(0),
    });
    suggestionsLst()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    suggestionsLst()->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on "+" leaves the keyboard focus in the control that had it.
    addBtn()->setFocusPolicy(Qt::NoFocus);
    activityWheel()->setTextVisible(false);
    // Needs the controls built above. Replace starts disabled, so Return pushes nothing until
    // replacementEF holds text.
    setDefault(replaceBtn());

    onMouseDown(QStringLiteral("suggestionsLst"),
                [this](int x, int y) { return suggestionsLst_CellClick(x, y); });
    on(QStringLiteral("suggestionsLst"), &ListBox::Change, this,
       &MagicSpellerInterfaceWnd::suggestionsLst_Change);
    // Text, caret and selection changes all lead to the same handler, which works out the button's
    // state afresh. After replaceBtn_Action has disabled Replace, a mere caret move in a filled
    // field enables it again.
    on(QStringLiteral("replacementEF"), &TextField::textChanged, this,
       &MagicSpellerInterfaceWnd::replacementEF_SelChange);
    on(QStringLiteral("replacementEF"), &TextField::cursorPositionChanged, this,
       &MagicSpellerInterfaceWnd::replacementEF_SelChange);
    on(QStringLiteral("replacementEF"), &TextField::selectionChanged, this,
       &MagicSpellerInterfaceWnd::replacementEF_SelChange);
    on(QStringLiteral("replaceBtn"), &PushButton::Action, this,
       &MagicSpellerInterfaceWnd::replaceBtn_Action);
    on(QStringLiteral("skipBtn"), &PushButton::Action, this,
       &MagicSpellerInterfaceWnd::skipBtn_Action);
    on(QStringLiteral("DisclosureTriangle1"), &QToolButton::toggled, this,
       &MagicSpellerInterfaceWnd::DisclosureTriangle1_Action);
    on(QStringLiteral("cancelBtn"), &PushButton::Action, this,
       &MagicSpellerInterfaceWnd::cancelBtn_Action);
    on(QStringLiteral("addBtn"), &PushButton::Action, this,
       &MagicSpellerInterfaceWnd::addBtn_Action);
    on(QStringLiteral("ignoreBtn"), &PushButton::Action, this,
       &MagicSpellerInterfaceWnd::ignoreBtn_Action);
}

Label *MagicSpellerInterfaceWnd::suggestionFld() const
{
    return control<Label>(QStringLiteral("suggestionFld"));
}
ListBox *MagicSpellerInterfaceWnd::suggestionsLst() const
{
    return control<ListBox>(QStringLiteral("suggestionsLst"));
}
Label *MagicSpellerInterfaceWnd::replaceFld() const
{
    return control<Label>(QStringLiteral("replaceFld"));
}
TextField *MagicSpellerInterfaceWnd::replacementEF() const
{
    return control<TextField>(QStringLiteral("replacementEF"));
}
Label *MagicSpellerInterfaceWnd::foundFld() const
{
    return control<Label>(QStringLiteral("foundFld"));
}
TextField *MagicSpellerInterfaceWnd::theWordEF() const
{
    return control<TextField>(QStringLiteral("theWordEF"));
}
PushButton *MagicSpellerInterfaceWnd::replaceBtn() const
{
    return control<PushButton>(QStringLiteral("replaceBtn"));
}
PushButton *MagicSpellerInterfaceWnd::skipBtn() const
{
    return control<PushButton>(QStringLiteral("skipBtn"));
}
QToolButton *MagicSpellerInterfaceWnd::DisclosureTriangle1() const
{
    return control<QToolButton>(QStringLiteral("DisclosureTriangle1"));
}
Label *MagicSpellerInterfaceWnd::contextFld() const
{
    return control<Label>(QStringLiteral("contextFld"));
}
PushButton *MagicSpellerInterfaceWnd::cancelBtn() const
{
    return control<PushButton>(QStringLiteral("cancelBtn"));
}
PushButton *MagicSpellerInterfaceWnd::addBtn() const
{
    return control<PushButton>(QStringLiteral("addBtn"));
}
PushButton *MagicSpellerInterfaceWnd::ignoreBtn() const
{
    return control<PushButton>(QStringLiteral("ignoreBtn"));
}
Timer *MagicSpellerInterfaceWnd::dblClickTmr() const
{
    return control<Timer>(QStringLiteral("dblClickTmr"));
}
QProgressBar *MagicSpellerInterfaceWnd::activityWheel() const
{
    return control<QProgressBar>(QStringLiteral("activityWheel"));
}

// Runs as the press reaches the list, before the list selects the row; the press always
// goes on to the list.
bool MagicSpellerInterfaceWnd::suggestionsLst_CellClick(int x, int y)
{
    ListBox *list = suggestionsLst();
    // The position is relative to the list while itemAt expects viewport coordinates, hence the
    // mapping. A press below the last row finds no item and replaces nothing.
    if (!list->itemAt(list->viewport()->mapFrom(list, QPoint(x, y))))
        return false;
    // A timer still counting means a suggestion was chosen a moment ago, so this press is the
    // second of a double click. The replacement is read from replacementEF, where
    // suggestionsLst_Change put the first click's choice.
    if (dblClickTmr()->isCounting())
        replaceWord(replacementEF()->text());
    return false;
}

void MagicSpellerInterfaceWnd::suggestionsLst_Change()
{
    ListBox *list = suggestionsLst();
    // Clearing or filling the list may report a change as well; such reports, and a list without a
    // chosen row, must not overwrite the replacement.
    if (gLoadingLst || list->ListIndex() < 0)
        return;
    // "no suggestions" is no replacement, and a quick second click on it deletes nothing.
    if (list->count() > 0 && list->item(0)->text() == kNoSuggestions) {
        replacementEF()->clear();
        replacementEF()->setCursorPosition(0);
        return;
    }
    replacementEF()->setText(list->chosenText());
    replacementEF()->setCursorPosition(0);
    // Armed last, and only for a real suggestion: the next press on a row counts as a double click
    // while this single run lasts.
    dblClickTmr()->setMode(Timer::Single);
}

// An empty field disables Replace, so neither the button nor Return can replace a word with
// nothing. Clearing the field from code passes through here as well.
void MagicSpellerInterfaceWnd::replacementEF_SelChange()
{
    replaceBtn()->setEnabled(!replacementEF()->text().isEmpty());
}

void MagicSpellerInterfaceWnd::replaceBtn_Action()
{
    replaceWord(replacementEF()->text());
    // presentWord leaves replacementEF alone, so a text still standing there must not be one
    // Return away from replacing the next word. The controls are touched only if the dialog is
    // still open after the call.
    if (!m_closed)
        replaceBtn()->setEnabled(false);
}

void MagicSpellerInterfaceWnd::skipBtn_Action()
{
    skipWord();
}

void MagicSpellerInterfaceWnd::DisclosureTriangle1_Action()
{
    // toggled arrives after the state has changed, so checked means the area is opening. Closing
    // from a content height of 365 gives a shift of -45: the height becomes 320, the list moves
    // from y 111 to 66 and the buttons from 325 to 280. Opening adds the same 45 back.
    const int shift = DisclosureTriangle1()->isChecked() ? kContextHeight : -kContextHeight;
    const int height = content()->height() + shift;
    content()->setFixedHeight(height);
    setFixedHeight(height);
    // The context label covers y 46 to 99, so it has to be hidden once the list has moved up to
    // 66.
    contextFld()->setVisible(shift > 0);
    for (const char *name : kBelowContext) {
        if (auto *below = control<QWidget>(QLatin1String(name)))
            below->move(below->x(), below->y() + shift);
    }
}

void MagicSpellerInterfaceWnd::cancelBtn_Action()
{
    closeDialog();
}

void MagicSpellerInterfaceWnd::addBtn_Action()
{
    addWord(theWordEF()->text());
}

void MagicSpellerInterfaceWnd::ignoreBtn_Action()
{
    ignoreWord();
}

void MagicSpellerInterfaceWnd::Event_Close()
{
    // The position is kept in the module because the next check builds a new dialog, whose
    // Event_Open moves there.
    windowX = x();
    windowY = y();
    endSpellCheck();
}

void MagicSpellerInterfaceWnd::Event_Open()
{
    move(windowX, windowY);
    // With the checker off the dialog closes inside its own open event, which is why runModal
    // tests m_closed before waiting.
    if (!MagicSpellerDB) {
        MsgBox(QStringLiteral("The spelling database could not be found."));
        closeDialog();
        return;
    }
    checkSpellingWithDialog();
}

void MagicSpellerInterfaceWnd::completeSpelling()
{
    theWordEF()->setText(QStringLiteral("spell check complete"));
    contextFld()->setText(QString());
    // The guard goes up before clear() so that suggestionsLst_Change does not react to the emptied
    // list.
    gLoadingLst = true;
    suggestionsLst()->clear();
    gLoadingLst = false;
    addBtn()->setEnabled(false);
    skipBtn()->setEnabled(false);
    replaceBtn()->setEnabled(false);
    // Only the caption changes: the button keeps its action and its Escape key, so Done closes the
    // dialog just as Cancel does.
    cancelBtn()->setText(QStringLiteral("Done"));
    cancelBtn()->setEnabled(true);
    // Return moves from Replace, disabled just above, to Done; keyPressEvent pushes only an
    // enabled default button.
    setDefault(cancelBtn());
}

// Replace is left out because its state depends on the text in replacementEF.
void MagicSpellerInterfaceWnd::toggleControlEnable(bool enable)
{
    cancelBtn()->setEnabled(enable);
    skipBtn()->setEnabled(enable);
    ignoreBtn()->setEnabled(enable);
}

void MagicSpellerInterfaceWnd::toggleProgress(bool show)
{
    QProgressBar *wheel = activityWheel();
    wheel->setVisible(show);
    // The search that follows runs inside this handler; the wheel must show meanwhile.
    if (show)
        wheel->repaint();
}

void MagicSpellerInterfaceWnd::presentWord(const QString &word, const QString &context,
                                           const QStringList &suggestions)
{
    // The guard spans the whole refill, so no suggestion is copied to replacementEF until the user
    // picks one.
    gLoadingLst = true;
    theWordEF()->setText(word);
    contextFld()->setText(context);
    ListBox *list = suggestionsLst();
    list->clear();
    if (suggestions.isEmpty())
        list->addItem(kNoSuggestions);
    else
        list->addItems(suggestions);
    gLoadingLst = false;
    toggleControlEnable(true);
}

PushButton *MagicSpellerInterfaceWnd::defaultButton() const
{
    return m_default;
}

void MagicSpellerInterfaceWnd::setDefault(PushButton *button)
{
    // The old default must lose its look before the new one gets it; on the first call, from
    // build, there is none yet.
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    // Only the look: Return is handled by keyPressEvent below.
    m_default->setDefault(true);
}

void MagicSpellerInterfaceWnd::closeDialog()
{
    if (m_closed)
        return;
    // Set before Close(), so that the closeEvent it raises finds the work done and does not end
    // the check a second time. Event_Close comes first to read the position while the window is
    // still open, and closed comes last to release runModal.
    m_closed = true;
    Event_Close();
    Close();
    Q_EMIT closed();
}

void MagicSpellerInterfaceWnd::closeEvent(QCloseEvent *event)
{
    // Reached with m_closed unset when the window is closed by other means than closeDialog; the
    // same closing steps then run here.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
        Q_EMIT closed();
    }
    Window::closeEvent(event);
}

void MagicSpellerInterfaceWnd::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad's Enter carries KeypadModifier, so that one is masked out. Shift+Return keeps a
    // modifier and goes on to Window, as does Return while the default button is hidden or
    // disabled.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier) && m_default && m_default->isVisible()
        && m_default->isEnabled()) {
        event->accept();
        m_default->Push();
        return;
    }
    Window::keyPressEvent(event);
}
