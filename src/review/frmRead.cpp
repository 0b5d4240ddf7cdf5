#include "frmRead.h"

#include "PrintFrame.h"
#include "SpeechService.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QStringList>

// The opening, the four builders of the narrative, Read, Stop and Exit.

namespace {

const QChar kCR(u'\r');
const QString kShowAll = QStringLiteral("Show All");

// Choice D that stands for the three above it, as the narrative reads it.
bool isAllTheAbove(const QString &choice)
{
    for (const char *words : {"All the above.", "All of the above."}) {
        if (choice.compare(QLatin1String(words), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void stopSpeech()
{
    SpeechService::current().speak(QStringLiteral(" "), true);
}

} // namespace

frmRead *frmRead::instance()
{
    return WindowRegistry::instance<frmRead>();
}

frmMain *frmRead::testWindow()
{
    return WindowRegistry::openInstance<frmMain>();
}

void frmRead::Open()
{
    ResizeMode(0);
    txtV()->setFocus();
    setTitle();
    txtRead()->clear();
    if (frmMain *test = testWindow()) {
        // A review outliving its test window would walk nothing, or the next one's set.
        connect(test, &QObject::destroyed, this, [this] { Close(); });
    }
    walk(Form::Numbered, false);
}

void frmRead::setTitle()
{
    const frmContents *contents = WindowRegistry::openInstance<frmContents>();
    setWindowTitle(QStringLiteral("Review of Chapter  - ")
                   + (contents ? contents->txtK()->text() : QString()));
}

void frmRead::offerNumbering(bool numbered)
{
    cmdNo()->setVisible(numbered);
    cmdYes()->setVisible(!numbered);
}

QString frmRead::item(Form form, const QString &number, const RecordSet &question)
{
    QStringList choices;
    for (const char *column : {"A", "B", "C", "D"})
        choices << question.Field(QLatin1String(column));

    QString text;
    if (form != Form::Unnumbered)
        text += number + QStringLiteral(") ");
    text += question.Field(QStringLiteral("Question")) + u' ' + kCR + kCR;
    if (form == Form::ShowAll) {
        for (int choice = 0; choice < 4; ++choice)
            text += QChar(u'A' + choice) + QStringLiteral(") ") + choices.at(choice) + u' ' + kCR;
        text += kCR;
    }
    // The show-all form has just listed every choice, so D stands alone there.
    const int correct = optionIndex(question.Field(QStringLiteral("Answer")));
    if (correct == 3 && form != Form::ShowAll && isAllTheAbove(choices.at(3))) {
        for (int choice = 0; choice < 3; ++choice)
            text += choices.at(choice) + u' ' + kCR;
        text += choices.at(3) + kCR + kCR;
    } else if (correct >= 0) {
        text += choices.at(correct) + u' ' + kCR + kCR;
    }
    const QString teach = question.Field(QStringLiteral("Teach"));
    if (!teach.isEmpty())
        text += teach + kCR + kCR + kCR;
    return text;
}

void frmRead::walk(Form form, bool speak)
{
    frmMain *test = testWindow();
    if (!test)
        return;
    // A copy of the handle moves the test window's own cursor.
    RecordSet rs = test->rs;
    QStringList items;
    QString narrative;
    for (int n = 1; rs.hasRow(); ++n, rs.MoveNext()) {
        // The number goes through the test window's field, as the print-outs' numbers do.
        test->txtN()->setText(fmt0(n));
        items << item(form, test->txtN()->text(), rs);
        narrative += items.last();
    }
    txtRead()->setPlainText(narrative);
    test->cmdFirst_Action();
    // Queued after the move: a test window that reads each question it moves to cuts the
    // speech first, and would otherwise silence the review.
    if (speak) {
        for (const QString &text : std::as_const(items))
            SpeechService::current().speak(text, false);
    }
}

void frmRead::cmdYes_Action()
{
    txtGuide()->clear();
    stopSpeech();
    txtRead()->clear();
    offerNumbering(true);
    txtV()->setFocus();
    setTitle();
    walk(Form::Numbered, true);
}

void frmRead::cmdNo_Action()
{
    txtGuide()->clear();
    stopSpeech();
    txtRead()->clear();
    offerNumbering(false);
    walk(Form::Unnumbered, true);
}

void frmRead::PushButton1_Action()
{
    txtGuide()->setText(kShowAll);
    stopSpeech();
    txtRead()->clear();
    // "Number" stays offered: Read then goes on unnumbered.
    offerNumbering(false);
    walk(Form::ShowAll, true);
}

void frmRead::cmdRead_Action()
{
    txtGuide()->clear();
    stopSpeech();
    txtRead()->clear();
    // Each button offers the other form, so the hidden one rebuilds the form on show.
    if (!cmdYes()->isHidden())
        cmdNo()->Push();
    else if (!cmdNo()->isHidden())
        cmdYes()->Push();
}

void frmRead::cmdStop_Action()
{
    stopSpeech();
}

void frmRead::cmdExit_Action()
{
    stopSpeech();
    if (frmMain *test = testWindow())
        test->Show();
    Close();
}
