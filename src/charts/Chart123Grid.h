#pragma once

#include "Chart123Data.h"
#include "Group2D.h"
#include "SharedRef.h"
#include "ThemeStyle.h"

#include <memory>

class Chart123Graph;
class FigureShape;

// The plot area of a chart: the chart type's layout flags, the plot box and the two axis
// bands inside the area the chart leaves for it, and the grid's own shapes (background,
// alternate bands, grid lines, axis lines, value labels), which a drawn chart does not show.
class Chart123Grid
{
public:
    int RowDirection = 0; // 1 values run up, 0 along (bars)
    Color AltColor = 0;
    SharedRef<Chart123Data> ChartData; // whose range the value labels span
    int GridIntervalCount = 8; // kept for themes; nothing reads it
    SharedRef<ThemeStyle> Style; // the plot box
    int Intervals = 0;
    bool ThreeD = false;
    int AltColorTransparent = 100;
    bool StackedValue = false;
    SharedRef<ThemeStyle> xAxis; // the band under the plot
    SharedRef<ThemeStyle> yAxis; // the band left of the plot
    bool HideGrid = false;

    // The grid's own shapes, built anew.
    std::shared_ptr<Group2D> Draw();
    // The layout flags of a chart type.
    void Setup(int chartType);
    // Places the plot box and the axis bands in the area, and gives them to the graph.
    void CalculateSize(float x, float y, float width, float height, Chart123Graph &graph);

private:
    void DrawBackground();
    void DrawGrid();
    void DrawYAxis(const std::shared_ptr<FigureShape> &face, float edge, float unused);

    std::shared_ptr<Group2D> GridObjs;
};
