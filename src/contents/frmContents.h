#pragma once

#include "Database.h"
#include "Label.h"
#include "ListBox.h"
#include "PushButton.h"
#include "TextField.h"
#include "Window.h"

// The table of contents, the hub of the program: it lists the chapters, starts a test on
// the chosen one and takes the test's results back. The test window reads its starting
// state from the hidden fields here and writes its results into them.
class frmContents : public Window
{
    Q_OBJECT
public:
    static frmContents *instance();

    Database MOX5D;

    // Fields the test window reads when it opens and writes when it ends.
    TextField *txtDetect() const { return control<TextField>(QStringLiteral("txtDetect")); }
    TextField *txtSkin() const { return control<TextField>(QStringLiteral("txtSkin")); }
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtChapter() const { return control<TextField>(QStringLiteral("txtChapter")); }
    Label *txtLastScore() const { return control<Label>(QStringLiteral("txtLastScore")); }
    TextField *txtNewMinutes() const { return control<TextField>(QStringLiteral("txtNewMinutes")); }
    TextField *txtNewHours() const { return control<TextField>(QStringLiteral("txtNewHours")); }
    TextField *txtQuestion() const { return control<TextField>(QStringLiteral("txtQuestion")); }
    PushButton *cmdGet() const { return control<PushButton>(QStringLiteral("cmdGet")); }
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    PushButton *cmdLoadChapter() const
    {
        return control<PushButton>(QStringLiteral("cmdLoadChapter"));
    }

    // Reads the last session back from the settings row; its chapter becomes the current one.
    void GetScore();
    // Stores txtLastScore as the current chapter's best score.
    void SaveLastScore();
    // Adds the study time in txtNewMinutes and txtNewHours to the current chapter's.
    void AddTimes();

    void cmdGet_Action();
    void cmdLoadChapter_Action();
    void List1_Change();

protected:
    void build() override;
    void Event_Open() override;
};
