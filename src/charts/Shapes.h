#pragma once

#include "ChartValues.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The vector shapes that a chart is built of. A shape is placed by the centre of its box
// (X, Y) in pixels of the drawing surface, y growing downwards; Fill and Border are
// opacities in per cent. One table of defaults serves every shape: opaque, black, outline
// 1 px, corners 6 px, text 12 px DejaVu Sans. A fill or outline of opacity 0, and an outline
// of width 0, draw nothing; shapes are drawn aliased and text antialiased; a shape with a
// coordinate that is not a finite number draws nothing.
class Object2D
{
public:
    virtual ~Object2D() = default;

    double X = 0;
    double Y = 0;
    double Fill = 100;
    double Border = 100;
    Color FillColor = 0;
    Color BorderColor = 0;
    double BorderWidth = 1;
    double Rotation = 0; // radians, clockwise on screen

    // Paints the shape at its own coordinates.
    virtual void paint(QPainter &painter) const = 0;
    // What the shape may cover, outline included; a null rectangle when it covers nothing.
    // Shapes wholly outside the target are skipped by it.
    virtual QRectF bounds() const = 0;
};

// A rectangle; a negative size covers its absolute size around the centre.
class RectShape : public Object2D
{
public:
    double Width = 0;
    double Height = 0;
    void paint(QPainter &painter) const override;
    QRectF bounds() const override;

protected:
    QRectF box() const;
};

class RoundRectShape : public RectShape
{
public:
    double CornerWidth = 6;
    double CornerHeight = 6;
    void paint(QPainter &painter) const override;
};

// The ellipse in the box.
class OvalShape : public RectShape
{
public:
    void paint(QPainter &painter) const override;
};

// The slice of the box's ellipse from StartAngle over ArcAngle, in radians; -pi/2 is
// twelve o'clock and positive angles turn clockwise on screen.
class ArcShape : public OvalShape
{
public:
    double StartAngle = 0;
    double ArcAngle = 0;
    void paint(QPainter &painter) const override;
};

// One line of text in FillColor: its baseline at Y, centred on X; TextSize in pixels.
class StringShape : public Object2D
{
public:
    QString Text;
    double TextSize = 12;
    bool Bold = false;
    void paint(QPainter &painter) const override;
    QRectF bounds() const override;
};

// A path of segments. The polygon they outline, closed back to the first point, is filled;
// the segments themselves are the outline. One segment makes a line. Points are offsets
// from (X, Y), which the chart leaves at 0.
class FigureShape : public Object2D
{
public:
    void AddLine(float x1, float y1, float x2, float y2);
    const QList<QLineF> &lines() const { return m_lines; }
    void paint(QPainter &painter) const override;
    QRectF bounds() const override;

private:
    QList<QLineF> m_lines;
};

// A picture in its box, at the opacity Fill; the source rectangle chooses the part shown.
class PixmapShape : public RectShape
{
public:
    explicit PixmapShape(QImage picture);
    const QImage &picture() const { return m_picture; }
    int SourceLeft = 0;
    int SourceTop = 0;
    int SourceWidth = 0;
    int SourceHeight = 0;
    void paint(QPainter &painter) const override;

private:
    QImage m_picture;
};

// A gradient: one-pixel lines, each in its own colour, drawn opaque in order. Held as one
// shape so that a column's gradient does not cost a shape per pixel row.
class GradientShape : public Object2D
{
public:
    struct Line
    {
        QLineF line;
        Color colour;
    };
    void addLine(const QLineF &line, Color colour);
    const QList<Line> &lines() const { return m_lines; }
    void paint(QPainter &painter) const override;
    QRectF bounds() const override;

private:
    QList<Line> m_lines;
};

// Text drawn straight into a surface from x along its baseline at y, broken into lines at
// wrapWidth (none when it is 0 or less), in the painter's current font and pen.
void DrawString(QPainter &g, const QString &text, double x, double y, double wrapWidth);
