#pragma once

#include "Service.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;

// Speech output. Speech that cannot start (no engine, no voice, no audio device) is silent,
// never an error or a wait.
class SpeechService : public Service<SpeechService>
{
public:
    virtual ~SpeechService() = default;
    // Speaks `text` after everything queued before it; with `interrupt`, what is being spoken
    // stops and the queue is dropped first. A single blank with `interrupt` only stops.
    virtual void speak(const QString &text, bool interrupt) = 0;
};

// An engine that speaks one text at a time. It tells its SpeechQueue when an utterance ends
// by itself (ended) and when it can no longer speak (failed).
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    // False when the engine cannot speak now.
    virtual bool say(const QString &text) = 0;
    // Ends the current utterance; no end is reported for it.
    virtual void stop() = 0;
};

// The speech service: our own queue over an engine that cuts off what it is saying when it
// is given more. The engine is made from the event loop on the first speech that has
// something to say, so that neither starting the program nor a speaker waits for it to load.
class SpeechQueue : public SpeechService
{
public:
    // Returns null when no engine can be made; the queue then stays silent until reset().
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>(SpeechQueue &)>;

    // An utterance that has not ended after `patienceMs` plus `perCharacterMs` for each of its
    // characters is stopped, so that a backend that never reports an end cannot stall the
    // queue.
    explicit SpeechQueue(EngineFactory factory, int patienceMs = 5000, int perCharacterMs = 200);
    ~SpeechQueue() override;

    void speak(const QString &text, bool interrupt) override;
    // Stops, then drops the queue and the engine; the next speech makes a new engine.
    void reset();

    void ended();
    void failed();

private:
    void startEngine();
    void sayNext();
    void giveUp();

    EngineFactory m_factory;
    int m_patienceMs;
    int m_perCharacterMs;
    std::unique_ptr<QTimer> m_guard;
    std::unique_ptr<SpeechEngine> m_engine;
    QStringList m_queue;
    bool m_busy = false;
    bool m_starting = false;
    bool m_noEngine = false;
    bool m_sending = false;
};
