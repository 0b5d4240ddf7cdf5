#include "Database.h"
#include "DatabaseFaults.h"
#include "Fixture.h"
#include "Folders.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "StoreCheck.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmImage.h"
#include "frmMain.h"

#include <QElapsedTimer>
#include <QFile>

#include <functional>

namespace {

// Two questions of "Burns", never answered; a last session, a high score of 50, no study
// time yet, and type settings other than the defaults. (A write of what is stored already
// changes nothing and cannot fail.)
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, state, Correct,
  Incorrect, Score, Count, Total, Chapter, skin, First, User)
VALUES ('System', '14', '12', '#000000', '#003366', 'Bypass Answer Button', '1', '1', '50', '2',
  '1', 'Burns', 'Dune', 'Ann', 'Lee');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Ann');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '50', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'R', 'cooling.avi'),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', '', '', '', '', 'R', '');
)";

QByteArray databaseBytes()
{
    QFile file(Folders::databaseFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `work` while no journal can be made beside the database, so that every write through
// the connections the windows hold fails, as on a database that has become read-only.
void whileReadOnly(const std::function<void()> &work)
{
    const QString folder = Folders::dataFolder();
    const QFile::Permissions writable = QFile::permissions(folder);
    Fixture::withoutRootPrivileges([&] {
        QVERIFY(QFile::setPermissions(folder, writable & ~(QFile::WriteOwner | QFile::WriteUser)));
        work();
        QVERIFY(QFile::setPermissions(folder, writable));
    });
}

frmMain *test()
{
    return frmMain::instance();
}

QString field(const char *name)
{
    return test()->control<QWidget>(QString::fromLatin1(name))->property("text").toString();
}

struct Case
{
    const char *name;
    std::function<void()> before; // with the database still writable
    std::function<void()> act;
    QString message;
};

const QList<Case> &cases()
{
    static const QList<Case> all{
        {"an answer",
         {},
         [] { test()->control<RadioButton>(QStringLiteral("optB"))->setValue(true); },
         QStringLiteral("Your answer could not be stored.")},
        {"the answer mode",
         {},
         [] { test()->mnuUserAnswerButton_Action(); },
         QStringLiteral("The answer mode could not be stored.")},
        {"leaving by Exit",
         [] {
             // A right answer beats the high score and goes to the history; ten minutes go
             // to the study time.
             test()->control<RadioButton>(QStringLiteral("optB"))->setValue(true);
             test()->control<QWidget>(QStringLiteral("txtMinutes"))->setProperty("text", "10");
         },
         [] { test()->control<PushButton>(QStringLiteral("cmdExit"))->Push(); },
         QStringLiteral("The cleared marks of answered questions, the last session, the new high "
                        "score, the study time and the score history could not be stored.")},
        {"leaving by File > Exit",
         [] { test()->control<RadioButton>(QStringLiteral("optB"))->setValue(true); },
         [] { test()->FileExit_Action(); },
         QStringLiteral("The cleared marks of answered questions and the last session could not "
                        "be stored.")},
        {"the typeface defaults",
         {},
         [] { test()->control<PushButton>(QStringLiteral("cmdDefaults"))->Push(); },
         QStringLiteral("The typeface, size and colour could not be stored.")},
        {"the print settings",
         [] { frmBuild::instance()->txtPrintFont()->setText(QStringLiteral("11")); },
         [] { frmBuild::instance()->cmdChange()->Push(); },
         QStringLiteral("The print settings could not be stored.")},
        {"the video's name",
         [] { test()->control<PushButton>(QStringLiteral("cmdImage"))->Push(); },
         [] {
             frmImage::instance()->control<PushButton>(QStringLiteral("cmdDeleteVideo"))->Push();
         },
         QStringLiteral("The video's name could not be stored.")},
        {"the skin",
         {},
         [] {
             PopupMenu *skins = frmContents::instance()->cmbSkin();
             const int index = skins->findText(QStringLiteral("Tolland Cherry"));
             skins->setCurrentIndex(index);
             Q_EMIT skins->activated(index);
         },
         QStringLiteral("The skin could not be stored.")},
        {"the window size",
         {},
         [] { frmContents::instance()->mnuMax_Action(); },
         QStringLiteral("The window size could not be stored.")},
    };
    return all;
}

} // namespace

// Every settings and progress write that fails says what was not stored, in one message, and
// the program goes on; nothing of the failed write reaches the file.
class StoreFailuresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
    }

    void messageNamesEveryItemOnce()
    {
        QCOMPARE(StoreCheck::message({QStringLiteral("the skin")}),
                 QStringLiteral("The skin could not be stored."));
        {
            const StoreCheck outer;
            {
                const StoreCheck inner;
                QVERIFY(!checkStored(false, QStringLiteral("the skin")));
                QVERIFY(checkStored(true, QStringLiteral("the typeface")));
            }
            QVERIFY(m_messages.shown.isEmpty());
            checkStored(false, QStringLiteral("the skin"));
            checkStored(false, QStringLiteral("your name"));
        }
        QCOMPARE(m_messages.shown, QStringList{"The skin and your name could not be stored."});
    }

    void aFailedWriteSaysWhatWasNotStored_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }
    void aFailedWriteSaysWhatWasNotStored()
    {
        QFETCH(int, index);
        runRefused(cases().at(index), whileReadOnly);
    }

    // The same actions while another program holds the write lock throughout (as the sqlite3
    // tool does in the middle of a write): each says the same one message, and an action of
    // several writes waits for the lock once, about 5 s in all, not once for each write.
    void aWriteRefusedByAnotherProgramsLockSaysSoAfterOneWait_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i) {
            const QByteArray name = cases().at(i).name;
            if (name == "an answer" || name.startsWith("leaving"))
                QTest::newRow(name.constData()) << i;
        }
    }
    void aWriteRefusedByAnotherProgramsLockSaysSoAfterOneWait()
    {
        QFETCH(int, index);
        qint64 waited = 0;
        runRefused(cases().at(index), [&](const std::function<void()> &act) {
            LockHolder holder("BEGIN IMMEDIATE", std::chrono::seconds(60));
            QElapsedTimer clock;
            clock.start();
            act();
            waited = clock.elapsed();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waited >= 4500 && waited < 9000,
                 qPrintable(QStringLiteral("the action took %1 ms").arg(waited)));
    }

    // Opening a test window confirms the stored typeface, size and colour, which the user
    // has not changed: a settings write that would fail has nothing to refuse. The size
    // stored as 0 stands for the default size that the window shows.
    void openingATestWindowStoresNothing()
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        {
            Database db;
            Fixture::connect(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Settings1 SET fontbold = '0'")));
        }
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        {
            const DatabaseFaults::Scope faults;
            DatabaseFaults::failMatching(QStringLiteral("UPDATE Settings1"));
            QVERIFY(test()->rs.hasRow());
        }
        QCOMPARE(field("txtFontSize"), QStringLiteral("13"));
        QCOMPARE(m_messages.shown, QStringList());
    }

private:
    // Opens the test window on Burns in a fresh bank and runs case `c`, its action wrapped by
    // `refusing`, which makes the database refuse its writes: the action says its one
    // message, stores nothing, quits nothing and counts no answer that was not stored.
    void runRefused(const Case &c,
                    const std::function<void(const std::function<void()> &)> &refusing)
    {
        Fixture::installFromSql(QString::fromUtf8(kBank));
        frmContents::instance()->txtK()->setText(QStringLiteral("Burns"));
        QVERIFY(test()->rs.hasRow());
        if (c.before)
            c.before();
        QVERIFY(m_messages.shown.isEmpty());
        const QStringList tallies{field("txtCorrect"), field("txtIncorrect"), field("txtCount1")};
        const QByteArray stored = databaseBytes();
        m_messages.answers = {true};

        refusing(c.act);

        QCOMPARE(m_messages.shown, QStringList{c.message});
        m_messages.answers.clear();
        QCOMPARE(databaseBytes(), stored);
        QVERIFY(m_quit.codes.isEmpty());
        if (WindowRegistry::isOpen<frmMain>()) {
            QCOMPARE((QStringList{field("txtCorrect"), field("txtIncorrect"), field("txtCount1")}),
                     tallies);
        }
    }

    ScriptedMessages m_messages;
    RecordingSpeech m_speech;
    RecordingMedia m_media;
    RecordingQuit m_quit;
    RecordingPrint m_print;
    TestClock m_clock;
};

TARNWICK_TEST_MAIN(StoreFailuresTest)
#include "tst_storefailures.moc"
