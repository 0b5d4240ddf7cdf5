#include "Fixture.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowWalk.h"

#include "Database.h"
#include "MultiColumnListBox.h"
#include "PushButton.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>

// On a laptop's screen of 1366 by 768 every window opens whole on the screen: one larger than
// the screen scaled down in its own proportions, with every control on the screen and every
// caption whole.
class ScreenFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.reset();
    }

    void theScreenIsTheLaptops() { QCOMPARE(Window::availableArea(), QRect(0, 0, 1366, 768)); }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("window");
        const QList<WindowWalk::Opening> &windows = WindowWalk::everyWindow();
        for (int i = 0; i < windows.size(); ++i)
            QTest::addRow("%s", windows[i].name) << i;
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(int, window);
        const WindowWalk::Opening &opening = WindowWalk::everyWindow().at(window);
        Window *w = opening.open();
        QVERIFY(w);
        w->Show();
        const QRect area = Window::availableArea();
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(QLatin1String(opening.name))
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        for (const QPointer<QObject> &object : w->controls()) {
            const auto *control = qobject_cast<const QWidget *>(object.data());
            if (!control || !control->isVisibleTo(w))
                continue;
            // What shows of it: a design may place a control partly or wholly outside its
            // window, where nothing of it shows.
            const QRect content(w->content()->mapToGlobal(QPoint(0, 0)), w->content()->size());
            const QRect onScreen
                = QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).intersected(content);
            QVERIFY2(onScreen.isEmpty() || area.contains(onScreen),
                     qPrintable(QStringLiteral("%1: %2 lies off the screen")
                                    .arg(QLatin1String(opening.name), control->objectName())));
        }
        // Scaled in proportion: the shape of the design, to the pixel.
        const QSize design = w->scaledFromSize();
        if (design.isValid()) {
            const QSize now = w->content()->size();
            QVERIFY(now.width() < design.width() && now.height() < design.height());
            QVERIFY(qAbs(now.width() * design.height() - now.height() * design.width())
                    <= design.width() + design.height());
        }
        const QString cut = WindowWalk::cutCaptionsOf(opening.name, w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The test window's saved sessions, listed on the scaled window with a scroll bar: each
    // heading whole over its column, the last inside the list, and each cell of the longest
    // time and a long date whole.
    void savedSessionsShowWhole()
    {
        {
            Database db;
            Fixture::connect(db);
            for (int session = 1; session <= 30; ++session)
                QVERIFY(db.SQLExecute(
                    QStringLiteral("INSERT INTO Clone (Bookmark, Time, Date, Chapter, Score, "
                                   "Call) VALUES (?, ?, ?, ?, ?, '1')"),
                    {QString::number(session), QStringLiteral("10:58:58 PM"),
                     QStringLiteral("Wednesday, September 30, 2026"),
                     QStringLiteral("NR - Airway, Respiration, And Ventilation"),
                     QStringLiteral("100")}));
        }
        frmMain *main = WindowWalk::openTestWindow();
        main->Show();
        QVERIFY(main->scaledFromSize().isValid());
        main->control<PushButton>(QStringLiteral("cmdRecall"))->Push();
        auto *list = main->control<MultiColumnListBox>(QStringLiteral("List2"));
        QVERIFY(list->isVisible());
        QCOMPARE(list->ListCount(), 30);
        // The scroll bar comes with the list's next layout, and takes its room from the columns.
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        const QStringList cut = WindowWalk::cutHeadings(list);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The headings are in the rows' face, not shrunk to fit.
        QCOMPARE(list->header()->font().pixelSize(), list->font().pixelSize());
        const QFontMetrics metrics(list->font());
        for (int column = 0; column < list->ColumnCount(); ++column) {
            const QString cell = list->Cell(0, column);
            QVERIFY2(list->columnWidth(column) >= metrics.horizontalAdvance(cell) + 8,
                     qPrintable(cell));
        }
    }

    // The windows larger than the screen are the ones scaled, through the resizing base.
    void theLargeWindowsAreScaled()
    {
        frmMain *main = WindowWalk::openTestWindow();
        QCOMPARE(main->scaledFromSize(), QSize(1277, 765));
        QCOMPARE(main->initialSize(), QSize(1277, 765));
        const QSize now = main->content()->size();
        // A control of the design stands where the scale puts it.
        const auto *next = main->control<QWidget>(QStringLiteral("cmdNext"));
        const ElasticWindowControl *record = nullptr;
        for (const ElasticWindowControl &r : main->controlRecords()) {
            if (r.control() == next)
                record = &r;
        }
        QVERIFY(record);
        QCOMPARE(next->x(), now.width() * 100 / 1277 * record->Left() / 100);
        QCOMPARE(next->y(), now.height() * 100 / 765 * record->Top() / 100);
        QVERIFY(frmContents::instance()->scaledFromSize().isValid());
        // A window that fits keeps its design size.
        QVERIFY(!frmAbout::instance()->scaledFromSize().isValid());
    }

private:
    ScriptedMessages m_messages;
    RecordingMedia m_media;
    RecordingSpeech m_speech;
};

// The headless platform is given a laptop's screen through its configuration file.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    prepareTestEnvironment(home);
    const QString config = home.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ScreenFitTest test;
    return TestMain::run(&test, argc, argv, false);
}

#include "tst_screenfit.moc"
