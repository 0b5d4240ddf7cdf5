#pragma once

#include "ChartValues.h"
#include "Group2D.h"
#include "ThemeStyle.h"

#include <QImage>

// The shape routines that the whole chart library shares: each appends shapes to a group.
namespace modThemeStyle {

// The background of a styled box, as its FillStyle says (nothing for 0).
void DrawFill(Group2D &group, const ThemeStyle &style);
// A gradient over a rectangle given by its centre and size; direction 0 top to bottom,
// 1 left to right, any other adds nothing.
void GradientRect(Group2D &group, Color start, Color end, float x, float y, float w, float h,
                  int direction);
// The same over the area of a rounded rectangle, which is neither changed nor appended.
void GradientRoundedRect(Group2D &group, Color start, Color end, const RoundRectShape &shape,
                         int direction);
// A gradient over a slanted face: lines that go `run` to the right and `rise` - 2 up;
// direction 0 sweeps a side face downwards, 1 a top face to the right.
void GradientRectAngle(Group2D &group, int rise, Color start, Color end, int x, float y, float run,
                       float length, int direction);
// A soft drop shadow behind a rectangle given by its centre and size.
void ShadowRect(Group2D &group, int x, int y, int w, int h);
// The colour with `offset` added to each channel, clamped so that the channels keep their
// differences: negative darkens, positive lightens.
Color GetDarkerColor(Color colour, int offset);
// The marker of one data point: kind 0 an oval, 1 a rounded rectangle, 3 a bold "$", any
// other nothing. The text is not used.
void DrawDataPoint(Group2D &group, int kind, Color border, Color fill, int x, int y, int w, int h,
                   const QString &text);
// Shrinks the style's box by its border-space percentages, keeping its centre.
void BufferObject(ThemeStyle &style);
// The picture at half its width and height, each pixel the mean of four; a null image when
// there is no picture or no room for one.
QImage ScalePictureHalf(const QImage &picture);

} // namespace modThemeStyle
