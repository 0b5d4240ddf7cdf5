#include "TextSize.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVariant>

namespace {

constexpr int kDefaultTextSize = 13;
// Below this a caption is no longer readable; it stays cut rather than shrinking further.
constexpr int kSmallestFittedSize = 8;
const char kAskedSize[] = "askedTextSize";

bool fitsAt(const QWidget *control, const QFont &font)
{
    const QFontMetrics metrics(font);
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QString text = label->text();
        // A line break at the end adds no line that shows anything.
        while (text.endsWith(u'\n'))
            text.chop(1);
        if (text.isEmpty() || label->textFormat() != Qt::PlainText)
            return true;
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  flags | Qt::AlignLeft | Qt::AlignTop, text);
        // One line may overhang a short label a little; the lines of a longer text must all
        // be there.
        const bool oneLine = needed.height() <= metrics.height();
        return needed.width() <= room.width() && (oneLine || needed.height() <= room.height());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return true;
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        return needed.width() <= captionRoom(button).width();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        if (box->title().isEmpty())
            return true;
        // The style leaves about a character's room either side of the title.
        const int margins = 2 * metrics.horizontalAdvance(QLatin1Char('x'));
        return metrics.size(Qt::TextShowMnemonic, box->title()).width() + margins <= box->width();
    }
    return true;
}

bool showsCaption(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control)
        || qobject_cast<const QGroupBox *>(control);
}

void applyPixelSize(QWidget *control, int pixels)
{
    if (control->font().pixelSize() == pixels)
        return;
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

} // namespace

QRect captionRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

int textSize(const QWidget *control)
{
    const QVariant asked = control->property(kAskedSize);
    if (asked.isValid())
        return asked.toInt();
    const int pixels = control->font().pixelSize();
    return pixels > 0 ? pixels : kDefaultTextSize;
}

void setTextSize(QWidget *control, int size)
{
    const int pixels = size > 0 ? size : kDefaultTextSize;
    if (!showsCaption(control)) {
        applyPixelSize(control, pixels);
        return;
    }
    control->setProperty(kAskedSize, pixels);
    fitCaption(control);
}

void fitCaption(QWidget *control)
{
    // Only a size that was asked for is fitted: a control not yet placed has no width to fit.
    const QVariant askedSize = control->property(kAskedSize);
    if (!askedSize.isValid())
        return;
    applyPixelSize(control,
                   fittedPixelSize(control->font(), askedSize.toInt(),
                                   [control](const QFont &font) { return fitsAt(control, font); }));
}

int fittedPixelSize(QFont font, int asked, const std::function<bool(const QFont &)> &fits)
{
    int pixels = asked;
    font.setPixelSize(pixels);
    while (pixels > kSmallestFittedSize && !fits(font))
        font.setPixelSize(--pixels);
    return pixels;
}

bool captionFits(const QWidget *control)
{
    return fitsAt(control, control->font());
}

QString systemFamily()
{
    // Liberation Sans is narrower than the desktops' usual faces, so the designs' captions fit
    // it; Arimo is the same face under another name.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate :
             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QApplication::font().family();
    }();
    return family;
}

QFont systemFont()
{
    QFont font(systemFamily());
    font.setPixelSize(kDefaultTextSize);
    return font;
}
