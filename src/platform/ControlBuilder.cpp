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

namespace {

QWidget *makeWidget(QWidget *content, const ControlDesign &spec)
{
    switch (spec.kind) {
    case ControlDesign::PushButton: {
        auto *button = new PushButton(content);
        button->setText(spec.text);
        return button;
    }
    case ControlDesign::Label: {
        auto *label = new Label(content);
        label->setText(spec.text);
        label->setAlignment(spec.alignment);
        label->setWordWrap(spec.multiline);
        return label;
    }
    case ControlDesign::TextField: {
        auto *field = new TextField(content);
        field->setText(spec.text);
        return field;
    }
    case ControlDesign::TextArea: {
        auto *area = new TextArea(content);
        area->setPlainText(spec.text);
        return area;
    }
    case ControlDesign::CheckBox: {
        auto *box = new CheckBox(content);
        box->setText(spec.text);
        return box;
    }
    case ControlDesign::RadioButton: {
        auto *radio = new RadioButton(content);
        radio->setText(spec.text);
        radio->setGroup(spec.group);
        return radio;
    }
    case ControlDesign::GroupBox:
        return new GroupBox(spec.text, content);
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
        line->setPoints(
            QLine(spec.rect.left(), spec.rect.top(), spec.rect.width(), spec.rect.height()));
        return line;
    }
    case ControlDesign::MoviePlayer:
        return new MoviePlayer(content);
    case ControlDesign::Custom:
        return spec.make(content);
    case ControlDesign::Timer:
        break;
    }
    return nullptr;
}

void applyLook(QWidget *widget, const ControlDesign &spec)
{
    QFont font = spec.font.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        ? QApplication::font()
        : QFont(spec.font);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    widget->setFont(font);
    setTextSize(widget, spec.textSize);
    if (spec.textColor.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, spec.textColor);
        palette.setColor(QPalette::Text, spec.textColor);
        palette.setColor(QPalette::ButtonText, spec.textColor);
        widget->setPalette(palette);
    }
}

} // namespace

QObject *ControlBuilder::create(QWidget *content, const ControlDesign &spec)
{
    if (spec.kind == ControlDesign::Timer) {
        auto *timer = new Timer(content);
        timer->setObjectName(spec.name);
        timer->setPeriod(spec.period);
        timer->setMode(Timer::Mode(spec.timerMode));
        return timer;
    }
    QWidget *widget = makeWidget(content, spec);
    widget->setObjectName(spec.name);
    if (spec.kind != ControlDesign::Line)
        widget->setGeometry(spec.rect);
    applyLook(widget, spec);
    widget->setEnabled(spec.enabled);
    widget->setVisible(spec.visible);
    widget->raise();
    return widget;
}

void ControlBuilder::build(QWidget *content, const QList<ControlDesign> &design)
{
    for (const ControlDesign &spec : design)
        create(content, spec);
}
