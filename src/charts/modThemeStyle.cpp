/*
 * Turns style records, boxes and colours into shapes appended to a Group2D; nothing is painted
 * here. DrawFill converts a style's top-left box into a centred shape and chooses what enters the
 * group. The gradient routines each work out an area, which addGradient fills with a single
 * GradientShape holding one line per pixel position. Append order matters, since a gradient or
 * veil has to follow what it covers. BufferObject, GetDarkerColor and ScalePictureHalf work on
 * their arguments alone and touch no group.
 */
#include "modThemeStyle.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace modThemeStyle {

namespace {

// No surface is this many pixels across: a longer gradient comes from a broken value and
// would only burn time and memory.
constexpr double kMaxGradientLines = 1e5;

// The colour of line i of a gradient over span S; a span of 0 has only its start.
Color gradientColour(Color start, Color end, int i, float span)
{
    // A zero span would make i / s a division of 0 by 0 and feed NaN to the channels.
    if (span == 0)
        return start;
    const double s = span;
    const auto channel
        = [i, s](int from, int to) { return toInt32(i / s * to + (s - i) / s * from); };
    return RGB(channel(redOf(start), redOf(end)), channel(greenOf(start), greenOf(end)),
               channel(blueOf(start), blueOf(end)));
}

// One line per whole position from `first` to `last`, made by lineAt(position), all in one
// shape appended to the group; nothing when there is no line or the run is absurd.
template<class LineAt>
void addGradient(Group2D &group, Color start, Color end, double first, float last, float span,
                 LineAt lineAt)
{
    // Has to precede toInt32 and the loop, whose bound would mean nothing with a NaN or an
    // infinity.
    if (!allFinite(first, last, span))
        return;
    // 64 bits keep the subtraction below and the last ++position from overflowing near the limits
    // of int.
    const qint64 from = toInt32(first);
    if (double(last) - double(from) > kMaxGradientLines)
        return;
    auto gradient = std::make_shared<GradientShape>();
    int i = 0;
    // Both ends are included: 10 to 14 with span 4 gives five lines, i running from 0 to 4, so the
    // last one reaches the end colour.
    for (qint64 position = from; double(position) <= double(last); ++position, ++i)
        gradient->addLine(lineAt(double(position)), gradientColour(start, end, i, span));
    // Happens when `last` lies before `from`, as for a box smaller than its insets.
    if (gradient->lines().isEmpty())
        return;
    group.Append(gradient);
}

// Points of a segment are Singles, as the shapes keep them.
QLineF singleLine(double x1, double y1, double x2, double y2)
{
    return QLineF(float(x1), float(y1), float(x2), float(y2));
}

// The box of a styled area as a shape, before the fill style chooses what is drawn.
std::shared_ptr<RoundRectShape> styleBox(const ThemeStyle &style)
{
    auto box = std::make_shared<RoundRectShape>();
    // The style holds the top-left corner, the shape its centre: x 10 and width 100 give X 60.
    box->X = double(style.x) + double(style.width) / 2;
    box->Y = double(style.y) + double(style.height) / 2;
    box->Width = style.width;
    box->Height = style.height;
    box->Fill = style.FillTransparent;
    box->FillColor = style.FillColor;
    box->CornerHeight = box->CornerWidth = style.RoundCornerEdges;
    box->Border = style.BorderTransparent;
    box->BorderColor = style.BorderColor;
    box->BorderWidth = style.BorderWidth;
    return box;
}

// Only the centre is taken from the box; size, outline and opacity come from the style, so
// DrawFill may change the box afterwards.
std::shared_ptr<PixmapShape> stylePicture(const ThemeStyle &style, const RoundRectShape &box)
{
    auto picture = std::make_shared<PixmapShape>(style.Image);
    picture->X = box.X;
    picture->Y = box.Y;
    picture->Border = style.BorderTransparent;
    picture->BorderColor = style.BorderColor;
    picture->BorderWidth = style.BorderWidth;
    picture->Width = style.width;
    picture->Height = style.height;
    picture->Fill = style.ImageTransparent;
    // The picture's own size replaces the box's around the same centre: 40 px in a box 100 px wide
    // leaves 30 px on either side, and a larger picture reaches past the box.
    if (style.ImageDrawStyle == 1) {
        picture->Width = style.Image.width();
        picture->Height = style.Image.height();
        picture->SourceLeft = 0;
        picture->SourceTop = 0;
        picture->SourceWidth = style.Image.width();
        picture->SourceHeight = style.Image.height();
    }
    return picture;
}

// A gradient over a box given by its top-left corner: rows from the top (direction 0) or
// columns from the left (direction 1), each across the whole box.
void gradientOverBox(Group2D &group, Color start, Color end, float left, float top, float width,
                     float height, int direction)
{
    // The lambdas capture by reference, which holds because addGradient calls them before it
    // returns and keeps only the finished lines.
    if (direction == 0) {
        addGradient(group, start, end, top, double(top) + height, height,
                    [&](double row) { return singleLine(left, row, double(left) + width, row); });
    } else if (direction == 1) {
        addGradient(group, start, end, left, double(left) + width, width, [&](double column) {
            return singleLine(column, top, column, double(top) + height);
        });
    }
}

} // namespace

