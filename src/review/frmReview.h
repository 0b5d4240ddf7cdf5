#pragma once

#include "Canvas.h"
#include "Database.h"
#include "GroupBox.h"
#include "Label.h"
#include "ListBox.h"
#include "MagicSpellerTA.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextField.h"
#include "Window.h"

// The narrative review editor: titled reviews kept as entries of Recall, listed in stored
// order, shown in two small one-line areas, read aloud, and changed behind a lock. It opens
// from the table of contents, which it hides until the user leaves.
//
// The entry shown is the current row of `rs`; Update writes into that row (by its rowid) or,
// after New or when no row is current, inserts a new one. Each list row carries the rowid of
// its entry, so that a change or a deletion finds its own row. The settings row of Recall is
// never listed, shown or touched.
class frmReview : public Window
{
    Q_OBJECT
public:
    static frmReview *instance();

    // The current result on Recall, whose current row the window shows, and the window's
    // own connection.
    RecordSet rs;
    Database MOX5D;

    // The controls in their creation order (frmReview_design.cpp builds them).
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    Label *StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    Canvas *Canvas1() const { return control<Canvas>(QStringLiteral("Canvas1")); }
    Label *StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    MagicSpellerTA *txtTerm() const { return control<MagicSpellerTA>(QStringLiteral("txtTerm")); }
    MagicSpellerTA *txtDef() const { return control<MagicSpellerTA>(QStringLiteral("txtDef")); }
    Label *StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    GroupBox *GroupBox1() const { return control<GroupBox>(QStringLiteral("GroupBox1")); }
    PushButton *cmdUnlock() const { return control<PushButton>(QStringLiteral("cmdUnlock")); }
    PushButton *cmdNew() const { return control<PushButton>(QStringLiteral("cmdNew")); }
    PushButton *cmdSave() const { return control<PushButton>(QStringLiteral("cmdSave")); }
    PushButton *cmdDelete() const { return control<PushButton>(QStringLiteral("cmdDelete")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtLook() const { return control<TextField>(QStringLiteral("txtLook")); }
    Label *lblTerm() const { return control<Label>(QStringLiteral("lblTerm")); }
    Label *lblDef() const { return control<Label>(QStringLiteral("lblDef")); }

    // Shows the row at the cursor of `rs` in the two areas and the two mirror labels;
    // without a current row it leaves them as they are.
    void UpDateDisplay(); // frmReview.cpp

    // Control event handlers, named after the control and the event.
    void List1_Change(); // frmReview.cpp
    void txtDef_KeyUp(const QString &key); // frmReview.cpp
    void txtTerm_KeyUp(const QString &key); // frmReview.cpp
    bool GroupBox1_KeyDown(const QString &key); // frmReview.cpp
    void cmdRead_Action(); // frmReview.cpp
    void cmdExit_Action(); // frmReview.cpp
    void cmdUnlock_Action(); // frmReview_editing.cpp
    void cmdNew_Action(); // frmReview_editing.cpp
    void cmdSave_Action(); // frmReview_editing.cpp
    void cmdDelete_Action(); // frmReview_editing.cpp
    void PushButton1_Action(); // frmReview_editing.cpp

protected:
    void build() override; // frmReview_design.cpp
    void Event_Open() override; // frmReview.cpp
    // With no menu bar anywhere, a hidden table of contents would leave the user no window:
    // the close box leaves as Exit does.
    bool CloseRequested() override; // frmReview.cpp

private:
    void Layout(); // frmReview_design.cpp
    void CreateControls(); // frmReview_design.cpp
    // Makes a found row current and shows it; a result without rows changes nothing. A row
    // made current ends a new entry: Update then changes that row.
    void showFound(const RecordSet &found); // frmReview.cpp
};
