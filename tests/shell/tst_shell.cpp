/*
 * Checks the shell's about box and its three menu bars. The about box is taken through a whole
 * life: opened, asked for again, closed by its button and opened anew. The menu bars go through
 * one data-driven test, where the helpers walk the design of a bar and look up the live action for
 * each designed item. Counts cover a whole bar, while a few sampled entries are compared in full.
 */
#include "Canvas.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "MenuBar3.h"
#include "PushButton.h"
#include "TestMain.h"
#include "WindowRegistry.h"
#include "frmAbout.h"

#include <QAction>

namespace {

// Every entry of a menu bar as "menu/name|caption|shortcut", in order.
QStringList entries(const MenuBarModel *bar)
{
    QStringList all;
    for (const MenuDesign &menu : bar->menus()) {
        for (const MenuItemDesign &item : menu.items) {
            // The walk follows the design but the text and shortcut come from the live action, so
            // a designed item must have an action under its name. Separators are listed as well.
            const QAction *action = bar->item(item.name);
            all << menu.name + u'/' + item.name + u'|' + action->text() + u'|'
                    + action->shortcut().toString();
        }
    }
    return all;
}

// Counts the separators when the flag is true and the commands when it is false. MenuBar3 gives 1
// and 3, together its 4 items.
int count(const MenuBarModel *bar, bool separators)
{
    int n = 0;
    for (const MenuDesign &menu : bar->menus()) {
        // The comparison adds 1 for an item of the wanted kind and 0 otherwise.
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
    // Qt Test runs this after each test function and data row, even a failed one, so no window
    // stays open for the next.
    void cleanup() { WindowRegistry::closeAll(); }

    void aboutBoxIsOneWindowThatOpensFreshAfterOk()
    {
        frmAbout *about = frmAbout::instance();
        QVERIFY(about->isVisible());
        QCOMPARE(frmAbout::instance(), about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tarnwick Version 5.0 -  For Linux"));
        QCOMPARE(about->content()->size(), QSize(777, 592));
        QVERIFY(about->control<Canvas>(QStringLiteral("Canvas1"))->Backdrop());
        QCOMPARE(about->control<QWidget>(QStringLiteral("StaticText1"))->font().pixelSize(), 16);

        // Becomes null when the window is destroyed, whereas the raw pointer would dangle.
        QPointer<frmAbout> first = about;
        about->control<PushButton>(QStringLiteral("cmdExit"))->Push();
        QVERIFY(!WindowRegistry::isOpen<frmAbout>());
        // The registry must forget the window at once, but its destruction may come later, so this
        // keeps processing events until the pointer clears.
        QTRY_VERIFY(!first);
        frmAbout *again = frmAbout::instance();
        QVERIFY(again->isVisible());
        QVERIFY(again->control<PushButton>(QStringLiteral("cmdExit")));
    }

    void menuBarsHoldTheirEntries_data()
    {
        // The column holds QObject pointers, and a row's value must have exactly the column's
        // type, hence the casts in the rows.
        QTest::addColumn<QObject *>("bar");
        QTest::addColumn<int>("menus");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("separators");
        QTest::addColumn<QStringList>("samples");
        // The pointers are fetched once, when the table is built, so the bars must survive the
        // cleanup between rows. A sample ending in "|" states that the entry has no shortcut.
        QTest::newRow("MenuBar1")
            << static_cast<QObject *>(MenuBar1::instance()) << 4 << 14 << 3
            << QStringList{
                   QStringLiteral("FileMenu/FileQuit|&Quit|Ctrl+Q"),
                   QStringLiteral("FileMenu/FileEnd|End|"),
                   QStringLiteral("EditMenu/EditCut|Cut|Ctrl+X"),
                   QStringLiteral("OptionsMenu/Options_Upgrade|Replace Database With New Copy|"),
                   QStringLiteral("mnuHelp/HelpAboutFenwold|About MOX3|")};
        // Samples must match letter for letter, including "Ramdomize" and the double blank in
        // "Incorrectly  Answered". Adjacent literals join, so "Databas" and "e|Clear" form one
        // entry.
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
        QCOMPARE(count(model, false), commands);
        QCOMPARE(count(model, true), separators);
        // Entries outside the samples are covered by the counts alone, so a changed caption there
        // goes unnoticed.
        const QStringList all = entries(model);
        for (const QString &sample : samples)
            QVERIFY2(all.contains(sample), qPrintable(sample));
    }
};

TARNWICK_WINDOW_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
