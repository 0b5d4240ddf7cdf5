#include "Chart123Graph.h"

#include "Shapes.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <vector>

void Chart123Graph::DrawPieChart(bool threeD)
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &style = *Style;
    const int columns = data.Columns();
    const int rows = data.Rows();
    if (columns < 1 || rows < 0 || !allFinite(style.x, style.y, style.width, style.height))
        return;

    const int layers = threeD ? (columns == 1 ? 12 : 8) : 0;
    const float margin = threeD ? 14.0f : 5.0f;

    int cellColumns = 1;
    int cellRows = 1;
    float cellWidth = style.width;
    float cellHeight = style.height;
    float diameter = std::min(style.width, style.height);
    if (columns >= 2) {
        const int half = columns / 2 + columns % 2;
        if (style.width < style.height) {
            cellColumns = 2;
            cellRows = half;
        } else {
            cellColumns = half;
            cellRows = 2;
        }
        cellWidth = double(style.width) / cellColumns;
        cellHeight = double(style.height) / cellRows;
        diameter = double(std::min(cellWidth, cellHeight)) - margin;
    }
    // A box or cell smaller than nothing, or than the margin, leaves no pie rather than one
    // turned inside out.
    diameter = std::max(diameter, 0.0f);

    constexpr double twoPi = 6.283185307179586;
    constexpr double quarterTurn = 1.5707963267948966;
    double angle = 0; // runs on from pie to pie, as the slices follow each other
    std::vector<double> arcs(std::size_t(rows) + 1);
    for (int j = 0; j < columns; ++j) {
        double total = 0;
        for (int k = 0; k <= rows; ++k)
            total += data.ChartData(k, j);
        // A pie with no total (or none that is a number) has no shares to show; skipping it
        // keeps the running angle, and with it every later pie, whole.
        if (total == 0 || !qIsFinite(total))
            continue;
        bool finite = true;
        for (int k = 0; k <= rows; ++k) {
            const double percent = data.ChartData(k, j) / total * 100;
            arcs[std::size_t(k)] = twoPi / (100 / percent);
            finite = finite && qIsFinite(arcs[std::size_t(k)]);
        }
        if (!finite)
            continue;

        const int cellColumn = j % cellColumns;
        const int cellRow = j / cellColumns;
        const float cx = double(style.x) + double(cellWidth) * cellColumn + double(cellWidth) / 2;
        const float cy
            = double(style.y) + double(cellHeight) * cellRow + double(cellHeight) / 2 - layers;
        for (int n = layers; n >= 0; --n) {
            for (int k = 0; k <= rows; ++k) {
                auto slice = std::make_shared<ArcShape>();
                slice->ArcAngle = arcs[std::size_t(k)];
                slice->StartAngle = angle - quarterTurn;
                angle += slice->ArcAngle;
                slice->Width = diameter;
                slice->Height = diameter;
                const Color colour = data.RowStyle.at(k)->FillColor;
                if (n == 0) {
                    slice->X = cx;
                    slice->Y = cy;
                    slice->FillColor = colour;
                } else {
                    slice->X = cx + n / 1.5;
                    slice->Y = double(cy) + n;
                    slice->FillColor = modThemeStyle::GetDarkerColor(colour, -45);
                    // A layer of the depth outlined in its own colour: black outlines on
                    // every layer would stack up into one black band.
                    slice->BorderColor = slice->FillColor;
                }
                slice->Fill = style.FillTransparent;
                ChartObjs->Append(slice);
            }
        }
    }
}
