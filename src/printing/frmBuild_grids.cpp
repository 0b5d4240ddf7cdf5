#include "frmBuild.h"

#include "PrintFrame.h"
#include "Values.h"
#include "frmMain.h"

// The answer grids: one short row per question of the test window's set, four columns of
// 25 rows to a page. The three jobs are one procedure that differs in the values of kGrids.

namespace {

const QString kLetters[]
    = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

QString answerRow(int n, const QString &answer)
{
    const int index = optionIndex(answer);
    // A letter outside A to D is shown as stored, so that the list exposes it.
    return fmt0(n) + QStringLiteral(")  ") + (index < 0 ? answer : kLetters[index]);
}

QString sheetRow(int n, const QString &)
{
    return fmt0(n) + QStringLiteral(")  A   B   C   D");
}

QString keyRow(int n, const QString &answer)
{
    QStringList letters(std::begin(kLetters), std::end(kLetters));
    const int index = optionIndex(answer);
    if (index >= 0)
        letters[index] = QStringLiteral("X");
    return fmt0(n) + QStringLiteral(")  ") + letters.join(QStringLiteral("   "));
}

struct Grid
{
    const char *name; // of the print dialog
    qreal leftMargin;
    bool setsTypeface; // the key prints in the page's own typeface
    QString (*row)(int n, const QString &answer);
};

const Grid kAnswerList{"Answer List", 40, true, answerRow};
const Grid kAnswerSheet{"Answer Sheet", 30, true, sheetRow};
const Grid kCorrectionKey{"Answer Sheet Correction Key", 30, false, keyRow};

constexpr qreal kBodySize = 10;
constexpr int kRowsPerColumn = 25;

void printGrid(frmBuild &window, const Grid &grid)
{
    const PrintSettings settings = PrintSettings::of(window);
    const frmMain::PrintSet set;
    const int items = set.window()->rs.RecordCount();
    const std::unique_ptr<PrintRun> run
        = PrintRun::begin(QString::fromLatin1(grid.name), settings,
                          Furniture{grid.leftMargin, window.txtP(), true}, items);
    if (!run)
        return;
    PrinterGraphics &page = run->page();
    if (grid.setsTypeface)
        page.setTextFont(settings.typeface);
    run->drawFurniture();

    qreal y = kBodyTop;
    const int columnWidth = int(page.Width() / 4);
    qreal x = grid.leftMargin;
    int rows = 0;
    const bool done = recordWalk(*run, [&](const RecordSet &question, int n) {
        run->applyBody(kBodySize);
        page.DrawString(grid.row(n, question.Field(QStringLiteral("Answer"))), x, y);
        y += 2 * page.TextHeight();
        if (++rows < kRowsPerColumn)
            return;
        y = kBodyTop;
        x += columnWidth;
        rows = 0;
        // The break comes with the last row of a page, so a set of exactly 100·k rows ends
        // on a page that holds only its furniture.
        if (x > page.Width() - 4) {
            run->newPage(settings.title, kBodySize);
            x = grid.leftMargin;
        }
    });
    if (done)
        run->finish();
}

} // namespace

void frmBuild::cmdAnswers_Action()
{
    printGrid(*this, kAnswerList);
}

void frmBuild::cmdAnswerSheet_Action()
{
    printGrid(*this, kAnswerSheet);
}

void frmBuild::cmdCorrection_Action()
{
    printGrid(*this, kCorrectionKey);
}
