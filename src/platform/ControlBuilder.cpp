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
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "TextArea.h"
#include "TextField.h"
#include "TextSize.h"
#include "Timer.h"

#include <QApplication>
#include <QTextDocument>

#include <algorithm>

namespace {

QWidget *makeWidget(QWidget *content, const ControlDesign &spec)
{
    switch (spec.kind()) {
    case ControlDesign::PushButton: {
        auto *button = new PushButton(content);
        button->setText(spec.text());
        return button;
    }
    case ControlDesign::Label: {
        auto *label = new Label(content);
        label->setText(spec.text());
        label->setAlignment(spec.alignment());
        label->setWordWrap(spec.wraps());
        return label;
    }
    case ControlDesign::TextField: {
        auto *field = new TextField(content);
        field->setText(spec.text());
        field->setAlignment(spec.alignment());
        return field;
    }
    case ControlDesign::TextArea: {
        auto *area = new TextArea(content);
        area->setPlainText(spec.text());
        return area;
    }
    case ControlDesign::CheckBox: {
        auto *box = new CheckBox(content);
        box->setText(spec.text());
        return box;
    }
    case ControlDesign::RadioButton: {
        auto *radio = new RadioButton(content);
        radio->setText(spec.text());
        radio->setGroup(spec.group());
        return radio;
    }
    case ControlDesign::GroupBox:
        return new GroupBox(spec.text(), content);
    case ControlDesign::ListBox:
        return new ListBox(content);
    case ControlDesign::PopupMenu:
        return new PopupMenu(content);
    case ControlDesign::ComboBox:
        return new ComboBox(content);
    case ControlDesign::Canvas:
        return new Canvas(content);
    case ControlDesign::ImageWell:
        return new ImageWell(content);
    case ControlDesign::Line: {
        auto *line = new Line(content);
        line->setPoints(spec.points());
        return line;
    }
    case ControlDesign::MoviePlayer:
        return new MoviePlayer(content);
    case ControlDesign::Custom:
        return spec.maker()(content);
    case ControlDesign::Timer:
        break;
    }
    return nullptr;
}

void applyLook(QWidget *widget, const ControlDesign &spec)
{
    QFont font = spec.font().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        ? QApplication::font()
        : QFont(spec.font());
    font.setBold(spec.isBold());
    font.setItalic(spec.isItalic());
    font.setUnderline(spec.isUnderlined());
    widget->setFont(font);
    setTextSize(widget, spec.textSize());
    if (spec.colour().isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, spec.colour());
        palette.setColor(QPalette::Text, spec.colour());
        palette.setColor(QPalette::ButtonText, spec.colour());
        widget->setPalette(palette);
    }
    // Converted, since a tool tip that looks like markup would otherwise show as rich text.
    if (!spec.helpTag().isEmpty())
        widget->setToolTip(Qt::convertFromPlainText(spec.helpTag(), Qt::WhiteSpaceNormal));
}

} // namespace

QObject *ControlBuilder::create(QWidget *content, const ControlDesign &spec)
{
    if (spec.kind() == ControlDesign::Timer) {
        auto *timer = new Timer(content);
        timer->setObjectName(spec.name());
        timer->setPeriod(spec.period());
        timer->setMode(spec.timerMode());
        return timer;
    }
    QWidget *widget = makeWidget(content, spec);
    widget->setObjectName(spec.name());
    if (spec.kind() != ControlDesign::Line)
        widget->setGeometry(spec.rect());
    applyLook(widget, spec);
    widget->setEnabled(spec.isEnabled());
    widget->setVisible(spec.isVisible());
    widget->raise();
    return widget;
}

QList<QObject *> ControlBuilder::build(QWidget *content, const QList<ControlDesign> &design)
{
    QList<QObject *> created;
    QList<std::pair<int, QWidget *>> tabbed;
    created.reserve(design.size());
    for (const ControlDesign &spec : design) {
        QObject *control = create(content, spec);
        created << control;
        if (spec.tabIndex() >= 0 && control->isWidgetType())
            tabbed.append({spec.tabIndex(), static_cast<QWidget *>(control)});
    }
    applyTabOrder(tabbed);
    return created;
}

void ControlBuilder::applyTabOrder(QList<std::pair<int, QWidget *>> controls)
{
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1).second, controls.at(i).second);
}