void DrawFill(Group2D &group, const ThemeStyle &style)
{
    const std::shared_ptr<RoundRectShape> box = styleBox(style);
    switch (style.FillStyle) {
    case 1:
        group.Append(box);
        break;
    case 2:
        // The box goes in ahead of the gradient, whose opaque lines then cover its fill.
        group.Append(box);
        GradientRoundedRect(group, style.FillColor, style.GradientColor, *box, 0);
        break;
    case 3:
        if (!style.Image.isNull())
            group.Append(stylePicture(style, *box));
        break;
    case 4:
        if (!style.Image.isNull()) {
            group.Append(stylePicture(style, *box));
            // The veil has a fixed opacity in place of FillTransparent. The box was made for this
            // call, so the style record keeps its own value.
            box->Fill = 30;
            group.Append(box);
        }
        break;
    default:
        break;
    }
}

void GradientRect(Group2D &group, Color start, Color end, float x, float y, float w, float h,
                  int direction)
{
    // One pixel in from the sides, two from the top and one from the bottom.
    const float left = double(x) - double(w) / 2 + 1;
    // With y 25 and h 50 the box spans 0 to 50; top is 2 and height 47, so rows run from 2 to 49.
    // An h below 3 makes the height negative.
    const float top = double(y) - double(h) / 2 + 2;
    const float width = double(w) - 2;
    const float height = double(h) - 3;
    gradientOverBox(group, start, end, left, top, width, height, direction);
}

void GradientRoundedRect(Group2D &group, Color start, Color end, const RoundRectShape &shape,
                         int direction)
{
    const float left = shape.X - shape.Width / 2;
    // Half the outline lies inside the box, so rows start below it: Y 50, Height 100 and
    // BorderWidth 2 give top 1 and height 97, ending at row 98.
    const float top = shape.Y - shape.Height / 2 + shape.BorderWidth / 2;
    const float width = shape.Width - shape.BorderWidth;
    const float height = shape.Height - shape.BorderWidth - 1;
    gradientOverBox(group, start, end, left, top, width, height, direction);
}

void GradientRectAngle(Group2D &group, int rise, Color start, Color end, int x, float y, float run,
                       float length, int direction)
{
    const float top = double(y) - 1;
    // Subtracted from y because y grows downwards: with rise 12, run 10 and x 100, the line at row
    // 50 goes from (100, 50) to (110, 40).
    const double climb = double(rise) - 2;
    if (direction == 0) {
        addGradient(group, start, end, top, double(top) + length, length,
                    [&](double row) { return singleLine(x, row, double(x) + run, row - climb); });
    } else if (direction == 1) {
        const double left = double(x) + 2;
        addGradient(group, start, end, left, left + length, length, [&](double column) {
            return singleLine(column, top, column + double(run), top - climb);
        });
    }
}

