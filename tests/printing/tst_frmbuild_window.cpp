/*
 * Drives the printing centre window, frmBuild, through its own controls and checks what it shows,
 * what it stores in the Settings1 row and what it does to the test window, frmMain. Tests go
 * through openTestWindow(), which installs a fresh bank, sets the chapter and opens the test
 * window; only the last test does without it. The first call of frmBuild::instance() then opens
 * the window, which takes its title, count, mode and settings at that moment, so whatever a test
 * varies has to be set before it. Stored results are read back through stored(), on a separate
 * connection, and compared with the fields and with the window's record set rs. cleanup() closes
 * the windows after every row, so that the next instance() call builds new ones.
 */
#include "Contrast.h"
#include "Database.h"
#include "Fixture.h"
#include "Line.h"
#include "PopupMenu.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Stored print settings that differ from the defaults; "Burns" holds two questions and
// "Cuts" one, so the whole bank holds three.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Correct,
  Incorrect, Score, Count, Total, Chapter)
VALUES ('Stored Face', '17', '11', '#112233', '#445566', 'Bypass Answer Button', '0', '0', '0',
  '0', '0', 'Burns');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0'),
  ('Cuts', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo) VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1', ''),
  ('Cover a burn with?', 'Cling film', 'Cotton wool', 'Towel', 'Nothing', 'A', 'Burns', '2', '2',
   '1', ''),
  ('Press on a cut for?', '1 s', '10 s', '10 min', '1 h', 'C', 'Cuts', '1', '3', '1', '');
)";

// The print settings as text, named after their columns, which do not say what they hold here:
// fontbold is the screen font size, fontItal the printer font size, fontColor the title colour and
// backcolor the text colour. They stay strings because the window stores sizes exactly as typed,
// "abc" included.
struct Stored
{
    QString fontmain, fontbold, fontItal, fontColor, backcolor;
};

// Reads the row anew on a connection of its own, so it reports what reached the database and not
// what the window holds in its fields or in rs. Call it again after every push or choice; an
// earlier result does not follow later changes.
Stored stored()
{
    Database db;
    Fixture::connect(db);
    const RecordSet row = SettingsTable::row(db);
    // The values fill Stored by position, so this order must stay that of its members; a swap
    // would still compile, as all five are strings.
    return {row.Field(QStringLiteral("fontmain")), row.Field(QStringLiteral("fontbold")),
            row.Field(QStringLiteral("fontItal")), row.Field(QStringLiteral("fontColor")),
            row.Field(QStringLiteral("backcolor"))};
}

// The design: every control in creation order with its class, its rectangle in window
// coordinates (a line's end points as its corners) and its caption or text.
struct Designed
{
    // Must equal the control's objectName(); it is also the message shown when a check on that
    // control fails.
    const char *name;
    // Compared with metaObject()->className(), so it names the exact class and not a base class of
    // it.
    const char *kind;
    QRect rect;
    // nullptr skips the text check, for texts that depend on the stored settings or the bank and
    // for the swatches; an empty string is a real expectation that nothing is shown.
    const char *text;
};

