/*
 * Checks editing of a four-question bank through the main window, comparing the controls with the
 * rows that end up stored. init() installs the bank and connects m_db; a test then calls open() to
 * show a chapter and run() to play a string of one-letter steps such as unlock, new or a typed
 * key. Questions put to the user are answered from m_messages.answers, which must be filled before
 * the action that asks, and what was asked or shown is compared afterwards. m_db is the test's own
 * view of the stored rows, apart from what the window holds.
 */
#include "Database.h"
#include "Fixture.h"
#include "MenuBarModel.h"
#include "MultiColumnListBox.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmImage.h"
#include "frmMain.h"
#include "frmTeach.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// "Burns" holds three questions numbered out of order, of levels 1, 2 and 2; "Bleeding" one.
// The bank numbers (Call) are 10, 20, 30 and 40, so that a renumbering shows.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '7', '10', '1',
   '', '', '', '', 'X', '', '', '', ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '3', '20',
   '2', '', '', '', '', 'R', '', '', '', ''),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'C', 'Burns', '9', '30',
   '2', '', '', '', '', 'X', '', '', 'burn.png', ''),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '40',
   '1', '', '', '', '', 'X', '', '', '', '');
)";

// Has double quotes, single quotes, a doubled single quote, a semicolon, a dash and accents. It
// must come back character for character: a statement glued together from text would break on it
// or turn the doubled quote into a single one.
const QString kQuoted = QStringLiteral("L'eau \"froide\" — brûlure, œdème; 'O''Neil'?");
const QString kAnswerMissing = QStringLiteral("Please enter a letter answer in the answer box.");
// The range message is for a number other than 1 or 2 and, on saving, for an empty level. The
// other one is for a typed letter.
const QString kLevelRange = QStringLiteral("You must enter a level of either 1 or 2.");
const QString kLevelNotNumber = QStringLiteral("You must enter either 1 or 2");

} // namespace

