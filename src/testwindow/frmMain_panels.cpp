/*
 * Reads and writes the window's working values through named controls, switches its panels, and
 * loads the question sets that the drill buttons ask for. The helpers at the top turn a control
 * name into text, a number, visibility or a push, and the panel handlers are built from them, so
 * much of the window's state lives in captions and visibility flags instead of members. The drill
 * handlers take their chapter from the contents window, query the bank and pass the result to
 * loadSet, each with its own way out when no question matches.
 */
#include "frmMain.h"

#include "AnswerModes.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "Pictures.h"
#include "PopupMenu.h"
#include "QuestionTable.h"
#include "RadioButton.h"
#include "Timer.h"
#include "Values.h"
#include "frmContents.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The frame's share of the panels: the working values held in controls, the position of the
// shown question and its Mark row, when an answer counts, what each panel shows and hides,
// and the hidden buttons through which other windows start a job.

namespace {

// Given to QuestionTable::count in place of a chapter name, this counts the whole bank.
const QString kAll = QStringLiteral("All");

} // namespace

// --- Working values ---------------------------------------------------------------------

QString frmMain::fieldText(const QString &name) const
{
    // The name may belong to a label, a line edit or a plain text area, so the control is fetched
    // as a plain widget and its kind tested. A missing control or another kind gives empty text,
    // which a caller cannot tell from an empty field.
    QWidget *c = control<QWidget>(name);
    if (auto *label = qobject_cast<QLabel *>(c))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(c))
        return field->text();
    if (auto *area = qobject_cast<QPlainTextEdit *>(c))
        return area->toPlainText();
    return {};
}

// Accepts the same three kinds of control as fieldText; for any other, or a missing one, the text
// is dropped without notice.
void frmMain::setFieldText(const QString &name, const QString &text)
{
    QWidget *c = control<QWidget>(name);
    if (auto *label = qobject_cast<QLabel *>(c))
        label->setText(text);
    else if (auto *field = qobject_cast<QLineEdit *>(c))
        field->setText(text);
    else if (auto *area = qobject_cast<QPlainTextEdit *>(c))
        area->setPlainText(text);
}

qint64 frmMain::fieldVal(const QString &name) const
{
    return countVal(fieldText(name));
}

void frmMain::setFieldNumber(const QString &name, qint64 number)
{
    setFieldText(name, fmt0(number));
}

// A negative count stands for a failed read. It blanks the field and returns false, whereas 0 is a
// real count, shown as a number with true returned. The caller decides whether to tell the user.
bool frmMain::setCountField(const QString &name, qint64 count)
{
    setFieldText(name, count < 0 ? QString() : fmt0(count));
    return count >= 0;
}

void frmMain::showBankCount()
{
    if (!setCountField(QStringLiteral("txtSqlCall"), QuestionTable::count(MOX5D, kAll)))
        sayCountUnread();
}

// Shared with cmdReport_Action, which shows it once even if both of its counts failed and then
// carries on with the report.
void frmMain::sayCountUnread()
{
    MsgBox(QStringLiteral("The number of questions could not be read."));
}

bool frmMain::isShown(const QString &name) const
{
    // The control's own flag: a control of a hidden window or panel still counts as shown.
    const QWidget *c = control<QWidget>(name);
    return c && !c->isHidden();
}

void frmMain::setShown(const QString &name, bool shown)
{
    if (QWidget *c = control<QWidget>(name))
        c->setVisible(shown);
}

void frmMain::setEnabledControl(const QString &name, bool enabled)
{
    if (QWidget *c = control<QWidget>(name))
        c->setEnabled(enabled);
}

void frmMain::push(const QString &button)
{
    if (auto *b = control<PushButton>(button))
        b->Push();
}

void frmMain::showContents()
{
    frmContents::instance()->Show();
}

// --- Position of the shown question and its Mark row ------------------------------------

void frmMain::pairMark()
{
    // Copies from the row wq stands on at this moment. After wq moves, the two fields still
    // describe the earlier row until this runs again.
    setFieldText(QStringLiteral("txtKey"), wq.Field(QStringLiteral("ID")));
    setFieldText(QStringLiteral("lblX"), wq.Field(QStringLiteral("XX")));
}

