#pragma once

#include "CheckBox.h"
#include "Database.h"
#include "ElasticWindow.h"
#include "GroupBox.h"
#include "Label.h"
#include "Line.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "RecordSet.h"
#include "Rectangle.h"
#include "TextField.h"

#include <QPointer>

class frmMain;

// The printing centre: prints the question set that the test window holds (answer grids,
// flash cards, the single-column answer sheet, and the test and terms print-outs) and keeps
// the print settings: the title, typeface, print size, screen size and the title and text
// colours. The print jobs read the settings from its controls when they run. Hidden text
// fields are the jobs' working fields. Opened with no test window open, it reads and prints
// the set of the table of contents' current chapter through a test window made only for that
// (frmMain::PrintSet), so that no test is left behind that the user never took.
class frmBuild : public ElasticWindow
{
    Q_OBJECT
public:
    static frmBuild *instance();

    // The window's own connection, and the record set that the settings handlers and the
    // terms print-outs fill.
    Database MOX5D;
    RecordSet rs;

    // The controls in their creation order (frmBuild_design.cpp builds them).
    GroupBox *GroupBox1() const { return control<GroupBox>(QStringLiteral("GroupBox1")); }
    RadioButton *optNoAnswers() const
    {
        return control<RadioButton>(QStringLiteral("optNoAnswers"));
    }
    RadioButton *optAnswers() const { return control<RadioButton>(QStringLiteral("optAnswers")); }
    RadioButton *optNotes() const { return control<RadioButton>(QStringLiteral("optNotes")); }
    RadioButton *optNotesAnswers() const
    {
        return control<RadioButton>(QStringLiteral("optNotesAnswers"));
    }
    PushButton *cmdAnswers() const { return control<PushButton>(QStringLiteral("cmdAnswers")); }
    PushButton *cmdBuild() const { return control<PushButton>(QStringLiteral("cmdBuild")); }
    PushButton *cmdAnswerSheet() const
    {
        return control<PushButton>(QStringLiteral("cmdAnswerSheet"));
    }
    PushButton *cmdCorrection() const
    {
        return control<PushButton>(QStringLiteral("cmdCorrection"));
    }
    Line *Line1() const { return control<Line>(QStringLiteral("Line1")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    PushButton *cmdPrintPictures() const
    {
        return control<PushButton>(QStringLiteral("cmdPrintPictures"));
    }
    TextField *txtTerms() const { return control<TextField>(QStringLiteral("txtTerms")); }
    TextField *txtDef() const { return control<TextField>(QStringLiteral("txtDef")); }
    TextField *txtN() const { return control<TextField>(QStringLiteral("txtN")); }
    TextField *txtP() const { return control<TextField>(QStringLiteral("txtP")); }
    GroupBox *GroupBox3() const { return control<GroupBox>(QStringLiteral("GroupBox3")); }
    PushButton *cmCustomTest() const { return control<PushButton>(QStringLiteral("cmCustomTest")); }
    PushButton *cmdCustomJeopardy() const
    {
        return control<PushButton>(QStringLiteral("cmdCustomJeopardy"));
    }
    PushButton *cmdGlossary() const { return control<PushButton>(QStringLiteral("cmdGlossary")); }
    CheckBox *chkNumbered() const { return control<CheckBox>(QStringLiteral("chkNumbered")); }
    PushButton *cmdTermTest() const { return control<PushButton>(QStringLiteral("cmdTermTest")); }
    PushButton *cmdRanJep() const { return control<PushButton>(QStringLiteral("cmdRanJep")); }
    TextField *txtRanTest() const { return control<TextField>(QStringLiteral("txtRanTest")); }
    TextField *txtJep() const { return control<TextField>(QStringLiteral("txtJep")); }
    Label *StaticText4() const { return control<Label>(QStringLiteral("StaticText4")); }
    Label *StaticText5() const { return control<Label>(QStringLiteral("StaticText5")); }
    GroupBox *GroupBox4() const { return control<GroupBox>(QStringLiteral("GroupBox4")); }
    PushButton *cmdFlash1() const { return control<PushButton>(QStringLiteral("cmdFlash1")); }
    PushButton *cmdFlash2() const { return control<PushButton>(QStringLiteral("cmdFlash2")); }
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    GroupBox *GroupBox5() const { return control<GroupBox>(QStringLiteral("GroupBox5")); }
    GroupBox *GroupBox2() const { return control<GroupBox>(QStringLiteral("GroupBox2")); }
    RadioButton *optDefaultTitle() const
    {
        return control<RadioButton>(QStringLiteral("optDefaultTitle"));
    }
    TextField *txtTestTitle() const { return control<TextField>(QStringLiteral("txtTestTitle")); }
    Label *StaticText1() const { return control<Label>(QStringLiteral("StaticText1")); }
    RadioButton *optCustomTitle() const
    {
        return control<RadioButton>(QStringLiteral("optCustomTitle"));
    }
    Rectangle *recTitleColor() const { return control<Rectangle>(QStringLiteral("recTitleColor")); }
    Rectangle *recTextColor() const { return control<Rectangle>(QStringLiteral("recTextColor")); }
    PopupMenu *popFont() const { return control<PopupMenu>(QStringLiteral("popFont")); }
    TextField *txtFont() const { return control<TextField>(QStringLiteral("txtFont")); }
    PushButton *cmdRestore() const { return control<PushButton>(QStringLiteral("cmdRestore")); }
    TextField *txtFontSize() const { return control<TextField>(QStringLiteral("txtFontSize")); }
    Label *StaticText2() const { return control<Label>(QStringLiteral("StaticText2")); }
    Label *StaticText3() const { return control<Label>(QStringLiteral("StaticText3")); }
    PushButton *cmdChange() const { return control<PushButton>(QStringLiteral("cmdChange")); }
    Label *StaticText6() const { return control<Label>(QStringLiteral("StaticText6")); }
    Label *StaticText7() const { return control<Label>(QStringLiteral("StaticText7")); }
    Label *StaticText8() const { return control<Label>(QStringLiteral("StaticText8")); }
    TextField *txtPrintFont() const { return control<TextField>(QStringLiteral("txtPrintFont")); }
    Label *StaticText10() const { return control<Label>(QStringLiteral("StaticText10")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    PushButton *cmdTitleColor() const
    {
        return control<PushButton>(QStringLiteral("cmdTitleColor"));
    }
    PushButton *cmdTextColor() const { return control<PushButton>(QStringLiteral("cmdTextColor")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    Label *StaticText9() const { return control<Label>(QStringLiteral("StaticText9")); }
    Label *StaticText11() const { return control<Label>(QStringLiteral("StaticText11")); }
    Label *StaticText12() const { return control<Label>(QStringLiteral("StaticText12")); }
    Label *StaticText13() const { return control<Label>(QStringLiteral("StaticText13")); }

    // Control event handlers, named after the control and the event.
    void optNoAnswers_Action(); // frmBuild.cpp
    void optAnswers_Action(); // frmBuild.cpp
    void optNotes_Action(); // frmBuild.cpp
    void optNotesAnswers_Action(); // frmBuild.cpp
    void cmdAnswers_Action(); // frmBuild_grids.cpp
    void cmdBuild_Action(); // frmBuild_printouts.cpp
    void cmdAnswerSheet_Action(); // frmBuild_grids.cpp
    void cmdCorrection_Action(); // frmBuild_grids.cpp
    void cmdExit_Action(); // frmBuild.cpp
    void cmdPrintPictures_Action(); // frmBuild_printouts.cpp
    void cmCustomTest_Action(); // frmBuild_printouts.cpp
    void cmdCustomJeopardy_Action(); // frmBuild_printouts.cpp
    void cmdGlossary_Action(); // frmBuild_printouts.cpp
    void cmdTermTest_Action(); // frmBuild_printouts.cpp
    void cmdRanJep_Action(); // frmBuild_printouts.cpp
    void cmdFlash1_Action(); // frmBuild_flash.cpp
    void cmdFlash2_Action(); // frmBuild_flash.cpp
    void cmdRead_Action(); // frmBuild_flash.cpp
    void optDefaultTitle_Action(); // frmBuild_settings.cpp
    void optCustomTitle_Action(); // frmBuild_settings.cpp
    bool recTitleColor_MouseDown(int x, int y); // frmBuild_settings.cpp
    bool recTextColor_KeyDown(const QString &key); // frmBuild_settings.cpp
    bool recTextColor_MouseDown(int x, int y); // frmBuild_settings.cpp
    void popFont_Open(); // frmBuild_settings.cpp
    void popFont_Change(); // frmBuild_settings.cpp
    void cmdRestore_Action(); // frmBuild_settings.cpp
    void txtFontSize_LostFocus(); // frmBuild_settings.cpp
    void cmdChange_Action(); // frmBuild_settings.cpp
    void cmdTitleColor_Action(); // frmBuild_settings.cpp
    void cmdTextColor_Action(); // frmBuild_settings.cpp
    void PushButton1_Action(); // frmBuild_printouts.cpp

    // The print-outs of the question set, callable from other windows.
    void PrintAnswersAndNotes(); // frmBuild_printouts.cpp
    void PrintNotesNoAnswers(); // frmBuild_printouts.cpp
    void PrintAnswers(); // frmBuild_printouts.cpp
    void PrintQuestions(); // frmBuild_printouts.cpp
    void AnswerSheet(); // frmBuild_sheet.cpp

protected:
    void build() override; // frmBuild_design.cpp
    void Open() override; // frmBuild.cpp
    void Resized() override; // frmBuild.cpp

private:
    void Layout(); // frmBuild_design.cpp
    void CreateControls(); // frmBuild_design.cpp

    // The test window on show when this window opened: the only one that Exit shows again.
    QPointer<frmMain> m_testOnShow;
};
