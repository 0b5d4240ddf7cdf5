#include "Chart123Grid.h"

#include "Chart123Graph.h"

#include <iterator>

void Chart123Grid::Setup(int chartType)
{
    struct Flags
    {
        int rowDirection;
        bool stacked;
        bool threeD;
        bool hideGrid;
    };
    // Indexed by chart type 1 to 17; bars run along (0), everything else up (1).
    static constexpr Flags table[] = {
        {1, false, false, false}, // 1 columns
        {1, true, false, false}, //  2 stacked columns
        {0, false, false, false}, // 3 bars
        {0, true, false, false}, //  4 stacked bars
        {1, false, false, false}, // 5 lines
        {1, false, false, false}, // 6 areas
        {1, true, false, false}, //  7 stacked areas
        {1, false, false, true}, //  8 pie
        {1, false, false, false}, // 9 scatter
        {1, false, true, false}, //  10 3-D columns
        {1, true, true, false}, //   11 3-D stacked columns
        {0, false, true, false}, //  12 3-D bars
        {0, true, true, false}, //   13 3-D stacked bars
        {1, false, true, false}, //  14 3-D lines
        {1, false, true, false}, //  15 3-D areas
        {1, true, true, false}, //   16 3-D stacked areas
        {1, false, true, true}, //   17 3-D pie
    };
    constexpr int typeCount = int(std::size(table));
    const Flags flags = chartType >= 1 && chartType <= typeCount ? table[chartType - 1]
                                                                 : Flags{1, false, false, false};
    HideGrid = flags.hideGrid;
    StackedValue = flags.stacked;
    RowDirection = flags.rowDirection;
    ThreeD = flags.threeD;
}

void Chart123Grid::CalculateSize(float x, float y, float width, float height, Chart123Graph &graph)
{
    // Every step stores its result as a Single before the next one reads it, as the layout's
    // worked figures assume.
    const float mh = float(double(width) * (double(Style->BorderSpaceHorz) / 100));
    width = float(double(width) - mh);
    x = float(double(x) + double(mh) / 2);
    const float mv = float(double(height) * (double(Style->BorderSpaceVert) / 100));
    height = float(double(height) - mv);
    y = float(double(y) + double(mv) / 2);

    if (HideGrid) {
        graph.Style->x = x;
        graph.Style->y = y;
        graph.Style->width = width;
        graph.Style->height = height;
        return;
    }

    // Room on the left for the slanted wall and the shifted labels.
    const float depth = ThreeD ? -30.0f : 0.0f;
    width = float(double(width) + depth);
    x = float(double(x) - depth);

    if (yAxis->Visible) {
        yAxis->x = float(double(x) + 10);
        yAxis->y = y;
        yAxis->width = 35;
        yAxis->height = height;
        x = float(double(x) + yAxis->width);
        width = float(double(width) - yAxis->width);
    }

    if (xAxis->Visible) {
        xAxis->height = 35;
        xAxis->y = float((double(y) + height) - 15);
        xAxis->x = x;
        xAxis->width = width;
        height = float(double(height) - xAxis->height);
        // Also when the y band is hidden, so that it keeps matching the plot's height.
        yAxis->height = float(double(yAxis->height) - xAxis->height);
    }

    Style->x = x;
    Style->y = y;
    Style->width = width;
    Style->height = height;
    graph.Style->x = x;
    graph.Style->y = y;
    graph.Style->width = width;
    graph.Style->height = height;

    graph.xAxis = xAxis;
    graph.yAxis = yAxis;
}
