/*
 * Fills a theme with a fixed table of row colours. Each Set method hands buildTheme a theme name,
 * its table and a flag; buildTheme creates the theme, then the "rowdata" style, then one numbered
 * style for each table entry. The flag decides whether an entry's second colour is stored as it
 * stands or first goes through GetDarkerColor. The rows come last because each is created with the
 * "rowdata" element as an argument.
 */
#include "Chart123Theme.h"
#include "modThemeStyle.h"

#include <initializer_list>

namespace {

struct Rgb
{
    int red, green, blue;
    Color colour() const { return RGB(red, green, blue); }
};

// A row style: its fill colour and the colour its gradient is derived from (or, for the
// default theme, the gradient colour itself).
struct RowColours
{
    Rgb fill;
    Rgb gradient;
};

// Used only when the gradient is derived, so changing it leaves the default theme as it is.
constexpr int kDarker = -60;

void buildTheme(Chart123Theme &theme, const QString &name, std::initializer_list<RowColours> rows,
                bool deriveGradient)
{
    theme.CreateTheme(name);
    const QDomElement rowdata = theme.CreateStyle(QStringLiteral("rowdata"));
    theme.SetProperty(rowdata, 5, 100);
    int number = 0;
    for (const RowColours &row : rows) {
        // The increment comes first, so the first entry becomes "row1" and table order alone fixes
        // which row gets which colours.
        const QDomElement style = theme.CreateStyle(QStringLiteral("row%1").arg(++number), rowdata);
        const Color gradient = deriveGradient
            ? modThemeStyle::GetDarkerColor(row.gradient.colour(), kDarker)
            : row.gradient.colour();
        // The explicit Color type stores the value in the QVariant as the unsigned 24-bit number
        // that RGB composes.
        theme.SetProperty(style, 4, QVariant::fromValue<Color>(row.fill.colour()));
        theme.SetProperty(style, 13, QVariant::fromValue<Color>(gradient));
    }
}

} // namespace

void Chart123Theme::SetDefaultTheme()
{
    // With false at the end, row1 gets the gradient (113, 140, 161) exactly as listed.
    buildTheme(*this, QStringLiteral("default"),
               {
                   {{209, 232, 249}, {113, 140, 161}},
                   {{250, 219, 123}, {165, 129, 17}},
                   {{189, 215, 113}, {90, 120, 0}},
                   {{255, 193, 153}, {165, 92, 45}},
                   {{115, 193, 193}, {0, 92, 92}},
                   {{232, 153, 153}, {139, 45, 45}},
                   {{192, 152, 192}, {93, 46, 93}},
                   {{163, 188, 136}, {57, 86, 24}},
                   {{212, 207, 114}, {117, 111, 2}},
                   {{115, 193, 232}, {0, 92, 139}},
                   {{201, 119, 122}, {102, 5, 8}},
                   {{203, 188, 219}, {104, 87, 123}},
               },
               false);
}

void Chart123Theme::SetBlueTheme()
{
    buildTheme(*this, QStringLiteral("Blue"),
               {
                   {{104, 174, 246}, {255, 252, 3}},
                   {{199, 199, 199}, {6, 157, 195}},
                   {{121, 150, 181}, {47, 131, 195}},
                   {{255, 231, 117}, {76, 147, 203}},
                   {{253, 145, 65}, {255, 252, 3}},
                   {{86, 182, 80}, {6, 157, 195}},
                   {{250, 182, 222}, {47, 131, 195}},
                   {{255, 225, 70}, {76, 147, 203}},
                   {{47, 131, 195}, {47, 131, 195}},
                   {{249, 72, 72}, {76, 147, 203}},
               },
               true);
}

void Chart123Theme::SetBlueTheme1()
{
    // The theme name is the same as in SetBlueTheme, so the two differ only in their tables: seven
    // rows here, ten there.
    buildTheme(*this, QStringLiteral("Blue"),
               {
                   {{23, 90, 142}, {23, 90, 142}},
                   {{29, 108, 167}, {29, 108, 167}},
                   {{47, 131, 195}, {47, 131, 195}},
                   {{102, 205, 18}, {76, 147, 203}},
                   {{23, 90, 142}, {23, 90, 142}},
                   {{29, 108, 167}, {29, 108, 167}},
                   {{47, 131, 195}, {47, 131, 195}},
               },
               true);
}