// Entry i is compared with controls().at(i), so the order counts as much as the contents: a
// control added to the window needs its entry at the same place. Four plain numbers are x, y,
// width and height. Line1 is built from two corner points instead, and since QRect counts its
// corners in, topLeft() and topRight() give back exactly (42, 245) and (304, 245).
const Designed kDesign[] = {
    {"GroupBox1", "GroupBox", {29, 36, 298, 344}, ""},
    {"optNoAnswers", "RadioButton", {45, 52, 216, 24}, "Print Test Without Answers"},
    {"optAnswers", "RadioButton", {45, 87, 230, 24}, "Print Test With Answers"},
    {"optNotes", "RadioButton", {45, 123, 260, 24}, "Print Test With Notes But No Answers"},
    {"optNotesAnswers", "RadioButton", {45, 159, 249, 24}, "Print Test With Notes And Answers"},
    {"cmdAnswers", "PushButton", {93, 248, 165, 20}, "Print Answers"},
    {"cmdBuild", "PushButton", {109, 195, 127, 21}, "Build Test "},
    {"cmdAnswerSheet", "PushButton", {93, 289, 165, 20}, "Print Answer Sheets"},
    {"cmdCorrection", "PushButton", {58, 334, 236, 20}, "Print Answer Sheet Correction Key"},
    {"Line1", "Line", QRect(QPoint(42, 245), QPoint(304, 245)), ""},
    {"cmdExit", "PushButton", {1184, 435, 63, 21}, "Exit"},
    {"cmdPrintPictures", "PushButton", {44, 435, 261, 20}, "Print Questions With Images"},
    {"txtTerms", "TextField", {461, 427, 172, 22}, "txtTerms"},
    {"txtDef", "TextField", {879, 420, 161, 29}, "txtDef"},
    {"txtN", "TextField", {370, 419, 110, 20}, "txtN"},
    {"txtP", "TextField", {368, 434, 97, 21}, "txtP"},
    {"GroupBox3", "GroupBox", {860, 37, 372, 201}, ""},
    {"cmCustomTest", "PushButton", {888, 56, 196, 20}, "Print Your Custom Test"},
    {"cmdCustomJeopardy", "PushButton", {888, 90, 236, 20}, "Print Your Custom Jeopardy Test"},
    {"cmdGlossary", "PushButton", {888, 128, 229, 20}, "Print Terminology Glossary"},
    {"chkNumbered", "CheckBox", {1129, 132, 78, 19}, "Number?"},
    {"cmdTermTest", "PushButton", {888, 165, 196, 20}, "Random Terminology Test"},
    {"cmdRanJep", "PushButton", {888, 201, 190, 20}, "Random Jeopardy Test"},
    {"txtRanTest", "TextField", {1092, 165, 38, 19}, ""},
    {"txtJep", "TextField", {1092, 200, 38, 20}, ""},
    {"StaticText4", "Label", {1142, 165, 81, 20}, "# Questions"},
    {"StaticText5", "Label", {1142, 200, 81, 20}, "# Questions"},
    {"GroupBox4", "GroupBox", {870, 293, 317, 127}, ""},
    {"cmdFlash1", "PushButton", {912, 314, 233, 20}, "Print Side 1 Of Flashcards"},
    {"cmdFlash2", "PushButton", {912, 352, 230, 20}, "Print Side 2 Of Flashcards"},
    {"cmdRead", "PushButton", {1123, 390, 49, 20}, "Help"},
    {"GroupBox5", "GroupBox", {348, 37, 496, 387}, ""},
    {"GroupBox2", "GroupBox", {409, 69, 374, 122}, ""},
    {"optDefaultTitle", "RadioButton", {421, 87, 144, 25}, "Use Default Title"},
    {"txtTestTitle", "TextField", {421, 152, 348, 20}, nullptr}, // filled at opening
    {"StaticText1", "Label", {519, 127, 157, 16}, "Test Title"},
    {"optCustomTitle", "RadioButton", {628, 90, 141, 18}, "Custom Title"},
    {"recTitleColor", "Rectangle", {472, 233, 61, 51}, nullptr},
    {"recTextColor", "Rectangle", {648, 233, 61, 51}, nullptr},
    {"popFont", "PopupMenu", {371, 360, 222, 24}, "Change Font"},
    {"txtFont", "TextField", {373, 327, 220, 21}, nullptr},
    {"cmdRestore", "PushButton", {441, 393, 77, 20}, "Defaults"},
    {"txtFontSize", "TextField", {739, 326, 51, 22}, nullptr},
    {"StaticText2", "Label", {373, 302, 210, 24}, "Typeface"},
    {"StaticText3", "Label", {599, 301, 106, 19}, "Printer Font"},
    {"cmdChange", "PushButton", {684, 361, 66, 20}, "Change"},
    {"StaticText6", "Label", {441, 202, 123, 24}, "Title Color"},
    {"StaticText7", "Label", {617, 202, 123, 24}, "Text  Color"},
    {"StaticText8", "Label", {711, 301, 119, 19}, "Screen Font Size"},
    {"txtPrintFont", "TextField", {627, 326, 51, 22}, nullptr},
    {"StaticText10", "Label", {409, 48, 244, 20}, "Test Title"},
    {"txtCount", "TextField", {497, 439, 115, 24}, nullptr}, // the set's size at opening
    {"cmdTitleColor", "PushButton", {654, 420, 99, 21}, "Title Color"},
    {"cmdTextColor", "PushButton", {759, 436, 99, 20}, "Text Color"},
    {"PushButton1", "PushButton", {44, 392, 261, 20}, "Print Question And Correct Answer"},
    {"StaticText9", "Label", {348, 12, 244, 20}, "Titles And Typefaces"},
    {"StaticText11", "Label", {29, 12, 244, 20}, "Choose Print Options"},
    {"StaticText12", "Label", {860, 12, 244, 20}, "Terminology Section"},
    {"StaticText13", "Label", {869, 270, 244, 20}, "Flash Cards"},
};

// Controls that exist but are hidden; the layout test requires every control not named here to be
// unhidden, so the list has to be complete in both directions.
const QStringList kHidden{"txtTerms", "txtDef",        "txtN",        "txtP",
                          "txtCount", "cmdTitleColor", "cmdTextColor"};
// The radio buttons that enable cmdBuild. The title choices are left out on purpose: they form a
// set of their own and leave the button alone.
const QStringList kKinds{"optNoAnswers", "optAnswers", "optNotes", "optNotesAnswers"};

