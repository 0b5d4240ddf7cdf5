#pragma once

// A replaceable service: the program uses the real implementation, tests install a
// double. Each service's source file defines realInstance().
template<class T>
class Service
{
public:
    static T &current() { return s_installed ? *s_installed : realInstance(); }
    // nullptr puts the real implementation back.
    static void install(T *service) { s_installed = service; }

private:
    static T &realInstance();
    static inline T *s_installed = nullptr;
};
