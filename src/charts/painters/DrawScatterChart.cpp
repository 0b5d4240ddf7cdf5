#include "Chart123Graph.h"

#include "Shapes.h"
#include "modThemeStyle.h"

// The values are drawing positions as they stand: a scatter chart's data are pixels.
void Chart123Graph::DrawScatterChart()
{
    const Chart123Data &data = *ChartData;
    for (int i = 0; i <= data.Rows(); ++i) {
        const int x = toInt32(data.ChartData(i, 0));
        const int y = toInt32(data.ChartData(i, 1));
        modThemeStyle::DrawDataPoint(*ChartObjs, data.RowDataPointer.value(i),
                                     data.RowStyle.at(i)->FillColor, RGB(255, 255, 255), x, y, 12,
                                     12, QString());
    }
}
