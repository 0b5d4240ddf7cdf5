#include "Label.h"

#include "TextSize.h"

#include <QVariant>

namespace {

const char kTextAsSet[] = "textAsSet";

QString shown(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setText(const QString &text)
{
    QLabel::setText(shown(text));
    setProperty(kTextAsSet, text);
    fitCaption(this);
}

QString Label::text() const
{
    // A text set through QLabel itself has no line breaks of its own to give back.
    const QString asSet = property(kTextAsSet).toString();
    return shown(asSet) == QLabel::text() ? asSet : QLabel::text();
}

void Label::paintEvent(QPaintEvent *event)
{
    fitCaption(this);
    QLabel::paintEvent(event);
}
