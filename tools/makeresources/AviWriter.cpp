#include "AviWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

namespace {

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void fourcc(QByteArray &out, const char *code)
{
    out.append(code, 4);
}

// A chunk: its code, its size and its data, padded to an even length as RIFF requires.
QByteArray chunk(const char *code, const QByteArray &data)
{
    QByteArray out;
    fourcc(out, code);
    put32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
    return out;
}

QByteArray list(const char *type, const QByteArray &data)
{
    QByteArray body;
    fourcc(body, type);
    body.append(data);
    return chunk("LIST", body);
}

QByteArray jpeg(const QImage &frame)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    return writer.write(frame.convertToFormat(QImage::Format_RGB32)) ? data : QByteArray();
}

} // namespace

QByteArray AviWriter::encode(const QList<QImage> &frames, int framesPerSecond)
{
    if (frames.isEmpty() || framesPerSecond <= 0)
        return {};
    const QSize size = frames.first().size();
    QList<QByteArray> pictures;
    quint32 largest = 0;
    for (const QImage &frame : frames) {
        QByteArray picture = jpeg(frame.size() == size ? frame : frame.scaled(size));
        if (picture.isEmpty())
            return {};
        largest = qMax(largest, quint32(picture.size()));
        pictures.append(std::move(picture));
    }
    const auto count = quint32(frames.size());
    const auto width = quint32(size.width());
    const auto height = quint32(size.height());

    QByteArray avih;
    put32(avih, quint32(1000000 / framesPerSecond)); // microseconds per frame
    put32(avih, largest * quint32(framesPerSecond)); // maximum bytes per second
    put32(avih, 0); // padding granularity
    put32(avih, 0x10); // AVIF_HASINDEX
    put32(avih, count);
    put32(avih, 0); // initial frames
    put32(avih, 1); // streams
    put32(avih, largest); // suggested buffer size
    put32(avih, width);
    put32(avih, height);
    for (int i = 0; i < 4; ++i)
        put32(avih, 0);

    QByteArray strh;
    fourcc(strh, "vids");
    fourcc(strh, "MJPG");
    put32(strh, 0); // flags
    put16(strh, 0); // priority
    put16(strh, 0); // language
    put32(strh, 0); // initial frames
    put32(strh, 1); // scale
    put32(strh, quint32(framesPerSecond)); // rate: frames per second = rate / scale
    put32(strh, 0); // start
    put32(strh, count); // length in frames
    put32(strh, largest);
    put32(strh, 0xFFFFFFFF); // quality: the default
    put32(strh, 0); // sample size: varies
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, quint16(width));
    put16(strh, quint16(height));

    QByteArray strf; // BITMAPINFOHEADER
    put32(strf, 40);
    put32(strf, width);
    put32(strf, height);
    put16(strf, 1); // planes
    put16(strf, 24); // bits per pixel
    fourcc(strf, "MJPG");
    put32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i)
        put32(strf, 0);

    const QByteArray hdrl = list(
        "hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray idx1;
    for (const QByteArray &picture : pictures) {
        // Offsets count from the "movi" code, which takes the first four bytes.
        fourcc(idx1, "00dc");
        put32(idx1, 0x10); // AVIIF_KEYFRAME: every JPEG frame stands alone
        put32(idx1, quint32(movi.size() + 4));
        put32(idx1, quint32(picture.size()));
        movi.append(chunk("00dc", picture));
    }

    QByteArray body;
    fourcc(body, "AVI ");
    body.append(hdrl);
    body.append(list("movi", movi));
    body.append(chunk("idx1", idx1));
    return chunk("RIFF", body);
}

bool AviWriter::write(const QString &path, const QList<QImage> &frames, int framesPerSecond)
{
    const QByteArray data = encode(frames, framesPerSecond);
    if (data.isEmpty())
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}
