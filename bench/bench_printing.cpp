// Times the printing centre's test with notes and answers (frmBuild::PrintAnswersAndNotes)
// over a set of 1,000 questions in the test window, printed to a PDF file without a dialog,
// from the call to the file written. Beside it, the floor: the same rows read with bare
// sqlite3 calls and their lines drawn straight with QPainter on a QPdfWriter, the same pages
// in the same face; after the table it says whether the two files hold the same faces and
// the same text on every page.
//
//   bench_printing BANK.rsd [--on-screen]
//
// Offscreen, the progress service is headless and shows no dialog. With --on-screen the
// platform is left as the environment sets it (run it under xvfb-run), so that the real
// progress dialog shows once the job has run half a second.

#include "Database.h"
#include "MessageService.h"
#include "PrintFrame.h"
#include "PrintService.h"
#include "QuestionDatabase.h"
#include "SpeechService.h"
#include "TextSize.h"
#include "WindowBench.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

using namespace bench;

namespace {

constexpr int kQuestions = 1000;
constexpr double kTargetMs = 2000;

// A message box would wait for a click that never comes; a run with one is reported.
class CountedMessages : public MessageService
{
public:
    void message(const QString &) override { ++shown; }
    bool askYesNo(const QString &) override
    {
        ++shown;
        return false;
    }
    int shown = 0;
};

class QuietSpeech : public SpeechService
{
public:
    void speak(const QString &, bool) override {}
};

// Passes everything to the PDF job and times its parts: the measuring of text, and the
// finish, which paints the kept pages into the PDF and writes the file.
struct JobParts
{
    int measures = 0;
    double measureMs = 0;
    double finishMs = 0;
};

class TimedJob : public PrintJob
{
public:
    TimedJob(std::unique_ptr<PrintJob> job, JobParts &parts) : m_job(std::move(job)), m_parts(parts)
    {}
    QSizeF size() const override { return m_job->size(); }
    qreal textWidth(const QFont &font, const QString &text) const override
    {
        return measured([&] { return m_job->textWidth(font, text); });
    }
    qreal lineSpacing(const QFont &font) const override
    {
        return measured([&] { return m_job->lineSpacing(font); });
    }
    qreal ascent(const QFont &font) const override
    {
        return measured([&] { return m_job->ascent(font); });
    }
    void drawText(const QPointF &topLeft, const QFont &font, const QString &text,
                  const QColor &colour) override
    {
        m_job->drawText(topLeft, font, text, colour);
    }
    void drawLine(const QPointF &from, const QPointF &to) override { m_job->drawLine(from, to); }
    void drawPicture(const QRectF &target, const QImage &picture) override
    {
        m_job->drawPicture(target, picture);
    }
    void newPage() override { m_job->newPage(); }
    bool finish() override
    {
        QElapsedTimer timer;
        timer.start();
        const bool ok = m_job->finish();
        m_parts.finishMs += double(timer.nsecsElapsed()) / 1e6;
        return ok;
    }
    void abort() override { m_job->abort(); }

private:
    template<typename Measure>
    qreal measured(Measure measure) const
    {
        QElapsedTimer timer;
        timer.start();
        const qreal value = measure();
        ++m_parts.measures;
        m_parts.measureMs += double(timer.nsecsElapsed()) / 1e6;
        return value;
    }

    std::unique_ptr<PrintJob> m_job;
    JobParts &m_parts;
};

// The print dialog, confirmed at once with a PDF file on US Letter.
class PrintToPdf : public PrintService
{
public:
    explicit PrintToPdf(const QString &file) : m_file(file) {}
    std::unique_ptr<PrintJob> begin(const QString &title) override
    {
        auto job = PrintService::pdf(m_file, title, QPageSize::Letter);
        if (!timed)
            return job;
        return std::make_unique<TimedJob>(std::move(job), parts);
    }

