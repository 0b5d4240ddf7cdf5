#include "Fixture.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "WindowWalk.h"

// Every caption, heading and line of text of every window shows whole, at the window's design
// size and at the sizes a user may give a resizable window.
class CaptionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.reset();
    }

    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("percent");
        const QList<WindowWalk::Opening> &windows = WindowWalk::everyWindow();
        for (int i = 0; i < windows.size(); ++i) {
            QTest::addRow("%s", windows[i].name) << i << 100;
            if (!windows[i].resizable)
                continue;
            // Narrower, shorter, and larger than the design.
            for (int percent : {80, 90, 130})
                QTest::addRow("%s at %d %%", windows[i].name, percent) << i << percent;
        }
    }
    void everyCaptionShowsWhole()
    {
        QFETCH(int, window);
        QFETCH(int, percent);
        const WindowWalk::Opening &opening = WindowWalk::everyWindow().at(window);
        Window *w = opening.open();
        QVERIFY(w);
        if (percent != 100)
            WindowWalk::resizeContent(w, w->content()->size() * percent / 100);
        const QString cut = WindowWalk::cutCaptionsOf(opening.name, w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The printing centre's controls stand side by side or one wholly on another, never
    // partly over one another, at the design size and scaled.
    void thePrintingCentreHasNoOverlap_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : {100, 80, 90, 130})
            QTest::addRow("%d %%", percent) << percent;
    }
    void thePrintingCentreHasNoOverlap()
    {
        QFETCH(int, percent);
        WindowWalk::openTestWindow();
        Window *w = frmBuild::instance();
        WindowWalk::resizeContent(w, w->content()->size() * percent / 100);
        const QStringList found = WindowWalk::overlaps(w);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // The status line's texts stand side by side, none over another.
    void theStatusLineDoesNotOverlap()
    {
        Window *w = WindowWalk::openTestWindow();
        auto *statusLine = w->control<QWidget>(QStringLiteral("GroupBox1"));
        QList<const QLabel *> shown;
        for (const QLabel *label : statusLine->findChildren<const QLabel *>()) {
            if (label->isVisibleTo(w) && !label->text().isEmpty())
                shown << label;
        }
        QVERIFY(shown.size() >= 6);
        for (const QLabel *a : std::as_const(shown)) {
            for (const QLabel *b : std::as_const(shown)) {
                const QRect placeA(a->mapTo(w, QPoint(0, 0)), a->size());
                const QRect placeB(b->mapTo(w, QPoint(0, 0)), b->size());
                QVERIFY2(
                    a == b || !placeA.intersects(placeB),
                    qPrintable(a->objectName() + QStringLiteral(" overlaps ") + b->objectName()));
            }
        }
    }

    // The face that stands for "System" is found, also on the headless platform.
    void theSystemFaceIsInstalled()
    {
        QCOMPARE(systemFamily(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(systemFont()).family(), QStringLiteral("Liberation Sans"));
    }

private:
    ScriptedMessages m_messages;
    RecordingMedia m_media;
    RecordingSpeech m_speech;
};

TARNWICK_TEST_MAIN(CaptionTest)
#include "tst_captions.moc"
