/*
 * Each kind of output is written to a path under the folder, and its result goes through note(). A
 * failure is printed to stderr and does not stop later writes, but ok() stays false from then on.
 */
#include "OutputFolder.h"

#include "AiffWriter.h"
#include "AviWriter.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

OutputFolder::OutputFolder(const QString &folder) : m_folder(folder) {}

void OutputFolder::picture(const QString &relativePath, const QImage &image)
{
    const QString path = m_folder + u'/' + relativePath;
    const bool jpeg
        = QFileInfo(path).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves an earlier picture intact.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter writer(&file, jpeg ? "jpeg" : "png");
        if (jpeg)
            writer.setQuality(85);
        // JPEG has no alpha channel, hence the conversion to RGB32. If write() fails, commit() is
        // skipped and the temporary file is discarded.
        ok = writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image)
            && file.commit();
    }
    note(ok, path);
}

void OutputFolder::sound(const QString &relativePath, const QList<qint16> &samples,
                         quint32 sampleRate)
{
    const QString path = m_folder + u'/' + relativePath;
    note(AiffWriter::write(path, samples, sampleRate, 1), path);
}

void OutputFolder::movie(const QString &relativePath, const QList<QImage> &frames,
                         int framesPerSecond)
{
    const QString path = m_folder + u'/' + relativePath;
    note(AviWriter::write(path, frames, framesPerSecond), path);
}

void OutputFolder::note(bool ok, const QString &path)
{
    if (!ok)
        QTextStream(stderr) << "makeresources: cannot write " << path << Qt::endl;
    m_ok = m_ok && ok;
}
