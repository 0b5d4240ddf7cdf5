#pragma once

#include <QString>

// The folders the program reads and writes.
class Folders
{
public:
    static QString documents();
    static QString dataFolder(); // Documents/"Marrowdale Data"
    static QString databaseFile(); // Documents/"Marrowdale Data"/"MOX5D.rsd"

    // The program's own files: the TARNWICK_APP_DIR environment variable when set, else
    // the installed data folder (<datadir>/tarnwick, found relative to the program's own
    // folder), else, only for a program run from the build tree, the build's data folder.
    static QString appFolder();
    // The per-user twin of the application folder, for what the program writes beside
    // its own files (the application folder may be read-only).
    static QString userAppFolder();
    static QString resources(); // appFolder/"Resources"
    // The program's loadable modules: <libdir>/tarnwick when installed (found relative to the
    // program's own folder), else, only for a program run from the build tree, the build's.
    static QString moduleFolder();

    // A file of the application folder's `subfolder`: the user's copy when there is one,
    // else the program's own. Empty when `name` is empty or has no usable last part.
    static QString findAppFile(const QString &subfolder, const QString &name);

    static QString applicationSupport(); // the user's "Library/Application Support"
    static QString preferences(); // the user's "Preferences"
    static bool moveToTrash(const QString &path);

    // `folder` joined with the last component of a file name read from outside, so that
    // the name cannot reach outside the folder. Empty when nothing usable remains.
    static QString child(const QString &folder, const QString &name);
};
