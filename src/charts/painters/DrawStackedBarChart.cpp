#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "Shapes.h"
#include "ValueLabels.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

void Chart123Graph::DrawStackedBarChart(bool threeD)
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &plot = *Style;
    const int rows = data.Rows();
    const int columns = data.Columns();
    if (columns <= 0)
        return;

    // Where the next segment of each bar starts, as a length from the plot's left edge.
    std::vector<float> offsets(std::size_t(columns), 0.0f);

    const float sx = threeD ? -30 : 0;
    const float sy = threeD ? 20 : 0;
    const int bandHeight = toInt32(double(plot.height) / columns);
    int barHeight = toInt32(bandHeight - bandHeight * 0.1);
    if (threeD)
        barHeight = toInt32(barHeight - bandHeight * 0.2);
    const int firstCentre = toInt32(double(plot.y) + barHeight / 2.0);
    // A table whose column sums are all 0 (or that was never summed) lays its segments at the
    // left edge rather than dividing by nothing.
    double scale = GetStackedScale(plot.width, threeD);
    if (!qIsFinite(scale))
        scale = 0;

    ValueLabels labels(ValueLabels::Side::Right);
    for (int i = 0; i < columns; ++i) {
        float &offset = offsets[std::size_t(i)];
        double barEnd = -std::numeric_limits<double>::infinity();
        for (int j = 0; j <= rows; ++j) {
            const double v = data.ChartData(j, i);
            const ThemeStyle &rowStyle = *data.RowStyle.at(j);
            auto segment = std::make_shared<RoundRectShape>();
            segment->Height = barHeight;
            segment->Width = v * scale;
            // A segment that would carry the bar beyond single range, or has no value, is
            // drawn with no length.
            if (!qIsFinite(float(double(offset) + segment->Width)))
                segment->Width = 0;
            segment->Y = double(qint64(firstCentre) + qint64(i) * bandHeight);
            segment->X = double(plot.x) + segment->Width / 2 + offset;
            segment->Border = 100;
            segment->FillColor = rowStyle.FillColor;
            segment->Fill = rowStyle.FillTransparent;
            segment->BorderColor = RGB(0, 0, 0);
            if (threeD) {
                segment->X += sx;
                segment->Y += sy;
                segment->Y += bandHeight * 0.2;
            }
            ChartObjs->Append(segment);
            if (threeD)
                MakeRect3DHorz(*segment, float(barHeight), j != rows);
            if (plot.Gradient)
                modThemeStyle::GradientRect(
                    *ChartObjs, modThemeStyle::GetDarkerColor(segment->FillColor, -60),
                    segment->FillColor, segment->X, segment->Y, segment->Width, segment->Height, 1);

            auto label = std::make_shared<StringShape>();
            label->Text = numberText(v);
            label->X = segment->X + segment->Width / 2 - 13;
            label->Y = segment->Y;
            labels.addLabel(*label, i);
            barEnd = std::max(barEnd, segment->X + std::fabs(segment->Width) / 2);
            ChartObjs->Append(label);

            offset = double(offset) + segment->Width;
        }
        // Past the end faces in 3-D.
        labels.setEnd(i, barEnd + (threeD ? kBarFaceRun : 0));
        labels.addTitle(appendAxisTitle(
            *ChartObjs, data.ColumnTitle.value(i), double(yAxis->x) + sx,
            double(yAxis->y) + double(i) * bandHeight + bandHeight / 2.0 + sy, 100, -1.57));
    }
    labels.place();
}
