#pragma once

#include "Chart123Data.h"
#include "Group2D.h"
#include "SharedRef.h"
#include "ThemeStyle.h"

#include <QRectF>

#include <memory>

class QPainter;
class RoundRectShape;

// The painting context of a chart: for each drawing it takes the data table, the plot box
// and axis bands from the grid and the chart's painter flags, runs the painter of the chart
// type and hands back the painter's shapes.
class Chart123Graph
{
public:
    virtual ~Chart123Graph() = default;

    SharedRef<Chart123Data> ChartData;
    std::shared_ptr<Group2D> ChartObjs = std::make_shared<Group2D>();
    // The plot box, and Gradient, Shadow and FillTransparent from the chart.
    SharedRef<ThemeStyle> Style;
    float GroupSize = 0;
    int X3D = 0; // slant of the three-dimensional lines and areas
    int Y3D = 0;
    SharedRef<ThemeStyle> xAxis; // the grid's bands, shared with it
    SharedRef<ThemeStyle> yAxis;
    // The whole chart's box, which the column titles stay inside; empty: no such limit.
    QRectF ChartBox;

    // Paints chart type 1 to 17 into a new group and returns it; any other type gives an
    // empty group.
    std::shared_ptr<Group2D> Draw(QPainter &g, int type);

private:
    // The painters, one per chart family; each only adds shapes to ChartObjs.
    virtual void DrawColumnChart(bool threeD);
    virtual void DrawLineChart();
    virtual void DrawAreaChart();
    virtual void DrawBarChart(bool threeD);
    virtual void DrawStackedColumnChart(bool threeD);
    virtual void DrawStackedBarChart(bool threeD);
    virtual void DrawStackedAreaChart();
    virtual void DrawScatterChart();
    virtual void DrawPieChart(bool threeD);

    // The top and side faces of a 3-D column, the faces of a 3-D bar, and the pixels per
    // unit of a stacked chart.
    void MakeRect3D(const RoundRectShape &shape, float width, bool skipEnd);
    void MakeRect3DHorz(const RoundRectShape &bar, float size, bool continues);
    double GetStackedScale(float size, bool threeD) const;
    // How far the end face and lid of a 3-D bar reach to the right of its end.
    static constexpr float kBarFaceRun = 15;

    QPainter *gChart = nullptr;
};
