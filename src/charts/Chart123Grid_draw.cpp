/*
 * Builds the shapes behind a chart's data: fill, alternate bands, interval lines, axis lines and
 * value labels, gathered in GridObjs. Draw starts a new group and runs DrawBackground, then
 * DrawGrid, which ends by handing its last wall face and edge to DrawYAxis. They all measure from
 * the plot box in Style, and DrawYAxis changes that box to make room for the left axis line, so
 * the bands and interval lines have to come before it. With ThreeD set, slanted lines and shifted
 * copies are added for the wall.
 */
#include "Chart123Grid.h"

#include "Shapes.h"
#include "modThemeStyle.h"

#include <cmath>

namespace {

// The length of one interval of the value axis; any direction but 1 runs along.
float intervalStep(const Chart123Grid &grid)
{
    const double length = grid.RowDirection == 1 ? grid.Style->height : grid.Style->width;
    // The division is done in double, so zero intervals give infinity or NaN instead of stopping
    // the program; the step then goes unused, as the loops that need it ask for at least one
    // interval. A height of 160 with 8 intervals gives 20.
    return float(length / grid.Intervals);
}

// The slant of the three-dimensional wall: to the lower left of the plot.
float depthX(const Chart123Grid &grid)
{
    return grid.ThreeD ? -30.0f : 0.0f;
}

float depthY(const Chart123Grid &grid)
{
    return grid.ThreeD ? 20.0f : 0.0f;
}

std::shared_ptr<FigureShape> blackLine()
{
    auto line = std::make_shared<FigureShape>();
    line->BorderWidth = 1;
    line->Border = 100;
    line->BorderColor = RGB(0, 0, 0);
    return line;
}

// A copy of an axis or zero line for the far side of the three-dimensional wall.
std::shared_ptr<RectShape> shiftedCopy(const RectShape &line, float dx, float dy)
{
    auto copy = std::make_shared<RectShape>(line);
    copy->X += dx;
    copy->Y += dy;
    return copy;
}

} // namespace

std::shared_ptr<Group2D> Chart123Grid::Draw()
{
    GridObjs = std::make_shared<Group2D>();
    // A box that is not a number leaves nothing that could be placed.
    if (!allFinite(Style->x, Style->y, Style->width, Style->height)) {
        // The record ends with the same FillStyle as after a normal run, and the caller gets an
        // empty group, not a null pointer.
        Style->FillStyle = 1;
        return GridObjs;
    }
    DrawBackground();
    DrawGrid();
    return GridObjs;
}

void Chart123Grid::DrawBackground()
{
    Style->FillStyle = 1;
    if (Style->FillTransparent > 0)
        modThemeStyle::DrawFill(*GridObjs, *Style);
}

void Chart123Grid::DrawGrid()
{
    const ThemeStyle &box = *Style;
    const float step = intervalStep(*this);
    const float dx = depthX(*this);
    const float dy = depthY(*this);
    const bool up = RowDirection == 1;

    std::shared_ptr<FigureShape> lastFace;
    float lastEdge = 0;
    // Every second interval, counted from the base edge.
    for (int i = 1; i < Intervals; i += 2) {
        auto band = std::make_shared<RoundRectShape>();
        band->FillColor = AltColor;
        band->Fill = AltColorTransparent;
        std::shared_ptr<FigureShape> face;
        if (ThreeD) {
            face = std::make_shared<FigureShape>();
            face->FillColor = AltColor;
            face->Fill = AltColorTransparent;
        }
        float edge = 0;
        if (up) {
            // With a box at y 0, height 160, step 20 and no border, i = 1 puts the centre at 160 -
            // 20 - 10 = 130, so the band covers 120 to 140, the second interval from the bottom; i
            // = 3 covers 80 to 100. Along, the same sum counts from the right edge.
            band->X = double(box.x) + double(box.width) / 2;
            band->Y = double(box.y) + (double(box.height) - double(i) * step)
                + double(box.BorderWidth) / 2 - double(step) / 2;
            band->Height = step;
            band->Width = double(box.width) - box.BorderWidth;
            edge = float(band->Y - double(step) / 2);
            if (face) {
                face->AddLine(box.x + dx, edge + dy, box.x, edge);
                face->AddLine(box.x, edge, box.x, edge + step);
                face->AddLine(box.x, edge + step, box.x + dx, edge + step + dy);
            }
        } else {
            band->X = double(box.x) + (double(box.width) - double(step) * i) - double(step) / 2;
            band->Y = double(box.y) + double(box.height) / 2;
            band->Height = double(box.height) - box.BorderWidth;
            band->Width = step;
            edge = float(band->X - double(step) / 2);
            const float bottom = box.y + box.height;
            if (face) {
                face->AddLine(edge + dx, bottom + dy, edge, bottom);
                face->AddLine(edge, bottom, edge + step, bottom);
                face->AddLine(edge + step, bottom, edge + step + dx, bottom + dy);
            }
        }
        if (face) {
            GridObjs->Append(face);
            lastFace = face;
        }
        lastEdge = edge;
        if (AltColorTransparent > 0)
            GridObjs->Append(band);
    }

    // With no interval to divide by there are no boundaries to draw.
    if (Intervals >= 1) {
        // The end is included because n intervals have n + 1 boundaries: 8 intervals draw 9 lines,
        // the first and last on the box's own edges.
        for (int i = 0; i <= Intervals; ++i) {
            auto line = blackLine();
            const float p = up ? float(double(box.y) + double(step) * i)
                               : float(double(box.x) + double(step) * i);
            if (up)
                line->AddLine(box.x, p, box.x + box.width, p);
            else
                line->AddLine(p, box.y, p, box.y + box.height);
            GridObjs->Append(line);
            if (ThreeD) {
                auto slant = blackLine();
                if (up)
                    slant->AddLine(box.x, p, box.x + dx, p + dy);
                else
                    slant->AddLine(p, box.y + box.height, p + dx, box.y + box.height + dy);
                GridObjs->Append(slant);
            }
        }
    }

    DrawYAxis(lastFace, lastEdge, 0);
}

