/*
 * Drives the chapter review editor through its own actions and checks that the window, the Recall
 * table and the recorded messages and speech agree after each scenario. Most tests install a fresh
 * database through openReview, run a list of short text steps through perform, then compare the
 * list, the count, the buttons and the stored rows with a table of expectations. The first row of
 * Recall holds settings, not a review, so the tests also watch that it is never listed, changed or
 * deleted. Rowids tie the list rows, the record shown and the expected rows together.
 */
#include "Database.h"
#include "EntryEditorChecks.h"
#include "Fixture.h"
#include "Folders.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmReview.h"

#include <QClipboard>
#include <QMap>
#include <QPointer>

namespace {

// What the table of contents needs to open.
const char kShell[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Correct,
  Incorrect, Score, Count, Total, Chapter)
VALUES ('System', '0', '10', '#000000', '#ffffff', 'Bypass Answer Button', '0', '0', '0',
  '0', '0', 'C1');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('C1', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo) VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'C1', '1', '1', '1', '');
)";

// The settings row first, then the reviews: a pair of twins that differ only in the case of
// an accented letter (3 and 4), a title with a quote and accents, and one stored with blanks
// around it.
const char kSettingsRow[] = R"(
INSERT INTO Recall (Chapter, Count, Time) VALUES ('Robin Vale', 'Normal', 'Not a review.');
)";
// Goes in after the settings row, which takes rowid 1, so these reviews get rowids 2 to 6 in the
// order written. kStored, kListed and the rowids in the test tables rest on that order; a review
// inserted in the middle shifts them all.
const char kReviews[] = R"(
INSERT INTO Recall (Chapter, Time) VALUES
  ('Shock', 'The circulation fails.'),
  ('Brûlure', 'Cool it with water.'),
  ('BRÛLURE', 'A case twin.'),
  ('L''œdème pulmonaire', 'Fluid fills the lungs.'),
  ('  Splint  ', '  Keeps a limb still.  ');
)";

// The rows of Recall as "rowid Chapter|Time", in stored order.
const QStringList kStored{
    "1 Robin Vale|Not a review.",
    "2 Shock|The circulation fails.",
    "3 Brûlure|Cool it with water.",
    "4 BRÛLURE|A case twin.",
    "5 L'œdème pulmonaire|Fluid fills the lungs.",
    "6   Splint  |  Keeps a limb still.  ",
};

// The list at opening: every review in stored order, as stored; never the settings row.
const QStringList kListed{"Shock", "Brûlure", "BRÛLURE", "L'œdème pulmonaire", "  Splint  "};

// The fixture's SQL doubles the quote to escape it; the stored title has a single one, as here.
const QString kQuoted = QStringLiteral("L'œdème pulmonaire");

// Read through a connection of its own, so that only what was committed counts.
QStringList storedRecall()
{
    // Both the connection and its result are local, so each call reads the table anew and leaves
    // no connection open for the window to run into.
    Database db;
    Fixture::connect(db);
    // The alias gives the rowid a column name that valueAt can look up. The explicit order makes
    // the result comparable with kStored line by line.
    const RecordSet rows
        = db.query(QStringLiteral("SELECT rowid AS n, Chapter, Time FROM Recall ORDER BY rowid"));
    QStringList result;
    for (int i = 0; i < rows.RecordCount(); ++i)
        result << rows.valueAt(i, QStringLiteral("n")) + u' '
                + rows.valueAt(i, QStringLiteral("Chapter")) + u'|'
                + rows.valueAt(i, QStringLiteral("Time"));
    return result;
}

// Reads Count from the row with the lowest rowid, which is the settings row as long as nobody
// deletes it. With that row gone the result is a review's Count or an empty string, so comparing
// it with "Normal" catches a deletion as well as an overwrite.
QString settingsMode()
{
    Database db;
    Fixture::connect(db);
    return db.readValue(QStringLiteral("SELECT Count FROM Recall ORDER BY rowid LIMIT 1"))
        .value_or(QString());
}

// Applies changes to kStored to get the expected table. "7 Tourniquet|A tight band." adds a row
// with a new rowid, "2 Shock|Edited." replaces the row that has that rowid, and "-2" drops row 2.
QStringList storedAfter(const QStringList &changes)
{
    return EntryEditorChecks::storedAfter(kStored, changes);
}

} // namespace

using namespace EntryEditorChecks;

