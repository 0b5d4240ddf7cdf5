#include "PrintFrame.h"

#include "PrintService.h"
#include "ProgressBar.h"
#include "ProgressService.h"
#include "Rectangle.h"
#include "TextField.h"
#include "Values.h"
#include "frmBuild.h"
#include "frmMain.h"

#include <QPointer>

namespace {

const QString kFooter = QStringLiteral("Marrowdale Software");

constexpr qreal kTitleSize = 15;
constexpr qreal kFooterSize = 10;
constexpr qreal kTitleY = 20;
constexpr qreal kFooterY = 730;
// Room under the footer's baseline for the letters that reach below it, at 10 points.
constexpr qreal kFooterDescent = 3;
constexpr qreal kPageNumberX = 300;

// The test window follows a walk at this pace, not at every item: refreshing it costs far
// more than printing a row.
constexpr qint64 kRefreshMs = 250;

} // namespace

int optionIndex(const QString &letter)
{
    static const QString letters = QStringLiteral("ABCD");
    return letter.size() == 1 ? int(letters.indexOf(letter.toUpper())) : -1;
}

QString optionLine(const RecordSet &question, int option)
{
    const QString letter(QChar(u'A' + option));
    return letter + QStringLiteral(") ") + question.Field(letter);
}

PrintSettings PrintSettings::of(const frmBuild &window)
{
    PrintSettings settings;
    settings.title = window.txtTestTitle()->text();
    settings.titleColour = window.recTitleColor()->FillColor();
    settings.textColour = window.recTextColor()->FillColor();
    settings.typeface = window.txtFont()->text();
    settings.printSize = qreal(val(window.txtPrintFont()->text()));
    return settings;
}

PrintSettings PrintSettings::fromSettingsRow(const RecordSet &row, const QString &title)
{
    PrintSettings settings;
    settings.title = title;
    settings.titleColour = colorFromText(row.Field(QStringLiteral("fontColor")));
    settings.textColour = colorFromText(row.Field(QStringLiteral("backcolor")));
    settings.typeface = row.Field(QStringLiteral("fontmain"));
    settings.printSize = qreal(val(row.Field(QStringLiteral("fontItal"))));
    return settings;
}

std::unique_ptr<PrintRun> PrintRun::begin(const QString &name, const PrintSettings &settings,
                                          const Furniture &furniture, int items)
{
    std::unique_ptr<PrintJob> job = PrintService::current().begin(name);
    if (!job)
        return nullptr;
    std::unique_ptr<JobProgress> progress = ProgressService::current().start(name, items);
    return std::unique_ptr<PrintRun>(
        new PrintRun(std::move(job), settings, furniture, std::move(progress)));
}

PrintRun::PrintRun(std::unique_ptr<PrintJob> job, const PrintSettings &settings,
                   const Furniture &furniture, std::unique_ptr<JobProgress> progress)
    : m_job(std::move(job)), m_page(*m_job), m_settings(settings), m_furniture(furniture),
      m_progress(std::move(progress))
{
    m_sinceRefresh.start();
}

PrintRun::~PrintRun()
{
    // A run left without finish() was given up half-way: its pages must not print.
    if (!m_done)
        abort();
}

qreal PrintRun::footerBaseline() const
{
    // US Letter's printable area ends above 730 points: there the footer rises to its end.
    return qMin(kFooterY, m_page.Height() - kFooterDescent);
}

qreal PrintRun::bodyBottom() const
{
    return qMin(m_page.Height(), footerBaseline() - kFooterSize);
}

qreal PrintRun::bodyWidth(qreal limit) const
{
    return qMin(limit, m_page.Width() - m_furniture.leftMargin);
}

void PrintRun::drawFurniture(const QString &title)
{
    const qreal margin = m_furniture.leftMargin;
    m_page.setForeColor(m_settings.titleColour);
    m_page.setTextSize(kTitleSize);
    m_page.DrawString(title, margin, kTitleY);
    m_page.setTextSize(kFooterSize);
    const qreal footer = footerBaseline();
    m_page.DrawString(kFooter, margin, footer);
    // The number goes through its field, which keeps the last page's after the job.
    QString number = fmt0(m_pageNumber);
    if (m_furniture.pageField) {
        m_furniture.pageField->setText(number);
        number = m_furniture.pageField->text();
    }
    m_page.setForeColor(m_furniture.pageNumberInTitleColour ? m_settings.titleColour
                                                            : m_settings.textColour);
    m_page.DrawString(number, kPageNumberX, footer);
}

