/*
 * Describes the results window as data and then wires it. A single list gives each control's name,
 * rectangle, text and starting state; the event hooks and the accessors in the class header then
 * find the controls by those same names. User actions arrive through these hooks in the handlers
 * that the other frmRemember sources define. The Options menu has no logic of its own: its items
 * push buttons, and the enabled state of one button is mirrored back onto its item.
 */
#include "frmRemember.h"

#include "MenuBar3.h"

#include <QEvent>

#include <functional>

// The results window's design: the window, then its controls in creation order, then the
// hooks of their events and the Options menu. Positions are window coordinates of the
// 1277 by 765 design; working fields lie below or right of that area, out of sight.

namespace {

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentred = Qt::AlignCenter;
// Captions of several lines start at their top, centred.
const Qt::Alignment kCentredTop = Qt::AlignHCenter | Qt::AlignTop;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
// A red that reads on the window's grey and on the chart's white alike.
const QColor kRed(0xc8, 0, 0);

// The order is the column numbering that other code reads by: showChosenChapter takes the chapter
// from column 0 and List1_Change the session count from column 11, the last of the twelve. Moving
// a heading means changing those numbers too. The no-break space keeps "-" and "99%" on one line
// when the heading wraps.
const QStringList kList1Headings{"Chapter Name", "Low Score",     "High Score",   "Avg. Last 10",
                                 "Avg. Last 5",  "Avg. All",      "Under 50%",    "Under 70%",
                                 "70 -79%",      "80 -\u00A099%", "Perfect 100%", "# Sessions"};
const QStringList kList2Headings{"#", "Chapter Name", "Avg. Score", "Sessions"};
// The order must match the View values of frmRemember_choice.cpp (graph 0, advice 1, statistics
// 2), because Seg1_Action chooses what to show from the index alone.
const QStringList kSegments{"Show Graph", "Coach Me", "View Statistics"};
// Three segments of 106 take 318 of the 344 that Seg1's rectangle is wide; a fourth would need 424
// and a wider rectangle.
constexpr int kSegmentWidth = 106;

// Rectangles are left, top, width, height, here and in the list below: {20, 37, 385, 23} ends at x
// 405. The design is returned by value, so that calls such as readOnly() or hidden() can be
// chained on the result.
ControlDesign field(const QString &name, const QRect &rect, int tab)
{
    return ControlDesign::textField(name, rect).tabIndex(tab);
}

ControlDesign label(const QString &name, const QRect &rect, const QString &text, int tab)
{
    return ControlDesign::label(name, rect).text(text).tabIndex(tab);
}

ControlDesign button(const QString &name, const QRect &rect, const QString &caption, int tab)
{
    return ControlDesign::pushButton(name, rect).text(caption).tabIndex(tab);
}

// A figure of the statistics block below the window's edge, and its caption.
ControlDesign figure(const QString &name, const QRect &rect, int tab)
{
    return field(name, rect, tab).align(kRight);
}

// Takes only a left edge and a width because the captions share one row: top 821 and height 20 end
// it at 841, about where the figures start (tops 840 to 844). The whole block lies below the
// design height of 765.
ControlDesign figureCaption(const QString &name, int left, int width, const QString &text, int tab)
{
    return label(name, {left, 821, width, 20}, text, tab).align(kCentred);
}

// Tells `changed` whenever `control` becomes enabled or disabled.
class EnabledFollower : public QObject
{
public:
    // The control becomes the QObject parent, so it deletes the follower with itself; that is why
    // the follower can be created with new and its pointer dropped. The control must not be null,
    // since the filter is installed on it at once.
    EnabledFollower(QWidget *control, std::function<void(bool)> changed)
        : QObject(control), m_control(control), m_changed(std::move(changed))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // value. The event also comes when a parent widget is disabled or enabled, and the
        // callback then runs as well.
        if (watched == m_control && event->type() == QEvent::EnabledChange)
            m_changed(m_control->isEnabled());
        // The event is only observed: returning true would keep it from the control, which needs
        // it to redraw itself greyed or normal.
        return false;
    }

private:
    QWidget *m_control;
    std::function<void(bool)> m_changed;
};

} // namespace

