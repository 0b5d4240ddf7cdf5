/*
 * Keeps the catalogue of skins as one fixed table and answers lookups by name from it. The table
 * is built on the first call and lives until the program ends, so the pointers and references that
 * the lookups hand out point into it and stay valid. The search by name goes through the rows in
 * order; the lookup for windows puts the default row behind it, so its callers need no null test,
 * while direct callers of the search do.
 */
#include "Skins.h"

// The picture columns hold the addresses of accessors, not pictures, so building the table loads
// no file; a picture is fetched when a window calls the accessor in its column.
const QList<Skin> &Skins::all()
{
    using L = Skin::Labels;
    const auto rgb = [](int r, int g, int b) { return QColor(r, g, b); };
    // A default-made QColor is invalid, which the list columns read as "no fill"; black or white
    // here would paint the rows instead.
    const QColor kNoFill;
    const QColor kBlack = rgb(0, 0, 0);
    const QColor kWhite = rgb(255, 255, 255);
    // Every list's text reads at 4.5:1 or better on its row and on the selected row, and the
    // selected row stands out from the others.
    const QColor kDark = rgb(60, 60, 60);
    // Goes with black or dark text only: kDark on it comes to about 5.5:1, while white would reach
    // only about 2:1.
    const QColor kSilver = rgb(182, 184, 186);
    // Silver dark enough for white text, also under the tint that the style lays over the
    // chosen row while the list has the keyboard's focus.
    const QColor kPewter = rgb(104, 104, 104);
    // A selected row that stands out from the steel-blue and grey rows beside it.
    const QColor kDeepSteel = rgb(32, 56, 68);
    // Rows are filled by position, so the values must follow the order of Skin's fields. In "Dune"
    // the fills are kSilver for the selected row and (214, 221, 233) for the others, with kBlack
    // text; then come the test window's backdrop, its painted picture and the question area's
    // picture. A null is allowed only in the backdrop and painted-picture columns, as in "White"
    // and "Blue Linin".
    static const QList<Skin> catalogue = {
        {QStringLiteral("Apple"), &Pictures::Apple2, L::Black, rgb(148, 148, 148),
         rgb(218, 218, 218), kBlack, &Pictures::Apple2, &Pictures::Apple2, &Pictures::Apple2c,
         L::Black},
        {QStringLiteral("Beach 1"), &Pictures::beach1, L::White, kDeepSteel, rgb(81, 119, 158),
         kWhite, &Pictures::beach1, &Pictures::beach1, &Pictures::beach1C, L::White},
        {QStringLiteral("Beach 2"), &Pictures::Beach22, L::White, kDeepSteel, rgb(72, 110, 140),
         kWhite, &Pictures::Beach22, &Pictures::Beach22, &Pictures::Beach22c, L::White},
        {QStringLiteral("Beach 3"), &Pictures::Beach3, L::White, kDeepSteel, rgb(100, 114, 130),
         kWhite, &Pictures::Beach3, &Pictures::Beach3, &Pictures::Beach3c, L::White},
        {QStringLiteral("Beach 4"), &Pictures::Beach4, L::Black, kDeepSteel, rgb(78, 112, 148),
         kWhite, &Pictures::Beach4, &Pictures::Beach4, &Pictures::Beach4c, L::Black},
        {QStringLiteral("Beach 5"), &Pictures::Beach5, L::White, kDeepSteel, rgb(78, 112, 148),
         kWhite, &Pictures::Beach5, &Pictures::Beach5, &Pictures::Beach5c, L::White},
        {QStringLiteral("Blue Linin"), &Pictures::back1, L::White, kDeepSteel, rgb(70, 104, 150),
         kWhite, &Pictures::back1, nullptr, &Pictures::bluec, L::White},
        {QStringLiteral("Bluff"), &Pictures::Bluff, L::White, kDeepSteel, rgb(74, 106, 120), kWhite,
         &Pictures::Bluff, &Pictures::Bluff, &Pictures::Bluffc, L::White},
        {QStringLiteral("Breakers"), &Pictures::breakers, L::Mix, kDeepSteel, rgb(89, 114, 97),
         kWhite, &Pictures::breakers, &Pictures::breakers, &Pictures::BreakersC, L::Mix},
        {QStringLiteral("Dune"), &Pictures::Dune2, L::Black, kSilver, rgb(214, 221, 233), kBlack,
         &Pictures::Dune3, &Pictures::Dune2, &Pictures::Dune3c, L::Black},
        {QStringLiteral("Fire"), &Pictures::Fire, L::White, kPewter, rgb(50, 50, 50), kWhite,
         &Pictures::Fire, &Pictures::Fire, &Pictures::FireC, L::White},
        {QStringLiteral("Gray"), &Pictures::Gray, L::White, rgb(70, 72, 74), rgb(104, 108, 112),
         kWhite, &Pictures::Gray, &Pictures::Gray, &Pictures::Grayc, L::White},
        {QStringLiteral("Marrowdale 1"), &Pictures::Marrowdale11, L::Black, rgb(170, 200, 230),
         kNoFill, kDark, &Pictures::Marrowdale13, &Pictures::Marrowdale13, &Pictures::Whitec,
         L::Black},
        {QStringLiteral("Marrowdale 2"), &Pictures::MarrowdaleNite, L::White, kPewter,
         rgb(60, 84, 108), kWhite, &Pictures::MarrowdaleNite, &Pictures::MarrowdaleNite,
         &Pictures::MarrowdaleNitec, L::White},
        {QStringLiteral("Popcycle"), &Pictures::popcycle, L::White, rgb(110, 45, 0),
         rgb(40, 110, 180), kWhite, &Pictures::popcycle, &Pictures::popcycle, &Pictures::Whitec,
         L::White},
        {QStringLiteral("Plasma"), &Pictures::Plasma, L::White, rgb(10, 40, 80), rgb(5, 89, 154),
         kWhite, &Pictures::Plasma, &Pictures::Plasma, &Pictures::Plasmac, L::White},
        {QStringLiteral("Tolland Cherry"), &Pictures::Cherry, L::White, rgb(242, 178, 198),
         rgb(235, 235, 235), kDark, &Pictures::Cherry, &Pictures::Cherry, &Pictures::Cherryc,
         L::White},
        {QStringLiteral("Sunset"), &Pictures::sunset, L::White, rgb(130, 50, 0), rgb(127, 96, 84),
         kWhite, &Pictures::sunset, &Pictures::sunset, &Pictures::sunsetc, L::White},
        {QStringLiteral("White"), &Pictures::White, L::Black, kSilver, kWhite, kDark, nullptr,
         &Pictures::White, &Pictures::Whitec, L::Black},
    };
    return catalogue;
}

const Skin *Skins::find(const QString &name)
{
    for (const Skin &skin : all()) {
        // The whole name must match, so "sunset" finds "Sunset" but "Beach" finds none of the five
        // beaches.
        if (skin.name.compare(name, Qt::CaseInsensitive) == 0)
            return &skin;
    }
    return nullptr;
}

const Skin &Skins::shown(const QString &name)
{
    if (const Skin *skin = find(name))
        return *skin;
    // Looked up once, at the first name that is no skin. The catalogue must keep a row of this
    // name, because the result is dereferenced without a test; renaming that row means changing
    // this text too.
    static const Skin &standard = *find(QStringLiteral("Marrowdale 1"));
    return standard;
}

QStringList Skins::names()
{
    // The names come in catalogue order, so a position in this list is also the position of the
    // skin in all().
    QStringList names;
    for (const Skin &skin : all())
        names << skin.name;
    return names;
}
