/*
 * Speaks queued texts one at a time through an engine made from the event loop. speak() appends a
 * text and calls sayNext(), which hands one to the engine; ended() or the guard timer's giveUp()
 * then moves on to the next, while failed() drops the queue. m_busy means that the engine holds a
 * text, so m_engine exists whenever it is set.
 */
#include "SpeechService.h"

#include "AudioOutput.h"
#include "MediaBackend.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>

SpeechQueue::SpeechQueue(EngineFactory factory, int patienceMs, int perCharacterMs)
    : m_factory(std::move(factory)), m_patienceMs(patienceMs), m_perCharacterMs(perCharacterMs),
      m_guard(std::make_unique<QTimer>())
{
    m_guard->setSingleShot(true);
    QObject::connect(m_guard.get(), &QTimer::timeout, m_guard.get(), [this] { giveUp(); });
}

SpeechQueue::~SpeechQueue() = default;

void SpeechQueue::speak(const QString &text, bool interrupt)
{
    if (interrupt) {
        m_queue.clear();
        if (m_busy) {
            // Cleared before stop(), so that an end reported from inside it is ignored by ended().
            m_busy = false;
            m_guard->stop();
            m_engine->stop();
        }
    }
    if (text.trimmed().isEmpty())
        return;
    m_queue.append(text);
    sayNext();
}

void SpeechQueue::reset()
{
    m_queue.clear();
    m_guard->stop();
    if (m_busy)
        m_engine->stop();
    m_busy = false;
    m_engine.reset();
    m_noEngine = false;
}

void SpeechQueue::ended()
{
    // An end that comes while nothing is being said belongs to an utterance that was stopped.
    if (!m_busy)
        return;
    m_busy = false;
    m_guard->stop();
    sayNext();
}

void SpeechQueue::failed()
{
    m_busy = false;
    m_guard->stop();
    m_queue.clear();
}

void SpeechQueue::startEngine()
{
    m_starting = false;
    // An interrupt may have emptied the queue since this call was scheduled; the engine then waits
    // for a later text.
    if (m_engine || m_noEngine || m_queue.isEmpty())
        return;
    try {
        m_engine = m_factory(*this);
    } catch (...) {
        m_engine.reset();
    }
    if (!m_engine) {
        // Remembered so that later texts are dropped without calling the factory again, until
        // reset().
        m_noEngine = true;
        m_queue.clear();
        return;
    }
    sayNext();
}

void SpeechQueue::sayNext()
{
    // An engine may report the end of a text, or its failure, before say() returns; the loop
    // of the outer call goes on from there.
    if (m_sending)
        return;
    m_sending = true;
    while (!m_busy && !m_queue.isEmpty()) {
        if (!m_engine) {
            if (m_noEngine) {
                m_queue.clear();
            } else if (!m_starting) {
                m_starting = true;
                // The timer is the call's context, so a pending start dies with the queue.
                QTimer::singleShot(0, m_guard.get(), [this] { startEngine(); });
            }
            break;
        }
        const QString text = m_queue.takeFirst();
        m_busy = true;
        if (!m_engine->say(text)) {
            m_busy = false;
            m_queue.clear();
        } else if (m_busy) {
            // Reached only if the engine did not already report an end inside say(). With the
            // defaults, 10 characters get 5000 + 10 * 200 = 7000 ms; the wait is capped at one
            // hour.
            const qint64 wait = m_patienceMs + qint64(m_perCharacterMs) * text.size();
            m_guard->start(std::chrono::milliseconds(std::min<qint64>(wait, 3'600'000)));
        }
    }
    m_sending = false;
}

void SpeechQueue::giveUp()
{
    if (!m_busy)
        return;
    m_busy = false;
    m_engine->stop();
    sayNext();
}

namespace {

std::unique_ptr<SpeechEngine> qtSpeechEngine(SpeechQueue &queue)
{
    if (!QCoreApplication::instance() || !AudioOutput::available())
        return nullptr;
    return MediaBackend::instance()->speechEngine([&queue] { queue.ended(); },
                                                  [&queue] { queue.failed(); });
}

SpeechQueue &realQueue()
{
    static SpeechQueue queue(&qtSpeechEngine);
    return queue;
}

} // namespace

template<>
SpeechService &Service<SpeechService>::realInstance()
{
    // The engine's thread and audio output must go while the application still exists.
    [[maybe_unused]] static const bool releasedAtExit = [] {
        // Post routines run while the application object is being destroyed, whereas the static
        // queue lives on until after main().
        qAddPostRoutine([] { realQueue().reset(); });
        return true;
    }();
    return realQueue();
}
