#pragma once

#include <QListWidget>

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;
};
