#include "Database.h"
#include "DatabaseFaults.h"
#include "Fixture.h"
#include "ListBox.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestWindowFixture.h"
#include "TextField.h"
#include "Timer.h"
#include "frmMain.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

// "Burns" holds three questions, "Bleeding" one; the Mark table starts empty, so the opening
// adds its rows.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state)
VALUES ('System', '0', '#000000', 'Bypass Answer Button');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0'),
  ('Bleeding', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Remember)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1', 'R'),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2', '1',
   'R'),
  ('Cover a burn with?', 'Cotton wool', 'Tape', 'Cling film', 'A towel', 'C', 'Burns', '3', '3',
   '1', 'R'),
  ('Press a wound with?', 'A feather', 'Nothing', 'A pen', 'A pad', 'D', 'Bleeding', '1', '4',
   '1', 'R');
)";

const QString kNotCopied
    = QStringLiteral("The question could not be copied to Bleeding. Nothing was changed.");
const QString kNoMarks = QStringLiteral("The marks of the questions on show could not be stored.");
const QString kNotSaved
    = QStringLiteral("The question could not be saved. The question bank was not changed.");
const QString kNewStem = QStringLiteral("Run a burn under cool water for how long?");

} // namespace

// What the user does in the test window while the database refuses writes: every failed write
// changes nothing and says so, and a position that could not get its Mark row never counts.
class TestWindowWriteFaultsTest : public QObject
{
    Q_OBJECT

public:
    enum class Action {
        BuilderAdd, // the builder copies the first Burns question into Bleeding
        Opening, // the test window opens on Burns
        Reloading, // Bleeding, grown since the opening as by a chapter copy, is loaded again
    };
    Q_ENUM(Action)

private Q_SLOTS:
    void init() { Fixture::installFromSql(QString::fromUtf8(kBank)); }
    void cleanup()
    {
        DatabaseFaults::reset();
        closeTestWindow(m_messages);
        m_db.Disconnect();
    }

