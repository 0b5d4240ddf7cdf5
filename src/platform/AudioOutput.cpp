/*
 * Asks the media backend at each call whether there is a sound output; only the notice is
 * remembered.
 */
#include "AudioOutput.h"

#include "MediaBackend.h"

#include <QtGlobal>

bool AudioOutput::available()
{
    MediaBackend *backend = MediaBackend::instance();
    if (!backend)
        return false; // the module said why
    if (backend->audioOutputPresent())
        return true;
    // Static, so the notice appears once per run.
    static bool told = false;
    if (!told) {
        told = true;
        qInfo("No sound output: the program plays no sound and reads nothing aloud.");
    }
    return false;
}
