#pragma once

#include <memory>

// A shared reference that is never empty: the chart's parts are shared between the chart,
// its grid and its graph, and a caller may replace one (a data table, a style record), but
// replacing it by nothing gives a fresh default object rather than a hole that drawing would
// fall into.
template<class T>
class SharedRef
{
public:
    SharedRef() : m_object(std::make_shared<T>()) {}
    SharedRef(std::shared_ptr<T> object) // NOLINT: converts like the pointer it wraps
        : m_object(object ? std::move(object) : std::make_shared<T>())
    {}
    SharedRef &operator=(std::shared_ptr<T> object)
    {
        m_object = object ? std::move(object) : std::make_shared<T>();
        return *this;
    }

    T *operator->() const { return m_object.get(); }
    T &operator*() const { return *m_object; }
    T *get() const { return m_object.get(); }
    const std::shared_ptr<T> &shared() const { return m_object; }
    operator std::shared_ptr<T>() const { return m_object; } // NOLINT

private:
    std::shared_ptr<T> m_object;
};
