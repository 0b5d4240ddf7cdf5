/*
 * Draws each row of the table as a run of segments from column to column, either as flat lines
 * with data point markers or, when Y3D is not 0, as ribbons of four-sided figures without markers.
 * Heights are scaled values measured up from a common zero level. After the rows, a title is added
 * for each column and kept inside ChartBox; it uses the offsets that the row loop set for 3-D.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "PainterLimits.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <algorithm>

using PainterLimits::lineScale;
using PainterLimits::placeableLength;

void Chart123Graph::DrawLineChart()
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &plot = *Style;
    // A plot box with a value that is not finite draws nothing at all, not even titles.
    if (!allFinite(plot.x, plot.y, plot.width, plot.height))
        return;
    const int columns = data.Columns();
    const bool threeD = Y3D != 0;

    // One column has no spacing: its points stand at the plot's left edge.
    const float step = columns > 1 ? float(double(plot.width) / (columns - 1)) : 0.0f;
    const float scale = lineScale(plot.height, data.MaxValue, data.MinValue);
    float base = plot.y;
    if (data.MinValue < 0)
        base = float(placeableLength(double(plot.y) + data.MinValue * double(scale)));
    // This is the y of value 0. With plot.y at 40, a height of 200 and base lifted to 20, it is
    // 220, and a scaled value of -20 lands at 240, the plot's lower edge.
    const float bottom = float(double(base) + double(plot.height));
    constexpr int shift = -15;
    int dx = 0;
    int dy = 0;

    Group2D &group = *ChartObjs;
    const Color white = RGB(255, 255, 255);
    // Column 0 is read before the inner loop, so a table without columns must not get in.
    for (int i = 0; i <= data.Rows() && columns >= 1; ++i) {
        const Color colour = i < data.RowStyle.size() ? data.RowStyle.at(i)->FillColor : 0;
        const int marker = data.RowDataPointer.value(i);
        float x = plot.x;
        if (threeD) {
            x = float(double(plot.x) + shift);
            dx = -30;
            dy = 20;
        }
        // Each segment's end height is the next one's start: computed once per column.
        double s1 = placeableLength(double(scale) * data.ChartData(i, 0));
        for (int j = 0; j + 1 < columns; ++j) {
            const double s2 = placeableLength(double(scale) * data.ChartData(i, j + 1));
            auto line = std::make_shared<FigureShape>();
            const float y1 = float(double(bottom) - s1);
            const float y2 = float(double(bottom) - s2);
            const float nextX = float(double(x) + double(step));
            if (threeD) {
                // Neighbouring segments share X3D at their joint, so the ribbon stays closed. With
                // four columns the start and end offsets are 0 and X3D, X3D and X3D, then X3D and
                // 0; with two columns the single segment keeps X3D at its end.
                const int startOffset = j == 0 ? 0 : X3D;
                const int endOffset = j == 0 || j + 2 < columns ? X3D : 0;
                line->Fill = 100;
                line->BorderWidth = 1;
                line->Border = 100;
                line->BorderColor = RGB(0, 0, 0);
                line->FillColor = s1 < s2 ? colour : modThemeStyle::GetDarkerColor(colour, -20);
                const double xs = double(x) + startOffset;
                const double xe = double(nextX) + endOffset;
                const double ys = double(y1) + Y3D;
                const double ye = double(y2) + Y3D;
                line->AddLine(x, y1, xs, ys);
                line->AddLine(xs, ys, xe, ye);
                line->AddLine(xe, ye, nextX, y2);
                line->AddLine(nextX, y2, x, y1);
                group.Append(std::move(line));
            } else {
                line->Border = 100;
                line->BorderWidth = 1;
                line->BorderColor = colour;
                line->AddLine(x, y1, nextX, y2);
                group.Append(std::move(line));
                // Each segment marks only its start, after the line is appended; the last point is
                // marked after the loop, which also covers a table of one column.
                modThemeStyle::DrawDataPoint(group, marker, colour, white, toInt32(x),
                                             toInt32(double(bottom) - s1), 12, 12, QString());
            }
            x = nextX;
            s1 = s2;
        }
        if (!threeD)
            modThemeStyle::DrawDataPoint(group, marker, colour, white, toInt32(x),
                                         toInt32(double(bottom) - s1), 12, 12, QString());
    }

    for (int j = 0; j < columns; ++j) {
        keepInside(appendAxisTitle(group, data.ColumnTitle.value(j),
                                   double(xAxis->x) + double(step) * j + dx, double(xAxis->y) + dy),
                   ChartBox);
    }
}
