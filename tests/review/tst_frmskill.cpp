/*
 * Drives the skill sheet window through its own list and buttons and checks what reaches the
 * canvas, the two text fields and the print job. Most tests place a sheet of known colour or size
 * in the user's "Pictures", choose a row, and then read pixels back from the canvas or from the
 * recording print; the others rely on the shipped sheets. The sheet has to be in place before its
 * row is chosen, since the choice is what loads it. The message and print recorders are shared by
 * the tests, and the user's pictures and open windows would outlast a test too, so all of these
 * are cleared after each one.
 */
#include "Canvas.h"
#include "Fixture.h"
#include "Folders.h"
#include "ListBox.h"
#include "PrintService.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmSkill.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// One row of the list: the exact text shown and the sheet's file name without a folder. The tests
// look rows up by that text, so its spelling has to agree with the window's letter for letter.
struct Skill
{
    const char *name;
    const char *file;
};

// The list as it must read, with each row's sheet.
const Skill kSkills[] = {
    {"Patient Assessment/Management - Medical", "Med.jpg"},
    {"Patient Assessment/Management - Trauma", "Tra.jpg"},
    {"Cardiac Arrest Management/AED", "Card.jpg"},
    {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
    {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
    {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
    {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
    {"Immobilization Skills - Traction Splints", "Traction.jpg"},
    {"Bleeding Control / Shock Management", "Bleeding.jpg"},
    {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
    {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
    {"Oxygen Administration", "O2.jpg"},
    {"Ventilation Management - Endotracheal", "Edo.jpg"},
    {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
    {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
};

// Opaque and far from black in red, so that neither an unpainted, transparent pixel nor a black
// one can pass for the sheet in near().
const QColor kSheetColour(192, 48, 32);

// The whole folder is deleted by cleanup(), so Folders::userAppFolder() has to lead to a folder
// kept for the tests while they run.
QString userPictures()
{
    return Folders::userAppFolder() + QStringLiteral("/Pictures");
}

// A sheet of one colour in the user's "Pictures", which is searched before the shipped one.
void placeSheet(const QString &file, QSize size, const QColor &colour = kSheetColour)
{
    // A QVERIFY that fails here returns from this helper only: the test is recorded as failed, but
    // its body goes on.
    QVERIFY(QDir().mkpath(userPictures()));
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(colour);
    // Even at quality 100 JPEG is lossy, which is why colours read back are compared with near()
    // and not for equality.
    QVERIFY(sheet.save(userPictures() + u'/' + file, "JPG", 100));
}

// Allows 8 steps either way in each channel, so a red of 192 accepts 184 to 200. Alpha counts as
// well: a transparent pixel never matches an opaque colour.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
        && qAbs(a.blue() - b.blue()) <= 8 && qAbs(a.alpha() - b.alpha()) <= 8;
}

// Keeps the order of the list, so comparing the result with another list checks order and count as
// well as the texts.
QStringList rows(const ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Chooses the row showing `text`, as a click does.
void choose(frmSkill *w, const QString &text)
{
    // The whole text must match. An unknown text gives -1, which stops here instead of being
    // passed on as a row.
    const int row = rows(w->List1()).indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    w->List1()->setCurrentRow(row);
}

// Without a backdrop the result is a null image of size 0 x 0, so a size check on it fails instead
// of a null pointer being followed.
QImage canvasPicture(frmSkill *w)
{
    const auto picture = w->Canvas4()->Backdrop();
    return picture ? picture->toImage() : QImage();
}

} // namespace

class FrmSkillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and left the test early, so no state leaks into the next one.
    void cleanup()
    {
        WindowRegistry::closeAll();
        QDir(userPictures()).removeRecursively();
        m_messages.reset();
        m_print.reset();
    }

    void opensFromTheContentsBesideThem()
    {
        frmContents *contents = frmContents::instance();
        contents->Show();
        contents->cmdSkill()->Push();
        QVERIFY(WindowRegistry::isOpen<frmSkill>());
        frmSkill *w = frmSkill::instance();
        QVERIFY(w->isVisible());
        QVERIFY(contents->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("National Registry Skill Sheets"));
        QVERIFY(contents->Backdrop());
        // Compares the pointers, not the pixels: both windows must share one and the same picture.
        QCOMPARE(w->Backdrop(), contents->Backdrop());

        QStringList names;
        for (const Skill &skill : kSkills)
            names << QString::fromUtf8(skill.name);
        QCOMPARE(rows(w->List1()), names);
        QCOMPARE(w->List1()->ListIndex(), -1);
        QVERIFY(!w->cmdPrint()->isEnabled());
        QVERIFY(!w->Canvas4()->Backdrop());
        // isHidden() is true only for a widget that was itself hidden. The field still holds the
        // file name, which the other tests read.
        QVERIFY(w->txtImage()->isHidden());
        // The canvas is 401 x 504, one column and four rows more than the 400 x 500 area a sheet
        // covers.
        QCOMPARE(w->Canvas4()->geometry(), QRect(413, 42, 401, 504));
    }

    void opensAloneWithoutOpeningTheContents()
    {
        frmSkill *w = frmSkill::instance();
        QVERIFY(!w->Backdrop());
        // Asks the registry because instance() would create the window if there were none.
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
    }

    void everyShippedSheetIsAPortraitPage()
    {
        for (const Skill &skill : kSkills) {
            const QString file = QString::fromUtf8(skill.file);
            // No sheet is placed by this test, so the search goes past the user's folder to the
            // shipped file.
            const QImage sheet(Folders::findAppFile(QStringLiteral("Pictures"), file));
            QVERIFY2(!sheet.isNull(), skill.file);
            // 800 x 1000 has the proportions of the 400 x 500 sheet area, so a shipped sheet is
            // shown at half size without distortion.
            QCOMPARE(sheet.size(), QSize(800, 1000));
        }
    }

    void eachRowShowsItsSheet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        for (const Skill &skill : kSkills)
            QTest::newRow(skill.file) << QString::fromUtf8(skill.name) << skill.file;
    }
    void eachRowShowsItsSheet()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        placeSheet(file, {800, 1000});
        frmSkill *w = frmSkill::instance();
        choose(w, name);
        QCOMPARE(w->txtImage()->text(), file);
        QCOMPARE(w->txtTitle()->text(), name);
        QVERIFY(w->cmdPrint()->isEnabled());
        // (200, 250) is the middle of the sheet area.
        QVERIFY(near(canvasPicture(w).pixelColor(200, 250), kSheetColour));
    }

    // Whatever its size or proportions, the sheet fills exactly the 400 x 500 area at the
    // top left of the canvas picture.
    void theSheetFillsTheTopLeftOfTheCanvas_data()
    {
        // The sizes need different factors across and down: 100 x 50 is stretched by 4 and 10,
        // 3000 x 1500 is shrunk by 7.5 and 3. A scaling that kept proportions would leave part of
        // the area empty.
        QTest::addColumn<QSize>("size");
        QTest::newRow("shipped size") << QSize(800, 1000);
        QTest::newRow("small and wide") << QSize(100, 50);
        QTest::newRow("large and wide") << QSize(3000, 1500);
        QTest::newRow("canvas size") << QSize(401, 504);
    }
    void theSheetFillsTheTopLeftOfTheCanvas()
    {
        QFETCH(QSize, size);
        placeSheet(QStringLiteral("O2.jpg"), size);
        frmSkill *w = frmSkill::instance();
        choose(w, QStringLiteral("Oxygen Administration"));
        const QImage canvas = canvasPicture(w);
        QCOMPARE(canvas.size(), QSize(401, 504));
        // The four outermost pixels of the area, counted from 0, hence 399 and 499.
        for (const QPoint &at : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 499), QPoint(399, 499)})
            QVERIFY2(near(canvas.pixelColor(at), kSheetColour),
                     qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        // Column 400 lies just right of the sheet and must stay transparent. It is sampled at
        // every 50th row, from 0 to 500.
        for (int y = 0; y < 504; y += 50)
            QCOMPARE(canvas.pixelColor(400, y).alpha(), 0);
        // Rows 500 to 503 lie below the sheet. Both ends of the sheet's width are tested, so a
        // sheet one row too tall is noticed.
        for (int y = 500; y < 504; ++y) {
            QCOMPARE(canvas.pixelColor(0, y).alpha(), 0);
            QCOMPARE(canvas.pixelColor(399, y).alpha(), 0);
        }
    }

    void printIsEnabledOnlyWithAChoice()
    {
        placeSheet(QStringLiteral("KED.jpg"), {800, 1000});
        frmSkill *w = frmSkill::instance();
        QVERIFY(!w->cmdPrint()->isEnabled());
        choose(w, QStringLiteral("Spinal Immobilzation - Seated Patient"));
        QVERIFY(w->cmdPrint()->isEnabled());
        // Held to show below that the canvas keeps this very picture object, not just an equal
        // one.
        const auto shown = w->Canvas4()->Backdrop();
        QVERIFY(shown);

        // Clearing the choice keeps the last sheet and its file name.
        w->List1()->clearSelection();
        QVERIFY(!w->cmdPrint()->isEnabled());
        QCOMPARE(w->txtTitle()->text(), QString());
        QCOMPARE(w->txtImage()->text(), QStringLiteral("KED.jpg"));
        QCOMPARE(w->Canvas4()->Backdrop(), shown);

        choose(w, QStringLiteral("Oxygen Administration"));
        QVERIFY(w->cmdPrint()->isEnabled());
        QCOMPARE(w->txtImage()->text(), QStringLiteral("O2.jpg"));
    }

    // The print takes the fixed part (0, 0, 2000, 1200) of the picture over (0, 0, 1200, 700)
    // of the page: only what lies on the picture is drawn, at those scales.
    void printDrawsTheFixedPartAtFixedScales_data()
    {
        // The scales are 1200 / 2000 = 0.6 across and 700 / 1200, about 0.583, down. An 800 x 1000
        // sheet thus lands on 480 x 583.33, and a 100 x 50 one on 60 x 29.17. The divisor is
        // written 1200.0 because an integer division would drop the fraction.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("shipped size, one page")
            << QSize(800, 1000) << QRectF(0, 0, 480, 1000 * 700 / 1200.0) << QSize(800, 1000);
        QTest::newRow("exactly the part")
            << QSize(2000, 1200) << QRectF(0, 0, 1200, 700) << QSize(2000, 1200);
        QTest::newRow("larger: cut to the part")
            << QSize(3000, 1500) << QRectF(0, 0, 1200, 700) << QSize(2000, 1200);
        QTest::newRow("small") << QSize(100, 50) << QRectF(0, 0, 60, 50 * 700 / 1200.0)
                               << QSize(100, 50);
    }
    void printDrawsTheFixedPartAtFixedScales()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, target);
        QFETCH(QSize, drawn);
        placeSheet(QStringLiteral("Bag.jpg"), size);
        frmSkill *w = frmSkill::instance();
        choose(w, QStringLiteral("Bag Valve Mask - Apneac Patient"));
        w->cmdPrint()->Push();
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.finished);
        QCOMPARE(m_print.pages.size(), 1);
        QCOMPARE(m_print.pictures.size(), 1);
        const RecordingPrint::Picture &printed = m_print.pictures.first();
        QCOMPARE(printed.target, target);
        QCOMPARE(printed.picture.size(), drawn);
        // The last pixel of the printed picture must still show the sheet, so a picture padded to
        // the expected size would fail.
        QVERIFY(
            near(printed.picture.pixelColor(drawn.width() - 1, drawn.height() - 1), kSheetColour));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The shipped sheet is read anew from its file and lands whole on a Letter or A4 page.
    void theShippedSheetPrintsOnOnePage_data()
    {
        QTest::addColumn<QSizeF>("printable");
        // Each paper less 15 mm margins, in points.
        QTest::newRow("Letter") << QSizeF(612 - 85, 792 - 85);
        // The printable areas come to 527 x 707 for Letter and 510 x 757 for A4; the 480 x 583.33
        // target fits into both.
        QTest::newRow("A4") << QSizeF(595 - 85, 842 - 85);
    }
    void theShippedSheetPrintsOnOnePage()
    {
        QFETCH(QSizeF, printable);
        m_print.pageSize = printable;
        // m_print outlives this test, so the guard puts the page size back even when a failed
        // check returns early.
        const auto restore = qScopeGuard([this] { m_print.pageSize = QSizeF(540, 720); });
        frmSkill *w = frmSkill::instance();
        choose(w, QStringLiteral("Cardiac Arrest Management/AED"));
        // With the canvas emptied, the print can only come from the file. A print of the canvas
        // picture could not have the 800 x 1000 pixels checked below.
        w->Canvas4()->setBackdrop(nullptr);
        w->cmdPrint()->Push();
        QCOMPARE(m_print.pages.size(), 1);
        QCOMPARE(m_print.pictures.size(), 1);
        const QRectF target = m_print.pictures.first().target;
        QVERIFY(QRectF(QPointF(0, 0), printable).contains(target));
        QCOMPARE(m_print.pictures.first().picture.size(), QSize(800, 1000));
    }

    // The print dialog proposes the job's document name for a PDF file: for every sheet it
    // names a file that can be written, a "/" of the title turned into "-".
    void everySheetProposesAFileNameThatCanBeWritten()
    {
        frmSkill *w = frmSkill::instance();
        QTemporaryDir folder;
        // Taken from the window and not from kSkills, so a row added to the list is covered as
        // well.
        const QStringList sheets = rows(w->List1());
        QVERIFY(sheets.contains(QStringLiteral("Cardiac Arrest Management/AED")));
        for (const QString &sheet : sheets) {
            // Clears the job of the previous sheet; otherwise the titles would add up and the
            // count of one would fail from the second sheet on.
            m_print.reset();
            choose(w, sheet);
            w->cmdPrint()->Push();
            QCOMPARE(m_print.titles.size(), 1);
            const QString name = PrintService::documentName(m_print.titles.first());
            QVERIFY2(!name.contains(u'/'), qPrintable(name));
            // Really creating the file also catches characters other than "/" that the file system
            // refuses. A "/" left in the name would point into a subfolder that doesn't exist.
            QFile file(folder.filePath(name + QStringLiteral(".pdf")));
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
        }
        QCOMPARE(PrintService::documentName(QStringLiteral("Cardiac Arrest Management/AED")),
                 QStringLiteral("Cardiac Arrest Management-AED"));
    }

    void cancellingThePrintChangesNothing()
    {
        placeSheet(QStringLiteral("Eso.jpg"), {800, 1000});
        frmSkill *w = frmSkill::instance();
        const QString name
            = QStringLiteral("Ventilation Management - Esophageal Obturator Airway Insertion");
        choose(w, name);
        const auto shown = w->Canvas4()->Backdrop();
        m_print.cancel = true;
        w->cmdPrint()->Push();
        // The title is recorded although the job is cancelled, which shows that the print was
        // really asked for and didn't just fail to start.
        QCOMPARE(m_print.titles.size(), 1);
        QVERIFY(m_print.pictures.isEmpty());
        QVERIFY(!m_print.finished);
        QCOMPARE(w->txtTitle()->text(), name);
        QCOMPARE(w->txtImage()->text(), QStringLiteral("Eso.jpg"));
        QCOMPARE(w->Canvas4()->Backdrop(), shown);
        QVERIFY(w->cmdPrint()->isEnabled());
    }

    // A sheet that is missing or is not a picture blanks the canvas, even after another
    // sheet, and prints nothing, all without a message.
    void aMissingSheetShowsAndPrintsNothing_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("missing") << true;
        QTest::newRow("not a picture") << false;
    }
    void aMissingSheetShowsAndPrintsNothing()
    {
        QFETCH(bool, missing);
        // Gives the first choice a picture, so that the second has something to blank. It also
        // creates the folder the garbage file is written to.
        placeSheet(QStringLiteral("Med.jpg"), {800, 1000});
        QTemporaryDir emptyApp;
        const QByteArray shipped = qgetenv("TARNWICK_APP_DIR");
        // The environment belongs to the whole process, so the old value must return on every way
        // out. Declared after emptyApp, the guard runs before that folder is deleted.
        const auto restore = qScopeGuard([&] { qputenv("TARNWICK_APP_DIR", shipped); });
        if (missing) {
            // With an empty application folder, Tra.jpg is found neither there nor in the user's
            // "Pictures".
            qputenv("TARNWICK_APP_DIR", emptyApp.path().toUtf8());
        } else {
            // This file is found ahead of the shipped Tra.jpg, so the case also shows that an
            // unreadable sheet isn't replaced by the shipped one. The file is closed at the end of
            // the block, before the window reads it.
            QFile garbage(userPictures() + QStringLiteral("/Tra.jpg"));
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write("not a picture");
        }

        frmSkill *w = frmSkill::instance();
        choose(w, QStringLiteral("Patient Assessment/Management - Medical"));
        QVERIFY(w->Canvas4()->Backdrop());
        choose(w, QStringLiteral("Patient Assessment/Management - Trauma"));
        QCOMPARE(w->txtImage()->text(), QStringLiteral("Tra.jpg"));
        // The button follows the choice, not the picture, so it can still be pushed without a
        // sheet.
        QVERIFY(w->cmdPrint()->isEnabled());
        QVERIFY(!w->Canvas4()->Backdrop());

        w->cmdPrint()->Push();
        // Unlike a cancelled print, which records its title, this one never starts a job.
        QVERIFY(m_print.titles.isEmpty());
        QVERIFY(m_print.pictures.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(m_messages.asked.isEmpty());
    }

    void exitAndTheCloseBoxEndTheInstanceAndLeaveTheContents_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitAndTheCloseBoxEndTheInstanceAndLeaveTheContents()
    {
        QFETCH(bool, closeBox);
        frmContents *contents = frmContents::instance();
        contents->Show();
        contents->cmdSkill()->Push();
        // A QPointer turns null when its object is destroyed, which lets the test see the deletion
        // without touching a dead window.
        QPointer<frmSkill> w = frmSkill::instance();
        choose(w, QStringLiteral("Oxygen Administration"));
        if (closeBox)
            w->close();
        else
            w->PushButton1()->Push();
        // The registry must have let go of the window at once, while the deletion itself may wait
        // for the event loop; QTRY_VERIFY therefore keeps processing events until the pointer is
        // null.
        QVERIFY(!WindowRegistry::isOpen<frmSkill>());
        QTRY_VERIFY(w.isNull());
        QVERIFY(contents->isVisible());

        // The next opening starts afresh.
        frmSkill *again = frmSkill::instance();
        QCOMPARE(again->List1()->ListIndex(), -1);
        QVERIFY(!again->cmdPrint()->isEnabled());
        QVERIFY(!again->Canvas4()->Backdrop());
    }

private:
    // Both recorders live as long as the test object, across all tests, and are emptied by
    // cleanup(). An empty list therefore means that the current test caused nothing.
    ScriptedMessages m_messages;
    RecordingPrint m_print;
};

TARNWICK_WINDOW_TEST_MAIN(FrmSkillTest)
#include "tst_frmskill.moc"
