/*
 * Checks that the skin name in frmContents decides how frmMain looks: its backdrop, the picture in
 * the question area, the label colours and the pixels it draws. Each case goes through
 * openWithSkin, which sets the skin text first and only then asks for the window, and compares the
 * result with the expected pictures and colours. Drawing is compared as images, with plainSurface
 * producing the expected one from the same window. Cases share the process and its picture cache,
 * so their order matters.
 */
#include "Canvas.h"
#include "Fixture.h"
#include "Pictures.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <utility>

// Lets a picture travel in a QVariant, which the test data columns and QFETCH need. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Pictures::Picture)

namespace {

const QString kAirway = QStringLiteral("NR - Airway, Respiration, And Ventilation");
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Every label that a skin colours, and whether the mixed scheme makes it white.
const std::pair<const char *, bool> kSkinned[] = {
    {"lblChapter", true},
    {"lblChapter1", true},
    {"lblChapter2", true},
    {"lblChapter3", true},
    {"lblLevel", true},
    {"lblCount", true},
    {"lblTCount", true},
    {"lblFont", true},
    {"lblCount2", true},
    {"lblCorrect", true},
    {"lblIncorrect", true},
    {"lblScore", true},
    {"txtOption", false},
    {"txtTimer2", false},
    {"lbl2", false},
    {"lblDate", false},
    {"lblTime", false},
    {"lblMarrowdale", false},
    {"lblX", true},
    {"lblState", false},
    {"lblB", false},
    {"txtSet", false},
    {"lblSpeak", false},
    {"sta11", true},
    {"sta12", true},
    {"lblSnoop", true},
    {"lblQuizwright", true},
    {"lblChapterName", true},
    {"lblQuestionCount", false},
    {"lblDatabaseCount", false},
    {"staChap", true},
    {"staI", true},
    {"staC", true},
    {"staQ", false},
    {"staID", true},
    {"sta15", true},
};
// Labels in no scheme.
const char *const kUnskinned[] = {"lblA", "lblB1", "lblC", "lblD", "txtDate", "StaticText14"};

// Reads the palette entry that a QLabel paints its text with, so colours can be checked without
// rendering the window.
QColor textColour(frmMain *w, const char *label)
{
    return w->control<QLabel>(QString::fromLatin1(label))->palette().color(QPalette::WindowText);
}

Canvas *questionArea(frmMain *w)
{
    return w->control<Canvas>(QStringLiteral("Canvas1"));
}

// The order counts: the shipped data goes in first, then the chapter and skin texts, and the
// window is asked for last. The cases check the look straight after the return, with no further
// call to apply the skin.
frmMain *openWithSkin(const QString &skin)
{
    Fixture::installShipped();
    frmContents *contents = frmContents::instance();
    contents->txtK()->setText(kAirway);
    contents->txtSkin()->setText(skin);
    return frmMain::instance();
}

// The window's own drawing, without its controls.
QImage surface(frmMain *w)
{
    QImage image(w->content()->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without the fill, spots the window leaves unpainted
    // could differ between two renderings of the same look.
    image.fill(Qt::transparent);
    // Leaving out DrawChildren keeps labels and the question area off the image, so only the
    // window's own painting is compared.
    w->content()->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// What the window draws when nothing is stretched over `backdrop`.
QImage plainSurface(frmMain *w, const Pictures::Picture &backdrop)
{
    // Renders the expected image from the same window, so size and format agree with surface().
    // Backdrop and skin text are both put back, because QCOMPARE may evaluate its two arguments in
    // either order and the other rendering must see the real skin.
    const Pictures::Picture kept = w->Backdrop();
    const QString skin = frmContents::instance()->txtSkin()->text();
    frmContents::instance()->txtSkin()->setText(QStringLiteral("no such skin"));
    w->setBackdrop(backdrop);
    const QImage image = surface(w);
    w->setBackdrop(kept);
    frmContents::instance()->txtSkin()->setText(skin);
    return image;
}

QImage stretched(const Pictures::Picture &picture, const QSize &size)
{
    // The comparison is pixel for pixel, so these scaling modes have to match the window's own.
    // Fast scaling or a kept aspect ratio would give another image. The picture must not be null.
    return picture->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each one from the
// slot of the same name ending in _data. Moving a slot therefore changes when it runs.
class TestWindowAppearanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row as well as after every plain case, so no window or recorded
    // message carries over to the next.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
    }

    // Runs first: pictures stay cached for the process, so no earlier case may have loaded
    // any of them.
    void missingPicturesDrawNothingAndNeverCrash()
    {
        const QByteArray shipped = qgetenv("TARNWICK_APP_DIR");
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Resources")));
        qputenv("TARNWICK_APP_DIR", app.path().toUtf8());
        // A failing QVERIFY returns from the function at once, so the variable is restored by a
        // guard. Being declared after the temporary folder, the guard runs before that folder is
        // removed.
        const auto restore = qScopeGuard([&] { qputenv("TARNWICK_APP_DIR", shipped); });

        frmMain *w = openWithSkin(QStringLiteral("Breakers"));
        QVERIFY(!w->Backdrop());
        QVERIFY(!questionArea(w)->Backdrop());
        // Breakers uses the mixed scheme, so one label turns white and the other black. The
        // colours have to arrive even though no picture could be loaded.
        QCOMPARE(textColour(w, "lblChapter"), kWhite);
        QCOMPARE(textColour(w, "lblSpeak"), kBlack);

        w->Show();
        QVERIFY(!w->grab().isNull());
        w->resize(w->width() + 120, w->height() + 80);
        // The question area follows the window's size through events, so the check polls until the
        // new width has arrived.
        QTRY_VERIFY(questionArea(w)->width() > 808);
        // Called once more by hand, so that stretching is also tried directly with no picture
        // there to stretch.
        w->DrawMyCanvas();
        QVERIFY(!questionArea(w)->Backdrop());
        QVERIFY(!w->grab().isNull());
    }

    void eachSkinGivesItsLook_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Pictures::Picture>("backdrop");
        QTest::addColumn<Pictures::Picture>("shown"); // what covers the window when drawn
        QTest::addColumn<Pictures::Picture>("questionArea");
        // The letter 'b' means every skinned label is black, 'w' every one white, and 'm' white
        // only where kSkinned says true.
        QTest::addColumn<char>("scheme");
        const auto row = [](const char *skin, Pictures::Picture backdrop, Pictures::Picture shown,
                            Pictures::Picture area, char scheme) {
            QTest::newRow(skin) << QString::fromUtf8(skin) << backdrop << shown << area << scheme;
        };
        using P = Pictures;
        row("Apple", P::Apple2(), P::Apple2(), P::Apple2c(), 'b');
        row("Beach 1", P::beach1(), P::beach1(), P::beach1C(), 'w');
        row("Beach 2", P::Beach22(), P::Beach22(), P::Beach22c(), 'w');
        row("Beach 3", P::Beach3(), P::Beach3(), P::Beach3c(), 'w');
        row("Beach 4", P::Beach4(), P::Beach4(), P::Beach4c(), 'b');
        row("Beach 5", P::Beach5(), P::Beach5(), P::Beach5c(), 'w');
        // Nothing is drawn over the backdrop.
        row("Blue Linin", P::back1(), P::back1(), P::bluec(), 'w');
        row("Bluff", P::Bluff(), P::Bluff(), P::Bluffc(), 'w');
        row("Breakers", P::breakers(), P::breakers(), P::BreakersC(), 'm');
        // The backdrop is covered by another picture.
        row("Dune", P::Dune3(), P::Dune2(), P::Dune3c(), 'b');
        row("Fire", P::Fire(), P::Fire(), P::FireC(), 'w');
        row("Gray", P::Gray(), P::Gray(), P::Grayc(), 'w');
        row("Marrowdale 1", P::Marrowdale13(), P::Marrowdale13(), P::Whitec(), 'b');
        row("Marrowdale 2", P::MarrowdaleNite(), P::MarrowdaleNite(), P::MarrowdaleNitec(), 'w');
        row("Popcycle", P::popcycle(), P::popcycle(), P::Whitec(), 'w');
        row("Plasma", P::Plasma(), P::Plasma(), P::Plasmac(), 'w');
        row("Tolland Cherry", P::Cherry(), P::Cherry(), P::Cherryc(), 'w');
        row("Sunset", P::sunset(), P::sunset(), P::sunsetc(), 'w');
        // The opening keeps the designed pictures.
        row("White", P::MarrowdaleNite(), P::White(), P::Bluffc(), 'b');
        // The same expectations as for Sunset with the letter case swapped: skin names match in
        // any case.
        row("sUNSET", P::sunset(), P::sunset(), P::sunsetc(), 'w');
    }
    void eachSkinGivesItsLook()
    {
        QFETCH(QString, skin);
        QFETCH(Pictures::Picture, backdrop);
        QFETCH(Pictures::Picture, shown);
        QFETCH(Pictures::Picture, questionArea);
        QFETCH(char, scheme);
        // Two null pictures would compare equal, so a row whose files failed to load could pass
        // without this check.
        QVERIFY(backdrop && shown && questionArea);

        frmMain *w = openWithSkin(skin);
        QCOMPARE(w->Backdrop(), backdrop);
        // The local variable from QFETCH hides the helper function of the same name, hence the
        // leading colons.
        QCOMPARE(::questionArea(w)->Backdrop(), questionArea);
        for (const auto &[label, mixWhite] : kSkinned) {
            // With 'm', lblLevel (true) is white and lblSpeak (false) is black; with 'w' both are
            // white, with 'b' both black.
            const bool white = scheme == 'w' || (scheme == 'm' && mixWhite);
            QCOMPARE(textColour(w, label), white ? kWhite : kBlack);
        }
        QCOMPARE(textColour(w, "lblA"), kBlack);
        // For Dune the backdrop is Dune3, yet the drawing must equal a plain window with Dune2
        // behind it.
        QCOMPARE(surface(w), plainSurface(w, shown));
    }

    void aNameThatIsNoSkinKeepsTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        // Unlike letter case, blanks do count: " Fire" is not trimmed to Fire and so selects no
        // skin.
        QTest::newRow("leading blank") << QStringLiteral(" Fire");
        QTest::newRow("unknown") << QStringLiteral("Meadow");
    }
    void aNameThatIsNoSkinKeepsTheDesign()
    {
        QFETCH(QString, name);
        frmMain *w = openWithSkin(name);
        QCOMPARE(w->Backdrop(), Pictures::MarrowdaleNite());
        QCOMPARE(questionArea(w)->Backdrop(), Pictures::Bluffc());
        // This pair rules out every scheme: white would turn lblChapter white, black would turn
        // lblSpeak black, and mixed would do both.
        QCOMPARE(textColour(w, "lblChapter"), kBlack);
        QCOMPARE(textColour(w, "lblSpeak"), kWhite);
        QCOMPARE(surface(w), plainSurface(w, Pictures::MarrowdaleNite()));
        w->DrawMyCanvas();
        QCOMPARE(questionArea(w)->Backdrop(), Pictures::Bluffc());
    }

