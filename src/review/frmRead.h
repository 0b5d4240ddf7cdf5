#pragma once

#include "ElasticWindow.h"
#include "GroupBox.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "TextArea.h"
#include "TextField.h"

class frmBuild;
class frmMain;

// The chapter review: the test window's question set as a narrative, one item per question
// (the stem, the correct choice and the teaching text), shown and read aloud, and printed as
// a review. It opens from the test window's Review buttons and its "Review Chapter" command.
//
// The window keeps no data: the form on show is told by which of "Number" and "Don't Number"
// is offered and by txtGuide ("Show All" after "Show Me All Answers"). Every walk starts at
// the test window's current question and ends on the first, through the test window's own
// move there, so its cursor, Mark row and position counter stay together. The review works
// only while a test window is open, never opens one, and closes with it.
class frmRead : public ElasticWindow
{
    Q_OBJECT
public:
    static frmRead *instance();

    // The controls in their creation order (frmRead_design.cpp builds them).
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    PushButton *cmdPrint() const { return control<PushButton>(QStringLiteral("cmdPrint")); }
    PushButton *cmdStop() const { return control<PushButton>(QStringLiteral("cmdStop")); }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    PushButton *cmdNo() const { return control<PushButton>(QStringLiteral("cmdNo")); }
    GroupBox *frm1() const { return control<GroupBox>(QStringLiteral("frm1")); }
    TextArea *txtRead() const { return control<TextArea>(QStringLiteral("txtRead")); }
    TextField *txtV() const { return control<TextField>(QStringLiteral("txtV")); }
    PushButton *cmdYes() const { return control<PushButton>(QStringLiteral("cmdYes")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    TextField *txtGuide() const { return control<TextField>(QStringLiteral("txtGuide")); }

    // The narrative's three forms.
    enum class Form {
        Numbered,
        Unnumbered,
        ShowAll, // numbered, with the four choices ahead of the correct one
    };
    // The item of `question` in `form`: CR line ends, `number` ahead of a numbered one.
    static QString item(Form form, const QString &number, const RecordSet &question);

    // Control event handlers, named after the control and the event.
    void cmdRead_Action(); // frmRead.cpp
    void cmdPrint_Action(); // frmRead_print.cpp
    void cmdStop_Action(); // frmRead.cpp
    void cmdExit_Action(); // frmRead.cpp
    void cmdNo_Action(); // frmRead.cpp
    void cmdYes_Action(); // frmRead.cpp
    void PushButton1_Action(); // frmRead.cpp

protected:
    void build() override; // frmRead_design.cpp
    void Open() override; // frmRead.cpp

private:
    void Layout(); // frmRead_design.cpp
    void CreateControls(); // frmRead_design.cpp

    // The open test window, or null: the review never opens one.
    static frmMain *testWindow();
    void setTitle();
    // Offers the other numbering form: "Don't Number" while numbered, "Number" otherwise.
    void offerNumbering(bool numbered);
    // Builds the narrative from the test window's current question on, sets it once, moves
    // the test window to its first question and then, with `speak`, queues each item.
    void walk(Form form, bool speak);
    // The review print-out on the printing centre's frame (frmRead_print.cpp).
    static void printReview(frmBuild &centre, frmMain &test);
};
