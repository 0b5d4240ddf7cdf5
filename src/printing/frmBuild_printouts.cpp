#include "frmBuild.h"

#include "PrintFrame.h"
#include "RadioButton.h"
#include "TextField.h"
#include "frmMain.h"

#include <QList>

// The question print-outs over the test window's set: the test in its four forms and the
// answer key. Each item's first line is its number and the question, measured with a reserve
// of 13 lines below it; the forms differ only in what follows.

namespace {

constexpr qreal kLeftMargin = 50;
constexpr int kReserveLines = 13;

// A line printed after option D: its prefix and the question's field, printed even when
// the field is empty.
struct AfterLine
{
    const char *prefix;
    const char *field;
};

const AfterLine kAnswerLine{"Answer -->  ", "Answer"};
const AfterLine kNotesLine{"Notes) ", "Memo"};

struct TestForm
{
    const char *name; // of the print dialog
    QList<AfterLine> after;
};

const TestForm kQuestionsOnly{"Print Test Without Answers", {}};
const TestForm kWithAnswers{"Print Test With Answers", {kAnswerLine}};
const TestForm kWithNotes{"Print Test With Notes But No Answers", {kNotesLine}};
const TestForm kWithAnswersAndNotes{"Print Test With Notes And Answers", {kAnswerLine, kNotesLine}};

// The option lines of the answer key, with the blank lines after each.
struct KeyLine
{
    int option;
    int blankLines;
};

// By correct letter A to D: the one option, then room before the notes (one line less
// below D).
const QList<KeyLine> kKeyLines[] = {{{0, 2}}, {{1, 2}}, {{2, 2}}, {{3, 1}}};
// Letter D with option D "All the above.": all four, one below the other.
const QList<KeyLine> kAllTheAboveLines{{0, 0}, {1, 0}, {2, 0}, {3, 2}};
const QString kAllTheAbove = QStringLiteral("All the above.");

QList<KeyLine> keyLines(const RecordSet &question)
{
    const int correct = optionIndex(question.Field(QStringLiteral("Answer")));
    if (correct < 0)
        return {};
    if (correct == 3
        && question.Field(QStringLiteral("D")).compare(kAllTheAbove, Qt::CaseInsensitive) == 0)
        return kAllTheAboveLines;
    return kKeyLines[correct];
}

// Walks the test window's set, giving each question its number and its first line, with the
// page-break test of the reserve below that line, then `drawRest` for what follows.
void printQuestionItems(frmBuild &window, const QString &name,
                        const std::function<void(ItemPages &, const RecordSet &)> &drawRest)
{
    const frmMain::PrintSet set;
    frmMain *testWindow = set.window();
    const PrintSettings settings = PrintSettings::of(window);
    const std::unique_ptr<PrintRun> run
        = PrintRun::begin(name, settings, Furniture{kLeftMargin, testWindow->txtP(), false},
                          testWindow->rs.RecordCount());
    if (!run)
        return;
    ItemPages items(*run, testWindow->txtN(), settings.typeface);
    const bool done = displayWalk(*run, [&](const RecordSet &question, int) {
        items.next();
        const QString first = testWindow->txtN()->text() + QStringLiteral(") ")
            + question.Field(QStringLiteral("Question"));
        PrinterGraphics &page = items.page();
        items.fit(page.StringHeight(first, items.width()) + kReserveLines * page.TextHeight(),
                  settings.title, settings.printSize);
        items.line(first, 1);
        drawRest(items, question);
    });
    if (done)
        run->finish();
}

void printTest(frmBuild &window, const TestForm &form)
{
    printQuestionItems(window, QString::fromLatin1(form.name),
                       [&](ItemPages &items, const RecordSet &question) {
                           for (int option = 0; option < 4; ++option)
                               items.line(optionLine(question, option), option == 3 ? 1 : 0);
                           for (const AfterLine &line : form.after)
                               items.line(QString::fromLatin1(line.prefix)
                                              + question.Field(QString::fromLatin1(line.field)),
                                          1);
                       });
}

} // namespace

void frmBuild::cmdBuild_Action()
{
    // Each button is asked on its own, in this order; only one can be on.
    const struct
    {
        RadioButton *(frmBuild::*option)() const;
        void (frmBuild::*print)();
    } forms[] = {{&frmBuild::optNotes, &frmBuild::PrintNotesNoAnswers},
                 {&frmBuild::optNotesAnswers, &frmBuild::PrintAnswersAndNotes},
                 {&frmBuild::optAnswers, &frmBuild::PrintAnswers},
                 {&frmBuild::optNoAnswers, &frmBuild::PrintQuestions}};
    for (const auto &form : forms) {
        if ((this->*form.option)()->Value())
            (this->*form.print)();
    }
}

void frmBuild::PushButton1_Action()
{
    printQuestionItems(
        *this, QStringLiteral("Print Question And Correct Answer"),
        [](ItemPages &items, const RecordSet &question) {
            for (const KeyLine &line : keyLines(question))
                items.line(optionLine(question, line.option), line.blankLines);
            items.line(QStringLiteral("Notes) ") + question.Field(QStringLiteral("Memo")), 1);
        });
}

void frmBuild::PrintAnswersAndNotes()
{
    printTest(*this, kWithAnswersAndNotes);
}

void frmBuild::PrintNotesNoAnswers()
{
    printTest(*this, kWithNotes);
}

void frmBuild::PrintAnswers()
{
    printTest(*this, kWithAnswers);
}

void frmBuild::PrintQuestions()
{
    printTest(*this, kQuestionsOnly);
}