void ShadowRect(Group2D &group, int x, int y, int w, int h)
{
    // Each ring is 1 px smaller than the one before, so its edges move in by half a pixel and the
    // translucent outlines overlap into a soft edge. The grey darkens inwards, from about 178 on
    // the outermost ring to 88 on the innermost.
    for (int i = 1; i <= 10; ++i) {
        auto ring = std::make_shared<RoundRectShape>();
        ring->X = double(x) + 4;
        ring->Y = double(y) + 4;
        ring->Width = double(w) + 3 - i;
        ring->Height = double(h) + 3 - i;
        ring->CornerWidth = ring->CornerHeight = 5;
        ring->Fill = 0;
        ring->Border = 30;
        const int grey = toInt32(i / 10.0 * 88 + (10 - i) / 10.0 * 188);
        ring->BorderColor = RGB(grey, grey, grey);
        group.Append(ring);
    }
}

Color GetDarkerColor(Color colour, int offset)
{
    const int red = redOf(colour);
    const int green = greenOf(colour);
    const int blue = blueOf(colour);
    // The lower bound is never above 0 and the upper never below it, so the two clamps cannot
    // conflict. For channels 10, 100, 200 an offset of -30 becomes -10, giving 0, 90, 190, and an
    // offset of 80 becomes 55, giving 65, 155, 255.
    offset = std::max(offset, -std::min({red, green, blue}));
    offset = std::min(offset, 255 - std::max({red, green, blue}));
    return RGB(red + offset, green + offset, blue + offset);
}

void DrawDataPoint(Group2D &group, int kind, Color border, Color fill, int x, int y, int w, int h,
                   const QString &text)
{
    Q_UNUSED(text);
    if (kind == 0 || kind == 1) {
        std::shared_ptr<RectShape> marker;
        if (kind == 0)
            marker = std::make_shared<OvalShape>();
        else
            marker = std::make_shared<RoundRectShape>();
        marker->Height = h;
        marker->Width = w;
        marker->X = x;
        marker->Y = y;
        marker->BorderWidth = 4;
        marker->Border = 100;
        marker->BorderColor = border;
        marker->FillColor = fill;
        group.Append(marker);
    } else if (kind == 3) {
        auto dollar = std::make_shared<StringShape>();
        dollar->Text = QStringLiteral("$");
        // The text is a third larger than the marker and its baseline is the marker's lower edge:
        // h 12 gives 16 px text with the baseline 6 px below y.
        dollar->TextSize = h + h / 3.0;
        dollar->Bold = true;
        dollar->FillColor = border;
        dollar->X = x;
        dollar->Y = y + h / 2.0;
        group.Append(dollar);
    }
}

void BufferObject(ThemeStyle &style)
{
    // The percentage is the total for both sides: width 200 at 2 per cent loses 4 and x moves by
    // 2. Each call shrinks the box again, so call it once per layout.
    if (style.BorderSpaceHorz > 0) {
        const float d = double(style.width) * (double(style.BorderSpaceHorz) / 100);
        style.width = double(style.width) - d;
        style.x = double(style.x) + double(d) / 2;
    }
    if (style.BorderSpaceVert > 0) {
        const float d = double(style.height) * (double(style.BorderSpaceVert) / 100);
        style.height = double(style.height) - d;
        style.y = double(style.y) + double(d) / 2;
    }
}

QImage ScalePictureHalf(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const int width = picture.width() / 2;
    const int height = picture.height() / 2;
    // Halving drops an odd last column or row: 5 px become 2, read from source columns 0 to 3. A
    // side of 1 px leaves nothing.
    if (width == 0 || height == 0)
        return {};
    // This format has one 32-bit QRgb per pixel, which the scan line casts below rely on.
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage half(width, height, QImage::Format_RGB32);
    if (source.isNull() || half.isNull())
        return {};
    for (int i = 0; i < height; ++i) {
        const auto *upper = reinterpret_cast<const QRgb *>(source.constScanLine(2 * i));
        const auto *lower = reinterpret_cast<const QRgb *>(source.constScanLine(2 * i + 1));
        auto *target = reinterpret_cast<QRgb *>(half.scanLine(i));
        for (int j = 0; j < width; ++j) {
            const QRgb four[] = {upper[2 * j], upper[2 * j + 1], lower[2 * j], lower[2 * j + 1]};
            int red = 0, green = 0, blue = 0;
            for (QRgb pixel : four) {
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            target[j] = qRgb(red / 4, green / 4, blue / 4);
        }
    }
    return half;
}

} // namespace modThemeStyle
