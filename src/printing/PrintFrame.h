#pragma once

#include "PrinterGraphics.h"
#include "RecordSet.h"

#include <QColor>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class JobProgress;
class PrintJob;
class TextField;
class frmBuild;

// The print settings as the printing centre's controls hold them when a job starts.
struct PrintSettings
{
    QString title; // txtTestTitle
    QColor titleColour; // recTitleColor
    QColor textColour; // recTextColor
    QString typeface; // txtFont
    qreal printSize = 0; // val(txtPrintFont)

    static PrintSettings of(const frmBuild &window);
    // The same settings as the settings row stores them (fontmain, fontItal, fontColor,
    // backcolor), for print-outs made while the printing centre is closed.
    static PrintSettings fromSettingsRow(const RecordSet &row, const QString &title);
};

// Where a job puts its page furniture: the title line at (left margin, 20) in 15 points and
// the title colour, "Marrowdale Software" at (left margin, 730) in 10 points and the title
// colour, the page number at (300, 730) in 10 points; the footer rises where the printable
// area ends above it.
struct Furniture
{
    qreal leftMargin = 50;
    // The page number's text is written here and drawn from it; it keeps the last page's.
    TextField *pageField = nullptr;
    bool pageNumberInTitleColour = true; // else in the text colour
};

// The baseline of the first body line on every page of a job that draws from the top.
constexpr qreal kBodyTop = 50;
// The width that body lines wrap at where the page is wide enough, as on US Letter.
constexpr qreal kBodyWidth = 468;

// 0 to 3 for a correct letter "A" to "D" in either case; -1 for anything else.
int optionIndex(const QString &letter);
// Option 0 to 3 of a question row as the print-outs print it: "A) " and the option's text.
QString optionLine(const RecordSet &question, int option);

// One run of a print job: the print dialog, the page, the page numbers and furniture, the
// body settings, and the progress that lets the user cancel. The pages are printed by
// finish(); a run that is cancelled or dropped unfinished prints nothing.
class PrintRun
{
public:
    // Shows the print dialog titled `name`; null when the user cancels it. `items` is the
    // number of items the job will print, for its progress.
    static std::unique_ptr<PrintRun> begin(const QString &name, const PrintSettings &settings,
                                           const Furniture &furniture, int items);
    ~PrintRun();

    PrinterGraphics &page() { return m_page; }
    const PrintSettings &settings() const { return m_settings; }
    int pageNumber() const { return m_pageNumber; }
    qreal leftMargin() const { return m_furniture.leftMargin; }
    // The baseline of the footer line, which a body keeps clear of: 730, or higher on a
    // printable area too short for that.
    qreal footerBaseline() const;
    // The lowest point a body may reach: the page's end or the top of the footer line,
    // whichever comes first.
    qreal bodyBottom() const;
    // The width that a body line from the left margin wraps at: `limit`, or less where the
    // printable area ends sooner, as A4's does 8 points short of 468 from a margin of 50.
    qreal bodyWidth(qreal limit = kBodyWidth) const;

    // The furniture of the current page, titled `title`.
    void drawFurniture(const QString &title);
    void drawFurniture() { drawFurniture(m_settings.title); }
    // Body text: the text colour at `size` points; the typeface stays as set.
    void applyBody(qreal size);
    // NextPage, the next page number, the furniture titled `title`, then the body settings.
    void newPage(const QString &title, qreal bodySize);

    // Reports `done` items finished; false once the user has cancelled.
    bool step(int done);
    // True at most about four times a second: time for a walk to refresh the test window.
    bool refreshDue();

    // Prints the pages; false when the output could not be made.
    bool finish();
    // Drops the pages: nothing is printed, no file is left.
    void abort();

private:
    PrintRun(std::unique_ptr<PrintJob> job, const PrintSettings &settings,
             const Furniture &furniture, std::unique_ptr<JobProgress> progress);

    std::unique_ptr<PrintJob> m_job;
    PrinterGraphics m_page;
    PrintSettings m_settings;
    Furniture m_furniture;
    std::unique_ptr<JobProgress> m_progress;
    int m_pageNumber = 1;
    QElapsedTimer m_sinceRefresh;
    bool m_done = false;
};

// The pages of a print-out that lays its items out one below another, from y 50 at the left
// margin: the test and terms print-outs and the single-column answer sheet. Each item
// first takes its number (next), then makes room for itself (fit), then draws its lines.
class ItemPages
{
public:
    // `numberField` receives each item's number; `typeface` is set at every item.
    ItemPages(PrintRun &run, TextField *numberField, const QString &typeface);

    // Starts the next item: its number into the number field, the typeface, and on the first
    // item the first page's furniture (which leaves 10 points and the text colour). Returns
    // the item number, from 1.
    int next();
    // Starts a new page titled `laterTitle` when y + `need` reaches below the body's bottom
    // (measured by the caller in the size in force: 10 on the first item, then the body
    // size), then sets the body size. Title and size serve the item's later page breaks too.
    void fit(qreal need, const QString &laterTitle, qreal bodySize);
    // Starts a new page when `height` more below y would reach below the body's bottom.
    void room(qreal height);
    // Draws `text` at (margin, y) wrapped at the page's width(), line by line, each line that
    // would reach the footer on a new page; then moves y down by `blankLines` line heights more.
    void line(const QString &text, int blankLines = 0);
    void advance(qreal height) { m_y += height; }
    // The width that body lines wrap at on this page (PrintRun::bodyWidth).
    qreal width() const { return m_run.bodyWidth(); }

    qreal y() const { return m_y; }
    int item() const { return m_item; }
    PrinterGraphics &page() { return m_run.page(); }

private:
    void breakPage();

    PrintRun &m_run;
    TextField *m_numberField;
    QString m_typeface;
    QString m_laterTitle;
    qreal m_bodySize;
    qreal m_y = kBodyTop;
    int m_item = 0;
};

// The walks over the question set that the test window holds (frmMain::rs), from its first
// question. `item` gets the set with its cursor on the question to print, and the item
// number from 1; it draws from the row's fields. Each walk steps the run's progress after
// every item and returns false when the user cancelled, the run then aborted.
using PrintItem = std::function<void(const RecordSet &question, int item)>;

// The test window keeps showing its question, and its cursor is put back on it.
bool recordWalk(PrintRun &run, const PrintItem &item);
// The test window follows the walk (UpdateDisplay and its progress bar) when the run says a
// refresh is due, and ends on the first question of its set through its own move there, the
// cursor, the Mark row and the position counter together, also when the user cancelled.
bool displayWalk(PrintRun &run, const PrintItem &item);
// The walk over rows of the job's own (the terms tables), from the first, stepping and
// cancelling as the walks above. It leaves the cursor past the last row, or on the last row
// printed when the user cancelled.
bool rowWalk(PrintRun &run, RecordSet rows, const PrintItem &item);
