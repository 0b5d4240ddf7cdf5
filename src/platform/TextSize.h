#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// Text sizes of controls are pixels; 0 stands for the default size, 13.
//
// A control that shows a caption (label, push button, check box, radio button, group box)
// keeps the size it was given as its text size, but shows its caption smaller, a pixel at a
// time, where the caption would otherwise be cut by the control's edges: the designs' places
// were measured for a narrower face than any a desktop may have, and a window scaled to fit a
// small screen narrows its controls as well.
int textSize(const QWidget *control);
void setTextSize(QWidget *control, int size);
// To be called when a caption control's text or width changes.
void fitCaption(QWidget *control);
// The largest size up to `asked` pixels at which `font` passes `fits`, though never smaller
// than a readable size.
int fittedPixelSize(QFont font, int asked, const std::function<bool(const QFont &)> &fits);
// The room for a button's caption, as the style lays it out.
QRect captionRoom(const QAbstractButton *button);
// Whether the control's caption shows whole, every line of it, at its current font; a control
// without a caption always does.
bool captionFits(const QWidget *control);

// The family that stands for the designs' "System" face: a metric-compatible sans serif whose
// widths the captions fit, or the desktop's own face when none is installed.
QString systemFamily();
// The face of that family at the default size.
QFont systemFont();
