/*
 * Builds the bytes of an AIFF sound from 16-bit samples and saves them. encode works out the chunk
 * sizes from the sample count before it writes the first byte, so nothing is patched afterwards.
 * write passes the finished bytes to a QSaveFile, whose commit replaces the target only if the
 * writing went well.
 */
#include "AiffWriter.h"

#include <QSaveFile>

#include <bit>

namespace {

void put16(QByteArray &out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value >> 16));
    put16(out, quint16(value & 0xffff));
}

} // namespace

QByteArray AiffWriter::extended80(quint32 value)
{
    QByteArray out;
    if (value == 0)
        return QByteArray(10, '\0');
    // The mantissa keeps its leading 1 explicitly, so normalising is a shift to bit 63.
    const int leadingZeros = std::countl_zero(quint64(value));
    const quint64 mantissa = quint64(value) << leadingZeros;
    // The exponent is the bias 16383 plus the position of the highest set bit. 44100 (0xAC44) has
    // 48 leading zeros in 64 bits, so it is stored as 16383 + 15 = 16398.
    put16(out, quint16(16383 + 63 - leadingZeros));
    put32(out, quint32(mantissa >> 32));
    put32(out, quint32(mantissa & 0xffffffffu));
    return out;
}

QByteArray AiffWriter::encode(const QList<qint16> &samples, quint32 sampleRate, int channels)
{
    const quint32 dataBytes = quint32(samples.size()) * 2;
    const quint32 commSize = 18;
    const quint32 ssndSize = 8 + dataBytes;

    QByteArray out;
    out.reserve(int(12 + 8 + commSize + 8 + ssndSize));
    out.append("FORM");
    put32(out, 4 + (8 + commSize) + (8 + ssndSize));
    out.append("AIFF");

    out.append("COMM");
    put32(out, commSize);
    put16(out, quint16(channels));
    // COMM counts frames, one sample per channel: 1000 stereo samples make 500. channels must not
    // be 0.
    put32(out, quint32(samples.size() / channels));
    put16(out, 16);
    out.append(extended80(sampleRate));

    out.append("SSND");
    put32(out, ssndSize);
    put32(out, 0); // offset
    put32(out, 0); // block size
    for (qint16 sample : samples)
        put16(out, quint16(sample));
    return out;
}

bool AiffWriter::write(const QString &path, const QList<qint16> &samples, quint32 sampleRate,
                       int channels)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(samples, sampleRate, channels));
    return file.commit();
}
