#include "AudioOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler s_passOn = nullptr;

// Qt's sound layer reports a missing sound server in a warning of its own when it first looks
// for devices; the program's one line below says what that means for the user instead.
void withoutSoundServerWarning(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    s_passOn(type, context, message);
}

bool outputPresent()
{
    s_passOn = qInstallMessageHandler(withoutSoundServerWarning);
    const bool present = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(s_passOn);
    return present;
}

} // namespace

bool AudioOutput::available()
{
    if (outputPresent())
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        qInfo("No sound output: the program plays no sound and reads nothing aloud.");
    }
    return false;
}
