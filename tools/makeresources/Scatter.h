#pragma once

#include <QtGlobal>

// A small seeded number source. The standard distributions differ between libraries, so
// the generator uses its own to make the same pictures on every machine.
class Scatter
{
public:
    explicit Scatter(quint64 seed);

    double next(); // in [0, 1)
    double between(double low, double high);

private:
    quint64 m_state;
};
