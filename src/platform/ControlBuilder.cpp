/*
 * Turns a window's design table into live Qt objects. build goes through the table once, and
 * create makes each control with makeWidget, places it, and then applies its look, editing rules
 * and state. Widgets with a tab index are collected on the way and chained at the end, when all of
 * them exist. The order of the table matters: an enclosing control must stand before the controls
 * inside it.
 */
#include "ControlBuilder.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "GroupBox.h"
#include "ImageWell.h"
#include "Label.h"
#include "Line.h"
#include "ListBox.h"
#include "MoviePlayer.h"
#include "PopupArrow.h"
#include "PopupMenu.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Rectangle.h"
#include "TextArea.h"
#include "TextField.h"
#include "TextSize.h"
#include "Timer.h"

#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace {

// Makes the widget and sets only what belongs to its kind; create applies what the kinds share.
// The null result is for Timer, which create handles before it gets here. create uses the result
// unchecked, so a new kind of widget needs a case of its own.
QWidget *makeWidget(QWidget *parent, const ControlDesign &spec)
{
    switch (spec.kind()) {
    case ControlDesign::PushButton: {
        auto *button = new PushButton(parent);
        button->setText(spec.text());
        return button;
    }
    case ControlDesign::Label: {
        auto *label = new Label(parent);
        label->setText(spec.text());
        label->setAlignment(spec.alignment());
        label->setWordWrap(spec.wraps());
        return label;
    }
    case ControlDesign::TextField: {
        auto *field = new TextField(parent);
        field->setText(spec.text());
        field->setAlignment(spec.alignment());
        return field;
    }
    case ControlDesign::TextArea: {
        auto *area = new TextArea(parent);
        area->setPlainText(spec.text());
        return area;
    }
    case ControlDesign::CheckBox: {
        auto *box = new CheckBox(parent);
        box->setText(spec.text());
        return box;
    }
    case ControlDesign::RadioButton: {
        auto *radio = new RadioButton(parent);
        radio->setText(spec.text());
        radio->setGroup(spec.group());
        return radio;
    }
    case ControlDesign::GroupBox:
        return new GroupBox(spec.text(), parent);
    case ControlDesign::ListBox: {
        auto *list = new ListBox(parent);
        list->addItems(spec.items());
        list->setReorderable(spec.isReorderable());
        return list;
    }
    case ControlDesign::PopupMenu:
    case ControlDesign::ComboBox: {
        PopupMenu *menu
            = spec.kind() == ControlDesign::ComboBox ? new ComboBox(parent) : new PopupMenu(parent);
        menu->addItems(spec.items());
        // The index is set in both cases: 0 selects the first row, and -1 selects nothing when
        // there are no rows.
        menu->setCurrentIndex(spec.items().isEmpty() ? -1 : 0);
        return menu;
    }
    case ControlDesign::Canvas: {
        auto *canvas = new Canvas(parent);
        canvas->setBackdrop(spec.backdrop());
        return canvas;
    }
    case ControlDesign::ProgressBar: {
        auto *bar = new ProgressBar(parent);
        bar->setMaximum(spec.maximum());
        return bar;
    }
    case ControlDesign::PopupArrow: {
        auto *arrow = new PopupArrow(parent);
        arrow->setFacing(spec.facing());
        return arrow;
    }
    case ControlDesign::Rectangle: {
        auto *rectangle = new Rectangle(parent);
        if (spec.backColour().isValid())
            rectangle->setFillColor(spec.backColour());
        return rectangle;
    }
    case ControlDesign::ImageWell:
        return new ImageWell(parent);
    case ControlDesign::Line:
        return new Line(parent);
    case ControlDesign::MoviePlayer: {
        auto *player = new MoviePlayer(parent);
        player->setController(spec.hasController());
        player->setAutoResize(spec.resizesToMovie());
        return player;
    }
    case ControlDesign::Custom:
        // The maker must be set and must return a widget, since create uses the result at once.
        return spec.maker()(parent);
    case ControlDesign::Timer:
        break;
    }
    return nullptr;
}

// By class rather than by kind, so that text areas of our own classes (custom kinds) have
// them too.
bool isTextEntry(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

// Only ever switched on: a class of our own may start read-only.
void applyEditing(QWidget *widget, const ControlDesign &spec)
{
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        if (spec.isReadOnly())
            field->setReadOnly(true);
        // Zero is skipped because a maximum length of 0 would let nothing be typed. makeWidget has
        // already set the text, so a starting text longer than the limit is cut to it.
        if (spec.limitText() > 0)
            field->setMaxLength(spec.limitText());
        // Accepting tabs belongs to TextField, so a custom control built on a plain QLineEdit does
        // not get it.
        if (auto *ours = qobject_cast<TextField *>(widget); ours && spec.acceptsTabs())
            ours->setAcceptTabs(true);
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget); area && spec.isReadOnly()) {
        area->setReadOnly(true);
    }
}

