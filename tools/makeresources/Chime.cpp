/*
 * Synthesises the chime by adding four overlapping, decaying notes into one floating-point buffer,
 * then scales the finished mix to 16-bit samples. Scaling waits until every note is in, because
 * the loudest point depends on how the notes overlap.
 */
#include "Chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

QList<qint16> Chime::samples()
{
    struct Note
    {
        double start; // seconds
        double frequency; // Hz
        double level;
    };
    // C5, E5, G5 and C6: a rising chord that settles.
    const Note notes[]
        = {{0.00, 523.25, 0.9}, {0.14, 659.26, 0.8}, {0.28, 783.99, 0.75}, {0.46, 1046.50, 0.7}};
    const double length = 2.5;
    const int frames = int(length * sampleRate);
    const double tau = 2 * std::numbers::pi;

    std::vector<double> mix(frames, 0.0);
    for (const Note &note : notes) {
        // A note rings from its onset to the end of the buffer, so later notes sound over the
        // tails of earlier ones.
        for (int i = int(note.start * sampleRate); i < frames; ++i) {
            const double t = double(i) / sampleRate - note.start;
            const double attack = std::min(1.0, t / 0.006); // avoids a click at the onset
            const double body = std::exp(-t / 0.55);
            // Bell-like partials fade faster than the fundamental.
            const double voice = std::sin(tau * note.frequency * t)
                + 0.28 * std::exp(-t / 0.18) * std::sin(tau * 2 * note.frequency * t)
                + 0.10 * std::exp(-t / 0.09) * std::sin(tau * 3.01 * note.frequency * t);
            mix[i] += note.level * attack * body * voice;
        }
    }

    const double peak = *std::max_element(
        mix.begin(), mix.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    // Brings the largest swing, up or down, to about 22937, 70% of full scale. The mix must not be
    // silent, or this divides by zero.
    const double gain = 0.7 * 32767 / std::abs(peak);
    const int fadeFrames = int(0.3 * sampleRate); // ends in silence, not mid-ring
    QList<qint16> out(frames);
    for (int i = 0; i < frames; ++i) {
        // Stays at 1 until the last 13230 frames, then falls linearly to exactly 0 on the final
        // one.
        const double fade = std::min(1.0, double(frames - 1 - i) / fadeFrames);
        out[i] = qint16(std::lround(std::clamp(mix[i] * gain * fade, -32768.0, 32767.0)));
    }
    return out;
}
