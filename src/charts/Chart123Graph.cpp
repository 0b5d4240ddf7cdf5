/*
 * Picks the painter for a chart type and returns the shapes it collected. Types 10 to 17 are the
 * 3-D forms of 1 to 8, nine higher each; scatter, 9, has none.
 */
#include "Chart123Graph.h"

std::shared_ptr<Group2D> Chart123Graph::Draw(QPainter &g, int type)
{
    // A new group for each call keeps an overlay's shapes apart from the main chart's.
    ChartObjs = std::make_shared<Group2D>();
    gChart = &g;
    // Cleared first, so that the slant of an earlier 3-D line or area chart does not carry over.
    X3D = 0;
    Y3D = 0;
    switch (type) {
    case 1:
    case 10:
        DrawColumnChart(type == 10);
        break;
    case 2:
    case 11:
        DrawStackedColumnChart(type == 11);
        break;
    case 3:
    case 12:
        DrawBarChart(type == 12);
        break;
    case 4:
    case 13:
        DrawStackedBarChart(type == 13);
        break;
    case 5:
    case 14:
        if (type == 14) {
            X3D = -6;
            Y3D = 12;
        }
        DrawLineChart();
        break;
    case 6:
    case 15:
        if (type == 15) {
            X3D = -6;
            Y3D = 12;
        }
        DrawAreaChart();
        break;
    case 7:
    case 16:
        if (type == 16) {
            X3D = -6;
            Y3D = 12;
        }
        DrawStackedAreaChart();
        break;
    case 8:
    case 17:
        DrawPieChart(type == 17);
        break;
    case 9:
        DrawScatterChart();
        break;
    default:
        break;
    }
    return ChartObjs;
}
