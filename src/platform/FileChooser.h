#pragma once

#include "Service.h"

#include <QString>
#include <QStringList>

// Asks the user for an existing file to open.
class FileChooser : public Service<FileChooser>
{
public:
    virtual ~FileChooser() = default;
    // The full path of the file chosen among files ending in one of `suffixes` (lower case,
    // without the dot; any case matches), which `kind` names to the user ("Pictures").
    // Empty when the user cancels.
    virtual QString openFile(const QString &title, const QString &kind,
                             const QStringList &suffixes);
    // The full path of a file to write, ending in `suffix` (lower case, without the dot;
    // added when the user leaves it out), starting from `suggestedName` in Documents.
    // Empty when the user cancels.
    virtual QString saveFile(const QString &title, const QString &kind, const QString &suffix,
                             const QString &suggestedName);
};

QString ChooseFileToOpen(const QString &title, const QString &kind, const QStringList &suffixes);
QString ChooseFileToSave(const QString &title, const QString &kind, const QString &suffix,
                         const QString &suggestedName);
