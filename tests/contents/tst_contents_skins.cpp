/*
 * Checks how a skin name becomes a backdrop, label colours and list colours in the contents
 * window, and how the choice is stored and brought back. Two routes have to agree: applySkin()
 * sets the backdrop and the label colours, while the list colours and the painted window follow
 * the name held in txtSkin, so tests that call applySkin() directly fill that field themselves.
 * Choosing a row of the pop-up drives both and writes the skin column of Settings1; opening the
 * window reads that column. The last two tests grab images and compare pixels.
 */
#include "Fixture.h"
#include "Label.h"
#include "ListBox.h"
#include "Pictures.h"
#include "PopupMenu.h"
#include "RecordSet.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QImage>
#include <QRegularExpression>

// Data columns travel in a QVariant, which needs the type declared as a metatype. The macro has to
// stand outside any namespace and ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(Pictures::Picture)

namespace {

// A default QColor is invalid, which here means that the skin sets no fill. It is not equal to
// kBlack, although its components read as 0 too.
const QColor kNone;
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// A separate shade from kBlack: rows such as White expect black labels but this softer colour for
// the text in the lists.
const QColor kDark(60, 60, 60);

// The labels of the chapter list, the last session and the statistics, which every scheme
// colours alike, and those of the chapter panel, which the mixed scheme sets apart.
const char *const kMainLabels[]
    = {"lblChapter", "Reset", "lblScore", "txtLastScore", "lblPercent", "lbl1", "staScores",
       "staScores2", "lbl5",  "txtChk",   "lbl2",         "staCount",   "lbl3"};
// Only in the Breakers rows do these differ from the main labels, black against white; elsewhere
// both groups share one colour.
const char *const kPanelLabels[] = {"lbl4", "lblSelect", "lblSource", "lblDes"};

// Reads the palette and not the screen, so no painting is needed. The result of the lookup is used
// unchecked: the name must be that of an existing Label.
QColor textColour(frmContents *w, const char *label)
{
    return w->control<Label>(QString::fromLatin1(label))->palette().color(QPalette::WindowText);
}

// Goes through a connection of its own, so it sees what has reached the database and not what the
// window holds in memory.
QString storedSkin()
{
    Database db;
    Fixture::connect(db);
    return SettingsTable::row(db).Field(QStringLiteral("skin"));
}

// A null value stores NULL.
void storeSkin(const QVariant &skin)
{
    // A test that wants the window to open with this value has to call this before
    // frmContents::instance().
    Database db;
    Fixture::connect(db);
    // The value is bound and not pasted into the statement, so a null QVariant arrives as NULL and
    // differs from an empty text. Without a WHERE clause every row of Settings1 is set. A failing
    // QVERIFY leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {skin}));
}

// As the user picks a row of the skin pop-up.
void choose(frmContents *w, const QString &row)
{
    PopupMenu *skins = w->cmbSkin();
    // findText() matches the whole text with its letter case, so the row has to be spelled as
    // offered; -1 means that there is none.
    const int index = skins->findText(row);
    QVERIFY(index >= 0);
    skins->setCurrentIndex(index);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so it is
    // sent by hand. The index is set first, so that a handler finds the pop-up already on the
    // chosen row.
    Q_EMIT skins->activated(index);
}

// The row has to be in the coordinates of the image, as visualItemRect() gives them for a grab of
// the same viewport. For a row 200 wide and 20 high at the origin this reads the point (197, 9).
QColor pixel(const QImage &image, const QRect &row)
{
    // Near the right end of the row, clear of its text.
    return image.pixelColor(row.right() - 2, row.center().y());
}

} // namespace