    void failureChangesNothingAndSaysSo_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("fault"); // statements that fail
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total"); // the bank's count then shown, "Total Count"
        QTest::newRow("builder add: the copy cannot be written")
            << Action::BuilderAdd << "INSERT INTO \"Questions\"" << kNotCopied << "4";
        QTest::newRow("builder add: the Mark row cannot be added")
            << Action::BuilderAdd << "INSERT INTO Mark" << kNotCopied << "4";
        // A bank count that cannot be read is no count of rows already there.
        QTest::newRow("builder add: the bank cannot be counted")
            << Action::BuilderAdd << "SELECT count(*) FROM Questions" << kNotCopied << "4";
        QTest::newRow("opening: the Mark rows cannot be added")
            << Action::Opening << "INSERT INTO Mark" << kNoMarks << "4";
        // Nor is it a number to show, nor a number of mark rows to have.
        QTest::newRow("opening: the bank cannot be counted")
            << Action::Opening << "SELECT count(*) FROM Questions" << kNoMarks << "";
        QTest::newRow("a set loaded again: the Mark rows cannot be added")
            << Action::Reloading << "INSERT INTO Mark" << kNoMarks << "4";
    }
    void failureChangesNothingAndSaysSo()
    {
        QFETCH(Action, action);
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        QFETCH(QString, total);
        Fixture::connect(m_db);
        const DatabaseFaults::Scope faults;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^SQL error:.*injected")));
        // The table of contents opens first: its own opening is not what fails.
        frmContents::instance()->txtK()->setText(
            action == Action::Reloading ? QStringLiteral("Bleeding") : QStringLiteral("Burns"));
        if (action == Action::Opening) {
            DatabaseFaults::failMatching(fault);
            m_window = frmMain::instance();
        } else {
            m_window = frmMain::instance();
            QCOMPARE(m_messages.shown, QStringList());
        }
        if (action == Action::Reloading) {
            QVERIFY(m_db.SQLExecute(
                QStringLiteral("INSERT INTO Questions (Question, A, Answer, Chapter, QNUM, Call) "
                               "SELECT 'Copy of ' || Question, A, Answer, 'Bleeding', QNUM + 1, "
                               "Call + 4 FROM Questions")));
        }
        const QStringList before = storedQuestions(m_db);
        // The chapter is picked before the fault, which is the copy's own.
        if (action == Action::BuilderAdd)
            pickBleeding();
        if (action != Action::Opening)
            DatabaseFaults::failMatching(fault);
        if (action == Action::BuilderAdd)
            m_window->control<PushButton>(QStringLiteral("cmdAdd"))->Push();
        else if (action == Action::Reloading)
            QVERIFY(m_window->runMenuHandler(QStringLiteral("QuestionsOrderQuestions")));
        DatabaseFaults::reset();

        QCOMPARE(m_messages.shown, QStringList{shown});
        QCOMPARE(storedQuestions(m_db), before);
        QCOMPARE(field("txtSqlCall"), total);
        if (action == Action::BuilderAdd) {
            // Ready for another try, and no later timer says otherwise.
            QCOMPARE(field("txtMessage"), QStringLiteral("Ready"));
            QCOMPARE(m_window->control<Timer>(QStringLiteral("Timer2"))->mode(), Timer::Off);
            return;
        }
        // The last position has no Mark row: answering it, however often, counts nothing.
        m_window->control<PushButton>(QStringLiteral("cmdLast"))->Push();
        QVERIFY(!m_window->wq.hasRow());
        for (const char *letter : {"A", "B", "C"})
            m_window->control<RadioButton>(QStringLiteral("opt") + QLatin1String(letter))
                ->setValue(true);
        const QStringList tallies{field("txtCorrect"), field("txtIncorrect"), field("txtCount1"),
                                  field("txtScore")};
        QCOMPARE(tallies, (QStringList{"0", "0", "0", "0"}));
    }

    // The numbers a new question would take, unread, are never shown as 0: New leaves the
    // question on show as it was, the builder's Add leaves them empty and copies nothing, and
    // either says so once.
    void unreadNewNumbersRefuseTheStep_data()
    {
        QTest::addColumn<bool>("add"); // else New
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("numbers"); // txtQNUM and txtCall, or the builder's two
        QTest::addColumn<QString>("shown");
        const QString chapterNumber = QStringLiteral("MAX(CAST(QNUM");
        const QString bankNumber = QStringLiteral("MAX(CAST(Call");
        const QString unread = QStringLiteral("The number of questions could not be read.");
        QTest::newRow("new: the chapter's number")
            << false << chapterNumber << QStringList{"1", "1"} << unread;
        QTest::newRow("new: the bank's number")
            << false << bankNumber << QStringList{"1", "1"} << unread;
        QTest::newRow("builder add: the chapter's number")
            << true << chapterNumber << QStringList{"", "5"} << kNotCopied;
        QTest::newRow("builder add: the bank's number")
            << true << bankNumber << QStringList{"2", ""} << kNotCopied;
    }
    void unreadNewNumbersRefuseTheStep()
    {
        QFETCH(bool, add);
        QFETCH(QString, fault);
        QFETCH(QStringList, numbers);
        QFETCH(QString, shown);
        Fixture::connect(m_db);
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        m_window = frmMain::instance();
        const QStringList before = storedQuestions(m_db);
        const DatabaseFaults::Scope faults;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^SQL error:.*injected")));
        DatabaseFaults::failMatching(fault);
        if (add)
            builderAdd();
        else
            m_window->cmdNew_Action();
        DatabaseFaults::reset();

        QCOMPARE(m_messages.shown, QStringList{shown});
        QCOMPARE(storedQuestions(m_db), before);
        if (add) {
            QCOMPARE((QStringList{field("txtAddChapter"), field("txtAddData")}), numbers);
            QCOMPARE(field("txtMessage"), QStringLiteral("Ready"));
            QCOMPARE(m_window->control<Timer>(QStringLiteral("Timer2"))->mode(), Timer::Off);
            return;
        }
        // The first question stays on show, with its own numbers, as it was.
        QVERIFY(!m_window->AddMode);
        QCOMPARE(m_window->control<QLabel>(QStringLiteral("lblState"))->text(),
                 QStringLiteral("Locked"));
        QCOMPARE(m_window->txtQuestion()->toPlainText(), QStringLiteral("Cool a burn with?"));
        QCOMPARE((QStringList{field("txtQNUM"), field("txtCall")}), numbers);
    }

    // Save of a new question while another program holds the database. A refusal of any of
    // its statements on the first attempt is met by running the whole save again: the question
    // is stored once, with the chapter's and the bank's next numbers and its Mark row, and the
    // rows there are untouched.
    void busyRefusalOfANewQuestionIsRetriedWhole()
    {
        int statements = 0; // prepared by one Save, counted on the first round
        for (int refused = 0; refused <= statements; ++refused) {
            startNewQuestion();
            const QStringList before = storedQuestions(m_db);
            const qint64 nextNumber = number("SELECT max(CAST(QNUM AS INTEGER)) + 1 FROM "
                                             "Questions WHERE Chapter = 'Burns'");
            const qint64 nextCall = number("SELECT max(CAST(Call AS INTEGER)) + 1 FROM Questions");
            {
                const DatabaseFaults::Scope faults;
                if (refused == 0)
                    DatabaseFaults::countOnly();
                else
                    DatabaseFaults::failNth(refused, DatabaseFaults::Failure::Busy);
                m_window->cmdSave_Action();
                if (refused == 0)
                    statements = DatabaseFaults::statementCount();
                else
                    QCOMPARE(DatabaseFaults::failureCount(), 1);
            }
            const QString round
                = QStringLiteral("statement %1 of %2 refused").arg(refused).arg(statements);
            QStringList after = storedQuestions(m_db);
            const QStringList kept = after.mid(0, before.size());
            QCOMPARE(round + u' ' + QString::number(after.size()),
                     round + u' ' + QString::number(before.size() + 1));
            QCOMPARE(kept, before);
            const QString added
                = m_db.readValue(QStringLiteral("SELECT Question || '|' || Chapter || '|' || QNUM "
                                                "|| '|' || Call FROM Questions WHERE rowid = "
                                                "(SELECT max(rowid) FROM Questions)"))
                      .value_or(QString());
            QCOMPARE(
                round + u' ' + added,
                round + u' '
                    + QStringLiteral("%1|Burns|%2|%3").arg(kNewStem).arg(nextNumber).arg(nextCall));
            QVERIFY2(number("SELECT count(*) FROM Mark")
                         >= number("SELECT count(*) FROM Questions"),
                     qPrintable(round));
            QCOMPARE(m_messages.shown, QStringList());
            QVERIFY(!m_window->AddMode);
            QCOMPARE(m_window->txtQuestion()->toPlainText(), kNewStem);
            QVERIFY(statements > 0);
        }
    }

    // A refusal that lasts through every attempt stores nothing of the new question, says so
    // once, and leaves the question on show as typed, to be saved again.
    void lastingBusyRefusalOfANewQuestionSavesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the question") << "INSERT INTO \"Questions\"";
        QTest::newRow("its Mark row") << "INSERT INTO Mark";
        QTest::newRow("the commit") << "COMMIT";
    }
    void lastingBusyRefusalOfANewQuestionSavesNothing()
    {
        QFETCH(QString, fault);
        startNewQuestion();
        const QStringList before = storedQuestions(m_db);
        const qint64 marks = number("SELECT count(*) FROM Mark");
        {
            const DatabaseFaults::Scope faults;
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^SQL error:.*injected busy")));
            DatabaseFaults::failMatching(fault, DatabaseFaults::Failure::Busy);
            m_window->cmdSave_Action();
            QVERIFY(DatabaseFaults::failureCount() > 1); // tried again, in vain
        }
        QCOMPARE(m_messages.shown, QStringList{kNotSaved});
        QCOMPARE(storedQuestions(m_db), before);
        QCOMPARE(number("SELECT count(*) FROM Mark"), marks);
        QVERIFY(m_window->AddMode);
        QCOMPARE(m_window->txtQuestion()->toPlainText(), kNewStem);

        // Once the database is free again, the same Save stores it once.
        m_messages.shown.clear();
        m_window->cmdSave_Action();
        QCOMPARE(m_messages.shown, QStringList());
        QCOMPARE(storedQuestions(m_db).size(), before.size() + 1);
        QVERIFY(!m_window->AddMode);
    }