// Editing the bank from the test window: the lock, new, save, update, delete and renumbering,
// checked against the stored rows.
class TestWindowEditingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No window is opened here, because the chapter differs from test to test and is chosen in
    // open().
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Fixture::connect(m_db);
    }
    // Runs after a failed check or an early return as well. The windows are closed first and the
    // test's connection after them.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    void unlockIsRefusedForTheWholeBank()
    {
        // "All" in place of a chapter name shows the questions of the whole bank.
        open(QStringLiteral("All"));
        m_window->QuestionsUnlockQuestions_Action();
        QCOMPARE(
            m_messages.shown,
            QStringList{QStringLiteral(
                "You can not unlock the questions when displaying all the questions in the "
                "database.  Please select a single chapter to edit add or delete questions.")});
        // The refusal must leave the window as it was: still locked, read-only, and without a way
        // to add a question.
        QCOMPARE(label("lblState"), QStringLiteral("Locked"));
        QVERIFY(m_window->txtQuestion()->isReadOnly());
        QVERIFY(!enabled("cmdNew"));
    }

    void lockStatesOfTheControls_data()
    {
        // Steps: U unlock (menu), L lock (menu), M a click on lblState, N new, K a key typed
        // into the question.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("on"); // enabled
        QTest::addColumn<QStringList>("off"); // disabled
        // cmdNext is left out because a pending edit hides it, while these four are disabled but
        // not required to be hidden.
        const QStringList navigation{"cmdFirst", "cmdPrevious", "cmdLast", "cmdExit"};
        // Unlocking alone makes no edit: cmdSave2 stays hidden until a key is typed, and cmdSave
        // stays disabled because no new question was begun.
        QTest::newRow("unlocked") << "U"
                                  << "Unlocked" << true
                                  << QStringList{"txtAnswer", "cmdTeach", "cmdSpell", "cmdImage"}
                                  << QStringList{"cmdSave2"} << QStringList{"cmdNew", "cmdDelete"}
                                  << QStringList{"cmdSave"};
        // Locking takes back what unlocking gave. With no edit pending it happens at once, and the
        // navigation stays usable.
        QTest::newRow("locked again")
            << "UL"
            << "Locked" << false << QStringList{}
            << QStringList{"cmdSave2", "cmdTeach", "cmdSpell", "cmdImage", "cmdCopy"} << navigation
            << QStringList{"cmdSave", "cmdDelete", "cmdNew"};
        QTest::newRow("label unlocks") << "M"
                                       << "Unlocked" << true << QStringList{"cmdTeach"}
                                       << QStringList{} << QStringList{"cmdNew"} << QStringList{};
        QTest::newRow("label locks")
            << "MM"
            << "Locked" << false << QStringList{} << QStringList{"cmdTeach"} << QStringList{}
            << QStringList{"cmdNew"};
        // With an edit pending, the buttons that would leave the question are disabled or, like
        // cmdNext, hidden, so the change can't be lost by moving on. cmdSave2 appears to store it.
        QTest::newRow("typing while unlocked: edit pending")
            << "UK"
            << "Unlocked" << true << QStringList{"cmdSave2"} << QStringList{"cmdSave", "cmdNext"}
            << QStringList{"cmdSave2"}
            << QStringList{"cmdNew", "cmdDelete", "cmdExit", "cmdFirst", "cmdPrevious", "cmdLast"};
        // A new question blocks nothing while it is untouched, so the navigation is still enabled.
        // The next row adds a typed key, and the same buttons must then be disabled.
        QTest::newRow("new") << "UN"
                             << "New" << true << QStringList{"cmdSave", "txtAnswer"}
                             << QStringList{"cmdSave2", "cmdTeach", "cmdTeach2"}
                             << (QStringList{"cmdSave"} + navigation)
                             << QStringList{"cmdNew", "cmdDelete"};
        QTest::newRow("typing a new question")
            << "UNK"
            << "New" << true << QStringList{"cmdSave"} << QStringList{"cmdSave2"}
            << QStringList{"cmdSave"} << navigation;
        // The empty lists leave just the state and the editable flag to check: the click must not
        // lock or unlock while a new question is open.
        QTest::newRow("label does nothing while new")
            << "UNM"
            << "New" << true << QStringList{} << QStringList{} << QStringList{} << QStringList{};
        // Unlock is offered only while locked; run all the same, it changes nothing.
        QTest::newRow("unlocking again keeps the pending edit")
            << "UKU"
            << "Unlocked" << true << QStringList{"cmdSave2"} << QStringList{"cmdSave", "cmdNext"}
            << QStringList{"cmdSave2"}
            << QStringList{"cmdNew", "cmdDelete", "cmdExit", "cmdFirst", "cmdPrevious", "cmdLast"};
        QTest::newRow("unlocking keeps a new question")
            << "UNKU"
            << "New" << true << QStringList{"cmdSave"} << QStringList{"cmdSave2"}
            << QStringList{"cmdSave"} << (navigation + QStringList{"cmdNew", "cmdDelete"});
        // The key handler runs even though the fields are locked; it must not begin an edit, so
        // cmdNext stays visible and the navigation enabled.
        QTest::newRow("typing while locked")
            << "K"
            << "Locked" << false << QStringList{"cmdNext"} << QStringList{} << navigation
            << QStringList{"cmdNew"};
    }
    void lockStatesOfTheControls()
    {
        QFETCH(QString, steps);
        QFETCH(QString, state);
        QFETCH(bool, editable);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        open(QStringLiteral("Burns"));
        run(steps);
        QCOMPARE(label("lblState"), state);
        // These four are text areas; the level and the answer are single-line fields and are
        // checked after the loop.
        for (const char *name : {"txtQuestion", "txtA", "txtD", "txtNotes"})
            QVERIFY2(m_window->control<MagicSpellerTA>(QString::fromLatin1(name))->isReadOnly()
                         != editable,
                     name);
        QCOMPARE(field("txtLevel")->isReadOnly(), !editable);
        QCOMPARE(m_window->txtAnswer()->isReadOnly(), !editable);
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // parents, so it fits controls that sit inside a panel.
        for (const QString &name : shown)
            QVERIFY2(!control(name)->isHidden(), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(control(name)->isHidden(), qPrintable(name));
        for (const QString &name : on)
            QVERIFY2(enabled(name), qPrintable(name));
        for (const QString &name : off)
            QVERIFY2(!enabled(name), qPrintable(name));
        // None of these steps may bring up a message, not even the repeated unlock.
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The first question starts with an empty Memo, so a dropped edit must leave both the field
    // and the row empty, and a saved one must leave "edited" in both.
    void lockingWithAPendingEditOffersToSaveIt_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("memo"); // stored and shown afterwards
        QTest::newRow("saved") << true << "edited";
        QTest::newRow("dropped") << false << "";
    }
    void lockingWithAPendingEditOffersToSaveIt()
    {
        QFETCH(bool, save);
        QFETCH(QString, memo);
        open(QStringLiteral("Burns"));
        run(QStringLiteral("UK"));
        // The K step has begun the edit; the text itself is put in here by code.
        m_window->txtNotes()->setPlainText(QStringLiteral("edited"));
        // The answer has to be ready beforehand, since locking asks while the action is still
        // running.
        m_messages.answers = {save};
        m_window->QuestionsLockQuestions_Action();
        QCOMPARE(
            m_messages.asked,
            QStringList{QStringLiteral("Would you like to save the changes to this question?")});
        QCOMPARE(label("lblState"), QStringLiteral("Locked"));
        QCOMPARE(m_window->txtNotes()->toPlainText(), memo);
        // rowid 1 is the first question inserted, which is the one that Burns opens with.
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT Memo FROM Questions WHERE rowid = 1"))
                     .value_or(QString()),
                 memo);
        // Whichever answer is given, the edit is over: the navigation comes back and cmdNext is
        // visible again.
        for (const char *name : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit"})
            QVERIFY2(enabled(QString::fromLatin1(name)), name);
        QVERIFY(!control(QStringLiteral("cmdNext"))->isHidden());
    }

    // Real key presses: only those that change the text begin an edit.
    void onlyKeysThatChangeTheTextBeginAnEdit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        // Key and modifiers travel as plain integers and are cast back to the Qt types when the
        // key is sent.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("edit");
        // The keys are tried in both kinds of field, the multi-line area and the single-line
        // answer, because each handles keys in its own way.
        for (const char *field : {"txtQuestion", "txtAnswer"}) {
            const QString name = QString::fromLatin1(field);
            QTest::addRow("%s: Left", field) << name << int(Qt::Key_Left) << 0 << false;
            QTest::addRow("%s: Down", field) << name << int(Qt::Key_Down) << 0 << false;
            QTest::addRow("%s: End", field) << name << int(Qt::Key_End) << 0 << false;
            // Selects text without changing it, so it must not count as an edit. Copy and Select
            // All are here for the same reason.
            QTest::addRow("%s: Shift+Home", field)
                << name << int(Qt::Key_Home) << int(Qt::ShiftModifier) << false;
            QTest::addRow("%s: Copy", field)
                << name << int(Qt::Key_C) << int(Qt::ControlModifier) << false;
            QTest::addRow("%s: Select All", field)
                << name << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
            // The caret is at the end by then, so this removes the last character: the question
            // mark of the stem, or the single letter of the answer.
            QTest::addRow("%s: Backspace", field) << name << int(Qt::Key_Backspace) << 0 << true;
        }
        QTest::newRow("txtQuestion: a letter") << "txtQuestion" << int(Qt::Key_X) << 0 << true;
        // In a multi-line area Return adds a line break, so it changes the text although it is no
        // letter.
        QTest::newRow("txtNotes: Return") << "txtNotes" << int(Qt::Key_Return) << 0 << true;
    }
    void onlyKeysThatChangeTheTextBeginAnEdit()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, edit);
        open(QStringLiteral("Burns"));
        run(QStringLiteral("U"));
        QWidget *target = control(field);
        // Backspace needs a character before the caret.
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A pending edit shows in three places: cmdExit is disabled, cmdSave2 is visible and
        // cmdFirst is disabled. With no edit, each must be the other way round.
        QCOMPARE(!enabled("cmdExit"), edit);
        QCOMPARE(!control("cmdSave2")->isHidden(), edit);
        QCOMPARE(enabled("cmdFirst"), !edit);
    }

    // The Edit menu's commands, chosen with the mouse, act outside the field's own events;
    // those that change the text begin an edit all the same.
    void editMenuCommandsThatChangeTheTextBeginAnEdit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clipboard"); // pasted over the first character
        QTest::addColumn<bool>("edit");
        for (const char *field : {"txtQuestion", "txtAnswer"}) {
            const QString name = QString::fromLatin1(field);
            QTest::addRow("%s: Cut", field) << name << "EditCut"
                                            << "" << true;
            QTest::addRow("%s: Delete", field) << name << "EditClear"
                                               << "" << true;
            QTest::addRow("%s: Paste", field) << name << "EditPaste"
                                              << "Y" << true;
            // The setup leaves one change that can be undone: the "Z" put over "B" in the answer,
            // or the question mark added to the stem. Taking it back alters the text, so it counts
            // as an edit.
            QTest::addRow("%s: Undo", field) << name << "EditUndo"
                                             << "" << true;
            // The selected first character is the "C" of "Cool a burn with?" or the "Z" set up in
            // the answer. Pasting the same letter over it leaves the text equal, so no edit may
            // begin.
            QTest::addRow("%s: Paste of the same character", field)
                << name << "EditPaste" << (name == QLatin1String("txtAnswer") ? "Z" : "C") << false;
            QTest::addRow("%s: Copy", field) << name << "EditCopy"
                                             << "" << false;
            QTest::addRow("%s: Select All", field) << name << "EditSelectAll"
                                                   << "" << false;
        }
    }
    void editMenuCommandsThatChangeTheTextBeginAnEdit()
    {
        QFETCH(QString, field);
        QFETCH(QString, command);
        QFETCH(QString, clipboard);
        QFETCH(bool, edit);
        open(QStringLiteral("Burns"));
        run(QStringLiteral("U"));
        // The menu commands work on the field that has the focus, and a field gets it only in the
        // active window. Activation may arrive later through the event loop, so the check is
        // repeated until it holds.
        QApplication::setActiveWindow(m_window);
        QTRY_COMPARE(Window::active(), m_window);
        QWidget *target = control(field);
        // Text changed by code is no edit, but Undo can take it back; the first character is
        // selected. The answer field holds one character: "Z" takes the place of "B".
        if (auto *line = qobject_cast<TextField *>(target)) {
            // insert() over a selection can be undone, whereas setText() on a line edit clears the
            // undo history and would leave the Undo row nothing to do.
            line->selectAll();
            line->insert(QStringLiteral("Z"));
            line->setSelection(0, 1);
        } else {
            auto *area = qobject_cast<MagicSpellerTA *>(target);
            area->AppendText(QStringLiteral("?"));
            // A new cursor starts at position 0; moving it to 1 with the anchor kept selects
            // exactly the first character.
            QTextCursor first(area->document());
            first.setPosition(1, QTextCursor::KeepAnchor);
            area->setTextCursor(first);
        }
        // Confirms that the setup itself began no edit, so whatever is found after the command was
        // caused by the command.
        QVERIFY(enabled("cmdExit"));
        QGuiApplication::clipboard()->setText(clipboard);
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);

        MenuBarModel *menus = m_window->menuBarModel();
        // The menu is never opened here, so its items are refreshed by hand. The item must be
        // enabled, because triggering a disabled QAction does nothing and the rows that expect no
        // edit would then pass for the wrong reason.
        menus->updateEnabled();
        QAction *item = menus->item(command);
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(!enabled("cmdExit"), edit);
        QCOMPARE(!control("cmdSave2")->isHidden(), edit);
        QCOMPARE(enabled("cmdFirst"), !edit);
        // Leaving the question asks before the change is lost.
        if (edit) {
            // Answering no drops the change. The list of questions asked must hold this one text,
            // so the offer is made once.
            m_messages.answers = {false};
            m_window->QuestionsLockQuestions_Action();
            QCOMPARE(m_messages.asked,
                     QStringList{
                         QStringLiteral("Would you like to save the changes to this question?")});
        }
    }

    // Burns has numbers up to 9 and the bank has Calls up to 40, so the new question is offered 10
    // and 41. Counting rows would have given 4 and 5.
    void newQuestionIsStoredWithTheNextNumbersAndAMarkRow()
    {
        open(QStringLiteral("Burns"));
        run(QStringLiteral("UN"));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("10"));
        QCOMPARE(field("txtCall")->text(), QStringLiteral("41"));
        // Blanks are put around the text to show that saving trims them: the stored row and the
        // field must both equal kQuoted without them.
        m_window->txtQuestion()->setPlainText(QStringLiteral("  ") + kQuoted + QStringLiteral(" "));
        m_window->txtA()->setPlainText(QStringLiteral("Yes"));
        m_window->txtB()->setPlainText(QStringLiteral("No"));
        // A small letter is accepted as an answer and is stored as typed; the expected row has
        // "b".
        m_window->txtAnswer()->setText(QStringLiteral("b"));
        field("txtLevel")->setText(QStringLiteral("2"));
        run(QStringLiteral("K"));
        m_window->cmdSave_Action();

        QVERIFY(m_messages.shown.isEmpty());
        // Nothing has been deleted in this test, so the highest rowid belongs to the row just
        // added. A failed read gives -1, which matches no question.
        const qint64 rowid
            = m_db.readNumber(QStringLiteral("SELECT max(rowid) FROM Questions")).value_or(-1);
        // The last value, Remember, is never set by the test; saving a new question must fill in
        // "R" itself.
        QCOMPARE(stored(rowid),
                 (QStringList{kQuoted, "Yes", "No", "b", "Burns", "10", "41", "2", "R"}));
        QVERIFY(m_db.readNumber(QStringLiteral("SELECT count(*) FROM Mark")).value_or(-1) >= 5);
        // The new question stays on show, at its place in the chapter.
        QCOMPARE(m_window->txtQuestion()->toPlainText(), kQuoted);
        // The chapter had three questions and the new one is stored last, so it stands at position
        // 4. The label and the key field must agree on that.
        QCOMPARE(label("txtSet"), QStringLiteral("4"));
        QCOMPARE(field("txtKey")->text(), QStringLiteral("4"));
        QCOMPARE(label("lblState"), QStringLiteral("Unlocked"));
        // Saving ends the new-question mode but not the unlocked state, so another question can be
        // added at once.
        QVERIFY(!m_window->AddMode);
        QVERIFY(enabled("cmdNew") && enabled("cmdFirst") && enabled("cmdExit"));
        QVERIFY(control("cmdSave")->isHidden());
    }

    void saveIsRefusedWithoutALetterOrLevel_data()
    {
        QTest::addColumn<bool>("newQuestion");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("new, no answer") << true << ""
                                        << "1" << kAnswerMissing;
        QTest::newRow("new, blank answer") << true << " "
                                           << "1" << kAnswerMissing;
        // A letter beyond D is refused with the same message as a missing answer, and so is the
        // digit in the row below.
        QTest::newRow("new, no such option") << true << "E"
                                             << "1" << kAnswerMissing;
        QTest::newRow("new, a digit") << true << "1"
                                      << "1" << kAnswerMissing;
        QTest::newRow("new, no level") << true << "A"
                                       << "" << kLevelRange;
        QTest::newRow("update, no answer") << false << ""
                                           << "1" << kAnswerMissing;
        QTest::newRow("update, level 3") << false << "A"
                                         << "3" << kLevelRange;
    }
    void saveIsRefusedWithoutALetterOrLevel()
    {
        QFETCH(bool, newQuestion);
        QFETCH(QString, answer);
        QFETCH(QString, level);
        QFETCH(QString, message);
        open(QStringLiteral("Burns"));
        // Taken before any step. As it lists the rows with their numbers, comparing it later shows
        // that no question was added and none renumbered.
        const QStringList before = table();
        run(newQuestion ? QStringLiteral("UNK") : QStringLiteral("UK"));
        m_window->txtAnswer()->setText(answer);
        field("txtLevel")->setText(level);
        // A new question and a change to a stored one are saved by different actions, and both
        // must make the same checks.
        if (newQuestion)
            m_window->cmdSave_Action();
        else
            m_window->cmdSave2_Action();
        QCOMPARE(m_messages.shown, QStringList{message});
        QCOMPARE(table(), before);
        // The refusal must not end the new-question mode, so the user can correct the field and
        // save again.
        QCOMPARE(m_window->AddMode, newQuestion);
        QVERIFY(!enabled("cmdExit")); // the edit is still pending
    }

    void updateOfTheShownQuestionIsKeptAfterReopening()
    {
        open(QStringLiteral("Burns"));
        // Moves to the second question, with QNUM 3 and Call 20, so that an update written to the
        // first row by mistake would be noticed.
        m_window->cmdNext_Action();
        run(QStringLiteral("UK"));
        m_window->txtQuestion()->setPlainText(kQuoted);
        m_window->txtC()->setPlainText(QStringLiteral("Crème"));
        m_window->txtAnswer()->setText(QStringLiteral("C"));
        m_window->txtNotes()->setPlainText(QStringLiteral("Notes: \"don't\""));
        m_window->txtTeach()->setText(QStringLiteral("Teach 'this'"));
        m_window->txtImage()->setText(QStringLiteral("blister.png"));
        m_window->txtVideo()->setText(QStringLiteral("blister.mp4"));
        field("txtLevel")->setText(QStringLiteral("1"));
        m_window->cmdSave2_Action();
        QVERIFY(m_messages.shown.isEmpty());
        // Saving must not jump back to the first question of the chapter.
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QVERIFY(enabled("cmdExit") && !enabled("cmdSave2"));

        // All windows are closed and the connection is renewed, so the values compared below are
        // read from the database again and don't come from fields still in memory. open() then
        // replaces the old window pointer.
        WindowRegistry::closeAll();
        m_db.Disconnect();
        Fixture::connect(m_db);
        open(QStringLiteral("Burns"));
        m_window->cmdNext_Action();
        const QStringList shown{m_window->txtQuestion()->toPlainText(),
                                m_window->txtC()->toPlainText(),
                                m_window->txtAnswer()->text(),
                                m_window->txtNotes()->toPlainText(),
                                m_window->txtTeach()->text(),
                                m_window->txtImage()->text(),
                                m_window->txtVideo()->text(),
                                field("txtLevel")->text(),
                                m_window->txtQNUM()->text(),
                                field("txtCall")->text()};
        // The last two values are the QNUM and Call the question had from the start: an update
        // changes its content but not its numbers.
        QCOMPARE(shown,
                 (QStringList{kQuoted, "Crème", "C", "Notes: \"don't\"", "Teach 'this'",
                              "blister.png", "blister.mp4", "1", "3", "20"}));
        // The row had no picture or video at first, so these buttons are visible because of the
        // names stored by the update.
        QVERIFY(!control("cmdPicture")->isHidden());
        QVERIFY(!control("cmdVideo")->isHidden());
    }

    // Both sets are more than a plain chapter. In the whole bank the second row is the blister
    // question; among the level 2 questions of Burns, the blister question comes first and the
    // covering one second.
    void updateKeepsTheQuestionOnShowInAnySet_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("level2");
        QTest::addColumn<QString>("question"); // shown at the second position
        QTest::addColumn<int>("count");
        QTest::newRow("whole bank") << "All" << false << "A blister should be?" << 4;
        QTest::newRow("level 2 of a chapter") << "Burns" << true << "Cover a burn with?" << 2;
    }
    void updateKeepsTheQuestionOnShowInAnySet()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, level2);
        QFETCH(QString, question);
        QFETCH(int, count);
        open(chapter);
        if (level2)
            m_window->QuestionsDisplayLevel2QuestionsOnly_Action();
        m_window->cmdNext_Action();
        QCOMPARE(m_window->txtQuestion()->toPlainText(), question);
        m_window->txtNotes()->setPlainText(QStringLiteral("kept here"));
        m_window->cmdSave2_Action();
        QCOMPARE(m_window->txtQuestion()->toPlainText(), question);
        QCOMPARE(m_window->txtNotes()->toPlainText(), QStringLiteral("kept here"));
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QCOMPARE(field("txtKey")->text(), QStringLiteral("2"));
        // The set must stay as it was chosen: reloading the full chapter after saving would give 3
        // in the level 2 case and not 2.
        QCOMPARE(m_window->rs.RecordCount(), count);
        // The row is looked up by its stem, which is unique in this bank, because its position in
        // the shown set says nothing about its rowid.
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT Memo FROM Questions WHERE Question = ?"),
                                {question})
                     .value_or(QString()),
                 QStringLiteral("kept here"));
    }

    void deleteRenumbersTheChapter_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteRenumbersTheChapter()
    {
        QFETCH(bool, yes);
        open(QStringLiteral("Burns"));
        const QStringList before = table();
        // The question to delete is in the middle, so there is one before it and one after it to
        // be renumbered.
        m_window->cmdNext_Action();
        run(QStringLiteral("U"));
        m_messages.answers = {yes};
        m_window->cmdDelete_Action();
        QCOMPARE(m_messages.asked,
                 QStringList{QStringLiteral("Do you really want to delete this question? ")});
        // After a no the rows must be untouched, gaps in the numbering included, and there is
        // nothing more to compare.
        if (!yes) {
            QCOMPARE(table(), before);
            return;
        }
        // The two questions left in Burns go from 7 and 9 to 1 and 2. Their Calls stay at 10 and
        // 30 with the gap between them, and the other chapter isn't touched.
        QCOMPARE(table(),
                 (QStringList{"Cool a burn with?|Burns|1|10", "Cover a burn with?|Burns|2|30",
                              "Press a wound with?|Bleeding|1|40"}));
        // The question that followed moves up into the freed place, so position 2 is shown again,
        // now with another question.
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Cover a burn with?"));
        QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("2"));
        QCOMPARE(label("txtSet"), QStringLiteral("2"));
        QCOMPARE(field("txtSqlCall")->text(), QStringLiteral("3"));
    }

    void deletingTheLastQuestionOffersToAddSome_data()
    {
        QTest::addColumn<bool>("add");
        QTest::newRow("add some") << true;
        QTest::newRow("leave") << false;
    }
    void deletingTheLastQuestionOffersToAddSome()
    {
        QFETCH(bool, add);
        open(QStringLiteral("Bleeding"));
        run(QStringLiteral("U"));
        // Used in order: the first answer confirms the deletion, the second replies to the offer
        // to add questions.
        m_messages.answers = {true, add};
        m_window->cmdDelete_Action();
        // value(1) gives an empty text when there was no second question, so a missing offer fails
        // the comparison and does not read past the end of the list.
        QCOMPARE(m_messages.asked.value(1),
                 QStringLiteral("There are no questions in Chapter Bleeding, would you like to add "
                                "some?"));
        QCOMPARE(m_db.readValue(QStringLiteral("SELECT count(*) FROM Questions WHERE Chapter = "
                                               "'Bleeding'"))
                     .value_or(QString()),
                 QStringLiteral("0"));
        // The new question belongs to the chapter just emptied and, with no number to follow,
        // starts at 1.
        if (add) {
            QCOMPARE(label("lblState"), QStringLiteral("New"));
            QCOMPARE(m_window->txtChapter()->text(), QStringLiteral("Bleeding"));
            QCOMPARE(m_window->txtQNUM()->text(), QStringLiteral("1"));
        } else {
            // Without questions there is nothing for the main window to show, so it closes and the
            // contents window takes its place. m_window is not used beyond this point.
            QVERIFY(!WindowRegistry::isOpen<frmMain>());
            QVERIFY(frmContents::instance()->isVisible());
        }
    }

    // Doors that would write over a question of the bank: each is refused with a message, and
    // the bank stays as it was.
    void doorsToAnotherQuestionAreRefused_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("message");
        // The three ways in from a side window share this message, since each needs a stored row
        // to attach its text or file to.
        const QString saveFirst
            = QStringLiteral("Please save the new question first. Pictures, videos and teaching "
                             "text can be added to it once it is saved.");
        QTest::newRow("Delete in a saved session")
            << "delete"
            << "This question is a copy kept in a saved session. To delete it from the question "
               "bank, choose its chapter first.";
        QTest::newRow("a picture during a new question") << "picture" << saveFirst;
        QTest::newRow("a video during a new question") << "video" << saveFirst;
        QTest::newRow("teaching text during a new question") << "teach" << saveFirst;
    }
    void doorsToAnotherQuestionAreRefused()
    {
        QFETCH(QString, door);
        QFETCH(QString, message);
        open(QStringLiteral("Burns"));
        run(QStringLiteral("U"));
        // Taken before the door is tried and compared at the very end, whichever branch runs.
        const QStringList before = storedQuestions(m_db);
        QTemporaryDir files;
        ScriptedFileChooser chooser;
        if (door == QLatin1String("delete")) {
            // The session's copies have rowids of their own, which are those of bank questions.
            push("cmdClone");
            push("cmdRecall");
            // The first entry is the session saved just above by cmdClone.
            m_window->control<MultiColumnListBox>(QStringLiteral("List2"))->setListIndex(0);
            m_messages.answers = {true};
            push("cmdLoad");
            // The copy has rowid 1, and so does "Cool a burn with?" in the bank. Deleting by that
            // number would remove the wrong question, which is why the refusal matters.
            QCOMPARE(m_window->rs.rowid(), qint64(1));
            // Drops what saving and loading the session may have shown, so that the refusal is the
            // only message left to compare.
            m_messages.shown.clear();
            // Two yes answers lie ready: if the deletion asked for confirmation it would get it,
            // and the missing row would show.
            m_messages.answers = {true, true};
            push("cmdDelete");
        } else {
            // The side window was open before New, with the question then on show.
            push(door == QLatin1String("teach") ? "cmdTeach" : "cmdImage");
            // New begins while the side window stays open, so that window was opened for a stored
            // question and is now used during one that has no row yet.
            run(QStringLiteral("N"));
            m_window->txtQuestion()->setPlainText(QStringLiteral("A new question"));
            m_window->txtAnswer()->setText(QStringLiteral("A"));
            run(QStringLiteral("K"));
            if (door == QLatin1String("teach")) {
                frmTeach::instance()->txtTeach()->setPlainText(QStringLiteral("Teach this"));
                frmTeach::instance()->control<PushButton>(QStringLiteral("cmdSave"))->Push();
                // The editor stays, with its text, for once the question is saved.
                QVERIFY(WindowRegistry::isOpen<frmTeach>());
                QCOMPARE(frmTeach::instance()->txtTeach()->toPlainText(),
                         QStringLiteral("Teach this"));
            } else {
                const bool picture = door == QLatin1String("picture");
                const QString path = files.filePath(picture ? QStringLiteral("new.png")
                                                            : QStringLiteral("new.mp4"));
                QFile file(path);
                // A real file with five bytes, so that nothing but the refusal can keep it from
                // being loaded.
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write("bytes") == 5);
                file.close();
                // The path lies ready although the chooser must never ask for it; if it did ask,
                // the load could go ahead and the checks below would fail.
                chooser.answers = {path};
                frmImage::instance()
                    ->control<PushButton>(picture ? QStringLiteral("cmdLoad")
                                                  : QStringLiteral("cmdLoadVideo"))
                    ->Push();
                // Refused before a file is chosen: nothing is copied, shown or named.
                QCOMPARE(chooser.asked.size(), 0);
                QCOMPARE(frmImage::instance()->txtImage()->text(), QString());
                QCOMPARE(frmImage::instance()->txtVideo()->text(), QString());
                QCOMPARE(m_window->txtImage()->text(), QString());
                QCOMPARE(m_window->txtVideo()->text(), QString());
            }
            // The refusal leaves the new question open and unsaved.
            QCOMPARE(label("lblState"), QStringLiteral("New"));
            QVERIFY(m_window->AddMode);
        }
        // Exactly one message: the door is refused once and nothing else is reported.
        QCOMPARE(m_messages.shown, QStringList{message});
        QCOMPARE(storedQuestions(m_db), before);
    }

    // With the last question deleted and the new one dropped, the blank fields have no row
    // behind them: typing there is no edit that a save could only fail to store.
    void blankFieldsOfAnEmptiedChapterHoldNoEdit()
    {
        open(QStringLiteral("Bleeding"));
        run(QStringLiteral("U"));
        // Yes to deleting the chapter's one question and yes to adding some, which leaves a new
        // question open.
        m_messages.answers = {true, true};
        m_window->cmdDelete_Action();
        QCOMPARE(label("lblState"), QStringLiteral("New"));
        // Nothing was typed into the new question, so locking drops it without asking. The window
        // is then unlocked again and a key is typed into the blank field.
        run(QStringLiteral("LUK"));
        QCOMPARE(label("lblState"), QStringLiteral("Unlocked"));
        // This is the reason why typing begins no edit: the record set stands on no row, so an
        // update would have no target.
        QVERIFY(!m_window->rs.hasRow());
        QVERIFY(enabled("cmdExit"));
        QVERIFY(control("cmdSave2")->isHidden());
        m_window->QuestionsLockQuestions_Action();
        // The two questions counted are those of the deletion, so locking added none.
        QCOMPARE(m_messages.asked.size(), 2); // no offer to save
        QCOMPARE(m_messages.shown, QStringList());
    }

    void levelIsCheckedWhileEditable_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        // An empty level is let through while typing, since the field is emptied before another
        // digit goes in. Saving is what refuses it.
        QTest::newRow("empty while typing") << true << ""
                                            << ""
                                            << "";
        QTest::newRow("1") << true << "1"
                           << ""
                           << "1";
        QTest::newRow("2") << true << "2"
                           << ""
                           << "2";
        // A refused level is replaced by 1, so the field never keeps a value that can't be saved.
        QTest::newRow("3") << true << "3" << kLevelRange << "1";
        QTest::newRow("0") << true << "0" << kLevelRange << "1";
        // The whole field is judged, not just the last key: that key is the valid digit 2, yet 12
        // is out of range.
        QTest::newRow("12") << true << "12" << kLevelRange << "1";
        QTest::newRow("letter") << true << "x" << kLevelNotNumber << "1";
        // The same letter as above, but in a locked window: no message, and the text is left
        // alone.
        QTest::newRow("locked: not checked") << false << "x"
                                             << ""
                                             << "x";
    }
    void levelIsCheckedWhileEditable()
    {
        QFETCH(bool, editable);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, left);
        open(QStringLiteral("Burns"));
        if (editable)
            run(QStringLiteral("U"));
        // Setting the text by code sends no key, so the handler is called afterwards with the last
        // character, as a real key press would leave things. For an empty text that character is
        // empty too.
        field("txtLevel")->setText(typed);
        m_window->txtLevel_KeyUp(typed.right(1));
        QCOMPARE(m_messages.shown, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(field("txtLevel")->text(), left);
    }

    void renumberingNumbersTheSetWithoutRepeats_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("level2");
        QTest::addColumn<QStringList>("rows");
        // Numbers 7, 3 and 9 become 1, 2 and 3 in stored order, not in the order of the old
        // numbers. The Calls and the other chapter keep theirs.
        QTest::newRow("questions of a chapter")
            << "Burns" << false
            << QStringList{"Cool a burn with?|Burns|1|10", "A blister should be?|Burns|2|20",
                           "Cover a burn with?|Burns|3|30", "Press a wound with?|Bleeding|1|40"};
        // With only level 2 shown, those two questions take 1 and 2, and the hidden level 1
        // question follows with 3. Numbering the shown part alone could repeat a number that a
        // hidden question already has.
        QTest::newRow("a part of a chapter first, the rest after it")
            << "Burns" << true
            << QStringList{"Cool a burn with?|Burns|3|10", "A blister should be?|Burns|1|20",
                           "Cover a burn with?|Burns|2|30", "Press a wound with?|Bleeding|1|40"};
        // Renumbering the bank changes the Calls, from 10, 20, 30 and 40 to 1 to 4, and leaves the
        // numbers inside each chapter as they are.
        QTest::newRow("the bank") << "All" << false
                                  << QStringList{"Cool a burn with?|Burns|7|1",
                                                 "A blister should be?|Burns|3|2",
                                                 "Cover a burn with?|Burns|9|3",
                                                 "Press a wound with?|Bleeding|1|4"};
    }
    void renumberingNumbersTheSetWithoutRepeats()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, level2);
        QFETCH(QStringList, rows);
        open(chapter);
        if (level2)
            m_window->QuestionsDisplayLevel2QuestionsOnly_Action();
        // The two numberings are separate actions: one writes Call over the whole bank, the other
        // QNUM within a chapter.
        if (chapter == QLatin1String("All"))
            m_window->RenumberDatabase_Action();
        else
            m_window->RenumberQuestions_Action();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(table(), rows);
        // After renumbering, the window stands at the first question of the set.
        QCOMPARE(label("txtSet"), QStringLiteral("1"));
    }