// The steps depend on each other in this order: AddMenuHandlers uses the menu model that Layout
// installs and keeps pointers to buttons that CreateControls makes.
void frmRemember::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void frmRemember::Layout()
{
    setMenuBarModel(MenuBar3::instance());
    // An ordinary, resizable window with every box and its menu bar, centred and shown at
    // once: the settings' defaults.
    WindowSettings settings;
    settings.title = QStringLiteral("Tarnwick Version 5.0");
    settings.width = 1277;
    settings.height = 765;
    applySettings(settings);
    // Set after applySettings, so these limits replace any set before them. They let the window
    // shrink far below its design size of 1277 by 765 and grow well past it.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

// The chart, txtCoach and staCount overlap in the right half. The chart alone starts visible,
// which agrees with segment 0 that Seg1_Open selects; afterwards Seg1_Action shows one of the
// three at a time. Controls that are hidden or outside the window are still in use:
// showChosenChapter pushes cmdGetChapter, for example, and fills txtHighScore. cmdClearChapter
// starts disabled because no chapter is chosen yet; List1_Change enables it.
void frmRemember::CreateControls()
{
    // clang-format off
    buildControls({
        MultiColumnListBox::design("List1", {20, 68, 1237, 246}, kList1Headings).tabIndex(0),
        button("cmdExit", {1196, 725, 61, 20}, "Exit", 1),
        field("txtK", {20, 37, 385, 23}, 2).readOnly(),
        field("txtChapter", {497, 799, 209, 26}, 3).hidden(),
        field("txtDate", {727, 799, 127, 26}, 4).hidden(),
        field("txtScore", {887, 799, 122, 26}, 5).hidden(),
        field("txtCount", {22, 783, 80, 22}, 6),
        label("Label1", {497, 775, 100, 20}, "Chapter Name", 7).hidden(),
        label("Label2", {728, 776, 100, 20}, "Date", 8).hidden(),
        label("Label3", {888, 775, 100, 20}, "Score", 9).hidden(),
        button("cmdCalculate", {1297, 475, 97, 20}, "Calculate", 10).hidden(),
        MultiColumnListBox::design("List2", {20, 404, 599, 290}, kList2Headings, false)
            .tabIndex(11),
        field("txtCount2", {1307, 286, 60, 28}, 12).align(kRight),
        field("txtAverage", {1314, 340, 80, 22}, 13).hidden(),
        Chart123Canvas::design("Chart123Canvas1", {640, 365, 622, 332}).tabIndex(14),
        // Lies on the chart's top strip, which the chart keeps free for it; a label draws no
        // background, so the chart shows through.
        label("lblGraph", {640, 365, 622, 38}, "Untitled", 0)
            .size(15).align(kCentredTop).colour(kRed).wrap().parent("Chart123Canvas1"),
        field("txt3", {1143, 803, 80, 22}, 15).text("95"),
        field("txt2", {962, 774, 80, 22}, 16).text("67"),
        field("txt1", {1021, 803, 93, 22}, 17).text("08/29/12"),
        button("cmdGraph1", {1297, 597, 187, 19}, "Graph Lowest Scores", 18).hidden(),
        button("cmdNext", {325, 785, 80, 20}, "Untitled", 20),
        field("txtMe", {683, 771, 166, 25}, 21),
        field("txtColNum", {215, 784, 91, 23}, 22).text("txtColNum"),
        field("txtListCount", {1235, 874, 80, 22}, 25),
        field("txtTitle", {422, 773, 256, 22}, 26),
        button("cmdGetChapter", {1297, 532, 177, 20}, "Get Chapter Results", 38).hidden(),
        button("cmdErase", {14, 725, 176, 20}, "Clear All Study Statistics", 39),
        button("cmdWorst", {22, 323, 210, 20}, "Show Me My Worst Chapters", 40),
        label("Label4", {20, 17, 361, 20}, "Chapter By Chapter Results", 41),
        field("txtE", {814, 771, 80, 22}, 43),
        figureCaption("lblHighScore", 280, 79, "High Score", 44),
        figure("txtHighScore", {293, 842, 52, 21}, 45),
        figureCaption("lblLast10", 464, 110, "Last 10 Sessions", 46),
        figure("txtLast10", {474, 842, 52, 21}, 47),
        figureCaption("lblLast101", 357, 110, "Avg All Sessions", 48),
        figure("txtAllSessions", {371, 841, 52, 21}, 49),
        button("cmdClearChapter", {196, 725, 256, 20}, "Clear Study Statistics Current Chapter",
               53).disabled(),
        figureCaption("lblLast102", 660, 110, "# Of Sessions", 54),
        figure("txtLowScore", {216, 844, 65, 20}, 55),
        figureCaption("lblHighScore1", 209, 79, "Low Score", 56),
        figure("txtLast5", {576, 841, 52, 21}, 57),
        figureCaption("lblLast1022", 563, 110, "Last 5 Sessions", 58),
        figure("txtUnder50", {840, 840, 54, 22}, 59),
        figureCaption("lblLast10211", 826, 110, "Under 50%", 60),
        figureCaption("lblLast1021", 739, 110, "Under 70%", 61),
        figure("txtUnder70", {767, 840, 54, 22}, 62),
        label("lblName", {20, 380, 599, 20}, "Untitled", 63),
        figure("txtOver80", {922, 840, 54, 22}, 64),
        figureCaption("lblLast102111", 894, 110, "Over 80%", 65),
        figure("txtOver90", {988, 840, 54, 22}, 66),
        figureCaption("lblLast1021111", 960, 110, "Over 90%", 67),
        figureCaption("lblLast10211111", 1032, 110, "100%", 68),
        figure("txt100", {1060, 840, 54, 22}, 69),
        SegmentedControl::design("Seg1", {767, 329, 344, 24}, kSegments, kSegmentWidth)
            .tabIndex(70),
        // Anchored to neither edge.
        label("staCount", {715, 403, 472, 307}, "Untitled", 72)
            .wrap().align(kTopLeft).locks({}).hidden(),
        button("PushButton1", {1288, 635, 136, 20}, "All Chapters", 73).hidden(),
        button("cmdGetStuff", {586, 733, 112, 20}, "Get Statistics", 74).hidden(),
        field("txtHours", {1297, 172, 80, 22}, 75).hidden(),
        field("txtMinutes", {1288, 138, 80, 22}, 76).hidden(),
        ControlDesign::timer("Timer100", Timer::Off, 1000),
        button("cmdTime", {1297, 217, 80, 20}, "Time", 77).hidden(),
        field("txtSeconds", {1288, 104, 80, 22}, 78).hidden(),
        // Nothing prints the results, so the button is there but unavailable.
        button("cmdPrint", {761, 725, 80, 20}, "Print", 79).disabled(),
        field("txtSession", {1314, 374, 80, 22}, 80),
        label("lblTitle", {422, 9, 744, 51}, "Untitled", 81)
            .size(18).align(kCentredTop).colour(kRed).wrap(),
        field("txtCount3", {1196, 37, 49, 23}, 83).readOnly().align(kRight),
        label("Label5", {1157, 17, 100, 20}, "Total Sessions", 84),
        // The running number of List2's rows.
        field("txtNum", {1112, 329, 65, 22}, 85).align(kRight).hidden(),
        button("cmdRead", {682, 725, 67, 20}, "Read", 86),
        label("Label6", {244, 323, 307, 22},
              "Click On A Chapter Cell Above To See More Detailed Statistics\r", 87).size(10),
        ControlDesign::textArea("txtCoach", {661, 363, 574, 331}).readOnly().tabIndex(88).hidden(),
        button("PushButton2", {894, 725, 291, 20}, "Load Incorrectly Answered Questions Only", 89),
        button("cmdChangeName", {466, 725, 108, 20}, "Change Name", 90),
        field("txtChangeName", {449, 699, 140, 22}, 91).hidden(),
        field("txtX", {196, 699, 80, 22}, 92).hidden(),
    });
    // clang-format on

    // The lists and the segmented control have no Open event of their own: their set-up
    // runs once the controls exist, before the window's opening.
    on("List1", &MultiColumnListBox::Change, this, &frmRemember::List1_Change);
    onOpen("List1", [this] { List1_Open(); });
    on("cmdExit", &PushButton::Action, this, &frmRemember::cmdExit_Action);
    on("cmdCalculate", &PushButton::Action, this, &frmRemember::cmdCalculate_Action);
    onOpen("List2", [this] { List2_Open(); });
    on("List2", &MultiColumnListBox::Change, this, &frmRemember::List2_Change);
    // A callable set on the list rather than an event hook, because the list needs an answer: the
    // order of the two rows goes out through result, and the return value is that of
    // List2_CompareRows.
    List2()->CompareRows = [this](int row1, int row2, int column, int &result) {
        return List2_CompareRows(row1, row2, column, result);
    };
    on("cmdGraph1", &PushButton::Action, this, &frmRemember::cmdGraph1_Action);
    on("cmdNext", &PushButton::Action, this, &frmRemember::cmdNext_Action);
    on("cmdGetChapter", &PushButton::Action, this, &frmRemember::cmdGetChapter_Action);
    on("cmdErase", &PushButton::Action, this, &frmRemember::cmdErase_Action);
    on("cmdWorst", &PushButton::Action, this, &frmRemember::cmdWorst_Action);
    on("cmdClearChapter", &PushButton::Action, this, &frmRemember::cmdClearChapter_Action);
    on("Seg1", &SegmentedControl::Action, this, &frmRemember::Seg1_Action);
    onOpen("Seg1", [this] { Seg1_Open(); });
    on("PushButton1", &PushButton::Action, this, &frmRemember::PushButton1_Action);
    // List1_Change pushes this hidden button and writes the narrative straight afterwards from the
    // figures the handler has refreshed, so the handler has to finish before Push() returns.
    on("cmdGetStuff", &PushButton::Action, this, &frmRemember::cmdGetStuff_Action);
    // The design creates the timer with Timer::Off, so hooking it here does not start it.
    on("Timer100", &Timer::Action, this, &frmRemember::Timer100_Action);
    on("cmdTime", &PushButton::Action, this, &frmRemember::cmdTime_Action);
    on("cmdRead", &PushButton::Action, this, &frmRemember::cmdRead_Action);
    on("PushButton2", &PushButton::Action, this, &frmRemember::PushButton2_Action);
    on("cmdChangeName", &PushButton::Action, this, &frmRemember::cmdChangeName_Action);
    // The handler's bool must be passed on, not dropped: it is the answer to the code that
    // delivered the key.
    onKeyDown("txtChangeName", [this](const QString &key) { return txtChangeName_KeyDown(key); });
}

void frmRemember::AddMenuHandlers()
{
    // Each Options item does what the button of the same caption does.
    const auto add = [this](const char *item, PushButton *button) {
        // The button pointer is captured by value because the handler runs long after this
        // function has returned. Going through Push() keeps a single path, so that a change to the
        // button's hook reaches the menu item too.
        addMenuHandler(QString::fromLatin1(item), [button] {
            button->Push();
            return true;
        });
    };
    // The item names are plain strings that the compiler cannot check; they must equal those used
    // by the menu accessors in the class header.
    add("mnuClearAllRemember", cmdErase());
    add("mnuClearStudyChapter", cmdClearChapter());
    add("mnuChangeName", cmdChangeName());

    // Clearing the current chapter is offered only while there is a chapter to clear.
    const QString chapterItem = QStringLiteral("mnuClearStudyChapter");
    MenuBarModel *bar = menuBarModel();
    // The follower reports changes only, so the starting state is copied by hand. The button is
    // created disabled, and the item therefore starts unavailable as well.
    bar->setAutoEnable(chapterItem, cmdClearChapter()->isEnabled());
    // When a chapter is chosen, List1_Change enables the button, Qt sends EnabledChange and the
    // callback passes true to the item; enabling it again sends no event. The callback holds
    // copies of bar and chapterItem, as both locals are gone by then.
    new EnabledFollower(cmdClearChapter(),
                        [bar, chapterItem](bool on) { bar->setAutoEnable(chapterItem, on); });
}
