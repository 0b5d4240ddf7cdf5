#pragma once

#include "ControlDesign.h"

#include <QList>

class QObject;
class QWidget;

// Creates a window's controls from its design table, in order: each control a direct
// child of the content area, placed by its design rectangle, named as in the design and
// stacked above the ones created before it.
class ControlBuilder
{
public:
    static void build(QWidget *content, const QList<ControlDesign> &design);
    static QObject *create(QWidget *content, const ControlDesign &spec);
};
