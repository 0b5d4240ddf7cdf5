#pragma once

#include <QFont>

// The DejaVu faces, loaded from their files so that the pictures do not depend on the
// fonts configured on the building machine.
class Fonts
{
public:
    static bool load();
    static QFont sans(int pixelSize, bool bold = false);
    static QFont serif(int pixelSize, bool bold = false);
    // `font` made smaller until `text` fits in `width`.
    static QFont fitted(QFont font, const QString &text, qreal width);
};
