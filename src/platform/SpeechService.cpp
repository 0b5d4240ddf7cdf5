#include "SpeechService.h"

#include "AudioOutput.h"

#include <QCoreApplication>
#include <QTextToSpeech>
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
    if (m_engine || m_noEngine || m_queue.isEmpty())
        return;
    try {
        m_engine = m_factory(*this);
    } catch (...) {
        m_engine.reset();
    }
    if (!m_engine) {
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

// Qt's engine reports the end of an utterance as a return to Ready after Speaking. Its changes
// of state come from the engine's own thread after the fact, so a Ready that comes before
// the current text has started belongs to one that was stopped.
class QtSpeechEngine : public SpeechEngine
{
public:
    static std::unique_ptr<SpeechEngine> create(SpeechQueue &queue)
    {
        if (!QCoreApplication::instance() || !AudioOutput::available())
            return nullptr;
        const QString flite = QStringLiteral("flite");
        auto tts = QTextToSpeech::availableEngines().contains(flite)
            ? std::make_unique<QTextToSpeech>(flite)
            : std::make_unique<QTextToSpeech>();
        // With no audio device the engine loads in the Ready state with its fault noted, and
        // only fails on its first text.
        if (tts->state() == QTextToSpeech::Error
            || tts->errorReason() != QTextToSpeech::ErrorReason::NoError
            || tts->availableVoices().isEmpty())
            return nullptr;
        return std::make_unique<QtSpeechEngine>(queue, std::move(tts));
    }

    QtSpeechEngine(SpeechQueue &queue, std::unique_ptr<QTextToSpeech> tts)
        : m_queue(queue), m_tts(std::move(tts))
    {
        QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, m_tts.get(),
                         [this](QTextToSpeech::State state) { changed(state); });
    }
    ~QtSpeechEngine() override { m_tts->disconnect(); }

    bool say(const QString &text) override
    {
        if (m_tts->state() == QTextToSpeech::Error)
            return false;
        m_active = true;
        m_started = false;
        m_tts->say(text);
        return true;
    }

    void stop() override
    {
        m_active = false;
        m_tts->stop();
    }

private:
    void changed(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            m_started = m_active;
            break;
        case QTextToSpeech::Ready:
            if (m_active && m_started) {
                m_active = false;
                m_queue.ended();
            }
            break;
        case QTextToSpeech::Error:
            m_active = false;
            m_queue.failed();
            break;
        case QTextToSpeech::Paused:
            break;
        }
    }

    SpeechQueue &m_queue;
    std::unique_ptr<QTextToSpeech> m_tts;
    bool m_active = false;
    bool m_started = false;
};

SpeechQueue &realQueue()
{
    static SpeechQueue queue(&QtSpeechEngine::create);
    return queue;
}

} // namespace

template<>
SpeechService &Service<SpeechService>::realInstance()
{
    // The engine's thread and audio output must go while the application still exists.
    [[maybe_unused]] static const bool releasedAtExit = [] {
        qAddPostRoutine([] { realQueue().reset(); });
        return true;
    }();
    return realQueue();
}
