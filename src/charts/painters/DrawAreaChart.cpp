/*
 * Builds the shapes of an area chart from ChartData and the plot's Style and puts them into
 * ChartObjs. Rows are added from the highest index down to 0, each as one outlined area. A nonzero
 * Y3D also gives each row slanted top faces and an end face, and staggers the rows. The column
 * titles come last, placed with the same column step.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "PainterLimits.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <algorithm>

using PainterLimits::lineScale;
using PainterLimits::placeableLength;

void Chart123Graph::DrawAreaChart()
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &plot = *Style;
    if (!allFinite(plot.x, plot.y, plot.width, plot.height))
        return;
    const int rows = data.Rows();
    const int columns = data.Columns();
    const bool threeD = Y3D != 0;

    // One column has no spacing: the area stands at the plot's left edge.
    const float step = columns > 1 ? float(double(plot.width) / (columns - 1)) : 0.0f;
    const float scale = lineScale(plot.height, data.MaxValue, data.MinValue);
    float base = plot.y;
    // Raises the zero line so that the minimum stays on the plot's lower edge. With plot.y 0,
    // height 100, scale 1 and minimum -20, base is -20 and bottom 80: value 0 lies at 80 and -20
    // at 100.
    if (data.MinValue < 0)
        base = float(placeableLength(double(plot.y) + data.MinValue * double(scale)));
    const double height = plot.height;
    const float bottom = float(double(base) + height);
    const int opacity = plot.FillTransparent;
    const Color black = RGB(0, 0, 0);
    int dx = 0;
    int dy = 0;

    Group2D &group = *ChartObjs;
    for (int r = rows; r >= 0 && columns >= 1; --r) {
        const Color colour = r < data.RowStyle.size() ? data.RowStyle.at(r)->FillColor : 0;
        auto area = std::make_shared<FigureShape>();
        int shift = 0;
        float x = plot.x;
        if (threeD) {
            // Rows further to the front stand further left and lower; a single row has
            // nothing to stagger against.
            shift = rows > 0 ? toInt32(15.0 / rows * r - 15) : 0;
            // With rows at 3, shift is 0, -5, -10 and -15 for r 3, 2, 1 and 0.
            x = float(double(plot.x) + shift);
            dx = -30;
            dy = 20;
        }
        // Subtracting the negative shift lowers the floor: it lies 1 px above bottom at shift 0
        // and 14 px below it at shift -15. The value heights are not shifted.
        const float floor = float(double(bottom) - 1 - shift);
        // Remembers where this row begins, because its area is complete only after the top faces
        // have been appended.
        const int first = group.Count();

        double s1 = placeableLength(double(scale) * data.ChartData(r, 0));
        for (int j = 0; j + 1 < columns; ++j) {
            const double s2 = placeableLength(double(scale) * data.ChartData(r, j + 1));
            const float y1 = float(double(bottom) - s1);
            const float y2 = float(double(bottom) - s2);
            const float nextX = float(double(x) + double(step));
            area->AddLine(x, y1, nextX, y2);
            if (threeD) {
                auto top = std::make_shared<FigureShape>();
                top->BorderWidth = 1;
                top->Border = 100;
                top->BorderColor = black;
                top->Fill = opacity;
                // Darker where the line rises to the next column, lighter where it falls or stays
                // level.
                top->FillColor = modThemeStyle::GetDarkerColor(colour, s1 < s2 ? -15 : 20);
                const double xs = double(x) + X3D;
                const double xe = double(nextX) + X3D;
                const double ys = double(y1) + Y3D;
                const double ye = double(y2) + Y3D;
                top->AddLine(x, y1, xs, ys);
                top->AddLine(xs, ys, xe, ye);
                top->AddLine(xe, ye, nextX, y2);
                // The side back to the first point is drawn explicitly, since a figure closes
                // itself only for its fill.
                top->AddLine(nextX, y2, x, y1);
                group.Append(std::move(top));
            }
            x = nextX;
            s1 = s2;
        }

        const double s = s1; // the row's last value
        const double y0
            = double(base) + (height - placeableLength(double(scale) * data.ChartData(r, 0)));
        const double left = double(plot.x) + shift + X3D;
        // x and s1 have reached the last column here. The path drops to the floor, runs back left
        // and climbs to the first value. With a single column the loop added nothing, and these
        // segments are the whole figure.
        area->AddLine(x, double(bottom) - s, x, floor);
        area->AddLine(x, floor, left, floor);
        area->AddLine(left, floor, left, y0 + Y3D);
        area->Border = 100;
        area->BorderColor = black;
        area->FillColor = colour;
        area->Fill = opacity;
        // Goes in ahead of the row's own top faces but after the rows already added.
        group.Insert(first, std::move(area));

        if (threeD) {
            auto end = std::make_shared<FigureShape>();
            end->BorderWidth = 1;
            end->Border = opacity;
            end->BorderColor = black;
            end->Fill = opacity;
            end->FillColor = modThemeStyle::GetDarkerColor(colour, 30);
            // The end face stands at the last column, from the height of its value down to the
            // floor, and is as deep as X3D.
            const double e = double(base) + (height - s);
            const double xb = double(x) + X3D;
            end->AddLine(xb, e + Y3D, x, e);
            end->AddLine(x, e, x, floor);
            end->AddLine(x, floor, xb, floor);
            end->AddLine(xb, floor, xb, e + Y3D);
            group.Append(std::move(end));
        }
    }

    // With width 200, three columns and the 3-D offset of -30, titles are centred 30 px left of,
    // then 70 and 170 px right of, the axis start, before keepInside moves one that crosses
    // ChartBox.
    for (int j = 0; j < columns; ++j) {
        keepInside(appendAxisTitle(group, data.ColumnTitle.value(j),
                                   double(xAxis->x) + double(step) * j + dx, double(xAxis->y) + dy,
                                   opacity),
                   ChartBox);
    }
}
