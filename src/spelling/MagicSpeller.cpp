#include "MagicSpeller.h"

#include "Folders.h"
#include "MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct SpellerState
{
    QString wordList;
    QString userDictionary;
    int maxSuggestions = 0;
};

SpellerState &state()
{
    static SpellerState speller;
    return speller;
}

bool readable(const QString &file)
{
    QFile f(file);
    return QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly);
}

} // namespace

void MagicSpeller::initialize(const QString &wordList)
{
    QString found = wordList;
    if (!readable(found))
        found = Folders::child(Folders::appFolder(), QFileInfo(wordList).fileName());
    if (found.isEmpty() || !readable(found)) {
        MsgBox(QStringLiteral("The spelling database could not be opened."));
        return;
    }
    state().wordList = found;
    if (state().userDictionary.isEmpty()) {
        // The word list's folder may be read-only: the user's dictionary lives in the
        // user's own folder of the same name.
        const QString folder = Folders::userAppFolder() + u'/'
            + QFileInfo(QFileInfo(found).absolutePath()).fileName();
        QDir().mkpath(folder);
        const QString dictionary = folder + QStringLiteral("/MagicSpeller user dict");
        if (!QFileInfo::exists(dictionary)) {
            QFile empty(dictionary);
            empty.open(QIODevice::WriteOnly);
        }
        state().userDictionary = dictionary;
    }
}

bool MagicSpeller::hasWordList()
{
    return !state().wordList.isEmpty();
}

QString MagicSpeller::wordList()
{
    return state().wordList;
}

QString MagicSpeller::userDictionary()
{
    return state().userDictionary;
}

int MagicSpeller::maxSuggestions()
{
    return state().maxSuggestions;
}

void MagicSpeller::setMaxSuggestions(int count)
{
    state().maxSuggestions = count;
}
