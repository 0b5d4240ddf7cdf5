#pragma once

#include <QObject>
#include <QPointer>

// What an ElasticWindow recorded about one of its controls: the place, visibility and text
// size that are its 100 %. For a line, Left, Top, Width and Height hold X1, Y1, X2 and Y2.
class ElasticWindowControl
{
public:
    // ControlType codes.
    enum class Type : int {
        BevelButton = 0, // no such control class yet
        CheckBox = 1,
        ComboBox = 2,
        DataControl = 3, // no such control class yet
        TextField = 4,
        GroupBox = 5,
        ListBox = 6,
        PopupMenu = 7,
        PushButton = 8,
        RadioButton = 9,
        Label = 10,
        TabPanel = 11, // no such control class yet
        ElasticCanvas = 12,
        Line = 13,
        TextArea = 14,
        Other = 999,
    };

    // The record of a control as it is now; a blank record (NotARec) for an entry that is
    // not a widget, such as a timer.
    static ElasticWindowControl record(QObject *control);
    static int typeOf(const QObject *control);
    // Whether a control of this type shows text whose size follows the window.
    static bool scalesText(int controlType);

    int ControlType() const { return m_controlType; }
    void setControlType(int type) { m_controlType = type; }
    int Height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    int Left() const { return m_left; }
    void setLeft(int left) { m_left = left; }
    bool NotARec() const { return m_notARec; }
    void setNotARec(bool notARec) { m_notARec = notARec; }
    int TextSize() const { return m_textSize; }
    // 0 stands for the default size, which is stored as such.
    void setTextSize(int size) { m_textSize = size == 0 ? 13 : size; }
    int Top() const { return m_top; }
    void setTop(int top) { m_top = top; }
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int Width() const { return m_width; }
    void setWidth(int width) { m_width = width; }

    // Guarded, so that a control deleted after recording reads as null instead of dangling.
    QObject *control() const { return m_control; }
    void setControl(QObject *control) { m_control = control; }

private:
    QPointer<QObject> m_control;
    int m_controlType = 0;
    int m_height = 0;
    int m_left = 0;
    bool m_notARec = false;
    int m_textSize = 0;
    int m_top = 0;
    bool m_visible = false;
    int m_width = 0;
};
