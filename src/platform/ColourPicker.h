#pragma once

#include "Service.h"

#include <QColor>
#include <QString>

// Asks the user for a colour.
class ColourPicker : public Service<ColourPicker>
{
public:
    virtual ~ColourPicker() = default;
    // The colour the user confirms, the picker opening on `initial` under the title `prompt`;
    // an invalid colour when the user cancels.
    virtual QColor choose(const QString &prompt, const QColor &initial);
};

QColor SelectColor(const QString &prompt, const QColor &initial);
