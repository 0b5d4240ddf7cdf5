/*
 * Plays random steps on the test window and applies the effect of each to a model held in the test
 * object. A step draws its choices, scripts the answers to message boxes, drives the controls and
 * then updates the model: m_rows for the stored table, m_edits or m_newRow for typing not yet
 * stored, and flags for the lock, new-question and session modes. Steps that leave a question go
 * through leaveQuestion(), which settles pending typing with saveNewQuestion() or storeEdits(), or
 * drops it. check() then compares both sides and also works out which row is on show, so the next
 * step depends on it having run.
 */
#include "Database.h"
#include "Fixture.h"
#include "MultiColumnListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmImage.h"
#include "frmMain.h"
#include "frmTeach.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Seeded random sequences of what a user does while editing the bank, driven through the real
// test window and its side windows, against a plain model of what the Questions table must
// hold. After every step the whole table is compared with the model, and the window is checked
// for being usable: a failing seed prints the steps that led there.

namespace {

// The rows of the chapters are interleaved, so numbering a chapter has to skip the rows of others.
// The stems must stay distinct, because identifyShownRow() finds a row by its stem alone, and the
// answers must be letters from A to D or the first update would be refused.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Bleeding', '', '0', '0');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Shock', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach,
  Picture, Video, Remember)
VALUES
  ('Burns one', 'a1', 'b1', 'c1', 'd1', 'A', 'Burns', '1', '1', '1', 'm1', '', '', '', 'R'),
  ('Bleeding one', 'a2', 'b2', 'c2', 'd2', 'B', 'Bleeding', '1', '2', '1', '', 't2', '', '', 'R'),
  ('Burns two', 'a3', 'b3', 'c3', 'd3', 'C', 'Burns', '2', '3', '2', 'm3', '', '', '', 'R'),
  ('Shock one', 'a4', 'b4', 'c4', 'd4', 'D', 'Shock', '1', '4', '1', '', '', '', '', 'R'),
  ('Burns three', 'a5', 'b5', 'c5', 'd5', 'A', 'Burns', '3', '5', '1', '', '', '', '', 'R'),
  ('Bleeding two', 'a6', 'b6', 'c6', 'd6', 'B', 'Bleeding', '2', '6', '1', 'm6', '', '', '', 'R');
)";

// The columns the editor writes, in this order; the model's rows hold them by name.
const QStringList kColumns{"Question", "A",    "B",  "C",    "D",     "Answer", "Chapter",
                           "QNUM",     "Call", "FF", "Memo", "Teach", "Picture"};
// The text areas and fields that the user types into, and the column each one shows.
const QMap<QString, QString> kTyped{{"txtQuestion", "Question"},
                                    {"txtA", "A"},
                                    {"txtB", "B"},
                                    {"txtC", "C"},
                                    {"txtD", "D"},
                                    {"txtNotes", "Memo"},
                                    {"txtAnswer", "Answer"}};
// The walks the suite runs, a few minutes at most under the sanitizers.
constexpr int kSuiteSeeds = 50;
const QString kSaveChanges = QStringLiteral("Would you like to save the changes to this question?");

using Row = QMap<QString, QString>;

} // namespace

