#include "frmMain.h"

#include "AnswerModes.h"

#include "Canvas.h"
#include "ChapterTable.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "ListBox.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "Pictures.h"
#include "PopupMenu.h"
#include "QuestionTable.h"
#include "RadioButton.h"
#include "SettingsTable.h"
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

const QString kAll = QStringLiteral("All");

const char *const kOptionAreas[] = {"txtA", "txtB", "txtC", "txtD"};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// --- Working values ---------------------------------------------------------------------

QString frmMain::fieldText(const QString &name) const
{
    QWidget *c = control<QWidget>(name);
    if (auto *label = qobject_cast<QLabel *>(c))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(c))
        return field->text();
    if (auto *area = qobject_cast<QPlainTextEdit *>(c))
        return area->toPlainText();
    return {};
}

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
    return val(fieldText(name));
}

void frmMain::setFieldNumber(const QString &name, qint64 number)
{
    setFieldText(name, fmt0(number));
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
    setFieldText(QStringLiteral("txtKey"), wq.Field(QStringLiteral("ID")));
    setFieldText(QStringLiteral("lblX"), wq.Field(QStringLiteral("XX")));
}

// --- Panels -------------------------------------------------------------------------------

void frmMain::cmdNotes_Action()
{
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

void frmMain::cmdTransfer_Action()
{
    auto *list = control<ListBox>(QStringLiteral("List1"));
    if (!list)
        return;
    list->clear();
    setShown(QStringLiteral("grpQuizwright"), !isShown(QStringLiteral("grpQuizwright")));
    RecordSet chapters = ChapterTable::list(MOX5D);
    for (chapters.MoveFirst(); chapters.hasRow(); chapters.MoveNext())
        list->addItem(chapters.Field(QStringLiteral("Chapter")));
}

void frmMain::cmdCancel_Action()
{
    setShown(QStringLiteral("grpQuizwright"), false);
}

void frmMain::cmdCheat_Action()
{
    auto *cheat = control<PushButton>(QStringLiteral("cmdCheat"));
    if (!cheat)
        return;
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

void frmMain::cmdRecall_Action()
{
    push(QStringLiteral("cmdCancel1"));
    setShown(QStringLiteral("Canvas1"), false);
    setShown(QStringLiteral("GroupBox14"), false);
    setEnabledControl(QStringLiteral("cmdRecall"), false);
    setEnabledControl(QStringLiteral("cmdClone"), false);
    setShown(QStringLiteral("CanRecall"), true);
}

void frmMain::cmdCancel2_Action()
{
    setShown(QStringLiteral("CanRecall"), false);
    setShown(QStringLiteral("GroupBox14"), true);
    setShown(QStringLiteral("Canvas1"), true);
    setEnabledControl(QStringLiteral("cmdClone"), true);
    setEnabledControl(QStringLiteral("cmdRecall"), true);
}

bool frmMain::lblFont_MouseDown(int, int)
{
    setShown(QStringLiteral("canFont"), true);
    if (auto *faces = control<ComboBox>(QStringLiteral("cmb2")))
        faces->setEditText(QStringLiteral("Select A New Type Face"));
    return false;
}

// --- Hidden buttons that other windows push ------------------------------------------------

void frmMain::loadDrill(int filter, const QString &emptyMessage)
{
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

void frmMain::cmdElephant_Action()
{
    const RecordSet next = QuestionTable::filtered(MOX5D, QuestionFilter::Elephant,
                                                   frmContents::instance()->txtK()->text());
    if (next.failed() || next.RecordCount() > 0) {
        loadSet(next);
        return;
    }
    MsgBox(QStringLiteral("You have no Elephant Memory questions currently stored.\n\n"
                          "Question Database Resetting."));
    loadSet(QuestionTable::chapter(MOX5D, txtK()->text()));
    showContents();
}

void frmMain::cmdResume2_Action()
{
    if (!AskYesNo(QStringLiteral("Are you sure you would like to resume the last saved test? "))) {
        showContents();
        Close();
        return;
    }
    rs2 = SettingsTable::row(MOX5D);
    setFieldText(QStringLiteral("txtCorrect"), rs2.Field(QStringLiteral("Correct")));
    setFieldText(QStringLiteral("txtIncorrect"), rs2.Field(QStringLiteral("Incorrect")));
    setFieldText(QStringLiteral("txtScore"), rs2.Field(QStringLiteral("Score")));
    setFieldText(QStringLiteral("txtCount1"), rs2.Field(QStringLiteral("Count")));
    setFieldText(QStringLiteral("txtQNUMLook"), rs2.Field(QStringLiteral("Total")));
    setFieldText(QStringLiteral("txtChapterLook"), rs2.Field(QStringLiteral("Chapter")));
    const QString chapter = fieldText(QStringLiteral("txtChapterLook"));
    txtK()->setText(chapter);
    rs = QuestionTable::chapter(MOX5D, chapter);
    // The resume point is a question number of the chapter, or of the bank for "All".
    const QString column = chapter == kAll ? QStringLiteral("Call") : QStringLiteral("QNUM");
    const QString reached = fieldText(QStringLiteral("txtQNUMLook"));
    rs.MoveFirst();
    while (rs.hasRow() && rs.Field(column) != reached)
        rs.MoveNext();
    if (!rs.hasRow())
        rs.MoveFirst();
    setFieldNumber(QStringLiteral("txtSet"), rs.position() + 1);
    showMovedTo(true);
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    if (auto *bar = ProgressBar1())
        bar->setValue(int(fieldVal(column == QStringLiteral("Call") ? QStringLiteral("txtCall")
                                                                    : QStringLiteral("txtQNUM"))));
}

void frmMain::cmdReport_Action()
{
    // The last session's tallies and resume point; drawing the report belongs to printing.
    rs2 = SettingsTable::row(MOX5D);
    setFieldText(QStringLiteral("txtCorrect"), rs2.Field(QStringLiteral("Correct")));
    setFieldText(QStringLiteral("txtIncorrect"), rs2.Field(QStringLiteral("Incorrect")));
    setFieldText(QStringLiteral("txtScore"), rs2.Field(QStringLiteral("Score")));
    setFieldText(QStringLiteral("txtCount1"), rs2.Field(QStringLiteral("Count")));
    setFieldText(QStringLiteral("txtChapterLook"), rs2.Field(QStringLiteral("Chapter")));
    setFieldText(QStringLiteral("txtQNUMLook"), rs2.Field(QStringLiteral("Total")));
}

void frmMain::cmdReport2_Action()
{
    // Walks the question memory of txtK as the print-out does, numbering each question;
    // drawing the pages belongs to printing.
    rs = QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, txtK()->text());
    setFieldText(QStringLiteral("txtP"), QStringLiteral("1"));
    qint64 item = 0;
    for (rs.MoveFirst(); rs.hasRow(); rs.MoveNext()) {
        UpdateDisplay();
        setFieldNumber(QStringLiteral("txtN"), ++item);
        const int correct = optionIndex(fieldText(QStringLiteral("txtAnswer")));
        setFieldText(QStringLiteral("txtSnoop2"),
                     correct >= 0 ? fieldText(name(kOptionAreas[correct])) : QString());
        if (auto *bar = ProgressBar1())
            bar->setValue(int(fieldVal(QStringLiteral("txtQNUM"))));
    }
    rs.MoveFirst();
}

void frmMain::showAgainByNumber(int fallbackPosition)
{
    // The set is read again and the question numbered as lblB says shown.
    rs = QuestionTable::chapter(MOX5D, txtK()->text());
    const QString number = fieldText(QStringLiteral("lblB"));
    rs.MoveFirst();
    // Numbers repeat across chapters, so the whole bank keeps its place instead.
    const bool wholeBank = txtK()->text() == kAll;
    while (!wholeBank && rs.hasRow() && rs.Field(QStringLiteral("QNUM")) != number)
        rs.MoveNext();
    if (wholeBank || !rs.hasRow())
        rs.moveTo(fallbackPosition);
    wq.moveTo(rs.position());
    UpdateDisplay();
    pairMark();
}

void frmMain::cmdSave2_Action()
{
    setFieldText(QStringLiteral("txtTemp"), txtNotes()->toPlainText());
    setFieldNumber(QStringLiteral("lblB"), fieldVal(QStringLiteral("txtQNUM")));
    QuestionFields fields;
    fields.Question = txtQuestion()->toPlainText();
    fields.A = txtA()->toPlainText();
    fields.B = txtB()->toPlainText();
    fields.C = txtC()->toPlainText();
    fields.D = txtD()->toPlainText();
    fields.Answer = txtAnswer()->text();
    fields.QNUM = txtQNUM()->text();
    fields.Call = fieldText(QStringLiteral("txtCall"));
    fields.Chapter = txtChapter()->text();
    fields.Memo = txtNotes()->toPlainText();
    fields.FF = fieldText(QStringLiteral("txtLevel"));
    fields.Teach = txtTeach()->text();
    fields.Picture = txtImage()->text();
    QuestionTable::save(rs, fields, fieldText(QStringLiteral("lblX")));
    QuestionTable::setVideo(rs, txtVideo()->text());
    MOX5D.Commit();
    showAgainByNumber(rs.position());
    UnlockStuff();
    setEnabledControl(QStringLiteral("cmdSave2"), false);
    setShown(QStringLiteral("cmdNext"), true);
}
