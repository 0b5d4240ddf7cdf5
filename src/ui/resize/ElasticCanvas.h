#pragma once

#include "Canvas.h"

// A canvas that shows one picture stretched over its whole area, so that it grows and
// shrinks with a resizable window. Its owner may draw it first through paintHook.
class ElasticCanvas : public Canvas
{
    Q_OBJECT
public:
    using Canvas::Canvas;

    std::shared_ptr<const QPixmap> SourceImage() const { return Backdrop(); }
    // Does not repaint: callers that change the picture call update() when they are done.
    void setSourceImage(std::shared_ptr<const QPixmap> picture) { setPicture(std::move(picture)); }
};
