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
#include <QTest>
#include <QTreeWidget>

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

// The headings of a list's columns that are wider than their columns.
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
        if (metrics.horizontalAdvance(heading) + margins > header->sectionSize(column))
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
        if (!captionFits(control))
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

// Gives a window's content area a new size and lets the window lay itself out.
inline void resizeContent(Window *window, const QSize &size)
{
    window->resize(window->size() - window->content()->size() + size);
    window->layout()->activate();
}

} // namespace WindowWalk