// Qt Test runs every seed on one object of this class, so the model's fields carry over from one
// walk to the next unless the test sets them again.
class EditingModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pictures to attach, each with its own bytes so each keeps its own name.
        for (int n = 0; n < 3; ++n) {
            QImage picture(8, 8, QImage::Format_RGB32);
            // Hues 0, 100 and 200 for n = 0, 1 and 2, which is what makes the three images differ.
            picture.fill(QColor::fromHsv(n * 100, 200, 200));
            const QString path = m_files.filePath(QStringLiteral("pic%1.png").arg(n));
            QVERIFY(picture.save(path));
            m_pictures << path;
        }
    }
    // Qt Test calls this after each seed, also after a failed one, so a walk that stopped halfway
    // leaves no open window or scripted answer to the next.
    void cleanup()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    void randomEditingKeepsTheBankAsTheModelSays_data()
    {
        QTest::addColumn<quint32>("seed");
        // kSuiteSeeds in the suite; EDITING_MODEL_SEEDS=n walks the seeds 1 to n.
        const int seeds = qMax(kSuiteSeeds, qEnvironmentVariableIntValue("EDITING_MODEL_SEEDS"));
        // The environment variable can only raise the number of walks: 200 gives seeds 1 to 200,
        // while 10, an unset variable or one that is no number still gives 1 to 50. The row's name
        // carries the seed, so one walk can be run again by its data tag.
        for (quint32 seed = 1; seed <= quint32(seeds); ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomEditingKeepsTheBankAsTheModelSays()
    {
        QFETCH(quint32, seed);
        // The same seed repeats the same walk only while the draws keep their number and order.
        // Adding, removing or moving a bounded() call in any step changes what the existing seeds
        // do from there on.
        m_random.seed(seed);
        m_steps.clear();
        m_window = openTestWindow(kBank, QStringLiteral("Burns"));
        Fixture::connect(m_db);
        // The model starts from what the database returns, not from a second copy of the bank, so
        // its keys are the real rowids.
        m_rows = storedTable();
        // A newly opened window is expected to read "Locked". m_newTyped and m_newRow need no
        // reset here: they are read in new-question mode only, and startNewQuestion() sets both.
        m_unlocked = false;
        m_newMode = false;
        m_session = false;
        m_edits.clear();
        m_sessions = 0;
        m_counter = 0;
        m_problem.clear();
        identifyShownRow();
        // Checks the untouched window first, so a difference already there on opening is reported
        // with an empty list of steps. The loop ends at the first problem, since model and window
        // no longer agree after it.
        QString problem = check();
        for (int step = 0; step < 45 && problem.isEmpty(); ++step) {
            m_messages.reset();
            // Taken before the step because a save may put another question, or blank fields, on
            // show; expectSavedStem() needs the text as it was.
            m_stemAtStep = m_window->txtQuestion()->toPlainText();
            runOneStep();
            // The messages join the last logged line, so a step that does anything to the window
            // must have logged something by its end.
            if (!m_messages.shown.isEmpty())
                m_steps.last() += QStringLiteral(" [said: %1]").arg(m_messages.shown.join(" / "));
            problem = m_problem.isEmpty() ? check() : m_problem;
        }
        // The problem and the steps go in through one arg() call, which fills both places at once;
        // a percent marker inside either text is therefore left as it is.
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1: %2\nsteps:\n  %3")
                                 .arg(seed)
                                 .arg(problem, m_steps.join(QStringLiteral("\n  ")))));
    }

