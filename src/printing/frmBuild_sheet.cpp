#include "frmBuild.h"

#include "PrintFrame.h"
#include "Values.h"
#include "frmMain.h"

// The single-column answer sheet: one numbered row of the four letters per question of the
// test window's set, down the page.

namespace {

constexpr qreal kLeftMargin = 50;
constexpr qreal kBodySize = 10;
// Line heights kept free below a row before it is placed.
constexpr int kReserveLines = 8;

} // namespace

void frmBuild::AnswerSheet()
{
    const frmMain::PrintSet set;
    frmMain *testWindow = set.window();
    const PrintSettings settings = PrintSettings::of(*this);
    const std::unique_ptr<PrintRun> run = PrintRun::begin(
        QStringLiteral("Single-Column Answer Sheet"), settings,
        Furniture{kLeftMargin, testWindow->txtP(), false}, testWindow->rs.RecordCount());
    if (!run)
        return;
    ItemPages items(*run, testWindow->txtN(), settings.typeface);
    run->page().setTextSize(kBodySize);
    const bool done = displayWalk(*run, [&](const RecordSet &question, int) {
        items.next();
        const QString row = testWindow->txtN()->text() + QStringLiteral(")  A B C D");
        PrinterGraphics &page = items.page();
        // A later page is titled with the chapter of the question that opens it.
        items.fit(page.StringHeight(row, items.width()) + kReserveLines * page.TextHeight(),
                  question.Field(QStringLiteral("Chapter")), kBodySize);
        items.line(row, 1);
    });
    if (done)
        run->finish();
}
