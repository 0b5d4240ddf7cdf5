#pragma once

#include <QLabel>

// A label: plain text only, never rich text.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
};
