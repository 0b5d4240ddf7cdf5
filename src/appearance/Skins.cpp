#include "Skins.h"

const QList<Skin> &Skins::all()
{
    using L = Skin::Labels;
    const auto rgb = [](int r, int g, int b) { return QColor(r, g, b); };
    const QColor kNoFill;
    const QColor kBlack = rgb(0, 0, 0);
    const QColor kWhite = rgb(255, 255, 255);
    const QColor kDark = rgb(80, 80, 80);
    const QColor kSteel = rgb(84, 123, 141);
    const QColor kSilver = rgb(182, 184, 186);
    static const QList<Skin> catalogue = {
        {QStringLiteral("Apple"), &Pictures::Apple2, L::Black, rgb(148, 148, 148),
         rgb(218, 218, 218), kBlack},
        {QStringLiteral("Beach 1"), &Pictures::beach1, L::White, kSteel, rgb(81, 119, 158), kWhite},
        {QStringLiteral("Beach 2"), &Pictures::Beach22, L::White, rgb(160, 165, 169),
         rgb(110, 151, 183), kWhite},
        {QStringLiteral("Beach 3"), &Pictures::Beach3, L::White, kSteel, rgb(133, 150, 168),
         kWhite},
        {QStringLiteral("Beach 4"), &Pictures::Beach4, L::Black, kSteel, rgb(88, 126, 165), kWhite},
        {QStringLiteral("Beach 5"), &Pictures::Beach5, L::White, kSteel, rgb(88, 126, 165), kWhite},
        {QStringLiteral("Blue Linin"), &Pictures::back1, L::White, kSilver, rgb(94, 131, 182),
         kWhite},
        {QStringLiteral("Bluff"), &Pictures::Bluff, L::White, kSteel, rgb(108, 144, 159), kWhite},
        {QStringLiteral("Breakers"), &Pictures::breakers, L::Mix, kSteel, rgb(89, 114, 97), kWhite},
        {QStringLiteral("Dune"), &Pictures::Dune2, L::Black, kSilver, rgb(214, 221, 233), kBlack},
        {QStringLiteral("Fire"), &Pictures::Fire, L::White, kSilver, rgb(50, 50, 50), kWhite},
        {QStringLiteral("Gray"), &Pictures::Gray, L::White, kSilver, rgb(154, 159, 163), kWhite},
        {QStringLiteral("Marrowdale 1"), &Pictures::Marrowdale11, L::Black, kNoFill, kNoFill,
         kDark},
        {QStringLiteral("Marrowdale 2"), &Pictures::MarrowdaleNite, L::White, kSilver,
         rgb(60, 84, 108), kWhite},
        {QStringLiteral("Popcycle"), &Pictures::popcycle, L::White, rgb(249, 128, 1),
         rgb(84, 161, 237), kWhite},
        {QStringLiteral("Plasma"), &Pictures::Plasma, L::White, kSilver, rgb(5, 89, 154), kWhite},
        {QStringLiteral("Tolland Cherry"), &Pictures::Cherry, L::White, rgb(248, 247, 173),
         rgb(235, 235, 235), kDark},
        {QStringLiteral("Sunset"), &Pictures::sunset, L::White, rgb(232, 136, 49), rgb(127, 96, 84),
         kWhite},
        {QStringLiteral("White"), &Pictures::White, L::Black, kSilver, kWhite, kDark},
    };
    return catalogue;
}

const Skin *Skins::find(const QString &name)
{
    for (const Skin &skin : all()) {
        if (skin.name.compare(name, Qt::CaseInsensitive) == 0)
            return &skin;
    }
    return nullptr;
}

QStringList Skins::names()
{
    QStringList names;
    for (const Skin &skin : all())
        names << skin.name;
    return names;
}
