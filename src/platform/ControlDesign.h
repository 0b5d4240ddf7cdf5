#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The design of one control: what a window's layout table holds for it.
struct ControlDesign
{
    enum Kind {
        PushButton,
        Label,
        TextField,
        TextArea,
        CheckBox,
        RadioButton,
        GroupBox,
        ListBox,
        PopupMenu,
        ComboBox,
        Canvas,
        ImageWell,
        Line, // rect holds X1, Y1, X2, Y2
        MoviePlayer,
        Timer, // not a widget; timerMode and period apply
        Custom, // made by `make`
    };

    Kind kind = Label;
    QString name;
    QRect rect; // window coordinates
    QString text;
    bool visible = true;
    bool enabled = true;
    int textSize = 0; // pixels; 0 is the default size
    QString font = QStringLiteral("System");
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor textColor; // invalid: the platform's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool multiline = false;
    QString group; // radio buttons: the group they are exclusive in
    int timerMode = 0; // timers: off, single, multiple
    int period = 0; // timers: milliseconds
    std::function<QWidget *(QWidget *parent)> make; // Custom controls

    static ControlDesign of(Kind kind, const QString &name, const QRect &rect = {},
                            const QString &text = {})
    {
        ControlDesign design;
        design.kind = kind;
        design.name = name;
        design.rect = rect;
        design.text = text;
        return design;
    }
};