// Keeps no window pointer, because the moment of opening matters: some tests write the settings
// first and open afterwards, others open first and then change the skin or the table.
class ContentsSkinsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Restores the data but opens no window. The message record is cleared because it belongs to
    // the test object and would otherwise still hold what an earlier test caused.
    void init()
    {
        Fixture::installShipped();
        m_messages.shown.clear();
    }
    void cleanup() { WindowRegistry::closeAll(); }

    // Expects the caption row and then 19 skins. The order is the catalogue's own and not
    // alphabetical, as Popcycle comes before Plasma, so sorting the pop-up would fail here.
    void theCatalogueIsOfferedInItsOrder()
    {
        frmContents *w = frmContents::instance();
        QStringList offered;
        for (int i = 0; i < w->cmbSkin()->count(); ++i)
            offered << w->cmbSkin()->itemText(i);
        QCOMPARE(offered, QStringList({"Available Skins",
                                       "Apple",
                                       "Beach 1",
                                       "Beach 2",
                                       "Beach 3",
                                       "Beach 4",
                                       "Beach 5",
                                       "Blue Linin",
                                       "Bluff",
                                       "Breakers",
                                       "Dune",
                                       "Fire",
                                       "Gray",
                                       "Marrowdale 1",
                                       "Marrowdale 2",
                                       "Popcycle",
                                       "Plasma",
                                       "Tolland Cherry",
                                       "Sunset",
                                       "White"}));
    }

    // Each skin has one row with all it sets, so a new skin needs a row here as well as its place
    // in the catalogue test.
    void eachSkinSetsBackdropLabelsAndListColours_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Pictures::Picture>("picture");
        QTest::addColumn<QColor>("labels");
        QTest::addColumn<QColor>("panelLabels");
        QTest::addColumn<QColor>("selectedFill");
        QTest::addColumn<QColor>("otherFill");
        QTest::addColumn<QColor>("text");
        const QColor silver(182, 184, 186);
        const QColor pewter(104, 104, 104);
        const QColor deepSteel(32, 56, 68);
        // Keeps the values in the order of the columns above; Qt Test matches them by position and
        // type, so two swapped colours would go unnoticed. The skin's name doubles as the tag of
        // the row.
        const auto row = [](const char *skin, const Pictures::Picture &picture, QColor labels,
                            QColor panel, QColor selected, QColor other, QColor text) {
            QTest::newRow(skin) << QString::fromUtf8(skin) << picture << labels << panel << selected
                                << other << text;
        };
        row("Apple", Pictures::Apple2(), kBlack, kBlack, QColor(148, 148, 148),
            QColor(218, 218, 218), kBlack);
        row("Beach 1", Pictures::beach1(), kWhite, kWhite, deepSteel, QColor(81, 119, 158), kWhite);
        row("Beach 2", Pictures::Beach22(), kWhite, kWhite, deepSteel, QColor(72, 110, 140),
            kWhite);
        row("Beach 3", Pictures::Beach3(), kWhite, kWhite, deepSteel, QColor(100, 114, 130),
            kWhite);
        // Black labels with white list text: the two colours are set independently, and neither
        // can be derived from the other.
        row("Beach 4", Pictures::Beach4(), kBlack, kBlack, deepSteel, QColor(78, 112, 148), kWhite);
        row("Beach 5", Pictures::Beach5(), kWhite, kWhite, deepSteel, QColor(78, 112, 148), kWhite);
        row("Blue Linin", Pictures::back1(), kWhite, kWhite, deepSteel, QColor(70, 104, 150),
            kWhite);
        row("Bluff", Pictures::Bluff(), kWhite, kWhite, deepSteel, QColor(74, 106, 120), kWhite);
        // The mixed scheme: the only skin here whose panel labels differ from the main ones.
        row("Breakers", Pictures::breakers(), kWhite, kBlack, deepSteel, QColor(89, 114, 97),
            kWhite);
        row("Dune", Pictures::Dune2(), kBlack, kBlack, silver, QColor(214, 221, 233), kBlack);
        row("Fire", Pictures::Fire(), kWhite, kWhite, pewter, QColor(50, 50, 50), kWhite);
        row("Gray", Pictures::Gray(), kWhite, kWhite, QColor(70, 72, 74), QColor(104, 108, 112),
            kWhite);
        // Only the selected row has a fill of its own; the other rows expect the invalid colour.
        row("Marrowdale 1", Pictures::Marrowdale11(), kBlack, kBlack, QColor(170, 200, 230), kNone,
            kDark);
        row("Marrowdale 2", Pictures::MarrowdaleNite(), kWhite, kWhite, pewter, QColor(60, 84, 108),
            kWhite);
        row("Popcycle", Pictures::popcycle(), kWhite, kWhite, QColor(110, 45, 0),
            QColor(40, 110, 180), kWhite);
        row("Plasma", Pictures::Plasma(), kWhite, kWhite, QColor(10, 40, 80), QColor(5, 89, 154),
            kWhite);
        // The reverse of Beach 4, with white labels and dark list text.
        row("Tolland Cherry", Pictures::Cherry(), kWhite, kWhite, QColor(242, 178, 198),
            QColor(235, 235, 235), kDark);
        row("Sunset", Pictures::sunset(), kWhite, kWhite, QColor(130, 50, 0), QColor(127, 96, 84),
            kWhite);
        row("White", Pictures::White(), kBlack, kBlack, silver, kWhite, kDark);
        // Letter case does not matter.
        row("tOLLAND cHERRY", Pictures::Cherry(), kWhite, kWhite, QColor(242, 178, 198),
            QColor(235, 235, 235), kDark);
    }
    void eachSkinSetsBackdropLabelsAndListColours()
    {
        QFETCH(QString, skin);
        QFETCH(Pictures::Picture, picture);
        QFETCH(QColor, labels);
        QFETCH(QColor, panelLabels);
        QFETCH(QColor, selectedFill);
        QFETCH(QColor, otherFill);
        QFETCH(QColor, text);
        // A picture that failed to load would be null, and comparing it with an equally null
        // backdrop would prove nothing.
        QVERIFY(picture);

        frmContents *w = frmContents::instance();
        // True reports that the name was recognised; the letter case of the last data row must not
        // change that.
        QVERIFY(w->applySkin(skin));
        QCOMPARE(w->Backdrop(), picture);
        for (const char *label : kMainLabels)
            QCOMPARE(textColour(w, label), labels);
        for (const char *label : kPanelLabels)
            QCOMPARE(textColour(w, label), panelLabels);

        // The list functions take the skin from this field and not from the call above, so without
        // this line they would answer for the skin of the opening.
        w->txtSkin()->setText(skin);
        QCOMPARE(w->listRowFill(true), selectedFill);
        QCOMPARE(w->listRowFill(false), otherFill);
        QCOMPARE(w->listTextColour(), text);
    }

    // A name that is no skin shows the default skin, the one the program ships with.
    void aNameThatIsNoSkinShowsTheDefaultSkin_data()
    {
        // Apart from letter case a name has to match exactly. The two rows with a blank show that
        // it is not trimmed, and the caption of the pop-up gets no special treatment.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("leading blank") << QStringLiteral(" Fire");
        QTest::newRow("trailing blank") << QStringLiteral("Fire ");
        QTest::newRow("caption row") << QStringLiteral("Available Skins");
        QTest::newRow("unknown") << QStringLiteral("Meadow");
    }
    void aNameThatIsNoSkinShowsTheDefaultSkin()
    {
        QFETCH(QString, name);
        frmContents *w = frmContents::instance();
        // Starts from Fire, with its white labels and other backdrop, so that the default look
        // below has to come from the second call and cannot be left over from the opening.
        QVERIFY(w->applySkin(QStringLiteral("Fire")));
        // False means an unknown name, yet the call still changes the look: it falls back to the
        // default skin and does not keep Fire.
        QVERIFY(!w->applySkin(name));
        QCOMPARE(w->Backdrop(), Pictures::Marrowdale11());
        for (const char *label : kMainLabels)
            QCOMPARE(textColour(w, label), kBlack);
        for (const char *label : kPanelLabels)
            QCOMPARE(textColour(w, label), kBlack);

        w->txtSkin()->setText(name);
        QCOMPARE(w->listRowFill(true), QColor(170, 200, 230));
        QCOMPARE(w->listRowFill(false), kNone);
        QCOMPARE(w->listTextColour(), kDark);
    }

    // CallGray() is not the skin named Gray: that one gives white labels, while this scheme
    // colours both label groups in one middle gray.
    void theGrayScheme()
    {
        frmContents *w = frmContents::instance();
        w->CallGray();
        for (const char *label : kMainLabels)
            QCOMPARE(textColour(w, label), QColor(120, 125, 129));
        for (const char *label : kPanelLabels)
            QCOMPARE(textColour(w, label), QColor(120, 125, 129));
    }

    // A stored name that is no skin (unset, empty, unknown) opens in the default skin and
    // stays stored as it is, until the user chooses a skin.
    void theOpeningAppliesTheStoredSkin_data()
    {
        QTest::addColumn<QVariant>("stored"); // null: NULL
        QTest::addColumn<Pictures::Picture>("backdrop");
        // One label stands for each group: lblChapter for the main labels, lblDes for the chapter
        // panel.
        QTest::addColumn<QColor>("lblChapter");
        QTest::addColumn<QColor>("lblDes");
        // Breakers is the telling choice, as it alone gives the two labels different colours.
        QTest::newRow("small letters")
            << QVariant("breakers") << Pictures::breakers() << kWhite << kBlack;
        QTest::newRow("capitals") << QVariant("WHITE") << Pictures::White() << kBlack << kBlack;
        // With the blank ignored, this would be Sunset and its white labels; black ones show that
        // the default was taken.
        QTest::newRow("leading blank")
            << QVariant(" Sunset") << Pictures::Marrowdale11() << kBlack << kBlack;
        // An empty text and NULL look the same on screen but are different stored values, and each
        // has to survive the opening as it was.
        QTest::newRow("empty") << QVariant("") << Pictures::Marrowdale11() << kBlack << kBlack;
        QTest::newRow("NULL") << QVariant() << Pictures::Marrowdale11() << kBlack << kBlack;
        QTest::newRow("unknown") << QVariant("Meadow") << Pictures::Marrowdale11() << kBlack
                                 << kBlack;
    }
    void theOpeningAppliesTheStoredSkin()
    {
        QFETCH(QVariant, stored);
        QFETCH(Pictures::Picture, backdrop);
        QFETCH(QColor, lblChapter);
        QFETCH(QColor, lblDes);
        // Has to come before the window is created, since the opening is what reads the value.
        storeSkin(stored);
        frmContents *w = frmContents::instance();
        // The field keeps the stored text as it is, even when it names no skin: for Meadow it
        // reads Meadow while the window shows the default.
        QCOMPARE(w->txtSkin()->text(), stored.toString());
        QCOMPARE(w->Backdrop(), backdrop);
        QCOMPARE(textColour(w, "lblChapter"), lblChapter);
        QCOMPARE(textColour(w, "lblDes"), lblDes);
        QCOMPARE(w->cmbSkin()->currentText(), QStringLiteral("Available Skins"));

        Database db;
        Fixture::connect(db);
        // Read as text, NULL and an empty value are the same, so a second column asks for NULL
        // explicitly. QVariant("") holds an empty but existing string, so isNull() is false for it
        // and the expected answer is 0.
        const RecordSet row = db.query(
            QStringLiteral("SELECT skin IS NULL AS unset, skin FROM Settings1 ORDER BY rowid"));
        QCOMPARE(row.Field(QStringLiteral("unset")), stored.isNull() ? "1" : "0");
        QCOMPARE(row.Field(QStringLiteral("skin")), stored.toString());
    }

    void choosingASkinAppliesAndStoresIt()
    {
        frmContents *w = frmContents::instance();
        // One choice has to reach four places: the backdrop and labels, the txtSkin field, the
        // stored settings and, through the field, the colours of the lists.
        choose(w, QStringLiteral("Tolland Cherry"));
        QCOMPARE(w->Backdrop(), Pictures::Cherry());
        QCOMPARE(textColour(w, "staCount"), kWhite);
        QCOMPARE(w->txtSkin()->text(), QStringLiteral("Tolland Cherry"));
        QCOMPARE(storedSkin(), QStringLiteral("Tolland Cherry"));
        QCOMPARE(w->listRowFill(false), QColor(235, 235, 235));

        // The caption row is no choice.
        choose(w, QStringLiteral("Available Skins"));
        // Had the caption been treated as an unknown name, the backdrop would now be the default
        // and the caption would be stored. All three values must still be those of the earlier
        // choice.
        QCOMPARE(w->Backdrop(), Pictures::Cherry());
        QCOMPARE(w->txtSkin()->text(), QStringLiteral("Tolland Cherry"));
        QCOMPARE(storedSkin(), QStringLiteral("Tolland Cherry"));
        QVERIFY(m_messages.shown.isEmpty());

        // The next opening brings back what the choice stored.
        WindowRegistry::closeAll();
        // Runs the event loop until the old window has left the registry. Only then does the
        // instance() below stand for a new opening that reads the settings again.
        QTRY_VERIFY(!WindowRegistry::isOpen<frmContents>());
        w = frmContents::instance();
        QCOMPARE(w->Backdrop(), Pictures::Cherry());
        // White for Tolland Cherry; the default skin would give black here.
        QCOMPARE(textColour(w, "lblDes"), kWhite);
    }

    void aFailedStoreSaysSoAndKeepsTheNewLook()
    {
        frmContents *w = frmContents::instance();
        {
            // The table is dropped only after the window has opened, since the opening needs it.
            // The inner block ends this connection before the window tries to store.
            Database db;
            Fixture::connect(db);
            QVERIFY(db.SQLExecute(QStringLiteral("DROP TABLE Settings1")));
        }
        // Must be announced before the choice that causes it. Qt Test also fails the test if the
        // warning does not come, so this line checks that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Settings1")));
        choose(w, QStringLiteral("Dune"));
        // The whole list is compared, so the user is told exactly once. The checks below show that
        // the look is not rolled back.
        QCOMPARE(m_messages.shown, QStringList({"The skin could not be stored."}));
        QCOMPARE(w->Backdrop(), Pictures::Dune2());
        QCOMPARE(w->txtSkin()->text(), QStringLiteral("Dune"));
    }

    // The paint follows the name in txtSkin, whatever the backdrop holds, and stretches the
    // picture over the whole window as a backdrop of that picture would be; a name that is no
    // skin paints the default skin.
    void theWindowPaintsTheSkinInTxtSkin()
    {
        frmContents *w = frmContents::instance();
        // The lists follow txtSkin too; out of the way, the rest must match.
        w->List1()->hide();
        // Both lists are hidden in every image compared here, so their contents and colours cannot
        // cause a difference.
        w->List2()->hide();
        // Sets the backdrop and the name separately, so that the two can contradict each other,
        // and renders the content at once into an image.
        const auto paint = [w](const Pictures::Picture &backdrop, const QString &skin) {
            w->setBackdrop(backdrop);
            w->txtSkin()->setText(skin);
            return w->content()->grab().toImage();
        };
        // Fire as backdrop against blue linin as name: the image must equal the one where both say
        // Blue Linin, which also covers letter case.
        const QImage painted = paint(Pictures::Fire(), QStringLiteral("blue linin"));
        QCOMPARE(painted, paint(Pictures::back1(), QStringLiteral("Blue Linin")));
        // Without this a window that ignores both settings would pass, since all its images would
        // be equal.
        QVERIFY(painted != paint(Pictures::Fire(), QStringLiteral("Fire")));
        const QImage standard = paint(Pictures::Marrowdale11(), QStringLiteral("Marrowdale 1"));
        // The leading blank makes this an unknown name, so the default is painted and neither Blue
        // Linin nor the Fire backdrop.
        QCOMPARE(paint(Pictures::Fire(), QStringLiteral(" Blue Linin")), standard);
        QCOMPARE(paint(Pictures::Fire(), QString()), standard);
    }

    // What the lists draw: the fill of the selected row, of the other rows and of the space
    // below the last row, and the text colour, for both lists alike.
    void theListsPaintTheSkinsColours_data()
    {
        // The rows cover both kinds of skin, with and without a fill for the other rows, and a
        // name that falls back to the default.
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("selectedFill");
        QTest::addColumn<QColor>("otherFill");
        QTest::addColumn<QColor>("text");
        QTest::newRow("White") << "White" << QColor(182, 184, 186) << kWhite << kDark;
        QTest::newRow("Fire") << "Fire" << QColor(104, 104, 104) << QColor(50, 50, 50) << kWhite;
        QTest::newRow("Apple") << "Apple" << QColor(148, 148, 148) << QColor(218, 218, 218)
                               << kBlack;
        QTest::newRow("Marrowdale 1") << "Marrowdale 1" << QColor(170, 200, 230) << kNone << kDark;
        // The default skin's.
        QTest::newRow("no skin") << "Meadow" << QColor(170, 200, 230) << kNone << kDark;
    }
    void theListsPaintTheSkinsColours()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, selectedFill);
        QFETCH(QColor, otherFill);
        QFETCH(QColor, text);
        frmContents *w = frmContents::instance();
        // Set before a list is drawn, as a paint reads it afresh each time.
        w->txtSkin()->setText(skin);
        for (ListBox *list : {w->List1(), w->List2()}) {
            // Three short rows replace the chapters and questions, so that free space remains
            // below the last row and the text stays clear of the sampled right end.
            list->clear();
            list->addItems({"First", "Second", "Third"});
            // The middle row is selected, which leaves row 0 and the space below row 2 to show the
            // colour of the others.
            list->setCurrentRow(1);
            // The viewport alone, without frame or scroll bars, so that visualItemRect() fits the
            // image unchanged.
            const QImage image = list->viewport()->grab().toImage();
            const QColor base = list->palette().color(QPalette::Base);
            // A skin without a fill leaves the list's own base colour: for Marrowdale 1 that is
            // expected in row 0 and below the last row, while row 1 has (170, 200, 230).
            const QColor other = otherFill.isValid() ? otherFill : base;
            // No fill of the skin's own: no highlight either.
            QCOMPARE(pixel(image, list->visualItemRect(list->item(1))),
                     selectedFill.isValid() ? selectedFill : base);
            QCOMPARE(pixel(image, list->visualItemRect(list->item(0))), other);
            const QRect last = list->visualItemRect(list->item(2));
            // Shifts the last row down by two row heights into the empty space. With rows 20 high
            // the last one covers y 40 to 59, and the shifted one 80 to 99.
            QCOMPARE(pixel(image, last.translated(0, last.height() * 2)), other);

            // With text and fill of the same colour the background would be counted too, and the
            // search would prove nothing.
            if (text != other) {
                const QRect row = list->visualItemRect(list->item(0));
                int inText = 0;
                for (int x = row.left(); x <= row.right(); ++x) {
                    // Counts exact matches only. Smoothed edges blend with the fill, so a single
                    // pixel in the full text colour is enough.
                    for (int y = row.top(); y <= row.bottom(); ++y)
                        inText += image.pixelColor(x, y) == text;
                }
                // Both lists run through the same loop, so the message has to name the one that
                // failed.
                QVERIFY2(inText > 0, qPrintable(list->objectName()));
            }
        }
    }

private:
    // Lives as long as the test object, across all tests; the tests read its shown list to see
    // what the user was told.
    ScriptedMessages m_messages;
};

TARNWICK_WINDOW_TEST_MAIN(ContentsSkinsTest)
#include "tst_contents_skins.moc"