private:
    // The chapter is entered in the contents window first, because the main window is opened on
    // the one found there. A test that opens twice must close the windows in between.
    void open(const QString &chapter)
    {
        frmContents::instance()->txtK()->setText(chapter);
        m_window = frmMain::instance();
    }
    // Letters without a case are skipped silently, so a mistyped step does nothing and shows up
    // only in the checks that follow.
    void run(const QString &steps)
    {
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'U':
                m_window->QuestionsUnlockQuestions_Action();
                break;
            case 'L':
                m_window->QuestionsLockQuestions_Action();
                break;
            // The click works both ways, depending on the state: "M" unlocks and "MM" ends up
            // locked again.
            case 'M':
                m_window->lblState_MouseDown(1, 1);
                break;
            case 'N':
                m_window->cmdNew_Action();
                break;
            // Calls the key handler without putting a letter into the field. The text stays as the
            // test set it, while the window takes the call as typing.
            case 'K':
                m_window->txtQuestion_MagicSpellerTA_KeyDown(QStringLiteral("x"));
                break;
            }
        }
    }
    // Goes through the button itself, where other tests call the window's action directly.
    void push(const char *button)
    {
        m_window->control<PushButton>(QString::fromLatin1(button))->Push();
    }
    // Looks a control up as a plain widget, so the same lists of names can mix buttons, text
    // fields and areas.
    QWidget *control(const QString &name) const { return m_window->control<QWidget>(name); }
    // Reads the attribute on which QWidget's own isEnabled() is based.
    bool enabled(const QString &name) const
    {
        return !control(name)->testAttribute(Qt::WA_Disabled);
    }
    // Some labels are named like text fields, txtSet for one, so the type asked for here matters
    // more than the prefix.
    QString label(const char *name) const
    {
        return m_window->control<QLabel>(QString::fromLatin1(name))->text();
    }
    TextField *field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name));
    }
    // The values come back in the order of the SELECT list, and the expected lists are written in
    // that order. Adding a column here means adding a value there.
    QStringList stored(qint64 rowid)
    {
        RecordSet r
            = m_db.query(QStringLiteral("SELECT Question, A, B, Answer, Chapter, QNUM, "
                                        "Call, FF, Remember FROM Questions WHERE rowid = ?"),
                         {rowid});
        QStringList values;
        for (const QString &column : r.columns())
            values << r.Field(column);
        return values;
    }
    // Every question as "stem|chapter|QNUM|Call", in stored order.
    QStringList table()
    {
        // Sorted by rowid because the tests change QNUM and Call: with either as the sort key, a
        // renumbering could also move the lines. In SQLite a NULL in any part would make the
        // joined text NULL, so the four columns need a value in each row.
        RecordSet r = m_db.query(
            QStringLiteral("SELECT Question || '|' || Chapter || '|' || QNUM || '|' || Call AS "
                           "row FROM Questions ORDER BY rowid"));
        QStringList rows;
        for (r.MoveFirst(); r.hasRow(); r.MoveNext())
            rows << r.Field(QStringLiteral("row"));
        return rows;
    }

    ScriptedMessages m_messages;
    frmMain *m_window = nullptr;
    // Kept open for the length of a test. A test that reconnects it has to disconnect it first, as
    // the reopening test does.
    Database m_db;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowEditingTest)

#include "tst_frmmain_editing.moc"
