#include "HelpPages.h"

#include "Folders.h"
#include "MessageService.h"
#include "UrlService.h"

#include <QFileInfo>

namespace {

QString path(HelpPages::Page page)
{
    switch (page) {
    case HelpPages::Site:
        return QStringLiteral("index.html");
    case HelpPages::UserGuide:
        return QStringLiteral("UserGuide.pdf");
    case HelpPages::Videos:
        break;
    }
    return QStringLiteral("vidMOX5D");
}

QString failure(HelpPages::Page page)
{
    switch (page) {
    case HelpPages::Site:
        return QStringLiteral("The Marrowdale web site could not be opened.");
    case HelpPages::UserGuide:
        return QStringLiteral("The user guide could not be opened.");
    case HelpPages::Videos:
        break;
    }
    return QStringLiteral("The instruction videos page could not be opened.");
}

// A base address must end in "/", or resolving a page against it would drop its last part.
QUrl asFolder(QUrl url)
{
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

} // namespace

QUrl HelpPages::base()
{
    const QUrl configured(qEnvironmentVariable("TARNWICK_HELP_URL"), QUrl::StrictMode);
    if (configured.isValid() && !configured.isRelative())
        return asFolder(configured);
    return asFolder(QUrl::fromLocalFile(Folders::appFolder()));
}

QUrl HelpPages::address(Page page)
{
    return base().resolved(QUrl(path(page)));
}

bool HelpPages::open(Page page)
{
    const QUrl url = address(page);
    // The desktop would report a missing file in a viewer of its own, or not at all.
    const bool missing = url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile();
    if (missing || !ShowURL(url)) {
        MsgBox(failure(page));
        return false;
    }
    return true;
}
