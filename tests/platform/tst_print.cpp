#include "PrintService.h"
#include "TestMain.h"

#include <QFile>
#include <QFont>
#include <QPointF>
#include <QRegularExpression>
#include <QTemporaryDir>

// The PDF job, which tools use and which shares its drawing with the printer's job.
class PrintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPdfJobWritesItsPagesInPoints_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("area"); // the paper less 15 mm on each side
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
        QVERIFY2(width > 40 && width < 150, qPrintable(QString::number(width)));
        const qreal spacing = job->lineSpacing(font);
        QVERIFY2(spacing > 9 && spacing < 16, qPrintable(QString::number(spacing)));

        job->drawText({0, 0}, font, QStringLiteral("First page"), Qt::black);
        job->drawLine({0, 20}, {job->size().width(), 20});
        job->newPage();
        job->drawText({0, 0}, font, QStringLiteral("Second page"), Qt::black);
        QVERIFY(job->finish());

        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n"), 2);
    }

    void aPdfThatCannotBeWrittenFailsItsJob()
    {
        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        auto job = PrintService::pdf(dir.filePath(QStringLiteral("missing/out.pdf")),
                                     QStringLiteral("Nowhere"));
        job->drawText({0, 0}, QFont(), QStringLiteral("Lost"), Qt::black);
        QVERIFY(!job->finish());
    }
};

TARNWICK_TEST_MAIN(PrintTest)
#include "tst_print.moc"
