/*
 * Checks the queue that feeds texts to a speech engine one at a time. Texts go in through speak(),
 * the event loop hands the first to an engine made on demand, and the next follows when the engine
 * reports ended(). EngineLog supplies a fake engine and records both what it is told and the
 * test's own steps in one list, so that a comparison also proves their order. The last tests use
 * the real service, which must not hold up its caller, and the recording double that other tests
 * rely on.
 */
#include "MediaBackend.h"
#include "SpeechService.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QElapsedTimer>

namespace {

// Engines that log what the queue tells them. "<…>" entries are the test's own steps, logged
// where they happen.
struct EngineLog
{
    QStringList log;
    bool canSpeak = true;
    bool canBeMade = true;
    bool endsAtOnce = false;
    int made = 0;

    SpeechQueue::EngineFactory factory()
    {
        // The factory keeps a pointer to this log, so the log has to outlive the queue; the tests
        // declare it first for that reason.
        return [this](SpeechQueue &queue) -> std::unique_ptr<SpeechEngine> {
            // Counted before the failure check, so attempts that give no engine are counted too.
            ++made;
            if (!canBeMade)
                return nullptr;
            return std::make_unique<Engine>(*this, queue);
        };
    }

    struct Engine : SpeechEngine
    {
        Engine(EngineLog &owner, SpeechQueue &queue) : m_owner(owner), m_queue(queue) {}
        bool say(const QString &text) override
        {
            // Logged whatever the result, so a text offered to an engine that cannot speak appears
            // in the log as well.
            m_owner.log << text;
            // Reports the end while the queue is still inside its call to say(), which is the
            // hardest moment for the queue to be told.
            if (m_owner.endsAtOnce)
                m_queue.ended();
            return m_owner.canSpeak;
        }
        void stop() override { m_owner.log << QStringLiteral("[stop]"); }
        EngineLog &m_owner;
        SpeechQueue &m_queue;
    };
};

// "<end>" and "<fail>" are the engine's reports, "<mute>"/"<unmute>" make it unable or able
// to speak, "!text" interrupts with text, anything else is queued.
void run(SpeechQueue &queue, EngineLog &engine, const QStringList &steps)
{
    for (const QString &step : steps) {
        // Logged before the queue hears of it, so that whatever the engine is told as a result
        // comes after the step in the log.
        if (step.startsWith(u'<'))
            engine.log << step;
        if (step == QLatin1String("<end>"))
            queue.ended();
        else if (step == QLatin1String("<fail>"))
            queue.failed();
        else if (step == QLatin1String("<mute>") || step == QLatin1String("<unmute>"))
            engine.canSpeak = step == QLatin1String("<unmute>");
        else if (step.startsWith(u'!'))
            queue.speak(step.mid(1), true);
        else
            queue.speak(step, false);
        // The queue hands texts over from the event loop. Without this, several steps would pile
        // up and the log would not show what each one caused.
        QCoreApplication::processEvents();
    }
}

} // namespace

class SpeechTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queueFollowsTheEngine_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<int>("enginesMade");

        QTest::newRow("each text waits for the end of the one before")
            << QStringList{"A", "B", "C", "<end>", "<end>", "<end>"}
            << QStringList{"A", "<end>", "B", "<end>", "C", "<end>"} << 1;
        // B and C are dropped with A. The second "<end>" finds nothing left to say.
        QTest::newRow("interrupt stops and drops the queue")
            << QStringList{"A", "B", "C", "!D", "<end>", "<end>"}
            << QStringList{"A", "[stop]", "D", "<end>", "<end>"} << 1;
        // The blank text after "!" stops A and drops B without being spoken. C then goes out at
        // once, and D waits for an end that does not come.
        QTest::newRow("blank interrupt only stops")
            << QStringList{"A", "B", "! ", "C", "D"} << QStringList{"A", "[stop]", "C"} << 1;
        // A's end arrives after the stop, when nothing is being said. B must still be spoken
        // normally afterwards and C must still wait for it.
        QTest::newRow("late end of a stopped text is ignored")
            << QStringList{"A", "!", "<end>", "B", "C"} << QStringList{"A", "[stop]", "<end>", "B"}
            << 1;
        QTest::newRow("blank texts are not sent")
            << QStringList{"A", " ", "\t\n", "", "B", "<end>", "<end>"}
            << QStringList{"A", "<end>", "B", "<end>"} << 1;
        QTest::newRow("a stop with nothing said loads no engine")
            << QStringList{"! ", "!"} << QStringList{} << 0;
        QTest::newRow("engine error drops the queue; later speech works")
            << QStringList{"A", "B", "<fail>", "C", "<end>", "D"}
            << QStringList{"A", "<fail>", "C", "<end>", "D"} << 1;
        // When say() returns false the queue goes on without waiting for an end, so A and B both
        // pass. Once the engine can speak, C is said and D waits again.
        QTest::newRow("an engine that cannot speak is silent and never stalls")
            << QStringList{"<mute>", "A", "B", "<unmute>", "C", "D"}
            << QStringList{"<mute>", "A", "B", "<unmute>", "C"} << 1;
    }
    void queueFollowsTheEngine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, log);
        QFETCH(int, enginesMade);
        EngineLog engine;
        SpeechQueue queue(engine.factory());
        run(queue, engine, steps);
        QCOMPARE(engine.log, log);
        QCOMPARE(engine.made, enginesMade);
    }

    void engineLoadsFromTheEventLoopOnce()
    {
        EngineLog engine;
        SpeechQueue queue(engine.factory());
        queue.speak(QStringLiteral("Correct!"), false);
        // speak() itself makes no engine, so a slow engine start does not delay the caller.
        QCOMPARE(engine.made, 0);
        QCoreApplication::processEvents();
        run(queue, engine, {"<end>", "Incorrect!"});
        QCOMPARE(engine.log, (QStringList{"Correct!", "<end>", "Incorrect!"}));
        QCOMPARE(engine.made, 1);
    }

    void noEngineIsSilentUntilReset()
    {
        EngineLog engine;
        engine.canBeMade = false;
        SpeechQueue queue(engine.factory());
        run(queue, engine, {"A", "B", "C"});
        // Three texts cause one attempt: the queue remembers that no engine could be made, until
        // reset() lets it try again.
        QCOMPARE(engine.made, 1);

        engine.canBeMade = true;
        queue.reset();
        run(queue, engine, {"D", "E"});
        // A, B and C were dropped, not kept for the new engine, and E is still waiting for the end
        // of D.
        QCOMPARE(engine.log, QStringList{"D"});
        QCOMPARE(engine.made, 2);
    }

    void engineThatEndsWithinSayGetsEveryText()
    {
        EngineLog engine;
        engine.endsAtOnce = true;
        SpeechQueue queue(engine.factory());
        // All three are queued before the event loop runs. A queue that noted a text as being
        // spoken only after say() returned would miss its end and stall at A.
        for (const char *text : {"A", "B", "C"})
            queue.speak(QString::fromLatin1(text), false);
        QCoreApplication::processEvents();
        QCOMPARE(engine.log, (QStringList{"A", "B", "C"}));
    }

    void textWithNoReportedEndIsStopped()
    {
        EngineLog engine;
        SpeechQueue queue(engine.factory(), 30, 0);
        run(queue, engine, {"A", "B"});
        // No end is ever reported, so the queue has to give up on A by itself, stop the engine and
        // move on to B. The comparison is repeated while events run, since that takes time.
        QTRY_COMPARE(engine.log, (QStringList{"A", "[stop]", "B"}));
    }

    // Sound and speech come from a module of their own, which a program run from the build
    // tree finds in the build (the installed program's is checked by the install test).
    void mediaModuleLoads() { QVERIFY(MediaBackend::instance()); }

    // Under offscreen with no audio device the real engine cannot speak: the caller must
    // neither wait nor see an error.
    void realServiceNeverWaits()
    {
        SpeechService &speech = SpeechService::current();
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer clock;
            clock.start();
            speech.speak(QStringLiteral("Correct!"), false);
            speech.speak(QStringLiteral("The Correct Answer was C!"), false);
            speech.speak(QStringLiteral(" "), true);
            speech.speak(QStringLiteral("Incorrect!"), true);
            QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
            // Runs the work that the calls left to the event loop, so the second round meets a
            // service that has already tried to speak.
            QTest::qWait(500);
        }
    }

    void recordingDoubleMarksStops()
    {
        // While this object exists, SpeechService::current() leads to it. An interrupt is recorded
        // as "[stop]" followed by its text, or as "[stop]" alone when the text is blank.
        RecordingSpeech speech;
        SpeechService::current().speak(QStringLiteral(" "), true);
        SpeechService::current().speak(QStringLiteral("Correct!"), false);
        SpeechService::current().speak(QStringLiteral("The Correct Answer was C!"), true);
        QCOMPARE(speech.said,
                 (QStringList{"[stop]", "Correct!", "[stop]", "The Correct Answer was C!"}));
    }
};

TARNWICK_TEST_MAIN(SpeechTest)
#include "tst_speech.moc"
