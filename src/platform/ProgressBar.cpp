#include "ProgressBar.h"

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    // The bar alone: no percentage beside it.
    setTextVisible(false);
}
