#include "ElasticWindowControl.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "ElasticCanvas.h"
#include "GroupBox.h"
#include "Label.h"
#include "Line.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TextArea.h"
#include "TextField.h"
#include "TextSize.h"

namespace {

template<class Class>
bool is(const QObject *control)
{
    return qobject_cast<const Class *>(control) != nullptr;
}

int code(ElasticWindowControl::Type type)
{
    return static_cast<int>(type);
}

} // namespace

int ElasticWindowControl::typeOf(const QObject *control)
{
    // The first match wins and subclasses count as their base, so a class is tested before
    // the class it derives from (ComboBox before PopupMenu). Codes 0 (BevelButton),
    // 3 (DataControl) and 11 (TabPanel) are kept for classes we do not have yet; their tests
    // join this chain when those classes exist.
    using T = Type;
    if (is<CheckBox>(control))
        return code(T::CheckBox);
    if (is<ComboBox>(control))
        return code(T::ComboBox);
    if (is<TextField>(control))
        return code(T::TextField);
    if (is<TextArea>(control))
        return code(T::TextArea);
    if (is<GroupBox>(control))
        return code(T::GroupBox);
    if (is<ListBox>(control))
        return code(T::ListBox);
    if (is<PopupMenu>(control))
        return code(T::PopupMenu);
    if (is<PushButton>(control))
        return code(T::PushButton);
    if (is<RadioButton>(control))
        return code(T::RadioButton);
    if (is<Label>(control))
        return code(T::Label);
    if (is<Line>(control))
        return code(T::Line);
    if (is<ElasticCanvas>(control))
        return code(T::ElasticCanvas);
    return code(T::Other);
}

bool ElasticWindowControl::scalesText(int controlType)
{
    return (controlType >= code(Type::CheckBox) && controlType <= code(Type::TabPanel))
        || controlType == code(Type::TextArea);
}

ElasticWindowControl ElasticWindowControl::record(QObject *control)
{
    ElasticWindowControl record;
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget) {
        record.setNotARec(true);
        record.setTextSize(13);
        return record;
    }
    record.setControl(widget);
    record.setControlType(typeOf(widget));
    // The control's own visibility: the window itself is not shown yet when it records.
    record.setVisible(!widget->isHidden());
    if (auto *line = qobject_cast<Line *>(widget)) {
        const QLine points = line->points();
        record.setLeft(points.x1());
        record.setTop(points.y1());
        record.setWidth(points.x2());
        record.setHeight(points.y2());
        return record;
    }
    const QRect rect = widget->geometry();
    record.setLeft(rect.left());
    record.setTop(rect.top());
    record.setWidth(rect.width());
    record.setHeight(rect.height());
    record.setTextSize(scalesText(record.ControlType()) ? textSize(widget) : 13);
    return record;
}
