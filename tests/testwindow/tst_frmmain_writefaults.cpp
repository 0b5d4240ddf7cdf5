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

private:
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
