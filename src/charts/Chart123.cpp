/*
 * Lays out a chart and paints it in layers: background, title, main table, then the overlay table.
 * Each drawing first stores the target box in Style, and the layout cuts the title and legend
 * bands out of it and gives the rest to the grid, which passes the plot box on to the graph. The
 * grid's flags must be set from the chart type before the layout, and the layout must be done
 * before anything is painted, since the painters read the sizes it leaves behind.
 */
#include "Chart123.h"

#include "modThemeStyle.h"

#include <QPainter>

Chart123::Chart123()
{
    ChartTheme->SetDefaultTheme();
}

void Chart123::Draw(QPainter &g, int x, int y, int w, int h)
{
    // The cleared area starts at the surface's origin and is twice the size, as a chart
    // drawn at an offset has always cleared it.
    g.fillRect(QRectF(0, 0, 2.0 * w, 2.0 * h), Qt::white);
    Style->x = float(x);
    Style->y = float(y);
    Style->width = float(w);
    Style->height = float(h);
    // Must come before CalculateSizes: the grid's part of the layout reads the flags set here,
    // such as the one that makes room for 3-D types.
    ChartGrid->Setup(ChartType);
    SetChartTheme();
    CalculateSizes();
    if (BackGround->Visible) {
        Group2D background;
        modThemeStyle::DrawFill(background, *BackGround);
        DrawObject(g, background, 0, 0);
    }
    if (ChartTitle->Visible)
        DrawObject(g, *DrawChartTitle(), 0, 0);
    // Set anew at every drawing, because an overlay leaves its own table in the graph.
    ChartGraph->ChartData = ChartData;
    ChartGraph->ChartBox = QRectF(x, y, w, h);
    ChartGraph->Style->Gradient = Style->Gradient;
    ChartGraph->Style->Shadow = Style->Shadow;
    ChartGraph->Style->FillTransparent = Style->FillTransparent;
    DrawObject(g, *ChartGraph->Draw(g, ChartType), 0, 0);
    // The overlay reuses the plot box and axis bands laid out for ChartType, so its own type does
    // not change the layout. Its column sums are taken afresh here, as its values may have changed
    // since the last drawing.
    if (MultiChartType > 0) {
        MultiChartData->CalculateStackedMinMax();
        ChartGraph->ChartData = MultiChartData;
        DrawObject(g, *ChartGraph->Draw(g, MultiChartType), 0, 0);
    }
}

std::shared_ptr<Group2D> Chart123::DrawChartTitle() const
{
    auto group = std::make_shared<Group2D>();
    auto text = std::make_shared<StringShape>();
    // Needs the size that CalculateSizes gave the title: in a chart 400 wide the text is placed at
    // (200, 30).
    text->X = ChartTitle->width / 2.0;
    text->Y = ChartTitle->height / 2.0;
    text->Text = ChartTitle->Text;
    text->Bold = true;
    text->TextSize = ChartTitle->fontsize;
    group->Append(text);
    return group;
}

void Chart123::CalculateSizes()
{
    BackGround->x = Style->x;
    BackGround->y = Style->y;
    BackGround->width = Style->width;
    BackGround->height = Style->height;

    // The margins of 2 count from the surface's origin, not from the box.
    float left = 2;
    float top = 2;
    float plotWidth = float(double(Style->width) - 4);
    float plotHeight = float(double(Style->height) - 4);

    ThemeStyle &title = *ChartTitle;
    // Only an empty text gives up the band; a title of blanks still takes its 60 pixels.
    if (!title.Text.isEmpty() && title.Visible) {
        title.height = 60;
        title.width = Style->width;
        title.fontsize = 20;
        title.x = left;
        title.y = top;
        plotHeight = float(double(plotHeight) - 60);
        top = float(double(top) + 60);
    }

    ThemeStyle &legend = *ChartLegend;
    if (legend.Visible) {
        legend.y = top;
        legend.height = plotHeight;
        legend.width = plotWidth;
        legend.x = left;
        legend.BorderSpaceHorz = 10;
        legend.BorderSpaceVert = 10;
        // Align 0 is left, 1 right, 2 top and 3 bottom; any other value leaves the legend the
        // whole remaining area and the plot its full size. In a 400 x 300 chart with a title, top
        // is 62 and plotHeight 236; a bottom legend 30 high then starts at 62 + 236 - 30 = 268 and
        // leaves the plot 206.
        if (legend.Align == 2 || legend.Align == 3) {
            legend.height = float(double(Style->height) * 0.1);
            modThemeStyle::BufferObject(legend);
            if (legend.Align == 3) {
                legend.y = float(double(float(double(top) + plotHeight)) - legend.height);
            } else {
                legend.y = top;
                // A legend at the top pushes the plot down as well as shortening it; one at the
                // bottom only shortens it.
                top = float(double(top) + legend.height);
            }
            legend.fontsize = toInt32(double(legend.height) * 0.2);
            plotHeight = float(double(plotHeight) - legend.height);
        } else if (legend.Align == 0 || legend.Align == 1) {
            legend.width = float(double(Style->width) * 0.15);
            modThemeStyle::BufferObject(legend);
            if (legend.Align == 1) {
                legend.x = float(double(float(double(left) + plotWidth)) - legend.width);
            } else {
                legend.x = left;
                left = float(double(left) + legend.width);
            }
            plotWidth = float(double(plotWidth) - legend.width);
        }
    }

    // Hands the graph its plot box; with the grid's style hidden, the graph keeps the box it had.
    if (ChartGrid->Style->Visible)
        ChartGrid->CalculateSize(left, top, plotWidth, plotHeight, *ChartGraph);
}

void Chart123::SetChartTheme()
{
    ChartTheme->beginPass();
    const auto theme = [this](const Chart123Data &table, int firstNumber) {
        // Rows() is the last index, so the bound is inclusive, and an empty table with -1 runs no
        // step.
        for (int row = 0; row <= table.Rows(); ++row) {
            QString name = table.RowStyleName.value(row);
            // A row's own style name wins; without one the first main row becomes "row1" and the
            // first overlay row "row6".
            if (name.isEmpty())
                name = QStringLiteral("row%1").arg(row + firstNumber);
            if (row < table.RowStyle.size())
                ChartTheme->SetThemeStyle(name, *table.RowStyle.at(row));
        }
    };
    theme(*ChartData, 1);
    // The overlay's rows are numbered from 6, whatever the size of the main table.
    theme(*MultiChartData, 6);
    ChartTheme->endPass();
}
