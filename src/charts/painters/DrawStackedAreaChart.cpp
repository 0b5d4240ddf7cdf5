/*
 * Draws the rows of the table as filled bands stacked on one another across the columns. Two
 * running arrays link the rows: top holds the height reached in each column, and under the height
 * before the current row was added, which becomes the band's lower edge. Bands go straight into
 * the chart's group, while markers and 3-D faces are staged until the drop lines are in. Column
 * titles come last.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "PainterLimits.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <vector>

using PainterLimits::placeableLength;

namespace {

// Gives the top and side faces of the 3-D form the same thin black outline; the caller still has
// to add the lines that make up the shape.
std::shared_ptr<FigureShape> outlinedFace(Color fill, int opacity)
{
    auto face = std::make_shared<FigureShape>();
    face->FillColor = fill;
    face->Fill = opacity;
    face->BorderWidth = 1;
    face->Border = 100;
    face->BorderColor = RGB(0, 0, 0);
    return face;
}

} // namespace

void Chart123Graph::DrawStackedAreaChart()
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &plot = *Style;
    const bool threeD = Y3D != 0;
    const double x0 = plot.x;
    const double y0 = plot.y;
    const double h = plot.height;
    // The 3-D form leaves room for the side faces; the grid's plot box stays as it is, so
    // that every redraw lays out alike.
    const float w = threeD ? float(double(plot.width) - 8) : plot.width;
    if (!allFinite(x0, y0, h, w))
        return;
    const int rows = data.Rows();
    const int n = data.Columns();

    const float s = n > 1 ? float(double(w) / (n - 1)) : 0.0f;
    const double scale = GetStackedScale(plot.height, false);
    const float k = qIsFinite(scale) ? float(scale) : 0.0f;
    std::vector<float> top(std::size_t(std::max(n, 0)), 0.0f);
    std::vector<float> under(top.size(), 0.0f); // the stack base of each column
    float dx = 0;
    int dy = 0;
    int tx = 0;

    Group2D &group = *ChartObjs;
    // Markers and faces wait here, so that the drop lines, which belong at position 4 of
    // the group, are put there while little stands behind that position.
    Group2D faces;
    const Color white = RGB(255, 255, 255);
    // Under two columns there is no segment and so no height to close a band with.
    for (int j = 0; j <= rows && n >= 2; ++j) {
        static const ThemeStyle unstyled;
        // Rows beyond the end of RowStyle fall back to a default style instead of reading past the
        // list.
        const ThemeStyle &rowStyle = j < data.RowStyle.size() ? *data.RowStyle.at(j) : unstyled;
        const Color colour = rowStyle.FillColor;
        const int opacity = rowStyle.FillTransparent;
        const int marker = data.RowDataPointer.value(j);
        auto band = std::make_shared<FigureShape>();
        float x = float(x0);
        if (threeD) {
            dx = -15;
            dy = 15;
            tx = -30;
            x = float(x0 - 15);
        }

        double t2 = 0;
        for (int i = 0; i + 1 < n; ++i) {
            // top[i] and top[i + 1] both still hold the previous row's heights here, because
            // top[i] is overwritten only at the end of this pass.
            const double t1
                = placeableLength(placeableLength(data.ChartData(j, i) * double(k)) + top[i]);
            t2 = placeableLength(placeableLength(data.ChartData(j, i + 1) * double(k))
                                 + top[i + 1]);
            const double xa = x;
            const double xb = double(x) + double(s);
            const double ya = y0 + (h - t1) + dy;
            const double yb = y0 + (h - t2) + dy;
            band->AddLine(xa, ya, xb, yb);
            // Only the last row, the uppermost in the stack, shows a top face. Its far edge lies
            // 15 right and 15 up, which undoes the shift of the front.
            if (threeD && j == rows) {
                auto face = outlinedFace(modThemeStyle::GetDarkerColor(colour, t1 < t2 ? -15 : 20),
                                         opacity);
                face->AddLine(xa + 15, ya - 15, xb + 15, yb - 15);
                face->AddLine(xb + 15, yb - 15, xb, yb);
                face->AddLine(xb, yb, xa, ya);
                face->AddLine(xa, ya, xa + 15, ya - 15);
                faces.Append(std::move(face));
            }
            if (!threeD)
                modThemeStyle::DrawDataPoint(faces, marker, colour, white, toInt32(x),
                                             toInt32(y0 + (h - t1)), 12, 12, QString());
            x = float(double(x) + double(s));
            // under has to take the old height before top is replaced. Scaled values of 30 and
            // then 20 leave under at 0 and top at 30 after the first row, then 30 and 50 after the
            // second.
            under[std::size_t(i)] = top[std::size_t(i)];
            top[std::size_t(i)] = float(t1);
        }

        const std::size_t last = std::size_t(n - 1);
        // The last column never has its own pass as i, so its height is the t2 left by the final
        // segment. The loop condition n >= 2 makes sure there was one.
        const double tL = t2;
        if (!threeD)
            modThemeStyle::DrawDataPoint(faces, marker, colour, white, toInt32(x),
                                         toInt32(y0 + (h - tL)), 12, 12, QString());
        under[last] = top[last];
        top[last] = float(tL);
        // yt and yb leave out dy, so they are the heights of the back edge; adding 15 gives the
        // front edge.
        if (threeD) {
            auto side = outlinedFace(modThemeStyle::GetDarkerColor(colour, 30), opacity);
            const double yt = y0 + (h - tL);
            const double yb = y0 + h - under[last];
            side->AddLine(x, yt + 15, x, yb + 15);
            side->AddLine(x, yb + 15, double(x) + 15, yb);
            side->AddLine(double(x) + 15, yb, double(x) + 15, yt);
            side->AddLine(double(x) + 15, yt, x, yt + 15);
            faces.Append(std::move(side));
        }

        const double left = x0 + dx;
        const double upper = y0 + (h - tL) + dy;
        // Row 0 comes here, as top starts out at 0. With nothing under the first column, its
        // scaled value alone is the height at which the left edge closes.
        if (under[0] == 0) {
            // Standing on the plot's floor: a straight lower edge, one pixel above it.
            const double floor = y0 + h - 1 + dy;
            band->AddLine(x, upper, x, floor);
            band->AddLine(x, floor, left, floor);
            band->AddLine(left, floor, left,
                          y0 + (h - placeableLength(data.ChartData(j, 0) * double(k))) + dy);
        } else {
            band->AddLine(x, upper, x, y0 + h - under[last] + dy);
            // Walks back from right to left along the heights under this row, so the outline runs
            // on from the right edge. For n = 3 it goes from column 2 to 1, then from 1 to 0.
            for (int c = n - 1; c >= 1; --c)
                band->AddLine(left + double(c) * s, y0 + h - under[std::size_t(c)] + dy,
                              left + double(c - 1) * s, y0 + h - under[std::size_t(c - 1)] + dy);
            band->AddLine(left, y0 + h - under[0] + dy, left, y0 + h - top[0] + dy);
        }
        band->FillColor = colour;
        band->Fill = opacity;
        band->Border = 100;
        band->BorderColor = 0;
        // Inserting at 0 puts each later row ahead of the earlier ones in the group.
        group.Insert(0, std::move(band));
    }

    int staged = 0;
    // Tops the group up to four objects before anything is inserted at position 4; a group of two
    // takes up to two staged items. staged remembers where the rest continue.
    while (staged < faces.Count() && group.Count() < 4)
        group.Append(faces.Item(staged++));
    // Only the inner columns get a line, from the top of the whole stack down to the floor.
    for (int i = 1; i + 1 < n; ++i) {
        auto drop = std::make_shared<FigureShape>();
        const double x = x0 + double(s) * i + dx;
        drop->AddLine(x, y0 + h - top[std::size_t(i)] + dy, x, y0 + h + dy);
        drop->BorderColor = 0;
        drop->BorderWidth = 1;
        drop->Border = 100;
        group.Insert(4, std::move(drop));
    }
    while (staged < faces.Count())
        group.Append(faces.Item(staged++));

    for (int i = 0; i < n; ++i) {
        keepInside(appendAxisTitle(group, data.ColumnTitle.value(i),
                                   double(xAxis->x) + double(s) * i + tx, double(xAxis->y) + dy),
                   ChartBox);
    }
}
