#pragma once

#include <QUrl>

// The maker's pages that the Help menus open: the home page, the user guide and the
// instruction videos. They share one base address, by default the application folder,
// which ships all three, so that Help works without a network.
class HelpPages
{
public:
    enum Page { Site, UserGuide, Videos };

    // TARNWICK_HELP_URL when it holds an absolute address, else the application folder.
    static QUrl base();
    static QUrl address(Page page);
    // Opens the page in the browser; a page that cannot be opened gives a message.
    // Whether it was opened.
    static bool open(Page page);
};
