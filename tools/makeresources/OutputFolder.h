#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes the generated files under one folder and remembers whether any write failed.
// A ".jpg" name gets JPEG data; any other name, with or without an extension, gets PNG.
class OutputFolder
{
public:
    explicit OutputFolder(const QString &folder);

    void picture(const QString &relativePath, const QImage &image);
    void sound(const QString &relativePath, const QList<qint16> &samples, quint32 sampleRate);
    // A silent Motion-JPEG AVI movie.
    void movie(const QString &relativePath, const QList<QImage> &frames, int framesPerSecond);
    bool ok() const { return m_ok; }

private:
    void note(bool ok, const QString &path);

    QString m_folder;
    bool m_ok = true;
};
