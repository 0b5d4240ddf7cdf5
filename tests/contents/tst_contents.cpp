#include "ChapterTable.h"
#include "Fixture.h"
#include "MenuBar1.h"
#include "QuestionTable.h"
#include "ScriptedMessages.h"
#include "SettingsTable.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QAction>
#include <QMenuBar>

class ContentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Fixture::installShipped();
        m_messages.shown.clear();
    }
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

    void opensOnTheLastSessionsChapterAmongAllChapters()
    {
        Database db;
        Fixture::connect(db);
        const QString last = SettingsTable::row(db).Field(QStringLiteral("Chapter"));
        frmContents *contents = frmContents::instance();
        const RecordSet chapters = ChapterTable::list(db);
        QCOMPARE(contents->List1()->count(), chapters.RecordCount());
        QCOMPARE(contents->List1()->item(0)->text(), chapters.Field(QStringLiteral("Chapter")));
        QCOMPARE(contents->txtK()->text(), last);
        QCOMPARE(contents->txtChapter()->text(), last);
        QCOMPARE(contents->List1()->currentItem()->text(), last);
    }

    void loadChapterOpensTheTestWindowOnTheChosenChapter()
    {
        Database db;
        Fixture::connect(db);
        frmContents *contents = frmContents::instance();
        contents->List1()->setCurrentRow(2);
        const QString chosen = contents->List1()->item(2)->text();
        QCOMPARE(contents->txtK()->text(), chosen);
        contents->cmdLoadChapter()->Push();
        QVERIFY(WindowRegistry::isOpen<frmMain>());
        frmMain *test = frmMain::instance();
        QVERIFY(test->isVisible());
        QVERIFY(!contents->isVisible());
        QCOMPARE(test->txtK()->text(), chosen);
        QCOMPARE(test->txtQuestion()->toPlainText(),
                 QuestionTable::chapter(db, chosen).Field(QStringLiteral("Question")));
        QVERIFY(m_messages.shown.isEmpty());
    }

    void loadChapterWithoutAChapterSaysSo()
    {
        frmContents *contents = frmContents::instance();
        contents->List1()->clearSelection();
        contents->txtK()->clear();
        contents->cmdLoadChapter()->Push();
        QCOMPARE(m_messages.shown,
                 QStringList{QStringLiteral("There is no chapter selected. Please create or "
                                            "select a chapter first.")});
        QVERIFY(!WindowRegistry::isOpen<frmMain>());
    }

    void bestScoreAndStudyTimeGoToTheCurrentChapter()
    {
        Database db;
        Fixture::connect(db);
        frmContents *contents = frmContents::instance();
        const QString chapter = contents->List1()->item(1)->text();
        contents->List1()->setCurrentRow(1);
        contents->txtLastScore()->setText(QStringLiteral(" 85 "));
        contents->SaveLastScore();
        QCOMPARE(ChapterTable::find(db, chapter).Field(QStringLiteral("Line")),
                 QStringLiteral("85"));
        QCOMPARE(m_messages.shown, QStringList{QStringLiteral("New High Score --> 85")});
        contents->txtNewMinutes()->setText(QStringLiteral("50"));
        contents->txtNewHours()->setText(QStringLiteral("1"));
        contents->AddTimes();
        contents->AddTimes();
        const StudyTime total = ChapterTable::studyTime(db, chapter);
        QCOMPARE(total.minutes, 40);
        QCOMPARE(total.hours, 3);
    }

private:
    TestClock m_clock;
    ScriptedMessages m_messages;
};

TARNWICK_WINDOW_TEST_MAIN(ContentsTest)
#include "tst_contents.moc"
