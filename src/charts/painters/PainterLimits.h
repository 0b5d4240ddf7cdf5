#pragma once

#include <algorithm>
#include <cmath>

// Limits that keep the painters' geometry finite, whatever values a table holds.
namespace PainterLimits {

// A length in pixels that can be placed: one that is not a number lies at 0, and one beyond
// any surface is held at the edge of what can be drawn, so that no Single of the geometry
// overflows.
inline double placeableLength(double length)
{
    constexpr double limit = 1e6;
    return std::isfinite(length) ? std::clamp(length, -limit, limit) : 0.0;
}

// Pixels per unit of the line and area charts, which leave a twentieth of the plot's height
// free; 0 when the value range cannot be divided by.
inline float lineScale(double height, double maxValue, double minValue)
{
    const double range = maxValue - minValue;
    const double scale = (height - height * 0.05) / range;
    return range > 0 && std::isfinite(scale) ? float(scale) : 0.0f;
}

} // namespace PainterLimits
