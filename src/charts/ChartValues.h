#pragma once

#include <QString>
#include <QtGlobal>

// The chart library's colours and number conversions, one rule for the whole library.

// A 24-bit colour: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7.
using Color = quint32;

// Composes a colour; each channel is clamped to 0..255.
Color RGB(int red, int green, int blue);
inline int redOf(Color colour)
{
    return int((colour >> 16) & 255);
}
inline int greenOf(Color colour)
{
    return int((colour >> 8) & 255);
}
inline int blueOf(Color colour)
{
    return int(colour & 255);
}
// The colour with the given opacity in per cent (0 invisible, 100 opaque).
class QColor;
QColor toQColor(Color colour, double opacityPercent = 100);

// A real number as a whole number: the fraction is dropped (toward zero), NaN gives 0, and
// values beyond the Int32 range are clamped to it.
int toInt32(double value);

// A number as a chart shows it: at most 15 significant digits, whole numbers bare ("85").
QString numberText(double value);

// The "#" pattern of value labels: the whole number nearest to the value, without sign or
// separators; 0 gives "0".
QString hashText(double value);

// Whether every one of the values is a finite number.
template<class... T>
bool allFinite(T... values)
{
    return (qIsFinite(double(values)) && ...);
}
