#pragma once

#include "ControlDesign.h"

#include <QList>

#include <utility>

class QObject;
class QWidget;

// Creates a window's controls from its design table, in order: each control a child of
// its enclosing control or else of the content area, placed by its design rectangle in
// window coordinates, named as in the design and stacked above the ones created before it
// within the same parent.
class ControlBuilder
{
public:
    // An enclosing control that is not among the controls built before is warned of, and
    // the control goes on the content area.
    static QList<QObject *> build(QWidget *content, const QList<ControlDesign> &design);
    // `enclosing` is the widget of the design's enclosing control; null: the content area.
    static QObject *create(QWidget *content, const ControlDesign &spec,
                           QWidget *enclosing = nullptr);
    // Chains keyboard focus through the controls by tab index, equal indexes in the order
    // given; controls outside the list keep their place in the chain. An enclosed control's
    // index counts among its enclosing control's, so a panel's controls follow the panel.
    static void applyTabOrder(QList<std::pair<int, QWidget *>> controls);
};