// Adds up the offsets of all parents between the two, so a control inside group boxes compares
// directly with the design. cmdBuild, designed at (109, 195) in a GroupBox1 at (29, 36), sits at
// (80, 159) in its parent and comes out as (109, 195) again. The content must be an ancestor of
// the control, as mapTo() requires.
QRect inContent(const QWidget *control, const QWidget *content)
{
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

// Finds the text by Qt base class, so one branch serves push buttons, radio buttons and check
// boxes alike. A control of another class, such as Line, gives a null string, which compares equal
// to the empty text in its design entry.
QString shownText(const QObject *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const Label *>(control))
        return label->text();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (auto *menu = qobject_cast<const QComboBox *>(control))
        return menu->currentText();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

} // namespace

// Qt Test runs the private slots as tests, calling a slot ending in _data first to get the rows of
// the test it is named after. One object serves all of them, so the members at the end keep their
// state from row to row unless cleanup() or the test clears it.
class FrmBuildWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every row, also after a failed check, which leaves the test
    // function early.
    void cleanup()
    {
        // A window left open would be handed out again by the next instance() call, with the texts
        // and choices of the previous row still in it.
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_picker.asked.clear();
        // In the colour row where a key opens no picker, the queued answer is not asked for; left
        // here, it could confirm a later row that is meant to be cancelled.
        m_picker.answers.clear();
    }

    // The rows separate two sources: the count follows the set the test window was opened on,
    // while the title follows the text in its txtK when the printing centre opens.
    void opening_data()
    {
        QTest::addColumn<QString>("chapter"); // the test window's set
        QTest::addColumn<bool>("rewrite"); // the test window's txtK written over with txtK
        QTest::addColumn<QString>("txtK");
        QTest::addColumn<QString>("mode"); // the table of contents' txtDetect
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("maximised");

        // "All" takes in both chapters, two questions of Burns and one of Cuts, hence 3.
        QTest::newRow("every chapter") << "All" << false << ""
                                       << "Normal"
                                       << "All Chapters"
                                       << "3" << false;
        QTest::newRow("a chapter, maximised") << "Burns" << false << ""
                                              << "Max"
                                              << "Burns"
                                              << "2" << true;
        // txtK now says "aLL" over a set still opened on Burns, so the title becomes "All
        // Chapters" while the count stays 2. The mode is matched without regard to case as well.
        QTest::newRow("any case") << "Burns" << true << "aLL"
                                  << "max"
                                  << "All Chapters"
                                  << "2" << true;
        QTest::newRow("empty txtK, no mode") << "Cuts" << true << ""
                                             << ""
                                             << ""
                                             << "1" << false;
        // The spaces around the chapter are kept in the title, and "Maximum" does not maximise:
        // the mode has to match as a whole, not by its beginning.
        QTest::newRow("chapter as written, other mode") << "Cuts" << true << " Cuts "
                                                        << "Maximum"
                                                        << " Cuts "
                                                        << "1" << false;
    }
    void opening()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, rewrite);
        QFETCH(QString, txtK);
        QFETCH(QString, mode);
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(bool, maximised);
        // The test window has to be open before its txtK is written over; this way the set is
        // already chosen and only the title can change.
        frmMain *main = openTestWindow(chapter);
        if (rewrite)
            main->txtK()->setText(txtK);
        // Set before the printing centre is requested, because the mode takes effect as that
        // window opens.
        frmContents::instance()->txtDetect()->setText(mode);

        frmBuild *w = frmBuild::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Marrowdale Printing Center"));
        QCOMPARE(w->txtTestTitle()->text(), title);
        QCOMPARE(w->txtCount()->text(), count);
        QCOMPARE(w->isMaximized(), maximised);
        // A maximised window gets its size from the screen, so the designed size can be checked
        // only in the other rows.
        if (!maximised)
            QCOMPARE(w->content()->size(), QSize(1280, 479));

        // The five settings as stored, and the row left in rs.
        QCOMPARE(w->recTitleColor()->FillColor(), QColor(0x11, 0x22, 0x33));
        // The text colour comes from the column called backcolor; fontColor belongs to the title
        // swatch above.
        QCOMPARE(w->recTextColor()->FillColor(), QColor(0x44, 0x55, 0x66));
        QCOMPARE(w->txtFont()->text(), QStringLiteral("Stored Face"));
        QCOMPARE(w->txtFontSize()->text(), QStringLiteral("17"));
        QCOMPARE(w->txtPrintFont()->text(), QStringLiteral("11"));
        QCOMPARE(w->rs.Field(QStringLiteral("fontmain")), QStringLiteral("Stored Face"));
        // The pop-up is a chooser only: it does not show the stored typeface.
        QCOMPARE(w->popFont()->currentText(), QStringLiteral("Change Font"));
        QVERIFY(w->Backdrop());
    }

    // Changes the title, both radio sets and a size, so that a window that was rebuilt or filled
    // again would show up in at least one of them.
    void aSecondRequestKeepsTheWindowAsLeft()
    {
        openTestWindow(QStringLiteral("Burns"));
        // A QPointer turns null when its object is deleted, which is how the test can later tell
        // that the closed window is really gone.
        QPointer<frmBuild> w = frmBuild::instance();
        w->optCustomTitle()->setValue(true);
        w->txtTestTitle()->setText(QStringLiteral("Mock Exam"));
        w->optNotes()->setValue(true);
        w->txtPrintFont()->setText(QStringLiteral("14"));

        // The test window's "Print" shows the same window, nothing read again.
        frmMain::instance()->cmdBuild_Action();
        QCOMPARE(frmBuild::instance(), w.data());
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Mock Exam"));
        QVERIFY(w->optCustomTitle()->Value());
        QVERIFY(w->optNotes()->Value());
        QVERIFY(w->cmdBuild()->isEnabled());
        QCOMPARE(w->txtPrintFont()->text(), QStringLiteral("14"));

        // A fresh window starts afresh.
        w->Close();
        // Closing only posts the deletion. Sending the DeferredDelete events here carries it out
        // at once, without waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        frmBuild *fresh = frmBuild::instance();
        QCOMPARE(fresh->txtTestTitle()->text(), QStringLiteral("Burns"));
        QVERIFY(fresh->optDefaultTitle()->Value());
        QVERIFY(!fresh->optNotes()->Value());
        QVERIFY(!fresh->cmdBuild()->isEnabled());
        // The 14 typed earlier was not stored, so the new window reads 11 from the row again.
        QCOMPARE(fresh->txtPrintFont()->text(), QStringLiteral("11"));
    }

    void layoutFollowsTheDesign()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        QCOMPARE(w->minimumSize(), QSize(64, 64));
        QCOMPARE(w->maximumSize(), QSize(32000, 32000));
        QVERIFY(!w->menuBarModel());

        const QList<QPointer<QObject>> controls = w->controls();
        // Checked before the loop, since the loop runs over the controls and uses the same index
        // into kDesign; with one control too many it would read past the end of the table.
        QCOMPARE(controls.size(), int(std::size(kDesign)));
        for (int i = 0; i < controls.size(); ++i) {
            const Designed &designed = kDesign[i];
            const QString name = QString::fromLatin1(designed.name);
            auto *control = qobject_cast<QWidget *>(controls.at(i).data());
            QVERIFY2(control, designed.name);
            QCOMPARE(control->objectName(), name);
            // Both sides are C strings here, and QCOMPARE compares those by content and not by
            // address.
            QCOMPARE(control->metaObject()->className(), designed.kind);
            if (auto *line = qobject_cast<Line *>(control)) {
                // A line is checked by its end points, not by its widget rectangle. They are
                // relative to its parent, so the parent's offset is added to bring them into
                // window coordinates.
                const QPoint offset = line->parentWidget()->mapTo(w->content(), QPoint(0, 0));
                QCOMPARE(line->points().translated(offset),
                         QLine(designed.rect.topLeft(), designed.rect.topRight()));
            } else {
                QCOMPARE(inContent(control, w->content()), designed.rect);
            }
            if (designed.text)
                QCOMPARE(shownText(control), QString::fromUtf8(designed.text));
            // isHidden() tells whether the control itself was hidden, so the result does not
            // depend on whether its parents are on screen.
            QCOMPARE(control->isHidden(), kHidden.contains(name));
            // cmdBuild alone starts disabled, since no print kind has been chosen yet.
            QCOMPARE(control->isEnabled(), name != QLatin1String("cmdBuild"));
            if (auto *label = qobject_cast<Label *>(control)) {
                QVERIFY2(label->font().bold(), designed.name);
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            }
        }

        // Each control inside its group box.
        QCOMPARE(w->cmdBuild()->parentWidget(), w->GroupBox1());
        // The position checks above cannot see nesting, because they work in window coordinates; a
        // control placed over a box without belonging to it would pass them.
        QCOMPARE(w->GroupBox2()->parentWidget(), w->GroupBox5());
        QCOMPARE(w->txtTestTitle()->parentWidget(), w->GroupBox2());
        QCOMPARE(w->chkNumbered()->parentWidget(), w->GroupBox3());
        QCOMPARE(w->cmdRead()->parentWidget(), w->GroupBox4());

        QCOMPARE(w->txtTestTitle()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        for (TextField *right : {w->txtPrintFont(), w->txtFontSize(), w->txtRanTest(), w->txtJep()})
            QCOMPARE(right->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w->popFont()->itemText(0), QStringLiteral("Change Font"));
        QCOMPARE(w->popFont()->currentIndex(), 0);
        QVERIFY(!w->chkNumbered()->isChecked());
        QVERIFY(w->optDefaultTitle()->Value());
        QVERIFY(!w->optCustomTitle()->Value());
        for (const QString &kind : kKinds)
            QVERIFY(!w->control<RadioButton>(kind)->Value());
        QCOMPARE(w->recTitleColor()->BorderWidth(), 1);
    }

    // Every caption on the blue backdrop, the labels' and the choices', reads at 4.5:1 or
    // better wherever in its control its text may fall; the marks of the choices keep their
    // dark colour on the indicators' white.
    void everyCaptionReadsOnTheBackdrop()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        // Taken once for the window, as every caption is measured against its own area of the same
        // picture.
        const QImage picture = Contrast::backdrop(w->content());
        QStringList unreadable;
        int captions = 0;
        for (const QPointer<QObject> &object : w->controls()) {
            auto *control = qobject_cast<QWidget *>(object.data());
            // Picks the controls whose text lies straight on the backdrop. Push buttons, fields
            // and group boxes do not match and are not measured.
            const bool caption = qobject_cast<QLabel *>(control)
                || qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control);
            if (!caption || control->isHidden())
                continue;
            ++captions;
            const QRect area(control->mapTo(w->content(), QPoint(0, 0)), control->size());
            const double ratio = Contrast::overPicture(
                control->palette().color(QPalette::WindowText), picture, area);
            // Failures are collected instead of ending the test at the first one, so a single run
            // names every unreadable caption with its ratio to two decimals.
            if (ratio < Contrast::kReadable)
                unreadable
                    << QStringLiteral("%1 %2").arg(control->objectName()).arg(ratio, 0, 'f', 2);
        }
        // The 13 labels, 6 radio buttons and 1 check box of the design. Without this count, the
        // test would also pass if the casts matched nothing and no caption were measured.
        QCOMPARE(captions, 20);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
        const QList<QAbstractButton *> choices{w->optNoAnswers(), w->optDefaultTitle(),
                                               w->chkNumbered()};
        // The palette keeps two colours apart: WindowText for the caption, measured above, and
        // Text for the mark, which lies on white and so needs a dark colour.
        for (const QAbstractButton *choice : choices)
            QVERIFY(Contrast::ratio(choice->palette().color(QPalette::Text), Qt::white)
                    >= Contrast::kReadable);
    }

    void aPrintKindEnablesBuildTest_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kKinds)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void aPrintKindEnablesBuildTest()
    {
        QFETCH(QString, kind);
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        // The button has to start disabled, or the check after the click would prove nothing.
        QVERIFY(!w->cmdBuild()->isEnabled());
        // By the user's click.
        QTest::mouseClick(w->control<RadioButton>(kind), Qt::LeftButton);
        QVERIFY(w->control<RadioButton>(kind)->Value());
        QVERIFY(w->cmdBuild()->isEnabled());
        // Another kind keeps it enabled; the title choice is another set.
        const QString other = kind == kKinds.first() ? kKinds.last() : kKinds.first();
        // The other kind differs from the clicked one in every row: optNoAnswers is paired with
        // optNotesAnswers, the last in the list, and the remaining three with optNoAnswers.
        w->control<RadioButton>(other)->setValue(true);
        QVERIFY(!w->control<RadioButton>(kind)->Value());
        QVERIFY(w->cmdBuild()->isEnabled());
        QVERIFY(w->optDefaultTitle()->Value());
    }

    // Sets one choice in each group and then changes the first group again; if all six buttons
    // excluded one another, choosing a title would clear the print kind, or the other way round.
    void theTwoRadioSetsAreIndependent()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        w->optAnswers()->setValue(true);
        w->optCustomTitle()->setValue(true);
        QVERIFY(w->optAnswers()->Value());
        QVERIFY(!w->optDefaultTitle()->Value());
        w->optNotesAnswers()->setValue(true);
        QVERIFY(!w->optAnswers()->Value());
        QVERIFY(w->optCustomTitle()->Value());
    }

    void escapePushesPushButton1AndReturnNothing()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        // QSignalSpy cannot be copied, so the list holds shared pointers to the spies, each with
        // its button's name for the failure message.
        QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
        // The search goes down through the group boxes and includes hidden buttons, so
        // cmdTitleColor and cmdTextColor are watched too.
        for (PushButton *button : w->findChildren<PushButton *>())
            spies.append(
                {button->objectName(), std::make_shared<QSignalSpy>(button, &PushButton::Action)});
        // The number of PushButton entries in kDesign. It guards against a search that misses
        // buttons and so passes without watching them.
        QCOMPARE(spies.size(), 19);

        w->txtTestTitle()->setFocus();
        // Return and the keypad's Enter are separate key codes, so both are tried, each in a
        // different field.
        QTest::keyClick(w->txtTestTitle(), Qt::Key_Return);
        QTest::keyClick(w->txtFontSize(), Qt::Key_Enter);
        for (const auto &[name, spy] : spies)
            QVERIFY2(spy->isEmpty(), qPrintable(name));

        QTest::keyClick(w->txtTestTitle(), Qt::Key_Escape);
        // The spies keep counting from the start of the test. As all were empty just before, a
        // count of 1 can only come from Escape.
        for (const auto &[name, spy] : spies)
            QCOMPARE(spy->count(), name == QLatin1String("PushButton1") ? 1 : 0);
    }

    // The sizes go into the row as typed, without being turned into numbers: an empty text stays
    // empty, and " 12abc" keeps its space and letters.
    void typefaceChoiceStoresTypefaceAndScreenSize_data()
    {
        QTest::addColumn<QString>("screenSize");
        QTest::newRow("a size") << "15";
        QTest::newRow("empty, as typed") << "";
        QTest::newRow("not a number") << " 12abc";
    }
    void typefaceChoiceStoresTypefaceAndScreenSize()
    {
        QFETCH(QString, screenSize);
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        PopupMenu *faces = w->popFont();
        const QStringList families = QFontDatabase::families();
        // Row 0 is the "Change Font" caption and the installed families follow it, so the last row
        // is count() - 1.
        QCOMPARE(faces->count(), 1 + families.size());

        w->txtFontSize()->setText(screenSize);
        // A typeface choice must leave the printer size alone. The 30 typed here differs from the
        // stored 11, so storing it by mistake would show below.
        w->txtPrintFont()->setText(QStringLiteral("30"));
        // Leaving the field stores nothing, nor does a row set by code.
        w->txtFontSize_LostFocus();
        // setCurrentIndex() does not emit activated(), the signal QComboBox keeps for the user's
        // own choice, so the stored typeface has to be the old one still.
        faces->setCurrentIndex(faces->count() - 1);
        QCOMPARE(stored().fontbold, QStringLiteral("17"));
        QCOMPARE(stored().fontmain, QStringLiteral("Stored Face"));

        // The user's choice, the first row as any other.
        for (int row : {int(faces->count() - 1), 0}) {
            faces->setCurrentIndex(row);
            // Stands in for the user's pick. The row is set first, so that the shown text and the
            // signal's argument agree, as they do after a real choice.
            Q_EMIT faces->activated(row);
            const Stored after = stored();
            QCOMPARE(w->txtFont()->text(), faces->itemText(row));
            QCOMPARE(after.fontmain, faces->itemText(row));
            QCOMPARE(after.fontbold, screenSize);
            QCOMPARE(after.fontItal, QStringLiteral("11"));
            // The window's own record set has to follow the write, or it would go on giving the
            // old typeface.
            QCOMPARE(w->rs.Field(QStringLiteral("fontmain")), faces->itemText(row));
        }
        // The loop ends on row 0, so its caption is what remains stored as the typeface.
        QCOMPARE(stored().fontmain, QStringLiteral("Change Font"));
    }

    // Push of cmdChange writes typeface, screen size and printer size together, where a typeface
    // choice leaves the printer size out. Spaces, letters and an empty text all go through
    // unchanged.
    void changeStoresAllThreeAsTyped()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        w->txtFont()->setText(QStringLiteral(" Typed Face "));
        w->txtFontSize()->setText(QStringLiteral("abc"));
        w->txtPrintFont()->setText(QStringLiteral(""));
        w->cmdChange()->Push();
        const Stored after = stored();
        QCOMPARE(after.fontmain, QStringLiteral(" Typed Face "));
        QCOMPARE(after.fontbold, QStringLiteral("abc"));
        // An empty string and a null one compare equal, so this holds whichever of the two the
        // read gives back.
        QCOMPARE(after.fontItal, QString());
        QCOMPARE(after.fontColor, QStringLiteral("#112233"));
        QCOMPARE(w->txtFont()->text(), QStringLiteral(" Typed Face "));
        QCOMPARE(w->rs.Field(QStringLiteral("fontbold")), QStringLiteral("abc"));
    }

    void defaultsStoreAndShowSystemZeroTen()
    {
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        // Moves the pop-up off row 0 first; otherwise a reset to row 0 could not be told from a
        // row left as it was.
        w->popFont()->setCurrentIndex(w->popFont()->count() - 1);
        const QString shownRow = w->popFont()->currentText();
        w->cmdRestore()->Push();
        const Stored after = stored();
        QCOMPARE(after.fontmain, QStringLiteral("System"));
        QCOMPARE(after.fontbold, QStringLiteral("0"));
        QCOMPARE(after.fontItal, QStringLiteral("10"));
        // Neither colour changes, nor the title, nor the pop-up's row.
        QCOMPARE(after.fontColor, QStringLiteral("#112233"));
        QCOMPARE(after.backcolor, QStringLiteral("#445566"));
        QCOMPARE(w->recTextColor()->FillColor(), QColor(0x44, 0x55, 0x66));
        QCOMPARE(w->txtFont()->text(), QStringLiteral("System"));
        QCOMPARE(w->txtFontSize()->text(), QStringLiteral("0"));
        QCOMPARE(w->txtPrintFont()->text(), QStringLiteral("10"));
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Burns"));
        QCOMPARE(w->popFont()->currentText(), shownRow);
    }

    // Both swatches take a click, but only the text swatch answers to a key, which is why the
    // title swatch's key row expects no picker at all.
    void colourPicker_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("asked");

        QTest::newRow("title, confirmed") << "recTitleColor" << false << true << true;
        QTest::newRow("title, cancelled") << "recTitleColor" << false << false << true;
        QTest::newRow("title, a key: no handler") << "recTitleColor" << true << true << false;
        QTest::newRow("text, confirmed") << "recTextColor" << false << true << true;
        QTest::newRow("text, cancelled") << "recTextColor" << false << false << true;
        QTest::newRow("text, a key") << "recTextColor" << true << true << true;
    }
    void colourPicker()
    {
        QFETCH(QString, swatch);
        QFETCH(bool, byKey);
        QFETCH(bool, confirm);
        QFETCH(bool, asked);
        openTestWindow(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        auto *rectangle = w->control<Rectangle>(swatch);
        const bool title = swatch == QLatin1String("recTitleColor");
        const QColor before = rectangle->FillColor();
        const QColor chosen(200, 10, 20);
        // A cancel is scripted by queuing no answer, so only the confirmed rows add a colour.
        if (confirm)
            m_picker.answers << chosen;

        if (byKey) {
            rectangle->setFocus();
            QTest::keyClick(rectangle, Qt::Key_A);
        } else {
            QTest::mouseClick(rectangle, Qt::LeftButton);
        }

        QCOMPARE(m_picker.asked.size(), asked ? 1 : 0);
        // Nothing was recorded in this case, so asked[0] below would be out of range.
        if (!asked)
            return;
        QCOMPARE(m_picker.asked[0].prompt, QStringLiteral("Choose a color"));
        // It opens on black, not on the swatch's colour.
        QCOMPARE(m_picker.asked[0].initial, QColor(Qt::black));
        const Stored after = stored();
        // Picks the column belonging to the clicked swatch; the other one is read too, to show
        // that the choice did not spill over.
        const QString column = title ? after.fontColor : after.backcolor;
        const QString other = title ? after.backcolor : after.fontColor;
        QCOMPARE(rectangle->FillColor(), confirm ? chosen : before);
        // The colour is stored as upper-case hex: 200, 10 and 20 are C8, 0A and 14. QColor::name()
        // writes lower case, hence toUpper() on the old colour.
        QCOMPARE(column, confirm ? QStringLiteral("#C80A14") : before.name().toUpper());
        QCOMPARE(other, title ? QStringLiteral("#445566") : QStringLiteral("#112233"));
        QCOMPARE(w->rs.Field(title ? QStringLiteral("fontColor") : QStringLiteral("backcolor")),
                 column);
    }

    void titles()
    {
        frmMain *main = openTestWindow(QStringLiteral("All"));
        frmBuild *w = frmBuild::instance();
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("All Chapters"));

        w->optCustomTitle()->setValue(true);
        QVERIFY(w->txtTestTitle()->text().isEmpty());
        // focusWidget() gives the window's own focus child, so the check holds even when the
        // window is not the active one on the desktop.
        QCOMPARE(w->focusWidget(), w->txtTestTitle());

        // The chapter of the question on show, not "All Chapters".
        w->optDefaultTitle()->setValue(true);
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Burns"));
        // Changing the chapter field afterwards shows that the default title is read each time it
        // is chosen and not remembered from the first time.
        main->txtChapter()->setText(QStringLiteral("Cuts"));
        // Moves the choice away first, so that the click on the default title is a new choice.
        w->optCustomTitle()->setValue(true);
        QTest::mouseClick(w->optDefaultTitle(), Qt::LeftButton);
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Cuts"));
        // Titles are never stored.
        QCOMPARE(stored().fontmain, QStringLiteral("Stored Face"));
    }

    // Exit restyles the open test window, and takes it up again only when it was on show as
    // the printing centre opened: one hidden then is no test the user was taking.
    void exitRestylesAndShowsTheTestWindow_data()
    {
        QTest::addColumn<bool>("onShow");
        QTest::addRow("on show") << true;
        QTest::addRow("hidden") << false;
    }
    void exitRestylesAndShowsTheTestWindow()
    {
        QFETCH(bool, onShow);
        frmMain *main = openTestWindow(QStringLiteral("Burns"));
        // Has to come before the printing centre is opened, because what counts at Exit is whether
        // the test window was visible at that moment.
        if (onShow)
            main->Show();
        frmBuild *w = frmBuild::instance();
        // Minimised or behind other windows: Exit brings it back.
        main->hide();
        w->txtFont()->setText(QStringLiteral("Exit Face"));
        w->txtFontSize()->setText(QStringLiteral("19"));
        // Stores the face and size; the test window does not take them up until Exit, as the close
        // box test shows.
        w->cmdChange()->Push();

        w->cmdExit()->Push();
        QVERIFY(!WindowRegistry::isOpen<frmBuild>());
        QVERIFY(!w->isVisible());
        // Both rows hid the test window after the printing centre opened, so if it is visible now,
        // Exit has shown it.
        QCOMPARE(main->isVisible(), onShow);
        QCOMPARE(main->txtQuestion()->font().family(), QStringLiteral("Exit Face"));
        // The screen font size is applied in pixels, so a stored "19" gives pixelSize() 19.
        QCOMPARE(main->txtQuestion()->font().pixelSize(), 19);
    }

    void theCloseBoxClosesItAlone()
    {
        frmMain *main = openTestWindow(QStringLiteral("Burns"));
        main->hide();
        frmBuild *w = frmBuild::instance();
        w->txtFont()->setText(QStringLiteral("Closed Face"));
        w->cmdChange()->Push();

        // close() takes the path of the window's close box and returns true when the window
        // accepts it. Unlike Exit, it neither shows nor restyles the test window, although the new
        // typeface is already stored.
        QVERIFY(w->close());
        QVERIFY(!WindowRegistry::isOpen<frmBuild>());
        QVERIFY(!main->isVisible());
        QCOMPARE(main->txtQuestion()->font().family(), QStringLiteral("Stored Face"));
    }

    // Opened with no test window (from the vocabulary builder), the centre prints the current
    // chapter's set without leaving a test window behind, and neither it nor its Exit files a
    // test: the last session stays as it was.
    void withoutATestWindowNoTestIsMadeOrFiled()
    {
        // cleanup() does not reset the progress record, so totals from earlier tests have to be
        // dropped before the exact comparison below.
        m_progress.reset();
        Fixture::installFromSql(QString::fromUtf8(kBank));
        // With no test window open, the chapter comes from the table of contents, so it is set
        // there before the printing centre opens.
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        frmBuild *w = frmBuild::instance();
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Burns"));
        QCOMPARE(w->txtCount()->text(), QStringLiteral("2"));

        w->cmdAnswers()->Push();
        // One progress run over 2 items, the two questions of Burns: the current chapter was
        // printed and not the whole bank of three.
        QCOMPARE(m_progress.totals, QList<int>{2});
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        w->optDefaultTitle()->setValue(true);
        // Choosing the default title normally takes the chapter from the test window; here it has
        // to give Burns without opening one to ask.
        QCOMPARE(w->txtTestTitle()->text(), QStringLiteral("Burns"));
        QVERIFY(!WindowRegistry::isOpen<frmMain>());

        w->cmdExit()->Push();
        QVERIFY(!WindowRegistry::isOpen<frmBuild>());
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
        Database db;
        Fixture::connect(db);
        // Chapter and Count are joined to check both in one query. The bank put in 'Burns' and
        // '0', so any session filed by the print or by Exit would change the text. A value that
        // cannot be read becomes an empty string and fails the comparison.
        QCOMPARE(db.readValue(QStringLiteral("SELECT Chapter || '|' || Count FROM Settings1"))
                     .value_or(QString()),
                 QStringLiteral("Burns|0"));
        QCOMPARE(db.readValue(QStringLiteral("SELECT Minutes FROM Chapters WHERE Chapter = "
                                             "'Burns'"))
                     .value_or(QString()),
                 QStringLiteral("0"));
    }

private:
    // The test window on `chapter` of a fresh bank, opened as the table of contents does.
    static frmMain *openTestWindow(const QString &chapter)
    {
        // Reinstalling the bank undoes what earlier tests stored. It comes first, so that the
        // window opened below reads the new data, and the chapter is set next because the test
        // window picks its set as it opens.
        Fixture::installFromSql(QString::fromUtf8(kBank));
        frmContents::instance()->txtK()->setText(chapter);
        return frmMain::instance();
    }

    ScriptedMessages m_messages;
    // answers holds the colours to give back, and asked records every request with its prompt and
    // initial colour.
    ScriptedColourPicker m_picker;
    RecordingSpeech m_speech;
    RecordingQuit m_quit;
    RecordingPrint m_print;
    // totals holds one entry for each progress run, the number of items it was started with.
    ScriptedProgress m_progress;
    TestClock m_clock;
};

// The Q_OBJECT class is declared in a source file, so moc's output for it has to be included
// below, after the class; without it the meta-object code would be missing when linking.
TARNWICK_WINDOW_TEST_MAIN(FrmBuildWindowTest)
#include "tst_frmbuild_window.moc"
