#pragma once

#include "ChapterHistory.h"
#include "Chart123Canvas.h"
#include "Database.h"
#include "ElasticWindow.h"
#include "Label.h"
#include "MultiColumnListBox.h"
#include "PushButton.h"
#include "RecordSet.h"
#include "SegmentedControl.h"
#include "TextArea.h"
#include "TextField.h"
#include "Timer.h"

#include <memory>

class QAction;

// The results window: the chapter results table (List1), the latest sessions of a chapter
// or every chapter worst first (List2) with their 3-D column chart, the written advice and
// the question-bank statistics, erasing results, the user's name and the drill of the
// question memory. Hidden fields hold its working values and hidden buttons serve as its
// procedures; other code pushes them. Only the table of contents opens it.
class frmRemember : public ElasticWindow
{
    Q_OBJECT
public:
    static frmRemember *instance();
    // Brings the window forward. When the history has changed since the window computed its
    // figures (a test filed meanwhile), it computes them again first, as its opening does.
    void showCurrent();

    // The window's own connection, and record sets that each handler fills with its query.
    Database MOX5D;
    RecordSet rs, rs2, rm;
    int SSS = 0;

    // The controls, by name (frmRemember_design.cpp builds them).
    MultiColumnListBox *List1() const
    {
        return control<MultiColumnListBox>(QStringLiteral("List1"));
    }
    PushButton *cmdExit() const { return control<PushButton>(QStringLiteral("cmdExit")); }
    TextField *txtK() const { return control<TextField>(QStringLiteral("txtK")); }
    TextField *txtChapter() const { return control<TextField>(QStringLiteral("txtChapter")); }
    TextField *txtDate() const { return control<TextField>(QStringLiteral("txtDate")); }
    TextField *txtScore() const { return control<TextField>(QStringLiteral("txtScore")); }
    TextField *txtCount() const { return control<TextField>(QStringLiteral("txtCount")); }
    Label *Label1() const { return control<Label>(QStringLiteral("Label1")); }
    Label *Label2() const { return control<Label>(QStringLiteral("Label2")); }
    Label *Label3() const { return control<Label>(QStringLiteral("Label3")); }
    PushButton *cmdCalculate() const { return control<PushButton>(QStringLiteral("cmdCalculate")); }
    MultiColumnListBox *List2() const
    {
        return control<MultiColumnListBox>(QStringLiteral("List2"));
    }
    TextField *txtCount2() const { return control<TextField>(QStringLiteral("txtCount2")); }
    TextField *txtAverage() const { return control<TextField>(QStringLiteral("txtAverage")); }
    Chart123Canvas *Chart123Canvas1() const
    {
        return control<Chart123Canvas>(QStringLiteral("Chart123Canvas1"));
    }
    Label *lblGraph() const { return control<Label>(QStringLiteral("lblGraph")); }
    TextField *txt3() const { return control<TextField>(QStringLiteral("txt3")); }
    TextField *txt2() const { return control<TextField>(QStringLiteral("txt2")); }
    TextField *txt1() const { return control<TextField>(QStringLiteral("txt1")); }
    PushButton *cmdGraph1() const { return control<PushButton>(QStringLiteral("cmdGraph1")); }
    PushButton *cmdNext() const { return control<PushButton>(QStringLiteral("cmdNext")); }
    TextField *txtMe() const { return control<TextField>(QStringLiteral("txtMe")); }
    TextField *txtColNum() const { return control<TextField>(QStringLiteral("txtColNum")); }
    TextField *txtNum() const { return control<TextField>(QStringLiteral("txtNum")); }
    TextField *txtListCount() const { return control<TextField>(QStringLiteral("txtListCount")); }
    TextField *txtTitle() const { return control<TextField>(QStringLiteral("txtTitle")); }
    PushButton *cmdGetChapter() const
    {
        return control<PushButton>(QStringLiteral("cmdGetChapter"));
    }
    PushButton *cmdErase() const { return control<PushButton>(QStringLiteral("cmdErase")); }
    PushButton *cmdWorst() const { return control<PushButton>(QStringLiteral("cmdWorst")); }
    Label *Label4() const { return control<Label>(QStringLiteral("Label4")); }
    TextField *txtE() const { return control<TextField>(QStringLiteral("txtE")); }
    Label *lblHighScore() const { return control<Label>(QStringLiteral("lblHighScore")); }
    TextField *txtHighScore() const { return control<TextField>(QStringLiteral("txtHighScore")); }
    Label *lblLast10() const { return control<Label>(QStringLiteral("lblLast10")); }
    TextField *txtLast10() const { return control<TextField>(QStringLiteral("txtLast10")); }
    Label *lblLast101() const { return control<Label>(QStringLiteral("lblLast101")); }
    TextField *txtAllSessions() const
    {
        return control<TextField>(QStringLiteral("txtAllSessions"));
    }
    PushButton *cmdClearChapter() const
    {
        return control<PushButton>(QStringLiteral("cmdClearChapter"));
    }
    Label *lblLast102() const { return control<Label>(QStringLiteral("lblLast102")); }
    TextField *txtLowScore() const { return control<TextField>(QStringLiteral("txtLowScore")); }
    Label *lblHighScore1() const { return control<Label>(QStringLiteral("lblHighScore1")); }
    TextField *txtLast5() const { return control<TextField>(QStringLiteral("txtLast5")); }
    Label *lblLast1022() const { return control<Label>(QStringLiteral("lblLast1022")); }
    TextField *txtUnder50() const { return control<TextField>(QStringLiteral("txtUnder50")); }
    Label *lblLast10211() const { return control<Label>(QStringLiteral("lblLast10211")); }
    Label *lblLast1021() const { return control<Label>(QStringLiteral("lblLast1021")); }
    TextField *txtUnder70() const { return control<TextField>(QStringLiteral("txtUnder70")); }
    Label *lblName() const { return control<Label>(QStringLiteral("lblName")); }
    TextField *txtOver80() const { return control<TextField>(QStringLiteral("txtOver80")); }
    Label *lblLast102111() const { return control<Label>(QStringLiteral("lblLast102111")); }
    TextField *txtOver90() const { return control<TextField>(QStringLiteral("txtOver90")); }
    Label *lblLast1021111() const { return control<Label>(QStringLiteral("lblLast1021111")); }
    Label *lblLast10211111() const { return control<Label>(QStringLiteral("lblLast10211111")); }
    TextField *txt100() const { return control<TextField>(QStringLiteral("txt100")); }
    SegmentedControl *Seg1() const { return control<SegmentedControl>(QStringLiteral("Seg1")); }
    Label *staCount() const { return control<Label>(QStringLiteral("staCount")); }
    PushButton *PushButton1() const { return control<PushButton>(QStringLiteral("PushButton1")); }
    PushButton *cmdGetStuff() const { return control<PushButton>(QStringLiteral("cmdGetStuff")); }
    TextField *txtHours() const { return control<TextField>(QStringLiteral("txtHours")); }
    TextField *txtMinutes() const { return control<TextField>(QStringLiteral("txtMinutes")); }
    Timer *Timer100() const { return control<Timer>(QStringLiteral("Timer100")); }
    PushButton *cmdTime() const { return control<PushButton>(QStringLiteral("cmdTime")); }
    TextField *txtSeconds() const { return control<TextField>(QStringLiteral("txtSeconds")); }
    PushButton *cmdPrint() const { return control<PushButton>(QStringLiteral("cmdPrint")); }
    TextField *txtSession() const { return control<TextField>(QStringLiteral("txtSession")); }
    Label *lblTitle() const { return control<Label>(QStringLiteral("lblTitle")); }
    TextField *txtCount3() const { return control<TextField>(QStringLiteral("txtCount3")); }
    Label *Label5() const { return control<Label>(QStringLiteral("Label5")); }
    PushButton *cmdRead() const { return control<PushButton>(QStringLiteral("cmdRead")); }
    Label *Label6() const { return control<Label>(QStringLiteral("Label6")); }
    TextArea *txtCoach() const { return control<TextArea>(QStringLiteral("txtCoach")); }
    PushButton *PushButton2() const { return control<PushButton>(QStringLiteral("PushButton2")); }
    PushButton *cmdChangeName() const
    {
        return control<PushButton>(QStringLiteral("cmdChangeName"));
    }
    TextField *txtChangeName() const { return control<TextField>(QStringLiteral("txtChangeName")); }
    TextField *txtX() const { return control<TextField>(QStringLiteral("txtX")); }

