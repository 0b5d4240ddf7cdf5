/*
 * Drives the chapter operations of a question bank through the window and compares the outcome
 * with the stored rows. Each test function, and each data row of the table-driven ones, starts
 * from the same small SQL bank, which init installs and connects. A case picks a source chapter,
 * may queue answers for the yes/no questions, runs one operation with the typed name, then reads
 * the tables back as string lists. Expected lists are derived from the constants of the untouched
 * bank, so a case states just what differs. The message recorder and the database are members
 * shared by all cases, so cleanup has to close, disconnect and empty them between runs.
 */
#include "ChapterPanel.h"
#include "Fixture.h"
#include "ListBox.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace {

// Four chapters; the second question of "Kinder's Ärzte" and one history row store the
// name in other letter case, and "Empty" has no questions.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  balloon, Date1, Time1, Total, Chapter, skin, First, User)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '1', '0', '100', '1', '00:01',
  'Tuesday, December 15, 2026', '9:30:00 AM', '1', 'Roofs', 'Fire', 'Ada', 'Quill');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Ada Quill');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Roofs', '80', '10', '1'),
  ('Walls', 'E', '', ''), ('Kinder''s Ärzte', '60', '5', '0'), ('Empty', '', '', '');
INSERT INTO Questions (Question, Chapter, QNUM, Call, Answer, Picture, Video, X, Remember) VALUES
  ('Roof 1', 'Roofs', '1', '1', 'A', 'roof.jpg', 'roof.mov', 'X', 'X'),
  ('Roof 2', 'Roofs', '2', '2', 'B', '', '', '', 'R'),
  ('Wall 1', 'Walls', '1', '3', 'C', '', '', '', 'R'),
  ('Kind 1', 'Kinder''s Ärzte', '1', '4', 'D', '', '', '', 'R'),
  ('Kind 2', 'kinder''s ärzte', '2', '5', 'A', '', '', '', 'R');
INSERT INTO Remember (Score, Chapter, Date) VALUES ('90', 'Roofs', '1/1/26'),
  ('70', 'KINDER''S ÄRZTE', '2/2/26'), ('50', 'Walls', '3/3/26');
)";

// Holds both an apostrophe and a non-ASCII letter, so one name exercises SQL quoting and
// letter-case matching beyond ASCII.
const QString kKinder = QStringLiteral("Kinder's Ärzte");
const QString kOBrien = QStringLiteral("Dr. O'Brien's Übung");

// Questions as "question@chapter", in stored order.
const QStringList kQuestions{"Roof 1@Roofs", "Roof 2@Roofs", "Wall 1@Walls",
                             "Kind 1@Kinder's Ärzte", "Kind 2@kinder's ärzte"};
// Same order as the rows in kBank. Both the Chapters table and the list widget are compared with
// it position by position, so a chapter added to the bank must go in at the same place here.
const QStringList kChapters{"Roofs", "Walls", kKinder, "Empty"};
// The second entry keeps the upper-case spelling of its row. Operations that leave history alone
// must leave that spelling too.
const QStringList kHistory{"Roofs", "KINDER'S ÄRZTE", "Walls"};

// Works on its own copy of the list, so the constants stay intact. An item changes if it equals
// the old name, as in kChapters, or ends in "@" plus the old name, as in kQuestions: with Walls to
// Fences, "Wall 1@Walls" becomes "Wall 1@Fences". Matching is case sensitive, so a chapter stored
// in two spellings needs two calls.
QStringList replaced(QStringList list, const QString &from, const QString &to)
{
    for (QString &item : list) {
        // The whole-item test serves the chapter and history lists; the suffix test below serves
        // the question list. There the part before the first "@" is kept, so a question text in
        // the bank must not contain that character itself.
        if (item == from)
            item = to;
        else if (item.endsWith(u'@' + from))
            item = item.section(u'@', 0, 0) + u'@' + to;
    }
    return list;
}

// Removes exact matches only. A question has to be given in its full "question@chapter" form and
// in its stored spelling.
QStringList without(QStringList list, const QStringList &gone)
{
    for (const QString &item : gone)
        list.removeAll(item);
    return list;
}

// These builders repeat the prompts word for word, double spaces included, because the recorded
// questions are compared as whole strings.
QString deleteQuestion(const QString &chapter)
{
    return QStringLiteral("Do you really want to delete chapter ") + chapter
        + QStringLiteral("? This process will remove not only the chapter, but all the questions "
                         "associated with this chapter.  This process cannot be undone.");
}

