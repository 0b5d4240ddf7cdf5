/*
 * Drives the terminology window through its public handlers and checks what it shows, says and
 * stores. A typical test installs a bank of eight terms, opens the window, runs step strings
 * through perform(), which calls the handlers a click or key would reach, and then compares
 * fields, list and buttons with a data row. Stored rows are read back over a separate connection,
 * so the window's own state can't hide a missing or wrong write. The services held as members
 * answer questions and record messages and speech for the whole run, and cleanup() closes the
 * windows and empties those records between data rows.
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
#include "frmMain.h"
#include "frmTerms.h"
#include "frmVocab.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QPointer>

namespace {

// Stored out of alphabetical order: a pair of case twins (2 and 4), a term with an
// apostrophe, an accented one stored in lower case and one stored with blanks around it.
const char kTerms[] = R"(
INSERT INTO Terms (terms, def, chapter) VALUES
  ('Shock', 'Failure of the circulation.', 'C1'),
  ('Burn', 'Damage by heat.', 'C1'),
  ('airway', 'The passage for air.', 'C1'),
  ('BURN', 'Twin entry.', 'C1'),
  ('Rescuer''s duty', 'A duty of care.', 'C1'),
  ('pétéchie', 'A small red spot.', 'C1'),
  ('  Splint  ', '  Keeps a limb still.  ', 'C1'),
  ('Bandage', 'A strip of cloth.', 'C1');
)";

// What the table of contents and the test window need to open.
const char kShell[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Correct,
  Incorrect, Score, Count, Total, Chapter)
VALUES ('System', '0', '10', '#000000', '#ffffff', 'Bypass Answer Button', '0', '0', '0',
  '0', '0', 'C1');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', '');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('C1', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo) VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'C1', '1', '1', '1', '');
)";

// The fixture's rows as "rowid term|def", in stored order.
const QStringList kStored{
    "1 Shock|Failure of the circulation.",  "2 Burn|Damage by heat.",
    "3 airway|The passage for air.",        "4 BURN|Twin entry.",
    "5 Rescuer's duty|A duty of care.",     "6 pétéchie|A small red spot.",
    "7   Splint  |  Keeps a limb still.  ", "8 Bandage|A strip of cloth.",
};

// The list at opening: sorted without regard to case, the twins in stored order, every
// term trimmed.
const QStringList kListed{"airway",   "Bandage",        "Burn",  "BURN",
                          "pétéchie", "Rescuer's duty", "Shock", "Splint"};

// The search caption once a key has been released in the search field, with or without a hit,
// until a click on it brings back "Search".
const QString kClickToClear = QStringLiteral("Click To Clear");

// Gives the table's rows in the form of kStored, such as "2 Burn|Damage by heat.", so that the two
// lists can be compared directly. Texts are not trimmed: row 7 keeps the blanks around "  Splint
// ", which lets a test see whether an Update trimmed them.
QStringList storedTerms()
{
    Database db;
    Fixture::connect(db);
    // The rowid needs an alias to be fetched by name, and the explicit order is what makes the
    // result comparable, since SQL promises none without it.
    const RecordSet rows
        = db.query(QStringLiteral("SELECT rowid AS n, terms, def FROM Terms ORDER BY rowid"));
    QStringList result;
    for (int i = 0; i < rows.RecordCount(); ++i)
        result << rows.valueAt(i, QStringLiteral("n")) + u' '
                + rows.valueAt(i, QStringLiteral("terms")) + u'|'
                + rows.valueAt(i, QStringLiteral("def"));
    return result;
}

// The rows expected after the given changes to the fixture. "9 burn|Again." adds a row or replaces
// the one with that rowid, "-2" removes a row, and an empty list gives the fixture as installed.
QStringList storedAfter(const QStringList &changes)
{
    // The qualification matters: here the plain name would find only this one-argument function,
    // because the using directive comes further down. After it, the number of arguments tells the
    // two apart.
    return EntryEditorChecks::storedAfter(kStored, changes);
}

} // namespace

using namespace EntryEditorChecks;

// Qt Test runs the private slots as tests, and feeds a slot with the rows of the slot of the same
// name plus "_data". The helpers below the second "private:" are no slots, so they are not run as
// tests.
class FrmTermsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // test that stops early leaves no window or recorded text to the next.
    void cleanup()
    {
        // Windows close first, so that anything they say or speak while closing is wiped by the
        // resets that follow.
        WindowRegistry::closeAll();
        m_messages.reset();
        m_speech.reset();
    }

    // One bank with terms and one without. The tags are the rowids in list order, so they tie each
    // list row to its stored row: airway is 3, Bandage 8, Burn 2, BURN 4 and so on to Splint, 7.
    void opening_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<qint64>>("tags");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("cursor"); // the list row of the term shown

        // Shock has rowid 1 and is therefore the term shown, but sorted it stands seventh, hence
        // cursor 6 counting from 0.
        QTest::newRow("terms out of order")
            << kTerms << kListed << QList<qint64>{3, 8, 2, 4, 6, 5, 1, 7} << "8"
            << "Shock"
            << "Failure of the circulation."
            << "Shock" << 6;
        // With no terms both fields are empty, the label reads "Untitled", the count is "0" rather
        // than blank, and no list row is under the cursor (-1).
        QTest::newRow("no terms") << "" << QStringList() << QList<qint64>() << "0"
                                  << ""
                                  << ""
                                  << "Untitled" << -1;
    }
    // Looks at the window before any step has touched it, as the starting point that the other
    // tests build on.
    void opening()
    {
        QFETCH(QString, bank);
        QFETCH(QStringList, list);
        QFETCH(QList<qint64>, tags);
        QFETCH(QString, count);
        QFETCH(QString, term);
        QFETCH(QString, def);
        QFETCH(QString, label);
        QFETCH(int, cursor);
        // The bank has to be in place before instance() opens the window, because the list, the
        // count and the first term are expected at once.
        Fixture::installFromSql(bank);
        frmTerms *w = frmTerms::instance();

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Terminology Library"));
        QCOMPARE(listed(w), list);
        QList<qint64> rowTags;
        // Compares the rowids behind the rows, not just their texts: a listed text may be trimmed
        // and so differ from what is stored.
        for (int i = 0; i < w->List1()->count(); ++i)
            rowTags << w->List1()->RowTag(i).toLongLong();
        QCOMPARE(rowTags, tags);
        QCOMPARE(w->List1()->ListIndex(), -1);
        QCOMPARE(w->txtCount()->text(), count);
        // The first stored term, not the first listed.
        QCOMPARE(w->txtTerm()->toPlainText(), term);
        QCOMPARE(w->txtDef()->toPlainText(), def);
        QCOMPARE(w->lblTerm()->text(), label);
        QCOMPARE(w->lblDef()->text(), def);
        // The row a focused list marks is the term shown, though none is chosen; a list that
        // had no row under its cursor would mark its first one on taking the focus.
        w->List1()->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->List1()->currentRow(), cursor);
        QCOMPARE(w->List1()->ListIndex(), -1);
        w->txtSearch()->setFocus(Qt::TabFocusReason);

        // The fields accept typing at opening although the caption offers "Unlock". They become
        // read-only only when the button is pressed a second time.
        QCOMPARE(w->cmdUnlock()->text(), QStringLiteral("Unlock"));
        // The three states are New, Save and Delete, in this order, as in lockAndButtons().
        QCOMPARE(buttons(w), (Buttons{false, false, false}));
        QVERIFY(!w->txtTerm()->ReadOnly());
        QVERIFY(!w->txtDef()->ReadOnly());
        QVERIFY(w->txtTerm()->isSingleLine());
        QCOMPARE(w->txtSearch()->text(), QString());
        QCOMPARE(w->lblSearch()->text(), QStringLiteral("Search"));
        // These don't depend on the lock or on a chosen term. The object name tells which one
        // failed, as the loop shares one line.
        for (PushButton *always : {w->cmdRead(), w->cmdCreate(), w->PushButton1(), w->cmdExit()})
            QVERIFY2(always->isEnabled(), qPrintable(always->objectName()));
        // These two fields are never shown, but other tests read them: txtK holds the picked list
        // text and txtLook reads "New" after New.
        QVERIFY(w->txtK()->isHidden());
        QVERIFY(w->txtLook()->isHidden());
        // An empty bank is no error either: both data rows must open without a message.
        QVERIFY(m_messages.shown.isEmpty());
    }

    // "pick" is the text as listed, and the other columns describe the row expected on show, which
    // for twins need not be the row picked.
    void pickShowsTheFirstStoredMatch_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<qint64>("rowid");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("def");

        // Values must have exactly the type of their column, so the rowids are cast: a plain int
        // does not fit a qint64 column.
        QTest::newRow("a term") << "Bandage" << qint64(8) << "Bandage"
                                << "A strip of cloth.";
        QTest::newRow("first twin") << "Burn" << qint64(2) << "Burn"
                                    << "Damage by heat.";
        // The list row BURN carries rowid 4, yet picking it shows row 2: the term is looked up
        // without regard to case and the first stored match wins.
        QTest::newRow("second twin shows the first") << "BURN" << qint64(2) << "Burn"
                                                     << "Damage by heat.";
        QTest::newRow("apostrophe") << "Rescuer's duty" << qint64(5) << "Rescuer's duty"
                                    << "A duty of care.";
        QTest::newRow("accented") << "pétéchie" << qint64(6) << "pétéchie"
                                  << "A small red spot.";
        // The list shows "Splint" while the table holds "  Splint  ", so the lookup has to ignore
        // the surrounding blanks.
        QTest::newRow("stored with blanks") << "Splint" << qint64(7) << "Splint"
                                            << "Keeps a limb still.";
    }
    // Field texts are trimmed before comparing because a row stored with blanks may be shown with
    // them.
    void pickShowsTheFirstStoredMatch()
    {
        QFETCH(QString, pick);
        QFETCH(qint64, rowid);
        QFETCH(QString, term);
        QFETCH(QString, def);
        frmTerms *w = openTerms();
        perform(w, {"pick:" + pick});
        // A failed check inside perform() leaves only perform(), not the test, so the test has to
        // stop by itself here. The other tests that check this do it for the same reason.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(w->rs.rowid(), rowid);
        QCOMPARE(shownTitle(w), term);
        QCOMPARE(w->txtDef()->toPlainText().trimmed(), def);
        QCOMPARE(w->lblTerm()->text().trimmed(), term);
        QCOMPARE(w->lblDef()->text().trimmed(), def);
        // The choice in the list stays on the row picked, even where the fields show its twin:
        // "BURN" remains chosen beside the term "Burn".
        QCOMPARE(w->List1()->chosenText(), pick);
        QCOMPARE(w->txtK()->text(), pick);
        QCOMPARE(w->txtCount()->text(), QStringLiteral("8"));
        QCOMPARE(listed(w), kListed);
    }

    // A search matches the whole term without regard to case, with % for any run of characters and
    // _ for exactly one. Rows expecting 8 without fitting Bandage are searches without a hit.
    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("rowid"); // the row shown afterwards

        // Before each search Bandage (8) is picked: a search without a hit keeps it.
        QTest::newRow("exact") << "Shock" << qint64(1);
        QTest::newRow("exact, upper case") << "SHOCK" << qint64(1);
        QTest::newRow("exact, lower case") << "shock" << qint64(1);
        QTest::newRow("twins give the first stored") << "burn" << qint64(2);
        // SQLite's built-in LIKE and NOCASE fold only ASCII letters, so É matching é asks for more
        // than those give.
        QTest::newRow("accented, other case") << "PÉTÉCHIE" << qint64(6);
        QTest::newRow("apostrophe") << "rescuer's duty" << qint64(5);
        // Without a wildcard "sho" would have to be the whole term, so nothing is found; the next
        // row adds the % and finds Shock.
        QTest::newRow("a prefix alone") << "sho" << qint64(8);
        QTest::newRow("a prefix with %") << "sho%" << qint64(1);
        // Burn is stored before Bandage, which the list shows first.
        QTest::newRow("% gives stored order") << "b%" << qint64(2);
        QTest::newRow("% at the front") << "%AGE" << qint64(8);
        // The two % take up the blanks stored around the term as well.
        QTest::newRow("% around a term stored with blanks") << "%splint%" << qint64(7);
        QTest::newRow("_ for one letter") << "sh_ck" << qint64(1);
        // Asks for a term of exactly one character, and the fixture has none.
        QTest::newRow("_ alone") << "_" << qint64(8);
        QTest::newRow("no hit") << "tourniquet" << qint64(8);
        // An empty search finds nothing, rather than matching every term and jumping to the first.
        QTest::newRow("empty") << "" << qint64(8);
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, rowid);
        frmTerms *w = openTerms();
        // Picking Bandage first gives a search without a hit something to keep that is not the
        // term shown at opening.
        perform(w, {"pick:Bandage", "search:" + typed});
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(w->rs.rowid(), rowid);
        // The fixture's rowids run from 1 to 8 without a gap, so rowid 6 is found at index 5.
        const QString row = storedAfter({}).at(int(rowid) - 1);
        // Takes "5 Rescuer's duty|A duty of care." apart: the part before the bar, then everything
        // after its first blank, which keeps the blank inside "Rescuer's duty". Trimming covers
        // row 7.
        QCOMPARE(shownTitle(w), row.section(u'|', 0, 0).section(u' ', 1).trimmed());
        QCOMPARE(w->txtDef()->toPlainText().trimmed(), row.section(u'|', 1).trimmed());
        QCOMPARE(w->lblSearch()->text(), kClickToClear);
        // The list and the count stay as they were; the term shown is the one chosen in the
        // list, so a hit is highlighted there.
        QCOMPARE(listed(w), kListed);
        // Goes through the rowid tag instead of the text, which shows that the highlighted row is
        // the very row found.
        QCOMPARE(w->List1()->RowTag(w->List1()->ListIndex()).toLongLong(), rowid);
        QCOMPARE(w->txtCount()->text(), QStringLiteral("8"));
        QCOMPARE(storedTerms(), kStored);
    }

    // Clearing concerns only the search field and its caption. The term that was found stays on
    // show.
    void clickingTheCaptionClearsTheSearch()
    {
        frmTerms *w = openTerms();
        perform(w, {"search:rescuer's duty"});
        QCOMPARE(w->lblSearch()->text(), kClickToClear);

        // The handler is expected to return false when it clears the search.
        QVERIFY(!w->lblSearch_MouseDown(3, 4));
        QCOMPARE(w->txtSearch()->text(), QString());
        QCOMPARE(w->lblSearch()->text(), QStringLiteral("Search"));
        QCOMPARE(shownTitle(w), QStringLiteral("Rescuer's duty"));
        QCOMPARE(w->rs.rowid(), qint64(5));

        // A key released in the empty field is a search again, one without a hit.
        w->txtSearch_KeyUp(QString());
        QCOMPARE(w->lblSearch()->text(), kClickToClear);
        QCOMPARE(shownTitle(w), QStringLiteral("Rescuer's duty"));
        QCOMPARE(w->rs.rowid(), qint64(5));
    }

    // Setting a field's text from code sends no key event, so the key handler is called by hand
    // after each change. Each label takes the whole text of its own field and leaves the other
    // label alone.
    void labelsFollowTyping()
    {
        frmTerms *w = openTerms();
        // Turns New, Save and Delete on first, so that what typing switches off can be seen.
        w->cmdUnlock_Action();

        w->txtTerm()->setPlainText(QStringLiteral("Shock wave"));
        w->txtTerm_KeyUp(QStringLiteral("e"));
        QCOMPARE(w->lblTerm()->text(), QStringLiteral("Shock wave"));
        QCOMPARE(w->lblDef()->text(), QStringLiteral("Failure of the circulation."));
        // Typing in the term leaves the three buttons alone.
        QCOMPARE(buttons(w), (Buttons{true, true, true}));

        w->txtDef()->setPlainText(QStringLiteral("A blast."));
        w->txtDef_KeyUp(QStringLiteral("."));
        QCOMPARE(w->lblDef()->text(), QStringLiteral("A blast."));
        QCOMPARE(w->lblTerm()->text(), QStringLiteral("Shock wave"));
        // Typing in the definition turns New and Delete off and leaves Save on, unlike typing in
        // the term.
        QCOMPARE(buttons(w), (Buttons{false, true, false}));
        // Typing stores nothing.
        QCOMPARE(storedTerms(), kStored);
    }

    // The term is spoken with " !" added and the definition with " .", whatever they end with,
    // hence the double stop in "Failure of the circulation. .". "[stop]" comes from a call that
    // interrupts earlier speech.
    void readSpeaksTheFields_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("said");

        QTest::newRow("as opened")
            << QStringList() << QStringList{"[stop]", "Shock !", "Failure of the circulation. ."};
        QTest::newRow("unsaved edits") << QStringList{"term:Shock wave", "def:A blast"}
                                       << QStringList{"[stop]", "Shock wave !", "A blast ."};
        // Empty fields are not skipped: the added marks alone are spoken.
        QTest::newRow("empty fields") << QStringList{"new"} << QStringList{"[stop]", " !", " ."};
        // One press comes from the step and one from the test itself. Both are recorded, as the
        // record is emptied only in cleanup().
        QTest::newRow("twice") << QStringList{"read"}
                               << QStringList{"[stop]", "Shock !", "Failure of the circulation. .",
                                              "[stop]", "Shock !", "Failure of the circulation. ."};
    }
    void readSpeaksTheFields()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, said);
        frmTerms *w = openTerms();
        perform(w, steps);
        // Reads what the fields hold now, so edits that were never stored are spoken too.
        w->cmdRead_Action();
        QCOMPARE(m_speech.said, said);
    }

    // The caption names what the next press will do: "Lock" goes with editable fields. From the
    // opening state the first press turns the three buttons on, the second makes the fields
    // read-only and the buttons off, and the third equals the first.
    void lockAndButtons_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("newOn");
        QTest::addColumn<bool>("saveOn");
        QTest::addColumn<bool>("deleteOn");

        QTest::newRow("opening") << QStringList() << "Unlock" << false << false << false << false;
        QTest::newRow("Unlock") << QStringList{"unlock"} << "Lock" << false << true << true << true;
        QTest::newRow("Lock") << QStringList{"unlock", "unlock"} << "Unlock" << true << false
                              << false << false;
        QTest::newRow("Unlock again")
            << QStringList{"unlock", "unlock", "unlock"} << "Lock" << false << true << true << true;
        // A new entry can only be saved: New and Delete stay off until Update has stored it.
        QTest::newRow("New") << QStringList{"new"} << "Unlock" << false << false << true << false;
        // New does not lift the lock: Save comes on while both fields stay read-only.
        QTest::newRow("New while locked")
            << QStringList{"unlock", "unlock", "new"} << "Unlock" << true << false << true << false;
        // Update turns Save off and New and Delete on, after an insert as after a change. The
        // caption stays as it was.
        QTest::newRow("Update, insert")
            << QStringList{"new", "update"} << "Unlock" << false << true << false << true;
        QTest::newRow("Update, change")
            << QStringList{"unlock", "update"} << "Lock" << false << true << false << true;
        // Only Delete goes off, as the row is gone. Save stays on, since an Update now stores the
        // shown texts as a new row (see editing_data).
        QTest::newRow("Delete Yes")
            << QStringList{"unlock", "delete:yes"} << "Lock" << false << true << true << false;
        QTest::newRow("Delete Yes after a pick")
            << QStringList{"unlock", "pick:Bandage", "delete:yes"} << "Lock" << false << true
            << true << false;
        QTest::newRow("Delete No")
            << QStringList{"unlock", "delete:no"} << "Lock" << false << true << true << true;
        // A pick turns Delete on and nothing else, and does so even while the fields are locked.
        QTest::newRow("pick") << QStringList{"pick:Shock"} << "Unlock" << false << false << false
                              << true;
        QTest::newRow("pick while locked") << QStringList{"unlock", "unlock", "pick:Shock"}
                                           << "Unlock" << true << false << false << true;
        // A key in the definition turns Save on even if the window was never unlocked.
        QTest::newRow("key in the definition")
            << QStringList{"def:x"} << "Unlock" << false << false << true << false;
        QTest::newRow("key in the definition, unlocked")
            << QStringList{"unlock", "def:x"} << "Lock" << false << false << true << false;
        QTest::newRow("key in the term")
            << QStringList{"unlock", "term:x"} << "Lock" << false << true << true << true;
        QTest::newRow("search") << QStringList{"unlock", "search:shock"} << "Lock" << false << true
                                << true << true;
        // The hit is chosen in the list, but no pick of the user's: Delete stays as it was.
        QTest::newRow("search as opened")
            << QStringList{"search:shock"} << "Unlock" << false << false << false << false;
        QTest::newRow("search while locked") << QStringList{"unlock", "unlock", "search:shock"}
                                             << "Unlock" << true << false << false << false;
        QTest::newRow("Paste") << QStringList{"unlock", "paste"} << "Lock" << false << true << true
                               << true;
    }
    // Both fields must agree with the one "readOnly" value: the lock applies to the pair.
    void lockAndButtons()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, caption);
        QFETCH(bool, readOnly);
        QFETCH(bool, newOn);
        QFETCH(bool, saveOn);
        QFETCH(bool, deleteOn);
        frmTerms *w = openTerms();
        perform(w, steps);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(w->cmdUnlock()->text(), caption);
        QCOMPARE(w->txtTerm()->ReadOnly(), readOnly);
        QCOMPARE(w->txtDef()->ReadOnly(), readOnly);
        QCOMPARE(buttons(w), (Buttons{newOn, saveOn, deleteOn}));
        for (PushButton *always : {w->cmdUnlock(), w->cmdCreate(), w->PushButton1(), w->cmdRead()})
            QVERIFY2(always->isEnabled(), qPrintable(always->objectName()));
    }

    // New counts from the text in the count field, not from the table: the leading digits are
    // taken, so "12abc" gives 13, and a text without any counts as 0 and gives 1.
    void newRaisesTheCountAtOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // An empty "before" leaves the field as the window filled it, with 8.
        QTest::newRow("as opened") << ""
                                   << "9";
        QTest::newRow("not a number") << "abc"
                                      << "1";
        QTest::newRow("leading number") << "12abc"
                                        << "13";
    }
    void newRaisesTheCountAtOnce()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        frmTerms *w = openTerms();
        if (!before.isEmpty())
            w->txtCount()->setText(before);
        w->cmdNew_Action();
        QCOMPARE(w->txtCount()->text(), after);
        QCOMPARE(w->txtLook()->text(), QStringLiteral("New"));
        // The labels are emptied with the fields; "Untitled" belongs only to a window opened
        // without terms.
        for (const QString &empty : {w->txtTerm()->toPlainText(), w->txtDef()->toPlainText(),
                                     w->lblTerm()->text(), w->lblDef()->text()})
            QCOMPARE(empty, QString());
        // focusWidget() names the child that holds the focus within this window, whether or not
        // the window is the active one.
        QCOMPARE(w->focusWidget(), w->txtTerm());
        // Nothing is stored, and a pick without Update leaves the count raised.
        perform(w, {"pick:Shock"});
        QCOMPARE(w->txtCount()->text(), after);
        QCOMPARE(storedTerms(), kStored);
        QCOMPARE(listed(w), kListed);
    }

    // Each row gives steps for perform() and their effect on table, list, count and term field. An
    // inserted term goes to the end of the list, not to its sorted place, and a renamed one keeps
    // its place.
    void editing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("changes"); // to the stored rows, as storedAfter takes them
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shown"); // the term field afterwards, trimmed

        const QStringList withoutBandage{"airway",         "Burn",  "BURN",  "pétéchie",
                                         "Rescuer's duty", "Shock", "Splint"};

        // Inserts.
        QTest::newRow("New, Update stores trimmed texts")
            << QStringList{"new", "term:  Tourniquet  ", "def:  A tight band.  ", "update"}
            << QStringList{"9 Tourniquet|A tight band."} << kListed + QStringList{"Tourniquet"}
            << "9"
            << "Tourniquet";
        // Empty texts are accepted: "9 |" is a stored row with neither term nor definition, and
        // the list gains an empty row.
        QTest::newRow("New, Update with empty fields")
            << QStringList{"new", "update"} << QStringList{"9 |"} << kListed + QStringList{""}
            << "9"
            << "";
        // The bank already has Burn and BURN, and a third spelling is stored without a question or
        // message.
        QTest::newRow("a duplicate is stored")
            << QStringList{"new", "term:burn", "def:Again.", "update"}
            << QStringList{"9 burn|Again."} << kListed + QStringList{"burn"} << "9"
            << "burn";
        // Once stored, the entry is no longer new, so the second Update changes row 1 instead of
        // adding a tenth.
        QTest::newRow("New, Update, pick, edit, Update changes the picked row")
            << QStringList{"new",    "term:Tourniquet", "def:A tight band.",
                           "update", "pick:Shock",      "def:Edited.",
                           "update"}
            << QStringList{"9 Tourniquet|A tight band.", "1 Shock|Edited."}
            << kListed + QStringList{"Tourniquet"} << "9"
            << "Shock";
        // The pick makes Shock the row that Update changes. The count remains 9 with eight rows
        // stored, because New raised it and nothing lowers it again.
        QTest::newRow("a pick after New ends the new entry")
            << QStringList{"new", "pick:Shock", "def:Edited.", "update"}
            << QStringList{"1 Shock|Edited."} << kListed << "9"
            << "Shock";
        QTest::newRow("a search hit after New ends the new entry")
            << QStringList{"new", "search:shock", "def:Edited.", "update"}
            << QStringList{"1 Shock|Edited."} << kListed << "9"
            << "Shock";
        // "tour" is only the beginning of a term, so there is no hit, and the following Update
        // still inserts. The definition was never typed and is stored empty.
        QTest::newRow("a search without hit after New keeps the new entry")
            << QStringList{"new", "term:Tourniquet", "search:tour", "update"}
            << QStringList{"9 Tourniquet|"} << kListed + QStringList{"Tourniquet"} << "9"
            << "Tourniquet";

        // Changes of the row shown.
        QTest::newRow("Update at opening changes the first stored row")
            << QStringList{"def:  Edited.  ", "update"} << QStringList{"1 Shock|Edited."} << kListed
            << "8"
            << "Shock";
        // Row 2 is on show after picking BURN, so row 2 is changed and its list row becomes
        // "Burns", while the picked list row keeps its text.
        QTest::newRow("Update after picking the second twin changes the first")
            << QStringList{"pick:BURN", "term: Burns ", "def:Edited.", "update"}
            << QStringList{"2 Burns|Edited."}
            << QStringList{"airway",   "Bandage",        "Burns", "BURN",
                           "pétéchie", "Rescuer's duty", "Shock", "Splint"}
            << "8"
            << "Burns";
        QTest::newRow("Update after a search changes its hit")
            << QStringList{"search:PÉTÉCHIE", "def:Edited.", "update"}
            << QStringList{"6 pétéchie|Edited."} << kListed << "8"
            << "pétéchie";
        QTest::newRow("Update after a search without hit changes the row shown")
            << QStringList{"pick:Bandage", "search:band", "def:Edited.", "update"}
            << QStringList{"8 Bandage|Edited."} << kListed << "8"
            << "Bandage";
        QTest::newRow("Update renames a term with an apostrophe")
            << QStringList{"pick:Rescuer's duty", "term:Rescuers' duty", "update"}
            << QStringList{"5 Rescuers' duty|A duty of care."}
            << QStringList{"airway",   "Bandage",        "Burn",  "BURN",
                           "pétéchie", "Rescuers' duty", "Shock", "Splint"}
            << "8"
            << "Rescuers' duty";
        // Nothing was edited, yet the row changes: Update writes both texts trimmed.
        QTest::newRow("Update trims a row stored with blanks")
            << QStringList{"pick:Splint", "update"} << QStringList{"7 Splint|Keeps a limb still."}
            << kListed << "8"
            << "Splint";

        // Deletions.
        QTest::newRow("Delete the picked term") << QStringList{"pick:Bandage", "delete:yes"}
                                                << QStringList{"-8"} << withoutBandage << "7"
                                                << "Bandage";
        QTest::newRow("Delete answered No")
            << QStringList{"pick:Bandage", "delete:no"} << QStringList() << kListed << "8"
            << "Bandage";
        // Row 2 is the one shown and deleted, so the list row "Burn" goes and the picked "BURN"
        // stays. The fields go on showing the deleted term.
        QTest::newRow("Delete of a twin removes its own list row")
            << QStringList{"pick:BURN", "delete:yes"} << QStringList{"-2"}
            << QStringList{"airway",         "Bandage", "BURN",  "pétéchie",
                           "Rescuer's duty", "Shock",   "Splint"}
            << "7"
            << "Burn";
        // The search moved the window on to Shock after the pick of Bandage, and Delete follows
        // the latest of the two.
        QTest::newRow("Delete after a search deletes its hit, not the selected row")
            << QStringList{"pick:Bandage", "search:shock", "delete:yes"} << QStringList{"-1"}
            << QStringList{"airway",   "Bandage",        "Burn",  "BURN",
                           "pétéchie", "Rescuer's duty", "Splint"}
            << "7"
            << "Shock";
        // The term field plays no part in finding the row: with "Shock" typed over Bandage, row 8
        // goes and Shock stays. Only the question quotes the typed text.
        QTest::newRow("Delete after editing the term field deletes the row shown")
            << QStringList{"pick:Bandage", "term:Shock", "delete:yes"} << QStringList{"-8"}
            << withoutBandage << "7"
            << "Shock";
        QTest::newRow("Delete of a term with an apostrophe")
            << QStringList{"pick:Rescuer's duty", "delete:yes"} << QStringList{"-5"}
            << QStringList{"airway", "Bandage", "Burn", "BURN", "pétéchie", "Shock", "Splint"}
            << "7"
            << "Rescuer's duty";
        QTest::newRow("Delete without a pick deletes the first stored row")
            << QStringList{"unlock", "delete:yes"} << QStringList{"-1"}
            << QStringList{"airway",   "Bandage",        "Burn",  "BURN",
                           "pétéchie", "Rescuer's duty", "Splint"}
            << "7"
            << "Shock";
        // With its row gone, the window has nothing to delete: the table, the list and the count
        // stay as the first Delete left them.
        QTest::newRow("a second Delete deletes nothing more")
            << QStringList{"pick:Bandage", "delete:yes", "delete:yes"} << QStringList{"-8"}
            << withoutBandage << "7"
            << "Bandage";
        QTest::newRow("Delete then Update inserts the shown term as new")
            << QStringList{"pick:Bandage", "delete:yes", "update"}
            // SQLite gives the new row the rowid of the deleted last one.
            << QStringList{"8 Bandage|A strip of cloth."} << withoutBandage + QStringList{"Bandage"}
            << "8"
            << "Bandage";
        // Row 8 still exists here, so the new row gets rowid 9. Its texts are those of row 2,
        // which the fields still show, and it is listed last.
        QTest::newRow("Delete of a twin, then Update stores it anew")
            << QStringList{"pick:BURN", "delete:yes", "update"}
            << QStringList{"-2", "9 Burn|Damage by heat."}
            << QStringList{"airway",         "Bandage", "BURN",   "pétéchie",
                           "Rescuer's duty", "Shock",   "Splint", "Burn"}
            << "8"
            << "Burn";
        // Insert and delete cancel out, so no change is expected. The count goes from 8 to 9 and
        // back.
        QTest::newRow("Delete after New and Update deletes the inserted row")
            << QStringList{"new", "term:Tourniquet", "def:A tight band.", "update", "delete:yes"}
            << QStringList() << kListed << "8"
            << "Tourniquet";
    }
    // Compares the table, list, count and field with the data row, then picks every list row in
    // turn to show that the list still leads to the right rows.
    void editing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, list);
        QFETCH(QString, count);
        QFETCH(QString, shown);
        frmTerms *w = openTerms();
        perform(w, steps);
        if (QTest::currentTestFailed())
            return;

        const QStringList stored = storedTerms();
        QCOMPARE(stored, storedAfter(changes));
        QCOMPARE(listed(w), list);
        QCOMPARE(w->txtCount()->text(), count);
        QCOMPARE(shownTitle(w), shown);
        // None of these edits may bring up a message. Questions are recorded apart from messages,
        // so the one before a Delete does not count here.
        QVERIFY(m_messages.shown.isEmpty());

        // Every list row carries the rowid of a stored row and shows its trimmed term, and
        // picking it shows that row.
        QCOMPARE(w->List1()->count(), stored.size());
        // A row the steps left selected would not change its selection when chosen below, so the
        // loop starts with none selected.
        w->List1()->clearSelection();
        for (int i = 0; i < w->List1()->count(); ++i) {
            const qint64 rowid = w->List1()->RowTag(i).toLongLong();
            // The text before the first blank of a stored line is its rowid, which is matched with
            // the tag of the list row.
            const auto row = std::find_if(stored.begin(), stored.end(), [rowid](const QString &s) {
                return s.section(u' ', 0, 0).toLongLong() == rowid;
            });
            QVERIFY2(row != stored.end(), qPrintable(QString::number(rowid)));
            const QString term = row->section(u'|', 0, 0).section(u' ', 1).trimmed();
            QCOMPARE(w->List1()->item(i)->text(), term);
            w->List1()->setCurrentRow(i);
            // Case is ignored because picking one twin may show the other: the row BURN shows
            // "Burn".
            QCOMPARE(shownTitle(w).toUpper(), term.toUpper());
            QVERIFY(w->rs.hasRow());
        }
    }

    // A count that cannot be read after a Delete is left empty and said, never shown as 0.
    void aCountThatCannotBeReadIsSaid()
    {
        frmTerms *w = openTerms();
        perform(w, {"pick:Bandage"});
        // The pick is made beforehand, so that only the Delete and the count after it meet the
        // failure.
        whileUncounted(QStringLiteral("Terms"), [&] { perform(w, {"delete:yes"}); });
        QCOMPARE(m_messages.shown, QStringList{"The number of terms could not be read."});
        QCOMPARE(w->txtCount()->text(), QString());
        // The row is deleted all the same: failing to count does not undo or prevent the deletion.
        QCOMPARE(storedTerms(), storedAfter({"-8"}));
    }

    // A press inserts the copied text, if any, at the insertion point and then a full stop, so
    // "Word" with "s" on the clipboard becomes "Words.".
    void paste_data()
    {
        QTest::addColumn<QString>("copied"); // null: nothing to paste
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("after");

        QTest::newRow("copied text") << "abc" << false << "" << 1 << "abc.";
        QTest::newRow("at the insertion point") << "s" << false << "Word" << 1 << "Words.";
        QTest::newRow("nothing to paste") << QString() << false << "" << 1 << ".";
        QTest::newRow("twice") << QString() << false << "" << 2 << "..";
        // The button writes into a read-only definition too, and the field is still read-only
        // afterwards.
        QTest::newRow("while locked") << QString() << true << "Word" << 1 << "Word.";
    }
    void paste()
    {
        QFETCH(QString, copied);
        QFETCH(bool, locked);
        QFETCH(QString, before);
        QFETCH(int, presses);
        QFETCH(QString, after);
        frmTerms *w = openTerms();
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Tests for null, not empty: a null value stands for a cleared clipboard.
        if (copied.isNull())
            clipboard->clear();
        else
            clipboard->setText(copied);
        if (locked)
            perform(w, {"unlock", "unlock"});
        w->txtDef()->setPlainText(before);
        // Setting the text puts the insertion point at the start, where the "s" would give
        // "s.Word".
        w->txtDef()->moveCursor(QTextCursor::End);
        // The label and the buttons are noted before the presses, because pasting does not count
        // as typing: the label keeps the old definition and no button changes.
        const QString label = w->lblDef()->text();
        const Buttons states = buttons(w);

        for (int i = 0; i < presses; ++i)
            w->PushButton1_Action();
        QCOMPARE(w->txtDef()->toPlainText(), after);
        QCOMPARE(w->txtDef()->ReadOnly(), locked);
        QCOMPARE(w->lblDef()->text(), label);
        QCOMPARE(buttons(w), states);
        QCOMPARE(storedTerms(), kStored);
    }

    // The library can be opened from the table of contents and from the test window. Both buttons
    // must lead to the same window while it is open and to a fresh one after Exit.
    void terminologyButtonsShowOneLibrary()
    {
        // The other two windows need settings, a chapter and a question to open, so both scripts
        // are installed together.
        Fixture::installFromSql(QString::fromUtf8(kShell) + QString::fromUtf8(kTerms));
        frmContents *contents = frmContents::instance();
        QVERIFY(contents->cmdTerms()->isEnabled());
        contents->cmdTerms_Action();
        QVERIFY(WindowRegistry::isOpen<frmTerms>());
        // A QPointer turns null when its object is deleted, which the check after Exit relies on.
        QPointer<frmTerms> w = frmTerms::instance();
        QVERIFY(w->isVisible());
        QCOMPARE(w->List1()->count(), 8);

        // The test window's button shows the same window, its list not read again.
        Fixture::exec(Folders::databaseFile(),
                      QStringLiteral("INSERT INTO Terms (terms, def) VALUES ('Zebra', 'x');"));
        contents->txtK()->setText(QStringLiteral("C1"));
        frmMain *main = frmMain::instance();
        QVERIFY(main->control<PushButton>(QStringLiteral("cmdTerms"))->isEnabled());
        // Changes the caption to "Lock", so that a newly opened window, which starts with
        // "Unlock", could not pass for this one.
        w->cmdUnlock_Action();
        main->cmdTerms_Action();
        QCOMPARE(frmTerms::instance(), w.data());
        // Nine rows are stored by now, but the open window still lists the eight it read when it
        // opened.
        QCOMPARE(w->List1()->count(), 8);
        QCOMPARE(w->cmdUnlock()->text(), QStringLiteral("Lock"));
        QVERIFY(WindowRegistry::isOpen<frmMain>());

        // After Exit the next press opens a fresh library.
        w->cmdExit_Action();
        QVERIFY(!WindowRegistry::isOpen<frmTerms>());
        // Deferred deletions wait for the event loop, which does not run between these lines, so
        // they are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        main->cmdTerms_Action();
        frmTerms *fresh = frmTerms::instance();
        QVERIFY(fresh->isVisible());
        // The fresh window reads the table again and so includes Zebra.
        QCOMPARE(fresh->List1()->count(), 9);
        QCOMPARE(fresh->txtCount()->text(), QStringLiteral("9"));
        QCOMPARE(fresh->cmdUnlock()->text(), QStringLiteral("Unlock"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // Opens the other window in the middle of an edit. The typed "Bandages" differs from the
    // chosen "Bandage", so a reload, a save or a lost choice would show.
    void createCustomTestLeavesTheLibraryAsItWas()
    {
        frmTerms *w = openTerms();
        perform(w, {"unlock", "pick:Bandage", "term:Bandages"});
        const Buttons states = buttons(w);

        w->cmdCreate_Action();
        QVERIFY(WindowRegistry::isOpen<frmVocab>());
        QVERIFY(frmVocab::instance()->isVisible());
        QVERIFY(WindowRegistry::isOpen<frmTerms>());
        QCOMPARE(frmTerms::instance(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->cmdUnlock()->text(), QStringLiteral("Lock"));
        QCOMPARE(buttons(w), states);
        QCOMPARE(w->txtTerm()->toPlainText(), QStringLiteral("Bandages"));
        QCOMPARE(w->List1()->chosenText(), QStringLiteral("Bandage"));
        QCOMPARE(w->rs.rowid(), qint64(8));
        QCOMPARE(storedTerms(), kStored);
    }

private:
    // Opens the library on the eight terms. It relies on cleanup() having closed the last window:
    // instance() returns a window that is still open, with the list it read earlier.
    static frmTerms *openTerms()
    {
        Fixture::installFromSql(QString::fromUtf8(kTerms));
        return frmTerms::instance();
    }

    // Runs the user's steps: "unlock", "new", "update", "paste", "read", "delete:yes" or
    // "delete:no", "pick:<listed text>", "search:<typed>", and "term:<text>" or "def:<text>"
    // typed into a field.
    void perform(frmTerms *w, const QStringList &steps)
    {
        for (const QString &step : steps) {
            // Everything after the first colon, blanks included, so "term:  Tourniquet  " types
            // the blanks too. Empty for steps without a colon.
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
                const bool current = w->rs.hasRow();
                // Put together before the handler runs, from the text in the field at that moment,
                // which may be an unsaved edit. The trailing blank is part of the question.
                const QString question = QStringLiteral("Do you really want to delete definition ")
                    + w->txtTerm()->toPlainText() + QStringLiteral("? ");
                const qsizetype asked = m_messages.asked.size();
                // Replaces the script with a single answer. Without it ScriptedMessages would
                // answer Yes, and "delete:no" would delete.
                m_messages.answers = {arg == QLatin1String("yes")};
                w->cmdDelete_Action();
                // If there was a row, exactly one question is required. Without one a question is
                // optional, but if it comes its wording is checked as well.
                if (current)
                    QCOMPARE(m_messages.asked.size(), asked + 1);
                if (m_messages.asked.size() > asked)
                    QCOMPARE(m_messages.asked.last(), question);
                // An answer that no question used up would otherwise be given to a later one.
                m_messages.answers.clear();
                if (arg == QLatin1String("yes"))
                    QVERIFY(!w->rs.hasRow());
            } else if (step.startsWith(QLatin1String("pick:"))) {
                // Looks for the exact text, so "Burn" and "BURN" pick different rows.
                const int row = listed(w).indexOf(arg);
                QVERIFY2(row >= 0, qPrintable(step));
                w->List1()->setCurrentRow(row);
            } else if (step.startsWith(QLatin1String("search:"))) {
                w->txtSearch()->setText(arg);
                // Setting the text does not search; the key release does. Its argument is left
                // empty, as the search goes by the field's text.
                w->txtSearch_KeyUp(QString());
            } else if (step.startsWith(QLatin1String("term:"))) {
                w->txtTerm()->setPlainText(arg);
                w->txtTerm_KeyUp(QString());
            } else if (step.startsWith(QLatin1String("def:"))) {
                w->txtDef()->setPlainText(arg);
                w->txtDef_KeyUp(QString());
            } else {
                // A misspelt step fails the test instead of being passed over.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

    // These install themselves when the test object is built, before the first test opens a
    // window, and stay until it is destroyed.
    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    // Kept for its effect alone: no test here reads the recorded codes, so cleanup() does not
    // clear them.
    RecordingQuit m_quit;
    TestClock m_clock;
};

// The window variant of the main function, in which a warning logged on the main thread fails the
// running test unless that test announced it.
TARNWICK_WINDOW_TEST_MAIN(FrmTermsTest)
#include "tst_frmterms.moc"
