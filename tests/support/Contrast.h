#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>

// How well text stands out from what is behind it, measured as WCAG 2 does: 4.5:1 is the
// least that ordinary text needs.
namespace Contrast {

inline constexpr double kReadable = 4.5;

// The relative luminance of an sRGB colour.
inline double luminance(const QColor &colour)
{
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two luminances, 1 to 21.
inline double ratio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline double ratio(const QColor &a, const QColor &b)
{
    return ratio(luminance(a), luminance(b));
}

// The colour that most of `area` of `image` shows.
inline QColor commonest(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? QColor() : QColor::fromRgb(most.key());
}

// The contrast of the text drawn in `area` of `image` with its fill: the fill is the colour
// that most of the area shows, the text's ink the pixel that stands out from it the most.
// Smoothed edges only blend ink into fill, so the strongest pixel is the ink itself; an area
// without text measures 1.
inline double ofText(const QImage &image, const QRect &area)
{
    const double fill = luminance(commonest(image, area));
    double best = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, ratio(fill, luminance(image.pixelColor(x, y))));
    }
    return best;
}

// The contrast of the text drawn in `area` of `image` with a fill that is not even, a gradient
// for one, at the fill's point nearest to the text's shade: the ink as ofText finds it, the
// fill read in `fillArea`, which the text does not reach.
inline double ofTextOnUnevenFill(const QImage &image, const QRect &area, const QRect &fillArea)
{
    const double fill = luminance(commonest(image, area));
    double ink = fill;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double here = luminance(image.pixelColor(x, y));
            if (ratio(fill, here) > ratio(fill, ink))
                ink = here;
        }
    }
    double worst = 21;
    const QRect fillInside = fillArea.intersected(image.rect());
    for (int y = fillInside.top(); y <= fillInside.bottom(); ++y) {
        for (int x = fillInside.left(); x <= fillInside.right(); ++x)
            worst = std::min(worst, ratio(ink, luminance(image.pixelColor(x, y))));
    }
    return worst;
}

// A window's own drawing, its backdrop, without its controls.
inline QImage backdrop(QWidget *content)
{
    QImage image(content->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    content->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// The contrast of text in `colour` with the picture behind the whole of `area`, which any of
// the text may cover: the contrast that all but the lowest 2 per cent of those pixels reach.
// Not the very worst pixel: a speck of foam, a star or a spark hides no letter, and JPEG
// rounding makes a few such specks anyway; a patch of pale sky behind a caption is far more
// than 2 per cent of it.
inline double overPicture(const QColor &colour, const QImage &picture, const QRect &area)
{
    const QRect inside = area.intersected(picture.rect());
    const double text = luminance(colour);
    QList<double> ratios;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ratios << ratio(text, luminance(picture.pixelColor(x, y)));
    }
    if (ratios.isEmpty())
        return 21; // outside the picture: nothing behind it to read it against
    std::sort(ratios.begin(), ratios.end());
    return ratios.at(qsizetype(ratios.size() * 0.02));
}

} // namespace Contrast
