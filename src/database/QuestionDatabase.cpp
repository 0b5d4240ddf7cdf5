#include "QuestionDatabase.h"

#include "Database.h"
#include "Folders.h"
#include "MessageService.h"
#include "QuitService.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool QuestionDatabase::installShipped()
{
    const QString target = Folders::databaseFile();
    if (QFileInfo::exists(target))
        return true;
    const QString shipped = Folders::appFolder() + QStringLiteral("/MOX5D.rsd");
    QFile source(shipped);
    if (!QDir().mkpath(Folders::dataFolder()) || !source.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Cannot install" << shipped << "as" << target;
        return false;
    }
    // Written to a temporary file and renamed, so that a half-written copy never
    // stands where the program looks for its database.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(source.readAll()) != source.size()
        || QFileInfo::exists(target) || !copy.commit()) {
        qWarning().noquote() << "Cannot install" << shipped << "as" << target;
        return QFileInfo::exists(target);
    }
    return true;
}

bool QuestionDatabase::connect(Database &db)
{
    db.setDatabaseFile(Folders::databaseFile());
    return db.Connect();
}

bool QuestionDatabase::connectOrAbort(Database &db)
{
    if (connect(db))
        return true;
    MsgBox(QStringLiteral("Cannot open the database.  Aborting."));
    Quit(1);
    return false;
}

bool QuestionDatabase::isAll(const QString &chapter)
{
    return chapter.trimmed().compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}
