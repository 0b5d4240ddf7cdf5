#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes 16-bit PCM sound as an AIFF file: a FORM/AIFF container with a COMM chunk (the
// sample rate as an 80-bit extended number) and an SSND chunk, everything big-endian.
class AiffWriter
{
public:
    static QByteArray encode(const QList<qint16> &samples, quint32 sampleRate, int channels);
    static bool write(const QString &path, const QList<qint16> &samples, quint32 sampleRate,
                      int channels);
    // An IEEE 754 80-bit extended number for a whole number, as COMM stores the rate.
    static QByteArray extended80(quint32 value);
};
