/*
 * Drives the start window, the contents, the about box, the menu bars and the spell checker
 * through their own controls and checks what opens, closes, plays or quits. Windows and menu bars
 * come from static instance() calls and so are shared state, which is why each test starts from a
 * fresh install and ends with all windows closed. Recorders for media, quitting and messages are
 * created ahead of the action they observe, because the checks read what they gathered. Menu bars
 * are checked by comparing their design with their live actions.
 */
#include "Canvas.h"
#include "Fixture.h"
#include "Folders.h"
#include "ImageWell.h"
#include "MagicSpeller.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "MenuBar3.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmContents.h"
#include "frmSplash.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Every entry of a menu bar as "menu/name|caption|shortcut", in order.
QStringList entries(const MenuBarModel *bar)
{
    // Menu and item names come from the design, caption and shortcut from the live action, so a
    // matching line proves that the two belong together. An entry without a shortcut ends in a
    // bare bar, as "FileMenu/FileEnd|End|".
    QStringList all;
    for (const MenuDesign &menu : bar->menus()) {
        for (const MenuItemDesign &item : menu.items) {
            const QAction *action = bar->item(item.name);
            all << menu.name + u'/' + item.name + u'|' + action->text() + u'|'
                    + action->shortcut().toString();
        }
    }
    return all;
}

