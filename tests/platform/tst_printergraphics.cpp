/*
 * Drives PrinterGraphics over two kinds of job: a recording double with fixed character widths,
 * where wrapping, fonts, colours and positions can be compared exactly, and a real PDF, where
 * pdftotext reads the text back. Most drawing goes through the page, which passes it on to the
 * PrintJob it was built on, so the job has to outlive the page. A PDF reaches the disk when its
 * job finishes, and an aborted one leaves nothing there. The last test checks that progress
 * without a display creates no window and lets the work go on.
 */
#include "PrintService.h"
#include "PrinterGraphics.h"
#include "ProgressService.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A recording job at 10 points: 5 points a character, lines 12.5 apart, baseline 10 below
// the top.
struct RecordedPage
{
    RecordedPage() : job(print.begin(QStringLiteral("Page"))), page(*job) { page.setTextSize(10); }
    // The order of these members matters: print begins the job and page is built on the job, so
    // each needs the one before it. They are destroyed in reverse, page first.
    RecordingPrint print;
    std::unique_ptr<PrintJob> job;
    PrinterGraphics page;
};

QString defaultFamily()
{
    return systemFamily();
}

} // namespace

// The page that print-outs draw on, over the recording double and over a real PDF.
class PrinterGraphicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textWrapsWithinItsWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("lines");
        // At 5 points a character, 45 points hold nine. "one two" takes 35, while "one two three"
        // would take 65 and "three four" 50, so both break.
        QTest::newRow("breaks at blanks")
            << "one two three four" << 45.0 << QStringList{"one two", "three", "four"};
        // Seven characters take exactly 35 points: a line as wide as the limit still fits.
        QTest::newRow("a line may fill the width")
            << "one two three" << 35.0 << QStringList{"one two", "three"};
        QTest::newRow("blanks at a break are dropped")
            << "one    two" << 20.0 << QStringList{"one", "two"};
        // CR LF counts as one break; as two it would leave an empty line between "c" and "d".
        QTest::newRow("CR, LF and CR LF")
            << "a\rb\nc\r\nd" << 100.0 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty lines stay") << "a\r\n\r\nb" << 0.0 << QStringList{"a", "", "b"};
        // Five characters fit in 25 points. After a cut word the next one starts a new line,
        // although "kl xy" would fill the 25 points exactly.
        QTest::newRow("a long word is cut at the edge")
            << "abcdefghijkl xy" << 25.0 << QStringList{"abcde", "fghij", "kl", "xy"};
        // "to " uses three of the five characters, so the first two letters of the long word stay
        // on its line.
        QTest::newRow("a long word starts where it is")
            << "to abcdefghijkl" << 25.0 << QStringList{"to ab", "cdefg", "hijkl"};
        QTest::newRow("width 0 does not wrap")
            << "one two three four five six" << 0.0 << QStringList{"one two three four five six"};
        QTest::newRow("empty text is one line") << "" << 45.0 << QStringList{""};
    }
    void textWrapsWithinItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(QStringList, lines);
        RecordedPage p;
        QCOMPARE(p.page.wrap(text, width), lines);
        // Empty lines count towards the height: "a", "", "b" is three lines, or 37.5 points.
        QCOMPARE(p.page.StringHeight(text, width), lines.size() * 12.5);

        // Each line drawn one line height below the last, empty ones left out.
        p.page.DrawString(text, 30, 100, width);
        QStringList drawn;
        // The y given to DrawString is the baseline of the first line, not its top.
        qreal baseline = 100;
        // Counts what was drawn. It falls behind the line number after an empty line, for which
        // the baseline moves down but no text is recorded.
        int at = 0;
        for (const QString &line : std::as_const(lines)) {
            if (!line.isEmpty()) {
                const RecordingPrint::Text &t = p.print.pages.at(0).at(at++);
                QCOMPARE(t.text, line);
                QCOMPARE(t.at.x(), 30.0);
                QCOMPARE(t.baseline(), baseline);
            }
            baseline += 12.5;
        }
        // Nothing may have been drawn beyond the expected lines.
        QCOMPARE(p.print.pages.at(0).size(), at);
    }

    void settingsGiveTheFont_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QString>("printedFamily");
        QTest::addColumn<qreal>("printedSize");
        // The first family that is not the default one. On a machine with no other family it stays
        // empty and the "installed" row is left out.
        QString installed;
        for (const QString &family : QFontDatabase::families()) {
            if (family != defaultFamily()) {
                installed = family;
                break;
            }
        }
        QTest::newRow("System") << "System" << 9.0 << defaultFamily() << 9.0;
        QTest::newRow("no name") << "" << 14.0 << defaultFamily() << 14.0;
        QTest::newRow("not installed") << "Nonesuch Grotesque 7" << 10.0 << defaultFamily() << 10.0;
        if (!installed.isEmpty())
            QTest::newRow("installed") << installed << 10.0 << installed << 10.0;
        // A size of zero or less gives 12 points.
        QTest::newRow("size 0") << "System" << 0.0 << defaultFamily() << 12.0;
        QTest::newRow("size below 0") << "System" << -4.0 << defaultFamily() << 12.0;
    }
    void settingsGiveTheFont()
    {
        QFETCH(QString, family);
        QFETCH(qreal, size);
        QFETCH(QString, printedFamily);
        QFETCH(qreal, printedSize);
        RecordedPage p;
        p.page.setTextFont(family);
        p.page.setTextSize(size);
        QCOMPARE(p.page.TextFont(), printedFamily);
        QCOMPARE(p.page.TextSize(), printedSize);
        // The recording job's lines are 1.25 times the text size apart, so 10 points give 12.5.
        QCOMPARE(p.page.TextHeight(), printedSize * 1.25);
        p.page.DrawString(QStringLiteral("x"), 0, 50);
        const RecordingPrint::Text &t = p.print.pages.at(0).at(0);
        QCOMPARE(t.family, printedFamily);
        QCOMPARE(t.size, printedSize);
        QCOMPARE(t.baseline(), 50.0);
    }

    void aPageHasItsSizeColourPagesAndPictures()
    {
        RecordedPage p;
        QCOMPARE(p.page.TextFont(), defaultFamily()); // before any setting
        QCOMPARE(p.page.Width(), 540.0);
        QCOMPARE(p.page.Height(), 720.0);
        // Text keeps the colour set at the time it is drawn: the later change to blue must not
        // touch the page before.
        p.page.setForeColor(QColor(200, 10, 20));
        p.page.DrawString(QStringLiteral("red"), 0, 20);
        p.page.NextPage();
        p.page.setForeColor(Qt::blue);
        p.page.DrawString(QStringLiteral("blue"), 0, 20);
        // The pixels are left unset, since only the target rectangle is compared.
        QImage picture(4, 4, QImage::Format_RGB32);
        p.page.DrawPicture(picture, 10, 20, 30, 40);

        QCOMPARE(p.print.pages.size(), 2);
        QCOMPARE(p.print.pages.at(0).at(0).colour, QColor(200, 10, 20));
        QCOMPARE(p.print.pages.at(1).at(0).colour, QColor(Qt::blue));
        QCOMPARE(p.print.pictures.size(), 1);
        QCOMPARE(p.print.pictures.at(0).target, QRectF(10, 20, 30, 40));
    }

    void aPdfKeepsItsTextInOrder()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("text.pdf"));
        auto job = PrintService::pdf(file, QStringLiteral("Text"));
        {
            // The inner block ends the page before finish() is called on the job it draws on.
            PrinterGraphics page(*job);
            page.setTextSize(11);
            // Real fonts: the baseline lies within the first line.
            QVERIFY(job->ascent(page.font()) > 0);
            QVERIFY(job->ascent(page.font()) < page.TextHeight());
            page.DrawString(QStringLiteral("Alpha first"), 50, 50);
            page.setForeColor(Qt::darkGreen);
            page.DrawString(QStringLiteral("Beta second\nGamma third"), 50, 100, 300);
            page.NextPage();
            page.DrawString(QStringLiteral("Delta on page two"), 50, 50);
        }
        QVERIFY(!QFile::exists(file)); // nothing is written before the job finishes
        QVERIFY(job->finish());

        QProcess run;
        // The "-" makes pdftotext write to its standard output instead of a file.
        run.start(pdftotext, {file, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        // Compatibility form: the PDF's ligatures ("fi" as one glyph) read as their letters.
        const QString text = QString::fromUtf8(run.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC);
        // pdftotext ends each page with a form feed, so the split leaves an empty piece after the
        // last page, which is skipped.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        // simplified() turns line breaks and runs of blanks into single blanks, so the order of
        // the words is compared and not their layout.
        QCOMPARE(pages.at(0).simplified(), QStringLiteral("Alpha first Beta second Gamma third"));
        QCOMPARE(pages.at(1).simplified(), QStringLiteral("Delta on page two"));
    }

    void anAbortedPdfLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("aborted.pdf"));
        {
            auto job = PrintService::pdf(file, QStringLiteral("Aborted"));
            PrinterGraphics page(*job);
            page.DrawString(QStringLiteral("Never printed"), 50, 50);
            page.NextPage();
            // Drawing on the page after abort() has to be harmless; the false result of finish()
            // reports that the job came to nothing.
            job->abort();
            page.DrawString(QStringLiteral("Nor this"), 50, 50);
            QVERIFY(!job->finish());
        }
        // Checked after page and job are gone, so that a file written as late as their destruction
        // would be noticed.
        QVERIFY(!QFile::exists(file));
    }

    void headlessProgressNeverCancels()
    {
        // A true result from step() means carry on. It is expected at each step up to the total of
        // 3.
        auto progress = ProgressService::current().start(QStringLiteral("Printing"), 3);
        for (int done = 1; done <= 3; ++done)
            QVERIFY(progress->step(done));
        QVERIFY(QApplication::topLevelWidgets().isEmpty()); // no dialog, not even hidden
    }
};

TARNWICK_WINDOW_TEST_MAIN(PrinterGraphicsTest)
#include "tst_printergraphics.moc"
