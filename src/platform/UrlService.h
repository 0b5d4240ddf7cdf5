#pragma once

#include "Service.h"

class QUrl;

// Opens an address in the user's web browser, or a local file in the desktop's viewer for
// it.
class UrlService : public Service<UrlService>
{
public:
    virtual ~UrlService() = default;
    // Whether the desktop took the address; it may still fail to show it.
    virtual bool open(const QUrl &url);
};

bool ShowURL(const QUrl &url);
