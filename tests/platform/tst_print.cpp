/*
 * Checks printing from two sides: PDF jobs that are drawn on, finished and read back as bytes, and
 * the set-up around the print dialog, where a lambda takes the dialog's place and nothing opens on
 * screen. Each PDF test writes into a temporary folder of its own and learns from finish() whether
 * the job worked. The dialog test instead keeps one PrintService over several jobs, because what
 * that object remembers between calls is the thing under test.
 */
#include "PrintService.h"
#include "TestMain.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

// The PDF job, which tools use and which shares its drawing with the printer's job, and the
// printer set-up around the print dialog.
class PrintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPdfJobWritesItsPagesInPoints_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("area"); // the paper less 15 mm on each side
        // A4 is about 595.3 by 841.9 points and 15 mm is about 42.5 points, so two margins take 85
        // and leave 510.2 by 756.9.
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(510.2, 756.9);
        QTest::newRow("Letter") << int(QPageSize::Letter) << QSizeF(526.9, 706.9);
    }
    void aPdfJobWritesItsPagesInPoints()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, area);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.pdf"));
        auto job
            = PrintService::pdf(file, QStringLiteral("Two pages"), QPageSize::PageSizeId(paper));
        QVERIFY(job);
        // Qt keeps a layout's margins in whole points.
        QVERIFY(qAbs(job->size().width() - area.width()) < 2);
        QVERIFY(qAbs(job->size().height() - area.height()) < 2);

        // Text is measured in points whatever the device's resolution.
        QFont font;
        font.setPointSizeF(10);
        const qreal width = job->textWidth(font, QStringLiteral("MMMMMMMMMM"));
        // The range is wide because the default font differs between machines. It still tells
        // points from device dots: at 1200 dots an inch a point is 16.7 dots, which would put the
        // width far above 150.
        QVERIFY2(width > 40 && width < 150, qPrintable(QString::number(width)));
        const qreal spacing = job->lineSpacing(font);
        QVERIFY2(spacing > 9 && spacing < 16, qPrintable(QString::number(spacing)));

        job->drawText({0, 0}, font, QStringLiteral("First page"), Qt::black);
        job->drawLine({0, 20}, {job->size().width(), 20});
        job->newPage();
        job->drawText({0, 0}, font, QStringLiteral("Second page"), Qt::black);
        // The file is read only after finish(), which completes it.
        QVERIFY(job->finish());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The line feed belongs to the pattern: without it the "/Type /Pages" entry of the page
        // tree would be counted too.
        QCOMPARE(bytes.count("/Type /Page\n"), 2);
    }

    // Each job's dialog offers the printer and paper of the last dialog that was accepted in
    // this run; a cancelled dialog changes nothing for the next job.
    void theDialogOffersTheLastAcceptedChoice_data()
    {
        QTest::addColumn<QList<int>>("chosen"); // the paper chosen in each dialog in turn
        QTest::addColumn<QList<bool>>("accepted");
        QTest::addColumn<QList<int>>("offered"); // -1: the printer's own default
        using P = QPageSize;
        QTest::newRow("Letter, then kept")
            << QList<int>{P::Letter, P::Letter, P::Letter} << QList<bool>{true, true, true}
            << QList<int>{-1, P::Letter, P::Letter};
        QTest::newRow("cancelled first")
            << QList<int>{P::Letter, P::A5} << QList<bool>{false, true} << QList<int>{-1, -1};
        // Letter is accepted first, so the second dialog offers it. A5 is then cancelled, so the
        // third dialog still offers Letter; Legal is accepted there and offered to the fourth.
        QTest::newRow("a cancel keeps the last accepted")
            << QList<int>{P::Letter, P::A5, P::Legal, P::A4} << QList<bool>{true, false, true, true}
            << QList<int>{-1, P::Letter, P::Letter, P::Legal};
    }
    void theDialogOffersTheLastAcceptedChoice()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QList<bool>, accepted);
        QFETCH(QList<int>, offered);
        PrintService service;
        // Read from a new QPrinter, like the one each job starts with, so that a row's -1 means
        // this machine's default paper and not a fixed size.
        const QPageSize standard = QPrinter(QPrinter::HighResolution).pageLayout().pageSize();
        QString lastPrinter = QPrinter(QPrinter::HighResolution).printerName();
        for (qsizetype job = 0; job < chosen.size(); ++job) {
            QPrinter printer(QPrinter::HighResolution);
            QPageSize seen;
            QString seenPrinter;
            // Notes what the printer was set to before changing it. The paper is set even when the
            // answer will be false, so a cancelled job also leaves a changed printer, and that
            // change must not reach the next job.
            const bool result = service.choosePrinter(printer, [&](QPrinter &dialog) {
                seen = dialog.pageLayout().pageSize();
                seenPrinter = dialog.printerName();
                dialog.setPageSize(QPageSize(QPageSize::PageSizeId(chosen.at(job))));
                return accepted.at(job);
            });
            const QByteArray which = QByteArray::number(job);
            QCOMPARE(result, accepted.at(job));
            // isEquivalentTo compares sizes and leaves names aside, so a paper that the printer
            // calls something else still matches.
            QVERIFY2(seen.isEquivalentTo(offered.at(job) < 0
                                             ? standard
                                             : QPageSize(QPageSize::PageSizeId(offered.at(job)))),
                     which + " " + seen.name().toUtf8());
            QVERIFY2(seenPrinter == lastPrinter, which);
            if (accepted.at(job))
                lastPrinter = printer.printerName();
        }
    }

    void aPdfThatCannotBeWrittenFailsItsJob()
    {
        QTemporaryDir dir;
        // The folder "missing" does not exist, so painting cannot begin. The expected warning has
        // to be announced before the call that causes it, and the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        auto job = PrintService::pdf(dir.filePath(QStringLiteral("missing/out.pdf")),
                                     QStringLiteral("Nowhere"));
        // The job is used without a null check: even here pdf() has to return a job that accepts
        // drawing, and the failure shows in the result of finish().
        job->drawText({0, 0}, QFont(), QStringLiteral("Lost"), Qt::black);
        QVERIFY(!job->finish());
    }
};

TARNWICK_TEST_MAIN(PrintTest)
#include "tst_print.moc"
