#include "TextSize.h"

#include <QWidget>

namespace {
constexpr int kDefaultTextSize = 13;
}

int textSize(const QWidget *control)
{
    const int pixels = control->font().pixelSize();
    return pixels > 0 ? pixels : kDefaultTextSize;
}

void setTextSize(QWidget *control, int size)
{
    QFont font = control->font();
    font.setPixelSize(size > 0 ? size : kDefaultTextSize);
    control->setFont(font);
}
