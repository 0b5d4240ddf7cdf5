#pragma once

#include <QProgressBar>

// A bar that shows how far through something the program is, from 0 to Maximum.
class ProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit ProgressBar(QWidget *parent = nullptr);
    int Value() const { return value(); }
    int Maximum() const { return maximum(); }
};
