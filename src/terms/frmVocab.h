#pragma once

#include "Canvas.h"
#include "Database.h"
#include "GroupBox.h"
#include "Label.h"
#include "ListBox.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextArea.h"
#include "TextField.h"
#include "Window.h"

// The vocabulary-test builder: every term of the library on the left ("Database"), the
// words of the user's vocabulary test on the right ("Custom Test"). A double-click moves a
// word across and adds it to or removes it from the table Vocab at once; the printing
// centre's custom print-outs print that table. A fixed-size window.
class frmVocab : public Window
{
    Q_OBJECT
public:
    static frmVocab *instance();

    // The latest look-up in Vocab (the Terms rows while the window opens), the word count
    // of the latest addition, the latest look-up in Terms (the Vocab rows while the window
    // opens), and the window's own connection.
    RecordSet rs;
    int N = 0;
    RecordSet cs;
    Database MOX5D;

    // The controls in their creation order (frmVocab_design.cpp builds them).
    GroupBox *GroupBox1() const { return control<GroupBox>(QStringLiteral("GroupBox1")); }
    Canvas *Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    Label *StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    TextField *txtCountWords() const { return control<TextField>(QStringLiteral("txtCountWords")); }
    Label *StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    Label *StaticText4() const { return control<Label>(QStringLiteral("StaticText4")); }
    Label *StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    ListBox *List2() const { return control<ListBox>(QStringLiteral("List2")); }
    PushButton *cmdPirint() const { return control<PushButton>(QStringLiteral("cmdPirint")); }
    PushButton *cmdClear() const { return control<PushButton>(QStringLiteral("cmdClear")); }
    PushButton *cmdHelp() const { return control<PushButton>(QStringLiteral("cmdHelp")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    // Hidden working fields.
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtCheck() const { return control<TextField>(QStringLiteral("txtCheck")); }
    TextField *txtTerms2() const { return control<TextField>(QStringLiteral("txtTerms2")); }
    TextArea *txtDef2() const { return control<TextArea>(QStringLiteral("txtDef2")); }
    TextField *txtTerms1() const { return control<TextField>(QStringLiteral("txtTerms1")); }

    // Control event handlers, named after the control and the event.
    void List1_Open(); // frmVocab.cpp
    void List1_Change(); // frmVocab.cpp
    void List2_Change(); // frmVocab.cpp
    void cmdExit_Action(); // frmVocab.cpp
    void List1_DoubleClick(); // frmVocab_editing.cpp
    void List2_DoubleClick(); // frmVocab_editing.cpp
    void cmdClear_Action(); // frmVocab_editing.cpp
    void cmdPirint_Action(); // frmVocab_editing.cpp
    void cmdHelp_Action(); // frmVocab_editing.cpp

protected:
    void build() override; // frmVocab_design.cpp
    void Event_Open() override; // frmVocab.cpp

private:
    void Layout(); // frmVocab_design.cpp
    void CreateControls(); // frmVocab_design.cpp
};
