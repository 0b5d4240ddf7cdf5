#pragma once

#include "ChartValues.h"

#include <QImage>
#include <QString>

// The style record of every visible part of a chart: the chart's box and background, its
// title and legend, the grid and its axis bands, the plot area and each data row. A plain
// record read and written directly; records are shared by reference (SharedRef).
class ThemeStyle
{
public:
    Color FillColor = 0;
    int FillTransparent = 100; // opacity in per cent, despite the name
    QString TextFormat;
    int BorderWidth = 0;
    Color BorderColor = 0;
    int BorderTransparent = 0; // opacity in per cent
    QImage Image;
    int ImageTransparent = 0; // opacity in per cent
    float x = 0;
    float y = 0;
    float height = 0;
    float width = 0;
    bool Visible = true;
    QString Text;
    int TextRotation = 0;
    bool Gradient = false;
    bool Shadow = false;
    QString StyleName;
    QString fontname;
    int fontsize = 10;
    Color fontcolor = 0;
    bool fontbold = false;
    bool fontunderline = false;
    bool fontitalic = false;
    int Align = 0; // of a legend: 0 left, 1 right, 2 top, 3 bottom, other: the whole free area
    Color GradientColor = 0;
    int RoundCornerEdges = 0;
    bool ThreeD = false;
    int GradientDirection = 0;
    int SizePercent = 0;
    float BorderSpaceHorz = 2.0f; // per cent of the width
    float BorderSpaceVert = 2.0f; // per cent of the height
    int FillStyle = 0; // 0 nothing, 1 box, 2 box and gradient, 3 picture, 4 picture and veil
    int ImageDrawStyle = 0; // 1 the picture at its own size, otherwise the box's
};
