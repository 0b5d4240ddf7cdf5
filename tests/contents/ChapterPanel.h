#pragma once

#include "ListBox.h"
#include "PushButton.h"
#include "TextField.h"
#include "frmContents.h"

#include <QMetaType>
#include <QStringList>

// Drives the chapter panel of the table of contents as the user does.
class ChapterPanel
{
public:
    enum class Operation { Add, Delete, Rename, Merge, Copy };

    static QStringList rows(const ListBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Chooses the chapter's row in the list; an empty name chooses none.
    static void choose(const QString &chapter)
    {
        ListBox *list = frmContents::instance()->List1();
        if (chapter.isEmpty())
            list->clearSelection();
        else
            list->setCurrentRow(rows(list).indexOf(chapter));
    }
    // Carries the operation out on the chosen chapter; `name` is the new or destination
    // chapter's.
    static void run(Operation operation, const QString &name = {})
    {
        frmContents *contents = frmContents::instance();
        switch (operation) {
        case Operation::Add:
            contents->cmdNew()->Push();
            contents->txtNewChapter()->setText(name);
            contents->cmdSave()->Push();
            return;
        case Operation::Delete:
            contents->cmdDelete()->Push();
            return;
        case Operation::Rename:
            contents->cmdInput()->Push();
            break;
        case Operation::Merge:
            contents->cmdMerge()->Push();
            break;
        case Operation::Copy:
            contents->cmdCopy()->Push();
            break;
        }
        contents->txtRename()->setText(name);
        contents->cmdRename()->Push();
    }
};

Q_DECLARE_METATYPE(ChapterPanel::Operation)
