/*
 * Draws whole charts through Chart123 into a QImage and then inspects the shapes left in
 * ChartGraph->ChartObjs, not the pixels. The first test feeds odd tables and picture sizes to
 * types 1 to 17 and hands the shape group to firstNonFinite, which walks it recursively. The
 * second pairs value labels with their columns and compares their boxes with those of the titles.
 * Both fill ChartData, call CalculateStackedMinMax, set ChartType and call Draw before they read
 * any shape. The last test runs firstNonFinite over hand-built shapes, so that an empty result
 * from it carries weight.
 */
#include "Chart123.h"
#include "Shapes.h"
#include "TestMain.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

using Table = QList<QList<double>>; // rows of values

// Where the first number of a shape (or of a shape inside a group) that is not finite sits;
// empty when every number is finite.
QString firstNonFinite(const Object2D &shape, const QString &path)
{
    // Stops at the first bad value; qIsFinite is false for NaN and for both infinities. An empty
    // string means no fault, so the callers below use isEmpty() as their test for going on.
    const auto check = [&path](std::initializer_list<double> values, const char *what) {
        for (double value : values)
            if (!qIsFinite(value))
                return QStringLiteral("%1: %2 is %3").arg(path, QLatin1String(what)).arg(value);
        return QString();
    };
    QString fault
        = check({shape.X, shape.Y, shape.Fill, shape.Border, shape.BorderWidth, shape.Rotation},
                "position, opacity or outline");
    if (!fault.isEmpty())
        return fault;
    // The group's own numbers have been checked above, so only its items are left. The loop ends
    // at the first item with a fault, and the recursion reaches groups inside groups.
    if (const auto *group = dynamic_cast<const Group2D *>(&shape)) {
        for (int i = 0; i < group->Count() && fault.isEmpty(); ++i) {
            const Object2D &item = *group->Item(i);
            // The path grows by the item's index and type at each level, so a failure message
            // shows where in the tree the shape sits. What typeid().name() returns depends on the
            // compiler; it serves the message alone.
            fault = firstNonFinite(item,
                                   QStringLiteral("%1/%2 %3")
                                       .arg(path)
                                       .arg(i)
                                       .arg(QLatin1String(typeid(item).name())));
        }
        return fault;
    }
    if (const auto *rect = dynamic_cast<const RectShape *>(&shape))
        fault = check({rect->Width, rect->Height}, "size");
    // A round rectangle is also a RectShape and has been through the size check above. Without the
    // isEmpty() test, sound corners would overwrite a size fault with an empty string.
    if (const auto *round = dynamic_cast<const RoundRectShape *>(&shape); round && fault.isEmpty())
        fault = check({round->CornerWidth, round->CornerHeight}, "corners");
    if (const auto *arc = dynamic_cast<const ArcShape *>(&shape); arc && fault.isEmpty())
        fault = check({arc->StartAngle, arc->ArcAngle}, "angles");
    if (const auto *text = dynamic_cast<const StringShape *>(&shape))
        fault = check({text->TextSize}, "text size");
    // Once a line has failed, the remaining ones are passed over, so the first bad line is the one
    // reported.
    if (const auto *figure = dynamic_cast<const FigureShape *>(&shape))
        for (const QLineF &line : figure->lines())
            if (fault.isEmpty())
                fault = check({line.x1(), line.y1(), line.x2(), line.y2()}, "line point");
    if (const auto *gradient = dynamic_cast<const GradientShape *>(&shape))
        for (const GradientShape::Line &line : gradient->lines())
            if (fault.isEmpty())
                fault = check({line.line.x1(), line.line.y1(), line.line.x2(), line.line.y2()},
                              "gradient line point");
    return fault;
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls its partner once per row. The names
// and types in QFETCH must match those given to addColumn, Table included.
class TestPainterEdges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every chart type over tables at the edges: the drawing completes and leaves only
    // finite numbers in its shapes.
    void everyTypeFinishesFinite_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Table>("rows");
        // The mark is -2 because -1 could be a column count of the data itself; setColumns is
        // called for any other value, as with the 3 columns of the table that has no rows.
        QTest::addColumn<int>("columns"); // set after the rows when not -2
        QTest::addColumn<QSize>("size");

        const QSize canvas(622, 332);
        const struct
        {
            const char *name;
            Table rows;
            int columns;
            QSize size;
        } cases[] = {
            {"empty table", {}, -2, canvas},
            {"columns without rows", {}, 3, canvas},
            {"rows without values", {{}, {}}, -2, canvas},
            {"negative values", {{-5, 3, -1}, {-10, -2, 0}, {4, -8, -3}}, -2, canvas},
            {"all negative", {{-5, -3}, {-10, -2}}, -2, canvas},
            {"zero range", {{0, 0, 0}, {0, 0, 0}}, -2, canvas},
            {"one column", {{5}, {7}, {3}}, -2, canvas},
            {"one row", {{5, 7, 3}}, -2, canvas},
            {"one value", {{5}}, -2, canvas},
            {"NaN values", {{notANumber, 3}, {4, notANumber}}, -2, canvas},
            {"all NaN", {{notANumber, notANumber}, {notANumber, notANumber}}, -2, canvas},
            {"1e300 values", {{1e300, 3}, {4, -1e300}}, -2, canvas},
            {"all 1e300", {{1e300, 1e300}, {1e300, 1e300}}, -2, canvas},
            {"infinite values", {{infinity, 1}, {1, -infinity}}, -2, canvas},
            {"many rows and columns", Table(40, QList<double>(30, 7)), -2, canvas},
            {"empty plot box", {{5, 7}, {3, 1}}, -2, QSize(1, 1)},
            {"tiny plot box", {{5, 7}, {3, 1}}, -2, QSize(12, 9)},
        };
        // Each of the 17 tables meets each of the 17 types, which makes 289 rows. The type is part
        // of the row's name, so a failure tells which pair broke.
        for (const auto &edge : cases)
            for (int type = 1; type <= 17; ++type)
                QTest::addRow("%s, type %d", edge.name, type)
                    << type << edge.rows << edge.columns << edge.size;
    }
    void everyTypeFinishesFinite()
    {
        QFETCH(int, type);
        QFETCH(Table, rows);
        QFETCH(int, columns);
        QFETCH(QSize, size);

        Chart123 chart;
        for (int k = 0; k < rows.size(); ++k)
            chart.ChartData->AddRow(QStringLiteral("row %1").arg(k), QString(), rows.at(k));
        if (columns != -2)
            chart.ChartData->setColumns(columns);
        // Comes after the rows and the column count are in place, since it works on the data as it
        // stands at the call.
        chart.ChartData->CalculateStackedMinMax();
        chart.ChartType = type;
        QImage picture(size, QImage::Format_RGB32);
        {
            // The inner scope ends the painter before the shapes are examined; they belong to the
            // chart and outlive it.
            QPainter painter(&picture);
            chart.Draw(painter, 0, 0, size.width(), size.height());
        }
        const QString fault = firstNonFinite(*chart.ChartGraph->ChartObjs, QStringLiteral("group"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A value label stands a step inside its column's or bar's end; where the column is too
    // short for that, the label would land on the titles of the rows or columns and read as
    // part of them ("1" and "0" as "10"). It stands past its column's end instead; every
    // other label stays where it stood. Titles and values are all numbers, as in the results
    // window; no value is a title, so that each text is told by its own.
    void valueLabelsKeepOffTheTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Table>("rows");
        const struct
        {
            const char *name;
            Table rows;
        } cases[] = {
            {"zero, small and full", {{0}, {6}, {100}, {60}}},
            {"two columns", {{0, 100}, {6, 60}, {100, 0}}},
            {"all zero", {{0}, {0}, {0}}},
            {"small ones", {{5, 9}, {7, 0}}},
            // Rows close enough for a bar's label to stand on its title's line.
            {"ten rows", {{0}, {13}, {0}, {50}, {100}, {0}, {30}, {80}, {0}, {0}}},
            {"six rows, two columns", Table(6, {0, 0.5})},
        };
        // In the types 1, 2, 10 and 11 a label moves up or down, in 3, 4, 12 and 13 sideways; the
        // checks in the test split along the same line.
        for (const auto &edge : cases)
            for (int type : {1, 2, 3, 4, 10, 11, 12, 13})
                QTest::addRow("%s, type %d", edge.name, type) << type << edge.rows;
    }
    void valueLabelsKeepOffTheTitles()
    {
        QFETCH(int, type);
        QFETCH(Table, rows);
        Chart123 chart;
        QStringList titleTexts;
        for (int k = 0; k < rows.size(); ++k) {
            // Rows are titled from 1 and columns from 21, which keeps the two apart for the tables
            // here. A new table must not hold a value that is also a title: with four rows the
            // titles are 1 to 4 and 21, so a value of 3 would be counted as a title.
            titleTexts << QString::number(k + 1);
            chart.ChartData->AddRow(titleTexts.last(), QString(), rows.at(k));
        }
        for (int c = 0; c < chart.ChartData->Columns(); ++c) {
            titleTexts << QString::number(c + 21);
            chart.ChartData->ColumnTitle[c] = titleTexts.last();
        }
        chart.ChartData->CalculateStackedMinMax();
        chart.ChartType = type;
        QImage picture(622, 332, QImage::Format_RGB32);
        {
            QPainter painter(&picture);
            chart.Draw(painter, 0, 0, picture.width(), picture.height());
        }
        const Group2D &shapes = *chart.ChartGraph->ChartObjs;
        QList<const StringShape *> titles;
        QList<std::pair<const StringShape *, const RoundRectShape *>> labels; // with its column
        const RoundRectShape *column = nullptr;
        // A label is paired with the latest round rectangle before it in the group, so this relies
        // on each column being added ahead of its own label.
        for (int i = 0; i < shapes.Count(); ++i) {
            if (const auto *box = dynamic_cast<const RoundRectShape *>(shapes.Item(i).get()))
                column = box;
            if (const auto *text = dynamic_cast<const StringShape *>(shapes.Item(i).get())) {
                if (titleTexts.contains(text->Text))
                    titles << text;
                else
                    labels << std::pair{text, column};
            }
        }
        // One label per value, so ten rows of one column give 10 and six rows of two give 12. A
        // label mistaken for a title, or one not drawn, shows up here before the positions are
        // looked at.
        QCOMPARE(labels.size(), rows.size() * rows.first().size());
        QVERIFY(!titles.isEmpty());

        const bool bars = type == 3 || type == 4 || type == 12 || type == 13;
        // Texts on one line read as one unless a text's height or more lies between them.
        const auto joins = [](const QRectF &box, const QRectF &other) {
            return box.adjusted(-box.height(), 0, box.height(), 0).intersects(other);
        };
        const auto meetsTitle = [&titles, &joins](const QRectF &box) {
            return std::any_of(titles.cbegin(), titles.cend(), [&](const StringShape *title) {
                return joins(box, title->bounds());
            });
        };
        for (const auto &[label, box] : std::as_const(labels)) {
            // The same value can occur several times in a table, so the x position is added to
            // tell the labels apart in a message.
            const QString which = label->Text + QLatin1Char('@') + QString::number(label->X);
            QVERIFY2(!meetsTitle(label->bounds()), qPrintable(which));
            // Where the painter puts a label first.
            StringShape first = *label;
            // X and Y are the centre of the column and its size may be negative, hence the half of
            // the absolute size. A column centred at y 200 with a height of 60 has its top at 170,
            // and type 1 would first put its label at 190.
            const double top = box->Y - std::fabs(box->Height) / 2;
            const double right = box->X + std::fabs(box->Width) / 2;
            if (type == 1 || type == 10)
                first.Y = top + 20;
            else if (type == 2 || type == 11)
                first.Y = top + 15;
            else if (type == 3 || type == 12)
                first.X = right - 15;
            else
                first.X = right - 13;
            // A label still at its first place has already been shown to keep off the titles, so
            // nothing more is asked of it.
            if (qFuzzyCompare(first.X, label->X) && qFuzzyCompare(first.Y, label->Y))
                continue;
            // Moved only off a title, to beyond its own column, and there it meets no text.
            QVERIFY2(meetsTitle(first.bounds()), qPrintable(which));
            // A moved label may change in one direction only. Beside a bar it starts at or past
            // the right end and keeps its Y; above a column it ends at or over the top and keeps
            // its X.
            if (bars)
                QVERIFY2(label->bounds().left() >= right && label->Y == first.Y, qPrintable(which));
            else
                QVERIFY2(label->bounds().bottom() <= top && label->X == first.X, qPrintable(which));
            // The label itself is left out by comparing pointers, since its box would always join
            // with itself.
            for (const auto &[other, otherBox] : std::as_const(labels))
                QVERIFY2(other == label || !joins(label->bounds(), other->bounds()),
                         qPrintable(which + QStringLiteral(" meets ") + other->Text));
        }
    }

    // The checker itself finds a fault wherever it hides.
    void checkerFindsFaults()
    {
        Group2D group;
        QVERIFY(firstNonFinite(group, QString()).isEmpty());
        auto inner = std::make_shared<Group2D>();
        auto figure = std::make_shared<FigureShape>();
        // A figure with finite lines two groups deep must pass first; otherwise the failure
        // expected after the next AddLine would prove nothing.
        figure->AddLine(0, 0, 1, 1);
        inner->Append(figure);
        group.Append(inner);
        QVERIFY(firstNonFinite(group, QString()).isEmpty());
        figure->AddLine(0, 0, std::numeric_limits<float>::infinity(), 1);
        QVERIFY(!firstNonFinite(group, QString()).isEmpty());

        auto arc = std::make_shared<ArcShape>();
        arc->ArcAngle = notANumber;
        QVERIFY(!firstNonFinite(*arc, QString()).isEmpty());
        auto box = std::make_shared<RoundRectShape>();
        // The size is checked through the RectShape branch, and the corner check that follows for
        // a round rectangle must not wipe out the fault.
        box->Height = infinity;
        QVERIFY(!firstNonFinite(*box, QString()).isEmpty());
        GradientShape gradient;
        gradient.addLine(QLineF(0, notANumber, 1, 1), 0);
        QVERIFY(!firstNonFinite(gradient, QString()).isEmpty());
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the moc output has to be included
// after it.
TARNWICK_TEST_MAIN(TestPainterEdges)
#include "tst_painteredges.moc"