    bool timed = false;
    JobParts parts;

private:
    QString m_file;
};

struct Question
{
    QString question, a, b, c, d, answer, notes;
};

std::vector<Question> bareQuestions(const QString &file, const QByteArray &chapter)
{
    std::vector<Question> rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Question, A, B, C, D, Answer, Memo FROM Questions "
                       "WHERE Chapter = ? ORDER BY rowid",
                       -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, chapter.constData(), int(chapter.size()), SQLITE_STATIC);
    const auto text = [stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back({text(0), text(1), text(2), text(3), text(4), text(5), text(6)});
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows;
}

// Lines no wider than `width` points, broken at blanks: a paragraph that fits stays whole,
// otherwise words are added while the line fits, and the blanks at a break are dropped. The
// generated text has no word wider than a line.
QStringList wrapped(const QFontMetricsF &metrics, qreal scale, const QString &text, qreal width)
{
    const auto fits
        = [&](const QString &line) { return metrics.horizontalAdvance(line) / scale <= width; };
    if (!text.trimmed().isEmpty() && fits(text))
        return {text};
    QStringList lines;
    const QStringList words = text.split(u' ');
    QString current = words.first();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString candidate = current + u' ' + words.at(i);
        if (fits(candidate) || current.trimmed().isEmpty()) {
            current = candidate;
            continue;
        }
        lines << current.trimmed();
        current = words.at(i);
    }
    lines << (current.trimmed().isEmpty() ? QString() : current);
    return lines;
}

// The floor's pages: the pages of the test with notes and answers, drawn straight. The same
// device as the program's PDF (QPdfWriter at 600 dpi, US Letter, 15 mm margins), the same
// face (the stored typeface, or for "System" the face that the program prints for it) and
// sizes in points, which Qt sizes for the device, at the same places: the painter works in
// device pixels and positions are scaled from points. The same layout: the title (15 points)
// and the footer (10 points) on every page, each question numbered, its first line measured
// with 13 lines below it against the body's bottom (the first at the footer's size, as the
// program measures it), then the question, the options, the answer and the notes, a line at
// a time, each line that would reach the footer on a new page. No fields, no walk, no
// progress, no kept drawing steps.
int floorPrint(const QString &file, const std::vector<Question> &rows,
               const PrintSettings &settings)
{
    QPdfWriter writer(file);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const QSizeF area = writer.pageLayout().paintRect(QPageLayout::Point).size();
    const qreal scale = writer.logicalDpiY() / 72.0;
    QPainter painter(&writer);

    const QString family = !settings.typeface.isEmpty()
            && settings.typeface != QLatin1String("System")
            && QFontDatabase::hasFamily(settings.typeface)
        ? settings.typeface
        : systemFamily();
    const auto font = [&family](qreal points) {
        QFont made(family);
        made.setPointSizeF(points);
        return made;
    };
    const QFont body = font(settings.printSize > 0 ? settings.printSize : 12);
    const QFont title = font(15);
    const QFont small = font(10);
    const QFontMetricsF bodyMetrics(body, &writer);
    const QFontMetricsF smallMetrics(small, &writer);
    constexpr qreal left = 50, top = 50, reserve = 13;
    const qreal footer = qMin<qreal>(730, area.height() - 3);
    const qreal bottom = qMin(area.height(), footer - 10);
    const qreal width = qMin<qreal>(468, area.width() - left);
    const qreal lineHeight = bodyMetrics.lineSpacing() / scale;

    int pages = 1;
    const auto draw
        = [&](const QFont &in, const QColor &colour, qreal x, qreal y, const QString &text) {
              painter.setFont(in);
              painter.setPen(colour);
              painter.drawText(QPointF(x * scale, y * scale), text);
          };
    const auto drawFurniture = [&] {
        draw(title, settings.titleColour, left, 20, settings.title);
        draw(small, settings.titleColour, left, footer, QStringLiteral("Marrowdale Software"));
        draw(small, settings.textColour, 300, footer, QString::number(pages));
    };
    qreal y = top;
    const auto newPage = [&] {
        writer.newPage();
        ++pages;
        drawFurniture();
        y = top;
    };
    drawFurniture();
    int number = 0;
    for (const Question &row : rows) {
        const QString first = QString::number(++number) + QStringLiteral(") ") + row.question;
        const QFontMetricsF &measure = number == 1 ? smallMetrics : bodyMetrics;
        const qreal need = (wrapped(measure, scale, first, width).size() + reserve)
            * (measure.lineSpacing() / scale);
        if (bottom < y + need)
            newPage();
        const std::pair<QString, int> lines[] = {{first, 1},
                                                 {QStringLiteral("A) ") + row.a, 0},
                                                 {QStringLiteral("B) ") + row.b, 0},
                                                 {QStringLiteral("C) ") + row.c, 0},
                                                 {QStringLiteral("D) ") + row.d, 1},
                                                 {QStringLiteral("Answer -->  ") + row.answer, 1},
                                                 {QStringLiteral("Notes) ") + row.notes, 1}};
        for (const auto &[text, blankLines] : lines) {
            for (const QString &line : wrapped(bodyMetrics, scale, text, width)) {
                if (bottom < y + lineHeight && y > top)
                    newPage();
                if (!line.isEmpty())
                    draw(body, settings.textColour, left, y, line);
                y += lineHeight;
            }
            y += blankLines * lineHeight;
        }
    }
    painter.end();
    return pages;
}