void PrintRun::applyBody(qreal size)
{
    m_page.setForeColor(m_settings.textColour);
    m_page.setTextSize(size);
}

void PrintRun::newPage(const QString &title, qreal bodySize)
{
    m_page.NextPage();
    ++m_pageNumber;
    drawFurniture(title);
    applyBody(bodySize);
}

bool PrintRun::step(int done)
{
    return !m_progress || m_progress->step(done);
}

bool PrintRun::refreshDue()
{
    if (m_sinceRefresh.elapsed() < kRefreshMs)
        return false;
    m_sinceRefresh.restart();
    return true;
}

bool PrintRun::finish()
{
    m_done = true;
    return m_job->finish();
}

void PrintRun::abort()
{
    m_done = true;
    m_job->abort();
}

ItemPages::ItemPages(PrintRun &run, TextField *numberField, const QString &typeface)
    : m_run(run), m_numberField(numberField), m_typeface(typeface),
      m_laterTitle(run.settings().title), m_bodySize(run.settings().printSize)
{}

int ItemPages::next()
{
    ++m_item;
    if (m_numberField)
        m_numberField->setText(fmt0(m_item));
    page().setTextFont(m_typeface);
    // Furniture only once there is an item: an empty list prints a blank page.
    if (m_item == 1) {
        m_run.drawFurniture();
        m_run.applyBody(kFooterSize);
    }
    return m_item;
}

void ItemPages::fit(qreal need, const QString &laterTitle, qreal bodySize)
{
    m_laterTitle = laterTitle;
    m_bodySize = bodySize;
    if (m_run.bodyBottom() < m_y + need)
        breakPage();
    m_run.applyBody(bodySize);
}

void ItemPages::room(qreal height)
{
    // On a fresh page a line goes where it is: another page would not hold it either.
    if (m_run.bodyBottom() < m_y + height && m_y > kBodyTop)
        breakPage();
}

void ItemPages::line(const QString &text, int blankLines)
{
    // An item may outgrow the reserve it was measured with (long notes): it goes on over
    // the page break rather than over the footer.
    const qreal height = page().TextHeight();
    for (const QString &part : page().wrap(text, width())) {
        room(height);
        page().DrawString(part, m_run.leftMargin(), m_y);
        m_y += height;
    }
    m_y += blankLines * height;
}

void ItemPages::breakPage()
{
    m_run.newPage(m_laterTitle, m_bodySize);
    m_y = kBodyTop;
}

bool recordWalk(PrintRun &run, const PrintItem &item)
{
    // A copy of the handle shares the window's cursor, and stays valid should the window
    // load another set while the progress dialog runs the event loop.
    RecordSet rs = frmMain::instance()->rs;
    // The window goes on showing its question, so its answer handlers must find the cursor
    // there again.
    const int shown = rs.position();
    bool cancelled = false;
    int n = 0;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        item(rs, ++n);
        if (!run.step(n)) {
            cancelled = true;
            break;
        }
    }
    rs.moveTo(shown);
    if (cancelled)
        run.abort();
    return !cancelled;
}

bool displayWalk(PrintRun &run, const PrintItem &item)
{
    QPointer<frmMain> window = frmMain::instance();
    RecordSet rs = window->rs;
    bool cancelled = false;
    int n = 0;
    for (rs.MoveFirst(); !rs.isEOF();) {
        item(rs, ++n);
        if (!run.step(n)) {
            cancelled = true;
            break;
        }
        rs.MoveNext();
        if (!rs.isEOF() && window && run.refreshDue()) {
            window->UpdateDisplay();
            ProgressBar *bar = window->ProgressBar1();
            bar->setValue(qMin(int(val(rs.Field(QStringLiteral("QNUM")))), bar->maximum()));
        }
    }
    // The window's own move to the first question brings the Mark row and the position
    // counter along with the cursor; on an empty set it leaves the window alone.
    if (window)
        window->showFirstAfterPrinting();
    if (cancelled)
        run.abort();
    return !cancelled;
}

bool rowWalk(PrintRun &run, RecordSet rows, const PrintItem &item)
{
    int n = 0;
    for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext()) {
        item(rows, ++n);
        if (!run.step(n)) {
            run.abort();
            return false;
        }
    }
    return true;
}
