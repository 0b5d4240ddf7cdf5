#pragma once

#include "ElasticWindow.h"
#include "Fixture.h"
#include "MagicSpellerInterfaceWnd.h"
#include "TextField.h"
#include "TextSize.h"
#include "Window.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmImage.h"
#include "frmInput.h"
#include "frmMain.h"
#include "frmNR.h"
#include "frmRead.h"
#include "frmRemember.h"
#include "frmReview.h"
#include "frmSkill.h"
#include "frmSplash.h"
#include "frmTeach.h"
#include "frmTerms.h"
#include "frmVocab.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

// Every window of the program, opened on the shipped database as a user meets it, and a walk
// over a window's controls for what a user could not read.
namespace WindowWalk {

struct Opening
{
    const char *name;
    std::function<Window *()> open;
    bool resizable = false; // an ElasticWindow that the user may resize
};

inline frmMain *openTestWindow()
{
    frmContents::instance()->txtK()->setText(QStringLiteral("All"));
    return frmMain::instance();
}

inline Window *openTypefacePanel()
{
    frmMain *window = openTestWindow();
    QWidget *opener = window->control<QWidget>(QStringLiteral("lblFont"));
    QTest::mouseClick(opener, Qt::LeftButton);
    return window;
}

// In the order in which they are opened; each starts from no window open.
inline const QList<Opening> &everyWindow()
{
    static const QList<Opening> openings{
        {"start window", [] { return frmSplash::instance(); }},
        {"table of contents", [] { return frmContents::instance(); }, true},
        {"test window", [] { return openTestWindow(); }, true},
        {"typeface panel", [] { return openTypefacePanel(); }, true},
        {"results", [] { return frmRemember::instance(); }, true},
        {"printing centre",
         [] {
             openTestWindow();
             return frmBuild::instance();
         },
         true},
        {"terms", [] { return frmTerms::instance(); }, true},
        {"vocabulary builder", [] { return frmVocab::instance(); }},
        {"chapter review",
         [] {
             openTestWindow();
             return frmRead::instance();
         },
         true},
        {"narrative review", [] { return frmReview::instance(); }},
        {"chooser", [] { return frmNR::instance(); }},
        {"skill sheets", [] { return frmSkill::instance(); }},
        {"picture window",
         [] {
             openTestWindow();
             return frmImage::instance();
         }},
        {"teaching text",
         [] {
             openTestWindow();
             return frmTeach::instance();
         }},
        {"spell-check dialog", [] { return WindowRegistry::instance<MagicSpellerInterfaceWnd>(); }},
        {"input prompt", [] { return frmInput::instance(); }},
        {"about box", [] { return frmAbout::instance(); }},
    };
    return openings;
}

inline QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

// Whether a control's caption shows whole in its content rectangle, measured here with the
// control's font rather than by the rule the program fits captions with, so that a lenient
// fitter cannot pass its own work.
inline bool captionShowsWhole(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QString text = label->text();
        // Line breaks at the end show nothing.
        while (text.endsWith(u'\n'))
            text.chop(1);
        if (text.isEmpty() || label->textFormat() != Qt::PlainText)
            return true;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
        // The lines stand as a block placed by the label's alignment; what must show is the
        // ink of their glyphs, from the first line's highest to the last line's lowest.
        const int lines = std::max(1, needed.height() / metrics.lineSpacing());
        const int block
            = (lines - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent();
        int top = room.top() + (room.height() - block) / 2;
        if (label->alignment() & Qt::AlignTop)
            top = room.top();
        else if (label->alignment() & Qt::AlignBottom)
            top = room.bottom() + 1 - block;
        const QRect ink = metrics.tightBoundingRect(QString(text).replace(u'\n', u' '));
        const int baseline = top + metrics.ascent();
        const bool tallEnough = baseline + ink.top() >= room.top()
            && baseline + (lines - 1) * metrics.lineSpacing() + ink.bottom() <= room.bottom();
        // One line centred may overhang a short label a little, its ink still showing.
        return needed.width() <= room.width() && (lines == 1 || tallEnough);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return true;
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        const QRect room = captionRoom(button);
        // Centred on its height, the caption shows its ink whole when that is no taller.
        return needed.width() <= room.width()
            && metrics.tightBoundingRect(button->text()).height() <= room.height();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        if (box->title().isEmpty())
            return true;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return box->rect().contains(title);
    }
    return true;
}

// The headings of a list's columns that are wider than what shows of their columns.
inline QStringList cutHeadings(const QTreeWidget *list)
{
    QStringList cut;
    const QHeaderView *header = list->header();
    if (header->isHidden())
        return cut;
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString heading = list->headerItem()->text(column);
        if (header->isSectionHidden(column) || heading.isEmpty())
            continue;
        // A column that runs on past the list's right edge shows only up to it.
        const int shown
            = std::min(header->sectionSize(column),
                       header->viewport()->width() - header->sectionViewportPosition(column));
        if (metrics.horizontalAdvance(heading) + margins > shown)
            cut << QStringLiteral("%1 heading \"%2\"").arg(list->objectName(), heading);
    }
    return cut;
}