    void theSchemesLeaveOtherLabelsAlone()
    {
        frmMain *w = openWithSkin(QString());
        // Recorded before any scheme is called. The empty skin name keeps the opening from
        // colouring labels, so these are the designed colours.
        QHash<QString, QColor> designed;
        for (const char *label : kUnskinned)
            designed.insert(QString::fromLatin1(label), textColour(w, label));
        w->CallWhite();
        // Called on top of the white scheme, so a skinned label that grey missed would still be
        // white and fail below.
        w->CallGray();
        for (const auto &[label, mixWhite] : kSkinned)
            QCOMPARE(textColour(w, label), QColor(120, 125, 129));
        for (const char *label : kUnskinned)
            QCOMPARE(textColour(w, label), designed.value(QString::fromLatin1(label)));
    }

    // The question area gets the skin's picture stretched to its size at every resize,
    // always from the unscaled picture.
    void aResizeStretchesTheQuestionAreaPicture_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Pictures::Picture>("picture");
        // White opens with Bluffc in the question area, so here the resize itself has to bring in
        // Whitec.
        QTest::newRow("White") << "White" << Pictures::Whitec();
        QTest::newRow("Popcycle") << "Popcycle" << Pictures::Whitec();
        QTest::newRow("Dune") << "Dune" << Pictures::Dune3c();
    }
    void aResizeStretchesTheQuestionAreaPicture()
    {
        QFETCH(QString, skin);
        QFETCH(Pictures::Picture, picture);
        frmMain *w = openWithSkin(skin);
        Canvas *area = questionArea(w);
        w->Show();
        const QSize designed = w->size();

        // Wider only: the height stays.
        w->resize(designed.width() + 200, designed.height());
        QTRY_VERIFY(area->width() > 808);
        QCOMPARE(area->height(), 542);
        // Kept as an image of its own, to compare with the result after the window has shrunk and
        // grown again.
        const QImage wider = area->Backdrop()->toImage();
        QCOMPARE(wider.size(), area->size());
        QCOMPARE(wider, stretched(picture, area->size()));

        // Shrinking and growing again gives what a single resize gave.
        w->resize(designed.width() - 300, designed.height() - 200);
        // Waits for the smaller size to take effect. Otherwise the two resizes could merge and no
        // shrunken picture would ever be made.
        QTRY_VERIFY(area->width() < 808);
        QCOMPARE(area->Backdrop()->size(), area->size());
        w->resize(designed.width() + 200, designed.height());
        QTRY_COMPARE(area->width(), wider.width());
        QCOMPARE(area->Backdrop()->toImage(), wider);
        // The stretched picture has to be a separate one, because the unscaled original is shared
        // through the cache and is the source for the next resize.
        QCOMPARE(area->Backdrop() == picture, false);
    }

private:
    ScriptedMessages m_messages;
};

// The moc include below is needed because the Q_OBJECT class is declared in a source file rather
// than a header.
TARNWICK_WINDOW_TEST_MAIN(TestWindowAppearanceTest)
#include "tst_frmmain_appearance.moc"
