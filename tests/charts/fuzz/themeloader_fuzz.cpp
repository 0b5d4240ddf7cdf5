// libFuzzer entry point for the theme loader; the replay test runs it over the corpus too.
#include "Chart123Theme.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Both texts and exit go through here, so a failed check never returns to its caller.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "theme loader: %s\n", what);
    // libFuzzer treats an abort as a crash and saves the input, so a broken rule is reported like
    // a memory error.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The length is passed explicitly, so zero bytes inside the input stay part of the document.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Chart123Theme theme;
    theme.SetBlueTheme();

    if (!theme.loadThemeBytes(bytes, QStringLiteral("input"))) {
        // A refused document leaves the theme in use untouched.
        if (theme.errorString().isEmpty())
            fail("refused without a message");
        // The blue theme's colour for row1 shows that the theme set before loading still answers.
        ThemeStyle row;
        theme.SetThemeStyle(QStringLiteral("row1"), row);
        if (row.FillColor != RGB(104, 174, 246)
            || theme.domTheme.documentElement().tagName() != QLatin1String("theme"))
            fail("a refused document replaced the theme in use");
        return 0;
    }
    if (theme.domTheme.documentElement().tagName() != QLatin1String("theme"))
        fail("adopted a document whose root is not a theme");

    ThemeStyle style;
    // These lookups have no expected result; a crash or a sanitizer report is what fails them.
    for (int row = 1; row <= 12; ++row)
        theme.SetThemeStyle(QStringLiteral("row%1").arg(row), style);
    for (const char *odd : {"", "'", "rowdata", "row1'] | //*", "style", "\xc3\xa9"}) {
        theme.SetThemeStyle(QString::fromUtf8(odd), style);
        theme.SetThemeStyle(theme.GetStyle(QString::fromUtf8(odd)), style);
    }
    theme.restartFallback();
    theme.SetThemeStyle(QStringLiteral("no such row"), style);
    return 0;
}
