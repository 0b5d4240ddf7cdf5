#pragma once

class QWidget;

// Text sizes of controls are pixels; 0 stands for the default size, 13.
int textSize(const QWidget *control);
void setTextSize(QWidget *control, int size);
