#include "frmRead.h"

#include "PrintFrame.h"
#include "frmBuild.h"
#include "frmMain.h"

#include <QPointer>

// The review print-out: each question with its number, its correct choice (all four below an
// "All the above." D) and its notes, on the printing centre's frame with its settings.

namespace {

const QString kJobName = QStringLiteral("Print Chapter Review");
constexpr qreal kLeftMargin = 50;
constexpr int kReserveLines = 13;

// The correct choice's lines; the notes line follows.
void printAnswer(ItemPages &items, const RecordSet &question)
{
    const int correct = optionIndex(question.Field(QStringLiteral("Answer")));
    if (correct < 0)
        return;
    const QString d = question.Field(QStringLiteral("D"));
    if (correct < 3) {
        items.line(optionLine(question, correct), 2);
    } else if (d.compare(QLatin1String("All the above."), Qt::CaseInsensitive) != 0) {
        items.line(optionLine(question, 3), 1);
    } else {
        for (int option = 0; option < 3; ++option)
            items.line(optionLine(question, option));
        // The room below D is measured on a longer line than the one drawn, so a large
        // print size leaves more room there than the D line takes.
        PrinterGraphics &page = items.page();
        page.DrawString(optionLine(question, 3), kLeftMargin, items.y(), items.width());
        items.advance(page.StringHeight(QStringLiteral("D) Answer --> ") + d, items.width())
                      + 2 * page.TextHeight());
    }
}

} // namespace

void frmRead::cmdPrint_Action()
{
    QPointer<frmMain> test = testWindow();
    if (!test)
        return;
    QPointer<frmBuild> centre = frmBuild::instance();
    if (txtGuide()->text().compare(QLatin1String("Show All"), Qt::CaseInsensitive) == 0) {
        centre->Show();
        centre->PrintAnswersAndNotes();
    }
    // Either window may have been closed while the first job's progress was on show.
    if (test && centre)
        printReview(*centre, *test);
}

void frmRead::printReview(frmBuild &centre, frmMain &test)
{
    const PrintSettings settings = PrintSettings::of(centre);
    const std::unique_ptr<PrintRun> run = PrintRun::begin(
        kJobName, settings, Furniture{kLeftMargin, test.txtP(), false}, test.rs.RecordCount());
    if (!run)
        return;
    ItemPages items(*run, test.txtN(), settings.typeface);
    const bool done = displayWalk(*run, [&](const RecordSet &question, int) {
        items.next();
        const QString first = test.txtN()->text() + QStringLiteral(") ")
            + question.Field(QStringLiteral("Question"));
        PrinterGraphics &page = items.page();
        items.fit(page.StringHeight(first, items.width()) + kReserveLines * page.TextHeight(),
                  settings.title, settings.printSize);
        items.line(first, 1);
        printAnswer(items, question);
        items.line(QStringLiteral("Notes) ") + question.Field(QStringLiteral("Memo")), 1);
    });
    if (done)
        run->finish();
}
