#pragma once

#include <QPlainTextEdit>

class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    bool ReadOnly() const { return isReadOnly(); }
};