// Lets the lock table hold Buttons as a test column and fetch it again. The macro has to stand at
// global scope.
Q_DECLARE_METATYPE(EntryEditorChecks::Buttons)

class FrmReviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Closes the windows before the recorders are reset, because leaving a review cuts the speech
    // and so records a "[stop]". In the other order that entry would leak into the next test,
    // which compares the whole list of what was said.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.reset();
        m_speech.reset();
    }

    // The tags are the rowids behind the list rows, so they start at 2. With the settings row
    // alone the areas are empty and the title label falls back to "Untitled", while the text label
    // stays empty.
    void opening_data()
    {
        QTest::addColumn<QString>("reviews");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<qint64>>("tags");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");

        QTest::newRow("reviews") << kReviews << kListed << QList<qint64>{2, 3, 4, 5, 6} << "5"
                                 << "Shock"
                                 << "The circulation fails."
                                 << "Shock";
        QTest::newRow("only the settings row") << "" << QStringList() << QList<qint64>() << "0"
                                               << ""
                                               << ""
                                               << "Untitled";
    }
    void opening()
    {
        QFETCH(QString, reviews);
        QFETCH(QStringList, list);
        QFETCH(QList<qint64>, tags);
        QFETCH(QString, count);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, label);
        frmReview *w = openReview(reviews);

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Marrowdale Chapter Review"));
        QCOMPARE(listed(w), list);
        // Text alone can't tell which record a list row stands for, since titles may repeat; the
        // rowid in its tag can.
        QList<qint64> rowTags;
        for (int i = 0; i < w->List1()->count(); ++i)
            rowTags << w->List1()->RowTag(i).toLongLong();
        QCOMPARE(rowTags, tags);
        // The first review fills the areas, yet no list row is selected. Update and Delete
        // therefore can't rely on a selection to know their record.
        QCOMPARE(w->List1()->ListIndex(), -1);
        QCOMPARE(w->txtCount()->text(), count);
        QCOMPARE(w->txtTerm()->toPlainText(), title);
        QCOMPARE(w->txtDef()->toPlainText(), text);
        QCOMPARE(w->lblTerm()->text(), label);
        QCOMPARE(w->lblDef()->text(), text);

        QCOMPARE(w->cmdUnlock()->text(), QStringLiteral("Unlock"));
        QCOMPARE(buttons(w), (Buttons{false, false, false}));
        // Opening is a state of its own: the caption offers "Unlock" and the three buttons are
        // off, but both areas accept typing. They become read-only only after a lock that follows
        // an unlock.
        QVERIFY(!w->txtTerm()->ReadOnly());
        QVERIFY(!w->txtDef()->ReadOnly());
        for (PushButton *always : {w->cmdUnlock(), w->cmdRead(), w->PushButton1(), w->cmdExit()})
            QVERIFY2(always->isEnabled(), qPrintable(always->objectName()));
        // These hidden fields carry state: txtK keeps the text of the list row picked, and txtLook
        // reads "New" while a new entry is under way.
        QVERIFY(w->txtK()->isHidden());
        QVERIFY(w->txtLook()->isHidden());
        // The labels that mirror the entry lie outside the window.
        QVERIFY(w->lblTerm()->x() >= w->width());
        QVERIFY(w->lblDef()->x() >= w->width());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void pickShowsTheFirstStoredMatch_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<qint64>("rowid");

        QTest::newRow("a review") << "Shock" << qint64(2);
        QTest::newRow("first twin") << "Brûlure" << qint64(3);
        // The lookup goes by title and ignores case, for accented letters too, and takes the first
        // match in stored order. Picking the row tagged 4 thus shows record 3.
        QTest::newRow("second twin shows the first") << "BRÛLURE" << qint64(3);
        QTest::newRow("quote and accents") << kQuoted << qint64(5);
        QTest::newRow("stored with blanks") << "  Splint  " << qint64(6);
    }
    void pickShowsTheFirstStoredMatch()
    {
        QFETCH(QString, pick);
        QFETCH(qint64, rowid);
        frmReview *w = openReview();
        // Starting with New makes the pick take over from an unfinished entry. New has already
        // raised the count from 5 to 6 without storing anything.
        perform(w, {"new", "pick:" + pick});
        // A failed check inside perform returns from perform only, so the test has to stop itself
        // here. Otherwise it would go on with a window in an unknown state.
        if (QTest::currentTestFailed())
            return;

        // Rowids start at 1 and list indexes at 0, so rowid 3 is kStored[2], "3 Brûlure|Cool it
        // with water.". The part before the bar, less its first field, gives the title. Empty
        // fields count, so "6   Splint  " yields "  Splint  " with its blanks intact.
        const QString row = kStored.at(int(rowid) - 1);
        const QString title = row.section(u'|', 0, 0).section(u' ', 1);
        const QString text = row.section(u'|', 1);
        QCOMPARE(w->rs.rowid(), rowid);
        QCOMPARE(w->txtTerm()->toPlainText(), title);
        QCOMPARE(w->txtDef()->toPlainText(), text);
        QCOMPARE(w->lblTerm()->text(), title);
        QCOMPARE(w->lblDef()->text(), text);
        // The hidden field keeps the row's own text even if a twin is shown: after picking
        // "BRÛLURE" it holds that, while the title area holds "Brûlure".
        QCOMPARE(w->txtK()->text(), pick);
        QVERIFY(w->cmdDelete()->isEnabled());
        // A pick ends the new entry; the count that New raised stays raised.
        QVERIFY(w->txtLook()->text() != QLatin1String("New"));
        QCOMPARE(w->txtCount()->text(), QStringLiteral("6"));
        QCOMPARE(listed(w), kListed);
        QCOMPARE(storedRecall(), kStored);
    }

    // The title and the text areas show what is typed: a title on one line, the text in
    // lines of its own, which a pasted text keeps.
    void areasShowWhatIsTypedAndPasted()
    {
        frmReview *w = openReview();
        w->show();
        // The sizes measured below are meaningful only once the window has really been shown and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString title = QStringLiteral("Patient Assessment - Medical Emergencies");
        const QFontMetrics titleFont(w->txtTerm()->font());
        // Measures a long title in the area's own font, so the check holds whatever font the
        // settings lead to.
        QVERIFY(w->txtTerm()->viewport()->width() > titleFont.horizontalAdvance(title));
        QVERIFY(w->txtTerm()->viewport()->height() >= titleFont.height());
        const QFontMetrics textFont(w->txtDef()->font());
        QVERIFY(w->txtDef()->viewport()->width() > textFont.horizontalAdvance(title));
        // The text area must have room for at least twelve lines.
        QVERIFY(w->txtDef()->viewport()->height() >= 12 * textFont.lineSpacing());
        for (QWidget *area :
             {static_cast<QWidget *>(w->txtTerm()), static_cast<QWidget *>(w->txtDef())})
            QVERIFY2(w->rect().contains(area->geometry()), qPrintable(area->objectName()));

        // New empties both areas, so what they hold afterwards comes from the paste alone.
        perform(w, {"unlock", "new"});
        QApplication::clipboard()->setText(QStringLiteral("First step.\nSecond step.\n\nLast."));
        w->PushButton1_Action();
        QCOMPARE(w->txtDef()->toPlainText(), QStringLiteral("First step.\nSecond step.\n\nLast."));
        // The title stays one line.
        w->txtTerm()->setFocus();
        w->txtTerm()->paste();
        // Each line break turns into one blank, so the empty line before "Last." leaves two.
        QCOMPARE(w->txtTerm()->toPlainText(), QStringLiteral("First step. Second step.  Last."));
    }

    void typingMirrorsIntoTheLabels()
    {
        frmReview *w = openReview();
        // Unlocking turns all three buttons on, which makes it visible below that a key in the
        // title leaves them alone and a key in the text does not.
        w->cmdUnlock_Action();
        // Clearing from code releases no key, so the labels keep their old text. That is why
        // lblDef still shows "The circulation fails." after the title has been typed, although its
        // area is already empty.
        w->txtTerm()->clear();
        w->txtDef()->clear();

        QTest::keyClicks(w->txtTerm(), QStringLiteral("Cast"));
        QCOMPARE(w->lblTerm()->text(), QStringLiteral("Cast"));
        QCOMPARE(w->lblDef()->text(), QStringLiteral("The circulation fails."));
        QCOMPARE(buttons(w), (Buttons{true, true, true}));

        QTest::keyClicks(w->txtDef(), QStringLiteral("Holds."));
        QCOMPARE(w->lblDef()->text(), QStringLiteral("Holds."));
        QCOMPARE(w->lblTerm()->text(), QStringLiteral("Cast"));
        QCOMPARE(buttons(w), (Buttons{false, true, false}));

        // Any key released in the text counts, also one that changes nothing.
        perform(w, {"update"});
        // Update has just set the buttons to {true, false, true}. The cursor key leaves the text
        // as it is but still brings back the editing state, and nothing further is stored.
        QTest::keyClick(w->txtDef(), Qt::Key_Left);
        QCOMPARE(buttons(w), (Buttons{false, true, false}));
        QCOMPARE(storedRecall(), storedAfter({"2 Cast|Holds."}));
    }

    // Each reading cuts the running speech first, then says the title with " !" and the text with
    // " ." added. It takes what the areas hold, saved or not, so empty areas still produce the two
    // endings.
    void readSpeaksTitleAndText_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("said");

        QTest::newRow("as opened")
            << QStringList() << QStringList{"[stop]", "Shock !", "The circulation fails. ."};
        QTest::newRow("quote and accents")
            << QStringList{"pick:" + kQuoted}
            << QStringList{"[stop]", kQuoted + " !", "Fluid fills the lungs. ."};
        QTest::newRow("unsaved edits") << QStringList{"term:Shock wave", "def:A blast"}
                                       << QStringList{"[stop]", "Shock wave !", "A blast ."};
        QTest::newRow("empty areas") << QStringList{"new"} << QStringList{"[stop]", " !", " ."};
        // The step reads once and the test body reads again, hence two full rounds, each with its
        // own cut.
        QTest::newRow("twice") << QStringList{"read"}
                               << QStringList{"[stop]", "Shock !", "The circulation fails. .",
                                              "[stop]", "Shock !", "The circulation fails. ."};
    }
    void readSpeaksTitleAndText()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, said);
        frmReview *w = openReview();
        perform(w, steps);
        w->cmdRead_Action();
        QCOMPARE(m_speech.said, said);
    }

    // The caption names what the next press does, so "Unlock" goes with both the opening state and
    // the locked one; readOnly tells them apart. The steps other than "unlock" leave caption and
    // readOnly as they were.
    void lockAndButtons_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Buttons>("states");

        QTest::newRow("opening") << QStringList() << "Unlock" << false
                                 << Buttons{false, false, false};
        QTest::newRow("Unlock") << QStringList{"unlock"} << "Lock" << false
                                << Buttons{true, true, true};
        QTest::newRow("Lock") << QStringList{"unlock", "unlock"} << "Unlock" << true
                              << Buttons{false, false, false};
        QTest::newRow("Unlock again") << QStringList{"unlock", "unlock", "unlock"} << "Lock"
                                      << false << Buttons{true, true, true};
        QTest::newRow("New") << QStringList{"new"} << "Unlock" << false
                             << Buttons{false, true, false};
        // New works on a locked window without lifting the lock: the entry starts, but the areas
        // stay read-only until the next unlock.
        QTest::newRow("New while locked") << QStringList{"unlock", "unlock", "new"} << "Unlock"
                                          << true << Buttons{false, true, false};
        QTest::newRow("Update, insert")
            << QStringList{"new", "update"} << "Unlock" << false << Buttons{true, false, true};
        QTest::newRow("Update, change")
            << QStringList{"unlock", "update"} << "Lock" << false << Buttons{true, false, true};
        // After a deletion the record is gone but its text stays in the areas, and the second
        // button remains on. An Update from there stores that text as a new review, which the
        // editing rows check.
        QTest::newRow("Delete Yes")
            << QStringList{"unlock", "delete:yes"} << "Lock" << false << Buttons{true, true, false};
        QTest::newRow("Delete No")
            << QStringList{"unlock", "delete:no"} << "Lock" << false << Buttons{true, true, true};
        QTest::newRow("pick") << QStringList{"pick:Shock"} << "Unlock" << false
                              << Buttons{false, false, true};
        QTest::newRow("pick while locked") << QStringList{"unlock", "unlock", "pick:Shock"}
                                           << "Unlock" << true << Buttons{false, false, true};
        QTest::newRow("key in the text")
            << QStringList{"def:x"} << "Unlock" << false << Buttons{false, true, false};
        QTest::newRow("key in the text, unlocked")
            << QStringList{"unlock", "def:x"} << "Lock" << false << Buttons{false, true, false};
        // Unlike a key in the text, a key in the title changes no button. Pasting behaves the same
        // way.
        QTest::newRow("key in the title")
            << QStringList{"unlock", "term:x"} << "Lock" << false << Buttons{true, true, true};
        QTest::newRow("Paste") << QStringList{"unlock", "paste"} << "Lock" << false
                               << Buttons{true, true, true};
    }
    void lockAndButtons()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, caption);
        QFETCH(bool, readOnly);
        QFETCH(Buttons, states);
        frmReview *w = openReview();
        perform(w, steps);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(w->cmdUnlock()->text(), caption);
        QCOMPARE(w->txtTerm()->ReadOnly(), readOnly);
        QCOMPARE(w->txtDef()->ReadOnly(), readOnly);
        QCOMPARE(buttons(w), states);
        for (PushButton *always : {w->cmdUnlock(), w->cmdRead(), w->PushButton1(), w->cmdExit()})
            QVERIFY2(always->isEnabled(), qPrintable(always->objectName()));
    }

    void editing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("changes"); // to the stored rows, as storedAfter takes them
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shown"); // the title area afterwards, trimmed

        // Removes the first exact match. The comparison minds case, so without("Brûlure") leaves
        // "BRÛLURE" in the list.
        auto without = [](const QString &title) {
            QStringList list = kListed;
            list.removeOne(title);
            return list;
        };
        // Replaces the entry where it stands, because an Update must not move a review within the
        // list.
        auto renamed = [](const QString &from, const QString &to) {
            QStringList list = kListed;
            list.replace(list.indexOf(from), to);
            return list;
        };

        // New reviews.
        QTest::newRow("New, Update stores trimmed texts")
            << QStringList{"new", "term:  Tourniquet  ", "def:  A tight band.  ", "update"}
            << QStringList{"7 Tourniquet|A tight band."} << kListed + QStringList{"Tourniquet"}
            << "6"
            << "Tourniquet";
        // The first Update inserts row 7, the next free rowid. From then on the window edits that
        // row, so the second Update must not create row 8 or raise the count again.
        QTest::newRow("a second Update changes the new review")
            << QStringList{"new",    "term:Tourniquet",   "def:A band.",
                           "update", "def:A tight band.", "update"}
            << QStringList{"7 Tourniquet|A tight band."} << kListed + QStringList{"Tourniquet"}
            << "6"
            << "Tourniquet";
        QTest::newRow("New, Update, pick, edit, Update changes the picked review")
            << QStringList{"new",    "term:Tourniquet", "def:A tight band.",
                           "update", "pick:Shock",      "def:Edited.",
                           "update"}
            << QStringList{"7 Tourniquet|A tight band.", "2 Shock|Edited."}
            << kListed + QStringList{"Tourniquet"} << "6"
            << "Shock";
        // No row 7 appears, since the pick turned the Update into a change of row 2. The count
        // shows 6 although five reviews are listed, because New raised it and the pick did not
        // lower it.
        QTest::newRow("a pick after New ends the new review")
            << QStringList{"new", "pick:Shock", "def:Edited.", "update"}
            << QStringList{"2 Shock|Edited."} << kListed << "6"
            << "Shock";
        // Titles need not be unique: "shock" is stored beside "Shock" as a record of its own.
        QTest::newRow("a title is stored twice")
            << QStringList{"new", "term:shock", "def:Again.", "update"}
            << QStringList{"7 shock|Again."} << kListed + QStringList{"shock"} << "6"
            << "shock";

        // Changes of the review shown; the settings row is never one.
        QTest::newRow("Update at opening changes the first review")
            << QStringList{"unlock", "def:  Edited.  ", "update"} << QStringList{"2 Shock|Edited."}
            << kListed << "5"
            << "Shock";
        // The pick shows record 3, so that is the record written, and the first twin's list entry
        // is the one renamed. Row 4 keeps its title and text.
        QTest::newRow("Update after picking the second twin changes the first")
            << QStringList{"pick:BRÛLURE", "term: Brûlures ", "def:Edited.", "update"}
            << QStringList{"3 Brûlures|Edited."} << renamed("Brûlure", "Brûlures") << "5"
            << "Brûlures";
        QTest::newRow("Update of a title with a quote and accents")
            << QStringList{"pick:" + kQuoted, "term:L'œdème aigu", "def:Édité.", "update"}
            << QStringList{"5 L'œdème aigu|Édité."} << renamed(kQuoted, "L'œdème aigu") << "5"
            << "L'œdème aigu";
        // Nothing is typed here. The Update alone rewrites title and text without their outer
        // blanks, and the list entry follows.
        QTest::newRow("Update trims a review stored with blanks")
            << QStringList{"pick:  Splint  ", "update"}
            << QStringList{"6 Splint|Keeps a limb still."} << renamed("  Splint  ", "Splint") << "5"
            << "Splint";

        // Deletions.
        QTest::newRow("Delete the picked review") << QStringList{"pick:Shock", "delete:yes"}
                                                  << QStringList{"-2"} << without("Shock") << "4"
                                                  << "Shock";
        QTest::newRow("Delete answered No")
            << QStringList{"pick:Shock", "delete:no"} << QStringList() << kListed << "5"
            << "Shock";
        QTest::newRow("Delete of a title with a quote and accents")
            << QStringList{"pick:" + kQuoted, "delete:yes"} << QStringList{"-5"} << without(kQuoted)
            << "4" << kQuoted;
        QTest::newRow("Delete of the second twin removes the first and its list row")
            << QStringList{"pick:BRÛLURE", "delete:yes"} << QStringList{"-3"} << without("Brûlure")
            << "4"
            << "Brûlure";
        // Delete goes by the record shown, not by the title on screen. With "Shock" typed over the
        // title of row 6, row 6 goes and the real "Shock" in row 2 stays.
        QTest::newRow("Delete after editing the title deletes the review shown")
            << QStringList{"pick:  Splint  ", "term:Shock", "delete:yes"} << QStringList{"-6"}
            << without("  Splint  ") << "4"
            << "Shock";
        QTest::newRow("Delete without a pick deletes the first review")
            << QStringList{"unlock", "delete:yes"} << QStringList{"-2"} << without("Shock") << "4"
            << "Shock";
        // The first deletion leaves the window without a record, so the second has nothing to
        // remove. Row 3 does not move up to take its place, and the count stays at 4.
        QTest::newRow("a second Delete deletes nothing more")
            << QStringList{"pick:Shock", "delete:yes", "delete:yes"} << QStringList{"-2"}
            << without("Shock") << "4"
            << "Shock";
        // With no record left to change, Update inserts. Row 3 is gone and the text returns as row
        // 7, so its list entry moves to the end and the count goes from 4 back to 5.
        QTest::newRow("Delete then Update stores the review shown as new")
            << QStringList{"pick:Brûlure", "delete:yes", "update"}
            << QStringList{"-3", "7 Brûlure|Cool it with water."}
            << without("Brûlure") + QStringList{"Brûlure"} << "5"
            << "Brûlure";
        // Row 7 is added and removed again, so the table must equal kStored and the change list is
        // empty.
        QTest::newRow("Delete after New and Update deletes the new review")
            << QStringList{"new", "term:Tourniquet", "def:A tight band.", "update", "delete:yes"}
            << QStringList() << kListed << "5"
            << "Tourniquet";
    }
    void editing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, list);
        QFETCH(QString, count);
        QFETCH(QString, shown);
        frmReview *w = openReview();
        perform(w, steps);
        if (QTest::currentTestFailed())
            return;

        // Kept for the checks below, which match the list rows against this same reading of the
        // table.
        const QStringList stored = storedRecall();
        QCOMPARE(stored, storedAfter(changes));
        QCOMPARE(settingsMode(), QStringLiteral("Normal"));
        QCOMPARE(listed(w), list);
        QCOMPARE(w->txtCount()->text(), count);
        QCOMPARE(shownTitle(w), shown);
        QVERIFY(m_messages.shown.isEmpty());

        // Every list row carries the rowid of a stored review and shows its title, and
        // picking it shows that review or its earlier twin.
        QCOMPARE(w->List1()->count(), stored.size() - 1);
        // Drops the selection that the steps left, so that choosing the same row again counts as a
        // change of selection.
        w->List1()->clearSelection();
        for (int i = 0; i < w->List1()->count(); ++i) {
            const qint64 rowid = w->List1()->RowTag(i).toLongLong();
            // Rowid 1 is the settings row. A missing or non-numeric tag converts to 0 and fails
            // here too.
            QVERIFY(rowid > 1);
            const auto row = std::find_if(stored.begin(), stored.end(), [rowid](const QString &s) {
                return s.section(u' ', 0, 0).toLongLong() == rowid;
            });
            QVERIFY2(row != stored.end(), qPrintable(QString::number(rowid)));
            const QString title = row->section(u'|', 0, 0).section(u' ', 1);
            // The list shows titles exactly as stored, so an untouched "  Splint  " must keep its
            // blanks here.
            QCOMPARE(w->List1()->item(i)->text(), title);
            w->List1()->setCurrentRow(i);
            // Compared without case because a later twin shows the earlier one: picking "BRÛLURE",
            // or the added "shock", brings up "Brûlure" or "Shock".
            QCOMPARE(shownTitle(w).toUpper(), title.trimmed().toUpper());
            // After a Delete the window has no record; picking a row must give it one again.
            QVERIFY(w->rs.hasRow());
        }
    }

    // With no review in the table, Delete must not fall back on the settings row, and the first
    // new review gets rowid 2.
    void onlyTheSettingsRowIsLeftAlone_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("stored");

        QTest::newRow("Delete") << QStringList{"unlock", "delete:yes"}
                                << QStringList{"1 Robin Vale|Not a review."};
        QTest::newRow("New, Update")
            << QStringList{"new", "term:Airway", "def:Open it.", "update"}
            << QStringList{"1 Robin Vale|Not a review.", "2 Airway|Open it."};
    }
    void onlyTheSettingsRowIsLeftAlone()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, stored);
        frmReview *w = openReview("");
        perform(w, steps);
        QCOMPARE(storedRecall(), stored);
        QCOMPARE(settingsMode(), QStringLiteral("Normal"));
        // The settings row is not counted, so the field reads 0 after the Delete and 1 after the
        // insert.
        QCOMPARE(w->txtCount()->text(), QString::number(stored.size() - 1));
    }

    void aFailedWriteSaysSo_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");

        QTest::newRow("Update") << "update"
                                << "The review could not be saved.";
        QTest::newRow("Delete") << "delete:yes"
                                << "The review could not be deleted.";
    }
    void aFailedWriteSaysSo()
    {
        QFETCH(QString, step);
        QFETCH(QString, message);
        frmReview *w = openReview();
        // Unlock turns all three buttons on and the pick leaves them so. Row 2 is then the record
        // that the window believes it holds.
        perform(w, {"unlock", "pick:Shock"});
        // Another writer removes the review shown.
        Fixture::exec(Folders::databaseFile(),
                      QStringLiteral("DELETE FROM Recall WHERE rowid = 2;"));
        // The Yes for Delete's question. The action is called directly, since perform expects the
        // window to have lost its record after a Yes, which describes a successful deletion.
        m_messages.answers = {true};
        if (step == QLatin1String("update"))
            w->cmdSave_Action();
        else
            w->cmdDelete_Action();

        QCOMPARE(m_messages.shown, QStringList{message});
        // The table lacks just the row that the other writer removed. A failed Update must not
        // bring the review back as a new row.
        QCOMPARE(storedRecall(), storedAfter({"-2"}));
        QCOMPARE(listed(w), kListed);
        QCOMPARE(w->txtCount()->text(), QStringLiteral("5"));
        // A failed write leaves the buttons as they were. Success would have shown {true, false,
        // true} after Update or {true, true, false} after Delete.
        QCOMPARE(buttons(w), (Buttons{true, true, true}));
    }

    // A count that cannot be read after a Delete is left empty and said, never shown as 0.
    void aCountThatCannotBeReadIsSaid()
    {
        frmReview *w = openReview();
        perform(w, {"unlock", "pick:Shock"});
        whileUncounted(QStringLiteral("Recall"), [&] { perform(w, {"delete:yes"}); });
        // The deletion itself succeeded, so this must be the sole message, with none about a
        // failed delete.
        QCOMPARE(m_messages.shown, QStringList{"The number of reviews could not be read."});
        QCOMPARE(w->txtCount()->text(), QString());
        QCOMPARE(storedRecall(), storedAfter({"-2"}));
    }

    void leavingShowsTheContents_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void leavingShowsTheContents()
    {
        QFETCH(bool, closeBox);
        // Installed without openReview, because the review has to be opened from the table of
        // contents, which must exist first and hide itself.
        Fixture::installFromSql(QString::fromUtf8(kShell) + QString::fromUtf8(kSettingsRow)
                                + QString::fromUtf8(kReviews));
        frmContents *contents = frmContents::instance();
        contents->cmdReview_Action();
        // A guarded pointer, which turns null when the window is destroyed; a plain one could not
        // show that.
        QPointer<frmReview> w = frmReview::instance();
        QVERIFY(w->isVisible());
        QVERIFY(!contents->isVisible());

        perform(w, {"unlock", "new", "term:Airway", "def:Open it.", "update", "read"});
        // Discards what the "read" step said, so that only the cut made on leaving is compared,
        // the same for both ways out.
        m_speech.reset();
        if (closeBox)
            w->close();
        else
            w->cmdExit_Action();
        QCOMPARE(m_speech.said, QStringList{"[stop]"});
        QVERIFY(!WindowRegistry::isOpen<frmReview>());
        QVERIFY(contents->isVisible());
        QCOMPARE(frmContents::instance(), contents);
        // The window is deleted later rather than at once, and no event loop runs here to do it.
        // Sending the pending deletions by hand lets the next check see the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        // The next opening starts afresh from the table.
        contents->cmdReview_Action();
        frmReview *fresh = frmReview::instance();
        QVERIFY(fresh->isVisible());
        QVERIFY(!contents->isVisible());
        // The review stored before leaving now comes from the table, in last place. The lock state
        // is not carried over: the old window was left unlocked, the new one offers "Unlock"
        // again.
        QCOMPARE(listed(fresh), kListed + QStringList{"Airway"});
        QCOMPARE(fresh->txtCount()->text(), QStringLiteral("6"));
        QCOMPARE(fresh->cmdUnlock()->text(), QStringLiteral("Unlock"));
        QCOMPARE(buttons(fresh), (Buttons{false, false, false}));
        QCOMPARE(shownTitle(fresh), QStringLiteral("Shock"));
        QVERIFY(m_messages.shown.isEmpty());
    }