// Every control whose caption, heading or lines do not all show, by name and text, as the
// window is painted. Controls inside a panel that is closed count too, since the user opens
// it; controls hidden of their own are the window's working state or wait for code to show
// them.
inline QStringList cutCaptions(Window *window)
{
    window->grab();
    QStringList cut;
    for (const QPointer<QObject> &object : window->controls()) {
        const auto *control = qobject_cast<const QWidget *>(object.data());
        if (!control || control->isHidden())
            continue;
        if (!captionShowsWhole(control))
            cut << QStringLiteral("%1 \"%2\" (%3 px wide, %4 px text)")
                       .arg(control->objectName(), captionOf(control))
                       .arg(control->width())
                       .arg(control->font().pixelSize());
        if (const auto *list = qobject_cast<const QTreeWidget *>(control))
            cut << cutHeadings(list);
    }
    return cut;
}

// The same as one message that names the window; empty when every caption shows whole.
inline QString cutCaptionsOf(const char *windowName, Window *window)
{
    const QStringList cut = cutCaptions(window);
    return cut.isEmpty()
        ? QString()
        : QStringLiteral("%1: %2").arg(QLatin1String(windowName), cut.join(QStringLiteral("; ")));
}

// Every two controls shown at once that overlap in part, as "a overlaps b". A control that
// lies wholly on another is placed on it, as a caption on its panel is; a control inside a
// panel is laid on it, whatever its size. Two panels that the window shows in turn at the
// same place are never shown together, so only what shows now counts.
inline QStringList overlaps(Window *window)
{
    QList<const QWidget *> shown;
    for (const QPointer<QObject> &object : window->controls()) {
        const auto *control = qobject_cast<const QWidget *>(object.data());
        if (control && control->isVisibleTo(window) && !control->size().isEmpty())
            shown << control;
    }
    const auto place = [window](const QWidget *control) {
        QRect covered = control->rect();
        // A label covers only its text; the rest of it is see-through.
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
            covered = label->text().trimmed().isEmpty()
                ? QRect()
                : QFontMetrics(label->font())
                      .boundingRect(label->contentsRect(), flags | int(label->alignment()),
                                    label->text())
                      .intersected(label->rect());
        }
        return covered.translated(control->mapTo(window->content(), QPoint(0, 0)));
    };
    QStringList found;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget *a = shown.at(i);
            const QWidget *b = shown.at(j);
            const QRect common = place(a).intersected(place(b));
            if (common.isEmpty() || common == place(a) || common == place(b) || a->isAncestorOf(b)
                || b->isAncestorOf(a))
                continue;
            found << QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
        }
    }
    return found;
}

// Gives a window's content area a new size and lets the window lay itself out.
inline void resizeContent(Window *window, const QSize &size)
{
    window->resize(window->size() - window->content()->size() + size);
    window->layout()->activate();
}

} // namespace WindowWalk
