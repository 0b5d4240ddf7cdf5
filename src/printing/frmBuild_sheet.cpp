#include "frmBuild.h"

#include "PrintFrame.h"
#include "Values.h"
#include "frmMain.h"

// The single-column answer sheet: one numbered row of the four letters per question of the
// test window's set, down the page.

namespace {

constexpr qreal kLeftMargin = 50;
constexpr qreal kBodySize = 10;
constexpr qreal kWrapWidth = 468;
// Line heights kept free below a row before it is placed.
constexpr int kReserveLines = 8;

} // namespace

void frmBuild::AnswerSheet()
{
    frmMain *testWindow = frmMain::instance();
    const PrintSettings settings = PrintSettings::of(*this);
    const std::unique_ptr<PrintRun> run = PrintRun::begin(
        QStringLiteral("Single-Column Answer Sheet"), settings,
        Furniture{kLeftMargin, testWindow->txtP(), false}, testWindow->rs.RecordCount());
    if (!run)
        return;
    PrinterGraphics &page = run->page();
    page.setTextSize(kBodySize);
    TextField *itemField = testWindow->txtN();
    qreal y = kBodyTop;
    const bool done = displayWalk(*run, [&](const RecordSet &question, int n) {
        itemField->setText(fmt0(n));
        page.setTextFont(settings.typeface);
        // Furniture only once there is a question: an empty set prints a blank page.
        if (n == 1) {
            run->drawFurniture();
            run->applyBody(kBodySize);
        }
        const QString row = itemField->text() + QStringLiteral(")  A B C D");
        const qreal need = page.StringHeight(row, kWrapWidth) + kReserveLines * page.TextHeight();
        if (page.Height() < y + need) {
            // A later page is titled with the chapter of the question that opens it.
            run->newPage(question.Field(QStringLiteral("Chapter")), kBodySize);
            y = kBodyTop;
        }
        page.DrawString(row, kLeftMargin, y, kWrapWidth);
        y += page.StringHeight(row, kWrapWidth) + page.TextHeight();
    });
    if (done)
        run->finish();
}