    // The menu bar's items, by name.
    QAction *menuItem(const QString &name) const;
    QAction *OptionsMenu() const { return menuItem(QStringLiteral("OptionsMenu")); }
    QAction *mnuChangeName() const { return menuItem(QStringLiteral("mnuChangeName")); }
    QAction *UntitledSeparator() const { return menuItem(QStringLiteral("UntitledSeparator")); }
    QAction *mnuClearStudyChapter() const
    {
        return menuItem(QStringLiteral("mnuClearStudyChapter"));
    }
    QAction *mnuClearAllRemember() const { return menuItem(QStringLiteral("mnuClearAllRemember")); }

    // Control event handlers, named after the control and the event.
    void List1_Change(); // frmRemember_choice.cpp
    void List1_Open(); // frmRemember_sessions.cpp
    void cmdExit_Action(); // frmRemember_leave.cpp
    void cmdCalculate_Action(); // frmRemember_statistics.cpp
    void List2_Open(); // frmRemember_sessions.cpp
    void List2_Change(); // frmRemember_sessions.cpp
    bool List2_CompareRows(int row1, int row2, int column, int &result); // _sessions.cpp
    void cmdGraph1_Action(); // frmRemember_sessions.cpp
    void cmdNext_Action(); // frmRemember_sessions.cpp
    void cmdGetChapter_Action(); // frmRemember_sessions.cpp
    void cmdErase_Action(); // frmRemember_erase.cpp
    void cmdWorst_Action(); // frmRemember_overall.cpp
    void cmdClearChapter_Action(); // frmRemember_erase.cpp
    void Seg1_Action(int index); // frmRemember_choice.cpp
    void Seg1_Open(); // frmRemember_choice.cpp
    void PushButton1_Action(); // frmRemember_choice.cpp
    void cmdGetStuff_Action(); // frmRemember_choice.cpp
    void Timer100_Action(); // frmRemember_leave.cpp
    void cmdTime_Action(); // frmRemember_leave.cpp
    void cmdRead_Action(); // frmRemember_leave.cpp
    void PushButton2_Action(); // frmRemember_leave.cpp
    void cmdChangeName_Action(); // frmRemember_erase.cpp
    bool txtChangeName_KeyDown(const QString &key); // frmRemember_erase.cpp

