/*
 * Passes an address to the desktop through QDesktopServices; ShowURL() goes through the current
 * UrlService, and realInstance() builds its single object on first use.
 */
#include "UrlService.h"

#include <QDesktopServices>
#include <QUrl>

bool UrlService::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

template<>
UrlService &Service<UrlService>::realInstance()
{
    static UrlService service;
    return service;
}

bool ShowURL(const QUrl &url)
{
    return UrlService::current().open(url);
}
