/*
 * Loads the media module and hands out the one back end it exports.
 */
#include "MediaBackend.h"

#include "Folders.h"

#include <QLibrary>

MediaBackend *MediaBackend::instance()
{
    // A failed load is kept as null too, so it is not tried or reported again.
    static MediaBackend *const backend = []() -> MediaBackend * {
        // Never unloaded: its objects and threads may live until the program ends.
        QLibrary module(Folders::moduleFolder() + QStringLiteral("/libtarnwick-media.so"));
        // resolve() loads the library first, and gives null if that fails.
        const auto entry = reinterpret_cast<MediaBackendEntry>(module.resolve(kMediaBackendEntry));
        MediaBackend *loaded = entry ? entry() : nullptr;
        if (!loaded)
            qWarning("The sound and speech module cannot be loaded: the program plays no sound "
                     "and reads nothing aloud. (%s)",
                     qUtf8Printable(module.errorString()));
        return loaded;
    }();
    return backend;
}