void applyLook(QWidget *widget, const ControlDesign &spec)
{
    QFont font = spec.font().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        ? systemFont()
        : QFont(spec.font());
    font.setBold(spec.isBold());
    font.setItalic(spec.isItalic());
    font.setUnderline(spec.isUnderlined());
    widget->setFont(font);
    setTextSize(widget, spec.textSize());
    if (spec.colour().isValid()) {
        // Widgets draw their text with different palette roles: labels with WindowText, push
        // buttons with ButtonText, fields and lists with Text. Setting them together spares a case
        // for each kind.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, spec.colour());
        palette.setColor(QPalette::ButtonText, spec.colour());
        // A check box's or radio button's mark keeps its colour on the indicator's own white.
        if (!qobject_cast<QCheckBox *>(widget) && !qobject_cast<QRadioButton *>(widget))
            palette.setColor(QPalette::Text, spec.colour());
        widget->setPalette(palette);
    }
    // Text entries paint their background with the Base role. A label normally paints none, so it
    // needs the Window role and auto-fill as well. A rectangle has already taken its fill in
    // makeWidget.
    if (spec.backColour().isValid() && isTextEntry(widget)) {
        // Read afresh from the widget, so that a text colour set just above is kept.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, spec.backColour());
        widget->setPalette(palette);
    } else if (spec.backColour().isValid() && qobject_cast<QLabel *>(widget)) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, spec.backColour());
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    // Converted, since a tool tip that looks like markup would otherwise show as rich text.
    if (!spec.helpTag().isEmpty())
        widget->setToolTip(Qt::convertFromPlainText(spec.helpTag(), Qt::WhiteSpaceNormal));
}

} // namespace

QObject *ControlBuilder::create(QWidget *content, const ControlDesign &spec, QWidget *enclosing)
{
    // A timer has no place, look or focus, so it returns before the widget steps. It belongs to
    // the content area even when an enclosing control is given.
    if (spec.kind() == ControlDesign::Timer) {
        auto *timer = new Timer(content);
        timer->setObjectName(spec.name());
        timer->setPeriod(spec.period());
        timer->setMode(spec.timerMode());
        return timer;
    }
    // Nested, unlike the rest of the program's flat layout: an enclosed control must be hidden
    // with its panel, which Qt does for a child widget.
    QWidget *parent = enclosing ? enclosing : content;
    QWidget *widget = makeWidget(parent, spec);
    widget->setObjectName(spec.name());
    // Design rectangles are in window coordinates, but Qt places a child relative to its parent.
    // With a panel at (100, 50), a control designed at (120, 80) goes to (20, 30) inside it. mapTo
    // adds up all the levels between parent and content, so the enclosing control must already
    // have its geometry and must lie within content.
    const QPoint offset = parent == content ? QPoint() : parent->mapTo(content, QPoint(0, 0));
    if (spec.kind() == ControlDesign::Line)
        static_cast<Line *>(widget)->setPoints(spec.points().translated(-offset));
    else
        widget->setGeometry(spec.rect().translated(-offset));
    applyLook(widget, spec);
    applyEditing(widget, spec);
    widget->setEnabled(spec.isEnabled());
    // Set explicitly either way: a control hidden here stays hidden when its window is shown, and
    // one added to a window already on screen would not appear by itself.
    widget->setVisible(spec.isVisible());
    if (spec.takesKeys())
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->raise();
    return widget;
}

QList<QObject *> ControlBuilder::build(QWidget *content, const QList<ControlDesign> &design)
{
    QList<QObject *> created;
    QList<std::pair<int, QWidget *>> tabbed;
    QHash<QString, QWidget *> widgets;
    created.reserve(design.size());
    for (const ControlDesign &spec : design) {
        QWidget *enclosing = nullptr;
        // With an unknown name, enclosing stays null and create falls back to the content area.
        if (!spec.parent().isEmpty()) {
            enclosing = widgets.value(spec.parent());
            if (!enclosing)
                qWarning("%s: control \"%s\" is enclosed by \"%s\", which is not built before it",
                         content->window()->metaObject()->className(), qUtf8Printable(spec.name()),
                         qUtf8Printable(spec.parent()));
        }
        QObject *control = create(content, spec, enclosing);
        // The first widget of a name is the one later entries are enclosed by; a duplicate is
        // built but not registered. Timers are not registered either, as they cannot enclose
        // anything.
        if (control->isWidgetType() && !widgets.contains(spec.name()))
            widgets.insert(spec.name(), static_cast<QWidget *>(control));
        created << control;
        // The default index of -1 keeps a control out of the chain made below.
        if (spec.tabIndex() >= 0 && control->isWidgetType())
            tabbed.append({spec.tabIndex(), static_cast<QWidget *>(control)});
    }
    applyTabOrder(tabbed);
    return created;
}

void ControlBuilder::applyTabOrder(QList<std::pair<int, QWidget *>> controls)
{
    // Each control sorts by the indexes of its enclosing controls, outermost first, and then
    // by its own.
    QHash<const QWidget *, int> indexes;
    // Filled completely before any path is built, because an enclosing control may come later in
    // the list than its children.
    for (const auto &[index, widget] : std::as_const(controls))
        indexes.insert(widget, index);
    QHash<const QWidget *, QList<int>> paths;
    for (const auto &[index, widget] : std::as_const(controls)) {
        QList<int> path{index};
        // Climbs to the top of the window. Ancestors without an index of their own add nothing, so
        // the controls of such a panel sort as if they stood outside it.
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            const auto found = indexes.constFind(up);
            if (found != indexes.constEnd())
                path.prepend(*found);
        }
        paths.insert(widget, path);
    }
    // Lists compare element by element, and a list that is the start of a longer one comes first.
    // A panel with index 2 and children 0 and 1, beside a control with index 3, gives {2}, {2, 0},
    // {2, 1}, {3}. The sort is stable, so equal paths keep the order given.
    std::stable_sort(controls.begin(), controls.end(), [&](const auto &a, const auto &b) {
        return paths.value(a.second) < paths.value(b.second);
    });
    // Each call puts the second widget after the first, so the pairs must run from front to back.
    // Fewer than two controls leave the chain alone.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1).second, controls.at(i).second);
}
