#include "frmMain.h"

#include "ChapterTable.h"
#include "ListBox.h"
#include "MessageService.h"
#include "QuestionTable.h"
#include "frmInput.h"

#include <optional>

// The random test over several chapters: the panel canChapters, where the user moves
// chapters from the available list (List11) to the chosen one (List12), types a count and
// creates the test, which then becomes the window's question set.

namespace {

// The text of the list's selected row; empty when no row is selected.
QString selectedRowText(const ListBox *list)
{
    QListWidgetItem *row = list ? list->currentItem() : nullptr;
    return row && row->isSelected() ? row->text() : QString();
}

// Moves the selected row of `from` to the end of `to` and gives its text; nothing when no row
// is selected, or when the row is blank and `refuseBlank` is set.
std::optional<QString> moveSelectedRow(ListBox *from, ListBox *to, bool refuseBlank)
{
    if (!from || !to)
        return std::nullopt;
    QListWidgetItem *row = from->currentItem();
    if (!row || !row->isSelected() || (refuseBlank && row->text().isEmpty()))
        return std::nullopt;
    const QString chapter = row->text();
    delete from->takeItem(from->row(row));
    // Nothing stays selected where the row was, so a stray double-click moves nothing.
    from->setCurrentItem(nullptr);
    from->clearSelection();
    to->addItem(chapter);
    return chapter;
}

QStringList rowTexts(const ListBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

bool frmMain::RandomMultiple_Action()
{
    // The chooser and the saved sessions take the same place: never both at once.
    push(QStringLiteral("cmdCancel2"));
    // Every opening starts from nothing chosen, so that the two lists and the count agree.
    if (auto *chosen = control<ListBox>(QStringLiteral("List12")))
        chosen->clear();
    setFieldText(QStringLiteral("txtList"), QString());
    setShown(QStringLiteral("canChapters"), true);
    setShown(QStringLiteral("Canvas1"), false);
    push(QStringLiteral("cmdLoadList"));
    return false;
}

void frmMain::cmdLoadList_Action()
{
    auto *list = control<ListBox>(QStringLiteral("List11"));
    if (!list)
        return;
    list->clear();
    RecordSet chapters = ChapterTable::list(MOX5D);
    for (chapters.MoveFirst(); chapters.hasRow(); chapters.MoveNext())
        list->addItem(chapters.Field(QStringLiteral("Chapter")));
    NZ = 0;
    setFieldNumber(QStringLiteral("txtCount2"), NZ);
}

void frmMain::cmdClear_Action()
{
    if (auto *chosen = control<ListBox>(QStringLiteral("List12")))
        chosen->clear();
    setFieldText(QStringLiteral("txtList"), QString());
    setFieldNumber(QStringLiteral("txtCount"), 0);
    push(QStringLiteral("cmdLoadList"));
}

void frmMain::cmdCancel1_Action()
{
    setShown(QStringLiteral("canChapters"), false);
    setShown(QStringLiteral("Canvas1"), true);
    for (const char *area : {"txtA", "txtB", "txtC", "txtD"})
        setShown(QString::fromLatin1(area), true);
}

void frmMain::cmdCreate_Action()
{
    const int count = frmInput::questionCount(fieldText(QStringLiteral("txtNum")));
    if (count < 1) {
        MsgBox(frmInput::kNotNumeric);
        setFieldText(QStringLiteral("txtNum"), QString());
        if (auto *num = control<QWidget>(QStringLiteral("txtNum")))
            num->setFocus();
        return;
    }
    QStringList chapters;
    if (auto *chosen = control<ListBox>(QStringLiteral("List12"))) {
        for (const QString &row : rowTexts(chosen)) {
            const QString chapter = row.trimmed();
            if (!chapter.isEmpty() && !chapters.contains(chapter, Qt::CaseInsensitive))
                chapters << chapter;
        }
    }
    if (chapters.isEmpty()) {
        MsgBox(QStringLiteral("Choose at least one chapter to include in the test."));
        return;
    }

    // The current set stays until the new one is known to be good: the window is never
    // left without questions.
    RecordSet test = QuestionTable::randomFromChapters(MOX5D, chapters, count);
    if (test.failed()) {
        MsgBox(QStringLiteral("Error: Record Set returns NIL"));
        return;
    }
    if (test.RecordCount() == 0) {
        MsgBox(QStringLiteral("There are no questions in the chosen chapters."));
        return;
    }
    if (!offerToSavePendingEdit())
        return;
    rs = test;
    setFieldNumber(QStringLiteral("txtCount"), rs.RecordCount());
    startAtFirst();
    Show();
    setShown(QStringLiteral("Canvas1"), true);
    setShown(QStringLiteral("canChapters"), false);
}

bool frmMain::txtNum_KeyDown(const QString &key)
{
    if (key != QStringLiteral("\r"))
        return false;
    push(QStringLiteral("cmdCreate"));
    // Taken here: passed on, the Return would reach the window and push the default
    // button, cmdCreate, a second time.
    return true;
}

void frmMain::cmdHelp_Action()
{
    auto *help = control<PushButton>(QStringLiteral("cmdHelp"));
    if (!help)
        return;
    // The caption tells what a press does next; it stays "Stop" after the speech ends.
    if (help->text() == QStringLiteral("Help")) {
        say(QStringLiteral("To make a random test from multiple chapters, double click on a "
                           "chapter title in the left list box and it will transfer to the right "
                           "list box."));
        say(QStringLiteral("Then enter the number of questions you would like to select from "
                           "your chapters."));
        say(QStringLiteral("Finally, click the Create Test Button."));
        help->setText(QStringLiteral("Stop"));
    } else {
        stopSpeech();
        help->setText(QStringLiteral("Help"));
    }
}

void frmMain::List11_Change()
{
    setFieldText(QStringLiteral("txtList"),
                 selectedRowText(control<ListBox>(QStringLiteral("List11"))));
}

void frmMain::List12_Change()
{
    setFieldText(QStringLiteral("txtList"),
                 selectedRowText(control<ListBox>(QStringLiteral("List12"))));
}

void frmMain::List11_DoubleClick()
{
    // The row under the double-click moves, whichever list was chosen from last.
    const std::optional<QString> chapter
        = moveSelectedRow(control<ListBox>(QStringLiteral("List11")),
                          control<ListBox>(QStringLiteral("List12")), true);
    if (!chapter)
        return;
    setFieldText(QStringLiteral("txtList"), *chapter);
    ++NZ;
    setFieldNumber(QStringLiteral("txtCount2"), NZ);
}

void frmMain::List12_DoubleClick()
{
    const std::optional<QString> chapter
        = moveSelectedRow(control<ListBox>(QStringLiteral("List12")),
                          control<ListBox>(QStringLiteral("List11")), false);
    if (!chapter)
        return;
    setFieldText(QStringLiteral("txtList"), *chapter);
    --NZ;
    setFieldNumber(QStringLiteral("txtCount2"), NZ);
}

void frmMain::List11_MouseEnter()
{
    if (auto *list = control<ListBox>(QStringLiteral("List11")))
        list->viewport()->setCursor(Qt::PointingHandCursor);
}

void frmMain::List12_MouseEnter()
{
    if (auto *list = control<ListBox>(QStringLiteral("List12")))
        list->viewport()->setCursor(Qt::PointingHandCursor);
}

void frmMain::List12_Open()
{
    control<ListBox>(QStringLiteral("List12"))->AcceptTextDrop();
}

// A row dragged from the available list is not taken: chapters move by double-click only.
void frmMain::List12_DropObject(const QString &, int) {}