// --- Panels -------------------------------------------------------------------------------

void frmMain::cmdNotes_Action()
{
    // grpNotes alone decides the direction, and the other two controls follow it. Copy comes back
    // only if lblState reads "Unlocked" when the notes open; a later change of lock does not reach
    // it through here.
    if (isShown(QStringLiteral("grpNotes"))) {
        setShown(QStringLiteral("grpNotes"), false);
        setShown(QStringLiteral("grp2"), false);
        setShown(QStringLiteral("cmdCopy"), false);
    } else {
        setShown(QStringLiteral("grpNotes"), true);
        setShown(QStringLiteral("grp2"), true);
        setShown(QStringLiteral("cmdCopy"),
                 fieldText(QStringLiteral("lblState")) == QStringLiteral("Unlocked"));
    }
}

void frmMain::cmdCheat_Action()
{
    auto *cheat = control<PushButton>(QStringLiteral("cmdCheat"));
    if (!cheat)
        return;
    // The caption is the only record of whether the score is on show, so the text tested here must
    // stay equal to the one set on hiding. Any other caption counts as showing, and hides the
    // score without a question.
    if (cheat->text() == QStringLiteral("Cheat")) {
        if (AskYesNo(QStringLiteral("Its builds character to face the unknown. Do you really "
                                    "want to see how you are doing on this test? "))) {
            MsgBox(QStringLiteral("I am disappointed"));
            setShown(QStringLiteral("grp1"), true);
            cheat->setText(QStringLiteral("Hide score?"));
        } else {
            MsgBox(QStringLiteral("You are truly bold?"));
        }
    } else {
        setShown(QStringLiteral("grp1"), false);
        cheat->setText(QStringLiteral("Cheat"));
    }
}

bool frmMain::lblFont_MouseDown(int, int)
{
    setShown(QStringLiteral("canFont"), true);
    showTypefacePanel();
    // Comes after showTypefacePanel so that the prompt is the last text put in the box.
    if (auto *faces = control<ComboBox>(QStringLiteral("cmb2")))
        faces->setEditText(QStringLiteral("Select A New Type Face"));
    return false;
}

// --- Hidden buttons that other windows push ------------------------------------------------

void frmMain::loadDrill(int filter, const QString &emptyMessage)
{
    // The chapter comes from the contents window's txtK, not from this window's field of the same
    // name. The filter arrives as an int and is cast back, so callers must pass a converted
    // QuestionFilter value.
    const RecordSet next = QuestionTable::filtered(MOX5D, QuestionFilter(filter),
                                                   frmContents::instance()->txtK()->text());
    // A failed read keeps the set on show; only a true empty result returns to the contents.
    if (next.failed() || next.RecordCount() > 0) {
        loadSet(next);
        return;
    }
    MsgBox(emptyMessage);
    showContents();
    Close();
}

void frmMain::cmdUnanswered_Action()
{
    loadDrill(int(QuestionFilter::Unanswered),
              QStringLiteral("You have no unanswered questions currently stored."));
}

void frmMain::cmdResume3_Action()
{
    loadDrill(int(QuestionFilter::Incorrect),
              QStringLiteral("You have no incorrectly answered questions currently stored."));
}

// Unlike loadDrill, an empty result does not close this window: it is given the full chapter, and
// the contents window is shown as well.
void frmMain::cmdElephant_Action()
{
    // The fall-back loads the chapter that the drill looked in.
    const QString chapter = frmContents::instance()->txtK()->text();
    // The chapter was read once, before the message box, so the query and the fall-back use the
    // same one even if the contents window's field changes in between.
    const RecordSet next = QuestionTable::filtered(MOX5D, QuestionFilter::Elephant, chapter);
    if (next.failed() || next.RecordCount() > 0) {
        loadSet(next);
        return;
    }
    MsgBox(QStringLiteral("You have no Elephant Memory questions currently stored.\n\n"
                          "Question Database Resetting."));
    // This set goes to loadSet unchecked, so loadSet may receive an empty or failed one here.
    loadSet(QuestionTable::chapter(MOX5D, chapter));
    showContents();
}