int pdfPages(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf.readAll()).count(page));
}

// The faces a PDF embeds (its fonts' base names, without the subset tag).
QStringList pdfFaces(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression face(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/]+)"));
    QStringList faces;
    for (const QRegularExpressionMatch &match :
         face.globalMatch(QString::fromLatin1(pdf.readAll())))
        faces << match.captured(1);
    faces.removeDuplicates();
    faces.sort();
    return faces;
}

// The text of each page of a PDF as pdftotext reads it; empty when it cannot be read.
QStringList pdfPageTexts(const QString &file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {file, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Whether the two PDFs hold the same text page by page, as a line of the report.
QString samePages(const QString &ours, const QString &floor)
{
    const QStringList a = pdfPageTexts(ours);
    const QStringList b = pdfPageTexts(floor);
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("pages not compared (pdftotext, from poppler-utils, not found)");
    for (qsizetype page = 0; page < qMin(a.size(), b.size()); ++page) {
        if (a.at(page) != b.at(page))
            return QStringLiteral("ours and floor disagree: page %1 differs").arg(page + 1);
    }
    if (a.size() != b.size())
        return QStringLiteral("ours and floor disagree: %1 pages against %2")
            .arg(a.size())
            .arg(b.size());
    return QStringLiteral("the same text on each of the %1 pages (pdftotext)").arg(a.size());
}

void row(const QString &operation, double ours, double floor, double limit)
{
    ratioLine(operation, ours, floor, limit, 48, 2, 10);
}

} // namespace

int main(int argc, char **argv)
{
    bool onScreen = false;
    for (int i = 1; i < argc; ++i)
        onScreen = onScreen || qstrcmp(argv[i], "--on-screen") == 0;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    PrivateHome home;
    if (onScreen) {
        if (platform.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeAll(QStringLiteral("--on-screen"));
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: bench_printing BANK.rsd [--on-screen]" << Qt::endl;
        return 2;
    }
    Silence silence;
    MediaService::install(&silence);
    QuietSpeech speech;
    SpeechService::install(&speech);
    CountedMessages messages;
    MessageService::install(&messages);
    const QString file = installBank(arguments.at(1));
    if (file.isEmpty())
        return 2;

    // The generated chapters hold 250 questions each: the first 1,000 questions (four
    // chapters) become one chapter, which the test window loads as its set.
    QString chapter;
    {
        Database db;
        if (!QuestionDatabase::connect(db)) {
            QTextStream(stderr) << "cannot open the bank" << Qt::endl;
            return 2;
        }
        chapter = db.query(QStringLiteral("SELECT Chapter FROM Questions ORDER BY rowid LIMIT 1"))
                      .Field(QStringLiteral("Chapter"));
        db.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE rowid IN "
                                     "(SELECT rowid FROM Questions ORDER BY rowid LIMIT ?)"),
                      {chapter, kQuestions});
    }

    frmContents::instance()->txtK()->setText(chapter);
    frmMain *test = frmMain::instance();
    frmBuild *printing = frmBuild::instance();
    printing->Show();
    const int loaded = test->rs.RecordCount();

    const QString output = home.dir.filePath(QStringLiteral("answers-and-notes.pdf"));
    PrintToPdf pdf(output);
    PrintService::install(&pdf);

    out() << QStringLiteral("Printing benchmark: %1, the test with notes and answers over %2 "
                            "questions to a US Letter PDF; median of 7 runs, in ms")
                 .arg(QFileInfo(arguments.at(1)).fileName())
                 .arg(loaded)
          << Qt::endl
          << QStringLiteral("Qt %1, %2 cores, load average %3, platform %4 (%5)")
                 .arg(QString::fromLatin1(qVersion()))
                 .arg(QThread::idealThreadCount())
                 .arg(loadAverage(), 0, 'f', 2)
                 .arg(QGuiApplication::platformName(),
                      onScreen ? QStringLiteral("the progress dialog shows after 0.5 s")
                               : QStringLiteral("headless: no progress dialog"))
          << Qt::endl
          << "floor: the same rows read with bare sqlite3, their lines drawn straight with "
             "QPainter on a QPdfWriter"
          << Qt::endl
          << Qt::endl
          << QStringLiteral("%1 %2 %3 %4  %5")
                 .arg(QStringLiteral("operation"), -48)
                 .arg(QStringLiteral("ours ms"), 9)
                 .arg(QStringLiteral("floor ms"), 9)
                 .arg(QStringLiteral("ratio"), 6)
                 .arg(QStringLiteral("target"))
          << Qt::endl;

    // Each run starts without the file, so that the figure includes writing it whole.
    const auto print = [&] {
        QFile::remove(output);
        printing->PrintAnswersAndNotes();
    };
    const double ours = timed(print, 7);
    const qint64 oursBytes = QFileInfo(output).size();
    const int oursPages = pdfPages(output);

    const QString floorFile = home.dir.filePath(QStringLiteral("floor.pdf"));
    const PrintSettings settings = PrintSettings::of(*printing);
    const QByteArray chapterUtf8 = chapter.toUtf8();
    int floorPages = 0;
    const double floor = timed(
        [&] {
            QFile::remove(floorFile);
            floorPages = floorPrint(floorFile, bareQuestions(file, chapterUtf8), settings);
        },
        7);
    row(QStringLiteral("test with notes and answers, call to file"), ours, floor, kTargetMs);

    // One run more, its parts timed through the job (which adds a little of its own).
    pdf.timed = true;
    QElapsedTimer whole;
    whole.start();
    print();
    const double total = double(whole.nsecsElapsed()) / 1e6;
    pdf.timed = false;
    row(QStringLiteral("  of one run: measuring text (%1 calls)").arg(pdf.parts.measures),
        pdf.parts.measureMs, -1, 0);
    row(QStringLiteral("  of one run: walk, fields and layout"),
        total - pdf.parts.measureMs - pdf.parts.finishMs, -1, 0);
    row(QStringLiteral("  of one run: finish (painting, writing the PDF)"), pdf.parts.finishMs, -1,
        0);
    row(QStringLiteral("  floor's row reads alone (bare sqlite3)"),
        timed([&] { bareQuestions(file, chapterUtf8); }, 7), -1, 0);

    out() << Qt::endl
          << QStringLiteral("printed: ours %1 pages, %2 KiB; floor %3 pages, %4 KiB; the test "
                            "window ends on question %5 of %6")
                 .arg(oursPages)
                 .arg(oursBytes / 1024)
                 .arg(floorPages)
                 .arg(QFileInfo(floorFile).size() / 1024)
                 .arg(test->rs.position() + 1)
                 .arg(test->rs.RecordCount())
          << Qt::endl
          << QStringLiteral("faces: ours %1; floor %2")
                 .arg(pdfFaces(output).join(QStringLiteral(", ")),
                      pdfFaces(floorFile).join(QStringLiteral(", ")))
          << Qt::endl
          << samePages(output, floorFile) << Qt::endl;
    if (loaded != kQuestions)
        out() << QStringLiteral("the test window holds %1 questions, not %2")
                     .arg(loaded)
                     .arg(kQuestions)
              << Qt::endl;
    if (oursPages == 0)
        out() << "ours printed nothing" << Qt::endl;
    if (messages.shown > 0)
        out() << QStringLiteral("%1 message boxes were shown").arg(messages.shown) << Qt::endl;

    WindowRegistry::closeAll();
    return 0;
}