private:
    // The database must be in place before instance() creates the window, which fills itself on
    // opening. Passing an empty string leaves only the settings row.
    static frmReview *openReview(const QString &reviews = QString::fromUtf8(kReviews))
    {
        Fixture::installFromSql(QString::fromUtf8(kShell) + QString::fromUtf8(kSettingsRow)
                                + reviews);
        return frmReview::instance();
    }

    // Runs the user's steps: "unlock", "new", "update", "paste", "read", "delete:yes" or
    // "delete:no", "pick:<listed text>", and "term:<text>" or "def:<text>" typed into an area.
    void perform(frmReview *w, const QStringList &steps)
    {
        for (const QString &step : steps) {
            // Takes everything after the first colon, so a text may contain colons itself. Steps
            // without a colon get an empty argument.
            const QString arg = step.section(u':', 1);
            if (step == QLatin1String("unlock")) {
                w->cmdUnlock_Action();
            } else if (step == QLatin1String("new")) {
                w->cmdNew_Action();
            } else if (step == QLatin1String("update")) {
                w->cmdSave_Action();
            } else if (step == QLatin1String("paste")) {
                w->PushButton1_Action();
            } else if (step == QLatin1String("read")) {
                w->cmdRead_Action();
            } else if (step.startsWith(QLatin1String("delete:"))) {
                // Built before the action runs, from the title area as it stands, so an edited
                // title appears in the question even though the stored one differs.
                const QString question = QStringLiteral("Do you really want to delete definition ")
                    + w->txtTerm()->toPlainText() + QStringLiteral("? ");
                m_messages.answers = {arg == QLatin1String("yes")};
                w->cmdDelete_Action();
                QCOMPARE(m_messages.asked.last(), question);
                // Leaves no answer behind that a later, unexpected question could use up.
                m_messages.answers.clear();
                if (arg == QLatin1String("yes"))
                    QVERIFY(!w->rs.hasRow());
            } else if (step.startsWith(QLatin1String("pick:"))) {
                // An exact, case-sensitive search, so each twin can be picked by its own spelling.
                // A text that is not listed gives -1 and fails on the next line.
                const int row = listed(w).indexOf(arg);
                QVERIFY2(row >= 0, qPrintable(step));
                w->List1()->setCurrentRow(row);
            } else if (step.startsWith(QLatin1String("term:"))) {
                // Setting the text from code sends no key event, so the key handler is called by
                // hand. Without it the labels and buttons would not follow the edit.
                w->txtTerm()->setPlainText(arg);
                w->txtTerm_KeyUp(QString());
            } else if (step.startsWith(QLatin1String("def:"))) {
                w->txtDef()->setPlainText(arg);
                w->txtDef_KeyUp(QString());
            } else {
                // A misspelt step fails the test instead of being skipped unnoticed.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

    // The recorders live as long as the test object, across all tests and rows, which is why
    // cleanup has to empty them.
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    RecordingQuit m_quit;
    TestClock m_clock;
};

TARNWICK_WINDOW_TEST_MAIN(FrmReviewTest)
#include "tst_frmreview.moc"
