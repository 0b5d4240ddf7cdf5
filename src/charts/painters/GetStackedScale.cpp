#include "Chart123Graph.h"

#include <cmath>

double Chart123Graph::GetStackedScale(float size, bool threeD) const
{
    Q_UNUSED(threeD);
    // No stacked range (never calculated, or every column sums to 0) stacks nothing up:
    // segments lie flat rather than at an infinite height.
    const double scale = double(size) / (ChartData->StackedMaxValue - ChartData->StackedMinValue);
    return std::isfinite(scale) ? scale : 0.0;
}
