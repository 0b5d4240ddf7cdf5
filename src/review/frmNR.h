#pragma once

#include "Database.h"
#include "Label.h"
#include "ListBox.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextArea.h"
#include "TextField.h"
#include "Window.h"

// The simulated-exam chooser: the six "NR - " chapters that make up the simulated written
// exam, the high score stored for each, the average over the five categories and the total
// average, and a launch of the chosen chapter in the test window. The table of contents
// opens it and stays on show.
class frmNR : public Window
{
    Q_OBJECT
public:
    static frmNR *instance();

    // The last chapter look-up and the window's own connection, made anew by each GetScore.
    RecordSet rs;
    Database MOX5D;

    // The controls in their creation order (frmNR_design.cpp builds them).
    Label *StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    TextField *txtChapter() const { return control<TextField>(QStringLiteral("txtChapter")); }
    ListBox *List1() const { return control<ListBox>(QStringLiteral("List1")); }
    PushButton *cmdLaunch() const { return control<PushButton>(QStringLiteral("cmdLaunch")); }
    Label *StaticText8() const { return control<Label>(QStringLiteral("StaticText8")); }
    TextField *txt1() const { return control<TextField>(QStringLiteral("txt1")); }
    TextField *txt2() const { return control<TextField>(QStringLiteral("txt2")); }
    TextField *txt3() const { return control<TextField>(QStringLiteral("txt3")); }
    TextField *txt4() const { return control<TextField>(QStringLiteral("txt4")); }
    TextField *txt5() const { return control<TextField>(QStringLiteral("txt5")); }
    Label *txtAir() const { return control<Label>(QStringLiteral("txtAir")); }
    Label *txtHeart() const { return control<Label>(QStringLiteral("txtHeart")); }
    Label *txtTra() const { return control<Label>(QStringLiteral("txtTra")); }
    Label *txtMed() const { return control<Label>(QStringLiteral("txtMed")); }
    Label *txtEMS() const { return control<Label>(QStringLiteral("txtEMS")); }
    TextField *txtScore() const { return control<TextField>(QStringLiteral("txtScore")); }
    Label *txtAverage() const { return control<Label>(QStringLiteral("txtAverage")); }
    TextField *txtScore1() const { return control<TextField>(QStringLiteral("txtScore1")); }
    Label *txtAll() const { return control<Label>(QStringLiteral("txtAll")); }
    TextField *txtTotal() const { return control<TextField>(QStringLiteral("txtTotal")); }
    Label *txtAll1() const { return control<Label>(QStringLiteral("txtAll1")); }
    Label *StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    TextArea *txtRead() const { return control<TextArea>(QStringLiteral("txtRead")); }
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }

    // The six chapters in list order: five categories, then the whole test.
    static const QStringList &chapterNames(); // frmNR_design.cpp

    // Reads the six stored high scores afresh and works out the two averages.
    void GetScore(); // frmNR.cpp

    // Control event handlers, named after the control and the event (frmNR.cpp).
    void List1_Change();
    void List1_DoubleClick();
    void cmdLaunch_Action();
    void cmdRead_Action();
    void cmdExit_Action();

protected:
    void build() override; // frmNR_design.cpp
    void Event_Open() override; // frmNR.cpp

private:
    void Layout(); // frmNR_design.cpp
    void CreateControls(); // frmNR_design.cpp
};
