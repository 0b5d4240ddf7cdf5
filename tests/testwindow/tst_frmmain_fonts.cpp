/*
 * Checks how the main window takes its typeface, size and text colour from the stored settings row
 * and writes changes back to it. Before a test or data row, init() opens the window on a
 * one-question bank and confirms the stored look; the test then drives the font panel by keys,
 * clicks and pushes. Results are read in two places, the text areas through verifyAreas() and the
 * database through stored(), because a change can be stored before the areas show it. The colour
 * picker is scripted, so its answer has to be queued before the click that opens it.
 */
#include "ComboBox.h"
#include "Database.h"
#include "Fixture.h"
#include "PushButton.h"
#include "Rectangle.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "TextSize.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>

namespace {

// A stored typeface, size and colour that differ from the defaults.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, backcolor, state, Correct, Incorrect, Score,
  Count, Total, Chapter)
VALUES ('Stored Face', '17', '11', '#112233', 'Bypass Answer Button', '0', '0', '0', '0', '0',
  'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo)
VALUES ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1',
  '1', 'Twenty minutes.');
)";

const char *const kAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};

// The values stay text, as they are in the row, so a size typed as 12.5 can be compared unrounded.
struct Stored
{
    QString fontmain, fontbold, fontItal, backcolor;
};

// Reads through a connection of its own at the time of the call, so the result shows what has
// reached the database and not what the window holds. The braces fill Stored in the order of its
// fields, so the two orders must stay the same.
Stored stored()
{
    Database db;
    Fixture::connect(db);
    RecordSet row = SettingsTable::row(db);
    return {row.Field(QStringLiteral("fontmain")), row.Field(QStringLiteral("fontbold")),
            row.Field(QStringLiteral("fontItal")), row.Field(QStringLiteral("backcolor"))};
}

// Every one of the six areas shows `family` at `pixels` (0: any size) in `colour`.
void verifyAreas(frmMain *window, const QString &family, int pixels, const QColor &colour)
{
    // A failed check returns from this helper alone: the test is marked as failed, but the caller
    // goes on to its next statement.
    for (const char *name : kAreas) {
        auto *area = window->control<QWidget>(QString::fromLatin1(name));
        QVERIFY2(area, name);
        QCOMPARE(area->font().family(), family);
        if (pixels)
            QCOMPARE(area->font().pixelSize(), pixels);
        QCOMPARE(area->palette().color(QPalette::Text), colour);
    }
}

} // namespace

class FrmMainFontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The controls are looked up again for each test, since cleanup() closes the window that
        // owned the last ones.
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        m_faces = m_window->control<ComboBox>(QStringLiteral("cmb2"));
        m_size = m_window->control<TextField>(QStringLiteral("txtFontSize"));
        m_swatch = m_window->control<Rectangle>(QStringLiteral("recTextColor"));
        QVERIFY(m_faces && m_size && m_swatch);
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));
    }
    void cleanup()
    {
        closeTestWindow(m_messages);
        // One test object serves all tests, so old records and unused answers would otherwise
        // reach the next one.
        m_picker.asked.clear();
        m_picker.answers.clear();
    }

    void openingAppliesStoredSettingsAndStoresNothingNew()
    {
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));
        // Filling the list of typefaces is no pick.
        QCOMPARE(m_faces->count(), QFontDatabase::families().size());
        QCOMPARE(stored().fontmain, QStringLiteral("Stored Face"));

        // Both openers show the panel with the prompt, and neither stores it.
        QVERIFY(m_window->ChangeType_Action());
        QVERIFY(!m_window->control<QWidget>(QStringLiteral("canFont"))->isHidden());
        // The prompt is the list's current text while txtFont keeps the real name, so a prompt
        // taken for a pick would show up as a changed fontmain.
        QCOMPARE(m_faces->currentText(), QStringLiteral("Select A New Type Face"));
        QCOMPARE(m_window->control<TextField>(QStringLiteral("txtFont"))->text(),
                 QStringLiteral("Stored Face"));
        QCOMPARE(stored().fontmain, QStringLiteral("Stored Face"));
    }

    void userTypefaceIsStoredAtOnceAndShownAtOk()
    {
        m_window->ChangeType_Action();
        m_size->setText(QStringLiteral("15"));
        // The prompt has to go first, or the typed keys would be added to it.
        m_faces->lineEdit()->clear();
        QTest::keyClicks(m_faces->lineEdit(), QStringLiteral("Typed Face"));
        QCOMPARE(m_window->control<TextField>(QStringLiteral("txtFont"))->text(),
                 QStringLiteral("Typed Face"));
        // Stored with the size not yet confirmed; the areas wait for Ok.
        QCOMPARE(stored().fontmain, QStringLiteral("Typed Face"));
        // The typeface and the size are stored together, so the 15 in the field replaces the 17
        // though neither Return nor Ok was pressed.
        QCOMPARE(stored().fontbold, QStringLiteral("15"));
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));

        m_window->control<PushButton>(QStringLiteral("cmdOk"))->Push();
        QVERIFY(m_window->control<QWidget>(QStringLiteral("canFont"))->isHidden());
        verifyAreas(m_window, QStringLiteral("Typed Face"), 15, QColor(0x11, 0x22, 0x33));

        // A pick from the list by the user's keys.
        if (m_faces->count() < 2)
            QSKIP("fewer than two typefaces installed");
        // Key_Down needs a second entry to move to. The pick is then stored without a push of Ok.
        m_faces->setFocus();
        QTest::keyClick(m_faces, Qt::Key_Down);
        QCOMPARE(stored().fontmain, m_faces->currentText());
        QCOMPARE(m_window->control<TextField>(QStringLiteral("txtFont"))->text(),
                 m_faces->currentText());
    }

    void sizeIsConfirmedByReturnOrEnter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole, Return") << "18" << int(Qt::Key_Return) << 18;
        QTest::newRow("whole, Enter") << "9" << int(Qt::Key_Enter) << 9;
        // The leading whole number counts: 12abc and 12.5 both give 12 pixels.
        QTest::newRow("leading number") << "12abc" << int(Qt::Key_Return) << 12;
        QTest::newRow("fraction") << "12.5" << int(Qt::Key_Return) << 12;
        // Without a leading number the areas fall back to the default of 13 pixels, though the
        // text is stored as typed.
        QTest::newRow("letters") << "abc" << int(Qt::Key_Return) << 13;
        QTest::newRow("empty") << "" << int(Qt::Key_Enter) << 13;
    }
    void sizeIsConfirmedByReturnOrEnter()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, pixels);
        m_window->ChangeType_Action();
        m_size->clear();
        QTest::keyClicks(m_size, typed);
        QCOMPARE(m_size->text(), typed); // letters reach the field too
        QTest::keyClick(m_size, Qt::Key(key));
        QVERIFY(m_window->control<QWidget>(QStringLiteral("canFont"))->isHidden());
        QCOMPARE(stored().fontbold, typed);
        verifyAreas(m_window, QStringLiteral("Stored Face"), pixels, QColor(0x11, 0x22, 0x33));
    }

    void colourAndSizeReturnOnReopening()
    {
        m_picker.answers << QColor(200, 10, 20);
        // Set without a confirming key, so the areas take the size at Ok together with the colour.
        m_size->setText(QStringLiteral("21"));
        QTest::mouseClick(m_swatch, Qt::LeftButton);
        QCOMPARE(m_picker.asked.size(), 1);
        QCOMPARE(m_picker.asked[0].prompt, QStringLiteral("Choose a color"));
        // The picker opens on black, not on the swatch's colour.
        QCOMPARE(m_picker.asked[0].initial, QColor(Qt::black));
        QCOMPARE(m_swatch->FillColor(), QColor(200, 10, 20));
        // 200, 10 and 20 are C8, 0A and 14 in hex. The digits are upper case, where QColor::name()
        // would give lower case, and the comparison is case-sensitive.
        QCOMPARE(stored().backcolor, QStringLiteral("#C80A14"));
        // The areas take it at Ok.
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));

        // A cancelled pick changes nothing.
        QTest::mouseClick(m_swatch, Qt::LeftButton);
        // No second answer was queued, which counts as a cancelled choice.
        QCOMPARE(m_picker.asked.size(), 2);
        QCOMPARE(m_swatch->FillColor(), QColor(200, 10, 20));

        m_window->control<PushButton>(QStringLiteral("cmdOk"))->Push();
        verifyAreas(m_window, QStringLiteral("Stored Face"), 21, QColor(200, 10, 20));

        WindowRegistry::closeAll();
        // Deferred deletes are carried out at once, so that the old window is gone before
        // instance() is called. From here m_faces, m_size and m_swatch belong to the closed
        // window, which is why the swatch is looked up afresh below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        m_window = frmMain::instance();
        verifyAreas(m_window, QStringLiteral("Stored Face"), 21, QColor(200, 10, 20));
        QCOMPARE(m_window->control<Rectangle>(QStringLiteral("recTextColor"))->FillColor(),
                 QColor(200, 10, 20));
    }

    // The chosen size stays through Next and is scaled, not replaced, when the window is
    // resized.
    void chosenSizeStaysThroughNextAndResizing()
    {
        m_window->control<PushButton>(QStringLiteral("cmdNext"))->Push();
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));
        m_window->Show();
        const QSize design = m_window->content()->size();
        // The window grows by half of its content's size, so the content becomes one and a half
        // times as large while anything around it keeps its size.
        m_window->resize(m_window->size() + design / 2);
        QTRY_COMPARE(m_window->content()->size(), design * 3 / 2);
        // In whole numbers 17 * 150 / 100 is 2550 / 100, or 25 pixels.
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17 * 150 / 100,
                    QColor(0x11, 0x22, 0x33));
        m_window->resize(m_window->size() - design / 2);
        QTRY_COMPARE(m_window->content()->size(), design);
        // Exactly 17 again: taking two thirds of the rounded 25 and rounding down would give 16,
        // so the size has to be worked out from the chosen one.
        verifyAreas(m_window, QStringLiteral("Stored Face"), 17, QColor(0x11, 0x22, 0x33));
    }

    // The panel offers the colour swatch and shows the size in force, the default one too.
    void panelShowsSwatchAndSizeInForce_data()
    {
        QTest::addColumn<QString>("storedSize");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chosen") << "17"
                                << "17";
        // Both 0 and an empty text mean that no size was chosen, and the panel then shows 13.
        QTest::newRow("default") << "0"
                                 << "13";
        QTest::newRow("none") << ""
                              << "13";
    }
    void panelShowsSwatchAndSizeInForce()
    {
        QFETCH(QString, storedSize);
        QFETCH(QString, shown);
        // init() has already opened a window with size 17. It has to go before the row is changed,
        // so that the next window reads the new size.
        WindowRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            // The block ends the life of this connection before the window is opened again.
            Database db;
            Fixture::connect(db);
            QVERIFY(SettingsTable::setTypeface(db, QStringLiteral("Stored Face"), storedSize));
        }
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        m_window = frmMain::instance();
        m_swatch = m_window->control<Rectangle>(QStringLiteral("recTextColor"));
        m_size = m_window->control<TextField>(QStringLiteral("txtFontSize"));
        // Here a click on the label opens the panel, where other tests call ChangeType_Action().
        QTest::mouseClick(m_window->control<QWidget>(QStringLiteral("lblFont")), Qt::LeftButton);
        // isVisibleTo() asks whether the swatch would show if the window did, so it also works
        // with the window off screen.
        QVERIFY(m_swatch->isVisibleTo(m_window));
        QVERIFY(m_swatch->isEnabled());
        QCOMPARE(m_size->text(), shown);
        m_picker.answers << QColor(200, 10, 20);
        QTest::mouseClick(m_swatch, Qt::LeftButton);
        QCOMPARE(m_swatch->FillColor(), QColor(200, 10, 20));
    }

    void defaultsRestoreSystemFaceDefaultSizeAndBlack()
    {
        m_window->ChangeType_Action();
        m_window->control<PushButton>(QStringLiteral("cmdDefaults"))->Push();
        const Stored after = stored();
        QCOMPARE(after.fontmain, QStringLiteral("System"));
        QCOMPARE(after.fontbold, QStringLiteral("0"));
        // The bank stored 11, so the defaults reach this column too, although verifyAreas() does
        // not look at it.
        QCOMPARE(after.fontItal, QStringLiteral("10"));
        QCOMPARE(after.backcolor, QStringLiteral("#000000"));
        QVERIFY(m_window->control<QWidget>(QStringLiteral("canFont"))->isHidden());
        // The areas show the family that systemFamily() returns for the stored name System, and
        // the stored 0 becomes 13 pixels.
        verifyAreas(m_window, systemFamily(), 13, QColor(Qt::black));
    }

private:
    ScriptedMessages m_messages;
    ScriptedColourPicker m_picker;
    // Borrowed pointers into the open window, set by init() and of no use once that window is
    // closed.
    frmMain *m_window = nullptr;
    ComboBox *m_faces = nullptr;
    TextField *m_size = nullptr;
    Rectangle *m_swatch = nullptr;
};

// Q_OBJECT in a .cpp file needs the moc include that follows, or the class's meta-object would be
// undefined at link time.
TARNWICK_WINDOW_TEST_MAIN(FrmMainFontsTest)
#include "tst_frmmain_fonts.moc"
