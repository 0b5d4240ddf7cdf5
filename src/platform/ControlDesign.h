#pragma once

#include "Timer.h"

#include <QColor>
#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

// The design of one control: what a window's layout table holds for it. An entry of a table
// is one expression, the kind with its name and place and then whatever differs from the
// defaults:
//   ControlDesign::label("lblTitle", {35, 294, 743, 32}).text("Tarnwick").size(16).bold()
// Setters return the design itself so that they chain.
class ControlDesign
{
public:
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
        Line,
        MoviePlayer,
        ProgressBar,
        PopupArrow,
        Rectangle,
        Timer, // not a widget
        Custom,
    };
    using Maker = std::function<QWidget *(QWidget *parent)>;

    ControlDesign() = default;

    // Kinds. Rectangles are in window coordinates.
    static ControlDesign pushButton(const QString &name, const QRect &rect)
    {
        return {PushButton, name, rect};
    }
    static ControlDesign label(const QString &name, const QRect &rect)
    {
        return {Label, name, rect};
    }
    static ControlDesign textField(const QString &name, const QRect &rect)
    {
        return {TextField, name, rect};
    }
    static ControlDesign textArea(const QString &name, const QRect &rect)
    {
        return {TextArea, name, rect};
    }
    static ControlDesign checkBox(const QString &name, const QRect &rect)
    {
        return {CheckBox, name, rect};
    }
    // Radio buttons are exclusive within their group, whatever their place.
    static ControlDesign radioButton(const QString &name, const QRect &rect, const QString &group)
    {
        ControlDesign design(RadioButton, name, rect);
        design.m_group = group;
        return design;
    }
    static ControlDesign groupBox(const QString &name, const QRect &rect)
    {
        return {GroupBox, name, rect};
    }
    static ControlDesign listBox(const QString &name, const QRect &rect)
    {
        return {ListBox, name, rect};
    }
    static ControlDesign popupMenu(const QString &name, const QRect &rect)
    {
        return {PopupMenu, name, rect};
    }
    static ControlDesign comboBox(const QString &name, const QRect &rect)
    {
        return {ComboBox, name, rect};
    }
    static ControlDesign canvas(const QString &name, const QRect &rect)
    {
        return {Canvas, name, rect};
    }
    static ControlDesign imageWell(const QString &name, const QRect &rect)
    {
        return {ImageWell, name, rect};
    }
    static ControlDesign moviePlayer(const QString &name, const QRect &rect)
    {
        return {MoviePlayer, name, rect};
    }
    static ControlDesign progressBar(const QString &name, const QRect &rect)
    {
        return {ProgressBar, name, rect};
    }
    // A small triangle that points left (facing 0) or right (facing 1).
    static ControlDesign popupArrow(const QString &name, const QRect &rect, int facing)
    {
        ControlDesign design(PopupArrow, name, rect);
        design.m_facing = facing;
        return design;
    }
    // A filled rectangle with a border, white with a black edge unless the design says
    // otherwise (backColour fills it).
    static ControlDesign rectangle(const QString &name, const QRect &rect)
    {
        return {Rectangle, name, rect};
    }
    // A line from (x1, y1) to (x2, y2); it has end points instead of a rectangle.
    static ControlDesign line(const QString &name, int x1, int y1, int x2, int y2)
    {
        ControlDesign design(Line, name, {});
        design.m_points = QLine(x1, y1, x2, y2);
        return design;
    }
    static ControlDesign timer(const QString &name, ::Timer::Mode mode, int milliseconds)
    {
        ControlDesign design(Timer, name, {});
        design.m_timerMode = mode;
        design.m_period = milliseconds;
        return design;
    }
    // A control of a class of our own, made by `make` as a child of its enclosing control or
    // of the content area.
    static ControlDesign custom(const QString &name, const QRect &rect, Maker make)
    {
        ControlDesign design(Custom, name, rect);
        design.m_make = std::move(make);
        return design;
    }

    // Properties.
    ControlDesign &text(const QString &value)
    {
        m_text = value;
        return *this;
    }
    // Text size in pixels; 0 is the default size.
    ControlDesign &size(int pixels)
    {
        m_textSize = pixels;
        return *this;
    }
    // A font family; "System" is the application's default font.
    ControlDesign &font(const QString &family)
    {
        m_font = family;
        return *this;
    }
    ControlDesign &bold(bool on = true)
    {
        m_bold = on;
        return *this;
    }
    ControlDesign &italic(bool on = true)
    {
        m_italic = on;
        return *this;
    }
    ControlDesign &underline(bool on = true)
    {
        m_underline = on;
        return *this;
    }
    ControlDesign &colour(const QColor &textColour)
    {
        m_colour = textColour;
        return *this;
    }
    ControlDesign &align(Qt::Alignment value)
    {
        m_alignment = value;
        return *this;
    }
    // A label breaks its text into lines at its width.
    ControlDesign &wrap(bool on = true)
    {
        m_wrap = on;
        return *this;
    }
    ControlDesign &visible(bool on)
    {
        m_visible = on;
        return *this;
    }
    ControlDesign &hidden() { return visible(false); }
    ControlDesign &enabled(bool on)
    {
        m_enabled = on;
        return *this;
    }
    ControlDesign &disabled() { return enabled(false); }
    // The control holds the keyboard focus, by click and by Tab, even when its kind does
    // not (a colour swatch that answers keys).
    ControlDesign &takesKeys()
    {
        m_takesKeys = true;
        return *this;
    }
    // Keyboard focus moves through the window's controls in tab-index order; controls
    // without one keep their creation order.
    ControlDesign &tabIndex(int index)
    {
        m_tabIndex = index;
        return *this;
    }
    // The edges of the window that the control's edges keep their distance to when the
    // window is resized; left and top unless the design says otherwise.
    ControlDesign &locks(Qt::Edges edges)
    {
        m_locks = edges;
        return *this;
    }
    ControlDesign &lockLeft(bool on = true) { return lock(Qt::LeftEdge, on); }
    ControlDesign &lockTop(bool on = true) { return lock(Qt::TopEdge, on); }
    ControlDesign &lockRight(bool on = true) { return lock(Qt::RightEdge, on); }
    ControlDesign &lockBottom(bool on = true) { return lock(Qt::BottomEdge, on); }
    // The tip shown while the pointer rests on the control; plain text.
    ControlDesign &helpTag(const QString &tip)
    {
        m_helpTag = tip;
        return *this;
    }

    // The control that encloses this one: it is shown only while that one is, and it is
    // placed by its rectangle in window coordinates all the same. Empty: the window.
    ControlDesign &parent(const QString &enclosingName)
    {
        m_parent = enclosingName;
        return *this;
    }
    // The user cannot type into the field or area; code still sets its text.
    ControlDesign &readOnly(bool on = true)
    {
        m_readOnly = on;
        return *this;
    }
    // The Tab key is typed into the text field instead of moving the focus on; a read-only
    // field keeps the focus and its text.
    ControlDesign &acceptTabs(bool on = true)
    {
        m_acceptTabs = on;
        return *this;
    }
    // The most characters a text field takes; 0 is no limit.
    ControlDesign &limitText(int characters)
    {
        m_limitText = characters;
        return *this;
    }
    // Return pushes the first default button that is shown and enabled.
    ControlDesign &defaultButton(bool on = true)
    {
        m_default = on;
        return *this;
    }
    // Escape pushes the first cancel button that is shown and enabled.
    ControlDesign &cancelButton(bool on = true)
    {
        m_cancel = on;
        return *this;
    }
    // The background of a text field or area; the fill of a rectangle; a label with one is
    // opaque, its own colour hiding what lies behind it.
    ControlDesign &backColour(const QColor &colour)
    {
        m_backColour = colour;
        return *this;
    }
    // The starting rows of a pop-up menu, combo box or list; a pop-up menu selects the first.
    ControlDesign &items(const QStringList &rows)
    {
        m_items = rows;
        return *this;
    }
    // A canvas's picture.
    ControlDesign &backdrop(std::shared_ptr<const QPixmap> picture)
    {
        m_backdrop = std::move(picture);
        return *this;
    }
    // Rows can be dragged out of a list (recorded; lists do not drag yet).
    ControlDesign &enableDrag(bool on = true)
    {
        m_enableDrag = on;
        return *this;
    }
    // The user may drag a list's rows to other places; only the order shown changes.
    ControlDesign &reorderable(bool on = true)
    {
        m_reorderable = on;
        return *this;
    }
    // The end position of a progress bar.
    ControlDesign &maximum(int value)
    {
        m_maximum = value;
        return *this;
    }
    // A movie player shows its full controller under the picture.
    ControlDesign &controller(bool on = true)
    {
        m_controller = on;
        return *this;
    }
    // A movie player takes the size of the movie it is given.
    ControlDesign &autoResize(bool on = true)
    {
        m_autoResize = on;
        return *this;
    }
    // A list's columns (recorded; lists show one column).
    ControlDesign &columns(int count, const QString &widths, bool heading)
    {
        m_columnCount = count;
        m_columnWidths = widths;
        m_heading = heading;
        return *this;
    }

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QRect rect() const { return m_rect; }
    QLine points() const { return m_points; }
    QString text() const { return m_text; }
    int textSize() const { return m_textSize; }
    QString font() const { return m_font; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderlined() const { return m_underline; }
    QColor colour() const { return m_colour; }
    Qt::Alignment alignment() const { return m_alignment; }
    bool wraps() const { return m_wrap; }
    bool isVisible() const { return m_visible; }
    bool isEnabled() const { return m_enabled; }
    int tabIndex() const { return m_tabIndex; }
    bool takesKeys() const { return m_takesKeys; }
    Qt::Edges locks() const { return m_locks; }
    QString helpTag() const { return m_helpTag; }
    QString group() const { return m_group; }
    ::Timer::Mode timerMode() const { return m_timerMode; }
    int period() const { return m_period; }
    const Maker &maker() const { return m_make; }
    QString parent() const { return m_parent; }
    bool isReadOnly() const { return m_readOnly; }
    bool acceptsTabs() const { return m_acceptTabs; }
    int limitText() const { return m_limitText; }
    bool isDefaultButton() const { return m_default; }
    bool isCancelButton() const { return m_cancel; }
    QColor backColour() const { return m_backColour; }
    QStringList items() const { return m_items; }
    std::shared_ptr<const QPixmap> backdrop() const { return m_backdrop; }
    bool isDragEnabled() const { return m_enableDrag; }
    bool isReorderable() const { return m_reorderable; }
    int maximum() const { return m_maximum; }
    int facing() const { return m_facing; }
    bool hasController() const { return m_controller; }
    bool resizesToMovie() const { return m_autoResize; }
    int columnCount() const { return m_columnCount; }
    QString columnWidths() const { return m_columnWidths; }
    bool hasHeading() const { return m_heading; }

private:
    ControlDesign(Kind kind, const QString &name, const QRect &rect)
        : m_kind(kind), m_name(name), m_rect(rect)
    {}
    ControlDesign &lock(Qt::Edge edge, bool on)
    {
        m_locks.setFlag(edge, on);
        return *this;
    }

    Kind m_kind = Label;
    QString m_name;
    QRect m_rect;
    QLine m_points;
    QString m_text;
    int m_textSize = 0;
    QString m_font = QStringLiteral("System");
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_colour; // invalid: the platform's
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wrap = false;
    bool m_visible = true;
    bool m_enabled = true;
    int m_tabIndex = -1; // none
    bool m_takesKeys = false;
    Qt::Edges m_locks = Qt::LeftEdge | Qt::TopEdge;
    QString m_helpTag;
    QString m_group;
    ::Timer::Mode m_timerMode = ::Timer::Off;
    int m_period = 0;
    Maker m_make;
    QString m_parent;
    bool m_readOnly = false;
    bool m_acceptTabs = false;
    int m_limitText = 0;
    bool m_default = false;
    bool m_cancel = false;
    QColor m_backColour; // invalid: the platform's; a rectangle's is white
    QStringList m_items;
    std::shared_ptr<const QPixmap> m_backdrop;
    bool m_enableDrag = false;
    bool m_reorderable = false;
    int m_maximum = 100;
    int m_facing = 0;
    bool m_controller = false;
    bool m_autoResize = false;
    int m_columnCount = 1;
    QString m_columnWidths;
    bool m_heading = false;
};
