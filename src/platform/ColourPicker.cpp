/*
 * Shows Qt's colour dialog behind a service, with SelectColor as the shortcut to the current
 * picker.
 */
#include "ColourPicker.h"

#include "Headless.h"

#include <QApplication>
#include <QColorDialog>

QColor ColourPicker::choose(const QString &prompt, const QColor &initial)
{
    // A modal dialog would wait for an answer here, so the result is the same as for Cancel.
    if (isHeadless())
        return {};
    // getColor answers an invalid colour on Cancel, as this service promises.
    return QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
}

template<>
ColourPicker &Service<ColourPicker>::realInstance()
{
    static ColourPicker picker;
    return picker;
}

QColor SelectColor(const QString &prompt, const QColor &initial)
{
    return ColourPicker::current().choose(prompt, initial);
}
