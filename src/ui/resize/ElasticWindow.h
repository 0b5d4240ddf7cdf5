#pragma once

#include "ElasticWindowControl.h"
#include "Window.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

// The base of every resizable window. When it opens it records each control's place and
// text size against the content area's size, its 100 %; whenever that size changes it
// places every control again in proportion, and scales text sizes by the smaller of the
// two proportions.
//
// Subclasses handle Open, Activate and Resized below instead of the window's own events.
// Qt has a single resize event, delivered for every step of a live resize as well as for
// the final size, so the design's Resizing and Resized events both arrive as Resized: each
// step runs a resize pass and then raises Resized.
class ElasticWindow : public Window
{
    Q_OBJECT
public:
    explicit ElasticWindow(QWidget *parent = nullptr);

    // A control whose name is ignored keeps its place and text size through resize passes;
    // lines are always placed.
    void Ignore(const QString &name, bool ignore);
    virtual bool IsBeingIgnored(const QString &name) const;
    // Makes the current size the 100 % and records every control afresh as it is now.
    void ResetSize();
    // Turns text scaling on or off; applyNow places everything at once.
    void ResizeFonts(bool resize, bool applyNow);
    // 0 rescales in place, 1 is the same, 2 hides the window during a pass; any other
    // value acts as 0.
    void ResizeMode(int mode);
    static QString Version();
    // Moves a control to a point of the design, the 100 %, where later passes keep it in
    // proportion. Moved while Open runs, it goes back to its recorded place like any other.
    void moveControl(QWidget *control, int left, int top);
    // Gives a control a text size of the design, the 100 %, which later passes scale like the
    // recorded ones instead of putting the recorded size back.
    void setControlTextSize(QWidget *control, int size);

    // What was recorded, in the window's control order.
    const QList<ElasticWindowControl> &controlRecords() const { return m_records; }
    QSize initialSize() const { return m_initialSize; }

protected:
    // Events raised to the subclass.
    virtual void Open() {}
    virtual void Activate() {}
    virtual void Resized() {}

    // Places every control for the content area's current size; unless forced, only when
    // that size differs from the last pass's.
    void ResizeWindow(bool force);

    void Event_Open() final;
    void contentResized() final;
    bool event(QEvent *event) override;

private:
    void InitWin();
    void GrabAllWindowControls();
    void placeControls(const QSize &size);
    // The scale of text sizes for the content area's current size.
    int textPercent() const;

    QList<ElasticWindowControl> m_records;
    QHash<QString, bool> m_ignored;
    QSize m_initialSize;
    QSize m_lastSize;
    int m_mode = 0;
    bool m_resizeFonts = true;
    bool m_opened = false;
};
