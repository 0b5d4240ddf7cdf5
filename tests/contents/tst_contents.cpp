#include "Fixture.h"
#include "MenuBar1.h"
#include "TestMain.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmContents.h"

#include <QAction>
#include <QMenuBar>

class ContentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    void cleanup() { WindowRegistry::closeAll(); }

    void contentsMenuReachesItsHandlersAndDisablesTheRest()
    {
        frmContents *contents = frmContents::instance();
        QApplication::setActiveWindow(contents);
        QTRY_COMPARE(Window::active(), contents);
        MenuBar1 *bar = MenuBar1::instance();
        bar->updateEnabled();
        QVERIFY(bar->item(QStringLiteral("HelpAboutFenwold"))->isEnabled());
        QVERIFY(!bar->item(QStringLiteral("Options_Upgrade"))->isEnabled());
        QVERIFY(bar->item(QStringLiteral("FileQuit"))->isEnabled());
        QCOMPARE(contents->menuBar()->actions().size(), 4);
        bar->item(QStringLiteral("HelpAboutFenwold"))->trigger();
        QVERIFY(WindowRegistry::isOpen<frmAbout>());
    }
};

TARNWICK_WINDOW_TEST_MAIN(ContentsTest)
#include "tst_contents.moc"
