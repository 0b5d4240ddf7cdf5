/*
 * Gives an SQLite connection an upper() that folds letters through Qt. Text made of ASCII bytes
 * alone is folded in a buffer from SQLite's allocator; other text goes through QString and back to
 * UTF-8. NULL stays NULL.
 */
#include "UnicodeUpper.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace {

// ASCII text, the usual case, takes a fast path.
void unicodeUpper(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text is asked for before its size: the call may convert the value to UTF-8, and the byte
    // count must be that of the converted text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
        char *out = static_cast<char *>(sqlite3_malloc(size + 1));
        if (!out) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        for (int i = 0; i < size; ++i)
            out[i] = (text[i] >= 'a' && text[i] <= 'z') ? char(text[i] - 32) : text[i];
        out[size] = '\0';
        // SQLite takes the buffer over and frees it with sqlite3_free.
        sqlite3_result_text(ctx, out, size, sqlite3_free);
        return;
    }
    const QByteArray upper = QString::fromUtf8(text, size).toUpper().toUtf8();
    // Folding can change the length ("ß" becomes "SS"), so the size is that of the result. SQLite
    // must copy it, as `upper` ends with this call.
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

void registerUnicodeUpper(sqlite3 *db)
{
    sqlite3_create_function_v2(db, "upper", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               unicodeUpper, nullptr, nullptr, nullptr);
}
