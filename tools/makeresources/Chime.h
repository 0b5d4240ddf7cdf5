#pragma once

#include <QList>

// The start-up chime: a rising major arpeggio of softly decaying bell-like tones.
class Chime
{
public:
    static constexpr int sampleRate = 44100;
    static QList<qint16> samples(); // mono, about 2.5 seconds
};