    // Methods (frmRemember_statistics.cpp unless noted): each works on the chapter in txtK
    // and writes its result into a field or into txtCoach.
    void CalculateAverage();
    void CallSort(); // frmRemember_sessions.cpp
    void Average10();
    void Calculate70();
    void Average5();
    void Calculate50();
    void GetLowScore();
    void DoItBaby();
    void Over80();
    void Over90();
    void Got100();
    void CallTotalResultsAll();
    void CallTotalResultsChapter();
    void GetTotalSessionNumber();

protected:
    void build() override; // frmRemember_design.cpp
    void Open() override; // frmRemember_overall.cpp

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    // The user's name as the table of contents holds it.
    QString userName() const;
    // frmRemember_choice.cpp: makes the chapter of List1's chosen row the current one, with
    // its high score, latest sessions and first statistics; false when no row is chosen.
    bool showChosenChapter();

    // frmRemember_overall.cpp: the chapter results table of every chapter with a high score
    // and the worst-first list of those with sessions; returns how many chapters it listed.
    int buildChapterTable();
    void showWorstFirst();
    // The rebuild of "Show Me My Worst Chapters" without its stop of speech: the overall view
    // from the stored results as they now stand.
    void showOverallView();
    // The second line of the title: the first session's date and today's, or nothing when
    // there is no session yet.
    QString sessionDateRange();

    // frmRemember_statistics.cpp: the sessions of the chapter in txtK, from the history read
    // for the build while one runs, else from a query of their own into rs; false when they
    // could not be read.
    bool chapterSessions(ChapterSessions &sessions);
    std::unique_ptr<ChapterHistory> m_build;
    // HistoryTable::generation() when the chapter table was last built.
    quint64 m_historyBuilt = 0;
};
