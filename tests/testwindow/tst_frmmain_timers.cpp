/*
 * Checks the test window's stopwatch, study timer and timer-driven actions, mostly without waiting
 * for real time. A test adds milliseconds to m_clock.elapsed and then fires a timer or calls one
 * of the window's handlers; the readings must follow the clock and not the number of ticks. init
 * sets the clock before it makes the window, and startFromZero gives the stopwatch tests a
 * stopwatch running from 0. Where the timers' own running matters, the window is shown and the
 * event loop does the ticking.
 */
#include "Canvas.h"
#include "Fixture.h"
#include "Pictures.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>
#include <QSignalSpy>

// The session stopwatch, the study timer and the nine timers of the test window, with a
// clock that moves only when the test moves it.
class TestWindowTimersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Fixture::installShipped();
        // Not on a whole second, so that dropped fractions show.
        m_clock.elapsed = 5'000'400;
        m_window = frmMain::instance();
    }
    void cleanup() { WindowRegistry::closeAll(); }

    // Minutes are not turned into hours: 6007 seconds are 100 times 60 plus 7 and show as 100:07.
    // Both parts have at least two digits.
    void stopwatchShowsMinutesAndSecondsFromTheClock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << 0 << "00:00";
        QTest::newRow("under a minute") << 59 << "00:59";
        QTest::newRow("one minute") << 60 << "01:00";
        QTest::newRow("after opening") << 75 << "01:15";
        QTest::newRow("no hours") << 6007 << "100:07";
    }
    void stopwatchShowsMinutesAndSecondsFromTheClock()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        startFromZero();
        QCOMPARE(timer("Timer1")->mode(), Timer::Multiple);
        // The clock counts milliseconds, the stopwatch whole seconds. One tick after the jump must
        // give the full reading, so it has to come from the clock times and not from counting
        // ticks.
        m_clock.elapsed += seconds * 1000;
        timer("Timer1")->fire();
        QCOMPARE(display(), shown);
        QCOMPARE(m_window->elapsedTime, seconds);
    }

    // The arrow is a toggle, and SW is 1 while it holds the stopwatch. 10 seconds run, 30 pass in
    // the pause and 5 run after it, yet the display reads 00:15, so resuming must leave the pause
    // out of the count.
    void pauseArrowFreezesAndResumesFromTheFrozenReading()
    {
        startFromZero();
        advanceAndTick(10);
        m_window->PopupArrow1_MouseDown(0, 0);
        QCOMPARE(timer("Timer1")->mode(), Timer::Off);
        QCOMPARE(m_window->SW, 1);
        m_clock.elapsed += 30'000;
        QCOMPARE(display(), QStringLiteral("00:10"));
        m_window->PopupArrow1_MouseDown(0, 0);
        QCOMPARE(m_window->SW, 0);
        QCOMPARE(timer("Timer1")->mode(), Timer::Multiple);
        advanceAndTick(5);
        QCOMPARE(display(), QStringLiteral("00:15"));
    }

    // The menu stops the timer but leaves SW at 0, so the first click on the arrow only sets SW to
    // 1 and the second one starts the stopwatch. It goes on from the frozen 20 seconds and shows
    // 00:21 after one more.
    void arrowAfterMenuStopFirstOnlyTakesNoteOfThePause()
    {
        startFromZero();
        advanceAndTick(20);
        QVERIFY(m_window->OptionsStopStopwatch_Action());
        QCOMPARE(m_window->SW, 0);
        m_window->PopupArrow1_MouseDown(0, 0);
        QCOMPARE(m_window->SW, 1);
        QCOMPARE(timer("Timer1")->mode(), Timer::Off);
        m_window->PopupArrow1_MouseDown(0, 0);
        QCOMPARE(timer("Timer1")->mode(), Timer::Multiple);
        advanceAndTick(1);
        QCOMPARE(display(), QStringLiteral("00:21"));
    }

    void startWhileRunningAndStopWhileStoppedChangeNothing()
    {
        startFromZero();
        advanceAndTick(7);
        const int start = m_window->startTime;
        QVERIFY(m_window->OptionsStartStopwatch_Action());
        QCOMPARE(m_window->startTime, start);
        advanceAndTick(1);
        QCOMPARE(display(), QStringLiteral("00:08"));

        m_window->StopStopWatch();
        m_clock.elapsed += 50'000;
        // This second stop comes 50 seconds after the first and must not take a new reading, or
        // the display would jump from 00:08 to 00:58.
        m_window->StopStopWatch();
        QCOMPARE(display(), QStringLiteral("00:08"));
        QCOMPARE(m_window->elapsedTime, 8);
    }

    // No timer is fired for the first reading: the key handler refreshes the display itself. While
    // the stopwatch is stopped the handler must leave the display alone, and the 40 idle seconds
    // do not count after the restart, so 12 plus 1 gives 00:13.
    void keyInTheStatusBarUpdatesOnlyARunningStopwatch()
    {
        startFromZero();
        m_clock.elapsed += 12'000;
        QVERIFY(!m_window->GroupBox1_KeyDown(QStringLiteral("a")));
        QCOMPARE(display(), QStringLiteral("00:12"));
        m_window->StopStopWatch();
        m_clock.elapsed += 40'000;
        m_window->GroupBox1_KeyDown(QStringLiteral("a"));
        QCOMPARE(display(), QStringLiteral("00:12"));
        m_window->StartStopWatch();
        advanceAndTick(1);
        QCOMPARE(display(), QStringLiteral("00:13"));
    }

    // way picks the button, the menu or the second arrow in the test's switch. sw is the SW
    // expected afterwards: the arrow leaves 1 whether or not the stopwatch was running, the other
    // two leave 0.
    void resetShowsZeroAndLeavesTheStopwatchStopped_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("sw");
        QTest::newRow("button, running") << 0 << true << 0;
        QTest::newRow("menu, running") << 1 << true << 0;
        QTest::newRow("arrow, running") << 2 << true << 1;
        QTest::newRow("button, stopped") << 0 << false << 0;
        QTest::newRow("menu, stopped") << 1 << false << 0;
        QTest::newRow("arrow, stopped") << 2 << false << 1;
    }
    void resetShowsZeroAndLeavesTheStopwatchStopped()
    {
        QFETCH(int, way);
        QFETCH(bool, running);
        QFETCH(int, sw);
        startFromZero();
        advanceAndTick(42);
        if (!running)
            m_window->StopStopWatch();
        // From the 5'000'400 of init the clock has come to 5'042'400, and 900 more take it to
        // 5'043'300, into the next second. The display must still read 00:00 after the reset.
        m_clock.elapsed += 900; // the clock passes a whole second during the reset
        switch (way) {
        case 0:
            m_window->cmdReset_Action();
            break;
        case 1:
            QVERIFY(m_window->OptionsResetStopwatch_Action());
            break;
        default:
            QVERIFY(!m_window->PopupArrow2_MouseDown(0, 0));
        }
        QCOMPARE(display(), QStringLiteral("00:00"));
        QCOMPARE(m_window->elapsedTime, 0);
        QCOMPARE(timer("Timer1")->mode(), Timer::Off);
        QCOMPARE(m_window->SW, sw);

        m_clock.elapsed += 60'000; // stopped: nothing counts
        // Counting has to begin at the clock time of this start and not at that of the reset: 60
        // idle seconds and 3 counted ones give 00:03.
        m_window->StartStopWatch();
        advanceAndTick(3);
        QCOMPARE(display(), QStringLiteral("00:03"));
    }

    // The field texts carry no leading zeros, and empty fields count as 0. The last row moves the
    // clock by 7509 seconds and 300 milliseconds at once, which a single push must turn into 2
    // hours, 5 minutes and 9 seconds.
    void studyTimerCountsTheClockNotTheTicks_data()
    {
        QTest::addColumn<QStringList>("before"); // hours, minutes, seconds
        QTest::addColumn<int>("msecs");
        QTest::addColumn<QStringList>("after");
        const auto hms = [](const char *h, const char *m, const char *s) {
            return QStringList{QString::fromLatin1(h), QString::fromLatin1(m),
                               QString::fromLatin1(s)};
        };
        QTest::newRow("one second") << hms("0", "0", "58") << 1000 << hms("0", "0", "59");
        QTest::newRow("minute carry") << hms("0", "4", "59") << 1000 << hms("0", "5", "0");
        QTest::newRow("hour carry") << hms("0", "59", "59") << 1000 << hms("1", "0", "0");
        QTest::newRow("later hour") << hms("3", "59", "59") << 1000 << hms("4", "0", "0");
        QTest::newRow("empty fields") << hms("", "", "") << 1000 << hms("0", "0", "1");
        QTest::newRow("clock passed under half a second")
            << hms("0", "2", "7") << 499 << hms("0", "2", "7");
        QTest::newRow("busy window, one late tick")
            << hms("0", "0", "0") << (2 * 3600 + 5 * 60 + 9) * 1000 + 300 << hms("2", "5", "9");
    }
    void studyTimerCountsTheClockNotTheTicks()
    {
        QFETCH(QStringList, before);
        QFETCH(int, msecs);
        QFETCH(QStringList, after);
        setStudyFields(before);
        m_clock.elapsed += msecs;
        m_window->control<PushButton>(QStringLiteral("cmdTime"))->Push();
        QCOMPARE(studyFields(), after);
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("Tarnwick Version 5.0  - Study Timer:  ") + after.join(" : "));
    }

    // The clock totals after the steps are 950, 1900, 2850, 3150 and 4650 milliseconds, and the
    // expected 1, 2, 3, 3 and 5 are these totals to the nearest second. Counting one second a tick
    // would give 4 at the fourth step; dropping the fraction of each step would give 0 at the
    // first.
    void studyTimerNeitherStallsOnEarlyTicksNorDrifts()
    {
        setStudyFields({"0", "0", "0"});
        const QList<int> steps{950, 950, 950, 300, 1500};
        const QStringList seconds{"1", "2", "3", "3", "5"};
        for (int i = 0; i < steps.size(); ++i) {
            m_clock.elapsed += steps.at(i);
            timer("Timer9")->fire();
            QCOMPARE(studyFields().last(), seconds.at(i));
        }
    }

    // Nothing is fired by hand: QTRY_COMPARE keeps the event loop running until the timers have
    // ticked or its time is up. m_clock stands still meanwhile, so the readings stay at 65 seconds
    // however many ticks come.
    void bothClocksTickFromTheEventLoopAfterOpening()
    {
        m_window->Show();
        m_clock.elapsed += 65'000;
        QTRY_COMPARE(display(), QStringLiteral("01:05"));
        QTRY_COMPARE(m_window->windowTitle(),
                     QStringLiteral("Tarnwick Version 5.0  - Study Timer:  0 : 1 : 5"));
    }

    void studyTimerRunsWhileTheStopwatchIsStopped()
    {
        QCOMPARE(timer("Timer9")->mode(), Timer::Multiple);
        QCOMPARE(timer("Timer9")->Period(), 1000);
        m_window->StopStopWatch();
        QCOMPARE(timer("Timer9")->mode(), Timer::Multiple);
        QVERIFY(timer("Timer9")->isCounting());
    }

    // Timer6 and Timer7 are fired by hand here, although timersSixAndSevenNeverStart shows that
    // they do not run after the window opens.
    void timersPushTheirButtons_data()
    {
        QTest::addColumn<QString>("timerName");
        QTest::addColumn<QString>("button");
        QTest::newRow("Timer5") << "Timer5"
                                << "cmdFirst";
        QTest::newRow("Timer6") << "Timer6"
                                << "cmdExit";
        QTest::newRow("Timer7") << "Timer7"
                                << "cmdExit";
        QTest::newRow("Timer9") << "Timer9"
                                << "cmdTime";
    }
    void timersPushTheirButtons()
    {
        QFETCH(QString, timerName);
        QFETCH(QString, button);
        QSignalSpy pushed(m_window->control<PushButton>(button), &PushButton::Action);
        m_window->control<Timer>(timerName)->fire();
        QCOMPARE(pushed.size(), 1);
    }

    void timerOneUpdatesTheStopwatch()
    {
        startFromZero();
        m_clock.elapsed += 3000;
        timer("Timer1")->fire();
        QCOMPARE(display(), QStringLiteral("00:03"));
    }

    void timerTwoSetsTheBuilderReady()
    {
        auto *message = m_window->control<TextField>(QStringLiteral("txtMessage"));
        QCOMPARE(message->text(), QStringLiteral("Choose Chapter"));
        timer("Timer2")->fire();
        QCOMPARE(message->text(), QStringLiteral("Ready"));
        QCOMPARE(message->palette().color(QPalette::Base), QColor(0x40, 0x80, 0x00));
        QCOMPARE(message->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void timerThreeMakesTheClickedPictureTheChoice()
    {
        QVERIFY(Pictures::radOn());
        QSignalSpy chosen(option("B"), &RadioButton::Action);
        timer("Timer3")->fire(); // no picture on: nothing
        QCOMPARE(chosen.size(), 0);
        // With two pictures on at once B is taken and D is left alone, so one tick makes a single
        // choice.
        picture("B")->setBackdrop(Pictures::radOn());
        picture("D")->setBackdrop(Pictures::radOn());
        timer("Timer3")->fire();
        QCOMPARE(chosen.size(), 1);
        QVERIFY(option("B")->Value());
        QVERIFY(!option("D")->Value());
    }

    // The answer state is built up first, with both fields shown explicitly, so that the cleared
    // options, the off pictures and the hidden fields are seen to be the work of Timer4.
    void timerFourClearsTheAnswerState()
    {
        m_window->Show();
        option("C")->setValue(true);
        picture("C")->setBackdrop(Pictures::radOn());
        auto *result = m_window->control<TextField>(QStringLiteral("txtSA"));
        result->show();
        m_window->txtAnswer()->show();
        timer("Timer4")->fire();
        for (const char *letter : {"A", "B", "C", "D"}) {
            QVERIFY(!option(letter)->Value());
            QCOMPARE(picture(letter)->Backdrop(), Pictures::radOff());
        }
        QVERIFY(result->isHidden());
        QVERIFY(m_window->txtAnswer()->isHidden());
    }

    void timersSixAndSevenNeverStart()
    {
        m_window->Show();
        QTest::qWait(30);
        for (const char *name : {"Timer6", "Timer7"}) {
            QCOMPARE(timer(name)->mode(), Timer::Off);
            QVERIFY(!timer(name)->isCounting());
        }
    }

    void emptyChapterPrompt_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: stay to add questions") << true;
        QTest::newRow("no: back to the contents") << false;
    }
    // The scripted answer must be in place before Timer8 fires, as the prompt is answered during
    // the tick. The chapter named in the question comes from txtK.
    void emptyChapterPrompt()
    {
        QFETCH(bool, yes);
        ScriptedMessages messages;
        messages.answers = {yes};
        m_window->txtK()->setText(QStringLiteral("Burns"));
        m_window->Show();
        frmContents::instance()->hide(); // as it hides itself when a test starts
        timer("Timer8")->fire();
        QCOMPARE(
            messages.asked,
            QStringList{"There are no questions in Chapter Burns, would you like to add some?"});
        QCOMPARE(WindowRegistry::isOpen<frmMain>(), yes);
        // After a no, m_window is still read here although its window has been closed, so closing
        // must not delete the object at once.
        QCOMPARE(m_window->isVisible(), yes);
        QCOMPARE(frmContents::instance()->isVisible(), !yes);
    }

private:
    Timer *timer(const char *name) const
    {
        return m_window->control<Timer>(QString::fromLatin1(name));
    }
    RadioButton *option(const char *letter) const
    {
        return m_window->control<RadioButton>(QStringLiteral("opt") + QLatin1String(letter));
    }
    Canvas *picture(const char *letter) const
    {
        return m_window->control<Canvas>(QStringLiteral("rad") + QLatin1String(letter));
    }
    QString display() const
    {
        return m_window->control<QLabel>(QStringLiteral("txtTimer2"))->text();
    }
    // As the opening leaves it: reset, then running from 0.
    void startFromZero()
    {
        // The reset comes first because it leaves the stopwatch stopped: StartStopWatch changes
        // nothing on a running one, so the old start time would stay.
        m_window->cmdReset_Action();
        m_window->elapsedTime = 0;
        m_window->StartStopWatch();
    }
    // Moves the clock before the tick, since a tick shows the time it finds. One tick covers the
    // whole step.
    void advanceAndTick(int seconds)
    {
        m_clock.elapsed += seconds * 1000;
        timer("Timer1")->fire();
    }
    TextField *field(const char *name) const
    {
        return m_window->control<TextField>(QString::fromLatin1(name));
    }
    void setStudyFields(const QStringList &hms)
    {
        field("txtHours")->setText(hms.at(0));
        field("txtMinutes")->setText(hms.at(1));
        field("txtSeconds")->setText(hms.at(2));
    }
    QStringList studyFields() const
    {
        return {field("txtHours")->text(), field("txtMinutes")->text(),
                field("txtSeconds")->text()};
    }

    // elapsed is in milliseconds. The clock outlives the single tests, so init sets it back before
    // each one.
    TestClock m_clock;
    frmMain *m_window = nullptr;
};

TARNWICK_WINDOW_TEST_MAIN(TestWindowTimersTest)

#include "tst_frmmain_timers.moc"