// Counts the entries whose separator state equals the flag, so the two calls together cover the
// bar: MenuBar1 gives 14 for false and 3 for true, 17 entries in all.
int count(const MenuBarModel *bar, bool separators)
{
    int n = 0;
    for (const MenuDesign &menu : bar->menus()) {
        for (const MenuItemDesign &item : menu.items)
            n += bar->item(item.name)->isSeparator() == separators;
    }
    return n;
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    // Qt Test calls this after each test function and each data row, when the recorders local to
    // the test are already gone. A window left open would be handed to the next test by
    // instance().
    void cleanup() { WindowRegistry::closeAll(); }

    void launchShowsTheContentsAndHidesTheStartWindow()
    {
        // Must exist before the start window, which opens and plays its sound while instance()
        // creates it.
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        QVERIFY(splash->isVisible());
        QCOMPARE(media.opened, QStringList{Folders::appFolder() + QStringLiteral("/splash1.aif")});
        QCOMPARE(media.plays, 1);
        QCOMPARE(MagicSpeller::maxSuggestions(), 5);
        QVERIFY(!splash->control<PushButton>(QStringLiteral("cmdEncrypt"))->isVisibleTo(splash));
        QVERIFY(!splash->control<PushButton>(QStringLiteral("PushButton1"))->isVisibleTo(splash));

        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        QVERIFY(WindowRegistry::isOpen<frmContents>());
        QVERIFY(frmContents::instance()->isVisible());
        QVERIFY(!splash->isVisible());
        QCOMPARE(media.stops, 1);
        // A timer still counting would later run the automatic launch, which closes the start
        // window.
        QVERIFY(!splash->control<Timer>(QStringLiteral("Timer1"))->isCounting());
        // The start window stays, hidden, until the program ends.
        QCOMPARE(frmSplash::instance(), splash);
    }

    void autoLaunchShowsTheContentsAndClosesTheStartWindow()
    {
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        auto *timer = splash->control<Timer>(QStringLiteral("Timer1"));
        QCOMPARE(timer->Period(), 15000);
        QCOMPARE(timer->mode(), Timer::Single);
        QVERIFY(timer->isCounting());
        // Shows that the contents opened below are the timer's doing.
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
        // Runs the timer's action at once, so the test need not wait out the period.
        timer->fire();
        QVERIFY(WindowRegistry::isOpen<frmContents>());
        QVERIFY(frmContents::instance()->isVisible());
        // Here the start window is closed, whereas the launch button only hides it.
        QVERIFY(!WindowRegistry::isOpen<frmSplash>());
        QCOMPARE(media.stops, 1);
    }

    void exitQuitsWithoutTheContents()
    {
        // Collects the exit code in a list, so the test can go on and read it.
        RecordingQuit quits;
        RecordingMedia media;
        frmSplash::instance()->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        QCOMPARE(quits.codes, QList<int>{0});
        QVERIFY(!WindowRegistry::isOpen<frmContents>());
    }

    void missingDatabaseEndsTheProgramFromTheContents()
    {
        RecordingQuit quits;
        RecordingMedia media;
        ScriptedMessages messages;
        // Removed after init() has installed it and before the first window exists; the next
        // test's init() installs again.
        QFile::remove(Folders::databaseFile());
        frmSplash *splash = frmSplash::instance();
        QVERIFY(messages.shown.isEmpty()); // the start window reports nothing itself
        splash->control<PushButton>(QStringLiteral("cmdLaunch"))->Push();
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("Cannot open the database.  Aborting.")});
        QCOMPARE(quits.codes.size(), 1);
        // Any nonzero code will do; it sets this failure apart from the Exit button's 0.
        QVERIFY(quits.codes.first() != 0);
        // The failed launch must not leave a new, empty database behind.
        QVERIFY(!QFile::exists(Folders::databaseFile()));
    }

    void startWindowLayout()
    {
        RecordingMedia media;
        frmSplash *splash = frmSplash::instance();
        QCOMPARE(splash->content()->size(), QSize(850, 578));
        QVERIFY(!splash->menuWidget());
        QVERIFY(splash->windowTitle().isEmpty());
        QVERIFY(!(splash->windowFlags() & Qt::WindowCloseButtonHint));
        auto *well = splash->control<ImageWell>(QStringLiteral("Canvas4"));
        // The picture is 3 pixels wider than the content (853 against 850) and leaves 62 rows free
        // below it (578 - 516).
        QCOMPARE(well->geometry(), QRect(0, 0, 853, 516));
        QVERIFY(well->Image()); // the shipped splash picture
        QCOMPARE(splash->control<PushButton>(QStringLiteral("cmdLaunch"))->text(),
                 QStringLiteral("Launch Program"));
        QVERIFY(!splash->control<PushButton>(QStringLiteral("cmdLaunch"))->isDefault());
    }

    void aboutBoxIsOneWindowThatOpensFreshAfterOk()
    {
        frmAbout *about = frmAbout::instance();
        QVERIFY(about->isVisible());
        QCOMPARE(frmAbout::instance(), about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tarnwick Version 5.0 -  For Linux"));
        QCOMPARE(about->content()->size(), QSize(777, 592));
        QVERIFY(about->control<Canvas>(QStringLiteral("Canvas1"))->Backdrop());
        QCOMPARE(about->control<QWidget>(QStringLiteral("StaticText1"))->font().pixelSize(), 16);

        // Becomes null when the window is destroyed. Comparing plain addresses would not do, as a
        // new window may be given the old one's address.
        QPointer<frmAbout> first = about;
        about->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        QVERIFY(!WindowRegistry::isOpen<frmAbout>());
        // The registry drops the window at once, but the object may be deleted only when the event
        // loop runs, hence the wait.
        QTRY_VERIFY(!first);
        frmAbout *again = frmAbout::instance();
        QVERIFY(again->isVisible());
        QVERIFY(again->control<PushButton>(QStringLiteral("cmdExit")));
    }

    void menuBarsHoldTheirEntries_data()
    {
        // Passed as QObject, a pointer type Qt Test can store in a column; the test casts it back
        // to MenuBarModel.
        QTest::addColumn<QObject *>("bar");
        QTest::addColumn<int>("menus");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("separators");
        QTest::addColumn<QStringList>("samples");
        QTest::newRow("MenuBar1")
            << static_cast<QObject *>(MenuBar1::instance()) << 4 << 14 << 3
            << QStringList{
                   QStringLiteral("FileMenu/FileQuit|&Quit|Ctrl+Q"),
                   QStringLiteral("FileMenu/FileEnd|End|"),
                   QStringLiteral("EditMenu/EditCut|Cut|Ctrl+X"),
                   QStringLiteral("OptionsMenu/Options_Upgrade|Replace Database With New Copy|"),
                   QStringLiteral("mnuHelp/HelpAboutFenwold|About MOX3|")};
        QTest::newRow("MenuBar2")
            << static_cast<QObject *>(MenuBar2::instance()) << 5 << 43 << 16
            << QStringList{
                   QStringLiteral("EditMenu/EditSelectAll|Select &All|Ctrl+A"),
                   QStringLiteral("EditMenu/SpellCheck|Spell Check|Ctrl+K"),
                   QStringLiteral(
                       "mnuQuestions/RandomAll|Create Random Test - Entire Test Bank|Ctrl+Shift+A"),
                   QStringLiteral("mnuQuestions/"
                                  "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabas"
                                  "e|Clear Memory Of All Incorrectly  Answered Questions|"),
                   QStringLiteral("mnuQuestions/QuestionsRamdomizeQuestions|Ramdomize Questions|"),
                   QStringLiteral("mnuQuestions/"
                                  "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter|Display "
                                  "Incorrectly Answered Questions - This Chapter|Ctrl+I"),
                   QStringLiteral("mnuHelp/HelpAboutCorvane|About MOX3|")};
        QTest::newRow("MenuBar3") << static_cast<QObject *>(MenuBar3::instance()) << 1 << 3 << 1
                                  << QStringList{
                                         QStringLiteral("OptionsMenu/mnuChangeName|Change Name|")};
    }
    void menuBarsHoldTheirEntries()
    {
        QFETCH(QObject *, bar);
        QFETCH(int, menus);
        QFETCH(int, commands);
        QFETCH(int, separators);
        QFETCH(QStringList, samples);
        const auto *model = qobject_cast<MenuBarModel *>(bar);
        QCOMPARE(model->menus().size(), menus);
        // The counts catch an entry added or lost anywhere in the bar, while the samples check the
        // exact text of a few, spacing included. Their order is not checked.
        QCOMPARE(count(model, false), commands);
        QCOMPARE(count(model, true), separators);
        const QStringList all = entries(model);
        for (const QString &sample : samples)
            QVERIFY2(all.contains(sample), qPrintable(sample));
    }

    void contentsMenuReachesItsHandlersAndDisablesTheRest()
    {
        frmContents *contents = frmContents::instance();
        QApplication::setActiveWindow(contents);
        // Activation may arrive through the event loop, so the contents must be the active window
        // before the bar updates its entries.
        QTRY_COMPARE(Window::active(), contents);
        MenuBar1 *bar = MenuBar1::instance();
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("HelpAboutFenwold"))->isEnabled());
        QVERIFY(!bar->item(QStringLiteral("Options_Upgrade"))->isEnabled());
        QVERIFY(bar->item(QStringLiteral("FileQuit"))->isEnabled());
        // The same 4 menus that the MenuBar1 row expects.
        QCOMPARE(contents->menuBar()->actions().size(), 4);
        // A disabled action ignores trigger(), so the open about box proves both that the entry is
        // enabled and that its handler is reached.
        bar->item(QStringLiteral("HelpAboutFenwold"))->trigger();
        QVERIFY(WindowRegistry::isOpen<frmAbout>());
    }

    void spellCheckerReportsAMissingWordList()
    {
        ScriptedMessages messages;
        // Nothing is installed under this name, so opening fails and must give exactly one
        // message.
        MagicSpeller::initialize(Folders::appFolder() + QStringLiteral("/base dictionary/none"));
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("The spelling database could not be opened.")});
        QVERIFY(!MagicSpeller::hasWordList());
    }
};

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in this
// source file, not in a header.
TARNWICK_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