void Chart123Grid::DrawYAxis(const std::shared_ptr<FigureShape> &face, float edge, float)
{
    ThemeStyle &box = *Style;
    const float step = intervalStep(*this);
    const float dx = depthX(*this);
    const float dy = depthY(*this);
    const bool up = RowDirection == 1;

    auto bottomLine = std::make_shared<RectShape>();
    bottomLine->BorderWidth = 0;
    bottomLine->Width = box.width;
    bottomLine->Height = 1;
    bottomLine->X = double(box.x) + double(box.width) / 2;
    bottomLine->Y = double(box.y) + (double(box.height) - 1);
    bottomLine->FillColor = box.BorderColor;
    GridObjs->Append(bottomLine);
    if (ThreeD) {
        GridObjs->Append(shiftedCopy(*bottomLine, dx, dy));
        // Fewer than two intervals make no band, hence no face to outline.
        if (face) {
            face->AddLine(box.x + dx, box.height + dy, edge, box.height);
            face->AddLine(edge, box.height, edge + step, box.height);
            face->AddLine(edge + step, box.height, edge + step + dx, box.height + dy);
            GridObjs->Append(face);
        }
    }

    // The left column of the box now goes to the axis line: a box at x 40, 200 wide, becomes x 41,
    // 199 wide, and the line below, one wide and centred on 40.5, fills 40 to 41. The bottom line
    // above was measured on the full width.
    box.x = float(double(box.x) + 1);
    box.width = float(double(box.width) - 1);

    auto leftLine = std::make_shared<RectShape>();
    leftLine->BorderWidth = 0;
    leftLine->Width = 1;
    leftLine->Height = box.height;
    leftLine->X = double(box.x) - 0.5;
    leftLine->Y = double(box.y) + double(box.height) / 2;
    leftLine->FillColor = box.BorderColor;
    GridObjs->Append(leftLine);
    if (ThreeD)
        GridObjs->Append(shiftedCopy(*leftLine, dx, dy));

    const double length = up ? box.height : box.width;
    const double range = StackedValue ? ChartData->StackedMaxValue - ChartData->StackedMinValue
                                      : ChartData->MaxValue - ChartData->MinValue;
    // Equal bounds make the range 0 and the scale infinite or NaN, and a box without length makes
    // it 0; the check below turns both away.
    const float scale = float(length / range);
    const double minValue = ChartData->MinValue;
    // Labels need intervals to stand at and a scale to turn distances into values; without
    // them a label would show a division by zero.
    const bool labelled = Intervals >= 1 && qIsFinite(scale) && scale != 0 && qIsFinite(minValue)
        && allFinite(xAxis->x, xAxis->y, yAxis->x, yAxis->y, yAxis->height);
    if (labelled) {
        const bool negative = minValue < 0;
        // Without a negative minimum the base edge gets no label; with one the count starts at k =
        // 0, so that the minimum itself is shown.
        for (int k = negative ? 0 : 1; k <= Intervals; ++k) {
            auto label = std::make_shared<StringShape>();
            if (up) {
                label->X = yAxis->x;
                // y grows downwards, so the last k stands at the top: k = 8 of 8 adds nothing, k =
                // 0 adds the whole height.
                label->Y = double(yAxis->y) + double(step) * (Intervals - k);
            } else {
                label->Y = xAxis->y;
                label->X = double(xAxis->x) + double(step) * k;
            }
            label->X += dx;
            label->Y += dy;
            // The distance from the base, turned back into a value: step 20, k = 4 and scale 2
            // give 40, and a minimum of -40 brings that to 0.
            double value = double(step) * k / scale;
            if (negative)
                value += minValue;
            label->Text = hashText(value);
            // No "-0" for a value that rounds to nothing.
            if (negative && value < 0 && label->Text != QLatin1String("0"))
                label->Text.prepend(QLatin1Char('-'));
            GridObjs->Append(label);
        }

        if (negative) {
            // Zero lies the size of the minimum times the scale from the base: a height of 160 for
            // -40 to 40 has scale 2, so zero is 80 above the bottom of the axis band.
            const double zero = up
                ? (double(yAxis->y) + yAxis->height) - scale * std::fabs(minValue)
                : double(xAxis->x) + scale * std::fabs(minValue);
            auto zeroLine = std::make_shared<RectShape>();
            zeroLine->BorderWidth = 0;
            zeroLine->FillColor = box.BorderColor;
            if (up) {
                zeroLine->Width = box.width;
                zeroLine->Height = 1;
                zeroLine->X = double(box.x) + double(box.width) / 2;
                zeroLine->Y = zero + 1;
            } else {
                zeroLine->Width = 1;
                zeroLine->Height = box.height;
                zeroLine->X = zero;
                zeroLine->Y = double(box.y) + double(box.height) / 2;
            }
            GridObjs->Append(zeroLine);
            if (ThreeD)
                GridObjs->Append(shiftedCopy(*zeroLine, dx, dy));

            auto zeroLabel = std::make_shared<StringShape>();
            zeroLabel->X = (up ? double(yAxis->x) : zero) + dx;
            zeroLabel->Y = (up ? zero : double(xAxis->y)) + dy;
            zeroLabel->Text = hashText(0);
            GridObjs->Append(zeroLabel);
        }
    }

    // The left line and an upright zero line need the full height, so the box is shortened only
    // now. The record keeps its new x, width and height after Draw returns.
    box.height = float(double(box.height) - 1);
}
