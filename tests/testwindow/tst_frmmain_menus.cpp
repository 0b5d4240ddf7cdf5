/*
 * Drives the main test window's menu commands and checks what they open, show or select. Expected
 * command names are compared with the shared menu bar, then run one at a time through
 * runMenuHandler(), by calling an _Action method directly, or by triggering the menu entry. Opened
 * addresses and shown messages collect in two recorder members, which the tests read instead of
 * looking at a browser or a dialog. Qt Test calls init() and cleanup() around each test function
 * and each data row, so a command starts with a freshly fetched window and empty recorders.
 */
#include "Fixture.h"
#include "Folders.h"
#include "HelpPages.h"
#include "MagicSpellerTA.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The commands that the test window handles, in the order the window registers them.
const QStringList kHandled = {
    QStringLiteral("mnuBipassAnswerButton"),
    QStringLiteral("OptionsStartStopwatch"),
    QStringLiteral("mnuUserAnswerButton"),
    QStringLiteral("OptionsStopStopwatch"),
    QStringLiteral("OptionsResetStopwatch"),
    QStringLiteral("OptionsTurboAnswer"),
    QStringLiteral("OptionsDontTell"),
    QStringLiteral("QuestionsUnlockQuestions"),
    QStringLiteral("QuestionsLockQuestions"),
    QStringLiteral("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase"),
    QStringLiteral("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"),
    QStringLiteral("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"),
    QStringLiteral("QuestionsAllElephant"),
    QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"),
    QStringLiteral("QuestionsDisplayLevel1QuestionsOnly"),
    QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase"),
    QStringLiteral("ClearElephantChapter"),
    QStringLiteral("ClearAllElephantMemory"),
    QStringLiteral("RandomMultiple"),
    QStringLiteral("RandomFromCurrent"),
    QStringLiteral("RandomAll"),
    QStringLiteral("QuestionsRamdomizeQuestions"),
    QStringLiteral("QuestionsOrderQuestions"),
    QStringLiteral("QuestionsDisplayLevel2QuestionsOnly"),
    QStringLiteral("QuestionsResetToDisplayBothLevels"),
    QStringLiteral("ClearMarkers"),
    QStringLiteral("RenumberQuestions"),
    QStringLiteral("RenumberDatabase"),
    QStringLiteral("SpellCheck"),
    QStringLiteral("ChangeType"),
    QStringLiteral("HelpAboutCorvane"),
    QStringLiteral("HelpMarrowdaleWebsite"),
    QStringLiteral("FileExit"),
    QStringLiteral("OptionShowCorrect"),
    QStringLiteral("OptionsReviewMode"),
    QStringLiteral("Help_Videos"),
    QStringLiteral("HelpDownloadMarrowdaleUserGuide"),
    QStringLiteral("EditSelectAll"),
};

// Flattens the bar into one list in bar order, each menu's own name followed by its items. Titles
// are therefore looked up and counted like commands, and separators are included if the model
// lists them as items.
QStringList barItems(const MenuBarModel *bar)
{
    QStringList names;
    for (const MenuDesign &menu : bar->menus()) {
        names << menu.name;
        for (const MenuItemDesign &item : menu.items)
            names << item.name;
    }
    return names;
}

} // namespace

class TestWindowMenusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The fixture is installed before the window is first asked for, so that the window is
        // fetched with the shipped data in place.
        Fixture::installShipped();
        m_window = frmMain::instance();
    }
    void cleanup()
    {
        // Windows opened by a command, such as the about box, are closed here so that the next row
        // does not find them open. The recorders outlive a single test, so they are emptied as
        // well.
        WindowRegistry::closeAll();
        m_urls.opened.clear();
        m_messages.shown.clear();
    }

    void theWindowHandlesExactlyItsThirtyEightCommands()
    {
        // Only names found on the bar are probed. Of the 64, the 38 in kHandled must answer yes
        // and the other 26 must answer no.
        const QStringList items = barItems(MenuBar2::instance());
        QCOMPARE(items.size(), 64);
        QCOMPARE(kHandled.size(), 38);
        QStringList handled;
        for (const QString &item : items) {
            if (m_window->hasMenuHandler(item))
                handled << item;
        }
        // The bar order differs from the order of registration, so both lists are sorted before
        // they are compared. As these are lists and not sets, a name that appears twice on one
        // side also fails.
        QStringList expected = kHandled;
        expected.sort();
        handled.sort();
        QCOMPARE(handled, expected);
    }

    void everyItemIsAMemberOfTheWindow()
    {
        // Titles come from the window's own bar, every other item from the shared one.
        for (const QString &item : barItems(MenuBar2::instance()))
            QVERIFY2(m_window->menuItem(item), qPrintable(item));
        // This compares pointers, so an action with the same text but built separately would not
        // pass.
        QCOMPARE(m_window->FileExit(), MenuBar2::instance()->item(QStringLiteral("FileExit")));
        QCOMPARE(m_window->mnuHelp()->menu()->objectName(), QStringLiteral("mnuHelp"));
        // The member is the item itself: hiding it hides the entry the user sees.
        m_window->RenumberDatabase()->setVisible(false);
        QVERIFY(!MenuBar2::instance()->item(QStringLiteral("RenumberDatabase"))->isVisible());
        // The action belongs to the shared bar, so it is shown again for the tests that follow.
        m_window->RenumberDatabase()->setVisible(true);
    }

    void eachCommandRunsItsHandler_data()
    {
        QTest::addColumn<QString>("item");
        for (const QString &item : kHandled)
            QTest::newRow(qPrintable(item)) << item;
    }
    void eachCommandRunsItsHandler()
    {
        // Most handlers come with later work; each must be reachable and harmless now.
        QFETCH(QString, item);
        // The commands really run, including FileExit and those that open pages. True here means
        // that a handler was found and run, not what the handler answered: the help commands pass
        // although their own _Action methods return false.
        QVERIFY(m_window->runMenuHandler(item));
    }

    void helpCommandsOpenTheirOwnPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("site") << QStringLiteral("HelpMarrowdaleWebsite")
                              << QStringLiteral("index.html");
        QTest::newRow("guide") << QStringLiteral("HelpDownloadMarrowdaleUserGuide")
                               << QStringLiteral("UserGuide.pdf");
        QTest::newRow("videos") << QStringLiteral("Help_Videos") << QStringLiteral("vidMOX5D");
    }
    void helpCommandsOpenTheirOwnPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QVERIFY(m_window->runMenuHandler(item));
        // Comparing the whole list also proves that one command opens one page. For the guide row
        // the expected address is the application folder, a slash and UserGuide.pdf, turned into a
        // file URL.
        QCOMPARE(m_urls.opened,
                 QList<QUrl>{QUrl::fromLocalFile(Folders::appFolder() + u'/' + file)});
        QCOMPARE(m_messages.shown, QStringList());
    }

    void helpCommandsAnswerNotHandled()
    {
        // These calls bypass runMenuHandler() to see the handlers' own return values. The four
        // help commands return false even though they do their work, while select all returns
        // true.
        QVERIFY(!m_window->HelpMarrowdaleWebsite_Action());
        QVERIFY(!m_window->HelpDownloadMarrowdaleUserGuide_Action());
        QVERIFY(!m_window->Help_Videos_Action());
        QVERIFY(!m_window->HelpAboutCorvane_Action());
        QVERIFY(m_window->EditSelectAll_Action());
    }

    void aMissingGuideGivesItsMessage()
    {
        // The folder has no guide in it and is removed when the test function returns.
        QTemporaryDir empty;
        const QByteArray old = qgetenv("TARNWICK_APP_DIR");
        qputenv("TARNWICK_APP_DIR", empty.path().toUtf8());
        m_window->runMenuHandler(QStringLiteral("HelpDownloadMarrowdaleUserGuide"));
        // The variable is put back before the checks because a failing QCOMPARE leaves the
        // function at once, and later tests would then look in a folder that is gone.
        qputenv("TARNWICK_APP_DIR", old);
        QCOMPARE(m_messages.shown,
                 QStringList{QStringLiteral("The user guide could not be opened.")});
        QVERIFY(m_urls.opened.isEmpty());
    }

    void aboutShowsTheOneAboutBox()
    {
        m_window->runMenuHandler(QStringLiteral("HelpAboutCorvane"));
        frmAbout *about = frmAbout::instance();
        // Visibility is the proof that the command showed the box, since instance() alone says
        // nothing about that.
        QVERIFY(about->isVisible());
        m_window->runMenuHandler(QStringLiteral("HelpAboutCorvane"));
        QCOMPARE(frmAbout::instance(), about);
        QVERIFY(about->isVisible());
    }

    void selectAllSelectsTheFocusedFieldThroughTheMenu_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("text field") << QStringLiteral("txtCorrect");
        QTest::newRow("text area") << QStringLiteral("txtQuestion");
    }
    void selectAllSelectsTheFocusedFieldThroughTheMenu()
    {
        QFETCH(QString, control);
        m_window->Show();
        QApplication::setActiveWindow(m_window);
        // Activation and focus arrive through the event loop, so the test waits for each. The
        // window must be active before a field in it can take the focus, and the focus must be
        // settled before the command is triggered.
        QTRY_COMPARE(Window::active(), m_window);
        auto *widget = m_window->control<QWidget>(control);
        const QString text = QStringLiteral("Which vessel carries blood to the lungs?");
        QString selected;
        if (auto *field = qobject_cast<TextField *>(widget))
            field->setText(text);
        else
            qobject_cast<MagicSpellerTA *>(widget)->setPlainText(text);
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);

        // Triggering the action follows the same path as a click on the entry, unlike the direct
        // calls in the other tests.
        MenuBar2::instance()->item(QStringLiteral("EditSelectAll"))->trigger();
        if (auto *field = qobject_cast<TextField *>(widget))
            selected = field->selectedText();
        else
            selected = qobject_cast<MagicSpellerTA *>(widget)->textCursor().selectedText();
        // The sample text is a single line on purpose: a text cursor returns line breaks as
        // paragraph separators, which would not match the original string.
        QCOMPARE(selected, text);
    }

    void contentsHelpOpensTheSamePages()
    {
        frmContents *contents = frmContents::instance();
        const MenuBar1 *bar = MenuBar1::instance();
        // Both iterators must come from the same container, so this relies on menus() giving the
        // same list on each call.
        const auto help
            = std::find_if(bar->menus().cbegin(), bar->menus().cend(), [](const MenuDesign &menu) {
                  return menu.name == QLatin1String("mnuHelp");
              });
        QVERIFY(help != bar->menus().cend());
        for (const MenuItemDesign &item : help->items) {
            // Separators have no command to run, so they are skipped.
            if (!bar->item(item.name)->isSeparator())
                QVERIFY2(contents->runMenuHandler(item.name), qPrintable(item.name));
        }
        // The recorder keeps adding up within one test, so the three pages appear in menu order.
        // The about command adds no address and is checked by its open window instead.
        QCOMPARE(m_urls.opened,
                 (QList<QUrl>{HelpPages::address(HelpPages::Site),
                              HelpPages::address(HelpPages::UserGuide),
                              HelpPages::address(HelpPages::Videos)}));
        QVERIFY(WindowRegistry::isOpen<frmAbout>());
    }

private:
    // Fetched again in init() for each test, and not to be used after cleanup() has closed the
    // windows.
    frmMain *m_window = nullptr;
    RecordingUrls m_urls;
    ScriptedMessages m_messages;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowMenusTest)
#include "tst_frmmain_menus.moc"
