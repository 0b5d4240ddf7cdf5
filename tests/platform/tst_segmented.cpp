/*
 * Checks that a SegmentedControl sizes itself to its segments, shares out its width when resized,
 * and reports clicks. The bar is built once from a ControlDesign through ControlBuilder, as a
 * window's controls are, and elsewhere by addSegment() followed by sizeToFit(). The segments are
 * child buttons, which the tests reach by index to read their geometry and to click them.
 */
#include "ControlBuilder.h"
#include "SegmentedControl.h"
#include "TestMain.h"

#include <QAbstractButton>

class SegmentedTest : public QObject
{
    Q_OBJECT

    static QAbstractButton *segment(SegmentedControl &bar, int index)
    {
        // Relies on the buttons being children of the bar in the order they were added. An index
        // out of range gives a null pointer.
        return bar.findChildren<QAbstractButton *>().value(index);
    }

private Q_SLOTS:
    void designSizesToFit()
    {
        QWidget content;
        const ControlDesign spec = SegmentedControl::design(
            "Seg1", {767, 329, 344, 24}, {"Show Graph", "Coach Me", "View Statistics"}, 106);
        // Placed by the builder at the designed rectangle, it keeps its fitted size.
        auto *bar = qobject_cast<SegmentedControl *>(ControlBuilder::create(&content, spec));
        QVERIFY(bar);
        QCOMPARE(bar->SegmentCount(), 3);
        QCOMPARE(bar->segmentTitle(2), "View Statistics");
        // An index past the last segment gives an empty title.
        QCOMPARE(bar->segmentTitle(3), "");
        QCOMPARE(bar->pos(), QPoint(767, 329));
        // Three segments of 106 make 318; the 344 of the designed rectangle is not used.
        QCOMPARE(bar->width(), 318);
        QCOMPARE(bar->height(), segment(*bar, 0)->sizeHint().height());
        // -1 means that no segment is selected.
        QCOMPARE(bar->selectedIndex(), -1);
    }

    // Resized, as the window's resizing does, the bar shares its width among the segments in
    // proportion to their own widths; they meet and fill it.
    void segmentsFollowTheBar_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("lefts"); // and the bar's width last
        QTest::newRow("as fitted") << QSize(300, 24) << QList<int>{0, 50, 150, 300};
        QTest::newRow("half") << QSize(150, 12) << QList<int>{0, 25, 75, 150};
        // Left edges are rounded down: 100 × 50 / 300 gives 16 and 100 × 150 / 300 gives 50. Each
        // width is the distance between two edges, here 16, 34 and 50, so the rounding leaves
        // neither a gap nor an overlap and the sum is 100.
        QTest::newRow("uneven") << QSize(100, 30) << QList<int>{0, 16, 50, 100};
        QTest::newRow("none") << QSize(0, 0) << QList<int>{0, 0, 0, 0};
    }
    void segmentsFollowTheBar()
    {
        QFETCH(QSize, size);
        QFETCH(QList<int>, lefts);
        QWidget content;
        content.resize(400, 100);
        SegmentedControl bar(&content);
        bar.addSegment(QStringLiteral("One"), 50);
        bar.addSegment(QStringLiteral("Two"), 100);
        bar.addSegment(QStringLiteral("Three"), 150);
        bar.sizeToFit();
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        QCOMPARE(bar.width(), 300);
        bar.resize(size);
        // The bar must accept the size as given, down to 0 by 0, with no minimum size holding it
        // open.
        QCOMPARE(bar.size(), size);
        for (int index = 0; index < 3; ++index)
            QCOMPARE(
                segment(bar, index)->geometry(),
                QRect(lefts.at(index), 0, lefts.at(index + 1) - lefts.at(index), size.height()));
    }

    void selectAndClick()
    {
        SegmentedControl bar;
        for (const char *title : {"A", "B", "C"})
            bar.addSegment(title, 106);
        bar.sizeToFit();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        for (int index = 0; index < 3; ++index)
            QCOMPARE(segment(bar, index)->geometry(), QRect(106 * index, 0, 106, bar.height()));
        QSignalSpy actions(&bar, &SegmentedControl::Action);

        bar.setSelected(1);
        QCOMPARE(bar.selectedIndex(), 1);
        bar.setSelected(-1);
        QCOMPARE(bar.selectedIndex(), -1);
        bar.setSelected(0);
        // Selecting from code raises no Action; only the clicks below do.
        QCOMPARE(actions.count(), 0);

        // A click on the selected segment raises Action too.
        for (int index : {2, 2, 0}) {
            QTest::mouseClick(segment(bar, index), Qt::LeftButton);
            QCOMPARE(bar.selectedIndex(), index);
            // takeFirst() empties the spy again, so the next check sees whether this click raised
            // exactly one Action.
            QCOMPARE(actions.takeFirst().value(0).toInt(), index);
            QCOMPARE(actions.count(), 0);
        }
    }
};

TARNWICK_TEST_MAIN(SegmentedTest)
#include "tst_segmented.moc"
