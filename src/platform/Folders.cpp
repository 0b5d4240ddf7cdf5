#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kProgram = QStringLiteral("tarnwick");

// Whether `path` lies in `folder`, after resolving links in both.
bool isInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    return !canonicalFolder.isEmpty() && !canonicalPath.isEmpty()
        && (canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/'));
}

// An installed folder, found relative to the program's own; or, only for a program run from
// the build tree when that folder is not there, the build's copy.
QString installedOrBuilt(const QString &fromProgram, const QString &built)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(program + u'/' + fromProgram);
    if (QFileInfo(installed).isDir() || !isInside(program, QStringLiteral(TARNWICK_BUILD_DIR)))
        return installed;
    return built;
}
} // namespace

QString Folders::documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Folders::dataFolder()
{
    return documents() + QStringLiteral("/Marrowdale Data");
}

QString Folders::databaseFile()
{
    return dataFolder() + QStringLiteral("/MOX5D.rsd");
}

QString Folders::appFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TARNWICK_APP_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return installedOrBuilt(QStringLiteral(TARNWICK_DATA_FROM_BIN),
                            QStringLiteral(TARNWICK_BUILD_DATA_DIR));
}

QString Folders::moduleFolder()
{
    return installedOrBuilt(QStringLiteral(TARNWICK_MODULES_FROM_BIN),
                            QStringLiteral(TARNWICK_BUILD_MODULE_DIR));
}

QString Folders::userAppFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + kProgram;
}

QString Folders::resources()
{
    return appFolder() + QStringLiteral("/Resources");
}

QString Folders::findAppFile(const QString &subfolder, const QString &name)
{
    const QString user = child(userAppFolder() + u'/' + subfolder, name);
    if (user.isEmpty() || QFileInfo::exists(user))
        return user;
    return child(appFolder() + u'/' + subfolder, name);
}

QString Folders::applicationSupport()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString Folders::preferences()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool Folders::moveToTrash(const QString &path)
{
    // The trash lives in the user's data folder, which a fresh account may not have yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    // When it cannot make the trash folder, Qt 6.4 moves the file into "files" under the
    // working folder and reports success; that is no trash, so the file goes back.
    const QFileInfo where(trashed);
    if (where.isAbsolute() && where.exists())
        return true;
    QFile::rename(trashed, path);
    // Its note of the move and the folders it made for them go too; rmdir leaves a folder
    // that holds anything else.
    const QString files = where.absolutePath();
    const QString info = QFileInfo(files + QStringLiteral("/../info")).absoluteFilePath();
    QFile::remove(info + u'/' + where.fileName() + QStringLiteral(".trashinfo"));
    QDir().rmdir(files);
    QDir().rmdir(info);
    return false;
}

QString Folders::child(const QString &folder, const QString &name)
{
    QString last = name.trimmed();
    last.replace(u'\\', u'/');
    last = last.section(u'/', -1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return {};
    return folder + u'/' + last;
}