QString createOffer(const QString &chapter)
{
    return QStringLiteral("You have no chapter named ") + chapter
        + QStringLiteral(".\nWould you like me to create it for you?");
}

QString copyQuestion(const QString &from, const QString &to)
{
    return QStringLiteral("Are you sure you want to copy the questions from ") + from
        + QStringLiteral(" to ") + to + u'?';
}

// The merge and rename prompts end in a space after the question mark, while the copy prompt does
// not. Trimming it here would fail the comparison.
QString mergeQuestion(const QString &from, const QString &to)
{
    return QStringLiteral("Do you really want to merge chapter ") + from + QStringLiteral(" with ")
        + to + QStringLiteral("? ");
}

QString renameQuestion(const QString &from, const QString &to)
{
    return QStringLiteral("Do you really want to rename chapter ") + from + QStringLiteral(" to ")
        + to + QStringLiteral("? ");
}

} // namespace

// The chapter panel of the table of contents: each operation against the rows of
// Questions, Chapters and Remember, the list, and what the user is asked and told.
class ContentsChaptersTest : public QObject
{
    Q_OBJECT

public:
    using Operation = ChapterPanel::Operation;

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no case sees
    // rows changed by an earlier one. The bank has to be installed before m_db connects to it.
    void init()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Fixture::connect(m_db);
    }
    // The windows go first, while the database is still connected. The message lists are emptied
    // because one test object serves the whole run: a leftover answer would be used by the next
    // case, and old texts would show up in its comparison.
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_db.Disconnect();
        m_messages.shown.clear();
        m_messages.asked.clear();
        m_messages.answers.clear();
    }

    // One row per situation. Values are streamed in the order of the columns declared here, and
    // the types must match, so a new column also needs a place in the row helper and a QFETCH in
    // operations().
    void operations_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("source"); // the chosen row; empty for none
        QTest::addColumn<QString>("name"); // typed: the new chapter or the destination
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("modeAfter"); // lblSelect: a refused input keeps the mode

        using Op = Operation;
        // Two answers, because the longest dialogs ask twice: first whether to create the missing
        // destination, then whether to merge or copy. Rows that ask less leave the rest unused,
        // and the asked column shows how many questions really came up.
        const QList<bool> yes{true, true};
        // A typed QString used for both "no chapter chosen" and "nothing typed".
        const QString none;
        // Leaving out the last argument expects an empty lblSelect after the operation. Rows that
        // name a mode expect the panel to be still waiting in it.
        const auto row
            = [&](const char *tag, Op op, const QString &source, const QString &name,
                  const QList<bool> &answers, const QStringList &questions,
                  const QStringList &chapters, const QStringList &history, const QStringList &asked,
                  const QStringList &shown, const QString &modeAfter = {}) {
                  QTest::newRow(tag) << op << source << name << answers << questions << chapters
                                     << history << asked << shown << modeAfter;
              };

        // Adding.
        row("add", Op::Add, none, "  Porches ", yes, kQuestions, kChapters + QStringList{"Porches"},
            kHistory, {}, {});
        row("add, quote and accents", Op::Add, none, kOBrien, yes, kQuestions,
            kChapters + QStringList{kOBrien}, kHistory, {}, {});
        // The typed name is trimmed and compared without regard to case, and the message quotes
        // the stored spelling: " walls" is reported as "Walls".
        row("add, existing in other case", Op::Add, none, " walls", yes, kQuestions, kChapters,
            kHistory, {}, {"There is already a chapter named Walls."});
        row("add, existing with accents", Op::Add, none, "KINDER'S ÄRZTE", yes, kQuestions,
            kChapters, kHistory, {}, {"There is already a chapter named Kinder's Ärzte."});
        row("add, blank", Op::Add, none, "   ", yes, kQuestions, kChapters, kHistory, {},
            {"Please type your new chapter name in the box."});
        // The reserved word is recognised after trimming and in lower case too.
        row("add, All", Op::Add, none, " all ", yes, kQuestions, kChapters, kHistory, {},
            {"\"All\" stands for every chapter. Please choose another name."});

        // Deleting.
        row("delete", Op::Delete, "Walls", none, yes, without(kQuestions, {"Wall 1@Walls"}),
            without(kChapters, {"Walls"}), without(kHistory, {"Walls"}), {deleteQuestion("Walls")},
            {});
        // Both spellings of the chapter must go. "Kind 2" is stored under "kinder's ärzte", which
        // differs from the chosen name in Ä/ä as well, and SQLite's built-in NOCASE folds ASCII
        // letters only.
        row("delete, quote and accents", Op::Delete, kKinder, none, yes,
            without(kQuestions, {"Kind 1@Kinder's Ärzte", "Kind 2@kinder's ärzte"}),
            without(kChapters, {kKinder}), without(kHistory, {"KINDER'S ÄRZTE"}),
            {deleteQuestion(kKinder)}, {});
        row("delete, declined", Op::Delete, "Walls", none, {false}, kQuestions, kChapters, kHistory,
            {deleteQuestion("Walls")}, {});
        row("delete, none chosen", Op::Delete, none, none, yes, kQuestions, kChapters, kHistory, {},
            {"Please select a chapter on the list to delete."});

        // Renaming.
        row("rename", Op::Rename, "Walls", " Fences ", yes, replaced(kQuestions, "Walls", "Fences"),
            replaced(kChapters, "Walls", "Fences"), replaced(kHistory, "Walls", "Fences"),
            {renameQuestion("Walls", "Fences")}, {"Chapter Walls has been renamed to Fences."});
        const QString ete = QStringLiteral("Ärzte d'Été");
        // The question list needs two replacements, since its rows hold two spellings; afterwards
        // all of them carry the one new name. The history row is found by its upper-case spelling.
        row("rename, quote and accents", Op::Rename, kKinder, ete, yes,
            replaced(replaced(kQuestions, kKinder, ete), "kinder's ärzte", ete),
            replaced(kChapters, kKinder, ete), replaced(kHistory, "KINDER'S ÄRZTE", ete),
            {renameQuestion(kKinder, ete)},
            {"Chapter Kinder's Ärzte has been renamed to Ärzte d'Été."});
        // No question is asked and nothing moves: an existing name, here "roofs " for Roofs, is
        // refused with a pointer to merging. Unlike the refusals for a blank or reserved name,
        // this one leaves the rename mode.
        row("rename, onto an existing name", Op::Rename, "Walls", "roofs ", yes, kQuestions,
            kChapters, kHistory, {},
            {"You have a chapter named  Roofs If you would like to merge these chapters, please "
             "click on the Merge Button."});
        row("rename, declined", Op::Rename, "Walls", "Fences", {false}, kQuestions, kChapters,
            kHistory, {renameQuestion("Walls", "Fences")}, {});
        row("rename, none chosen", Op::Rename, none, "Fences", yes, kQuestions, kChapters, kHistory,
            {}, {"Please select a chapter on the list to rename."}, "Rename");
        row("rename, blank", Op::Rename, "Walls", "  ", yes, kQuestions, kChapters, kHistory, {},
            {"Please type your new chapter name in the box."}, "Rename");
        row("rename, All", Op::Rename, "Walls", "ALL", yes, kQuestions, kChapters, kHistory, {},
            {"\"All\" stands for every chapter. Please type another name."}, "Rename");

        // Merging: the questions take the destination's stored name.
        row("merge into existing", Op::Merge, "Roofs", "walls", yes,
            replaced(kQuestions, "Roofs", "Walls"), kChapters, kHistory,
            {mergeQuestion("Roofs", "Walls")},
            {"All Roofs questions have been merged with Walls questions."});
        row("merge, quote and accents", Op::Merge, kKinder, "Walls", yes,
            replaced(replaced(kQuestions, kKinder, "Walls"), "kinder's ärzte", "Walls"), kChapters,
            kHistory, {mergeQuestion(kKinder, "Walls")},
            {"All Kinder's Ärzte questions have been merged with Walls questions."});
        // The offer to create comes before the merge prompt, and both results arrive in a single
        // message. The source chapter Roofs stays in the chapter list and keeps its history row,
        // although it has no questions left.
        row("merge with creation", Op::Merge, "Roofs", "Attic ", yes,
            replaced(kQuestions, "Roofs", "Attic"), kChapters + QStringList{"Attic"}, kHistory,
            {createOffer("Attic"), mergeQuestion("Roofs", "Attic")},
            {" Chapter Attic has been created.\nAll Roofs questions have been merged with Attic "
             "questions."});
        row("merge, creation declined", Op::Merge, "Roofs", "Attic", {false}, kQuestions, kChapters,
            kHistory, {createOffer("Attic")}, {}, "Merge");
        // The two steps stand on their own: refusing the merge does not take back the chapter
        // created a moment before, so Attic remains while the questions stay put. The message then
        // holds only its first half.
        row("merge, created, merge declined", Op::Merge, "Roofs", "Attic", {true, false},
            kQuestions, kChapters + QStringList{"Attic"}, kHistory,
            {createOffer("Attic"), mergeQuestion("Roofs", "Attic")},
            {" Chapter Attic has been created."});
        row("merge into itself", Op::Merge, "Roofs", " ROOFS", yes, kQuestions, kChapters, kHistory,
            {}, {"A chapter cannot be merged with itself."}, "Merge");
        row("merge, none chosen", Op::Merge, none, "Walls", yes, kQuestions, kChapters, kHistory,
            {}, {"Please select a chapter from the list to move questions from"}, "Merge");

        // Copying.
        row("copy", Op::Copy, "Walls", "Roofs", yes, kQuestions + QStringList{"Wall 1@Roofs"},
            kChapters, kHistory, {copyQuestion("Walls", "Roofs")},
            {"Mission Accomplished\nAll questions have been copied from Walls to Roofs."});
        // The destination is typed in lower case, but the copies are stored under the chapter's
        // own spelling, "Kinder's Ärzte". They follow the existing rows in the order of the
        // originals.
        row("copy into quote and accents", Op::Copy, "Roofs", "kinder's ärzte", yes,
            kQuestions + QStringList{"Roof 1@Kinder's Ärzte", "Roof 2@Kinder's Ärzte"}, kChapters,
            kHistory, {copyQuestion("Roofs", kKinder)},
            {"Mission Accomplished\nAll questions have been copied from Roofs to Kinder's Ärzte."});
        row("copy with creation, quote and accents", Op::Copy, kKinder, kOBrien, yes,
            kQuestions + QStringList{"Kind 1@" + kOBrien, "Kind 2@" + kOBrien},
            kChapters + QStringList{kOBrien}, kHistory,
            {createOffer(kOBrien), copyQuestion(kKinder, kOBrien)},
            {" Chapter Dr. O'Brien's Übung has been created.\nAll Kinder's Ärzte questions have "
             "been copied to Dr. O'Brien's Übung"});
        row("copy, creation declined", Op::Copy, "Walls", "Garden", {false}, kQuestions, kChapters,
            kHistory, {createOffer("Garden")}, {}, "Copy");
        // A declined copy stays in copy mode, whereas a declined rename above returns to an empty
        // lblSelect.
        row("copy, declined", Op::Copy, "Walls", "Roofs", {false}, kQuestions, kChapters, kHistory,
            {copyQuestion("Walls", "Roofs")}, {}, "Copy");
        row("copy into itself", Op::Copy, "Walls", "walls", yes, kQuestions, kChapters, kHistory,
            {}, {"A chapter cannot be copied into itself."}, "Copy");
        // The lack of questions is reported without a confirmation prompt, so the asked list stays
        // empty.
        row("copy of a chapter without questions", Op::Copy, "Empty", "Roofs", yes, kQuestions,
            kChapters, kHistory, {}, {"Chapter Empty has no questions to copy."});
    }
    // Compares the tables first and the window afterwards, so a failure tells whether the stored
    // data or only the display is wrong.
    void operations()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, chapters);
        QFETCH(QStringList, history);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, shown);
        QFETCH(QString, modeAfter);

        frmContents *contents = frmContents::instance();
        choose(source);
        // Must be set before run(), which goes through the whole dialog, questions included,
        // before it returns.
        m_messages.answers = answers;
        run(operation, name);

        QCOMPARE(column("Questions", "Question", "Chapter"), questions);
        QCOMPARE(column("Chapters", "Chapter"), chapters);
        QCOMPARE(column("Remember", "Chapter"), history);
        QCOMPARE(m_messages.asked, asked);
        QCOMPARE(m_messages.shown, shown);
        QCOMPARE(contents->lblSelect()->text(), modeAfter);
        // The list shows the chapters in stored order; a new one is appended.
        QCOMPARE(rows(contents->List1()), chapters);
    }

    // A copy keeps its picture and video, but starts unanswered: nobody answered it wrong.
    void copiesKeepPictureAndVideoButNoMemory()
    {
        choose(QStringLiteral("Roofs"));
        run(Operation::Copy, QStringLiteral("Walls"));
        // The bank fills rowids 1 to 5, so the first copy, that of "Roof 1", gets rowid 6. The
        // original has X in both X and Remember; the copy must have an empty X and "R". COALESCE
        // is needed because joining a NULL with || would make the whole result NULL.
        QCOMPARE(
            m_db
                .readValue(QStringLiteral(
                    "SELECT Picture || '|' || Video || '|' || COALESCE(X, '') || '|' || Remember "
                    "FROM Questions WHERE rowid = 6"))
                .value_or(QString()),
            QStringLiteral("roof.jpg|roof.mov||R"));
        choose(QStringLiteral("Walls"));
        QCOMPARE(frmContents::instance()->txtN()->text(), QStringLiteral("0"));
    }

    void renamedChapterStaysCurrent()
    {
        frmContents *contents = frmContents::instance();
        choose(QStringLiteral("Walls"));
        run(Operation::Rename, QStringLiteral("Fences"));
        // The current item and the selected item are separate states in a Qt list, so both are
        // checked.
        QCOMPARE(contents->List1()->currentItem()->text(), QStringLiteral("Fences"));
        QVERIFY(contents->List1()->currentItem()->isSelected());
        for (const TextField *field :
             {contents->txtK(), contents->txtChapter(), contents->txtNewChapter()})
            QCOMPARE(field->text(), QStringLiteral("Fences"));
        QVERIFY(contents->staCount()->text().startsWith(QLatin1String("Fences has 1 question.")));
        // The panel is idle again, with Delete and Rename for the renamed chapter.
        QVERIFY(contents->txtRename()->isHidden());
        QVERIFY(contents->cmdRename()->isHidden());
        QVERIFY(contents->cmdDelete()->isEnabled());
        QVERIFY(contents->cmdInput()->isEnabled());
    }

    void deletedChapterLeavesNothingChosen()
    {
        frmContents *contents = frmContents::instance();
        choose(QStringLiteral("Walls"));
        run(Operation::Delete);
        QCOMPARE(contents->List1()->selectedItems().size(), 0);
        QVERIFY(!contents->cmdDelete()->isEnabled());
    }

    // The trigger column is the middle of a CREATE TRIGGER statement and decides which write
    // fails. SQLite triggers fire per affected row, so the chosen chapter must have a row in the
    // table named there.
    void failureChangesNothingAndSaysSo_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("shown");
        QTest::newRow("add") << Operation::Add << QString() << "Porches"
                             << "BEFORE INSERT ON Chapters"
                             << "The chapter Porches could not be saved. Nothing was changed.";
        QTest::newRow("delete: chapter row")
            << Operation::Delete << "Walls" << QString() << "BEFORE DELETE ON Chapters"
            << "The chapter Walls could not be deleted. Nothing was changed.";
        QTest::newRow("rename: questions")
            << Operation::Rename << "Walls"
            << "Fences"
            << "BEFORE UPDATE ON Questions"
            << "The chapter Walls could not be renamed. Nothing was changed.";
        // Kinder's Ärzte has its history row in upper case, so the trigger fires only if the
        // rename finds that spelling.
        QTest::newRow("rename: history")
            << Operation::Rename << kKinder << "Fences"
            << "BEFORE UPDATE ON Remember"
            << "The chapter Kinder's Ärzte could not be renamed. Nothing was changed.";
        // Row 2 is "Roof 2", so the failure strikes the second of the chapter's two questions. Had
        // "Roof 1" been moved already and not put back, the comparison would show it. The copy
        // case below does the same by question text.
        QTest::newRow("merge") << Operation::Merge << "Roofs"
                               << "Walls"
                               << "BEFORE UPDATE ON Questions WHEN OLD.rowid = 2"
                               << "The questions of Roofs could not be merged with Walls. Nothing "
                                  "was changed.";
        QTest::newRow("copy") << Operation::Copy << "Roofs"
                              << "Walls"
                              << "BEFORE INSERT ON Questions WHEN NEW.Question = 'Roof 2'"
                              << "The questions of Roofs could not be copied to Walls. Nothing was "
                                 "changed.";
    }
    void failureChangesNothingAndSaysSo()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, trigger);
        QFETCH(QString, shown);
        // The trigger is stored in the database file, so it applies to whichever connection
        // writes. RAISE(ABORT) undoes just the failing statement; changes made by earlier
        // statements of the same operation need a rollback, which the comparisons below check.
        Fixture::exec(m_db.DatabaseFile(),
                      QStringLiteral("CREATE TRIGGER stop %1 BEGIN SELECT RAISE(ABORT, 'stopped'); "
                                     "END;")
                          .arg(trigger));
        const QStringList questions = column("Questions", "Question", "Chapter");
        const QStringList chapters = column("Chapters", "Chapter");
        const QStringList history = column("Remember", "Chapter");

        frmContents *contents = frmContents::instance();
        choose(source);
        // Also an expectation: Qt Test fails the case if no warning containing the trigger's text
        // appears. It has to be registered before the operation runs.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped")));
        // No answers are queued here, so the cases that ask for confirmation rely on an unscripted
        // question being accepted.
        run(operation, name);

        QCOMPARE(m_messages.shown, QStringList{shown});
        QCOMPARE(column("Questions", "Question", "Chapter"), questions);
        QCOMPARE(column("Chapters", "Chapter"), chapters);
        QCOMPARE(column("Remember", "Chapter"), history);
        QCOMPARE(rows(contents->List1()), chapters);
    }

    void contextMenusOfferCopyPasteCut_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("txtNewChapter") << QStringLiteral("txtNewChapter");
        QTest::newRow("txtRename") << QStringLiteral("txtRename");
    }
    void contextMenusOfferCopyPasteCut()
    {
        QFETCH(QString, field);
        frmContents *contents = frmContents::instance();
        contents->cmdNew()->Push();
        contents->cmdInput()->Push();
        auto *text = contents->control<TextField>(field);
        QStringList offered;
        // The menu runs its own loop: read it and close it from there.
        QTimer::singleShot(0, [&offered] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *menu = qobject_cast<QMenu *>(widget);
                if (!menu || !menu->isVisible())
                    continue;
                for (const QAction *action : menu->actions())
                    offered << action->text() + (action->isEnabled() ? "" : " (disabled)");
                menu->close();
            }
        });
        // The headless platform cannot raise the menu nor give it the keyboard.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                text->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(text, &event);
        QCOMPARE(offered, (QStringList{"Copy (disabled)", "Paste", "Cut (disabled)"}));

        // With text selected, each acts on the field.
        text->setText(QStringLiteral("Kinder's Ärzte"));
        text->selectAll();
        QMenu menu;
        // Builds the same menu into a local QMenu that is never shown, so its actions can be
        // triggered directly without a nested loop.
        QVERIFY(field == QLatin1String("txtRename")
                    ? contents->txtRename_ConstructContextualMenu(&menu, 0, 0)
                    : contents->txtNewChapter_ConstructContextualMenu(&menu, 0, 0));
        const QList<QAction *> items = menu.actions();
        QCOMPARE(items.size(), 3);
        QVERIFY(items.at(0)->isEnabled() && items.at(2)->isEnabled());
        items.at(2)->trigger(); // Cut
        QCOMPARE(text->text(), QString());
        items.at(1)->trigger(); // Paste
        // Pasting twice shows that the text goes in at the cursor and does not replace what the
        // field holds.
        items.at(1)->trigger();
        QCOMPARE(text->text(), QStringLiteral("Kinder's ÄrzteKinder's Ärzte"));
    }

