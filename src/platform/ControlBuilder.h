#pragma once

#include "ControlDesign.h"

#include <QList>

#include <utility>

class QObject;
class QWidget;

// Creates a window's controls from its design table, in order: each control a direct
// child of the content area, placed by its design rectangle, named as in the design and
// stacked above the ones created before it.
class ControlBuilder
{
public:
    static QList<QObject *> build(QWidget *content, const QList<ControlDesign> &design);
    static QObject *create(QWidget *content, const ControlDesign &spec);
    // Chains keyboard focus through the controls by tab index, equal indexes in the order
    // given; controls outside the list keep their place in the chain.
    static void applyTabOrder(QList<std::pair<int, QWidget *>> controls);
};
