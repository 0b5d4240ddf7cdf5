/*
 * Checks how the results window is built, laid out, opened and scaled, without examining its
 * statistics. Each test starts from a freshly installed database with one chapter and one named
 * user, and ends by closing the windows and emptying the recorded messages, speech and quit codes.
 * Some tests create the window directly, while others reach it through the buttons of the contents
 * window. Positions are compared in the coordinates of the window's content area, whose design
 * size is also the base for the scaling figures.
 */
#include "Fixture.h"
#include "Folders.h"
#include "MenuBar3.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmRemember.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>

namespace {

// The user's name is stored unless a test empties it.
const char kBank[] = R"(
INSERT INTO Settings1 (state, Chapter) VALUES ('Bypass Answer Button', 'Roofs');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Ann');
INSERT INTO Chapters (Chapter, Line) VALUES ('Roofs', '80');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1');
)";

// The content area at its design size. The layout test uses it to decide what counts as on screen,
// and the scaling test divides by its width and height.
const QRect kDesignArea(0, 0, 1277, 765);

// What the user sees when the window first shows; kHidden are hidden inside the design
// area; every other control lies outside it.
const QStringList kOnScreen{"Label4",    "txtK",     "lblTitle",        "Label5",
                            "txtCount3", "List1",    "cmdWorst",        "Label6",
                            "Seg1",      "lblName",  "List2",           "Chart123Canvas1",
                            "lblGraph",  "cmdErase", "cmdClearChapter", "cmdChangeName",
                            "cmdRead",   "cmdPrint", "PushButton2",     "cmdExit"};
const QStringList kHidden{"staCount", "txtCoach", "txtChangeName", "txtX", "cmdGetStuff", "txtNum"};

// Gives a control's rectangle relative to the content area, whatever its direct parent is. The
// chart's caption needs this: its own geometry starts at (0, 0) because it is a child of the
// chart, not of the content area. The content widget must be an ancestor of the control, as mapTo
// requires.
QRect inContent(const QWidget *control, const QWidget *content)
{
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

} // namespace

