/*
 * Drives the modal number prompt and checks what reaches the test window behind it. For each test,
 * init() opens a fresh test window and notes its row ids. Most tests then get a prompt from
 * open(), which puts the route in the hidden txtTrace, enter a count, and press OK or Cancel. The
 * outcome is read from the window's record set rs, from WindowRegistry, and from the recorded
 * messages and quit codes, which cleanup() empties.
 */
#include "Fixture.h"
#include "Folders.h"
#include "Label.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmInput.h"
#include "frmMain.h"

#include <QFile>

// The number prompt: what it refuses, where it sends a count, and how it closes.
class NumberPromptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Fixture::installShipped();
        // This field is filled before the test window is asked for, so the window opens with "All"
        // already in place.
        frmContents::instance()->txtK()->setText(QStringLiteral("All"));
        m_window = frmMain::instance();
        m_before = m_window->rs.rowids();
    }
    void cleanup()
    {
        WindowRegistry::closeAll();
        // One test object serves all functions and data rows, so a message left here would show up
        // in the next row's comparison.
        m_messages.shown.clear();
        m_quit.clear();
    }

    void aFreshPromptIsAsDesigned()
    {
        frmInput *prompt = frmInput::instance();
        QVERIFY(prompt->isVisible());
        QVERIFY(prompt->isModal());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Marrowdale Software"));
        QCOMPARE(prompt->lblTitle()->text(), QStringLiteral("lblTitle"));
        QVERIFY(prompt->txtInput()->text().isEmpty());
        QVERIFY(prompt->txtTrace()->text().isEmpty());
        QVERIFY(prompt->txtTrace()->isHidden());
        QVERIFY(QTest::qWaitForWindowExposed(prompt));
        // Tab is typed into the field as a character and does not move the focus, which the next
        // two checks confirm.
        QTest::keyClick(prompt->txtInput(), Qt::Key_Tab);
        QCOMPARE(prompt->txtInput()->text(), QStringLiteral("\t"));
        QVERIFY(prompt->txtInput()->hasFocus());
    }

    void refusedEntriesKeepThePromptOpen_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shown");
        // Only an entry that is not a whole number above zero brings this message. An empty entry
        // is refused silently, and so is a good count of 15 when the route is empty or "3".
        const QStringList refused{"You must enter a numeric value."};
        QTest::newRow("empty") << "1"
                               << "" << QStringList{};
        QTest::newRow("a word") << "1"
                                << "ten" << refused;
        QTest::newRow("zero") << "2"
                              << "0" << refused;
        QTest::newRow("negative") << "1"
                                  << "-5" << refused;
        QTest::newRow("a fraction") << "1"
                                    << "7.5" << refused;
        QTest::newRow("no route") << ""
                                  << "15" << QStringList{};
        QTest::newRow("unknown route") << "3"
                                       << "15" << QStringList{};
    }
    void refusedEntriesKeepThePromptOpen()
    {
        QFETCH(QString, route);
        QFETCH(QString, entry);
        QFETCH(QStringList, shown);
        frmInput *prompt = open(route);
        prompt->txtInput()->setText(entry);
        prompt->cmdOK_Action();
        QCOMPARE(m_messages.shown, shown);
        QVERIFY(WindowRegistry::isOpen<frmInput>());
        // The refused text stays in the field, and the row ids show that no new test was started
        // behind the prompt.
        QCOMPARE(prompt->txtInput()->text(), entry);
        QCOMPARE(m_window->rs.rowids(), m_before);
        // Cancel closes it and hands nothing over.
        prompt->control<PushButton>(QStringLiteral("cmdCancel"))->Push();
        QVERIFY(!WindowRegistry::isOpen<frmInput>());
        QCOMPARE(m_window->rs.rowids(), m_before);
    }

    void aCountStartsTheTestAndCloses_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("chapterAfter");
        QTest::newRow("current chapter") << "NR - Airway, Respiration, And Ventilation"
                                         << "1"
                                         << "NR - Airway, Respiration, And Ventilation";
        QTest::newRow("whole bank") << "NR - Airway, Respiration, And Ventilation"
                                    << "2"
                                    << "All";
    }
    void aCountStartsTheTestAndCloses()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, route);
        QFETCH(QString, chapterAfter);
        m_window->txtK()->setText(chapter);
        frmInput *prompt = open(route);
        prompt->txtInput()->setText(QStringLiteral("3"));
        prompt->cmdOK_Action();
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_window->txtInput()->text(), QStringLiteral("3"));
        QCOMPARE(m_window->rs.RecordCount(), 3);
        QCOMPARE(m_window->txtK()->text(), chapterAfter);
        // Only route "1" promises that the rows share the chapter. Route "2" draws on the whole
        // bank, so its rows may come from different chapters.
        if (route == QLatin1String("1")) {
            for (int row = 0; row < 3; ++row)
                QCOMPARE(m_window->rs.valueAt(row, QStringLiteral("Chapter")), chapter);
        }
        QVERIFY(!WindowRegistry::isOpen<frmInput>());
        // The next prompt starts afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frmInput::instance()->txtInput()->text().isEmpty());
    }

    void returnAndEscapePressTheButtons()
    {
        frmInput *prompt = open(QStringLiteral("2"));
        QTest::keyClicks(prompt->txtInput(), QStringLiteral("4"));
        QTest::keyClick(prompt->txtInput(), Qt::Key_Return);
        QVERIFY(!WindowRegistry::isOpen<frmInput>());
        QCOMPARE(m_window->rs.RecordCount(), 4);

        // Delivers the pending deferred deletion now, so that open() does not meet the prompt that
        // has just been closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prompt = open(QStringLiteral("2"));
        QTest::keyClick(prompt->txtInput(), Qt::Key_Escape);
        QVERIFY(!WindowRegistry::isOpen<frmInput>());
        // Still the 4 from the first half: Escape closed the second prompt without starting
        // another test.
        QCOMPARE(m_window->rs.RecordCount(), 4);
    }

    void withoutTheDatabaseOkQuits()
    {
        frmInput *prompt = open(QStringLiteral("1"));
        // The file goes only after both windows are open, so it is OK that meets the missing
        // database.
        QVERIFY(QFile::remove(Folders::databaseFile()));
        // Accepts one warning with any text, and fails the test if no warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        prompt->cmdOK_Action();
        QCOMPARE(m_messages.shown, QStringList{"Cannot open the database.  Aborting."});
        QCOMPARE(m_quit.codes.size(), 1);
        QVERIFY(m_quit.codes.first() != 0);
    }

private:
    // Prepares the prompt as a caller would. The route must be set before OK, which does nothing
    // without a known one.
    frmInput *open(const QString &route)
    {
        frmInput *prompt = frmInput::instance();
        prompt->lblTitle()->setText(QStringLiteral("How Many Questions Would Like For This Test?"));
        prompt->txtTrace()->setText(route);
        return prompt;
    }

    frmMain *m_window = nullptr;
    // Row ids as they were before the prompt, compared after a refusal and after Cancel.
    QList<qint64> m_before;
    ScriptedMessages m_messages;
    RecordingQuit m_quit;
};

TARNWICK_WINDOW_TEST_MAIN(NumberPromptTest)
#include "tst_frminput.moc"
