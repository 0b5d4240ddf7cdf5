#include "Scatter.h"

Scatter::Scatter(quint64 seed) : m_state(seed) {}

double Scatter::next()
{
    // splitmix64: tiny, and every seed gives a well-mixed sequence.
    quint64 z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return double(z >> 11) / double(1ull << 53);
}

double Scatter::between(double low, double high)
{
    return low + (high - low) * next();
}