private:
    // --- Steps -------------------------------------------------------------------------------

    void runOneStep()
    {
        // Typing holds three of the 17 numbers and every other action one, so edits build up
        // between saves and moves. A new action needs its own case and a higher bound.
        switch (m_random.bounded(17)) {
        case 0:
            unlock();
            break;
        case 1:
            lock();
            break;
        case 2:
            newQuestion();
            break;
        case 3:
        case 4:
        case 5:
            type();
            break;
        case 6:
            keysThatChangeNothing();
            break;
        case 7:
            save();
            break;
        case 8:
            deleteQuestion();
            break;
        case 9:
            picture();
            break;
        case 10:
            teachingText();
            break;
        case 11:
            switchChapter();
            break;
        case 12:
            saveSession();
            break;
        case 13:
            loadSession();
            break;
        case 14:
            renumber();
            break;
        case 15:
            move();
            break;
        case 16:
            // No model change follows: the toggle must leave the table, the state and any pending
            // edit as they were, and check() finds out if it does not.
            log(QStringLiteral("show or hide the notes"));
            push("cmdNotes");
            break;
        }
    }

    void unlock()
    {
        // The menu offers Unlock only while the bank is locked.
        if (!m_window->QuestionsUnlockQuestions()->isVisible()) {
            log(QStringLiteral("unlock: not offered"));
            return;
        }
        log(QStringLiteral("unlock"));
        m_window->QuestionsUnlockQuestions_Action();
        // New-question mode need not be considered: check() has already required that Unlock is on
        // offer only while the state reads "Locked".
        m_unlocked = true;
    }

    void lock()
    {
        const bool yes = m_random.bounded(2) == 0;
        log(QStringLiteral("lock (save: %1)").arg(yes ? "yes" : "no"));
        m_messages.answers = {yes};
        m_window->QuestionsLockQuestions_Action();
        // The order matters when a new question is left: leaveNewMode() sets m_unlocked, and the
        // lock then clears it. If the save is refused, as for the answer E, the user stays on the
        // question and the bank stays unlocked.
        if (leaveQuestion(yes))
            m_unlocked = false;
    }

    void newQuestion()
    {
        if (!ready("cmdNew")) {
            log(QStringLiteral("new: not offered"));
            return;
        }
        log(QStringLiteral("new"));
        // Read before the push, which changes the fields. A session's copy has no row in the
        // model, so there the chapter comes from the window.
        const QString chapter = m_shown >= 0 && !m_session
            ? m_rows[m_shown][QStringLiteral("Chapter")]
            : m_window->txtChapter()->text();
        push("cmdNew");
        startNewQuestion(chapter);
    }

    // Call this after the window has entered new-question mode, because it reads the notes field
    // as the window left it. QNUM and Call stay empty here; saveNewQuestion() gives them their
    // numbers.
    void startNewQuestion(const QString &chapter)
    {
        m_newMode = true;
        // A new question that nobody has typed into is no pending edit, so check() still expects
        // Exit and the navigation to be enabled.
        m_newTyped = false;
        m_edits.clear();
        // The row gets a key for every column, even the empty ones: comparing two maps compares
        // their keys too, and the rows from storedTable() hold all of kColumns.
        m_newRow = Row();
        for (const QString &column : kColumns)
            m_newRow[column] = QString();
        m_newRow[QStringLiteral("Chapter")] = chapter;
        m_newRow[QStringLiteral("FF")] = QStringLiteral("1");
        // The notes of the last save are offered again.
        m_newRow[QStringLiteral("Memo")] = m_window->txtNotes()->toPlainText();
    }

    void type()
    {
        const QStringList fields = kTyped.keys();
        // The keys of a QMap come in sorted order, so a given draw stands for the same field in
        // every run.
        const QString field = fields.at(m_random.bounded(int(fields.size())));
        QWidget *control = m_window->control<QWidget>(field);
        if (!control->isVisibleTo(m_window)) {
            log(QStringLiteral("type into %1: hidden").arg(field));
            return;
        }
        const QString column = kTyped.value(field);
        // Must come before the keys are sent: for a session's copy current() reads the control
        // itself and would otherwise return the text already changed.
        const QString before = current(column);
        QString after;
        if (field == QLatin1String("txtAnswer")) {
            // Now and then no letter of an option, which a save refuses.
            const QString letter = QString(QChar(u'A' + m_random.bounded(5)));
            // Selecting everything makes the letter replace the old answer instead of joining it.
            // The draw gives A to E, so E, which is refused, comes about one time in five.
            auto *answer = m_window->txtAnswer();
            answer->selectAll();
            QTest::keyClicks(answer, letter);
            after = letter;
        } else {
            // The counter makes each typed text unique, which keeps the stems distinct. Ctrl+End
            // puts the text at the end: with the counter at 4, "a1" becomes "a1 w4". An empty
            // field becomes " w4" and is stored as "w4", because a save trims.
            const QString text = QStringLiteral(" w%1").arg(++m_counter);
            auto *area = m_window->control<MagicSpellerTA>(field);
            QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(area, text);
            after = before + text;
        }
        // The keys were sent to a read-only field as well. The model then records nothing, so
        // check() reports the field if it took them.
        const bool editable = !control->property("readOnly").toBool();
        log(QStringLiteral("type into %1%2").arg(field, editable ? QString() : " (read-only)"));
        // Typing the letter that is already there is no edit: A over A must leave Exit enabled.
        if (!editable || after == before)
            return;
        // Blank fields with no question behind them (an emptied chapter) hold no edit.
        if (!m_newMode && !m_window->rs.hasRow())
            return;
        // An edit stays pending even when its value returns to the stored one: an answer changed
        // from A to B and back to A is still in m_edits, and Exit is expected to stay disabled
        // until it is stored or dropped.
        if (m_newMode) {
            m_newRow[column] = after;
            m_newTyped = true;
        } else
            m_edits[column] = after;
    }

    // The model is left alone on purpose, so check() fails if one of these keys alters a text or
    // marks the question as edited.
    void keysThatChangeNothing()
    {
        const QStringList fields = kTyped.keys();
        const QString field = fields.at(m_random.bounded(int(fields.size())));
        QWidget *control = m_window->control<QWidget>(field);
        if (!control->isVisibleTo(m_window))
            return;
        log(QStringLiteral("moves, Copy and Select All in %1").arg(field));
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down})
            QTest::keyClick(control, key);
        QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        // This leaves the whole text selected. type() copes with that, since Ctrl+End drops the
        // selection before it adds text, and an answer is meant to be replaced.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    }

    void save()
    {
        // The window is pushed first and the model then applies its own rule for a letter answer.
        // If the two disagree on whether the save is refused, the table or the pending state
        // differs in check().
        if (ready("cmdSave")) {
            log(QStringLiteral("save the new question"));
            push("cmdSave");
            if (!saveNewQuestion())
                log(QStringLiteral("  refused: no letter answer"));
        } else if (ready("cmdSave2")) {
            log(QStringLiteral("update"));
            push("cmdSave2");
            if (!storeEdits())
                log(QStringLiteral("  refused: no letter answer"));
        } else {
            log(QStringLiteral("save: not offered"));
        }
    }

    void deleteQuestion()
    {
        if (!ready("cmdDelete")) {
            log(QStringLiteral("delete: not offered"));
            return;
        }
        log(QStringLiteral("delete"));
        // The second yes is for the offer to add questions when the deletion empties the chapter;
        // otherwise it is not needed.
        m_messages.answers = {true, true};
        const QString chapter = m_window->txtK()->text();
        push("cmdDelete");
        if (m_session || m_shown < 0)
            return; // a saved session's copy is never a row of the bank
        // The rest of the chapter closes the gap: without "Burns two", "Burns three" goes from
        // QNUM 3 to 2. Call is not renumbered, so "Burns three" keeps 5.
        const QString deleted = m_rows.take(m_shown)[QStringLiteral("Chapter")];
        renumberChapter(deleted, QStringLiteral("QNUM"));
        m_shown = -1;
        if (!hasChapter(chapter))
            startNewQuestion(chapter); // the user agreed to add some
    }

    // One draw either opens the pictures window or, if an earlier step left it open, attaches a
    // picture. Other steps can therefore run in between with the window open.
    void picture()
    {
        if (!WindowRegistry::isOpen<frmImage>()) {
            if (!ready("cmdImage")) {
                log(QStringLiteral("pictures: not offered"));
                return;
            }
            log(QStringLiteral("open the pictures window"));
            push("cmdImage");
            return;
        }
        const QString path = m_pictures.at(m_random.bounded(int(m_pictures.size())));
        log(QStringLiteral("attach %1").arg(QFileInfo(path).fileName()));
        m_chooser.answers = {path};
        frmImage::instance()->control<PushButton>(QStringLiteral("cmdLoad"))->Push();
        if (m_newMode)
            return; // refused until the new question is saved
        // The name goes straight into the row and not into m_edits, so it is stored even if the
        // update that follows is refused. With E pending as the answer, the row gets its picture
        // while the typed edits stay pending.
        if (!m_session && m_shown >= 0)
            m_rows[m_shown][QStringLiteral("Picture")] = QFileInfo(path).fileName();
        storeEdits();
    }

    void teachingText()
    {
        if (!WindowRegistry::isOpen<frmTeach>()) {
            if (!ready("cmdTeach")) {
                log(QStringLiteral("teaching text: not offered"));
                return;
            }
            log(QStringLiteral("open the teaching text"));
            push("cmdTeach");
            return;
        }
        // The counter is shared with type(), so no teaching text comes twice in a walk and an old
        // text left in the table would show as a difference.
        const QString text = QStringLiteral("teach %1").arg(++m_counter);
        log(QStringLiteral("save teaching text \"%1\"").arg(text));
        frmTeach *editor = frmTeach::instance();
        editor->txtTeach()->setPlainText(text);
        editor->control<PushButton>(QStringLiteral("cmdSave"))->Push();
        // Nothing to store into: a new question refuses it, and so do blank fields without a
        // question behind them.
        if (m_newMode || !m_window->rs.hasRow())
            return;
        // Stored with the update it pushes; a refused update keeps it with the pending edit.
        m_edits[QStringLiteral("Teach")] = text;
        storeEdits();
    }

    void switchChapter()
    {
        auto *chapters = m_window->control<PopupMenu>(QStringLiteral("cmb1"));
        QList<int> others;
        for (int index = 0; index < chapters->count(); ++index) {
            if (index != chapters->currentIndex()
                && chapters->itemText(index) != QLatin1String("List Of Chapters"))
                others << index;
        }
        // The draw needs at least one entry, so the bank must list two chapters or more. The
        // current one is left out to make every choice a real change.
        const int index = others.at(m_random.bounded(int(others.size())));
        const bool yes = m_random.bounded(2) == 0;
        log(QStringLiteral("choose chapter %1 (save: %2)")
                .arg(chapters->itemText(index), yes ? "yes" : "no"));
        m_messages.answers = {yes};
        chapters->setCurrentIndex(index);
        // m_session must keep its old value until leaveQuestion() is done: it decides whether the
        // edit belongs to a row of the bank or to a session's copy, which must not reach m_rows.
        if (leaveQuestion(yes))
            m_session = false;
    }

    void saveSession()
    {
        if (!ready("cmdClone")) {
            log(QStringLiteral("save session: not offered"));
            return;
        }
        log(QStringLiteral("save session"));
        push("cmdClone");
        // An empty set saves no session, so the count rises only when the set has questions.
        if (m_window->rs.RecordCount() > 0)
            ++m_sessions;
    }

    void loadSession()
    {
        if (m_sessions == 0 || !ready("cmdRecall")) {
            log(QStringLiteral("load session: none"));
            return;
        }
        // Counted from 0 for the list, while the log counts from 1. Any row below m_sessions is
        // valid.
        const int row = m_random.bounded(m_sessions);
        const bool yes = m_random.bounded(2) == 0;
        log(QStringLiteral("load session %1 (save: %2)").arg(row + 1).arg(yes ? "yes" : "no"));
        push("cmdRecall");
        m_window->control<MultiColumnListBox>(QStringLiteral("List2"))->setListIndex(row);
        // Two questions are answered in order: the first with yes, the second with the drawn reply
        // about saving the pending edit.
        m_messages.answers = {true, yes};
        push("cmdLoad");
        // The flag turns only after the edit is settled, so typing on a bank question still
        // reaches its row. If the save is refused the session is not loaded, and the step backs
        // out with cmdCancel2.
        if (leaveQuestion(yes))
            m_session = true;
        else
            push("cmdCancel2");
    }

    void renumber()
    {
        const bool yes = m_random.bounded(2) == 0;
        log(QStringLiteral("renumber the chapter (save: %1)").arg(yes ? "yes" : "no"));
        m_messages.answers = {yes};
        const QString chapter = m_window->txtK()->text();
        m_window->RenumberQuestions_Action();
        // A refused save stops the renumbering as a whole. An accepted one runs first, so a new
        // question saved here is already in m_rows when the chapter is numbered.
        if (!leaveQuestion(yes))
            return;
        renumberChapter(chapter, QStringLiteral("QNUM"));
        m_session = false;
    }

    void move()
    {
        static const char *const kButtons[] = {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"};
        const char *button = kButtons[m_random.bounded(4)];
        if (!ready(button)) {
            log(QStringLiteral("%1: not offered").arg(QLatin1String(button)));
            return;
        }
        log(QLatin1String(button));
        if (m_window->rs.RecordCount() == 0)
            return; // nowhere to go: a new question for an empty chapter stays
        push(button);
        // No answer is scripted for a move. With nothing pending this just ends an untouched new
        // question; a pending edit would count as saved.
        leaveQuestion(true);
    }

    // --- The model ---------------------------------------------------------------------------

    bool pendingEdit() const { return m_newMode ? m_newTyped : !m_edits.isEmpty(); }

    // What the window did to the question on show as it was left: asked to save an edit and
    // stored it, or dropped it. False when the user stays on it (the save was refused).
    bool leaveQuestion(bool saveAnswer)
    {
        // Both save functions clear the pending state themselves when they succeed and leave it as
        // it is when refused, so the lines below are only for a question without edits or one
        // whose edits are dropped.
        if (pendingEdit() && saveAnswer)
            return m_newMode ? saveNewQuestion() : storeEdits();
        leaveNewMode();
        m_edits.clear();
        return true;
    }

    // The state reads "Unlocked" again once a new question is saved or dropped.
    void leaveNewMode()
    {
        if (m_newMode)
            m_unlocked = true;
        m_newMode = false;
    }

    static bool isLetterAnswer(const QString &text)
    {
        // The length is tested as well because contains() is also true for an empty text and for
        // "AB". Spaces around the letter are accepted, a small letter is not.
        const QString answer = text.trimmed();
        return answer.size() == 1 && QStringLiteral("ABCD").contains(answer);
    }

    // The stem that the window showed as the step began is the one a save in that step
    // stores: the model and the window agree on the text, not only on the table.
    void expectSavedStem(const Row &row)
    {
        // The first problem of a step is kept. Both sides are compared trimmed, since a save
        // stores trimmed text.
        if (m_problem.isEmpty() && row.value(QStringLiteral("Question")) != m_stemAtStep.trimmed())
            m_problem = QStringLiteral("the save stored the stem \"%1\" while \"%2\" was on show")
                            .arg(row.value(QStringLiteral("Question")), m_stemAtStep.trimmed());
    }

    bool saveNewQuestion()
    {
        if (!isLetterAnswer(m_newRow.value(QStringLiteral("Answer"))))
            return false;
        Row row = m_newRow;
        for (QString &value : row)
            value = value.trimmed();
        const QString chapter = row[QStringLiteral("Chapter")];
        // QNUM counts within the chapter and Call over the whole bank. A first new question in
        // Burns gets QNUM 4, after 1 to 3, and Call 7, after 1 to 6.
        row[QStringLiteral("QNUM")] = QString::number(highest(QStringLiteral("QNUM"), chapter) + 1);
        row[QStringLiteral("Call")] = QString::number(highest(QStringLiteral("Call"), {}) + 1);
        // SQLite's usual choice for a new rowid is the largest one plus 1, so the number of a
        // deleted last row is used again: with row 6 gone and 5 the highest, the next is 6.
        // lastKey() needs a map that is not empty, hence the separate case.
        const qint64 rowid = m_rows.isEmpty() ? 1 : m_rows.lastKey() + 1;
        m_rows[rowid] = row;
        expectSavedStem(row);
        leaveNewMode();
        m_session = false;
        return true;
    }

    // False when the window refuses the save: the edit stays pending.
    bool storeEdits()
    {
        if (!isLetterAnswer(current(QStringLiteral("Answer"))))
            return false;
        // For a session's copy, or with no row on show, the edits count as stored but the bank
        // must not change, so they are only cleared. The stem is compared even when no column was
        // edited.
        if (!m_session && m_shown >= 0) {
            for (auto edit = m_edits.cbegin(); edit != m_edits.cend(); ++edit)
                m_rows[m_shown][edit.key()] = edit.value().trimmed();
            expectSavedStem(m_rows[m_shown]);
        }
        m_edits.clear();
        return true;
    }

    // The value a column of the question on show has in the model, with the edits typed.
    QString current(const QString &column) const
    {
        if (m_newMode)
            return m_newRow.value(column);
        if (m_edits.contains(column))
            return m_edits.value(column);
        // Without a row in the model the control is the only source. This works just for the
        // columns in kTyped, as fieldOnShow() finds the control through that map.
        if (m_session || m_shown < 0)
            return fieldOnShow(column);
        return m_rows.value(m_shown).value(column);
    }

    QString fieldOnShow(const QString &column) const
    {
        auto *control = m_window->control<QWidget>(kTyped.key(column));
        // A control listed in kTyped must be one of these two kinds, because the second cast is
        // used without a test.
        if (auto *area = qobject_cast<MagicSpellerTA *>(control))
            return area->toPlainText();
        return qobject_cast<TextField *>(control)->text();
    }

    qint64 highest(const QString &column, const QString &chapter) const
    {
        // Starting at 0 gives the first question of a chapter number 1. An empty chapter means
        // every row, which is how Call gets its next value.
        qint64 top = 0;
        for (const Row &row : m_rows) {
            if (chapter.isEmpty() || row.value(QStringLiteral("Chapter")) == chapter)
                top = qMax(top, row.value(column).toLongLong());
        }
        return top;
    }

    bool hasChapter(const QString &chapter) const
    {
        for (const Row &row : m_rows) {
            if (row.value(QStringLiteral("Chapter")) == chapter)
                return true;
        }
        return false;
    }

    void renumberChapter(const QString &chapter, const QString &column)
    {
        // The map runs in rowid order, so the numbers follow the stored order whatever the old
        // ones were: rows 1, 3 and 5 of Burns get 1, 2 and 3.
        int number = 0;
        for (Row &row : m_rows) {
            if (row.value(QStringLiteral("Chapter")) == chapter)
                row[column] = QString::number(++number);
        }
    }

    // The row of the bank that the window shows, found by its stem (every stem is unique).
    void identifyShownRow()
    {
        m_shown = -1;
        if (m_newMode || m_session)
            return;
        const QString stem = m_window->txtQuestion()->toPlainText();
        for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
            if (row.value().value(QStringLiteral("Question")) == stem)
                m_shown = row.key();
        }
    }

    // --- Checks ------------------------------------------------------------------------------

    QString check()
    {
        // Returns the first difference found, or an empty text when there is none. The table comes
        // first because a wrong row there often explains the later differences.
        const QMap<qint64, Row> stored = storedTable();
        if (stored != m_rows)
            return QStringLiteral("the Questions table differs from the model:\n    stored: %1\n"
                                  "    model:  %2")
                .arg(describe(stored), describe(m_rows));
        const QString state = m_window->control<QLabel>(QStringLiteral("lblState"))->text();
        // New-question mode hides the lock state, so m_unlocked has no say until that mode ends.
        const QString expected = m_newMode ? QStringLiteral("New")
            : m_unlocked                   ? QStringLiteral("Unlocked")
                                           : QStringLiteral("Locked");
        if (state != expected)
            return QStringLiteral("the state reads %1, not %2").arg(state, expected);
        if (m_window->AddMode != m_newMode)
            return QStringLiteral("the window's new-question mode is %1").arg(m_window->AddMode);
        const bool pending = pendingEdit();
        const bool exitReady
            = m_window->control<QWidget>(QStringLiteral("cmdExit"))->isEnabledTo(m_window);
        // Exit must be enabled exactly when nothing is pending. The navigation test below goes one
        // way only: it says nothing about those buttons while an edit is pending.
        if (exitReady == pending)
            return pending ? QStringLiteral("an edit is pending but Exit is enabled")
                           : QStringLiteral("no edit is pending but Exit is disabled");
        if (!pending && !ready("cmdFirst"))
            return QStringLiteral("no edit is pending but the navigation is disabled");
        const bool unlockShown = m_window->QuestionsUnlockQuestions()->isVisible();
        const bool lockShown = m_window->QuestionsLockQuestions()->isVisible();
        // Exactly one of the two entries may show, and it is Unlock only in the "Locked" state;
        // for "New" as for "Unlocked" it has to be Lock.
        if (unlockShown == lockShown || unlockShown != (state == QLatin1String("Locked")))
            return QStringLiteral("the menu shows Unlock %1 and Lock %2 while %3")
                .arg(unlockShown)
                .arg(lockShown)
                .arg(state);
        // With an edit pending the stem on show may not be in m_rows yet, so m_shown keeps the row
        // found before the typing began. storeEdits() relies on that to know where the edits go.
        if (!pending)
            identifyShownRow();
        if (!pending && !m_newMode && !m_session && m_window->rs.hasRow()) {
            if (m_shown < 0)
                return QStringLiteral("the window shows \"%1\", which the bank does not hold")
                    .arg(m_window->txtQuestion()->toPlainText());
            for (auto field = kTyped.cbegin(); field != kTyped.cend(); ++field) {
                if (fieldOnShow(field.value()) != m_rows[m_shown].value(field.value()))
                    return QStringLiteral("%1 shows \"%2\", not the stored \"%3\"")
                        .arg(field.key(), fieldOnShow(field.value()),
                             m_rows[m_shown].value(field.value()));
            }
        }
        return {};
    }

    QMap<qint64, Row> storedTable()
    {
        // The rowid gets a name of its own so that Field() can read it; it becomes the key and not
        // a column of the row. Columns outside kColumns, such as Video and Remember, are not
        // compared.
        RecordSet r = m_db.query(QStringLiteral("SELECT rowid AS id, ") + kColumns.join(u',')
                                 + QStringLiteral(" FROM Questions ORDER BY rowid"));
        QMap<qint64, Row> rows;
        for (r.MoveFirst(); r.hasRow(); r.MoveNext()) {
            Row row;
            for (const QString &column : kColumns)
                row[column] = r.Field(column);
            rows[r.Field(QStringLiteral("id")).toLongLong()] = row;
        }
        return rows;
    }

    static QString describe(const QMap<qint64, Row> &rows)
    {
        QStringList lines;
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            QStringList values;
            // Values follow kColumns and not the map's sorted keys, so both dumps read in the
            // table's order, as in "1:Burns one|a1|b1".
            for (const QString &column : kColumns)
                values << row.value().value(column);
            lines << QString::number(row.key()) + u':' + values.join(u'|');
        }
        return lines.join(QStringLiteral("; "));
    }

    // --- The window --------------------------------------------------------------------------

    // Shown and enabled: a user could press it.
    bool ready(const char *name) const
    {
        // Both tests are relative to the window, so they hold for the button itself even if the
        // window as a whole is hidden or disabled.
        auto *button = m_window->control<QWidget>(QString::fromLatin1(name));
        return button->isVisibleTo(m_window) && button->isEnabledTo(m_window);
    }
    // Does not ask ready(); a step that depends on the button being on offer has to ask first.
    void push(const char *name)
    {
        m_window->control<PushButton>(QString::fromLatin1(name))->Push();
    }
    void log(const QString &step) { m_steps << step; }

    ScriptedMessages m_messages;
    ScriptedFileChooser m_chooser;
    // Lives as long as the test object, so the pictures made once in initTestCase() serve every
    // seed, and the folder is removed at the end.
    QTemporaryDir m_files;
    QStringList m_pictures;
    Database m_db;
    frmMain *m_window = nullptr;
    QRandomGenerator m_random;
    QStringList m_steps;
    QString m_stemAtStep; // the stem on show as the step began
    QString m_problem; // found during a step, before the table is compared

    QMap<qint64, Row> m_rows; // what Questions must hold, by rowid
    qint64 m_shown = -1; // the row of the bank on show; -1 for none or a session's copy
    bool m_unlocked = false;
    bool m_newMode = false;
    bool m_newTyped = false;
    Row m_newRow; // the new question as typed so far
    Row m_edits; // columns of the question on show changed and not stored
    bool m_session = false; // a saved session is on show
    // Sessions saved in this walk; it does not go down, and loadSession() draws its list row below
    // it.
    int m_sessions = 0;
    int m_counter = 0;
};

TARNWICK_WINDOW_TEST_MAIN(EditingModelTest)

#include "tst_editing_model.moc"
