#pragma once

#include "Clock.h"
#include "QuitService.h"

#include <QList>

// A clock that stands still until the test moves it. Installs itself for its lifetime.
class TestClock : public Clock
{
public:
    TestClock() { install(this); }
    ~TestClock() override { install(nullptr); }
    QDateTime now() const override { return time; }
    qint64 msecs() const override { return elapsed; }

    QDateTime time{QDate(2026, 12, 17), QTime(9, 5, 7)};
    qint64 elapsed = 0;
};

// Records quit requests instead of ending the test.
class RecordingQuit : public QuitService
{
public:
    RecordingQuit() { install(this); }
    ~RecordingQuit() override { install(nullptr); }
    void quit(int exitCode) override { codes << exitCode; }

    QList<int> codes;
};