// One test object serves all tests, so its recorders carry over from one to the next unless they
// are emptied between them.
class FrmRememberLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The database is replaced before each test, so a test may change or even ruin the file
    // without affecting the next.
    void init() { Fixture::installFromSql(QString::fromUtf8(kBank)); }
    void cleanup()
    {
        // Windows are closed before the recorders are emptied, so anything recorded during closing
        // is thrown away too.
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_speech.said.clear();
        m_quit.clear();
    }

    void isASingleInstance()
    {
        // The guarded pointer turns null when the window is destroyed, which is checked further
        // down; a plain pointer would be left dangling.
        QPointer<frmRemember> first = frmRemember::instance();
        QCOMPARE(first->txtK()->text(), QStringLiteral("All"));
        // A second request neither builds nor opens again.
        first->txtK()->setText(QStringLiteral("Roofs"));
        QCOMPARE(frmRemember::instance(), first.data());
        QCOMPARE(first->txtK()->text(), QStringLiteral("Roofs"));

        first->Close();
        QVERIFY(!WindowRegistry::isOpen<frmRemember>());
        // Closing leaves the deletion to a posted event. Such events are not delivered while the
        // test function itself is running, so they are sent explicitly here; the null check that
        // follows depends on it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // The text was "Roofs" when the first window closed, so "All" here shows that the second
        // window does not inherit the first one's contents.
        frmRemember *second = frmRemember::instance();
        QCOMPARE(second->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(second->SSS, 0);
    }

    void layoutAtCreation()
    {
        frmRemember *w = frmRemember::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tarnwick Version 5.0"));
        QCOMPARE(w->content()->size(), kDesignArea.size());
        QCOMPARE(w->minimumSize(), QSize(64, 64));
        QCOMPARE(w->maximumSize(), QSize(32000, 32000));
        QCOMPARE(w->menuBarModel(), MenuBar3::instance());

        // One txtNum among 75 controls, with the second design.
        int numbers = 0;
        QSet<QString> seen;
        // Every control falls into one of three groups: on screen and inside the design area,
        // hidden, or out of sight for either reason. An unexpected control that is visible inside
        // the area fails in the last group, so a new visible control has to be added to kOnScreen.
        for (const QPointer<QObject> &control : w->controls()) {
            QVERIFY(control);
            const QString name = control->objectName();
            seen << name;
            // Counts by adding the result of the comparison, 1 for a match and 0 otherwise. It
            // stands before the widget test, so objects that are not widgets are counted and noted
            // as seen as well.
            numbers += name == QLatin1String("txtNum");
            auto *widget = qobject_cast<QWidget *>(control.data());
            if (!widget)
                continue;
            if (kOnScreen.contains(name)) {
                QVERIFY2(widget->isVisible(), qPrintable(name));
                QVERIFY2(kDesignArea.contains(inContent(widget, w->content())), qPrintable(name));
            } else if (kHidden.contains(name)) {
                QVERIFY2(widget->isHidden(), qPrintable(name));
            } else {
                QVERIFY2(widget->isHidden()
                             || !kDesignArea.intersects(inContent(widget, w->content())),
                         qPrintable(name));
            }
        }
        QCOMPARE(w->controls().size(), 75);
        QCOMPARE(numbers, 1);
        // The loop above judges only controls that exist, so a listed name with no control behind
        // it would go unnoticed without this second pass.
        for (const QString &name : kOnScreen + kHidden)
            QVERIFY2(seen.contains(name), qPrintable(name));
        QCOMPARE(w->txtNum()->geometry(), QRect(1112, 329, 65, 22));
        // The mask removes the vertical part of the alignment, leaving only the horizontal flag to
        // compare.
        QCOMPARE(w->txtNum()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w->txtNum()->text(), QStringLiteral("1")); // the one chapter with a high score

        // No chapter has been chosen yet, so clearing one chapter and printing are unavailable,
        // while clearing everything is available.
        QVERIFY(!w->cmdClearChapter()->isEnabled());
        QVERIFY(!w->cmdPrint()->isEnabled());
        QVERIFY(w->cmdErase()->isEnabled());
        QVERIFY(w->txtK()->isReadOnly());
        QVERIFY(w->txtCount3()->isReadOnly());
        QVERIFY(w->txtCoach()->isReadOnly());

        QCOMPARE(w->List1()->ColumnCount(), 12);
        QStringList headings;
        for (int column = 0; column < 12; ++column)
            headings << w->List1()->Heading(column);
        // The tenth heading holds a non-breaking space between the dash and the 99. The escape
        // takes exactly four hexadecimal digits, so the 99 after it is ordinary text. A plain
        // space there would make the comparison fail.
        QCOMPARE(headings,
                 QStringList({"Chapter Name", "Low Score", "High Score", "Avg. Last 10",
                              "Avg. Last 5", "Avg. All", "Under 50%", "Under 70%", "70 -79%",
                              QStringLiteral("80 -\u00A099%"), "Perfect 100%", "# Sessions"}));
        QCOMPARE(w->List2()->ColumnCount(), 4);
        headings.clear();
        for (int column = 0; column < 4; ++column)
            headings << w->List2()->Heading(column);
        QCOMPARE(headings, QStringList({"#", "Chapter Name", "Avg. Score", "Sessions"}));
        QCOMPARE(w->List2()->frameShape(), QFrame::NoFrame);
        QVERIFY(w->List1()->frameShape() != QFrame::NoFrame);

        QCOMPARE(w->Seg1()->SegmentCount(), 3);
        QCOMPARE(w->Seg1()->segmentTitle(2), QStringLiteral("View Statistics"));
        // Three segments of 106 pixels make a bar 318 wide.
        QCOMPARE(w->Seg1()->width(), 3 * 106);
        QCOMPARE(w->Seg1()->selectedIndex(), 0);

        // The chart's caption lies on its top strip.
        QCOMPARE(w->lblGraph()->parentWidget(), w->Chart123Canvas1());
        QCOMPARE(w->lblGraph()->geometry(), QRect(0, 0, 622, 38));
        // Both red captions in one red, dark enough to read (the skin contrast test measures it).
        QCOMPARE(w->lblGraph()->palette().color(QPalette::WindowText), QColor(0xc8, 0, 0));
        QCOMPARE(w->lblTitle()->palette().color(QPalette::WindowText), QColor(0xc8, 0, 0));
        QVERIFY(w->lblGraph()->wordWrap());
        QVERIFY(!w->lblGraph()->autoFillBackground());
        QCOMPARE(w->lblGraph()->font().pixelSize(), 15);
        QCOMPARE(w->lblTitle()->font().pixelSize(), 18);
        QCOMPARE(w->Label6()->font().pixelSize(), 10);
        QCOMPARE(w->Label6()->text(),
                 QStringLiteral("Click On A Chapter Cell Above To See More Detailed Statistics\r"));

        // The timer has its period set but must not be running in a newly opened window.
        QCOMPARE(w->Timer100()->mode(), Timer::Off);
        QCOMPARE(w->Timer100()->Period(), 1000);
    }

    // Pairs each menu item with the button it should push; a further pair needs only another row.
    void menuItemsPushTheirButtons_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::newRow("clear all") << "mnuClearAllRemember"
                                   << "cmdErase";
        QTest::newRow("clear chapter") << "mnuClearStudyChapter"
                                       << "cmdClearChapter";
        QTest::newRow("change name") << "mnuChangeName"
                                     << "cmdChangeName";
    }
    void menuItemsPushTheirButtons()
    {
        QFETCH(QString, item);
        QFETCH(QString, button);
        frmRemember *w = frmRemember::instance();
        QCOMPARE(w->menuItem(item)->objectName(), item);
        // The button is looked up by name, so one test body serves every row.
        auto *pushed = w->control<PushButton>(button);
        // The handlers are watched rather than run: each is a button's own business.
        pushed->disconnect(w);
        QSignalSpy pushes(pushed, &PushButton::Action);
        QVERIFY(w->runMenuHandler(item));
        QCOMPARE(pushes.count(), 1);
    }

    // Nothing is called between changing the button and asking the menu, so the answer has to
    // follow the button's state at the time of asking.
    void clearingTheChapterIsOfferedWhileItsButtonIs()
    {
        frmRemember *w = frmRemember::instance();
        const QString item = QStringLiteral("mnuClearStudyChapter");
        QVERIFY(!MenuBar3::instance()->autoEnable(item));
        w->cmdClearChapter()->setEnabled(true);
        QVERIFY(MenuBar3::instance()->autoEnable(item));
        w->cmdClearChapter()->setEnabled(false);
        QVERIFY(!MenuBar3::instance()->autoEnable(item));
        // The other items are always offered.
        QVERIFY(MenuBar3::instance()->autoEnable(QStringLiteral("mnuClearAllRemember")));
        QVERIFY(MenuBar3::instance()->autoEnable(QStringLiteral("mnuChangeName")));

        // A new window starts with the chapter item unavailable again.
        w->cmdClearChapter()->setEnabled(true);
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmRemember::instance();
        QVERIFY(!MenuBar3::instance()->autoEnable(item));
    }

    void tellMeHowImDoingOpensItHeadedWithTheName()
    {
        frmContents *contents = frmContents::instance();
        QVERIFY(contents->cmdCharts()->isEnabled());
        // The stored name is "Ann", so the push opens the window at once instead of asking for a
        // name first. Nothing may be spoken on the way, and the contents window stays visible
        // behind it.
        contents->cmdCharts()->Push();
        QVERIFY(WindowRegistry::isOpen<frmRemember>());
        frmRemember *w = frmRemember::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->txtTitle()->text(), QStringLiteral("Lowest Scored Chapters For Ann"));
        QVERIFY(m_speech.said.isEmpty());
        QVERIFY(contents->isVisible());
        QVERIFY(!contents->cmdReport2()->isHidden());

        // The same window, headed afresh.
        w->txtTitle()->setText(QStringLiteral("old"));
        // Only the name box is changed, and the heading is overwritten with "old" beforehand, so
        // "Bo" can appear only if the second push reads the box and sets the heading again on the
        // window already open.
        contents->txtEnterName()->setText(QStringLiteral("Bo"));
        contents->cmdCharts()->Push();
        QCOMPARE(frmRemember::instance(), w);
        QCOMPARE(w->txtTitle()->text(), QStringLiteral("Lowest Scored Chapters For Bo"));
    }

    // Both ways of confirming the name should lead to the same result, so they share one test body
    // and differ only in how the prompt is answered.
    void theNamePromptOpensItOnReturnAndOk_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("OK") << false;
    }
    void theNamePromptOpensItOnReturnAndOk()
    {
        QFETCH(bool, byReturn);
        // The name has to be emptied before the contents window is created, so that the window
        // starts without one and the push brings up the prompt instead of the results.
        Fixture::exec(Folders::databaseFile(), QStringLiteral("UPDATE Recall SET Chapter = ''"));
        frmContents *contents = frmContents::instance();
        contents->cmdCharts()->Push();
        QVERIFY(!WindowRegistry::isOpen<frmRemember>());
        QVERIFY(!contents->txtEnterName()->isHidden());

        // The trailing space is deliberate: the last comparison expects it in the database, so the
        // name must be stored exactly as typed.
        contents->txtEnterName()->setText(QStringLiteral("Cy "));
        if (byReturn)
            QVERIFY(!contents->txtEnterName_KeyDown(QStringLiteral("\r")));
        else
            contents->cmdOK()->Push();
        QVERIFY(WindowRegistry::isOpen<frmRemember>());
        QVERIFY(frmRemember::instance()->isVisible());
        QVERIFY(contents->txtEnterName()->isHidden());
        // A separate connection reads the name back, so the check concerns what reached the file
        // and not what the window remembers. If there is no row, the fallback is an empty string,
        // which fails the comparison.
        Database db;
        Fixture::connect(db);
        QCOMPARE(db.readValue(QStringLiteral("SELECT Chapter FROM Recall ORDER BY rowid"))
                     .value_or(QString()),
                 QStringLiteral("Cy "));
    }

    // Made smaller (or larger) than its design, the window scales the bar of view buttons as
    // it scales every other control: the bar keeps clear of the chart's caption and inside
    // the window, and its three segments share its width.
    void theViewButtonsScaleWithTheWindow_data()
    {
        // The sizes are those of the content area, not of the whole window: one moderately small,
        // one very small, where rounding weighs most, and one larger than the design.
        QTest::addColumn<QSize>("size");
        QTest::newRow("700 x 430") << QSize(700, 430);
        QTest::newRow("200 x 150") << QSize(200, 150);
        QTest::newRow("1600 x 900") << QSize(1600, 900);
    }
    void theViewButtonsScaleWithTheWindow()
    {
        QFETCH(QSize, size);
        frmRemember *w = frmRemember::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        SegmentedControl *bar = w->Seg1();
        // Both rectangles are taken before the resize, because the expected figures are worked out
        // from the design positions.
        const QRect designed = bar->geometry();
        const QRect number = w->txtNum()->geometry();
        QCOMPARE(designed.topLeft(), QPoint(767, 329));
        QCOMPARE(designed.width(), 3 * 106);

        const QSize before = w->content()->size();
        // The window is larger than its content by whatever surrounds it, so the difference is
        // kept and only the content part is replaced. The resize may take effect later, hence the
        // wait on the next line.
        w->resize(w->size() - before + size);
        QVERIFY(QTest::qWaitFor([&] { return w->content()->size() == size; }));
        // The scale is a whole percentage, rounded down separately for each direction. For 700 x
        // 430 it is 70000 / 1277 = 54 across and 43000 / 765 = 56 down.
        const int across = size.width() * 100 / kDesignArea.width();
        const int down = size.height() * 100 / kDesignArea.height();
        // Multiplies before dividing so that only the final fraction is lost. At 54 and 56 percent
        // the bar's left edge goes from 767 to 414, its top from 329 to 184 and its width from 318
        // to 171. Using exact ratios instead would give results a few pixels off.
        const auto scaled = [&](const QRect &r) {
            return QRect(across * r.left() / 100, down * r.top() / 100, across * r.width() / 100,
                         down * r.height() / 100);
        };
        // Scaled like txtNum beside it, from the same design.
        QCOMPARE(w->txtNum()->geometry(), scaled(number));
        QCOMPARE(bar->geometry(), scaled(designed));
        QVERIFY(QRect(QPoint(), size).contains(bar->geometry()));
        // The caption is a child of the chart, so it is converted to content coordinates before
        // being compared with the bar.
        QVERIFY(!bar->geometry().intersects(inContent(w->lblGraph(), w->content())));

        // Walks the segments from left to right, with left holding the place where the next one
        // must begin. This rules out gaps and overlaps, and the check after the loop makes the
        // last segment end exactly at the bar's edge.
        int left = 0;
        for (int i = 0; i < bar->SegmentCount(); ++i) {
            // Asking for a missing index gives a null pointer instead of an assertion, and the
            // next line reports it. The buttons must be found in their left-to-right order for the
            // positions to match.
            const auto *segment = bar->findChildren<QAbstractButton *>().value(i);
            QVERIFY(segment);
            const QRect r = segment->geometry();
            QCOMPARE(r.left(), left);
            QCOMPARE(r.height(), bar->height());
            // One pixel of tolerance covers widths not divisible by three: at 200 x 150 the bar is
            // 47 wide, so segments of 15 and 16 are both accepted.
            QVERIFY2(qAbs(r.width() - bar->width() / 3) <= 1, qPrintable(QString::number(i)));
            // QRect::right() is left + width - 1, so one is added to reach the first free pixel.
            left = r.right() + 1;
        }
        QCOMPARE(left, bar->width());
    }

    void aFailedConnectionAbortsAndQuits()
    {
        // Overwrites the database that init() installed with text no database can be read from;
        // the file exists, so it is the reading that fails.
        QFile file(Folders::databaseFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
        file.close();
        // The expected warning must be announced before the window is requested. The test also
        // fails if no matching warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot open")));

        // The window object is still returned after the failure, so its state can be examined: the
        // empty chapter box, which otherwise reads "All", shows that the normal opening steps were
        // not completed.
        frmRemember *w = frmRemember::instance();
        QCOMPARE(m_messages.shown, QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(m_quit.codes.size(), 1);
        // Only a non-zero exit code is required, not a particular one.
        QVERIFY(m_quit.codes.first() != 0);
        QVERIFY(w->txtK()->text().isEmpty());
    }

private:
    // The recorders are members so that they exist before the first window is built. The quit
    // recorder notes the requested exit code, which lets the failed-connection test carry on and
    // inspect it.
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    RecordingQuit m_quit;
    TestClock m_clock;
};

TARNWICK_WINDOW_TEST_MAIN(FrmRememberLayoutTest)
#include "tst_frmremember_layout.moc"
