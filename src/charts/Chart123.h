#pragma once

#include "Chart123Data.h"
#include "Chart123Graph.h"
#include "Chart123Grid.h"
#include "Chart123Theme.h"
#include "Group2D.h"
#include "SharedRef.h"
#include "ThemeStyle.h"

#include <QImage>

#include <memory>

class QPainter;

// A chart: its data table and an overlay table, the chart type of each, the painters, the
// grid that places the plot, the theme that colours the rows, and the styles of the chart,
// its title, background and legend. Draw renders all of it into any painter; the road is
// told in src/charts/README.md.
class Chart123
{
public:
    Chart123();

    SharedRef<Chart123Data> ChartData;
    int ChartType = 1;
    SharedRef<Chart123Graph> ChartGraph;
    SharedRef<Chart123Grid> ChartGrid;
    SharedRef<ThemeStyle> Style; // the box of the last drawing; the painters' flags
    SharedRef<ThemeStyle> ChartTitle;
    SharedRef<ThemeStyle> BackGround;
    SharedRef<Chart123Theme> ChartTheme;
    SharedRef<ThemeStyle> ChartLegend;
    SharedRef<Chart123Data> MultiChartData; // drawn over the first with MultiChartType
    int MultiChartType = 0;

    // Renders the chart into g in the rectangle (x, y, w, h).
    void Draw(QPainter &g, int x, int y, int w, int h);
    std::shared_ptr<Group2D> DrawChartTitle() const;
    // Lays out background, title, legend and plot area from the box of Style.
    void CalculateSizes();
    // Gives every data row of both tables its style from the theme.
    void SetChartTheme();

    // The chart at width x height pixels, offered to the user to save as a PNG file.
    void ExportChart(float width, float height);
    // The chart as a picture of that size, as ExportChart makes it.
    QImage picture(int width, int height);
    // The legend box with one marker and title per row, drawn into g; returns the markers.
    std::shared_ptr<Group2D> DrawLegend(QPainter &g);
    // Prints the chart on one page, laid out at the page's size.
    void Print();
};