private:
    // A fresh bank and a test window on Burns with a new question typed, ready to be saved.
    void startNewQuestion()
    {
        closeTestWindow(m_messages);
        m_db.Disconnect();
        Fixture::installFromSql(QString::fromUtf8(kBank));
        Fixture::connect(m_db);
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        m_window = frmMain::instance();
        m_window->QuestionsUnlockQuestions_Action();
        m_window->cmdNew_Action();
        m_window->txtQuestion()->setPlainText(kNewStem);
        m_window->txtA()->setPlainText(QStringLiteral("A minute"));
        m_window->txtB()->setPlainText(QStringLiteral("Five minutes"));
        m_window->txtC()->setPlainText(QStringLiteral("Twenty minutes"));
        m_window->txtD()->setPlainText(QStringLiteral("An hour"));
        m_window->txtAnswer()->setText(QStringLiteral("C"));
        m_window->control<TextField>(QStringLiteral("txtLevel"))->setText(QStringLiteral("1"));
        m_window->txtQuestion_MagicSpellerTA_KeyDown(QStringLiteral("x"));
        QVERIFY(m_window->AddMode);
        QCOMPARE(m_messages.shown, QStringList());
    }
    qint64 number(const char *sql)
    {
        return m_db.readNumber(QString::fromLatin1(sql)).value_or(-1);
    }
    // The builder's panel opened and Bleeding picked in its list.
    void pickBleeding()
    {
        m_window->control<PushButton>(QStringLiteral("cmdTransfer"))->Push();
        auto *chapters = m_window->control<ListBox>(QStringLiteral("List1"));
        const QList<QListWidgetItem *> bleeding
            = chapters->findItems(QStringLiteral("Bleeding"), Qt::MatchExactly);
        QCOMPARE(bleeding.size(), 1);
        chapters->setCurrentItem(bleeding.first());
    }
    void builderAdd()
    {
        pickBleeding();
        m_window->control<PushButton>(QStringLiteral("cmdAdd"))->Push();
    }
    QString field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name))->text();
    }
    ScriptedMessages m_messages;
    Database m_db;
    frmMain *m_window = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowWriteFaultsTest)
#include "tst_frmmain_writefaults.moc"
