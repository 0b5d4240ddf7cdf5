// The custom-test builder: copies the shown question into a chapter picked from a list, so
// that the user can gather questions of several chapters into a test of their own.

#include "frmMain.h"

#include "ChapterTable.h"
#include "ListBox.h"
#include "MarkTable.h"
#include "MessageService.h"
#include "QuestionTable.h"
#include "Timer.h"
#include "Transaction.h"
#include "Values.h"

namespace {

const QColor kReady(64, 128, 0);
const QColor kWorking(0, 128, 255);

} // namespace

void frmMain::setBuilderMessage(const QString &text, const QColor &background)
{
    auto *message = control<TextField>(QStringLiteral("txtMessage"));
    message->setText(text);
    QPalette palette = message->palette();
    palette.setColor(QPalette::Base, background);
    message->setPalette(palette);
}

QString frmMain::pickedChapter() const
{
    const auto *list = control<ListBox>(QStringLiteral("List1"));
    const QListWidgetItem *row = list->currentItem();
    return row && row->isSelected() ? row->text() : QString();
}

void frmMain::cmdTransfer_Action()
{
    auto *list = control<ListBox>(QStringLiteral("List1"));
    list->clear();
    setShown(QStringLiteral("grpQuizwright"), !isShown(QStringLiteral("grpQuizwright")));
    // The destination comes from the list only: a typed name could make a chapter that the
    // contents know nothing of.
    txtSelectChapter()->setReadOnly(true);
    txtSelectChapter()->clear();
    setEnabledControl(QStringLiteral("cmdAdd"), false);
    RecordSet chapters = ChapterTable::list(MOX5D);
    for (chapters.MoveFirst(); chapters.hasRow(); chapters.MoveNext())
        list->addItem(chapters.Field(QStringLiteral("Chapter")));
}

void frmMain::List1_Change()
{
    const QString chapter = pickedChapter();
    setEnabledControl(QStringLiteral("cmdAdd"), !chapter.isEmpty());
    if (chapter.isEmpty())
        return;
    setBuilderMessage(QStringLiteral("Ready"), kReady);
    txtSelectChapter()->setText(chapter);
    if (!setCountField(QStringLiteral("txtQuestionCount"), QuestionTable::count(MOX5D, chapter)))
        sayCountUnread();
    setFieldText(QStringLiteral("txtDatabaseCount"), fieldText(QStringLiteral("txtSqlCall")));
}

void frmMain::cmdAdd_Action()
{
    const QString chapter = pickedChapter();
    // A new question is not stored yet, and the save pushed below would write it over the
    // question under the cursor.
    if (chapter.isEmpty() || AddMode || !rs.hasRow())
        return;
    control<Timer>(QStringLiteral("Timer2"))->setMode(Timer::Single);
    setBuilderMessage(QStringLiteral("Working"), kWorking);
    const auto refuse = [&] {
        // Nothing was added: the builder is ready for another try, and the shown question's
        // own edit, if any, stays pending rather than being stored as a side effect.
        control<Timer>(QStringLiteral("Timer2"))->setMode(Timer::Off);
        setBuilderMessage(QStringLiteral("Ready"), kReady);
        MsgBox(QStringLiteral("The question could not be copied to ") + chapter
               + QStringLiteral(". Nothing was changed."));
    };
    if (fieldText(QStringLiteral("txtQuestionCount")).isEmpty())
        setFieldText(QStringLiteral("txtQuestionCount"), QStringLiteral("0"));
    // Highest + 1 rather than count + 1: a chapter with a gap in its numbers would otherwise
    // get the same number twice. A number that cannot be read is left out, not shown as 0.
    const std::optional<qint64> qnum = QuestionTable::nextQNUM(MOX5D, chapter);
    const std::optional<qint64> call = QuestionTable::nextCall(MOX5D);
    setFieldText(QStringLiteral("txtAddChapter"), qnum ? fmt0(*qnum) : QString());
    setFieldText(QStringLiteral("txtAddData"), call ? fmt0(*call) : QString());
    if (!qnum || !call) {
        refuse();
        return;
    }

    QuestionFields copy;
    copy.Question = txtQuestion()->toPlainText();
    copy.A = txtA()->toPlainText();
    copy.B = txtB()->toPlainText();
    copy.C = txtC()->toPlainText();
    copy.D = txtD()->toPlainText();
    copy.Answer = txtAnswer()->text();
    copy.Chapter = chapter;
    copy.Memo = txtNotes()->toPlainText();
    copy.FF = fieldText(QStringLiteral("txtLevel"));
    copy.Teach = txtTeach()->text();
    copy.Picture = txtImage()->text();
    copy.Video = txtVideo()->text();
    // The copy and the Mark row for its place in the whole bank arrive together or not at all.
    const bool copied = Transaction::run(MOX5D, [&] {
        return QuestionTable::insertCopy(MOX5D, copy) >= 0
            && MarkTable::topUp(MOX5D, QuestionTable::count(MOX5D, QStringLiteral("All")));
    });
    if (!copied) {
        refuse();
        return;
    }
    GetDataBaseNumber();
    push(QStringLiteral("cmdSave2"));
}

void frmMain::cmdCancel_Action()
{
    setShown(QStringLiteral("grpQuizwright"), false);
}