private:
    static QStringList rows(const ListBox *list) { return ChapterPanel::rows(list); }
    static void choose(const QString &chapter) { ChapterPanel::choose(chapter); }
    static void run(Operation operation, const QString &name = {})
    {
        ChapterPanel::run(operation, name);
    }
    // One column, or two joined by "@", of every row in stored order.
    QStringList column(const char *table, const char *first, const char *second = nullptr)
    {
        // Without an explicit order SQLite promises none, and the expected lists are compared by
        // position. A new row gets a rowid above the existing ones, which is why additions are
        // expected at the end.
        const RecordSet rs = m_db.select(QLatin1String(table), QStringLiteral("ORDER BY rowid"));
        QStringList values;
        for (int row = 0; row < rs.RecordCount(); ++row) {
            QString value = rs.valueAt(row, QLatin1String(first));
            if (second)
                value += u'@' + rs.valueAt(row, QLatin1String(second));
            values << value;
        }
        return values;
    }

    // Built with the test object and kept for the whole run, so whatever a case leaves in them
    // lasts until cleanup() clears it.
    TestClock m_clock;
    RecordingQuit m_quit;
    RecordingSpeech m_speech;
    ScriptedMessages m_messages;
    Database m_db;
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it for the meta-object code to be compiled.
TARNWICK_WINDOW_TEST_MAIN(ContentsChaptersTest)
#include "tst_contents_chapters.moc"
