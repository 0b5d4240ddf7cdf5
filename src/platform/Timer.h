#pragma once

#include <QObject>
#include <QTimer>

// A timer with the design's modes: off, single (fires once, then turns off) and multiple
// (fires every period until turned off). Once the program is ending through Abort, a timer's
// action no longer runs.
class Timer : public QObject
{
    Q_OBJECT
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };

    explicit Timer(QObject *parent = nullptr);
    Mode mode() const { return m_mode; }
    // Setting a mode other than Off (re)starts the count.
    void setMode(Mode mode);
    int Period() const { return m_timer.interval(); }
    void setPeriod(int milliseconds);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isCounting() const { return m_timer.isActive(); }
    // Runs the timer's action as if it had fired now.
    void fire();

Q_SIGNALS:
    void Action();

private:
    void restart();

    QTimer m_timer;
    Mode m_mode = Off;
    bool m_enabled = true;
};
