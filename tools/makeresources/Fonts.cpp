/*
 * Registers four font files with Qt and builds pixel-sized fonts from them by family name. Call
 * load() first, since Qt quietly substitutes another font for a family it cannot find.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace {

QFont dejaVu(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

bool Fonts::load()
{
    const char *const files[]
        = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
    bool ok = true;
    for (const char *file : files) {
        const QString path
            = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(file);
        // The call comes before `&& ok` so that one failed file does not keep the rest from
        // loading.
        ok = QFontDatabase::addApplicationFont(path) >= 0 && ok;
    }
    return ok;
}

QFont Fonts::sans(int pixelSize, bool bold)
{
    return dejaVu(QStringLiteral("DejaVu Sans"), pixelSize, bold);
}

QFont Fonts::serif(int pixelSize, bool bold)
{
    return dejaVu(QStringLiteral("DejaVu Serif"), pixelSize, bold);
}

QFont Fonts::fitted(QFont font, const QString &text, qreal width)
{
    // Stops at 6 pixels even if the text is still too wide. A font sized in points reports -1 here
    // and is returned unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
