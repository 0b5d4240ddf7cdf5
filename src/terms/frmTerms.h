#pragma once

#include "Canvas.h"
#include "Database.h"
#include "ElasticWindow.h"
#include "GroupBox.h"
#include "Label.h"
#include "ListBox.h"
#include "MagicSpellerTA.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextField.h"

// The terminology library: every term of the glossary in a sorted list, the chosen one in
// large type with its definition, a search by the term's text, reading aloud, and editing
// behind a lock. It opens from the "Terminology" buttons of the test window and the table
// of contents, and opens the vocabulary-test builder.
//
// The row shown is the current row of `rs`; Update writes into that row (by its rowid) or,
// when the fields hold a new term or no row is current, inserts a new one. Each list row
// carries the rowid of its term, so that a change or a deletion finds its own row.
class frmTerms : public ElasticWindow
{
    Q_OBJECT
public:
    static frmTerms *instance();

    // The current result on Terms, whose current row the window shows, and the window's
    // own connection.
    RecordSet rs;
    Database MOX5D;

    // The controls in their creation order (frmTerms_design.cpp builds them).
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    MagicSpellerTA *txtDef() const { return control<MagicSpellerTA>(QStringLiteral("txtDef")); }
    MagicSpellerTA *txtTerm() const { return control<MagicSpellerTA>(QStringLiteral("txtTerm")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    Canvas *Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    Label *lblTerm() const { return control<Label>(QStringLiteral("lblTerm")); }
    Label *lblDef() const { return control<Label>(QStringLiteral("lblDef")); }
    GroupBox *GroupBox1() const { return control<GroupBox>(QStringLiteral("GroupBox1")); }
    PushButton *cmdUnlock() const { return control<PushButton>(QStringLiteral("cmdUnlock")); }
    PushButton *cmdNew() const { return control<PushButton>(QStringLiteral("cmdNew")); }
    PushButton *cmdSave() const { return control<PushButton>(QStringLiteral("cmdSave")); }
    PushButton *cmdDelete() const { return control<PushButton>(QStringLiteral("cmdDelete")); }
    TextField *txtLook() const { return control<TextField>(QStringLiteral("txtLook")); }
    Canvas *Canvas2() const { return control<Canvas>(QStringLiteral("Canvas2")); }
    PushButton *cmdCreate() const { return control<PushButton>(QStringLiteral("cmdCreate")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    Label *StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    TextField *txtSearch() const { return control<TextField>(QStringLiteral("txtSearch")); }
    Label *lblSearch() const { return control<Label>(QStringLiteral("lblSearch")); }

    // Shows the row at the cursor of `rs` in the two fields and the two large labels; without
    // a current row it leaves them as they are.
    void UpDateDisplay(); // frmTerms.cpp

    // Control event handlers, named after the control and the event.
    void List1_Change(); // frmTerms.cpp
    void cmdExit_Action(); // frmTerms.cpp
    bool GroupBox1_KeyDown(const QString &key); // frmTerms.cpp
    void txtSearch_KeyUp(const QString &key); // frmTerms_search.cpp
    bool lblSearch_MouseDown(int x, int y); // frmTerms_search.cpp
    void txtTerm_KeyUp(const QString &key); // frmTerms_search.cpp
    void txtDef_KeyUp(const QString &key); // frmTerms_search.cpp
    void cmdRead_Action(); // frmTerms_search.cpp
    void cmdUnlock_Action(); // frmTerms_editing.cpp
    void cmdNew_Action(); // frmTerms_editing.cpp
    void cmdSave_Action(); // frmTerms_editing.cpp
    void cmdDelete_Action(); // frmTerms_editing.cpp
    void cmdCreate_Action(); // frmTerms_editing.cpp
    void PushButton1_Action(); // frmTerms_editing.cpp

protected:
    void build() override; // frmTerms_design.cpp
    void Open() override; // frmTerms.cpp

private:
    void Layout(); // frmTerms_design.cpp
    void CreateControls(); // frmTerms_design.cpp
    // Makes a found row current and shows it; a result without rows changes nothing. A row
    // made current ends a new entry: Update then changes that row.
    void showFound(const RecordSet &found); // frmTerms.cpp
};
