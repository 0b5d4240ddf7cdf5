#pragma once

#include <QLineEdit>

class TextField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    bool ReadOnly() const { return isReadOnly(); }
};
