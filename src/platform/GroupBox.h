/*
 * A QGroupBox under its own class, with Qt's constructors and nothing added.
 */
#pragma once

#include <QGroupBox>

class GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};
